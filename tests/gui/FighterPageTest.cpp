// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The fighter General page and its weapon edit dialog through the real widgets: the
// cells that follow a slot's type, the shots a type change empties, the guided order of
// a new slot, the check of an incomplete slot with its shots, stepping round the five
// slots, stored values the pages keep, range checks, the UI list that takes only listed
// names, "Browse", and the dialog's behaviour as the ship's twin.

#include "EditorHarness.h"
#include "FighterDriver.h"
#include "ShipWalk.h"
#include "WeaponDriver.h"

#include "TestFiles.h"
#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "fighters/CFWeaponArc.h"
#include "fighters/CFWeaponEditDialog.h"
#include "fighters/CFWeaponNumber.h"
#include "fighters/CFWeaponType.h"
#include "pages/CFightDialog.h"
#include "pages/KeelmarkComments.h"
#include "rules/WeaponCatalog.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "weapons/CKeelmarkPropSheet.h"
#include "widgets/CColorCellButton.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/SpecText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSet>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Column = CWeaponSlotPage::SlotColumn;
using Kind = ScriptedPromptService::Kind;

namespace {

constexpr int kFederation = 1;
constexpr int kKlingon = 2;

/// A column of one fighter as a test file stores it.
struct StoredColumn {
    const char* race;
    const char* className;
    int column;
    const char* text;
};

/// A copy of the fighter sample at `relative` under the test's folder, with `stored`
/// written into it; returns its path.
QString FighterSample(const EditorHarness& editor, std::initializer_list<StoredColumn> stored,
                      const QString& relative = QStringLiteral("ftrlist.txt"))
{
    ShipSpecTable table;
    table.ParseSpecText(keelmark::test::ReadBytes(keelmark::test::SourcePath("samples/ftrlist.txt")));
    for (const StoredColumn& column : stored) {
        const int row = table.FindRecord(column.race, column.className);
        if (row < 0)
            qFatal("No fighter %s", column.className);
        table.Records()[static_cast<std::size_t>(row)].SetColumn(column.column, column.text);
    }
    const QString path = QString::fromStdString((editor.Files() / relative.toStdString()).string());
    QDir().mkpath(QFileInfo(path).absolutePath());
    keelmark::test::WriteBytes(path.toStdString(), table.ToSpecText());
    return path;
}

QString ColumnText(const EditorHarness& editor, const char* race, const char* className, int column)
{
    const ShipSpecTable& table = editor.Document().Table();
    return ToQString(table.Records()[static_cast<std::size_t>(table.FindRecord(race, className))].Column(column));
}

/// Commits the shown fighter, as a tab switch does.
void Commit(EditorHarness& editor)
{
    ShowPage(editor, editor.View().FighterCommentPage());
    ShowPage(editor, editor.View().FighterPage());
}

struct Fixture {
    explicit Fixture(std::initializer_list<StoredColumn> stored = {})
        : fighters(editor)
    {
        path = FighterSample(editor, stored);
        if (!editor.Start({path}))
            qFatal("The editor did not start");
    }

    EditorHarness editor;
    FighterDriver fighters;
    QString path;
};

} // namespace

class FighterPageTest : public QObject {
    Q_OBJECT
private slots:
    void cellsFollowTheirSlotsType();
    void typeWithoutShotsEmptiesTheShots();
    void newSlotIsFilledTypeArcNumberShots();
    void incompleteSlotIsAskedAbout_data();
    void incompleteSlotIsAskedAbout();
    void previousAndNextWrapRoundFiveSlots();
    void storedValuesThePagesDoNotKnowAreKept();
    void fieldsAreRangeChecked();
    void uiBoxTakesOnlyListedNames();
    void browseStoresTheModelPath();
    void dialogBehavesAsTheShipDialog();
    void anotherFighterOpensSlotOne();
    void typesAndShotsAreToldApartByName();
    void keyboardWalksThePageAndShowsHelp();
};

