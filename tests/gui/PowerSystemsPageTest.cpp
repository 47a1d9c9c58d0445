// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The Power / Systems page through its real widgets: the range check while typing, the
// shield total that follows every keystroke, the point value of the fields that enter it,
// the commit when another page comes to the front, its lists, and its names and layout.

#include "BrowserDriver.h"

#include "app/CKeelmarkApp.h"
#include "app/CMainFrame.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkSystems.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;
using S = KeelmarkSystems;

namespace {

/// The editor on the sample, showing Klingon K-D7 on the Power / Systems page.
struct SystemsFixture {
    // The running editor; the other members reach the Systems page and the document through it.
    EditorHarness editor;
    // Path of the edited copy of the sample that the editor opened.
    QString path;

    // Each edit is applied to a copy of the sample before the editor opens it; a constructor
    // cannot use QVERIFY, so a failed start aborts the whole run with qFatal.
    explicit SystemsFixture(std::initializer_list<std::pair<const char*, const char*>> edits = {})
    {
        path = SampleWith(editor, QStringLiteral("ships.txt"), edits);
        if (!editor.Start({path}))
            qFatal("the editor did not start");
        ClickRace(editor, kKlingonButton);
        ChooseClass(editor, QStringLiteral("K-D7"));
        editor.View().ShipSheet()->setCurrentWidget(editor.View().SystemsPage());
        // Cleared so that Beeps counts only prompts caused by the test's own typing, not those
        // from the start or from choosing a ship.
        editor.Prompts().ClearHistory();
    }
    QLineEdit* Edit(int id) const { return findControl<QLineEdit>(editor.View().SystemsPage(), id); }
    QComboBox* Combo(int id) const { return findControl<QComboBox>(editor.View().SystemsPage(), id); }
    // Reads the label on the page, which may differ from the stored column; compare with
    // Stored(col::kShieldTotal).
    QString Total() const
    {
        return findControl<QLabel>(editor.View().SystemsPage(), S::kShieldTotal)->text();
    }
    // Reads the column straight from the K-D7 record, so it shows only what has been committed.
    std::string Stored(int column) const { return Column(editor, "Klingon", "K-D7", column); }
    // Number of beeps since the history was cleared.
    int Beeps() const { return editor.Prompts().Count(Kind::Beep); }
};

} // namespace

class PowerSystemsPageTest : public QObject {
    Q_OBJECT
private slots:
    void shieldTotalFollowsEveryKeystroke();
    void emptyShieldsLeaveTheStoredTotal();
    void storedTotalIsShownUntilAShieldIsEdited();
    void rangeCheckCorrectsTypedValues_data();
    void rangeCheckCorrectsTypedValues();
    void rangeCheckOffAcceptsAnything();
    void outOfRangeShieldIsCorrectedTotalledAndPriced();
    void recalcFieldsCommitAtOnceOthersWhenAPageIsShown();
    void dropDownsOfferTheirItemsAndActOnTypingOnly();
    void everyFieldIsInsideThePageAndWideEnough();
};

void PowerSystemsPageTest::shieldTotalFollowsEveryKeystroke()
{
    SystemsFixture f;
    // The total is shield 1 + 2 x (2 and 6) + 2 x (3 and 5) + shield 4: 10 + 40 + 60 + 4 = 114.
    f.editor.Type(S::kShield1, QStringLiteral("10"));
    f.editor.Type(S::kShield2And6, QStringLiteral("20"));
    f.editor.Type(S::kShield3And5, QStringLiteral("30"));
    f.editor.Type(S::kShield4, QStringLiteral("4"));
    QCOMPARE(f.Total(), QStringLiteral("114"));
    // Appending 0 makes shield 4 "40": 10 + 40 + 60 + 40 = 150, and the stored column follows at
    // once.
    QTest::keyClick(f.Edit(S::kShield4), Qt::Key_0);
    QCOMPARE(f.Total(), QStringLiteral("150"));
    QCOMPARE(f.Stored(col::kShieldTotal), std::string("150"));

    for (int id : {S::kShield1, S::kShield2And6, S::kShield3And5}) {
        f.Edit(id)->setFocus();
        f.Edit(id)->selectAll();
        // Selecting all and deleting leaves the field empty, which adds nothing to the total.
        QTest::keyClick(f.Edit(id), Qt::Key_Delete);
    }
    QCOMPARE(f.Total(), QStringLiteral("40"));
    // Shield 4 alone counts once.
    f.editor.Type(S::kShield4, QStringLiteral("5"));
    QCOMPARE(f.Total(), QStringLiteral("5"));
}

