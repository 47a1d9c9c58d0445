// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The fighter sample as a modder uses it: one edit per column group and a weapon slot
// changes exactly those columns; one weapon changed through the dialog changes exactly
// its row, CR LF line ends kept.

#include "BrowserDriver.h"
#include "EditorHarness.h"
#include "FighterDriver.h"
#include "ShipWalk.h"
#include "WeaponDriver.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "fighters/CFWeaponEditDialog.h"
#include "pages/CFightDialog.h"
#include "pages/KeelmarkComments.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/ControlId.h"
#include "widgets/SpecText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <map>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Column = CWeaponSlotPage::SlotColumn;

namespace {

constexpr int kFederation = 1;
constexpr int kKlingon = 2;

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

/// The columns a fighter row stores, and the text behind them.
std::vector<int> StoredColumns()
{
    std::vector<int> columns;
    for (int column = 0; column <= fcol::kComment; ++column)
        columns.push_back(column);
    columns.push_back(fcol::kRemainder);
    return columns;
}

} // namespace

class FighterEditTest : public QObject {
    Q_OBJECT
private slots:
    void oneEditPerColumnGroupChangesOnlyThoseColumns();
    void oneWeaponChangesOnlyItsRow_data();
    void oneWeaponChangesOnlyItsRow();
};

void FighterEditTest::oneWeaponChangesOnlyItsRow_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("sample") << QStringLiteral("sample");
    QTest::newRow("generated 6,000 rows") << QStringLiteral("large");
}

void FighterEditTest::oneWeaponChangesOnlyItsRow()
{
    QFETCH(QString, file);
    EditorHarness editor;
    FighterDriver fighters(editor);
    const QString path = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("one.txt"));
    if (file == QLatin1String("large"))
        keelmark::test::WriteBytes(path.toStdString(), keelmark::test::MakeLargeFighterFile(6000));
    const QByteArray original = Bytes(path);
    QVERIFY(editor.Start({path}));
    // Saved unedited, the file is as it was: each row keeps its CR LF.
    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(Bytes(path) == original);

    const QString className = file == QLatin1String("large") ? QStringLiteral("Z-V-0") : QStringLiteral("Z-V");
    fighters.ShowFighter(kKlingon, className);
    fighters.ClickCell(1, Column::Number);
    fighters.ChooseNumber(1);
    fighters.ClickDialogButton(CFWeaponEditDialog::kDone);
    editor.Trigger(CMainFrame::kFileSave);

    const QList<QByteArray> before = original.split('\n');
    const QList<QByteArray> after = Bytes(path).split('\n');
    QCOMPARE(after.size(), before.size());
    QList<QByteArray> changed;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) {
            changed.append(after[i]);
            // Slot 1's number 2 becomes 1; the rest of the line, CR included, stays.
            QCOMPARE(after[i], QByteArray(before[i]).replace("\t15\t2\tDisF\t", "\t15\t1\tDisF\t"));
        }
    }
    QCOMPARE(changed.size(), 1);
    QVERIFY(changed[0].startsWith("Klingon\t" + className.toUtf8() + "\t"));
    QVERIFY(changed[0].endsWith('\r'));
}

