// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "app/CAboutDlg.h"

#include "util/Version.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keelmark::gui {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About Keelmark"));
    setObjectName(QStringLiteral("CAboutDlg"));

    // Every widget gets this dialog as parent, and the two inner layouts pass to `layout` through
    // addLayout, so the dialog owns them all.
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("applicationIcon"));
    // The SVG resource is rendered at 48 by 48 pixels. Top alignment keeps it level with the
    // version line when the text column is taller.
    icon->setPixmap(QIcon(QStringLiteral(":/icons/keelmark.svg")).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    // ProgramVersion gives plain "MAJOR.MINOR.PATCH" text, which fromLatin1 takes byte for byte.
    auto* name = new QLabel(tr("<b>Keelmark</b> Version %1").arg(QString::fromLatin1(ProgramVersion())), this);
    name->setObjectName(QStringLiteral("versionLabel"));
    auto* credits = new QLabel(tr(
        "Credits:<br><br>"
        "<i>Software Development</i><br>The Keelmark developers<br><br>"
        "<i>Layout and Graphics Design</i><br>The Keelmark developers"), this);
    auto* notice = new QLabel(tr(
        "Copyright \u00A9 2026 Norrvik Software Group.\n"
        "Keelmark is an independent editor for game data files;\n"
        "it is provided as is, without warranty of any kind."), this);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(credits);
    text->addWidget(notice);

    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addLayout(text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // OK accepts the dialog, which ends the exec in CMainFrame::ShowAbout.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // The dialog takes the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace keelmark::gui