void FighterPageTest::cellsFollowTheirSlotsType()
{
    Fixture f;
    f.fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    // Slot 1 holds a phaser (no shots), slot 2 a drone with shots, slot 3 nothing.
    const struct {
        int slot;
        bool numberAndArc;
        bool shots;
        const char* typeText;
        const char* shotsText;
    } cases[] = {{1, true, false, "Ph3", ""}, {2, true, true, "DroI", "2"}, {3, false, false, "", ""}};
    for (const auto& c : cases) {
        QVERIFY(f.fighters.Cell(c.slot, Column::Type)->isEnabled());
        QCOMPARE(f.fighters.Cell(c.slot, Column::Number)->isEnabled(), c.numberAndArc);
        QCOMPARE(f.fighters.Cell(c.slot, Column::Arc)->isEnabled(), c.numberAndArc);
        QCOMPARE(f.fighters.Cell(c.slot, Column::Shots)->isEnabled(), c.shots);
        QCOMPARE(f.fighters.Cell(c.slot, Column::Type)->text(), QString::fromLatin1(c.typeText));
        QCOMPARE(f.fighters.Cell(c.slot, Column::Shots)->text(), QString::fromLatin1(c.shotsText));
        QCOMPARE(f.fighters.Cell(c.slot, Column::Number)->BackgroundColor(), CWeaponSlotPage::MenuColor());
    }
}

void FighterPageTest::typeWithoutShotsEmptiesTheShots()
{
    // Z-Y's slot 1 holds 2 DisF FA with 1 shot.
    Fixture f;
    f.fighters.ShowFighter(kKlingon, QStringLiteral("Z-Y"));
    f.fighters.ClickCell(1, Column::Type);
    CFWeaponEditDialog* dialog = f.fighters.Dialog();
    QVERIFY(dialog);
    QCOMPARE(f.fighters.DialogPage(), WeaponPage::Type);
    QVERIFY(dialog->HasShots());
    QVERIFY(dialog->NumberPage()->ShotsButton(1)->EnabledFlag());
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kShotsText), QStringLiteral("1"));

    f.fighters.ChooseType(QStringLiteral("PhG"));
    const CWeaponSlotPage::Slot slot = f.fighters.SlotOnPage(1);
    QCOMPARE(slot.type, QStringLiteral("PhG"));
    QCOMPARE(slot.shots, QString());
    QCOMPARE(slot.number, QStringLiteral("2"));
    QVERIFY(!f.fighters.Cell(1, Column::Shots)->isEnabled());
    QCOMPARE(f.fighters.Cell(1, Column::Shots)->text(), QString());
    QVERIFY(!dialog->HasShots());
    for (int count = 1; count <= 4; ++count) {
        QVERIFY(!dialog->NumberPage()->ShotsButton(count)->EnabledFlag());
        QVERIFY(dialog->NumberPage()->NumberButton(count)->EnabledFlag());
    }
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kShotsText), QString());
    // A complete slot stays on the page where the choice was made.
    QCOMPARE(f.fighters.DialogPage(), WeaponPage::Type);

    Commit(f.editor);
    QCOMPARE(ColumnText(f.editor, "Klingon", "Z-Y", fcol::SlotTypeColumn(1)), QStringLiteral("PhG"));
    QCOMPARE(ColumnText(f.editor, "Klingon", "Z-Y", fcol::SlotShotsColumn(1)), QString());
    QVERIFY(f.editor.Document().IsModified());
}

void FighterPageTest::newSlotIsFilledTypeArcNumberShots()
{
    Fixture f;
    f.fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    f.fighters.ClickCell(3, Column::Type);
    f.fighters.ChooseType(QStringLiteral("DroVI"));
    QCOMPARE(f.fighters.DialogPage(), WeaponPage::Arc);
    QVERIFY(f.fighters.Cell(3, Column::Shots)->isEnabled());
    f.fighters.ChooseArc(QStringLiteral("FX"));
    QCOMPARE(f.fighters.DialogPage(), WeaponPage::Number);
    f.fighters.ChooseNumber(2);
    QCOMPARE(f.fighters.DialogPage(), WeaponPage::Number);
    f.fighters.ChooseShots(3);
    QVERIFY(f.fighters.Dialog()->NumberPage()->ShotsButton(3)->IsSelected());
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kShotsText), QStringLiteral("3"));
    QCOMPARE(f.fighters.Cell(3, Column::Shots)->text(), QStringLiteral("3"));

    // Complete, the slot is left without a question.
    f.fighters.ClickDialogButton(CFWeaponEditDialog::kDone);
    QVERIFY(!f.fighters.Dialog());
    QCOMPARE(f.editor.Prompts().History().size(), 0);
    Commit(f.editor);
    const QStringList stored{ColumnText(f.editor, "Federation", "F-14", fcol::SlotNumColumn(3)),
                             ColumnText(f.editor, "Federation", "F-14", fcol::SlotTypeColumn(3)),
                             ColumnText(f.editor, "Federation", "F-14", fcol::SlotArcColumn(3)),
                             ColumnText(f.editor, "Federation", "F-14", fcol::SlotShotsColumn(3))};
    QCOMPARE(stored, (QStringList{"2", "DroVI", "FX", "3"}));
}

