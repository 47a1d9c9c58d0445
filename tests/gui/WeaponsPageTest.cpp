// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The Weapons page and its weapon edit dialog through the real widgets: the slot grid and
// its colours, the guided order of a new slot, stepping between slots, the check of an
// incomplete slot, clearing, finishing, and the three pages' own rules.

#include "EditorHarness.h"
#include "ShipDialogDriver.h"
#include "WeaponDriver.h"

#include "TestFiles.h"
#include "app/CMainFrame.h"
#include "browser/CFindShipDlg.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "rules/PointValue.h"
#include "rules/WeaponCatalog.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "weapons/CKeelmarkPropSheet.h"
#include "weapons/CWeaponArc.h"
#include "weapons/CWeaponEditDialog.h"
#include "weapons/CWeaponNumber.h"
#include "weapons/CWeaponType.h"
#include "widgets/CColorCellButton.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/CPictureStatic.h"
#include "widgets/ControlId.h"
#include "widgets/PrivateMessage.h"
#include "widgets/SpecText.h"

#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Column = CWeaponSlotPage::SlotColumn;

namespace {

// Control id that WeaponDriver::ShowShip, the Fixture and the Leave tests press before choosing a
// class. Every Fixture uses it to reach K-D7.
constexpr int kKlingonButton = 1033;
constexpr int kMirakButton = 1055;

/// The shown ship's record.
const ShipRecord& ShownRecord(EditorHarness& editor)
{
    // Looks the record up again on each call by the view's current record index, so it always
    // gives the ship shown at that moment. Tests call it again after each step instead of keeping
    // one record across a ship change.
    return editor.Document().Table().Records()[static_cast<std::size_t>(editor.View().CurrentRecordIndex())];
}

// Returns one column of a record as a QString, so comparisons with QStringLiteral and
// QString::number values need no conversion at each call site.
QString Column_(const ShipRecord& record, int column)
{
    return ToQString(record.Column(column));
}

/// One slot of K-D7 as a test file stores it.
struct StoredSlot {
    // Uses the slot numbering of ClickCell, SlotOnPage and the dialog's slot label.
    // Page().CurrentSlot() reports one less, so stored slot 14 shows up as current slot 13.
    int slot;
    // The three parts are stored exactly as written, with no check. This lets tests plant odd
    // values such as "3x", a lower-case "ph1", or an empty arc.
    const char* number;
    const char* type;
    const char* arc;
};

/// A copy of the sample whose Klingon K-D7 carries `slots`; returns its path.
QString SampleWith(const EditorHarness& editor, std::initializer_list<StoredSlot> storedSlots)
{
    // Starts from the bundled sample each time, so slots not named in `storedSlots` keep the
    // sample's values.
    ShipSpecTable table;
    table.ParseSpecText(keelmark::test::ReadBytes(keelmark::test::SourcePath("samples/shiplist.txt")));
    // The sample must hold Klingon K-D7, because the row from FindRecord is used directly as an
    // index.
    ShipRecord& record = table.Records()[static_cast<std::size_t>(table.FindRecord("Klingon", "K-D7"))];
    for (const StoredSlot& stored : storedSlots) {
        // All three columns are written for each entry, so an empty string clears that part of the
        // slot rather than leaving it as it was.
        record.SetColumn(col::SlotNumColumn(stored.slot), stored.number);
        record.SetColumn(col::SlotTypeColumn(stored.slot), stored.type);
        record.SetColumn(col::SlotArcColumn(stored.slot), stored.arc);
    }
    const auto path = editor.Files() / "ships.txt";
    // The whole table is written back out with ToSpecText. The file is therefore the table's own
    // rendering, not the sample's original bytes.
    keelmark::test::WriteBytes(path, table.ToSpecText());
    return QString::fromStdString(path.string());
}

/// A settings value stored before the editor starts.
struct StoredSetting {
    // Settings path such as "WeaponWindow/WeaponUI" or "Settings/WeaponBit", passed to
    // EditorHarness::SetSetting.
    const char* key;
    // Holds either a string or an int, depending on what the setting's reader expects.
    QVariant value;
};

/// The editor on a copy of the sample, whose K-D7 carries `storedSlots`, started with
/// `storedSettings` and showing K-D7 on the Weapons page.
struct Fixture {
    // The steps run in a set order. Settings are stored first so the editor finds them when it
    // starts, then the file is prepared, then the editor starts on it. Last, the view is moved to
    // K-D7 on the Weapons page.
    explicit Fixture(std::initializer_list<StoredSlot> storedSlots = {},
                     std::initializer_list<StoredSetting> storedSettings = {})
        : weapons(editor)
    {
        // SetSetting is static, so the values are in place before Start reads them.
        for (const StoredSetting& setting : storedSettings)
            EditorHarness::SetSetting(QString::fromLatin1(setting.key), setting.value);
        // With no stored slots the sample is copied unchanged. Otherwise SampleWith writes a
        // rebuilt copy. The path is kept so tests can read back what a save wrote.
        path = storedSlots.size() == 0 ? editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"))
                                       : SampleWith(editor, storedSlots);
        // A constructor cannot use QVERIFY, so a failed start aborts the whole run rather than one
        // test.
        if (!editor.Start({path}))
            qFatal("The editor did not start");
        weapons.ShowShip(kKlingonButton, QStringLiteral("K-D7"));
    }
    // Shorthand for ShownRecord on this fixture's editor, read fresh on every call.
    const ShipRecord& Record() { return ShownRecord(editor); }

    EditorHarness editor;
    WeaponDriver weapons;
    QString path;
};

/// Counts the dialog's change messages that reach a page.
class MessageCounter : public QObject {
public:
    // Installs itself as an event filter on the page, so it sees each event before the page
    // handles it.
    explicit MessageCounter(QObject& page)
        : m_page(page)
    {
        page.installEventFilter(this);
    }
    // Removes itself from the page when it goes out of scope, so only the messages sent during its
    // lifetime are counted.
    ~MessageCounter() override { m_page.removeEventFilter(this); }
    // Number of change messages seen since construction. Tests compare it with 0 or 1.
    int count = 0;

protected:
    // Counts every event whose type lies in the closed range from WM_WEAPON_ARC_CHANGED to
    // WM_WEAPON_NUMBER_CHANGED. Any message id between those two bounds is counted as well.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const int type = static_cast<int>(event->type());
        if (type >= WM_WEAPON_ARC_CHANGED && type <= WM_WEAPON_NUMBER_CHANGED)
            ++count;
        // Returning false lets the page handle the event as usual, so counting never changes what
        // the page does.
        return false;
    }

private:
    QObject& m_page;
};

QString ClassBoxText(EditorHarness& editor)
{
    // The class combo box's current text tells which class the view shows, independent of the
    // record index.
    return findControl<QComboBox>(&editor.View(), CKeelmarkView::kClassBox)->currentText();
}

// Parses a file straight from disk rather than the document's table. It is used to check what a
// save actually wrote.
ShipSpecTable ReadTable(const QString& path)
{
    ShipSpecTable table;
    table.ParseSpecText(keelmark::test::ReadBytes(path.toStdString()));
    return table;
}

// Reads the cell's background colour. Type is the default column because it is enabled even on an
// empty slot.
QColor Background(WeaponDriver& weapons, int slot, Column column = Column::Type)
{
    return weapons.Cell(slot, column)->BackgroundColor();
}

} // namespace

