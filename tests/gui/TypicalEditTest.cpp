// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The typical edit of a modder, end to end through the widgets: open a ship file, pick a
// Klingon ship, type a shield and watch the total follow, perhaps place a phaser on an
// empty hard point with the weapon edit dialog (type, arc, count), save, and find that
// exactly the shield, the shield total, the slot and the point value of that row changed,
// every other line of the file byte for byte as it was.

#include "EditorHarness.h"
#include "WeaponDriver.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "pages/KeelmarkSystems.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "weapons/CWeaponEditDialog.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include "TestFiles.h"

#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Column = CWeaponSlotPage::SlotColumn;

namespace {

constexpr int kKlingonButton = 1033;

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

int Number(std::string_view text)
{
    return std::stoi(std::string(text));
}

} // namespace

class TypicalEditTest : public QObject {
    Q_OBJECT
private slots:
    void shieldAndWeaponReachTheFileAndNothingElse_data();
    void shieldAndWeaponReachTheFileAndNothingElse();
};

void TypicalEditTest::shieldAndWeaponReachTheFileAndNothingElse_data()
{
    QTest::addColumn<int>("rows");  // 0: the bundled sample
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("slot");  // the empty hard point a phaser goes to; 0: none
    QTest::newRow("shield") << 0 << QStringLiteral("K-C8") << 0;
    QTest::newRow("shield and phaser") << 0 << QStringLiteral("K-D7") << 5;
    QTest::newRow("shield and phaser, 6,000 rows") << 6000 << QStringLiteral("K-D7-31") << 5;
}

void TypicalEditTest::shieldAndWeaponReachTheFileAndNothingElse()
{
    QFETCH(int, rows);
    QFETCH(QString, className);
    QFETCH(int, slot);
    EditorHarness editor;
    const auto file = editor.Files() / "ships.txt";
    keelmark::test::WriteBytes(file, rows == 0 ? keelmark::test::ReadBytes(keelmark::test::SourcePath("samples/shiplist.txt"))
                                               : keelmark::test::MakeLargeShipFile(rows));
    const std::string original = keelmark::test::ReadBytes(file);
    const ShipSpecTable before = Parse(original);
    const int row = before.FindRecord("Klingon", className.toStdString());
    QVERIFY(row >= 0);
    const ShipRecord& old = before.Records()[static_cast<std::size_t>(row)];
    // The total counts shields 2 and 6, and 3 and 5, twice: one column holds each pair.
    const int expectedTotal = 30 + 2 * (Number(old.Column(col::kShield2And6)) + Number(old.Column(col::kShield3And5)))
                              + Number(old.Column(col::kShield4));
    QVERIFY(std::to_string(expectedTotal) != old.Column(col::kShieldTotal));
    if (slot > 0)
        QVERIFY(old.Column(col::SlotTypeColumn(slot)).empty());

    QVERIFY(editor.Start({QString::fromStdString(file.string())}));
    CKeelmarkView& view = editor.View();
    WeaponDriver weapons(editor);
    WeaponDriver::Click(findControl<CMyBitmapButton>(&view, kKlingonButton));
    weapons.SelectClass(className);
    view.ShipSheet()->setCurrentWidget(view.SystemsPage());
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("30"));
    QCOMPARE(findControl<QLabel>(view.SystemsPage(), KeelmarkSystems::kShieldTotal)->text(),
             QString::number(expectedTotal));
    QVERIFY(editor.Document().IsModified());

    if (slot > 0) {
        view.ShipSheet()->setCurrentWidget(view.WeaponsPage());
        weapons.ClickCell(slot, Column::Type);
        QCOMPARE(weapons.DialogPage(), WeaponPage::Type);
        weapons.ChooseType(QStringLiteral("Ph1"));
        QCOMPARE(weapons.DialogPage(), WeaponPage::Arc);
        weapons.ChooseArc(QStringLiteral("FX"));
        QCOMPARE(weapons.DialogPage(), WeaponPage::Number);
        weapons.ChooseNumber(2);
    }
    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(!editor.Document().IsModified());

    // Every line but the ship's is the same, byte for byte.
    const std::string saved = keelmark::test::ReadBytes(file);
    const ShipSpecTable after = Parse(saved);
    QCOMPARE(after.FindRecord("Klingon", className.toStdString()), row);
    const std::vector<std::string> oldLines = Lines(original);
    const std::vector<std::string> newLines = Lines(saved);
    QCOMPARE(newLines.size(), oldLines.size());
    int changedLines = 0;
    for (std::size_t i = 0; i < oldLines.size(); ++i)
        changedLines += oldLines[i] != newLines[i];
    QCOMPARE(changedLines, 1);

    const ShipRecord& edited = after.Records()[static_cast<std::size_t>(row)];
    std::vector<int> expectedChanges{col::kBpv, col::kShield1, col::kShieldTotal};
    if (slot > 0)
        expectedChanges.insert(expectedChanges.end(), {col::SlotNumColumn(slot), col::SlotTypeColumn(slot),
                                                       col::SlotArcColumn(slot)});
    std::vector<int> changes;
    for (int column = 0; column < kColumnCount; ++column) {
        if (old.Column(column) != edited.Column(column))
            changes.push_back(column);
    }
    QCOMPARE(changes, expectedChanges);
    QCOMPARE(edited.Column(col::kShield1), std::string_view("30"));
    QCOMPARE(std::string(edited.Column(col::kShieldTotal)), std::to_string(expectedTotal));
    if (slot > 0) {
        QCOMPARE(edited.Column(col::SlotNumColumn(slot)), std::string_view("2"));
        QCOMPARE(edited.Column(col::SlotTypeColumn(slot)), std::string_view("Ph1"));
        QCOMPARE(edited.Column(col::SlotArcColumn(slot)), std::string_view("FX"));
    }
    // The point value's formula has tests of its own; here the saved row carries its result.
    QCOMPARE(std::string(edited.Column(col::kBpv)), std::to_string(ComputePointValue(edited)));
}

QTEST_MAIN(TypicalEditTest)
#include "TypicalEditTest.moc"