void FighterPageTest::incompleteSlotIsAskedAbout_data()
{
    QTest::addColumn<QStringList>("slot");  // number, type, arc, shots of F-14's slot 3
    QTest::addColumn<QString>("message");   // empty: the slot may be left
    QTest::addColumn<int>("page");          // the page OK shows
    QTest::newRow("phaser without shots") << QStringList{"2", "PhG", "FA", ""} << QString() << 0;
    QTest::newRow("drone without shots") << QStringList{"2", "DroI", "FA", ""}
                                         << QStringLiteral("Weapon Shots Must be Set") << int(WeaponPage::Number);
    QTest::newRow("only shots") << QStringList{"", "", "", "2"} << QStringLiteral("Weapon Type Must be Set")
                                << int(WeaponPage::Type);
    QTest::newRow("shots but no number") << QStringList{"", "DisF", "FA", "1"}
                                         << QStringLiteral("Weapon Number Must be Set") << int(WeaponPage::Number);
    QTest::newRow("type only") << QStringList{"", "Ph1", "", ""} << QStringLiteral("Weapon Arc Must be Set")
                               << int(WeaponPage::Arc);
}

void FighterPageTest::incompleteSlotIsAskedAbout()
{
    QFETCH(QStringList, slot);
    QFETCH(QString, message);
    QFETCH(int, page);
    const std::array<std::string, 4> texts{slot[0].toStdString(), slot[1].toStdString(), slot[2].toStdString(),
                                           slot[3].toStdString()};
    Fixture f({{"Federation", "F-14", fcol::SlotNumColumn(3), texts[0].c_str()},
               {"Federation", "F-14", fcol::SlotTypeColumn(3), texts[1].c_str()},
               {"Federation", "F-14", fcol::SlotArcColumn(3), texts[2].c_str()},
               {"Federation", "F-14", fcol::SlotShotsColumn(3), texts[3].c_str()}});
    f.fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    // The Type cell is the one a slot without a type offers.
    f.fighters.ClickCell(3, Column::Type);
    if (message.isEmpty()) {
        f.fighters.ClickDialogButton(CFWeaponEditDialog::kNext);
        QCOMPARE(f.editor.Prompts().History().size(), 0);
        QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kSlotLabel), QStringLiteral("4"));
        return;
    }
    // OK: the user completes the slot on the page of the first missing value.
    f.editor.Prompts().QueueOkCancel(true);
    f.fighters.ShowDialogPage(page == int(WeaponPage::Arc) ? WeaponPage::Type : WeaponPage::Arc);
    f.fighters.ClickDialogButton(CFWeaponEditDialog::kNext);
    QCOMPARE(f.editor.Prompts().Texts(Kind::OkCancel), QStringList{message});
    QCOMPARE(int(f.fighters.DialogPage()), page);
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kSlotLabel), QStringLiteral("3"));
    QCOMPARE(f.fighters.SlotOnPage(3).shots, slot[3]);

    // Cancel: the slot is emptied, shots too, and the dialog moves on.
    f.editor.Prompts().QueueOkCancel(false);
    f.fighters.ClickDialogButton(CFWeaponEditDialog::kNext);
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kSlotLabel), QStringLiteral("4"));
    const CWeaponSlotPage::Slot emptied = f.fighters.SlotOnPage(3);
    QVERIFY(emptied.number.isEmpty() && emptied.type.isEmpty() && emptied.arc.isEmpty() && emptied.shots.isEmpty());
    for (Column column : {Column::Number, Column::Arc, Column::Shots})
        QVERIFY(!f.fighters.Cell(3, column)->isEnabled());
    Commit(f.editor);
    QCOMPARE(ColumnText(f.editor, "Federation", "F-14", fcol::SlotShotsColumn(3)), QString());
}

