// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Values the file holds are the user's until the user types over them: a ship with values
// outside the limits, a shield total its shields do not give and texts longer than a line
// edit's default limit is shown, clicked through and left without a byte changing, while
// what the user types is still checked as it is typed.

#include "EditorHarness.h"
#include "OddValuesSample.h"
#include "ShipWalk.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkGenPage.h"
#include "pages/KeelmarkSystems.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/ControlId.h"
#include "widgets/SpecText.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

using Kind = ScriptedPromptService::Kind;
constexpr int kFederation = 1;

/// The editor on the odd-values sample, showing F-CA+; records whether the document was
/// ever marked modified.
struct OddShip {
    EditorHarness editor;
    QString path;
    QByteArray asRead;
    bool everModified = false;

    OddShip()
    {
        path = OddValuesSample(editor, QStringLiteral("odd.txt"));
        asRead = FileBytes();
        if (!editor.Start({path}))
            qFatal("the editor did not start");
        QObject::connect(&editor.Document(), &CKeelmarkDoc::ModifiedChanged,
                         [this](bool modified) { everModified = everModified || modified; });
        if (!ShowShip(editor, kFederation, QString::fromLatin1(kOddClass)))
            qFatal("the sample has no %s", kOddClass);
    }
    QByteArray FileBytes() const
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    QWidget* Page(int id) const
    {
        CKeelmarkView& view = editor.View();
        for (QWidget* page : {static_cast<QWidget*>(view.HullPage()), static_cast<QWidget*>(view.SystemsPage()),
                              static_cast<QWidget*>(view.GeneralPage())}) {
            if (findControl(page, id))
                return page;
        }
        qFatal("no page has control %d", id);
    }
    /// Shows the page of field `id` and gives the field the focus as a click into it does.
    QLineEdit* ClickInto(int id) const
    {
        QWidget* page = Page(id);
        ShowPage(const_cast<EditorHarness&>(editor), page);
        auto* edit = findControl<QLineEdit>(page, id);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->setFocus(Qt::MouseFocusReason);
        return edit;
    }
    std::string Stored(int column) const
    {
        const ShipSpecTable& table = editor.Document().Table();
        return std::string(table.Records()[static_cast<std::size_t>(table.FindRecord(kOddRace, kOddClass))].Column(column));
    }
};

} // namespace

class StoredValuesTest : public QObject {
    Q_OBJECT
private slots:
    void lookingAtAnOddShipLeavesEveryByte();
    void typedValuesAreCheckedAsTheyAreTyped_data();
    void typedValuesAreCheckedAsTheyAreTyped();
};

void StoredValuesTest::lookingAtAnOddShipLeavesEveryByte()
{
    OddShip f;
    // Out-of-range values are shown as stored, and clicking into them and tabbing on
    // leaves them so.
    const struct {
        int id;
        const char* stored;
    } outOfRange[] = {
        {KeelmarkBombShut::kRegularCrew, "199"},
        {KeelmarkBombShut::kExcessDamage, "20"},
        {KeelmarkSystems::kTractors, "20"},
    };
    for (const auto& field : outOfRange) {
        QLineEdit* edit = f.ClickInto(field.id);
        QCOMPARE(edit->text(), QString::fromLatin1(field.stored));
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(edit->text(), QString::fromLatin1(field.stored));
    }
    QCOMPARE(f.editor.Prompts().Count(Kind::Beep), 0);

    // Long texts are shown whole.
    KeelmarkGenPage* general = f.editor.View().GeneralPage();
    const struct {
        int id;
        const char* tag;
    } longTexts[] = {
        {KeelmarkGenPage::kRefitBaseClass, "Base"},
        {KeelmarkGenPage::kRefits, "Refits"},
        {KeelmarkGenPage::kGeometry, "Geometry"},
    };
    for (const auto& field : longTexts)
        QCOMPARE(findControl<QLineEdit>(general, field.id)->text(), ToQString(LongText(field.tag)));

    // The stored shield total is shown as it stands.
    ShowPage(f.editor, f.editor.View().SystemsPage());
    QCOMPARE(findControl<QLabel>(f.editor.View().SystemsPage(), KeelmarkSystems::kShieldTotal)->text(),
             QString::fromLatin1(kOddShieldTotal));

    // Another ship shown and this one again, every page brought to the front: nothing of
    // the row changed.
    QVERIFY(ShowShip(f.editor, kFederation, QStringLiteral("F-CA")));
    QVERIFY(ShowShip(f.editor, kFederation, QString::fromLatin1(kOddClass)));
    CPageSheet* sheet = f.editor.View().ShipSheet();
    for (int tab = 0; tab < sheet->count(); ++tab)
        ShowPage(f.editor, sheet->widget(tab));
    QCOMPARE(f.Stored(col::kCrewRegular), std::string("199"));
    QCOMPARE(f.Stored(col::kShieldTotal), std::string(kOddShieldTotal));
    QCOMPARE(f.Stored(col::kRefits).size(), std::size_t(kLongTextLength));
    QVERIFY(!f.everModified);

    f.editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(f.FileBytes() == f.asRead);
    QVERIFY(!f.everModified);
}

void StoredValuesTest::typedValuesAreCheckedAsTheyAreTyped_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");      // while the field still has the focus
    QTest::addColumn<QString>("stored");     // after it was left
    // Typing over a stored value outside the limits is checked like any typing.
    QTest::newRow("Regular 199 typed") << int(KeelmarkBombShut::kRegularCrew) << "199" << "127" << "127";
    QTest::newRow("Excess Damage 20 typed") << int(KeelmarkBombShut::kExcessDamage) << "20" << "18" << "18";
    // No digit yet reads as 0: below a minimum above zero, it is corrected at once.
    QTest::newRow("Excess Damage +") << int(KeelmarkBombShut::kExcessDamage) << "+" << "1" << "1";
    QTest::newRow("Excess Damage blank") << int(KeelmarkBombShut::kExcessDamage) << " " << "1" << "1";
    QTest::newRow("Regular +") << int(KeelmarkBombShut::kRegularCrew) << "+" << "+" << "+";
}

void StoredValuesTest::typedValuesAreCheckedAsTheyAreTyped()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    OddShip f;
    QLineEdit* edit = f.ClickInto(id);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
    const int column = id == KeelmarkBombShut::kRegularCrew ? col::kCrewRegular : col::kExcessDamage;
    QCOMPARE(QString::fromStdString(f.Stored(column)), stored);
    QVERIFY(f.editor.Document().IsModified());
}

QTEST_MAIN(StoredValuesTest)
#include "StoredValuesTest.moc"
