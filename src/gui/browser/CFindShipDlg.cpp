// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/CFindShipDlg.h"

#include "document/ShipBrowser.h"
#include "browser/ShipFindModel.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace keelmark::gui {

CFindShipDlg::CFindShipDlg(CKeelmarkDoc& document, ShipBrowser& browser, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_browser(browser)
    , m_model(new ShipFindModel(document.Table(), this))
{
    setObjectName(QStringLiteral("CFindShipDlg"));
    setWindowTitle(tr("Find Ship"));
    setAccessibleName(tr("Find Ship"));
    // Modeless, so the user can keep working in the browser while the results stay listed.
    setModal(false);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("findText"));
    m_search->setPlaceholderText(tr("Class or full name"));
    m_search->setClearButtonEnabled(true);
    auto* label = new QLabel(tr("&Find:"), this);
    label->setBuddy(m_search);
    m_search->setAccessibleName(tr("Find"));
    m_search->setAccessibleDescription(tr("Any part of a class or full name, in any letter case"));
    // The filter in eventFilter passes Up, Down, Page Up and Page Down from this field on to the
    // result list.
    m_search->installEventFilter(this);

    m_results = new QTableView(this);
    m_results->setObjectName(QStringLiteral("findResults"));
    m_results->setAccessibleName(tr("Ships found"));
    m_results->setModel(m_model);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setSelectionMode(QAbstractItemView::SingleSelection);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setTabKeyNavigation(false);
    m_results->setWordWrap(false);
    m_results->verticalHeader()->hide();
    m_results->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the font height plus 4 pixels. For example, a 13-pixel font gives 17-pixel
    // rows.
    m_results->verticalHeader()->setDefaultSectionSize(m_results->fontMetrics().height() + 4);
    m_results->horizontalHeader()->setStretchLastSection(true);
    // The width of 'M' in the dialog font sets the starting column widths of 9 and 8 em. showEvent
    // can only widen them later.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    m_results->setColumnWidth(ShipFindModel::kRaceColumn, 9 * em);
    m_results->setColumnWidth(ShipFindModel::kClassColumn, 8 * em);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("findCount"));
    m_count->setAccessibleName(tr("Ships found count"));

    auto* buttons = new QDialogButtonBox(this);
    // As the default button, Show is what Enter presses while the search field has the focus.
    m_showButton = buttons->addButton(tr("&Show"), QDialogButtonBox::AcceptRole);
    m_showButton->setAccessibleName(tr("Show"));
    m_showButton->setDefault(true);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setAccessibleName(tr("Close"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_search, 0, 1);
    layout->addWidget(m_results, 1, 0, 1, 2);
    layout->addWidget(m_count, 2, 0, 1, 2);
    layout->addWidget(buttons, 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    // The dialog opens 42 em wide and 26 text lines tall.
    resize(42 * em, 26 * fontMetrics().height());

    connect(m_search, &QLineEdit::textChanged, this, &CFindShipDlg::OnSearchEdited);
    // Enter reaches the default button from the list too.
    connect(m_results, &QAbstractItemView::clicked, this, &CFindShipDlg::ShowResult);
    // The signal drops the bool that ShowChosenShip returns. A failed show leaves the dialog as it
    // is.
    connect(m_showButton, &QPushButton::clicked, this, &CFindShipDlg::ShowChosenShip);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Each table edit, including undo and redo, is passed to the model so the listed rows stay
    // valid. The count is then recounted.
    connect(&document.Editor(), &TableEditor::TableChanged, this, [this](const TableChange& change) {
        m_model->Follow(change);
        UpdateCount();
    });
    // With the search field still empty, this shows the prompt text and disables Show.
    UpdateCount();
}

bool CFindShipDlg::ShowChosenShip()
{
    QModelIndex chosen = m_results->currentIndex();
    // With nothing current, the first row is tried. When the model has no rows, ShowResult rejects
    // the index through its negative table row.
    if (!chosen.isValid())
        chosen = m_model->index(0, 0);
    return ShowResult(chosen);
}

bool CFindShipDlg::ShowResult(const QModelIndex& index)
{
    // Maps the model's row to the document table's row. A negative row means no ship, and the
    // browser is not asked.
    const int row = m_model->TableRow(index.row());
    return row >= 0 && m_browser.ShowRow(row);
}

void CFindShipDlg::OnSearchEdited(const QString& text)
{
    m_model->Search(text);
    if (m_model->MatchCount() > 0)
        m_results->setCurrentIndex(m_model->index(0, 0));
    UpdateCount();
}

void CFindShipDlg::UpdateCount()
{
    const int count = m_model->MatchCount();
    // An empty search field wins over the count and shows the prompt. Otherwise, for example, 3
    // matches read "3 ships found." and 1 match reads "1 ship found.".
    if (m_search->text().isEmpty())
        m_count->setText(tr("Type a class or full name."));
    else if (count == 0)
        m_count->setText(tr("No ship found."));
    else
        m_count->setText(count == 1 ? tr("1 ship found.") : tr("%1 ships found.").arg(count));
    // Show is enabled whenever the model holds a match, whatever the label says.
    m_showButton->setEnabled(count > 0);
}

void CFindShipDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The race and class columns hold the widest of the file's names, so none is cut
    // short; the full name takes the rest.
    const auto [race, className] = m_model->WidestRaceAndClass(m_results->fontMetrics());
    // The margin covers the focus frame on both sides plus 6 pixels. For example, a frame margin
    // of 1 gives 2*(1+1)+6 = 10 pixels.
    const int margin = 2 * (m_results->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_results) + 1) + 6;
    // Through std::max a column only grows, so a width the user widened by hand is kept on each
    // later show.
    m_results->setColumnWidth(ShipFindModel::kRaceColumn,
                              std::max(m_results->columnWidth(ShipFindModel::kRaceColumn), race + margin));
    m_results->setColumnWidth(ShipFindModel::kClassColumn,
                              std::max(m_results->columnWidth(ShipFindModel::kClassColumn), className + margin));
    m_search->setFocus();
    // Selecting the old search text lets new typing replace it.
    m_search->selectAll();
}

bool CFindShipDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The list follows Up, Down, Page Up and Page Down while the search field keeps the
    // focus, so the user can type on.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // A copy of the key is sent to the list so that its current row moves. Returning true
            // keeps the line edit from also acting on the key.
            QKeyEvent forwarded(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(m_results, &forwarded);
            return true;
        }
        default:
            break;
        }
    }
    // All other keys and events get the base handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace keelmark::gui