void FighterPageTest::previousAndNextWrapRoundFiveSlots()
{
    Fixture f;
    f.fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    f.fighters.ClickCell(1, Column::Number);
    QCOMPARE(f.fighters.DialogPage(), WeaponPage::Number);
    f.fighters.ClickDialogButton(CFWeaponEditDialog::kPrevious);
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kSlotLabel), QStringLiteral("5"));
    // Slot 5 is empty: the dialog starts it on the Type page.
    QCOMPARE(f.fighters.DialogPage(), WeaponPage::Type);
    f.fighters.ClickDialogButton(CFWeaponEditDialog::kNext);
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kSlotLabel), QStringLiteral("1"));
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kTypeText), QStringLiteral("Ph3"));
    f.fighters.ClickDialogButton(CFWeaponEditDialog::kNext);
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kSlotLabel), QStringLiteral("2"));
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kShotsText), QStringLiteral("2"));
    QCOMPARE(f.editor.Prompts().History().size(), 0);
}

void FighterPageTest::storedValuesThePagesDoNotKnowAreKept()
{
    // An arc only ship pages offer, and a drone type written in lower case.
    Fixture f({{"Federation", "F-14", fcol::SlotArcColumn(1), "KFX"},
               {"Federation", "F-14", fcol::SlotTypeColumn(2), "droi"}});
    f.fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    f.fighters.ClickCell(1, Column::Arc);
    CFWeaponEditDialog* dialog = f.fighters.Dialog();
    CFWeaponArc* arcs = dialog->ArcPage();
    for (int index = 0; index < arcs->ArcCount(); ++index) {
        QVERIFY(!arcs->ArcButton(index)->IsSelected());
        QVERIFY(arcs->ArcButton(index)->EnabledFlag());
    }
    QCOMPARE(arcs->ArcCode(), QStringLiteral("KFX"));
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kArcText), QStringLiteral("KFX"));

    f.fighters.ClickDialogButton(CFWeaponEditDialog::kNext);
    CFWeaponType* types = dialog->TypePage();
    QCOMPARE(types->DescriptionIndex(), 7);
    QVERIFY(f.fighters.TypeButton(QStringLiteral("DroI"))->IsSelected());
    QCOMPARE(findControl<QLabel>(dialog, CFWeaponEditDialog::kDescription)->text(),
             QString::fromLatin1(FighterWeaponDescription(7).data()));
    QVERIFY(dialog->HasShots());
    QVERIFY(f.fighters.Cell(2, Column::Shots)->isEnabled());
    // The marked type again is no change: the slot keeps its spelling.
    f.fighters.ShowDialogPage(WeaponPage::Type);
    f.fighters.ChooseType(QStringLiteral("DroI"));
    QCOMPARE(f.fighters.SlotOnPage(2).type, QStringLiteral("droi"));

    f.fighters.ClickDialogButton(CFWeaponEditDialog::kDone);
    QVERIFY(!f.fighters.Dialog());
    Commit(f.editor);
    QVERIFY(!f.editor.Document().IsModified());
    QCOMPARE(ColumnText(f.editor, "Federation", "F-14", fcol::SlotArcColumn(1)), QStringLiteral("KFX"));
    QCOMPARE(ColumnText(f.editor, "Federation", "F-14", fcol::SlotTypeColumn(2)), QStringLiteral("droi"));
}