class WeaponsPageTest : public QObject {
    Q_OBJECT
private slots:
    void guidedOrderOnAnEmptySlot();
    void cellsOpenTheirSlotOnThePageOfTheirColumn();
    void cellsShowTheirHelpOnFocus();
    void slotsAreColouredByTheLayout();
    void previousAndNextWrapAround();
    void incompleteSlotIsCheckedBeforeLeaving_data();
    void incompleteSlotIsCheckedBeforeLeaving();
    void incompleteSlotIsCheckedBeforeTheShipIsLeft_data();
    void incompleteSlotIsCheckedBeforeTheShipIsLeft();
    void helpFollowsTheDialogsSlot();
    void clearingNeedsConfirm();
    void escapeAndTheCloseBoxFinish();
    void closedDialogIgnoresLateMessages();
    void showingASlotChangesNothingUntilATypeIsChosen_data();
    void showingASlotChangesNothingUntilATypeIsChosen();
    void dismissedQuestionKeepsTheSlotAsStored();
    void codesMatchWithoutRegardToCase();
    void typePageShowsTheGroupOfTheType();
    void arcPageKeepsOnlyWhatTheTypeTakes();
    void numberPageReadsLeadingDigits();
    void hardpointSwitchesFollowTheSetting();
    void decorativePictureSteps_data();
    void decorativePictureSteps();
    void anotherShipLoadedWhileTheDialogIsOpen();
    void heavyWeaponFieldsAreRangeChecked();
    void lookingAtAShipChangesNothing();
    void controlsHaveAccessibleNames();
    void pageToolTipsFollowTheFlagButTheSwitchesAlwaysShow();
    void keyboardReachesCellsAndPictureButtons();
    void mainWindowShortcutsWorkInTheDialog();
};

// Builds its own harness instead of a Fixture so the whole path can be seen in one place. It then
// fills empty slot 5 one page at a time and watches the page, the dialog and the point value after
// each step.
void WeaponsPageTest::guidedOrderOnAnEmptySlot()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"))}));
    WeaponDriver weapons(editor);
    weapons.ShowShip(kKlingonButton, QStringLiteral("K-D7"));
    // Point value before any edit, used to show that a half slot leaves it unchanged and a
    // complete slot changes it.
    const QString pointValue = Column_(ShownRecord(editor), col::kBpv);

    // On an empty slot only the Type cell is enabled. Number and Arc become usable once a type is
    // set.
    QVERIFY(!weapons.Cell(5, Column::Number)->isEnabled());
    QVERIFY(!weapons.Cell(5, Column::Arc)->isEnabled());
    weapons.ClickCell(5, Column::Type);
    QVERIFY(weapons.Dialog());
    QCOMPARE(weapons.DialogPage(), WeaponPage::Type);
    // The label shows the slot's own number, 5, not the page's zero-based index 4.
    QCOMPARE(weapons.CurrentText(CWeaponEditDialog::kSlotLabel), QStringLiteral("5"));

    // The choice reaches the page after the click is done, not during it.
    QTest::mouseClick(weapons.TypeButton(QStringLiteral("Ph1")), Qt::LeftButton);
    // This check runs before Settle on purpose. Dropping it or moving Settle above it would no
    // longer show that the page receives the type only after the click returns.
    QVERIFY(weapons.SlotOnPage(5).type.isEmpty());
    WeaponDriver::Settle();
    QCOMPARE(weapons.SlotOnPage(5).type, QStringLiteral("Ph1"));
    QVERIFY(weapons.Cell(5, Column::Number)->isEnabled());
    QVERIFY(weapons.Cell(5, Column::Arc)->isEnabled());
    QCOMPARE(weapons.Cell(5, Column::Type)->text(), QStringLiteral("Ph1"));
    // Choosing a type moves the dialog on to the Arc page, which is the next missing part.
    QCOMPARE(weapons.DialogPage(), WeaponPage::Arc);
    QCOMPARE(Column_(ShownRecord(editor), col::kBpv), pointValue);  // an incomplete slot adds nothing

    weapons.ChooseArc(QStringLiteral("FX"));
    QCOMPARE(weapons.SlotOnPage(5).arc, QStringLiteral("FX"));
    // After the arc, the dialog moves to the Number page.
    QCOMPARE(weapons.DialogPage(), WeaponPage::Number);

    weapons.ChooseNumber(2);
    QCOMPARE(weapons.SlotOnPage(5).number, QStringLiteral("2"));
    // Number is the last step, so the dialog stays on its page instead of moving on.
    QCOMPARE(weapons.DialogPage(), WeaponPage::Number);
    QCOMPARE(weapons.CurrentText(CWeaponEditDialog::kNumberText), QStringLiteral("2"));
    QCOMPARE(weapons.CurrentText(CWeaponEditDialog::kTypeText), QStringLiteral("Ph1"));
    QCOMPARE(weapons.CurrentText(CWeaponEditDialog::kArcText), QStringLiteral("FX"));

    const ShipRecord& record = ShownRecord(editor);
    QCOMPARE(Column_(record, col::SlotTypeColumn(5)), QStringLiteral("Ph1"));
    // With all three parts set, the stored point value equals a fresh ComputePointValue of the
    // record. It also differs from the starting value, so the new slot was counted.
    QCOMPARE(Column_(record, col::kBpv), QString::number(ComputePointValue(record)));
    QVERIFY(Column_(record, col::kBpv) != pointValue);
}

void WeaponsPageTest::cellsOpenTheirSlotOnThePageOfTheirColumn()
{
    Fixture f;
    // In the sample, K-D7's slot 11 has arc FH. The dialog opens on the Arc page and marks that
    // button.
    f.weapons.ClickCell(11, Column::Arc);
    QCOMPARE(f.weapons.DialogPage(), WeaponPage::Arc);
    QCOMPARE(f.weapons.CurrentText(CWeaponEditDialog::kSlotLabel), QStringLiteral("11"));
    QCOMPARE(f.weapons.CurrentText(CWeaponEditDialog::kArcText), QStringLiteral("FH"));
    QVERIFY(f.weapons.ArcButton(QStringLiteral("FH"))->IsSelected());
    CWeaponEditDialog* first = f.weapons.Dialog();

    f.weapons.ClickCell(14, Column::Number);
    // A second cell click reuses the open dialog. Slot 14 becomes current index 13 on the Number
    // page, with 3 marked from the sample.
    QCOMPARE(f.weapons.Dialog(), first);  // one dialog per page
    QCOMPARE(f.weapons.Page().CurrentSlot(), 13);
    QCOMPARE(f.weapons.DialogPage(), WeaponPage::Number);
    QVERIFY(f.weapons.Dialog()->NumberPage()->NumberButton(3)->IsSelected());
    f.weapons.ClickCell(1, Column::Type);
    QCOMPARE(f.weapons.DialogPage(), WeaponPage::Type);
    // Slot 1 of K-D7 holds Dis2, so its type button is marked.
    QVERIFY(f.weapons.TypeButton(QStringLiteral("Dis2"))->IsSelected());
}

void WeaponsPageTest::cellsShowTheirHelpOnFocus()
{
    Fixture f;
    // The frame must be the active window, or setFocus would not deliver the focus event that
    // updates the help box.
    QVERIFY(QTest::qWaitForWindowActive(&f.editor.Frame()));
    auto* help = findControl<QLabel>(&f.editor.View(), CKeelmarkView::kHelpBox);
    // Slot 2's Type cell by its focus notice, slot 11's Arc cell by the click.
    help->clear();
    f.weapons.Cell(2, Column::Type)->setFocus(Qt::TabFocusReason);
    WeaponDriver::Settle();
    const QString typeHelp = help->text();
    QVERIFY(typeHelp.startsWith(QStringLiteral("Type, heavy weapon slot 2")));
    f.weapons.ClickCell(11, Column::Arc);
    // A click also updates the help box, this time with the Arc column's help.
    QVERIFY(help->text().startsWith(QStringLiteral("Arc")));
}

