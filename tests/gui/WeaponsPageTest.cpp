// The Weapons page and its weapon edit dialog through the real widgets: the slot grid and
// its colours, the guided order of a new slot, stepping between slots, the check of an
// incomplete slot, clearing, finishing, and the three pages' own rules.

#include "EditorHarness.h"
#include "WeaponDriver.h"

#include "app/CKeelmarkDoc.h"
#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "weapons/CKeelmarkPropSheet.h"
#include "weapons/CWeaponArc.h"
#include "weapons/CWeaponEditDialog.h"
#include "weapons/CWeaponNumber.h"
#include "weapons/CWeaponType.h"
#include "widgets/CColorCellButton.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/SpecText.h"

#include <QLabel>
#include <QTest>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Column = CWeaponSlotPage::SlotColumn;

namespace {

constexpr int kKlingonButton = 1033;
constexpr int kMirakButton = 1055;

/// The shown ship's record.
const ShipRecord& ShownRecord(EditorHarness& editor)
{
    return editor.Document().Table().Records()[static_cast<std::size_t>(editor.View().CurrentRecordIndex())];
}

QString Column_(const ShipRecord& record, int column)
{
    return ToQString(record.Column(column));
}

} // namespace

class WeaponsPageTest : public QObject {
    Q_OBJECT
private slots:
    void screenshots();
    void guidedOrderOnAnEmptySlot();
};

void WeaponsPageTest::screenshots()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"))}));
    WeaponDriver weapons(editor);
    weapons.ShowShip(kKlingonButton, QStringLiteral("K-D7"));
    editor.SaveScreenshot(QStringLiteral("weapons-page"));
    weapons.ClickCell(1, Column::Type);
    QVERIFY(weapons.Dialog());
    editor.SaveScreenshot(QStringLiteral("weapon-dialog-type"), weapons.Dialog());
    weapons.ShowDialogPage(WeaponPage::Arc);
    editor.SaveScreenshot(QStringLiteral("weapon-dialog-arc"), weapons.Dialog());
    weapons.ShowDialogPage(WeaponPage::Number);
    editor.SaveScreenshot(QStringLiteral("weapon-dialog-number"), weapons.Dialog());
    weapons.ClickCell(2, Column::Arc);
    editor.SaveScreenshot(QStringLiteral("weapon-dialog-drone-arc"), weapons.Dialog());
}

void WeaponsPageTest::guidedOrderOnAnEmptySlot()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"))}));
    WeaponDriver weapons(editor);
    weapons.ShowShip(kKlingonButton, QStringLiteral("K-D7"));
    const QString pointValue = Column_(ShownRecord(editor), col::kBpv);

    QVERIFY(!weapons.Cell(5, Column::Number)->isEnabled());
    QVERIFY(!weapons.Cell(5, Column::Arc)->isEnabled());
    weapons.ClickCell(5, Column::Type);
    QVERIFY(weapons.Dialog());
    QCOMPARE(weapons.DialogPage(), WeaponPage::Type);
    QCOMPARE(weapons.CurrentText(CWeaponEditDialog::kSlotLabel), QStringLiteral("5"));

    weapons.ChooseType(QStringLiteral("Ph1"));
    QCOMPARE(weapons.SlotOnPage(5).type, QStringLiteral("Ph1"));
    QVERIFY(weapons.Cell(5, Column::Number)->isEnabled());
    QVERIFY(weapons.Cell(5, Column::Arc)->isEnabled());
    QCOMPARE(weapons.Cell(5, Column::Type)->text(), QStringLiteral("Ph1"));
    QCOMPARE(weapons.DialogPage(), WeaponPage::Arc);
    QCOMPARE(Column_(ShownRecord(editor), col::kBpv), pointValue);  // an incomplete slot adds nothing

    weapons.ChooseArc(QStringLiteral("FX"));
    QCOMPARE(weapons.SlotOnPage(5).arc, QStringLiteral("FX"));
    QCOMPARE(weapons.DialogPage(), WeaponPage::Number);

    weapons.ChooseNumber(2);
    QCOMPARE(weapons.SlotOnPage(5).number, QStringLiteral("2"));
    QCOMPARE(weapons.DialogPage(), WeaponPage::Number);
    QCOMPARE(weapons.CurrentText(CWeaponEditDialog::kNumberText), QStringLiteral("2"));
    QCOMPARE(weapons.CurrentText(CWeaponEditDialog::kTypeText), QStringLiteral("Ph1"));
    QCOMPARE(weapons.CurrentText(CWeaponEditDialog::kArcText), QStringLiteral("FX"));

    const ShipRecord& record = ShownRecord(editor);
    QCOMPARE(Column_(record, col::SlotTypeColumn(5)), QStringLiteral("Ph1"));
    QCOMPARE(Column_(record, col::kBpv), QString::number(ComputePointValue(record)));
    QVERIFY(Column_(record, col::kBpv) != pointValue);
}

QTEST_MAIN(WeaponsPageTest)
#include "WeaponsPageTest.moc"
