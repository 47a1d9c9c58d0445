// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The General page through its widgets: hard-point counters and pictures of the chosen
// interface, the Balance range, the model file rule of "Browse", the lists that show a
// stored value as it stands, and a data folder without pictures reported once.

#include "BrowserDriver.h"
#include "EditorHarness.h"
#include "ShipWalk.h"

#include "app/CMainFrame.h"
#include "archive/ShipImages.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkGenPage.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/CColorCellButton.h"
#include "widgets/ControlId.h"
#include "widgets/ShipPictureCache.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <filesystem>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

using Kind = ScriptedPromptService::Kind;
constexpr int kFederation = 1;
const QString kMissingPicture = QStringLiteral("Required File Missing: UINA.se");

/// A layout line: `name`, then the slot codes of `digits` and zeros up to 25 slots.
std::string LayoutLine(const std::string& name, const std::string& digits)
{
    // Example: LayoutLine("One", "0002") gives "One,0,0,0,2" followed by 21 more ",0" codes and
    // CRLF, so every layout has exactly 25 slot codes.
    std::string line = name;
    // Each slot adds a comma and then its digit, or '0' once `digits` runs out; any digits past
    // the 25th are dropped.
    for (std::size_t slot = 0; slot < 25; ++slot)
        line += std::string(",") + (slot < digits.size() ? digits[slot] : '0');
    return line + "\r\n";
}

/// A data folder with hard-point layouts and no pictures at all.
QString MakeLayoutFolder(const EditorHarness& editor)
{
    // The folder holds only HardpointOPb2.txt and no .se archive, so the layouts load while every
    // picture request finds nothing.
    const auto folder = editor.Files() / "data";
    std::filesystem::create_directories(folder);
    // Default puts code 1 in slots 1 and 2, which the F-CA check reads as "H: 2". Three puts code
    // 2 in slots 1, 3 and 5. SlotTen and SlotEleven put a single 1 in slot 10 or slot 11.
    keelmark::test::WriteBytes(folder / "HardpointOPb2.txt",
                               LayoutLine("Default", "11") + LayoutLine("Three", "2020200") +
                                   LayoutLine("One", "0002") + LayoutLine("SlotTen", "0000000001") +
                                   LayoutLine("SlotEleven", "00000000001"));
    // Tests pass the result as the Img/Path setting before Start, so the editor reads this folder
    // when it starts.
    return QString::fromStdString(folder.string());
}

// Reads the caption of one colour cell button on the General page, found by its control id.
QString CellText(const CKeelmarkView& view, int id)
{
    return findControl<CColorCellButton>(view.GeneralPage(), id)->text();
}

QStringList Counters(const CKeelmarkView& view)
{
    // The order is heavy, weapon, special, which matches the "H:", "W:", "S:" captions in the
    // expected lists.
    return {CellText(view, KeelmarkGenPage::kHeavyCount), CellText(view, KeelmarkGenPage::kWeaponCount),
            CellText(view, KeelmarkGenPage::kSpecialCount)};
}

void Choose(QComboBox* box, const QString& item)
{
    // An exact, case-sensitive match keeps a name like "One" from picking some other item that
    // only resembles it.
    const int index = box->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A missing item aborts the whole run instead of letting the test go on with the old
    // selection.
    if (index < 0)
        qFatal("no item %s", qPrintable(item));
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the signal is emitted here to run the same
    // handlers a user's pick would run.
    emit box->activated(index);
}

const ShipRecord& Record(EditorHarness& editor, const char* race, const char* className)
{
    const ShipSpecTable& table = editor.Document().Table();
    // The lookup goes to the document's table in memory, not the file, so it shows edits the page
    // has already stored.
    const int index = table.FindRecord(race, className);
    if (index < 0)
        qFatal("no ship %s", className);
    return table.Records()[static_cast<std::size_t>(index)];
}

QString Column(const ShipRecord& record, int column)
{
    // The QString is built from the column's data and size, so it does not depend on a terminator,
    // and an empty column gives "".
    return QString::fromLatin1(record.Column(column).data(), static_cast<qsizetype>(record.Column(column).size()));
}

} // namespace