void WeaponsPageTest::slotsAreColouredByTheLayout()
{
    Fixture f;  // K-D7 shows interface KlnD7: slots 1 to 6 and 11 to 19 weapons, 7 and 8 special
    // Expected backgrounds for heavy, weapon and special slots, compared exactly as RGB values.
    const QColor heavy(255, 199, 255), weapon(255, 255, 170), special(142, 255, 255);
    // All three columns of a slot share one colour, so each column is checked for the same slots.
    for (Column column : {Column::Number, Column::Type, Column::Arc}) {
        QCOMPARE(Background(f.weapons, 1, column), heavy);
        QCOMPARE(Background(f.weapons, 7, column), special);
        QCOMPARE(Background(f.weapons, 11, column), weapon);
        // Slots 9 and 20 fall outside the layout's slot groups and keep the page's menu colour.
        QCOMPARE(Background(f.weapons, 9, column), CWeaponSlotPage::MenuColor());
        QCOMPARE(Background(f.weapons, 20, column), CWeaponSlotPage::MenuColor());
    }
    // Num and Arc cells only with a type; Type cells always.
    QVERIFY(f.weapons.Cell(1, Column::Arc)->isEnabled());
    // Slot 20 is empty on K-D7, so its Arc cell is disabled while its Type cell stays usable.
    QVERIFY(!f.weapons.Cell(20, Column::Arc)->isEnabled());
    QVERIFY(f.weapons.Cell(20, Column::Type)->isEnabled());

    // Changing the class recolours the grid from the new ship's layout without reopening the page.
    f.weapons.SelectClass(QStringLiteral("K-F5"));  // KlnF5: slots 3 and 4 special
    QCOMPARE(Background(f.weapons, 3), special);
    QCOMPARE(Background(f.weapons, 5), CWeaponSlotPage::MenuColor());
    QCOMPARE(Background(f.weapons, 14), weapon);
    QCOMPARE(Background(f.weapons, 15), CWeaponSlotPage::MenuColor());
}

void WeaponsPageTest::previousAndNextWrapAround()
{
    Fixture f;
    f.weapons.ClickCell(1, Column::Arc);
    // From the first slot, Previous wraps to index 24, labelled "25", which is the last slot.
    f.weapons.ClickDialogButton(CWeaponEditDialog::kPrevious);
    QCOMPARE(f.weapons.Page().CurrentSlot(), 24);
    QCOMPARE(f.weapons.CurrentText(CWeaponEditDialog::kSlotLabel), QStringLiteral("25"));
    QCOMPARE(f.weapons.DialogPage(), WeaponPage::Type);  // an empty slot starts with its type
    f.weapons.ClickDialogButton(CWeaponEditDialog::kNext);
    // Next from index 24 wraps back to index 0, which is slot 1 with its Dis2.
    QCOMPARE(f.weapons.Page().CurrentSlot(), 0);
    QCOMPARE(f.weapons.CurrentText(CWeaponEditDialog::kTypeText), QStringLiteral("Dis2"));
    f.weapons.ShowDialogPage(WeaponPage::Arc);
    // Slot 1 has a type, so Next keeps the Arc page the user chose for the next slot too.
    f.weapons.ClickDialogButton(CWeaponEditDialog::kNext);
    QCOMPARE(f.weapons.Page().CurrentSlot(), 1);
    QCOMPARE(f.weapons.DialogPage(), WeaponPage::Arc);  // a slot with a type keeps the page
    // Moving between complete or empty slots never raises a prompt.
    QCOMPARE(f.editor.Prompts().History().size(), 0);
}

void WeaponsPageTest::incompleteSlotIsCheckedBeforeLeaving_data()
{
    // Each row is a dialog button, the answer to the missing-arc question, and the current index
    // expected afterwards. The edit starts on slot 5, index 4.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("slotAfter");  // 0-based; -1: the dialog closed
    // OK means the user wants to finish the slot, so the dialog stays on index 4 whatever button
    // was pressed. Cancel lets the move happen: Next goes to 5, Previous to 3, and Done closes the
    // dialog.
    QTest::newRow("Next, OK") << int(CWeaponEditDialog::kNext) << true << 4;
    QTest::newRow("Next, Cancel") << int(CWeaponEditDialog::kNext) << false << 5;
    QTest::newRow("Previous, Cancel") << int(CWeaponEditDialog::kPrevious) << false << 3;
    QTest::newRow("Done, OK") << int(CWeaponEditDialog::kDone) << true << 4;
    QTest::newRow("Done, Cancel") << int(CWeaponEditDialog::kDone) << false << -1;
}

void WeaponsPageTest::incompleteSlotIsCheckedBeforeLeaving()
{
    QFETCH(int, button);
    QFETCH(bool, ok);
    QFETCH(int, slotAfter);
    Fixture f;
    const QString pointValue = Column_(f.Record(), col::kBpv);
    f.weapons.ClickCell(5, Column::Type);
    // Only a type is set, so the slot lacks its arc and number.
    f.weapons.ChooseType(QStringLiteral("Dis3"));
    // Returns to the Type page so the button is pressed from a page other than the one the check
    // sends the user to.
    f.weapons.ShowDialogPage(WeaponPage::Type);
    f.editor.Prompts().QueueOkCancel(ok);
    f.weapons.ClickDialogButton(button);

    // Exactly one OK/Cancel prompt is shown, and it names the arc, the first missing part.
    QCOMPARE(f.editor.Prompts().Texts(ScriptedPromptService::Kind::OkCancel),
             QStringList{QStringLiteral("Weapon Arc Must be Set")});
    if (ok) {
        QCOMPARE(f.weapons.Page().CurrentSlot(), slotAfter);
        // After OK the dialog is on the Arc page, ready for the missing part.
        QCOMPARE(f.weapons.DialogPage(), WeaponPage::Arc);
        QCOMPARE(f.weapons.SlotOnPage(5).type, QStringLiteral("Dis3"));
        return;
    }
    // Declined: the slot is emptied and left.
    QCOMPARE(f.weapons.SlotOnPage(5).type, QString());
    QVERIFY(!f.weapons.Cell(5, Column::Arc)->isEnabled());
    QVERIFY(!f.weapons.Cell(5, Column::Number)->isEnabled());
    QCOMPARE(f.weapons.Cell(5, Column::Type)->text(), QString());
    if (slotAfter < 0)
        QVERIFY(!f.weapons.Dialog());
    else
        QCOMPARE(f.weapons.Page().CurrentSlot(), slotAfter);
    // The save writes the emptied slot. The point value ends equal to its starting value, so the
    // half slot was never stored or counted.
    f.editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(Column_(f.Record(), col::SlotTypeColumn(5)), QString());
    QCOMPARE(Column_(f.Record(), col::kBpv), pointValue);
}

/// The ways of leaving the shown ship.
enum class Leave { ClassBox, RaceButton, Find, Problems, Compare, Add, Delete, New, Open, Close };

