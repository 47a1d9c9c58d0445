// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The typical edit of a modder, end to end through the widgets: open a ship file, pick a
// Klingon ship, type a shield, turn to the Weapons page, place a phaser on an empty hard
// point with the weapon edit dialog (type, arc, count), save, and find that exactly the
// shield, the shield total, the slot and the point value of that row changed.

#include "EditorHarness.h"
#include "WeaponDriver.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "pages/KeelmarkSystems.h"
#include "rules/DerivedValues.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "weapons/CWeaponEditDialog.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include "TestFiles.h"

#include <QTest>

#include <string>
#include <vector>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Column = CWeaponSlotPage::SlotColumn;

namespace {

constexpr int kKlingonButton = 1033;
constexpr int kSlot = 5;  // empty on every K-D7, and a weapon slot of its layout

/// The lines of a file, each with its line end.
std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        lines.push_back(bytes.substr(start, next - start));
        start = next;
    }
    return lines;
}

ShipSpecTable Parse(const std::string& bytes)
{
    ShipSpecTable table;
    table.ParseSpecText(bytes);
    return table;
}

} // namespace

class WeaponTypicalEditTest : public QObject {
    Q_OBJECT
private slots:
    void phaserOnAnEmptyHardPoint_data();
    void phaserOnAnEmptyHardPoint();
};

void WeaponTypicalEditTest::phaserOnAnEmptyHardPoint_data()
{
    QTest::addColumn<int>("rows");  // 0: the bundled sample
    QTest::addColumn<QString>("className");
    QTest::newRow("sample") << 0 << QStringLiteral("K-D7");
    QTest::newRow("6,000 rows") << 6000 << QStringLiteral("K-D7-31");
}

void WeaponTypicalEditTest::phaserOnAnEmptyHardPoint()
{
    QFETCH(int, rows);
    QFETCH(QString, className);
    EditorHarness editor;
    const auto file = editor.Files() / "ships.txt";
    keelmark::test::WriteBytes(file, rows == 0 ? keelmark::test::ReadBytes(keelmark::test::SourcePath("samples/shiplist.txt"))
                                               : keelmark::test::MakeLargeShipFile(rows));
    const std::string original = keelmark::test::ReadBytes(file);
    QVERIFY(editor.Start({QString::fromStdString(file.string())}));
    CKeelmarkView& view = editor.View();
    WeaponDriver weapons(editor);

    WeaponDriver::Click(findControl<CMyBitmapButton>(&view, kKlingonButton));
    weapons.SelectClass(className);
    view.ShipSheet()->setCurrentWidget(view.SystemsPage());
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("30"));

    view.ShipSheet()->setCurrentWidget(view.WeaponsPage());
    weapons.ClickCell(kSlot, Column::Type);
    QCOMPARE(weapons.DialogPage(), WeaponPage::Type);
    weapons.ChooseType(QStringLiteral("Ph1"));
    QCOMPARE(weapons.DialogPage(), WeaponPage::Arc);
    weapons.ChooseArc(QStringLiteral("FX"));
    QCOMPARE(weapons.DialogPage(), WeaponPage::Number);
    weapons.ChooseNumber(2);
    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(!editor.Document().IsModified());

    // Every line but the ship's is the same, byte for byte.
    const std::string saved = keelmark::test::ReadBytes(file);
    const ShipSpecTable before = Parse(original);
    const ShipSpecTable after = Parse(saved);
    const int row = before.FindRecord("Klingon", className.toStdString());
    QVERIFY(row >= 0);
    QCOMPARE(after.FindRecord("Klingon", className.toStdString()), row);
    const std::vector<std::string> oldLines = Lines(original);
    const std::vector<std::string> newLines = Lines(saved);
    QCOMPARE(newLines.size(), oldLines.size());
    int changedLines = 0;
    for (std::size_t i = 0; i < oldLines.size(); ++i)
        changedLines += oldLines[i] != newLines[i];
    QCOMPARE(changedLines, 1);

    const ShipRecord& old = before.Records()[static_cast<std::size_t>(row)];
    const ShipRecord& edited = after.Records()[static_cast<std::size_t>(row)];
    const std::vector<int> expectedChanges{col::kBpv, col::kShield1, col::kShieldTotal,
                                           col::SlotNumColumn(kSlot), col::SlotTypeColumn(kSlot),
                                           col::SlotArcColumn(kSlot)};
    std::vector<int> changes;
    for (int column = 0; column < kColumnCount; ++column) {
        if (old.Column(column) != edited.Column(column))
            changes.push_back(column);
    }
    QCOMPARE(changes, expectedChanges);
    QCOMPARE(edited.Column(col::kShield1), std::string_view("30"));
    QCOMPARE(edited.Column(col::SlotNumColumn(kSlot)), std::string_view("2"));
    QCOMPARE(edited.Column(col::SlotTypeColumn(kSlot)), std::string_view("Ph1"));
    QCOMPARE(edited.Column(col::SlotArcColumn(kSlot)), std::string_view("FX"));
    QCOMPARE(std::string(edited.Column(col::kShieldTotal)),
             ShieldTotalText(edited.Column(col::kShield1), edited.Column(col::kShield2And6),
                             edited.Column(col::kShield3And5), edited.Column(col::kShield4)));
    QCOMPARE(std::string(edited.Column(col::kBpv)), std::to_string(ComputePointValue(edited)));
}

QTEST_MAIN(WeaponTypicalEditTest)
#include "WeaponTypicalEditTest.moc"