void PowerSystemsPageTest::emptyShieldsLeaveTheStoredTotal()
{
    SystemsFixture f;
    auto clear = [&](int id) {
        f.Edit(id)->setFocus();
        f.Edit(id)->selectAll();
        QTest::keyClick(f.Edit(id), Qt::Key_Delete);
    };
    for (int id : {S::kShield1, S::kShield2And6, S::kShield3And5})
        clear(id);
    // With the first three emptied, the stored total equals shield 4 alone, which is what the
    // comparison on the next line checks.
    const std::string storedTotal = f.Stored(col::kShieldTotal);
    QCOMPARE(QString::fromStdString(storedTotal), f.Edit(S::kShield4)->text());

    // With all four emptied the column keeps its total, and the page says so.
    clear(S::kShield4);
    QCOMPARE(f.Total(), QString::fromStdString(storedTotal));
    // Switching to the first tab and back commits the page, storing the empty shield 4.
    f.editor.View().ShipSheet()->setCurrentIndex(0);
    f.editor.View().ShipSheet()->setCurrentWidget(f.editor.View().SystemsPage());
    QCOMPARE(f.Stored(col::kShield4), std::string());
    // The empty shields leave the stored total as it was rather than storing 0.
    QCOMPARE(f.Stored(col::kShieldTotal), storedTotal);
    QCOMPARE(f.Total(), QString::fromStdString(storedTotal));
}

void PowerSystemsPageTest::storedTotalIsShownUntilAShieldIsEdited()
{
    // K-D7's stored total is 999, which its shields do not give.
    SystemsFixture f;
    const std::string shield1 = f.Stored(col::kShield1);
    QVERIFY(!shield1.empty());
    EditorHarness& editor = f.editor;
    // Another class is shown first, so that choosing K-D7 again reloads the page from the record
    // changed below.
    ChooseClass(editor, QStringLiteral("K-F5"));
    editor.Document().Table().Records()[static_cast<std::size_t>(
        editor.Document().Table().FindRecord("Klingon", "K-D7"))].SetColumn(col::kShieldTotal, "999");
    ChooseClass(editor, QStringLiteral("K-D7"));
    QCOMPARE(f.Total(), QStringLiteral("999"));

    // Commits that come from looking (a tab switch, another ship) keep it.
    editor.View().ShipSheet()->setCurrentIndex(0);
    editor.View().ShipSheet()->setCurrentWidget(editor.View().SystemsPage());
    ChooseClass(editor, QStringLiteral("K-F5"));
    ChooseClass(editor, QStringLiteral("K-D7"));
    // A tab switch or a change of ship commits the page but keeps the stored 999 even though the
    // shields give another sum.
    QCOMPARE(f.Stored(col::kShieldTotal), std::string("999"));
    QCOMPARE(f.Total(), QStringLiteral("999"));
    // These commits changed nothing, so the document stays unmodified.
    QVERIFY(!editor.Document().IsModified());

    // An edited shield stores the computed total and marks the document.
    f.editor.Type(S::kShield1, QString::fromStdString(shield1));
    QVERIFY(f.Stored(col::kShieldTotal) != "999");
    QVERIFY(editor.Document().IsModified());
    QCOMPARE(f.Total(), QString::fromStdString(f.Stored(col::kShieldTotal)));
}