void WeaponsPageTest::incompleteSlotIsCheckedBeforeTheShipIsLeft_data()
{
    // Ten ways of leaving times two answers give twenty rows, named like "class box, OK" and
    // "class box, Cancel".
    QTest::addColumn<int>("leaveWay");
    QTest::addColumn<bool>("ok");
    const std::pair<const char*, Leave> ways[] = {
        {"class box", Leave::ClassBox}, {"race button", Leave::RaceButton}, {"Find", Leave::Find},
        {"Problems", Leave::Problems},  {"compare", Leave::Compare},        {"Add", Leave::Add},
        {"Delete", Leave::Delete},      {"New", Leave::New},                {"Open", Leave::Open},
        {"close", Leave::Close},
    };
    for (const auto& [name, leave] : ways) {
        QTest::addRow("%s, OK", name) << int(leave) << true;
        QTest::addRow("%s, Cancel", name) << int(leave) << false;
    }
}

void WeaponsPageTest::incompleteSlotIsCheckedBeforeTheShipIsLeft()
{
    QFETCH(int, leaveWay);
    QFETCH(bool, ok);
    const auto leave = static_cast<Leave>(leaveWay);
    Fixture f;
    CKeelmarkView& view = f.editor.View();
    const int shownRow = view.CurrentRecordIndex();
    // K-D6 is the target ship for the Problems jump.
    const int otherRow = f.editor.Document().Table().FindRecord("Klingon", "K-D6");
    // A type only: the slot lacks its arc and number.
    f.weapons.ClickCell(5, Column::Type);
    f.weapons.ChooseType(QStringLiteral("Dis3"));
    f.editor.Prompts().QueueOkCancel(ok);
    // A Save answer is queued so that ways which ask about unsaved changes get one. New, Open and
    // Close are later checked through the saved file.
    f.editor.Prompts().QueueSaveAnswer(PromptService::SaveAnswer::Save);
    // Records whether the add-ship dialog opened. The OK branch checks that it did not.
    AddShipSeen added;
    switch (leave) {
    case Leave::ClassBox:
        f.weapons.SelectClass(QStringLiteral("K-D6"));
        break;
    case Leave::RaceButton:
        WeaponDriver::Click(findControl<QAbstractButton>(&view, 1031));
        break;
    case Leave::Find: {
        f.editor.Trigger(CMainFrame::kEditFind);
        // Find opens the frame's find dialog, types the class, and asks it to show the match.
        CFindShipDlg* find = f.editor.Frame().FindDialog();
        find->SearchField()->setText(QStringLiteral("K-D6"));
        find->ShowChosenShip();
        break;
    }
    case Leave::Problems:
        // Moves the view to another row and field, as a jump from a problem list would.
        view.ShowShipField(otherRow, col::kShield1);
        break;
    case Leave::Compare:
        view.ShowShip(QStringLiteral("Klingon"), QStringLiteral("K-D6"));
        break;
    case Leave::Add:
        added = RunAddShipDialog({0, QString(), false}, [&] { f.editor.Trigger(CMainFrame::kAddShip); });
        break;
    case Leave::Delete:
        // Delete is declined, so the ship itself stays and only the slot check matters.
        f.editor.Prompts().QueueYesNo(false);
        f.editor.Trigger(CMainFrame::kDeleteShip);
        break;
    case Leave::New:
        f.editor.Trigger(CMainFrame::kFileNew);
        break;
    case Leave::Open:
        f.editor.Prompts().QueueOpenFile(f.editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("other.txt")));
        f.editor.Trigger(CMainFrame::kFileOpen);
        break;
    case Leave::Close:
        f.editor.Frame().close();
        break;
    }
    // Lets every posted message run before the prompts and the view are checked.
    WeaponDriver::Settle();
    QCOMPARE(f.editor.Prompts().Texts(ScriptedPromptService::Kind::OkCancel),
             QStringList{QStringLiteral("Weapon Arc Must be Set")});
    if (ok) {
        // The user completes the slot first: the ship stays shown, the dialog on the arc.
        QCOMPARE(view.CurrentRecordIndex(), shownRow);
        QCOMPARE(ClassBoxText(f.editor), QStringLiteral("K-D7"));
        // After OK the dialog is still open and visible on the Arc page, waiting for the arc.
        QVERIFY(f.weapons.Dialog() && f.weapons.Dialog()->isVisible());
        QCOMPARE(f.weapons.DialogPage(), WeaponPage::Arc);
        QCOMPARE(f.weapons.SlotOnPage(5).type, QStringLiteral("Dis3"));
        QVERIFY(!added.opened);
        QVERIFY(f.editor.Frame().isVisible());
        return;
    }
    // Let go: the slot is emptied before the ship is left, so no half slot is stored.
    if (leave == Leave::New || leave == Leave::Open || leave == Leave::Close) {
        // New, Open and Close replace or close the document, so the check reads the file the save
        // wrote, at the row the ship had.
        const ShipSpecTable saved = ReadTable(f.path);
        const ShipRecord& record = saved.Records()[static_cast<std::size_t>(shownRow)];
        QCOMPARE(Column_(record, col::SlotTypeColumn(5)), QString());
        return;
    }
    const ShipSpecTable& table = f.editor.Document().Table();
    // The row is looked up again because Add or Delete could change which index K-D7 holds.
    const int row = table.FindRecord("Klingon", "K-D7");
    QVERIFY(row >= 0);
    QCOMPARE(Column_(table.Records()[static_cast<std::size_t>(row)], col::SlotTypeColumn(5)), QString());
    if (leave == Leave::Add)
        QVERIFY(added.opened);
    // Add and Delete leave the shown ship in place. Every other way must have moved to another
    // ship once the slot was let go.
    if (leave != Leave::Add && leave != Leave::Delete)
        QVERIFY(view.CurrentRecordIndex() != shownRow);
}

void WeaponsPageTest::helpFollowsTheDialogsSlot()
{
    Fixture f;
    auto* help = findControl<QLabel>(&f.editor.View(), CKeelmarkView::kHelpBox);
    f.weapons.ClickCell(1, Column::Number);
    // The help box follows the dialog's slot as well as the clicked cell. Slot 1 gets the heavy
    // weapon text.
    QVERIFY(help->text().contains(QStringLiteral("heavy weapon slot 1:")));
    f.weapons.ClickDialogButton(CWeaponEditDialog::kPrevious);
    // Previous from slot 1 wraps to slot 25, and the help box follows.
    QVERIFY2(help->text().contains(QStringLiteral("weapon slot 25:")), qPrintable(help->text()));
    f.weapons.ClickDialogButton(CWeaponEditDialog::kNext);
    // Two Nexts from slot 25 go to slot 1 and then slot 2, so the help names heavy weapon slot 2.
    f.weapons.ClickDialogButton(CWeaponEditDialog::kNext);
    QVERIFY2(help->text().contains(QStringLiteral("heavy weapon slot 2:")), qPrintable(help->text()));
}

