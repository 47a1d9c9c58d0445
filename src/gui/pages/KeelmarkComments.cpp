// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/KeelmarkComments.h"

#include "pages/PageHost.h"
#include "rules/Comments.h"
#include "rules/ShipStatistics.h"
#include "spec/Columns.h"
#include "spec/ShipRecord.h"
#include "widgets/ControlId.h"
#include "widgets/SpecText.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace keelmark::gui {

namespace {

// The line break of stored comment and statistics text: ToDisplay turns each one into "\n" for the
// boxes and FromDisplay turns box breaks back into it.
const QString kLineEnd = QStringLiteral("\r\n");

/// A CR LF text as a text box shows it (a box would take a CR for a line break too).
QString ToDisplay(const QString& text)
{
    QString shown = text;
    // Only whole CR LF pairs are replaced, so "a\r\nb" shows as "a\nb" while a lone CR or LF is
    // left in the text as it is.
    shown.replace(kLineEnd, QStringLiteral("\n"));
    return shown;
}

/// The text of a box with CR LF line breaks. The raw text keeps every character as
/// typed (the plain text would turn a no-break space into a space).
QString FromDisplay(const QPlainTextEdit& box)
{
    // A QTextDocument's raw text marks a paragraph end with QChar::ParagraphSeparator and a soft
    // break with QChar::LineSeparator; both become CR LF, so two typed lines "a" and "b" come back
    // as "a\r\nb".
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, kLineEnd);
    text.replace(QChar::LineSeparator, kLineEnd);
    return text;
}

// The button is created without a parent and is reparented once its layout is installed; the
// caption doubles as its accessible name.
QPushButton* MakeButton(const QString& caption, int id)
{
    auto* button = new QPushButton(caption);
    SetControlId(button, id);
    button->setAccessibleName(caption);
    return button;
}

// A caption label, bold when `title` is true; it is used for the About heading and the credit
// headings.
QLabel* MakeCaption(const QString& text, bool title)
{
    auto* label = new QLabel(text);
    if (title) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

// The comments group spans both columns of row 0, with statistics and About side by side below;
// spare height splits 2:3 between the rows and spare width 3:2 between the columns.
KeelmarkComments::KeelmarkComments(PageHost& host, QWidget* parent)
    : CShipPage(host, tr("Comment"), parent)
{
    auto* page = new QGridLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(6);
    page->addWidget(BuildComments(), 0, 0, 1, 2);
    page->addWidget(BuildStatistics(), 1, 0);
    page->addWidget(BuildAbout(), 1, 1);
    page->setRowStretch(0, 2);
    page->setRowStretch(1, 3);
    page->setColumnStretch(0, 3);
    page->setColumnStretch(1, 2);
}

// Creates m_commentsEdit, which every load, commit and text method dereferences, so the
// constructor must run this before any of them.
QWidget* KeelmarkComments::BuildComments()
{
    auto* group = new QGroupBox(tr("User Comments"));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 6);
    m_commentsEdit = new QPlainTextEdit(group);
    SetControlId(m_commentsEdit, kComments);
    m_commentsEdit->setAccessibleName(tr("User Comments"));
    // Enter breaks the line; Tab moves on, as everywhere else on the pages.
    m_commentsEdit->setTabChangesFocus(true);
    m_commentsEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets eventFilter see the box's focus events so it can show the comment field's help.
    m_commentsEdit->installEventFilter(this);
    layout->addWidget(m_commentsEdit, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* exportButton = MakeButton(tr("Export"), kExport);
    QPushButton* importButton = MakeButton(tr("Import"), kImport);
    // Export and Import act on the whole ship through the host; the page itself only forwards the
    // click.
    connect(exportButton, &QPushButton::clicked, this, [this] { Host().OnExportShip(); });
    connect(importButton, &QPushButton::clicked, this, [this] { Host().OnImportShip(); });
    buttons->addWidget(exportButton);
    buttons->addWidget(importButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return group;
}

QWidget* KeelmarkComments::BuildStatistics()
{
    auto* group = new QGroupBox(tr("Ship Statistics"));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 6);
    // Read-only: ShowTexts alone fills this box, from m_statistics.
    m_statisticsEdit = new QPlainTextEdit(group);
    SetControlId(m_statisticsEdit, kStatistics);
    m_statisticsEdit->setAccessibleName(tr("Ship Statistics"));
    m_statisticsEdit->setReadOnly(true);
    m_statisticsEdit->setTabChangesFocus(true);
    m_statisticsEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_statisticsEdit);
    return group;
}