void FighterPageTest::fieldsAreRangeChecked()
{
    Fixture f;
    f.fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    const struct {
        int id;
        const char* typed;
        const char* shown;
        int beeps;
    } cases[] = {
        // "3" is below the minimum and shows 6 at once; "60" then shows the maximum.
        {CFightDialog::kSpeed, "30", "18", 2},       {CFightDialog::kSpeed, "5", "6", 1},
        {CFightDialog::kDamage, "25", "24", 1},      {CFightDialog::kSize, "3", "2", 1},
        {CFightDialog::kCarrierSize, "-", "-", 0},   {CFightDialog::kGaBonus, "2", "2", 0},
        {CFightDialog::kYearFirst, "abc", "abc", 0}, {CFightDialog::kYearLast, "-99999", "-99999", 0},
        {CFightDialog::kBpv, "1000", "1000", 0},     {CFightDialog::kEcm, "7", "6", 1},
        // "1" may still become 10 to 18, so it waits: every speed can be typed.
        {CFightDialog::kSpeed, "12", "12", 0},
    };
    for (const auto& c : cases) {
        f.editor.Prompts().ClearHistory();
        f.editor.Type(c.id, QString::fromLatin1(c.typed));
        QCOMPARE(findControl<QLineEdit>(&f.fighters.Page(), c.id)->text(), QString::fromLatin1(c.shown));
        QCOMPARE(f.editor.Prompts().Count(Kind::Beep), c.beeps);
    }
    // A start left standing is settled when the user moves on to the next field.
    f.editor.Prompts().ClearHistory();
    f.editor.Type(CFightDialog::kSpeed, QStringLiteral("1"));
    QCOMPARE(f.editor.Prompts().Count(Kind::Beep), 0);
    auto* speed = findControl<QLineEdit>(&f.fighters.Page(), CFightDialog::kSpeed);
    QTest::keyClick(speed, Qt::Key_Tab);
    QCOMPARE(speed->text(), QStringLiteral("6"));
    QCOMPARE(f.editor.Prompts().Count(Kind::Beep), 1);
    Commit(f.editor);
    QCOMPARE(ColumnText(f.editor, "Federation", "F-14", fcol::kSpeed), QStringLiteral("6"));
    QCOMPARE(ColumnText(f.editor, "Federation", "F-14", fcol::kYearFirst), QStringLiteral("abc"));
    QCOMPARE(ColumnText(f.editor, "Federation", "F-14", fcol::kBpv), QStringLiteral("1000"));
}