void WeaponsPageTest::clearingNeedsConfirm()
{
    Fixture f;
    const QString pointValue = Column_(f.Record(), col::kBpv);
    f.weapons.ClickCell(11, Column::Number);
    // The confirm and cancel buttons exist from the start but stay hidden until Clear is pressed.
    auto* confirm = findControl<QWidget>(f.weapons.Dialog(), CWeaponEditDialog::kClearConfirm);
    auto* cancel = findControl<QWidget>(f.weapons.Dialog(), CWeaponEditDialog::kClearCancel);
    QVERIFY(!confirm->isVisible() && !cancel->isVisible());

    f.weapons.ClickDialogButton(CWeaponEditDialog::kClear);
    QVERIFY(confirm->isVisible() && cancel->isVisible());
    // Clear alone only shows the confirm pair. The slot keeps its Ph1 until confirmed.
    QCOMPARE(f.weapons.SlotOnPage(11).type, QStringLiteral("Ph1"));
    f.weapons.ClickDialogButton(CWeaponEditDialog::kClearCancel);
    QVERIFY(!confirm->isVisible() && !cancel->isVisible());
    QCOMPARE(f.weapons.SlotOnPage(11).type, QStringLiteral("Ph1"));
    // A cancelled clear leaves the document unmodified.
    QVERIFY(!f.editor.Document().IsModified());

    f.weapons.ClickDialogButton(CWeaponEditDialog::kClear);
    f.weapons.ClickDialogButton(CWeaponEditDialog::kClearConfirm);
    QVERIFY(!confirm->isVisible());
    // Confirming empties all three parts at once and hides the confirm pair again.
    const CWeaponSlotPage::Slot cleared = f.weapons.SlotOnPage(11);
    QVERIFY(cleared.number.isEmpty() && cleared.type.isEmpty() && cleared.arc.isEmpty());
    QVERIFY(!f.weapons.Cell(11, Column::Arc)->isEnabled());
    QCOMPARE(f.weapons.CurrentText(CWeaponEditDialog::kTypeText), QString());
    // The point value follows at once.
    QCOMPARE(Column_(f.Record(), col::SlotTypeColumn(11)), QString());
    QCOMPARE(Column_(f.Record(), col::kBpv), QString::number(ComputePointValue(f.Record())));
    // The point value is recomputed as soon as the slot is cleared, with no save needed.
    QVERIFY(Column_(f.Record(), col::kBpv) != pointValue);
}

void WeaponsPageTest::escapeAndTheCloseBoxFinish()
{
    Fixture f;
    f.weapons.ClickCell(3, Column::Type);
    QPointer<CWeaponEditDialog> dialog = f.weapons.Dialog();
    QTest::keyClick(dialog, Qt::Key_Escape);
    // The dialog is still there right after the key, because Escape only asks the page to close
    // it.
    QVERIFY(dialog && dialog->isVisible());  // Escape asks the page; it does not close
    WeaponDriver::Settle();
    QVERIFY(!f.weapons.Dialog());
    // Deleting the dialog is deferred, so those events are flushed before the QPointer is expected
    // to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);

    // The close box of an incomplete slot asks first; OK keeps the dialog.
    f.weapons.ClickCell(3, Column::Type);
    f.weapons.ChooseType(QStringLiteral("Ph3"));
    dialog = f.weapons.Dialog();
    // OK keeps the user on the incomplete Ph3 slot, so the same dialog stays open and exactly one
    // question was asked.
    f.editor.Prompts().QueueOkCancel(true);
    dialog->close();
    WeaponDriver::Settle();
    QCOMPARE(f.weapons.Dialog(), dialog.data());
    QVERIFY(dialog->isVisible());
    QCOMPARE(f.editor.Prompts().Count(ScriptedPromptService::Kind::OkCancel), 1);
}

void WeaponsPageTest::closedDialogIgnoresLateMessages()
{
    Fixture f;
    f.weapons.ClickCell(11, Column::Type);
    // Done and Next in one go: the page closes the dialog on Done and does not bring a
    // new one up for the Next that was still waiting.
    QTest::mouseClick(findControl<QAbstractButton>(f.weapons.Dialog(), CWeaponEditDialog::kDone), Qt::LeftButton);
    // The dialog is still the same object here, because Done's close has not been processed yet.
    QTest::mouseClick(findControl<QAbstractButton>(f.weapons.Dialog(), CWeaponEditDialog::kNext), Qt::LeftButton);
    WeaponDriver::Settle();
    QVERIFY(!f.weapons.Dialog());
    // The page stays on index 10, slot 11. The Next that was waiting neither moved the slot nor
    // reopened the dialog.
    QCOMPARE(f.weapons.Page().CurrentSlot(), 10);
}

void WeaponsPageTest::showingASlotChangesNothingUntilATypeIsChosen_data()
{
    // Each row gives a stored type and arc for slot 2, a type to choose, and the arc expected to
    // survive that choice.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("arc");
    QTest::addColumn<QString>("chosenType");
    QTest::addColumn<QString>("arcAfterChoice");
    // Game files hold drone racks with reload "0".
    QTest::newRow("drone rack, reload 0") << "DroA" << "0" << "DroB" << "";
    QTest::newRow("drone rack, firing arc") << "DroB" << "FA" << "DroA" << "";
    QTest::newRow("phaser, reload") << "Ph2" << "2" << "Ph3" << "";
    // With no type stored, a kept arc is judged only against the newly chosen type. A phaser keeps
    // FA and a rack keeps reload 1.
    QTest::newRow("no type, firing arc kept by a phaser") << "" << "FA" << "Ph1" << "FA";
    QTest::newRow("no type, reload kept by a rack") << "" << "1" << "DroA" << "1";
}

void WeaponsPageTest::showingASlotChangesNothingUntilATypeIsChosen()
{
    QFETCH(QString, type);
    QFETCH(QString, arc);
    QFETCH(QString, chosenType);
    QFETCH(QString, arcAfterChoice);
    // The byte arrays must outlive the Fixture's construction, because only their constData
    // pointers go into StoredSlot.
    const QByteArray typeBytes = type.toLatin1();
    const QByteArray arcBytes = arc.toLatin1();
    Fixture f({{2, "1", typeBytes.constData(), arcBytes.constData()}});
    // Snapshot of the whole table, to show that looking at every page wrote nothing.
    const std::string before = f.editor.Document().Table().ToSpecText();

    // Each cell opens the dialog on its page; every page is shown once more.
    for (const Column column : {Column::Type, Column::Arc, Column::Number}) {
        // Disabled cells are skipped. An empty type leaves Number and Arc disabled, so only Type
        // opens the dialog then.
        if (f.weapons.Cell(2, column)->isEnabled())
            f.weapons.ClickCell(2, column);
    }
    QVERIFY(f.weapons.Dialog());
    for (const WeaponPage page : {WeaponPage::Type, WeaponPage::Arc, WeaponPage::Number})
        f.weapons.ShowDialogPage(page);
    WeaponDriver::Settle();
    // The stored arc is shown as it is, even one the type would not take.
    QCOMPARE(f.weapons.SlotOnPage(2).arc, arc);
    QCOMPARE(f.weapons.CurrentText(CWeaponEditDialog::kArcText), arc);
    QCOMPARE(f.editor.Document().Table().ToSpecText(), before);
    QVERIFY(!f.editor.Document().IsModified());
    // The undo stack is still empty, so showing pages recorded no edit.
    QCOMPARE(f.editor.Document().Editor().Stack().count(), 0);

    // Choosing a type drops an arc it does not take.
    f.weapons.ShowDialogPage(WeaponPage::Type);
    f.weapons.ChooseType(chosenType);
    QCOMPARE(f.weapons.SlotOnPage(2).type, chosenType);
    QCOMPARE(f.weapons.SlotOnPage(2).arc, arcAfterChoice);
    QCOMPARE(Column_(f.Record(), col::SlotArcColumn(2)), arcAfterChoice);
    // When the arc was dropped, the dialog asks for it next.
    if (arcAfterChoice.isEmpty())
        QCOMPARE(f.weapons.DialogPage(), WeaponPage::Arc);  // the missing arc is asked for next
}