QWidget* KeelmarkComments::BuildAbout()
{
    auto* group = new QGroupBox(tr("About"));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 6);

    auto* icon = new QLabel(group);
    icon->setObjectName(QStringLiteral("applicationIcon"));
    icon->setAccessibleName(QStringLiteral("Keelmark"));
    // The icon is rendered at the widget's device pixel ratio so it stays sharp at 32 logical
    // pixels on high-density screens.
    icon->setPixmap(QIcon(QStringLiteral(":/icons/keelmark.svg")).pixmap(QSize(32, 32), devicePixelRatioF()));
    auto* title = new QHBoxLayout;
    title->addWidget(icon);
    title->addWidget(MakeCaption(QStringLiteral("Keelmark"), true), 1);
    layout->addLayout(title);

    auto* credits = new QGroupBox(tr("Credits"), group);
    auto* names = new QVBoxLayout(credits);
    names->setContentsMargins(6, 4, 6, 6);
    names->setSpacing(1);
    names->addWidget(MakeCaption(tr("Software Development"), true));
    names->addWidget(MakeCaption(tr("The Keelmark developers"), false));
    names->addSpacing(6);
    names->addWidget(MakeCaption(tr("Layout and Graphics Design"), true));
    names->addWidget(MakeCaption(tr("The Keelmark developers"), false));
    layout->addWidget(credits);
    layout->addStretch(1);
    return group;
}

// Clearing m_fighterSheet routes CommitRecord and ControlOfColumn to the remainder column;
// ShowTexts then resets the modified flag, so a load alone never counts as an edit.
void KeelmarkComments::LoadRecord(const ShipRecord& record)
{
    m_fighterSheet = false;
    m_comments = ToQString(LoadComments(record.Column(col::kRemainder)));
    m_statistics = ToQString(ComposeStatisticsText(record));
    ShowTexts();
}

// Setting m_fighterSheet makes later commits and ControlOfColumn use the fighter comment column
// until the next LoadRecord.
void KeelmarkComments::LoadFighterComment(const ShipRecord& record)
{
    m_fighterSheet = true;
    m_comments = ToQString(LoadComments(record.Column(fcol::kComment)));
    m_statistics = ToQString(ComposeFighterStatisticsText(record));
    ShowTexts();
}

// Returns early while the box is unmodified, leaving the column untouched; otherwise the box text
// (CR LF) replaces m_comments and goes through CommitComments with the current column before the
// host writes it.
void KeelmarkComments::CommitRecord(ShipRecord& record)
{
    if (!CommentsEdited())
        return;
    m_comments = FromDisplay(*m_commentsEdit);
    const std::string comments = ToSpecBytes(m_comments);
    if (m_fighterSheet) {
        // A fighter's comments end its row's last stored column.
        Host().SetColumnIfChanged(record, fcol::kComment,
                                  CommitFighterComments(record.Column(fcol::kComment), comments));
        return;
    }
    Host().SetColumnIfChanged(record, col::kRemainder, CommitComments(record.Column(col::kRemainder), comments));
}

// Only the column the current sheet keeps its comments in maps to the comment box; every other
// column gives nullptr.
QWidget* KeelmarkComments::ControlOfColumn(int column) const
{
    return column == (m_fighterSheet ? fcol::kComment : col::kRemainder) ? m_commentsEdit : nullptr;
}

// Emptying both strings and calling ShowTexts clears both boxes and resets the modified flag.
void KeelmarkComments::ClearFields()
{
    m_comments.clear();
    m_statistics.clear();
    ShowTexts();
}

QString KeelmarkComments::CommentsText() const
{
    // While the box is modified its text is taken as it stands; otherwise the text from the last
    // load is returned.
    return CommentsEdited() ? FromDisplay(*m_commentsEdit) : m_comments;
}

bool KeelmarkComments::CommentsEdited() const
{
    // Typing sets the document's modified flag; ShowTexts is what clears it.
    return m_commentsEdit->document()->isModified();
}

void KeelmarkComments::ShowTexts()
{
    // Setting the same text again would move the caret and the view to the start.
    if (FromDisplay(*m_commentsEdit) != m_comments)
        m_commentsEdit->setPlainText(ToDisplay(m_comments));
    // Reset even when the text was not replaced, so edits made before a reload or clear no longer
    // count as edited.
    m_commentsEdit->document()->setModified(false);
    // The statistics box is compared in display form and replaced only when it differs, keeping
    // its scroll position when the text is unchanged.
    if (m_statisticsEdit->toPlainText() != ToDisplay(m_statistics))
        m_statisticsEdit->setPlainText(ToDisplay(m_statistics));
}

bool KeelmarkComments::eventFilter(QObject* watched, QEvent* event)
{
    // Focus entering the comment box shows the comment field's help; the event is still passed on
    // below.
    if (watched == m_commentsEdit && event->type() == QEvent::FocusIn)
        Host().ShowFieldHelp(kComments);
    // The base filter decides whether the event is consumed, so this page never blocks an event on
    // its own.
    return CShipPage::eventFilter(watched, event);
}

} // namespace keelmark::gui