class GeneralPageTest : public QObject {
    Q_OBJECT
private slots:
    void HintAsksForAFileUntilOneIsRead();
    void CountersFollowTheChosenInterface();
    void PicturesOfTheBundledDataFolder();
    void NoLayoutsHideThePicturesAndKeepTheCounters();
    void FolderWithoutPicturesIsReportedOnce();
    void PictureReplacedOnDiskIsShownAnew();
    void BalanceBelowItsLimitIsCorrectedAndPriced();
    void BrowseStoresTheModelPathFromEitherSeparator();
    void LookingKeepsStoredListValues();
    void TypedInterfaceNameKeepsTheListBehaviour();
};

// Until a spec file is read, the General page shows only a hint that names the files to load.
void GeneralPageTest::HintAsksForAFileUntilOneIsRead()
{
    EditorHarness editor;
    QVERIFY(editor.Start());
    auto* hint = findControl<QLabel>(editor.View().GeneralPage(), KeelmarkGenPage::kHint);
    QVERIFY(!hint->isHidden());
    QCOMPARE(hint->text(), QStringLiteral("Load shiplist.txt or ftrlist.txt to begin"));

    editor.OpenFile(editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt")));
    QVERIFY(hint->isHidden());

    // A file of a version the editor cannot edit leaves nothing to work on: the hint is back.
    std::string old = keelmark::test::ReadBytes(keelmark::test::SourcePath("samples/shiplist.txt"));
    // "Class Kind" has the same 10 characters as "Class Type", so only the header word changes,
    // and the editor answers with an Invalid Spec File Version message.
    old.replace(old.find("Class Type"), 10, "Class Kind");
    keelmark::test::WriteBytes(editor.Files() / "old.txt", old);
    editor.OpenFile(QString::fromStdString((editor.Files() / "old.txt").string()));
    QVERIFY(editor.Prompts().Texts(Kind::Inform).contains(QStringLiteral("Invalid Spec File Version")));
    QVERIFY(!hint->isHidden());
}

void GeneralPageTest::CountersFollowTheChosenInterface()
{
    EditorHarness editor;
    // The setting must be in place before Start, or the page would use the bundled data folder
    // instead.
    EditorHarness::SetSetting(QStringLiteral("Img/Path"), MakeLayoutFolder(editor));
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"))}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    // FedCA has no layout of its own in this folder: the default's counts.
    QCOMPARE(Counters(view), (QStringList{"H: 2", "W: 0", "S: 0"}));

    // Each case picks a layout from MakeLayoutFolder and checks how its slot codes turn into the
    // three counts.
    auto* ui = findControl<QComboBox>(view.GeneralPage(), KeelmarkGenPage::kInterfaceList);
    const struct {
        const char* item;
        QStringList counters;
    } cases[] = {
        {"Three", {"H: 0", "W: 0", "S: 1"}},       // three special slots make one hard point
        {"One", {"H: 0", "W: 0", "S: 0"}},         // one makes none
        {"SlotTen", {"H: 1", "W: 0", "S: 0"}},     // slot 10 is a heavy weapon slot
        {"SlotEleven", {"H: 0", "W: 1", "S: 0"}},  // slot 11 is not
    };
    for (const auto& c : cases) {
        Choose(ui, QString::fromLatin1(c.item));
        QCOMPARE(Counters(view), c.counters);
    }
    // The counters only display values, so the page keeps all three disabled.
    for (int id : {KeelmarkGenPage::kHeavyCount, KeelmarkGenPage::kWeaponCount, KeelmarkGenPage::kSpecialCount})
        QVERIFY(!findControl<CColorCellButton>(view.GeneralPage(), id)->isEnabled());
}

// With no Img/Path setting, the bundled data folder supplies both pictures and the counts for
// F-CA+.
void GeneralPageTest::PicturesOfTheBundledDataFolder()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"))}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA+")));
    auto* normal = findControl<QLabel>(view.GeneralPage(), KeelmarkGenPage::kNormalPicture);
    auto* alternate = findControl<QLabel>(view.GeneralPage(), KeelmarkGenPage::kAlternatePicture);
    QVERIFY(!normal->isHidden() && !alternate->isHidden());
    QCOMPARE(normal->pixmap().size(), QSize(160, 160));
    QCOMPARE(alternate->pixmap().size(), QSize(160, 160));
    // Both pictures have the same 160 by 160 size, so comparing their images is what shows the
    // alternate is not a copy of the normal one.
    QVERIFY(normal->pixmap().toImage() != alternate->pixmap().toImage());
    QCOMPARE(Counters(view), (QStringList{"H: 4", "W: 8", "S: 1"}));
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);
}