void WeaponsPageTest::dismissedQuestionKeepsTheSlotAsStored()
{
    // A stored slot without its arc: Escape at the question neither empties it nor
    // leaves it.
    Fixture f({{4, "1", "DroA", ""}});
    const std::string before = f.editor.Document().Table().ToSpecText();
    f.weapons.ClickCell(4, Column::Number);
    QCOMPARE(f.weapons.DialogPage(), WeaponPage::Number);
    // Each button in turn gets a dismissed answer. None of them may move, close or empty the slot.
    for (const int button : {int(CWeaponEditDialog::kDone), int(CWeaponEditDialog::kNext),
                             int(CWeaponEditDialog::kPrevious)}) {
        f.editor.Prompts().QueueOkCancelAnswer(PromptService::OkCancelAnswer::Dismissed);
        f.weapons.ClickDialogButton(button);
        QVERIFY(f.weapons.Dialog());
        // Current index 3 is slot 4.
        QCOMPARE(f.weapons.Page().CurrentSlot(), 3);
        QCOMPARE(f.weapons.DialogPage(), WeaponPage::Number);
        const CWeaponSlotPage::Slot slot = f.weapons.SlotOnPage(4);
        // The three parts concatenate to "1DroA" only while the arc is still empty.
        QCOMPARE(slot.number + slot.type + slot.arc, QStringLiteral("1DroA"));
    }
    // Leaving the ship asks once more; dismissed, it keeps the ship and the slot.
    f.editor.Prompts().QueueOkCancelAnswer(PromptService::OkCancelAnswer::Dismissed);
    f.weapons.SelectClass(QStringLiteral("K-F5"));
    // Three questions come from the buttons and a fourth from the class change, four in all, each
    // with the same text.
    QCOMPARE(f.editor.Prompts().Texts(ScriptedPromptService::Kind::OkCancel),
             QStringList(4, QStringLiteral("Weapon Arc Must be Set")));
    QVERIFY(f.weapons.Dialog());
    const CWeaponSlotPage::Slot kept = f.weapons.SlotOnPage(4);
    QCOMPARE(kept.number + kept.type + kept.arc, QStringLiteral("1DroA"));
    // Nothing was written, not even clearing the half slot.
    QCOMPARE(f.editor.Document().Table().ToSpecText(), before);
    QVERIFY(!f.editor.Document().IsModified());
}

void WeaponsPageTest::codesMatchWithoutRegardToCase()
{
    // Lower-case codes are stored. The dialog must still mark the Ph1 and FA buttons.
    Fixture f({{5, "2", "ph1", "fa"}});
    f.weapons.ClickCell(5, Column::Type);
    CWeaponEditDialog* dialog = f.weapons.Dialog();
    QVERIFY(f.weapons.TypeButton(QStringLiteral("Ph1"))->IsSelected());
    QVERIFY(findControl<QLabel>(dialog, CWeaponEditDialog::kDescription)->text().startsWith(QStringLiteral("Phaser 1\nMost Powerful Ship Phaser")));
    // Clicking the matching buttons reports nothing: the codes are the same.
    MessageCounter messages(f.weapons.Page());
    f.weapons.ChooseType(QStringLiteral("Ph1"));
    f.weapons.ShowDialogPage(WeaponPage::Arc);
    QVERIFY(f.weapons.ArcButton(QStringLiteral("FA"))->IsSelected());
    f.weapons.ChooseArc(QStringLiteral("FA"));
    QCOMPARE(messages.count, 0);
    // No message was posted, so the stored codes keep their lower case and the document stays
    // unmodified.
    QCOMPARE(f.weapons.SlotOnPage(5).type, QStringLiteral("ph1"));
    QCOMPARE(f.weapons.SlotOnPage(5).arc, QStringLiteral("fa"));
    QVERIFY(!f.editor.Document().IsModified());
}

void WeaponsPageTest::typePageShowsTheGroupOfTheType()
{
    Fixture f;
    f.weapons.ClickCell(2, Column::Type);  // DroB
    CWeaponType* page = f.weapons.Dialog()->TypePage();
    // DroB opens with the seeking group chosen, so its button is visible and Ph1's is hidden.
    QCOMPARE(page->GroupChoice(), int(CWeaponType::kSeeking));
    QVERIFY(f.weapons.TypeButton(QStringLiteral("DroB"))->isVisible());
    QVERIFY(f.weapons.TypeButton(QStringLiteral("DroB"))->IsSelected());
    QVERIFY(!f.weapons.TypeButton(QStringLiteral("Ph1"))->isVisible());

    f.weapons.ClickCell(11, Column::Type);  // Ph1, direct fire
    QCOMPARE(page->GroupChoice(), int(CWeaponType::kDirectFire));
    WeaponDriver::Click(findControl<QAbstractButton>(page, CWeaponType::kSeekingRadio));
    QCOMPARE(page->GroupChoice(), int(CWeaponType::kSeeking));
    // After switching to seeking, every type button is visible exactly when its catalog entry
    // belongs to the seeking group. No visible button is marked, since the slot holds Ph1.
    for (int row = 1; row <= kShipWeaponTypeCount; ++row) {
        CMyBitmapButton* button = page->TypeButton(row);
        QVERIFY(button->isVisible() == (kShipWeaponTypes[static_cast<std::size_t>(row - 1)].group == WeaponGroup::Seeking));
        QVERIFY(!button->isVisible() || !button->IsSelected());
    }
    // The Ph1 button keeps its mark while hidden by the group, and the slot keeps its type.
    QVERIFY(f.weapons.TypeButton(QStringLiteral("Ph1"))->IsSelected());  // marked while hidden
    QCOMPARE(f.weapons.SlotOnPage(11).type, QStringLiteral("Ph1"));

    f.weapons.ClickCell(20, Column::Type);  // no type
    QCOMPARE(page->GroupChoice(), int(CWeaponType::kDirectFire));
    // An empty slot falls back to the direct fire group, and the description is a single space.
    QCOMPARE(findControl<QLabel>(f.weapons.Dialog(), CWeaponEditDialog::kDescription)->text(), QStringLiteral(" "));
}

void WeaponsPageTest::arcPageKeepsOnlyWhatTheTypeTakes()
{
    // A phaser with a reload number as its arc tests that stored values are kept even when they do
    // not fit the type.
    Fixture f({{5, "1", "Ph2", "2"}});
    f.weapons.ClickCell(5, Column::Arc);
    // The dialog neither changes nor drops the value "2" just by showing it.
    QCOMPARE(f.weapons.SlotOnPage(5).arc, QStringLiteral("2"));  // shown unmarked, kept
    CWeaponArc* arcs = f.weapons.Dialog()->ArcPage();
    // A phaser has firing arcs: the arc buttons are enabled, reload buttons hidden, and the drone
    // hint shown.
    QVERIFY(arcs->ArcButton(0)->EnabledFlag());
    QVERIFY(!arcs->ReloadButton(1)->isVisible());
    QVERIFY(findControl<QLabel>(arcs, CWeaponArc::kDroneHint)->isVisible());

    // Slot 2 is a drone rack with reload 1: arcs disabled, reloads shown; a click on the
    // marked reload posts nothing, another reload is stored.
    f.weapons.ClickCell(2, Column::Arc);
    QVERIFY(!arcs->ArcButton(0)->EnabledFlag());
    QVERIFY(arcs->ReloadButton(1)->isVisible() && arcs->ReloadButton(1)->IsSelected());
    QVERIFY(!findControl<QLabel>(arcs, CWeaponArc::kDroneHint)->isVisible());
    MessageCounter messages(f.weapons.Page());
    // Clicking the already marked reload posts nothing. Choosing reload 3 posts one message and
    // moves the mark.
    f.weapons.ChooseArc(QStringLiteral("1"));
    QCOMPARE(messages.count, 0);
    f.weapons.ChooseArc(QStringLiteral("3"));
    QCOMPARE(messages.count, 1);
    QCOMPARE(f.weapons.SlotOnPage(2).arc, QStringLiteral("3"));
    QVERIFY(arcs->ReloadButton(3)->IsSelected() && !arcs->ReloadButton(1)->IsSelected());

    // Changing the rack to a disruptor loses the reload.
    f.weapons.ShowDialogPage(WeaponPage::Type);
    // A disruptor takes no reload, so the arc is emptied and the dialog asks for it next.
    f.weapons.ChooseType(QStringLiteral("Dis1"));
    QCOMPARE(f.weapons.SlotOnPage(2).type, QStringLiteral("Dis1"));
    QCOMPARE(f.weapons.SlotOnPage(2).arc, QString());
    QCOMPARE(f.weapons.DialogPage(), WeaponPage::Arc);
    QVERIFY(arcs->ArcButton(0)->EnabledFlag());

    // An empty type has no arc.
    f.weapons.ClickCell(20, Column::Type);
    // An empty type offers neither arcs nor reloads.
    QVERIFY(!arcs->ArcButton(0)->EnabledFlag());
    QVERIFY(!arcs->ReloadButton(1)->isVisible());
}

