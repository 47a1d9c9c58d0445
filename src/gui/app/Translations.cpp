// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace keelmark::gui {

QStringList Translations::Folders()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList folders{
        QStringLiteral(":/translations"),
        programDir + QStringLiteral("/translations"),
        programDir + QStringLiteral("/../share/keelmark/translations"),
    };
#ifdef KEELMARK_INSTALL_TRANSLATIONS_DIR
    folders.append(QStringLiteral(KEELMARK_INSTALL_TRANSLATIONS_DIR));
#endif
    return folders;
}

QTranslator* Translations::Install(QCoreApplication& app, const QLocale& locale, const QStringList& folders)
{
    auto* own = new QTranslator(&app);
    for (const QString& folder : folders) {
        if (!own->load(locale, QStringLiteral("keelmark"), QStringLiteral("_"), folder))
            continue;
        app.installTranslator(own);
        // Qt's buttons and standard dialogs follow only when the editor's own texts do,
        // so that a language the editor lacks does not leave its windows half translated.
        auto* qt = new QTranslator(&app);
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(qt);
        else
            delete qt;
        return own;
    }
    delete own;
    return nullptr;
}

} // namespace keelmark::gui