// An Img/Path folder with no layouts hides both pictures and raises no message.
void GeneralPageTest::NoLayoutsHideThePicturesAndKeepTheCounters()
{
    EditorHarness editor;
    const auto empty = editor.Files() / "empty";
    std::filesystem::create_directories(empty);
    EditorHarness::SetSetting(QStringLiteral("Img/Path"), QString::fromStdString(empty.string()));
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"))}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA+")));
    QVERIFY(findControl<QLabel>(view.GeneralPage(), KeelmarkGenPage::kNormalPicture)->isHidden());
    QVERIFY(findControl<QLabel>(view.GeneralPage(), KeelmarkGenPage::kAlternatePicture)->isHidden());
    // With no layout at all, the counters read zero with two spaces after each colon, unlike the
    // single space used when a layout is found.
    QCOMPARE(Counters(view), (QStringList{"H:  0", "W:  0", "S:  0"}));
    QCOMPARE(editor.Prompts().Count(Kind::Inform), 0);
}

void GeneralPageTest::FolderWithoutPicturesIsReportedOnce()
{
    EditorHarness editor;
    EditorHarness::SetSetting(QStringLiteral("Img/Path"), MakeLayoutFolder(editor));
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"))}));
    CKeelmarkView& view = editor.View();
    // Every ship load asks for pictures; so does every keystroke that changes the point
    // value, and every page shown.
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    // Each of these typings changes the Balance and so asks for the pictures again.
    for (const char* balance : {"1", "12", "123"})
        editor.Type(KeelmarkGenPage::kBalance, QString::fromLatin1(balance));
    ShowPage(editor, view.HullPage());
    ShowPage(editor, view.GeneralPage());
    // A second race and ship makes one more picture request, this time for another ship.
    QVERIFY(ShowShip(editor, 2, QStringLiteral("K-D7")));
    // Despite the many requests, exactly one missing-picture message appears in all.
    QCOMPARE(editor.Prompts().Texts(Kind::Inform), QStringList{kMissingPicture});
    auto* normal = findControl<QLabel>(view.GeneralPage(), KeelmarkGenPage::kNormalPicture);
    QVERIFY(normal->pixmap().isNull());
    // The last Balance typed is the one stored in the record, even though the pictures were
    // missing.
    QCOMPARE(Column(Record(editor, "Federation", "F-CA"), col::kBalance), QStringLiteral("123"));
}

