// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The form's shown ship is a row that the table editor keeps on its ship while other rows
// are added and removed (by the form's own commands, by a ship taken from a compared
// file, by undo and redo), so that what reads the shown row (export, the point value)
// and what writes it (commit) always mean the same ship.

#include "EditorHarness.h"

#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"

#include "TestFiles.h"

#include <QTest>

#include <string>
#include <utility>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using namespace keelmark::test;

namespace {

/// An offset of the table below: the shown row is gone.
constexpr int kGone = 1000;

/// The first and the last row of `table` that hold a ship (remarks have no race).
std::pair<int, int> FirstAndLastShip(const ShipSpecTable& table)
{
    int first = -1;
    int last = -1;
    for (int row = 0; row < table.RecordCount(); ++row) {
        if (table.Records()[static_cast<std::size_t>(row)].Column(col::kRace).empty())
            continue;
        if (first < 0)
            first = row;
        last = row;
    }
    return {first, last};
}

std::string KeyOf(const ShipSpecTable& table, int row)
{
    const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
    return std::string(record.Column(col::kRace)) + '/' + std::string(record.Column(col::kClass));
}

} // namespace

class ShownRowTest : public QObject {
    Q_OBJECT
private slots:
    void editorKeepsTheShownRowOnItsShip_data();
    void editorKeepsTheShownRowOnItsShip();
    void formReadsTheRowItWritesAfterARowIsAddedBeforeIt();
};

void ShownRowTest::editorKeepsTheShownRowOnItsShip_data()
{
    // The shown row is the table's last ship, the row changed (but for its own) the
    // table's first ship. Where the editor says the shown ship is, as an offset from its
    // row before the change.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("afterUndo");
    QTest::newRow("ship added before it") << "add" << 1 << 0;
    QTest::newRow("ship removed before it") << "remove first" << -1 << 0;
    QTest::newRow("its own row removed") << "remove shown" << kGone << kGone;
    QTest::newRow("its ship renamed") << "rename" << 0 << 0;
}

void ShownRowTest::editorKeepsTheShownRowOnItsShip()
{
    QFETCH(QString, change);
    QFETCH(int, after);
    QFETCH(int, afterUndo);
    ShipSpecTable table;
    QCOMPARE(table.ParseSpecText(ReadBytes(SourcePath("samples/shiplist.txt"))), ParseOutcome::Parsed);
    TableEditor rows(table);
    const auto [first, shown] = FirstAndLastShip(table);
    QVERIFY(first >= 0 && first < shown);
    const std::string key = KeyOf(table, shown);
    rows.SetShownRow(shown);

    if (change == QLatin1String("add")) {
        const std::string race(table.Records()[static_cast<std::size_t>(first)].Column(col::kRace));
        const int added = rows.AddShipRecord(race, "Z-Added");
        QVERIFY(added >= 0 && added <= shown);
    } else if (change == QLatin1String("remove first")) {
        QVERIFY(rows.RemoveRecord(first));
    } else if (change == QLatin1String("remove shown")) {
        QVERIFY(rows.RemoveRecord(shown));
    } else {
        const EditGroup rename(rows);
        rows.SetColumnIfChanged(rows.EditRow(shown), col::kClass, "Z-Renamed");
    }
    const auto expect = [&](int offset) { return offset == kGone ? -1 : shown + offset; };
    QCOMPARE(rows.ShownRow(), expect(after));
    if (after != kGone && change != QLatin1String("rename"))
        QCOMPARE(KeyOf(table, rows.ShownRow()), key);

    rows.Stack().undo();
    QCOMPARE(rows.ShownRow(), expect(afterUndo));
    if (afterUndo != kGone)
        QCOMPARE(KeyOf(table, rows.ShownRow()), key);
    rows.Stack().redo();
    QCOMPARE(rows.ShownRow(), expect(after));
}

void ShownRowTest::formReadsTheRowItWritesAfterARowIsAddedBeforeIt()
{
    // A ship taken from a compared file is added inside one step with the commit that
    // follows: the form still shows its ship, and the row it reports (which export and
    // the point value read) is the row its commit writes.
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();
    const ShipSpecTable& table = editor.Document().Table();
    TableEditor& rows = editor.Document().Editor();
    const auto [first, shown] = FirstAndLastShip(table);
    QVERIFY(first >= 0 && first < shown);
    QVERIFY(view.ShowRow(shown));
    const std::string key = KeyOf(table, shown);
    {
        const EditGroup take(rows);
        const std::string race(table.Records()[static_cast<std::size_t>(first)].Column(col::kRace));
        QVERIFY(rows.AddShipRecord(race, "Z-Added") <= shown);
        QCOMPARE(view.ShownRecordIndex(), shown + 1);
        QCOMPARE(KeyOf(table, view.ShownRecordIndex()), key);
        view.FinishEdits();
    }
    QCOMPARE(view.ShownRecordIndex(), shown + 1);
    QCOMPARE(KeyOf(table, view.ShownRecordIndex()), key);
}

QTEST_MAIN(ShownRowTest)
#include "ShownRowTest.moc"
