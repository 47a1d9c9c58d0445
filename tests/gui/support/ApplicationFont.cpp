// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Every GUI test runs with the same sans font, whatever the machine's default is: checks
// that text fits its control (a cell, a button) must not pass on one machine and fail on
// another whose default sans is monospace. The font keeps the size the platform gives.

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace {

void UseTestFont()
{
    // Only a GUI application has fonts (a core test application has none to set).
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QString path = QStringLiteral(KEELMARK_TEST_FONT);
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        qFatal("The GUI tests need the font %s (Debian package fonts-dejavu-core; "
               "scripts/setup-deps.sh installs it), and it cannot be loaded.",
               qPrintable(path));
    QFont font = QGuiApplication::font();
    font.setFamilies(families);
    QGuiApplication::setFont(font);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(UseTestFont)