void PowerSystemsPageTest::rangeCheckCorrectsTypedValues_data()
{
    // Each row gives the control, what is typed, the text left in the field and the beeps
    // expected.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::newRow("explosion at its maximum") << int(S::kExplosion) << "75000000" << "75000000" << 0;
    QTest::newRow("explosion above") << int(S::kExplosion) << "75000001" << "75000000" << 1;
    QTest::newRow("HET+2/Nimble 28") << int(S::kHetNimble) << "28" << "28" << 0;
    QTest::newRow("HET+2/Nimble 29") << int(S::kHetNimble) << "29" << "28" << 1;
    // A lone minus sign is left as typed without a beep, while "-5" is corrected to the lower
    // limit 0.
    QTest::newRow("a minus sign alone is 0") << int(S::kRepair) << "-" << "-" << 0;
    QTest::newRow("minus five") << int(S::kRepair) << "-5" << "0" << 1;
    // Digits followed by letters stay as typed with no beep.
    QTest::newRow("digits then letters") << int(S::kLab) << "12abc" << "12abc" << 0;
    QTest::newRow("transporters") << int(S::kTransporters) << "26" << "25" << 1;
    QTest::newRow("cloak cost") << int(S::kCloakCost) << "601" << "600" << 1;
    QTest::newRow("acceleration") << int(S::kAcceleration) << "1000" << "1000" << 0;
    // A value over the limit is replaced by the limit, here 127, with one beep.
    QTest::newRow("battery 150") << int(S::kBattery) << "150" << "127" << 1;
}

void PowerSystemsPageTest::rangeCheckCorrectsTypedValues()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    SystemsFixture f;
    f.editor.Type(id, typed);
    QCOMPARE(f.Edit(id)->text(), shown);
    QCOMPARE(f.Beeps(), beeps);
    // A corrected field keeps the focus with the caret after the limit.
    QVERIFY(f.Edit(id)->hasFocus());
    // The caret ends after the shown text, e.g. at position 8 after a correction to "75000000".
    QCOMPARE(f.Edit(id)->cursorPosition(), shown.size());
}

void PowerSystemsPageTest::rangeCheckOffAcceptsAnything()
{
    SystemsFixture f;
    // The action toggles range checking; the fixture starts with it on, so one trigger turns it
    // off.
    f.editor.Trigger(CMainFrame::kEnableRangeCheck);
    QVERIFY(!f.editor.App().RangeCheck());
    f.editor.Type(S::kRepair, QStringLiteral("999"));
    f.editor.Type(S::kShield1, QStringLiteral("-7"));
    QCOMPARE(f.Edit(S::kRepair)->text(), QStringLiteral("999"));
    QCOMPARE(f.Edit(S::kShield1)->text(), QStringLiteral("-7"));
    QCOMPARE(f.Beeps(), 0);
}

void PowerSystemsPageTest::outOfRangeShieldIsCorrectedTotalledAndPriced()
{
    SystemsFixture f;
    // Read before the edit so that a change in the point value can be shown.
    const std::string bpvBefore = f.Stored(col::kBpv);
    f.editor.Type(S::kShield1, QStringLiteral("5000"));
    // 5000 is over the shield limit and is replaced by 4999 with one beep.
    QCOMPARE(f.Edit(S::kShield1)->text(), QStringLiteral("4999"));
    QCOMPARE(f.Beeps(), 1);
    const ShipSpecTable& table = f.editor.Document().Table();
    const ShipRecord& record = table.Records()[static_cast<std::size_t>(table.FindRecord("Klingon", "K-D7"))];
    // The expected total uses the same formula as the label, with the corrected 4999 for shield 1
    // and the other shields read from the record.
    const int total = 4999 + 2 * (std::stoi(std::string(record.Column(col::kShield2And6)))
                                  + std::stoi(std::string(record.Column(col::kShield3And5))))
        + std::stoi(std::string(record.Column(col::kShield4)));
    QCOMPARE(f.Total(), QString::number(total));
    QCOMPARE(f.Stored(col::kShield1), std::string("4999"));
    // The point value is recomputed from the record that now holds 4999.
    QCOMPARE(f.Stored(col::kBpv), std::to_string(ComputePointValue(record)));
    QVERIFY(f.Stored(col::kBpv) != bpvBefore);
}

void PowerSystemsPageTest::recalcFieldsCommitAtOnceOthersWhenAPageIsShown()
{
    SystemsFixture f;
    // Bridge enters the point value: its keystroke commits every page at once.
    f.editor.Type(S::kBridge, QStringLiteral("9"));
    // A Bridge keystroke commits the page at once because the point value depends on it.
    QCOMPARE(f.Stored(col::kBridge), std::string("9"));
    // Security does not: it reaches the record when another page comes to the front.
    f.editor.Type(S::kSecurity, QStringLiteral("5"));
    // Security is not yet in the record after typing.
    QVERIFY(f.Stored(col::kSecurity) != "5");
    f.editor.View().ShipSheet()->setCurrentIndex(0);
    // Bringing another tab to the front commits Security.
    QCOMPARE(f.Stored(col::kSecurity), std::string("5"));
    // The page left keeps showing what it committed.
    QCOMPARE(f.Edit(S::kSecurity)->text(), QStringLiteral("5"));
}