void FighterPageTest::uiBoxTakesOnlyListedNames()
{
    // Z-V's UI equals a listed name only but for letter case.
    Fixture f({{"Klingon", "Z-V", fcol::kInterface, "ftrkln"}});
    f.fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    auto* box = findControl<QComboBox>(&f.fighters.Page(), CFightDialog::kInterfaceList);
    auto* picture = findControl<QLabel>(&f.fighters.Page(), CFightDialog::kPicture);
    QCOMPARE(box->currentText(), QStringLiteral("FtrFed"));
    QVERIFY(!picture->isHidden());
    QVERIFY(!picture->pixmap().isNull());
    const QImage fed = picture->pixmap().toImage();

    // A name no item begins with picks nothing.
    f.editor.Type(CFightDialog::kInterfaceList, QStringLiteral("Zq"));
    QCOMPARE(box->currentText(), QStringLiteral("FtrFed"));
    QCOMPARE(f.fighters.Page().Value(CFightDialog::kInterfaceList), QStringLiteral("FtrFed"));

    // A listed name chosen from the list is taken, with its picture.
    const int kln = box->findText(QStringLiteral("FtrKln"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY(kln >= 0);
    box->setCurrentIndex(kln);
    emit box->activated(kln);
    QCOMPARE(f.fighters.Page().Value(CFightDialog::kInterfaceList), QStringLiteral("FtrKln"));
    QVERIFY(picture->pixmap().toImage() != fed);
    Commit(f.editor);
    QCOMPARE(ColumnText(f.editor, "Federation", "F-14", fcol::kInterface), QStringLiteral("FtrKln"));

    // A stored name that no entry equals is shown as it stands; looking and typing what
    // no item begins with keep it, until another name is picked.
    f.fighters.ShowFighter(kKlingon, QStringLiteral("Z-V"));
    QCOMPARE(box->currentText(), QStringLiteral("ftrkln"));
    Commit(f.editor);
    QCOMPARE(ColumnText(f.editor, "Klingon", "Z-V", fcol::kInterface), QStringLiteral("ftrkln"));
    f.editor.Type(CFightDialog::kInterfaceList, QStringLiteral("x"));
    QCOMPARE(box->currentText(), QStringLiteral("ftrkln"));
    Commit(f.editor);
    QCOMPARE(ColumnText(f.editor, "Klingon", "Z-V", fcol::kInterface), QStringLiteral("ftrkln"));
    box->setCurrentIndex(kln);
    emit box->activated(kln);
    Commit(f.editor);
    QCOMPARE(ColumnText(f.editor, "Klingon", "Z-V", fcol::kInterface), QStringLiteral("FtrKln"));
}

void FighterPageTest::browseStoresTheModelPath()
{
    EditorHarness editor;
    FighterDriver fighters(editor);
    // The file lies in the game's assets folder, whose models folder exists.
    const QString path = FighterSample(editor, {}, QStringLiteral("Game/Assets/Specs/ftrlist.txt"));
    const QString models = QString::fromStdString((editor.Files() / "Game/Assets/Models").string());
    QVERIFY(QDir().mkpath(models + QStringLiteral("/Fighters")));
    QVERIFY(editor.Start({path}));
    fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    auto* browse = findControl<QAbstractButton>(&fighters.Page(), CFightDialog::kBrowse);
    auto* geometry = findControl<QLineEdit>(&fighters.Page(), CFightDialog::kGeometry);

    editor.Prompts().QueueOpenFile(models + QStringLiteral("/Fighters/Z.mod"));
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(geometry->text(), QStringLiteral("assets/models/fighters/z.mod"));
    QCOMPARE(editor.Prompts().OpenFolders(), QStringList{models});

    // A file outside the models folder is refused; the field keeps its text.
    editor.Prompts().QueueOpenFile(QStringLiteral("/tmp/elsewhere/Z.mod"));
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(geometry->text(), QStringLiteral("assets/models/fighters/z.mod"));
    QCOMPARE(editor.Prompts().Texts(Kind::Inform),
             QStringList{QStringLiteral("Geometry files must be in the assets\\models\\ directory")});
    Commit(editor);
    QCOMPARE(ColumnText(editor, "Federation", "F-14", fcol::kGeometry), QStringLiteral("assets/models/fighters/z.mod"));

    // A document outside any assets folder: the dialog opens in the default folder.
    editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Discard);
    editor.OpenFile(FighterSample(editor, {}, QStringLiteral("plain/ftrlist.txt")));
    fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    editor.Prompts().ClearHistory();
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(editor.Prompts().OpenFolders(), QStringList{QString()});
    QCOMPARE(geometry->text(), QStringLiteral("f14.mod"));
}

void FighterPageTest::dialogBehavesAsTheShipDialog()
{
    Fixture f;
    f.fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    f.fighters.ClickCell(2, Column::Shots);
    QPointer<CFWeaponEditDialog> dialog = f.fighters.Dialog();
    QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Weapon Edit"));
    QCOMPARE(f.fighters.DialogPage(), WeaponPage::Number);
    QStringList tabs;
    for (int i = 0; i < dialog->Sheet()->count(); ++i)
        tabs << dialog->Sheet()->tabText(i).remove(QLatin1Char('&'));
    QCOMPARE(tabs, (QStringList{"Type Select", "Arc Select", "Num / Shots"}));
    // The fighter's own picture, the "1" archive without hard points.
    auto* picture = findControl<QLabel>(dialog, CFWeaponEditDialog::kPicture);
    QVERIFY(!picture->isHidden());
    QVERIFY(!picture->pixmap().isNull());

    // "Clear Weapon" alone changes nothing; "Confirm" empties the slot.
    f.fighters.ClickDialogButton(CFWeaponEditDialog::kClear);
    QCOMPARE(f.fighters.SlotOnPage(2).type, QStringLiteral("DroI"));
    f.fighters.ClickDialogButton(CFWeaponEditDialog::kClearConfirm);
    QCOMPARE(f.fighters.SlotOnPage(2).type, QString());
    QCOMPARE(f.fighters.SlotOnPage(2).shots, QString());
    QVERIFY(!f.fighters.Cell(2, Column::Shots)->isEnabled());

    // The main window's shortcuts work in the dialog: Ctrl+S commits and saves.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_S, Qt::ControlModifier);
    WeaponDriver::Settle();
    QVERIFY(!f.editor.Document().IsModified());
    ShipSpecTable saved;
    saved.ParseSpecText(keelmark::test::ReadBytes(f.path.toStdString()));
    const ShipRecord& row = saved.Records()[static_cast<std::size_t>(saved.FindRecord("Federation", "F-14"))];
    for (int column = fcol::SlotNumColumn(2); column <= fcol::SlotShotsColumn(2); ++column)
        QVERIFY(row.Column(column).empty());

    // Escape finishes like "Done Editing".
    QTest::keyClick(dialog, Qt::Key_Escape);
    WeaponDriver::Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
    QVERIFY(!f.fighters.Dialog());
}

void FighterPageTest::anotherFighterOpensSlotOne()
{
    Fixture f;
    f.fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    f.fighters.ClickCell(2, Column::Type);
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kSlotLabel), QStringLiteral("2"));
    QVERIFY(ShowShip(f.editor, kFederation, QStringLiteral("F-15")));
    WeaponDriver::Settle();
    QVERIFY(f.fighters.Dialog());
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kSlotLabel), QStringLiteral("1"));
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kTypeText), QStringLiteral("PhG"));
    QVERIFY(!f.fighters.Dialog()->HasShots());
    QVERIFY(!f.editor.Document().IsModified());
}