void GeneralPageTest::PictureReplacedOnDiskIsShownAnew()
{
    // A modder regenerates a ship's picture while the editor runs: the next time the
    // picture is asked for, the new one is shown.
    keelmark::test::TempFolder data;
    const QString folder = QString::fromStdString(data.Path().string());
    const auto archive = data / "Test-n.se";
    // The helper saves a solid picture as BMP, can overwrite the file header's pixel-data offset
    // field, packs the result with PackShipPicture and replaces the archive on disk.
    auto write = [&](QSize size, QColor colour, std::uint32_t pixelOffset = 0) {
        QImage image(size, QImage::Format_RGB888);
        image.fill(colour);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "BMP"));
        std::string bitmap = buffer.data().toStdString();
        if (pixelOffset != 0) {
            // The offset is written in little-endian order into bytes 10 to 13, so 20 becomes the
            // bytes 20, 0, 0, 0.
            for (int i = 0; i < 4; ++i)
                bitmap[10 + i] = static_cast<char>(pixelOffset >> (8 * i));
        }
        std::string packed;
        QVERIFY(PackShipPicture(bitmap, packed));
        keelmark::test::WriteBytes(archive, packed);
    };
    ShipPictureCache& cache = ShipPictureCache::Instance();
    // The cache is a single shared instance, so it is emptied here and again at the end, keeping
    // pictures from leaking into other tests.
    cache.Clear();
    // Each call asks the cache again, so a stale cached picture would show up as the old size or
    // colour.
    auto shown = [&] { return cache.Picture(folder, QStringLiteral("Test"), ShipPictureCache::Kind::Normal); };

    write({4, 3}, Qt::red);
    QCOMPARE(shown().size(), QSize(4, 3));
    // Another size of file.
    write({6, 5}, Qt::red);
    QCOMPARE(shown().size(), QSize(6, 5));
    QCOMPARE(shown().pixelColor(0, 0), QColor(Qt::red));
    // The same size of file, written later.
    const auto size = std::filesystem::file_size(archive);
    const auto written = std::filesystem::last_write_time(archive);
    write({6, 5}, Qt::blue);
    QCOMPARE(std::filesystem::file_size(archive), size);
    // The time is moved 2 s past the first write, so the change shows even if the file system's
    // clock step would give both writes the same time.
    std::filesystem::last_write_time(archive, written + std::chrono::seconds(2));
    QCOMPARE(shown().pixelColor(0, 0), QColor(Qt::blue));

    // A file header whose pixel offset points into the headers: the pixels follow them.
    write({6, 5}, Qt::green, 20);
    // Going 4 s past the first write keeps this time distinct from the +2 s set before.
    std::filesystem::last_write_time(archive, written + std::chrono::seconds(4));
    QCOMPARE(shown().size(), QSize(6, 5));
    // The pixel at (5, 4) is the bottom-right corner, so the check covers the whole picture and
    // not only its first row.
    QCOMPARE(shown().pixelColor(5, 4), QColor(Qt::green));
    cache.Clear();
}

void GeneralPageTest::BalanceBelowItsLimitIsCorrectedAndPriced()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"))}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    const QString bpvBefore = Column(Record(editor, "Federation", "F-CA"), col::kBpv);

    // -1000 is the lowest Balance accepted, so typing it gives no beep.
    editor.Type(KeelmarkGenPage::kBalance, QStringLiteral("-1000"));
    QCOMPARE(editor.Prompts().Count(Kind::Beep), 0);
    // One below the limit beeps once, and the field falls back to -1000.
    editor.Type(KeelmarkGenPage::kBalance, QStringLiteral("-1001"));
    QCOMPARE(editor.Prompts().Count(Kind::Beep), 1);
    QCOMPARE(findControl<QLineEdit>(view.GeneralPage(), KeelmarkGenPage::kBalance)->text(), QStringLiteral("-1000"));

    const ShipRecord& record = Record(editor, "Federation", "F-CA");
    QCOMPARE(Column(record, col::kBalance), QStringLiteral("-1000"));
    // The stored BPV must equal a fresh ComputePointValue of the updated record and differ from
    // the value before, so the new Balance is priced in.
    const QString bpv = QString::number(ComputePointValue(record));
    QCOMPARE(Column(record, col::kBpv), bpv);
    QVERIFY(bpv != bpvBefore);
    QCOMPARE(findControl<QLineEdit>(view.GeneralPage(), KeelmarkGenPage::kBpv)->text(), bpv);
}