void PowerSystemsPageTest::dropDownsOfferTheirItemsAndActOnTypingOnly()
{
    SystemsFixture f;
    // Expected items of each drop-down, in order; some lists begin with an empty item.
    const struct {
        int id;
        QStringList items;
    } lists[] = {
        {S::kSizeClass, {"1", "2", "3", "4", "5", "6"}},
        {S::kTurnMode, {"AA", "A", "B", "C", "D", "E", "F", "G", "H"}},
        {S::kMoveCost, {"", ".25", ".33", ".5", ".67", "1", "1.5", "2"}},
        {S::kStealth, {"", "1", "2", "3", "4", "5", "6"}},
        {S::kHetBreakdown, {"", "0", "1", "2", "3", "4", "5", "6"}},
        {S::kProbes, {"", "0", "1", "2", "3", "4", "5"}},
    };
    for (const auto& [id, items] : lists) {
        QStringList shown;
        for (int i = 0; i < f.Combo(id)->count(); ++i)
            shown << f.Combo(id)->itemText(i);
        QCOMPARE(shown, items);
    }

    // Typing into Turn Mode recomputes the point value, which commits the typed text.
    f.editor.Type(S::kTurnMode, QStringLiteral("X"));
    QCOMPARE(f.Stored(col::kTurnMode), std::string("X"));
    // Choosing an item triggers nothing until the next commit.
    QComboBox* moveCost = f.Combo(S::kMoveCost);
    const std::string storedCost = f.Stored(col::kMoveCost);
    const int pick = moveCost->findText(QStringLiteral("1.5"));
    moveCost->setCurrentIndex(pick);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to stand for the
    // user's pick.
    emit moveCost->activated(pick);
    // Picking an item from the list does not commit it.
    QCOMPARE(f.Stored(col::kMoveCost), storedCost);
    f.editor.View().ShipSheet()->setCurrentIndex(0);
    // The picked value is stored only when another tab comes to the front.
    QCOMPARE(f.Stored(col::kMoveCost), std::string("1.5"));
}

void PowerSystemsPageTest::everyFieldIsInsideThePageAndWideEnough()
{
    // Their names are checked with every other form's (AccessibleNamesTest).
    SystemsFixture f;
    QWidget* page = f.editor.View().SystemsPage();
    // The shield total label is added by hand because the loop below collects only combo boxes and
    // line edits.
    QList<QWidget*> fields{findControl(page, S::kShieldTotal)};
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // A combo box's own line edit is skipped, so each editable combo is counted once.
        if (qobject_cast<QComboBox*>(widget)
            || (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parentWidget())))
            fields << widget;
    }
    QVERIFY(fields.size() > 30);
    const QRect pageRect = page->rect();
    for (QWidget* control : fields) {
        const QByteArray name = control->accessibleName().toUtf8();
        QVERIFY2(control->isVisible(), name.constData());
        // The control's rectangle in page coordinates must lie wholly inside the page.
        const QRect inPage(control->mapTo(page, QPoint(0, 0)), control->size());
        QVERIFY2(pageRect.contains(inPage), name.constData());
        // Wide enough for a value the size of its limit.
        QVERIFY2(control->width() >= control->fontMetrics().horizontalAdvance(QStringLiteral("75000000")) / 2,
                 name.constData());
    }
    QStringList groups;
    for (QGroupBox* group : page->findChildren<QGroupBox*>())
        groups << group->title();
    std::sort(groups.begin(), groups.end());
    // Titles are sorted first, so the comparison does not depend on the order the group boxes were
    // created.
    QCOMPARE(groups, (QStringList{"Defensive", "Engines", "Hull Systems", "Movement", "Shields", "Systems"}));
    // The explosion field, whose limit is 75000000, must fit the whole value.
    QVERIFY(findControl<QLineEdit>(page, S::kExplosion)->width()
            >= findControl<QLineEdit>(page, S::kExplosion)->fontMetrics().horizontalAdvance(QStringLiteral("75000000")));
}

// QTEST_MAIN supplies main(); the .moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(PowerSystemsPageTest)
#include "PowerSystemsPageTest.moc"
