// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

class QCoreApplication;
class QLocale;
class QTranslator;

namespace keelmark::gui {

/// Finds and installs the editor's translation for the user's language. Translations
/// are Qt Linguist files named keelmark_LANGUAGE.qm (keelmark_de.qm, keelmark_pt_BR.qm);
/// none is needed: without one the editor shows its own English texts.
class Translations {
public:
    /// Where translations are looked for, in order: the program's resources, a
    /// "translations" folder beside the program, and the installed share folder.
    static QStringList Folders();

    /// Installs into `app` the translation for `locale` from the first of `folders`
    /// that has one (a file for the language alone serves a regional locale), together
    /// with Qt's own translation of its standard dialogs and buttons when Qt has one.
    /// Returns the editor's translator (owned by `app`), or nullptr when no folder
    /// has a translation for the locale and nothing was installed.
    static QTranslator* Install(QCoreApplication& app, const QLocale& locale, const QStringList& folders);
};

} // namespace keelmark::gui