void WeaponsPageTest::numberPageReadsLeadingDigits()
{
    Fixture f({{5, "3x", "Ph2", "RA"}});
    f.weapons.ClickCell(5, Column::Number);
    CWeaponNumber* numbers = f.weapons.Dialog()->NumberPage();
    // The leading digits of "3x" mark button 3, but the stored text stays "3x" until a button is
    // clicked.
    QVERIFY(numbers->NumberButton(3)->IsSelected());
    QCOMPARE(f.weapons.SlotOnPage(5).number, QStringLiteral("3x"));
    f.weapons.ChooseNumber(3);
    // Clicking 3 stores the plain "3" and drops the trailing text.
    QCOMPARE(f.weapons.SlotOnPage(5).number, QStringLiteral("3"));
    f.weapons.ClickCell(20, Column::Type);
    // An empty slot leaves every number button unmarked.
    for (int number = 1; number <= 4; ++number)
        QVERIFY(!numbers->NumberButton(number)->IsSelected());
}

void WeaponsPageTest::hardpointSwitchesFollowTheSetting()
{
    Fixture f({}, {{"WeaponWindow/WeaponUI", QStringLiteral("disabled")}});
    f.weapons.ClickCell(1, Column::Type);
    CWeaponEditDialog* dialog = f.weapons.Dialog();
    auto* show = findControl<CMyBitmapButton>(dialog, CWeaponEditDialog::kShowHardpoints);
    auto* hide = findControl<CMyBitmapButton>(dialog, CWeaponEditDialog::kHideHardpoints);
    // A lower-case "disabled" still shows the hard points, as the existing comment says.
    QVERIFY(dialog->HardpointsShown());  // only the exact word "Disabled" hides them
    QVERIFY(show->IsSelected() && !hide->IsSelected());
    auto* picture = findControl<QLabel>(dialog, CWeaponEditDialog::kPicture);
    QVERIFY(picture->isVisible());
    const QImage withHardpoints = picture->pixmap().toImage();
    QVERIFY(!withHardpoints.isNull());

    WeaponDriver::Click(hide);
    // Pressing hide writes the exact word "Disabled", and the picture changes.
    QCOMPARE(EditorHarness::Setting(QStringLiteral("WeaponWindow/WeaponUI")).toString(), QStringLiteral("Disabled"));
    QVERIFY(!dialog->HardpointsShown());
    QVERIFY(hide->IsSelected() && !show->IsSelected());
    QVERIFY(picture->pixmap().toImage() != withHardpoints);

    // The next dialog starts without hard points.
    f.weapons.ClickDialogButton(CWeaponEditDialog::kDone);
    f.weapons.ClickCell(1, Column::Type);
    // The setting is read again when the dialog opens, so the next dialog starts hidden. Pressing
    // show then writes "Enabled".
    QVERIFY(!f.weapons.Dialog()->HardpointsShown());
    WeaponDriver::Click(findControl<CMyBitmapButton>(f.weapons.Dialog(), CWeaponEditDialog::kShowHardpoints));
    QCOMPARE(EditorHarness::Setting(QStringLiteral("WeaponWindow/WeaponUI")).toString(), QStringLiteral("Enabled"));
}

void WeaponsPageTest::decorativePictureSteps_data()
{
    // Each row gives the stored setting, the picture name shown at first, the name after one
    // click, and the setting that click writes. Rows 6 and 0 both end with 1 stored.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("afterClick");
    QTest::addColumn<int>("storedAfterClick");
    QTest::newRow("6") << 6 << QStringLiteral("938") << QStringLiteral("932") << 1;
    QTest::newRow("0") << 0 << QStringLiteral("932") << QStringLiteral("932") << 1;
    QTest::newRow("2") << 2 << QStringLiteral("934") << QStringLiteral("935") << 3;
}

void WeaponsPageTest::decorativePictureSteps()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, afterClick);
    QFETCH(int, storedAfterClick);
    Fixture f({}, {{"Settings/WeaponBit", stored}});
    f.weapons.ClickCell(1, Column::Number);
    CWeaponNumber* numbers = f.weapons.Dialog()->NumberPage();
    QCOMPARE(numbers->Picture()->PictureName(), shown);
    // A click on the picture changes both the picture and the stored setting.
    WeaponDriver::Click(numbers->Picture());
    QCOMPARE(numbers->Picture()->PictureName(), afterClick);
    QCOMPARE(EditorHarness::Setting(QStringLiteral("Settings/WeaponBit")).toInt(), storedAfterClick);
}

void WeaponsPageTest::anotherShipLoadedWhileTheDialogIsOpen()
{
    Fixture f;
    f.weapons.ClickCell(14, Column::Number);
    QCOMPARE(f.weapons.CurrentText(CWeaponEditDialog::kTypeText), QStringLiteral("Ph2"));
    f.weapons.SelectClass(QStringLiteral("K-F5"));  // slot 14 of K-F5 is empty
    QVERIFY(f.weapons.Dialog());
    // Loading another class keeps the dialog on the same index and reloads its texts and buttons
    // from the new ship.
    QCOMPARE(f.weapons.Page().CurrentSlot(), 13);
    QCOMPARE(f.weapons.CurrentText(CWeaponEditDialog::kSlotLabel), QStringLiteral("14"));
    QCOMPARE(f.weapons.CurrentText(CWeaponEditDialog::kTypeText), QString());
    QVERIFY(!f.weapons.Dialog()->NumberPage()->NumberButton(3)->IsSelected());
    f.weapons.SelectClass(QStringLiteral("K-D6"));  // 2 Ph2 RX
    QCOMPARE(f.weapons.CurrentText(CWeaponEditDialog::kNumberText), QStringLiteral("2"));
    QVERIFY(f.weapons.Dialog()->NumberPage()->NumberButton(2)->IsSelected());
    QVERIFY(f.weapons.ArcButton(QStringLiteral("RX"))->IsSelected());
    // Moving between ships with the dialog open edits nothing.
    QVERIFY(!f.editor.Document().IsModified());
}

