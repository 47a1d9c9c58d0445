// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "weapons/CWeaponEditDialogBase.h"

#include "weapons/CKeelmarkPropSheet.h"
#include "weapons/CWeaponPickPage.h"
#include "widgets/ControlId.h"
#include "widgets/PrivateMessage.h"
#include "widgets/PromptService.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>
#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace keelmark::gui {

CWeaponEditDialogBase::CWeaponEditDialogBase(LayoutSource& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_host(host)
{
    setWindowTitle(tr("Weapon Edit"));
    // The dialog font is set here so that sizes converted from dialog units match this dialog's
    // text.
    setFont(DialogUnits::DialogFont());
    setModal(false);
}

const DialogUnits& CWeaponEditDialogBase::Units()
{
    // The units are built once, on the first call, and shared by every dialog afterwards; a later
    // change of the dialog font does not affect them.
    static const DialogUnits units = DialogUnits::ForDialogFont();
    return units;
}

void CWeaponEditDialogBase::BuildCommonControls(const std::vector<CurrentRow>& rows,
                                                const std::vector<CWeaponPickPage*>& pages)
{
    // The sheet comes first, so that Tab starts on the shown page's buttons.
    m_sheet = new CKeelmarkPropSheet(this);
    m_sheet->setAccessibleName(tr("Weapon pages"));
    // The pages are kept for PlaceSheet, which sizes the sheet from them, and for SetOwnerPage.
    m_pages = pages;
    for (CWeaponPickPage* page : pages)
        m_sheet->AddPage(page);
    // All three pages exist from the start; the number page stays in front until the
    // owner page chooses one. The owner shows the sheet when it first opens a slot.
    m_sheet->setCurrentIndex(static_cast<int>(WeaponPage::Number));
    m_sheet->hide();

    // Storing a pointer to each member lets one loop create all six buttons and fill their fields.
    struct Button {
        QPushButton** member;
        int id;
        const char* text;
    };
    const Button buttons[] = {
        {&m_previous, kPrevious, QT_TR_NOOP("&Previous\nWeapon")},
        {&m_next, kNext, QT_TR_NOOP("&Next\nWeapon")},
        {&m_clear, kClear, QT_TR_NOOP("C&lear Weapon")},
        {&m_clearConfirm, kClearConfirm, QT_TR_NOOP("C&onfirm")},
        {&m_clearCancel, kClearCancel, QT_TR_NOOP("&Cancel")},
        {&m_done, kDone, QT_TR_NOOP("&Done Editing")},
    };
    for (const Button& button : buttons) {
        auto* push = new QPushButton(tr(button.text), this);
        SetControlId(push, button.id);
        // No button takes Enter just because it has focus; Done is the default button, so Enter
        // posts WM_WEAPON_DONE.
        push->setAutoDefault(false);
        // The screen reader reads the caption on one line, without its mnemonic.
        push->setAccessibleName(tr(button.text).remove(QLatin1Char('&')).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        *button.member = push;
    }
    m_done->setDefault(true);
    // The buttons change nothing themselves; they post to the owner page, which acts on the
    // message.
    connect(m_previous, &QPushButton::clicked, this, [this] { Post(WM_WEAPON_PREV); });
    connect(m_next, &QPushButton::clicked, this, [this] { Post(WM_WEAPON_NEXT); });
    connect(m_clear, &QPushButton::clicked, this, [this] { ShowClearChoice(true); });
    connect(m_clearCancel, &QPushButton::clicked, this, [this] { ShowClearChoice(false); });
    // Clear only reveals Confirm and Cancel. Confirm posts WM_WEAPON_CLEAR and both Confirm and
    // Cancel hide the pair again.
    connect(m_clearConfirm, &QPushButton::clicked, this, [this] {
        Post(WM_WEAPON_CLEAR);
        ShowClearChoice(false);
    });
    connect(m_done, &QPushButton::clicked, this, [this] { Post(WM_WEAPON_DONE); });
    // The Confirm/Cancel pair starts hidden.
    ShowClearChoice(false);

    auto* current = new QGroupBox(tr("Current"), this);
    auto* grid = new QGridLayout(current);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(3);
    // row starts at -1, so the first row becomes 0. A first row marked besidePrevious still gets a
    // line of its own, because row is still below 0 when it is checked.
    int row = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CurrentRow& info = rows[i];
        auto* label = new QLabel(QCoreApplication::translate("WeaponEditDialog", info.label), current);
        auto* value = new QLabel(current);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setMinimumHeight(Units().Y(11));
        SetControlId(value, info.id);
        value->setAccessibleName(label->text());
        label->setBuddy(value);
        const bool beside = info.besidePrevious && row >= 0;
        if (!beside)
            ++row;
        // A value without a neighbour on its line takes the width of both.
        const bool alone = !beside && (i + 1 == rows.size() || !rows[i + 1].besidePrevious);
        grid->addWidget(label, row, beside ? 2 : 0);
        grid->addWidget(value, row, beside ? 3 : 1, 1, alone ? 3 : 1);
        // Each value label is paired with what it shows, for ShowFields to fill later.
        m_currentStatics.emplace_back(value, info.text);
    }
    // Only the value columns stretch; the label columns keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    m_currentBox = current;

    m_description = new QLabel(this);
    m_description->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text is shown as plain text, so characters in a description are never read as markup.
    m_description->setTextFormat(Qt::PlainText);
    m_description->setWordWrap(true);
    m_description->setMargin(2);
    m_description->setAccessibleName(tr("Description"));
    SetControlId(m_description, kDescription);

    // The picture is created here, but the derived dialog decides its parent and its place.
    m_picture = new QLabel(this);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setAccessibleName(tr("Ship picture"));
    SetControlId(m_picture, kPicture);

}

void CWeaponEditDialogBase::PlaceSheet(QPoint topLeft)
{
    // The pages are placed by dialog units and have no layout; their minimum sizes are
    // the sizes of their templates.
    QSize pages;
    // The sheet's content area must hold the largest page's minimum size in each direction.
    for (const CWeaponPickPage* page : m_pages)
        pages = pages.expandedTo(page->minimumSize());
    QStyleOptionTabWidgetFrame option;
    option.initFrom(m_sheet);
    option.tabBarSize = m_sheet->tabBar()->sizeHint();
    option.shape = m_sheet->tabBar()->shape();
    // The style adds its frame around the pages plus the tab bar's height; expandedTo keeps the
    // sheet from ever being smaller than the pages themselves.
    const QSize frame = m_sheet->style()->sizeFromContents(QStyle::CT_TabWidget, &option,
                                                           pages + QSize(0, option.tabBarSize.height()), m_sheet);
    m_sheet->setGeometry(QRect(topLeft, frame.expandedTo(pages)));
}

void CWeaponEditDialogBase::SetOwnerPage(QObject* owner)
{
    // The pages get the same owner, so their change messages reach the same page. m_pages is
    // filled by BuildCommonControls, so this must be called after it.
    m_owner = owner;
    for (CWeaponPickPage* page : m_pages)
        page->SetOwnerPage(owner);
}

void CWeaponEditDialogBase::SetSlotTexts(int slotNumber, const QString& number, const QString& type,
                                         const QString& arc, const QString& shots)
{
    // The slot number is shown in decimal; shots default to empty for a ship slot.
    m_slotLabel = QString::number(slotNumber);
    m_number = number;
    m_type = type;
    m_arc = arc;
    m_shots = shots;
}

int CWeaponEditDialogBase::ValidateWeapon()
{
    const std::string number = ToSpecBytes(m_number);
    const std::string type = ToSpecBytes(m_type);
    const std::string arc = ToSpecBytes(m_arc);
    const std::string shots = ToSpecBytes(m_shots);
    // The four texts are checked as spec bytes. m_hasShots decides whether a missing shots value
    // counts.
    const auto missing = FirstMissingSlotValue({number, type, arc, shots}, m_hasShots);
    if (!missing)
        return 0;
    // The message is read as Latin-1 using its explicit length, so it needs no terminator.
    const QString message = QString::fromLatin1(missing->message.data(), static_cast<qsizetype>(missing->message.size()));
    // The answer box runs its own event loop; this dialog may be gone when it returns.
    const QPointer<CWeaponEditDialogBase> self(this);
    const PromptService::OkCancelAnswer answer = Prompts().askOkCancel(message);
    // Only Cancel lets the slot be emptied; a question dismissed with Escape or the close
    // box keeps the user on the slot as it stands.
    if (answer == PromptService::OkCancelAnswer::Cancel)
        return 2;
    // A page is selected only on OK, and only if the dialog survived the question.
    if (self && answer == PromptService::OkCancelAnswer::Ok)
        SelectPage(missing->page);
    return 1;
}

void CWeaponEditDialogBase::ShowFields()
{
    for (const auto& [label, shown] : m_currentStatics) {
        // Every CurrentText value other than the first four, which here means Shots, shows
        // m_shots.
        const QString& text = shown == CurrentText::SlotLabel ? m_slotLabel
                              : shown == CurrentText::Number  ? m_number
                              : shown == CurrentText::Type    ? m_type
                              : shown == CurrentText::Arc     ? m_arc
                                                              : m_shots;
        // setText runs only when the text actually differs.
        if (label->text() != text)
            label->setText(text);
    }
}

void CWeaponEditDialogBase::SelectPage(WeaponPage page)
{
    // The sheet's index order is the order in which the pages were given to BuildCommonControls.
    m_sheet->setCurrentIndex(static_cast<int>(page));
}

WeaponPage CWeaponEditDialogBase::CurrentPage() const
{
    return static_cast<WeaponPage>(m_sheet->currentIndex());
}

void CWeaponEditDialogBase::ShowSheet()
{
    m_sheet->show();
}

bool CWeaponEditDialogBase::IsSheetHidden() const
{
    return m_sheet->isHidden();
}

void CWeaponEditDialogBase::ShareShortcutsOf(QWidget* window)
{
    // A null window, or this dialog itself, is ignored.
    if (!window || window == this)
        return;
    // An action answers its shortcut in every window it was added to.
    const auto actions = window->actions();
    // Only actions that have a shortcut are shared, and only those present at the time of the
    // call; actions added to the window later are not picked up.
    for (QAction* action : actions) {
        if (!action->shortcuts().isEmpty())
            addAction(action);
    }
}

void CWeaponEditDialogBase::accept()
{
    // Enter (through the default button) and Escape do not close the dialog; they only ask the
    // owner page to finish.
    Post(WM_WEAPON_DONE);
}

void CWeaponEditDialogBase::reject()
{
    Post(WM_WEAPON_DONE);
}

void CWeaponEditDialogBase::closeEvent(QCloseEvent* event)
{
    // The close is ignored so the dialog stays open until the owner page decides; the owner
    // deletes it when the slot may be left.
    event->ignore();
    Post(WM_WEAPON_DONE);
}

void CWeaponEditDialogBase::Post(int message)
{
    PostPrivateMessage(m_owner, message);
}

void CWeaponEditDialogBase::ShowClearChoice(bool shown)
{
    // Confirm and Cancel are always shown or hidden together.
    m_clearConfirm->setVisible(shown);
    m_clearCancel->setVisible(shown);
}

} // namespace keelmark::gui
