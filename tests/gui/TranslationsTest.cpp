// The editor's translation for the user's language: found in the first folder that has
// one, a language file serving its regional locales, nothing installed without one.

#include "app/Translations.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using keelmark::gui::Translations;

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

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