void WeaponsPageTest::heavyWeaponFieldsAreRangeChecked()
{
    Fixture f;
    // A 7 is cut down to 6 with one beep.
    f.editor.Type(KeelmarkHeavyWeapon::kNuclearMineBase, QStringLiteral("7"));
    QCOMPARE(findControl<QLineEdit>(&f.weapons.Page(), KeelmarkHeavyWeapon::kNuclearMineBase)->text(), QStringLiteral("6"));
    QCOMPARE(f.editor.Prompts().Count(ScriptedPromptService::Kind::Beep), 1);
    f.editor.Type(KeelmarkHeavyWeapon::kDroneControl, QStringLiteral("12"));
    f.editor.Type(KeelmarkHeavyWeapon::kTBombsMax, QStringLiteral("128"));
    // 12 passes without a beep and 128 is cut to 127, so there are two beeps in all.
    QCOMPARE(f.editor.Prompts().Count(ScriptedPromptService::Kind::Beep), 2);
    f.editor.Trigger(CMainFrame::kFileSave);
    // The saved record holds the clamped values.
    QCOMPARE(Column_(f.Record(), col::kNuclearMineBase), QStringLiteral("6"));
    QCOMPARE(Column_(f.Record(), col::kDroneControl), QStringLiteral("12"));
    QCOMPARE(Column_(f.Record(), col::kTBombsMax), QStringLiteral("127"));
}

void WeaponsPageTest::lookingAtAShipChangesNothing()
{
    Fixture f;
    f.weapons.ClickCell(1, Column::Type);
    // Moving through slots, changing class and closing the dialog must leave the document
    // unmodified.
    f.weapons.ClickDialogButton(CWeaponEditDialog::kNext);
    f.weapons.ClickDialogButton(CWeaponEditDialog::kNext);
    f.weapons.SelectClass(QStringLiteral("K-C8"));
    f.weapons.ClickDialogButton(CWeaponEditDialog::kDone);
    QVERIFY(!f.weapons.Dialog());
    QVERIFY(!f.editor.Document().IsModified());
}

void WeaponsPageTest::controlsHaveAccessibleNames()
{
    Fixture f;
    // Cells are named by their 1-based slot and column caption.
    QCOMPARE(f.weapons.Cell(7, Column::Arc)->accessibleName(), QStringLiteral("Slot 7 Arc"));
    QCOMPARE(f.weapons.Cell(25, Column::Number)->accessibleName(), QStringLiteral("Slot 25 Num"));
    f.weapons.ClickCell(1, Column::Type);
    CWeaponEditDialog* dialog = f.weapons.Dialog();
    QCOMPARE(f.weapons.TypeButton(QStringLiteral("Ph1"))->accessibleName(), QStringLiteral("Phaser 1"));
    QCOMPARE(f.weapons.TypeButton(QStringLiteral("Ph1"))->toolTip(), QStringLiteral("Phaser"));
    QCOMPARE(f.weapons.TypeButton(QStringLiteral("DroA"))->accessibleName(), QStringLiteral("Missle Rack A"));
    QCOMPARE(f.weapons.ArcButton(QStringLiteral("FA"))->accessibleName(), QStringLiteral("FA"));
    QCOMPARE(f.weapons.ArcButton(QStringLiteral("2"))->accessibleName(), QStringLiteral("Reload 2"));
    QCOMPARE(dialog->NumberPage()->NumberButton(2)->accessibleName(), QStringLiteral("2"));
    QCOMPARE(findControl<QWidget>(dialog, CWeaponEditDialog::kShowHardpoints)->accessibleName(), QStringLiteral("Show Hardpoints"));
}

void WeaponsPageTest::pageToolTipsFollowTheFlagButTheSwitchesAlwaysShow()
{
    Fixture f;
    f.weapons.ClickCell(11, Column::Arc);
    CWeaponEditDialog* dialog = f.weapons.Dialog();
    // Hides any tip and waits until it is gone, then sends a tooltip help event to the widget and
    // returns the text shown. It returns an empty string when no tip appears.
    auto tipShown = [](QWidget* widget) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
            return QStringLiteral("(the previous tip stays)");
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), widget->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QWidget* arc = f.weapons.ArcButton(QStringLiteral("FH"));
    QWidget* showSwitch = findControl<QWidget>(dialog, CWeaponEditDialog::kShowHardpoints);
    QCOMPARE(tipShown(arc), QStringLiteral("FH"));
    f.editor.Trigger(CMainFrame::kEnableToolTips);  // off
    QCOMPARE(tipShown(arc), QString());
    // With page tips off, the arc button shows none, but the hard point switch still shows its
    // tip.
    QCOMPARE(tipShown(showSwitch), QStringLiteral("Show Hardpoints"));
    QToolTip::hideText();
}

void WeaponsPageTest::keyboardReachesCellsAndPictureButtons()
{
    Fixture f;
    // Focus and key tests need the frame to be the active window.
    QVERIFY(QTest::qWaitForWindowActive(&f.editor.Frame()));
    CColorCellButton* num = f.weapons.Cell(11, Column::Number);
    num->setFocus(Qt::TabFocusReason);
    QTest::keyClick(num, Qt::Key_Tab);
    // Tab from a slot's Num cell reaches the Type cell of the same slot.
    QCOMPARE(QApplication::focusWidget(), f.weapons.Cell(11, Column::Type));
    // Space on a focused cell opens the dialog just as a click does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    WeaponDriver::Settle();
    QVERIFY(f.weapons.Dialog());
    QCOMPARE(f.weapons.DialogPage(), WeaponPage::Type);

    CWeaponEditDialog* dialog = f.weapons.Dialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    CMyBitmapButton* phaser2 = f.weapons.TypeButton(QStringLiteral("Ph2"));
    // The picture buttons take tab focus, so Space can choose a type from the keyboard.
    QCOMPARE(phaser2->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    phaser2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(phaser2, Qt::Key_Space);
    WeaponDriver::Settle();
    QCOMPARE(f.weapons.SlotOnPage(11).type, QStringLiteral("Ph2"));

    // The dialog's buttons answer their mnemonics.
    // (a mnemonic presses its button for a moment before the click)
    QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier);
    // Next from index 10 goes to index 11, slot 12. QTRY waits out the button's brief press.
    QTRY_COMPARE(f.weapons.Page().CurrentSlot(), 11);
}

void WeaponsPageTest::mainWindowShortcutsWorkInTheDialog()
{
    Fixture f;
    f.weapons.ClickCell(5, Column::Type);
    f.weapons.ChooseType(QStringLiteral("Ph3"));
    f.weapons.ChooseArc(QStringLiteral("RA"));
    f.weapons.ChooseNumber(1);
    // A complete slot has modified the document, so the save has something to write.
    QVERIFY(f.editor.Document().IsModified());
    CWeaponEditDialog* dialog = f.weapons.Dialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(QApplication::activeWindow(), dialog);
    // Ctrl+S pressed with the dialog active still reaches the main window's save.
    QTest::keyClick(dialog, Qt::Key_S, Qt::ControlModifier);
    WeaponDriver::Settle();
    QVERIFY(!f.editor.Document().IsModified());
    ShipSpecTable saved;
    // The file on disk holds the new Ph3, not just the document in memory.
    saved.ParseSpecText(keelmark::test::ReadBytes(f.path.toStdString()));
    const ShipRecord& row = saved.Records()[static_cast<std::size_t>(saved.FindRecord("Klingon", "K-D7"))];
    QCOMPARE(Column_(row, col::SlotTypeColumn(5)), QStringLiteral("Ph3"));
}

// Creates the application and runs every private slot of WeaponsPageTest, including each data row.
QTEST_MAIN(WeaponsPageTest)
#include "WeaponsPageTest.moc"