void GeneralPageTest::BrowseStoresTheModelPathFromEitherSeparator()
{
    EditorHarness editor;
    QVERIFY(editor.Start({editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"))}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    auto* geometry = findControl<QLineEdit>(view.GeneralPage(), KeelmarkGenPage::kGeometry);
    auto* browse = findControl<QPushButton>(view.GeneralPage(), KeelmarkGenPage::kBrowse);
    // The literal holds backslashes, so the message names the folder with Windows separators.
    const QString refused = QStringLiteral("Geometry files must be in the assets\\models\\ directory");

    const struct {
        const char* chosen;  // empty: the dialog is cancelled
        const char* field;
        bool message;
    } cases[] = {
        {"C:\\Games\\Fleet\\Assets\\Models\\Fed\\CA\\Hull.X", "assets/models/fed/ca/hull.x", false},
        {"/home/pat/Games/Fleet/Assets/Models/Fed/CA/Hull.X", "assets/models/fed/ca/hull.x", false},
        {"/home/pat/Games/YellowSun/Fed.mod", "yellowsun", false},
        {"/home/pat/Games/Fleet/Models/Fed.mod", "yellowsun", true},  // refused: the field stays
        {"", "yellowsun", false},
        {"C:\\Games\\Fleet\\assets\\models\\kli\\d7.mod", "assets/models/kli/d7.mod", false},
    };
    for (const auto& c : cases) {
        // Clearing the history means each case's Inform list holds only the messages from its own
        // click.
        editor.Prompts().ClearHistory();
        // The scripted service hands this path to the next open-file dialog, and an empty path
        // means the dialog was cancelled.
        editor.Prompts().QueueOpenFile(QString::fromLatin1(c.chosen));
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(geometry->text(), QString::fromLatin1(c.field));
        QCOMPARE(editor.Prompts().Texts(Kind::Inform), c.message ? QStringList{refused} : QStringList{});
    }
    // After saving, the file is read back from disk, using the record index found in the open
    // document, to show that the last accepted path reached the file.
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(Column(ReadTable(editor.Document().PathName()).Records()[static_cast<std::size_t>(
                        editor.Document().Table().FindRecord("Federation", "F-CA"))],
                    col::kGeometry),
             QStringLiteral("assets/models/kli/d7.mod"));
}

void GeneralPageTest::LookingKeepsStoredListValues()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"));
    // The stored values are written into the spec file before Start, so the editor first meets
    // them as loaded data.
    ShipSpecTable table = ReadTable(path);
    struct Stored {
        const char* className;
        int column;
        const char* text;
    };
    // Values a list would have completed or respelled: an empty hull and role, a hull
    // that a listed hull equals but for letter case, UI names that begin longer layout
    // names or equal one but for letter case.
    const Stored stored[] = {
        {"F-CA", col::kHull, ""},        {"F-CA", col::kInterface, "Fed"},
        {"F-DN", col::kHull, "ca"},      {"F-CA+", col::kInterface, "fedca"},
        {"F-CC", col::kSpecialRole, ""}, {"F-CC", col::kInterface, ""},
    };
    for (const Stored& s : stored)
        table.Records()[static_cast<std::size_t>(table.FindRecord("Federation", s.className))].SetColumn(s.column, s.text);
    keelmark::test::WriteBytes(path.toStdString(), table.ToSpecText());

    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();
    auto* hull = findControl<QComboBox>(view.GeneralPage(), KeelmarkGenPage::kHullList);
    auto* ui = findControl<QComboBox>(view.GeneralPage(), KeelmarkGenPage::kInterfaceList);
    // These checks show the lists really hold "CA" and "FedCA", so "ca" and "fedca" differ from a
    // real item only in letter case.
    QVERIFY(hull->findText(QStringLiteral("CA"), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0);
    QVERIFY(ui->findText(QStringLiteral("FedCA"), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0);

    for (const Stored& s : stored) {
        QVERIFY(ShowShip(editor, kFederation, QString::fromLatin1(s.className)));
        // Showing the Hull page and then the General page gives the page a chance to write its
        // list values back to the record.
        for (QWidget* page : {static_cast<QWidget*>(view.HullPage()), static_cast<QWidget*>(view.GeneralPage())})
            ShowPage(editor, page);
        // Each stored column is matched with the list control that shows it.
        const int id = s.column == col::kHull ? KeelmarkGenPage::kHullList
                       : s.column == col::kSpecialRole ? KeelmarkGenPage::kSpecialRoleList
                                                       : KeelmarkGenPage::kInterfaceList;
        auto* box = findControl<QComboBox>(view.GeneralPage(), id);
        QCOMPARE(box->currentText(), QString::fromLatin1(s.text));
        // An empty stored value must also leave no item selected, rather than the first item.
        if (!*s.text)
            QCOMPARE(box->currentIndex(), -1);
    }
    // Only looking at the ships must not mark the document as modified.
    QVERIFY(!editor.Document().IsModified());
    const ShipSpecTable& now = editor.Document().Table();
    for (const Stored& s : stored)
        QCOMPARE(Column(now.Records()[static_cast<std::size_t>(now.FindRecord("Federation", s.className))], s.column),
                 QString::fromLatin1(s.text));
}

void GeneralPageTest::TypedInterfaceNameKeepsTheListBehaviour()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("s.txt"));
    ShipSpecTable table = ReadTable(path);
    // F-CC's UI is a name no layout has.
    table.Records()[static_cast<std::size_t>(table.FindRecord("Federation", "F-CC"))].SetColumn(col::kInterface, "OldUI");
    keelmark::test::WriteBytes(path.toStdString(), table.ToSpecText());
    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    auto* ui = findControl<QComboBox>(view.GeneralPage(), KeelmarkGenPage::kInterfaceList);
    // The list is not editable, so typing drives the combo box's keyboard search rather than free
    // text.
    QVERIFY(!ui->isEditable());

    // A name no item begins with picks nothing: the name stays.
    const QString before = ui->currentText();
    // No item begins with "Zzq", so the search picks nothing.
    editor.Type(KeelmarkGenPage::kInterfaceList, QStringLiteral("Zzq"));
    // Leaving the page is what would store a changed value, so the check comes after it.
    ShowPage(editor, view.HullPage());
    QCOMPARE(ui->currentText(), before);
    QCOMPARE(Column(Record(editor, "Federation", "F-CA"), col::kInterface), before);

    // Typing the beginning of an item picks it, with its pictures and counters.
    ShowPage(editor, view.GeneralPage());
    // Waiting longer than the keyboard input interval keeps the earlier "Zzq" from joining "KlnD"
    // in one search string.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    // "KlnD" is the start of "KlnD7", so that item is chosen, with its layout's counts.
    editor.Type(KeelmarkGenPage::kInterfaceList, QStringLiteral("KlnD"));
    QCOMPARE(ui->currentText(), QStringLiteral("KlnD7"));
    QCOMPARE(Counters(view), (QStringList{"H: 6", "W: 9", "S: 1"}));
    ShowPage(editor, view.HullPage());
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(Column(Record(editor, "Federation", "F-CA"), col::kInterface), QStringLiteral("KlnD7"));

    // A stored name the list lacks is shown and kept, until another is picked.
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CC")));
    ShowPage(editor, view.GeneralPage());
    QCOMPARE(ui->currentText(), QStringLiteral("OldUI"));
    ShowPage(editor, view.HullPage());
    QCOMPARE(Column(Record(editor, "Federation", "F-CC"), col::kInterface), QStringLiteral("OldUI"));
    ShowPage(editor, view.GeneralPage());
    Choose(ui, QStringLiteral("FedFF"));
    ShowPage(editor, view.HullPage());
    QCOMPARE(Column(Record(editor, "Federation", "F-CC"), col::kInterface), QStringLiteral("FedFF"));
    // Another ship's stored name leaves the list again.
    QVERIFY(ShowShip(editor, kFederation, QStringLiteral("F-CA")));
    // Once another ship is shown, the list no longer holds the name that only F-CC stored.
    QCOMPARE(ui->findText(QStringLiteral("OldUI")), -1);
}

// QTEST_MAIN supplies main, which creates the QApplication and runs each private slot as a test.
QTEST_MAIN(GeneralPageTest)
#include "GeneralPageTest.moc"
