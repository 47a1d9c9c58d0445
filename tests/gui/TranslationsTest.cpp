// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The editor's translation for the user's language: found in the first folder that has
// one, a language file serving its regional locales, nothing installed without one; once
// installed, the editor's own windows show it.

#include "app/CMainFrame.h"
#include "app/Translations.h"

#include "EditorHarness.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using keelmark::gui::CMainFrame;
using keelmark::gui::Translations;
using keelmark::gui::test::EditorHarness;

namespace {

/// The folder of the test translation keelmark_de.qm ("Ship" is "Schiff").
QString FixtureFolder()
{
    return QString::fromStdString(keelmark::test::SourcePath("tests/gui/data/translations").string());
}

QString Ship()
{
    return QCoreApplication::translate("TranslationsTest", "Ship");
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void regionalLocaleTakesTheLanguageFile();
    void noTranslationInstallsNothing();
    void editorShowsTheTranslatedTexts();
};

void TranslationsTest::regionalLocaleTakesTheLanguageFile()
{
    QTemporaryDir empty;
    QTranslator* translator = Translations::Install(*QCoreApplication::instance(), QLocale(QStringLiteral("de_AT")),
                                                    {empty.path(), FixtureFolder()});
    QVERIFY(translator);
    QCOMPARE(Ship(), QStringLiteral("Schiff"));
    QCoreApplication::removeTranslator(translator);
    QCOMPARE(Ship(), QStringLiteral("Ship"));
}

void TranslationsTest::noTranslationInstallsNothing()
{
    const int before = QCoreApplication::instance()->findChildren<QTranslator*>().size();
    QVERIFY(!Translations::Install(*QCoreApplication::instance(), QLocale(QStringLiteral("fr_FR")),
                                   {FixtureFolder(), QStringLiteral("/no/such/folder")}));
    QCOMPARE(Ship(), QStringLiteral("Ship"));
    QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator*>().size(), before);
}

void TranslationsTest::editorShowsTheTranslatedTexts()
{
    // One text of each kind the editor translates: a menu title, a command from a
    // table of commands, a field label of a page and a race button's tool tip.
    QTranslator* translator = Translations::Install(*QCoreApplication::instance(), QLocale(QStringLiteral("de_DE")),
                                                    {FixtureFolder()});
    QVERIFY(translator);
    {
        EditorHarness editor;
        QVERIFY(editor.Start());
        QCOMPARE(editor.Frame().menuBar()->actions().value(0)->text(), QStringLiteral("&Datei"));
        QCOMPARE(editor.Action(CMainFrame::kEditCut)->text(), QStringLiteral("&Ausschneiden"));
        QStringList labels;
        for (const QLabel* label : editor.Frame().findChildren<QLabel*>())
            labels << label->text();
        QVERIFY2(labels.contains(QStringLiteral("Vorderer Rumpf")), qPrintable(labels.join(QLatin1Char('|'))));
        QStringList tips;
        for (const QAbstractButton* button : editor.Frame().findChildren<QAbstractButton*>())
            tips << button->toolTip();
        QVERIFY(tips.contains(QStringLiteral("F\u00f6deration")));
        QVERIFY(!tips.contains(QStringLiteral("Federation")));
    }
    QCoreApplication::removeTranslator(translator);
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