void FighterEditTest::oneEditPerColumnGroupChangesOnlyThoseColumns()
{
    EditorHarness editor;
    FighterDriver fighters(editor);
    const QString path = editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"), QStringLiteral("edit.txt"));
    const ShipSpecTable asRead = ReadTable(path);
    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();
    fighters.ShowFighter(kKlingon, QStringLiteral("Z-V"));

    // Systems. Each keystroke is range-checked, and a "1" alone lies below Speed's
    // minimum of 6: the user changes the last digit of 15 instead.
    auto* speed = findControl<QLineEdit>(&fighters.Page(), CFightDialog::kSpeed);
    speed->setFocus();
    speed->setSelection(1, 1);
    QTest::keyClicks(speed, QStringLiteral("2"));
    QCOMPARE(speed->text(), QStringLiteral("12"));
    editor.Type(CFightDialog::kBpv, QStringLiteral("9"));
    editor.Type(CFightDialog::kYearLast, QStringLiteral("190"));
    // UI, from the list.
    auto* ui = findControl<QComboBox>(&fighters.Page(), CFightDialog::kInterfaceList);
    const int hydran = ui->findText(QStringLiteral("FtrHyd"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY(hydran >= 0);
    ui->setCurrentIndex(hydran);
    emit ui->activated(hydran);
    // Geometry, through "Browse".
    editor.Prompts().QueueOpenFile(QStringLiteral("C:\\Games\\Fleet\\Assets\\Models\\Fighters\\ZV2.mod"));
    QTest::mouseClick(findControl<QAbstractButton>(&fighters.Page(), CFightDialog::kBrowse), Qt::LeftButton);
    // Full name, on the main form.
    editor.Type(CKeelmarkView::kFullNameField, QStringLiteral("Z-V Heavy Fighter B"));
    // A new weapon slot: type, arc, number and shots.
    fighters.ClickCell(3, Column::Type);
    fighters.ChooseType(QStringLiteral("DisF"));
    fighters.ChooseArc(QStringLiteral("FH"));
    fighters.ChooseNumber(1);
    fighters.ChooseShots(2);
    fighters.ClickDialogButton(CFWeaponEditDialog::kDone);
    // Comment.
    ShowPage(editor, view.FighterCommentPage());
    auto* comments = findControl<QPlainTextEdit>(view.FighterCommentPage(), KeelmarkComments::kComments);
    comments->setFocus();
    QTest::keyClicks(comments, QStringLiteral("Refit"));
    ShowPage(editor, view.FighterPage());
    // Another fighter is shown before saving: the edits stay with Z-V.
    fighters.ShowFighter(kFederation, QStringLiteral("F-14"));
    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(!editor.Document().IsModified());

    const std::map<int, std::string> expected{
        {fcol::kSpeed, "12"},
        {fcol::kBpv, "9"},
        {fcol::kYearLast, "190"},
        {fcol::kInterface, "FtrHyd"},
        {fcol::kGeometry, "assets/models/fighters/zv2.mod"},
        {fcol::kFullName, "Z-V Heavy Fighter B"},
        {fcol::kComment, " Keelmark Comment:Refit"},
        {fcol::SlotNumColumn(3), "1"},
        {fcol::SlotTypeColumn(3), "DisF"},
        {fcol::SlotArcColumn(3), "FH"},
        {fcol::SlotShotsColumn(3), "2"},
    };
    const ShipSpecTable saved = ReadTable(path);
    QCOMPARE(saved.RecordCount(), asRead.RecordCount());
    const int edited = asRead.FindRecord("Klingon", "Z-V");
    for (int row = 0; row < saved.RecordCount(); ++row) {
        const ShipRecord& before = asRead.Records()[static_cast<std::size_t>(row)];
        const ShipRecord& after = saved.Records()[static_cast<std::size_t>(row)];
        for (const int column : StoredColumns()) {
            const auto change = row == edited ? expected.find(column) : expected.end();
            const std::string want = change != expected.end() ? change->second : std::string(before.Column(column));
            QVERIFY2(after.Column(column) == want,
                     qPrintable(QStringLiteral("row %1 column %2: \"%3\"").arg(row).arg(column)
                                    .arg(ToQString(after.Column(column)))));
        }
    }
    // Byte for byte, the file is the sample with Z-V's line changed.
    const QList<QByteArray> lines = Bytes(path).split('\n');
    const QList<QByteArray> plain = Bytes(editor.CopyToFiles(QStringLiteral("samples/ftrlist.txt"),
                                                             QStringLiteral("sample.txt"))).split('\n');
    QCOMPARE(lines.size(), plain.size());
    int changed = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        changed += lines[i] != plain[i] ? 1 : 0;
    QCOMPARE(changed, 1);
}

QTEST_MAIN(FighterEditTest)
#include "FighterEditTest.moc"