void FighterPageTest::typesAndShotsAreToldApartByName()
{
    Fixture f;
    f.fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    f.fighters.ClickCell(1, Column::Type);
    // Types that share a tool tip are told apart by their names.
    QCOMPARE(f.fighters.TypeButton(QStringLiteral("Ph1"))->accessibleName(), QStringLiteral("Phaser 1"));
    QCOMPARE(f.fighters.Dialog()->NumberPage()->ShotsButton(2)->accessibleName(), QStringLiteral("Shots 2"));
}

void FighterPageTest::keyboardWalksThePageAndShowsHelp()
{
    Fixture f;
    f.fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    QVERIFY(QTest::qWaitForWindowActive(&f.editor.Frame()));
    CFightDialog& page = f.fighters.Page();
    auto* help = findControl<QLabel>(&f.editor.View(), CKeelmarkView::kHelpBox);

    // Tab walks the page as it reads; cells of empty slots other than Type take no focus.
    findControl<QWidget>(&page, CFightDialog::kSize)->setFocus(Qt::TabFocusReason);
    QList<int> walked;
    QStringList helps;
    for (int step = 0; step < 24; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (qobject_cast<QComboBox*>(focus->parent()))
            focus = focus->parentWidget();
        walked << ControlIdOf(focus);
        WeaponDriver::Settle();
        helps << help->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QList<int> expected{1396, 1053, 1387, 1392, 1394, 1395, 1390, 1391, 1389, 1393, 1388,
                              1400, 1406, 1412, 1401, 1407, 1413, 1445, 1408, 1409, 1410, 1397, 1398, 1399};
    QCOMPARE(walked, expected);
    // Every field and cell has its own help text; "Browse" has none and leaves the
    // model file's.
    QCOMPARE(helps.last(), helps[helps.size() - 2]);
    helps.removeLast();
    for (int i = 0; i < helps.size(); ++i)
        QVERIFY2(helps.indexOf(helps[i]) == i, qPrintable(QString::number(walked[i]) + QLatin1Char(' ') + helps[i]));
    QVERIFY(!helps.contains(QString()));

    // Space on a focused cell opens the dialog on the cell's slot and page.
    f.fighters.Cell(2, Column::Arc)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.fighters.Cell(2, Column::Arc), Qt::Key_Space);
    WeaponDriver::Settle();
    QVERIFY(f.fighters.Dialog());
    QCOMPARE(f.fighters.DialogPage(), WeaponPage::Arc);
    QCOMPARE(f.fighters.CurrentText(CFWeaponEditDialog::kSlotLabel), QStringLiteral("2"));
}

QTEST_MAIN(FighterPageTest)
#include "FighterPageTest.moc"
