// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/CWeaponSlotPage.h"

#include "pages/PageHost.h"
#include "spec/ShipRecord.h"
#include "weapons/CWeaponEditDialogBase.h"
#include "widgets/CColorCellButton.h"
#include "widgets/ControlId.h"
#include "widgets/DialogUnits.h"
#include "widgets/PrivateMessage.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <string>

namespace keelmark::gui {

namespace {

// Heads are only marked for translation here and translated at use; index 0 to 3 is Num, Type,
// Arc, Shots, the cell column order of MakeSlotGroup.
constexpr std::array<const char*, 4> kColumnHeads{QT_TRANSLATE_NOOP("WeaponSlots", "Num"), QT_TRANSLATE_NOOP("WeaponSlots", "Type"),
                                                  QT_TRANSLATE_NOOP("WeaponSlots", "Arc"), QT_TRANSLATE_NOOP("WeaponSlots", "Shots")};

QString ColumnHead(int column)
{
    // column must lie in 0 to 3; the array is indexed without a check.
    return QCoreApplication::translate("WeaponSlots", kColumnHeads[static_cast<std::size_t>(column)]);
}
/// Cell widths in dialog units, by column: a count, a type code, an arc code, a count.
constexpr std::array<int, 4> kCellWidths{20, 34, 30, 20};
constexpr int kCellHeight = 11;

/// A slot's texts as the core's rules read them.
struct SlotBytes {
    // Each text is converted once with ToSpecBytes; View gathers the four for one call of the
    // rules.
    explicit SlotBytes(const CWeaponSlotPage::Slot& slot)
        : number(ToSpecBytes(slot.number))
        , type(ToSpecBytes(slot.type))
        , arc(ToSpecBytes(slot.arc))
        , shots(ToSpecBytes(slot.shots))
    {
    }
    SlotTexts View() const { return {number, type, arc, shots}; }

    std::string number;
    std::string type;
    std::string arc;
    std::string shots;
};

} // namespace

// One Slot and one row of cells per CellIds entry; slot i (1-based) uses entry i-1.
CWeaponSlotPage::CWeaponSlotPage(PageHost& host, const QString& caption, std::span<const CellIds> cells,
                                 SlotColumns columns, QWidget* parent)
    : CShipPage(host, caption, parent)
    , m_cellIds(cells.begin(), cells.end())
    , m_columns(columns)
    , m_slots(cells.size())
    , m_cells(cells.size())
{
    // Cells stay null until MakeSlotGroup makes them, so Cell and the loops skip slots placed in
    // no group.
    for (auto& row : m_cells)
        row.fill(nullptr);
}

CWeaponSlotPage::~CWeaponSlotPage()
{
    // The dialog is a window of its own; it goes with the page that owns it.
    delete m_editor.data();
}

CWeaponEditDialogBase* CWeaponSlotPage::Editor() const
{
    return m_editor;
}

QColor CWeaponSlotPage::MenuColor()
{
    return QApplication::palette("QMenu").color(QPalette::Window);
}

CColorCellButton* CWeaponSlotPage::Cell(int slot, SlotColumn column) const
{
    // A slot out of range gives null; the column is not checked.
    if (slot < 0 || slot >= SlotCount())
        return nullptr;
    return m_cells[static_cast<std::size_t>(slot)][static_cast<std::size_t>(column)];
}

// Builds the cells of slots first to last (1-based): row 0 holds the heads, each slot's row its
// number then its cells. E.g. first 4, last 5 give grid rows 1 and 2 and cell id entries 3 and 4
// (0-based).
QGroupBox* CWeaponSlotPage::MakeSlotGroup(const QString& title, int first, int last)
{
    const DialogUnits units = DialogUnits::ForDialogFont();
    const bool shots = m_columns.shots != nullptr;
    // The Shots column exists only when the page has a shots column accessor.
    const int columnCount = shots ? 4 : 3;
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    for (int column = 0; column < columnCount; ++column) {
        auto* head = new QLabel(ColumnHead(column), group);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, column + 1);
    }
    for (int slot = first; slot <= last; ++slot) {
        const int row = slot - first + 1;
        auto* number = new QLabel(QString::number(slot), group);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(number, row, 0);
        const CellIds& ids = m_cellIds[static_cast<std::size_t>(slot - 1)];
        const std::array<int, 4> cellIds{ids.number, ids.type, ids.arc, ids.shots};
        for (int column = 0; column < columnCount; ++column) {
            const int id = cellIds[static_cast<std::size_t>(column)];
            auto* cell = new CColorCellButton(group);
            SetControlId(cell, id);
            cell->setFixedSize(units.Size(kCellWidths[static_cast<std::size_t>(column)], kCellHeight));
            cell->setAccessibleName(tr("Slot %1 %2").arg(slot).arg(ColumnHead(column)));
            cell->InitCell(QString(), this, id, MenuColor(), Qt::black);
            grid->addWidget(cell, row, column + 1);
            // Column 1 opens the Type page, column 2 the Arc page, Num and Shots both the Number
            // page.
            const WeaponPage page = column == 1   ? WeaponPage::Type
                                    : column == 2 ? WeaponPage::Arc
                                                  : WeaponPage::Number;
            const int index = slot - 1;
            connect(cell, &QAbstractButton::clicked, this, [this, index, page, id] {
                OpenEditor(index, page);
                Host().ShowFieldHelp(id);
            });
            m_cells[static_cast<std::size_t>(index)][static_cast<std::size_t>(column)] = cell;
        }
    }
    // A stretching empty column after the last cell keeps the cells packed to the left.
    grid->setColumnStretch(columnCount + 1, 1);
    return group;
}

// Slot columns are searched slot by slot, Number, Type, Arc, Shots; only a column no slot uses
// falls back to the field table.
QWidget* CWeaponSlotPage::ControlOfColumn(int column) const
{
    for (int slot = 1; slot <= SlotCount(); ++slot) {
        if (m_columns.number(slot) == column)
            return Cell(slot - 1, SlotColumn::Number);
        if (m_columns.type(slot) == column)
            return Cell(slot - 1, SlotColumn::Type);
        if (m_columns.arc(slot) == column)
            return Cell(slot - 1, SlotColumn::Arc);
        if (m_columns.shots && m_columns.shots(slot) == column)
            return Cell(slot - 1, SlotColumn::Shots);
    }
    return CShipPage::ControlOfColumn(column);
}

void CWeaponSlotPage::LoadSlots(const ShipRecord& record)
{
    // Column accessors take 1-based slots while the slot vector is 0-based; without a shots column
    // the shots text is emptied.
    for (int slot = 1; slot <= SlotCount(); ++slot) {
        Slot& values = m_slots[static_cast<std::size_t>(slot - 1)];
        values.number = ToQString(record.Column(m_columns.number(slot)));
        values.type = ToQString(record.Column(m_columns.type(slot)));
        values.arc = ToQString(record.Column(m_columns.arc(slot)));
        values.shots = m_columns.shots ? ToQString(record.Column(m_columns.shots(slot))) : QString();
    }
}

void CWeaponSlotPage::CommitSlots(ShipRecord& record)
{
    // Every slot column is offered to SetColumnIfChanged; Shots only when the page has that
    // column.
    for (int slot = 1; slot <= SlotCount(); ++slot) {
        const Slot& values = m_slots[static_cast<std::size_t>(slot - 1)];
        Host().SetColumnIfChanged(record, m_columns.number(slot), ToSpecBytes(values.number));
        Host().SetColumnIfChanged(record, m_columns.type(slot), ToSpecBytes(values.type));
        Host().SetColumnIfChanged(record, m_columns.arc(slot), ToSpecBytes(values.arc));
        if (m_columns.shots)
            Host().SetColumnIfChanged(record, m_columns.shots(slot), ToSpecBytes(values.shots));
    }
}

// Only the texts are reset; cells keep their text until ShowSlotFields runs.
void CWeaponSlotPage::ClearSlots()
{
    for (Slot& slot : m_slots)
        slot = Slot{};
}

void CWeaponSlotPage::ShowSlotFields()
{
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const Slot& values = m_slots[static_cast<std::size_t>(slot)];
        const std::array<const QString*, 4> texts{&values.number, &values.type, &values.arc, &values.shots};
        for (std::size_t column = 0; column < texts.size(); ++column) {
            CColorCellButton* cell = m_cells[static_cast<std::size_t>(slot)][column];
            // Missing cells, such as Shots on a page without that column, are skipped, and an
            // unchanged text is not set again.
            if (cell && cell->text() != *texts[column])
                cell->setText(*texts[column]);
        }
    }
}

void CWeaponSlotPage::UpdateSlotCells(int slot)
{
    const Slot& values = m_slots[static_cast<std::size_t>(slot)];
    // A slot with no type disables its Num, Arc and Shots cells, and Shots also needs
    // TypeHasShots; the Type cell is never touched here, so an empty slot can still be given a
    // type.
    const bool typed = !values.type.isEmpty();
    for (SlotColumn column : {SlotColumn::Number, SlotColumn::Arc}) {
        if (CColorCellButton* cell = Cell(slot, column))
            cell->setEnabled(typed);
    }
    if (CColorCellButton* shots = Cell(slot, SlotColumn::Shots))
        shots->setEnabled(typed && TypeHasShots(values.type));
}

void CWeaponSlotPage::SetSlotColor(int slot, const QColor& color)
{
    for (CColorCellButton* cell : m_cells[static_cast<std::size_t>(slot)]) {
        if (cell)
            cell->SetBackgroundColor(color);
    }
}

bool CWeaponSlotPage::TypeHasShots(const QString& /*type*/) const
{
    // With no override no type has shots: UpdateSlotCells disables the Shots cell and a type
    // change empties the shots text.
    return false;
}

// Leaves the arc as entered unless a page overrides it.
void CWeaponSlotPage::FitArcToType(Slot& /*slot*/) const
{
}

void CWeaponSlotPage::RefreshEditor(int slot)
{
    // The dialog is made on first use and reused for later slots until it is destroyed.
    if (!m_editor) {
        CWeaponEditDialogBase* editor = CreateEditor();
        editor->SetOwnerPage(this);
        editor->ShareShortcutsOf(window());
        // The dialog first stands over the page's top-left corner.
        editor->move(mapToGlobal(QPoint(0, 0)));
        m_editor = editor;
        editor->show();
    }
    m_current = slot;
    // m_current is set before loading, so the dialog's later messages apply to this slot.
    LoadEditorSlot(*m_editor, slot);
    // Loading another ship shows its slot in the "Current" box at once, not only at the
    // next choice.
    if (m_editor)
        m_editor->ShowFields();
}

void CWeaponSlotPage::OpenEditor(int slot, WeaponPage page)
{
    RefreshEditor(slot);
    // RefreshEditor may lose the dialog, so it is checked before use.
    if (!m_editor)
        return;
    m_editor->SelectPage(page);
    // A dialog whose sheet was hidden shows it again for the chosen page.
    if (m_editor->IsSheetHidden())
        m_editor->ShowSheet();
    m_editor->ShowFields();
    m_editor->raise();
    m_editor->activateWindow();
}

bool CWeaponSlotPage::event(QEvent* event)
{
    if (IsPrivateMessage(event)) {
        HandleMessage(*static_cast<PrivateMessage*>(event));
        // Private messages are consumed here and never reach the base handler.
        return true;
    }
    return CShipPage::event(event);
}

void CWeaponSlotPage::HandleMessage(const PrivateMessage& message)
{
    if (message.Message() == WM_CELL_FOCUS) {
        // Cell focus needs no dialog: the message's first value is the control id whose help is
        // shown.
        Host().ShowFieldHelp(static_cast<int>(message.First()));
        return;
    }
    // The dialog's messages mean nothing once it is closed.
    if (!m_editor)
        return;
    switch (message.Message()) {
    case WM_WEAPON_PREV:
        OnStep(-1);
        break;
    case WM_WEAPON_NEXT:
        OnStep(1);
        break;
    case WM_WEAPON_CLEAR:
        OnClear();
        break;
    case WM_WEAPON_DONE:
        OnDone();
        break;
    case WM_WEAPON_ARC_CHANGED:
        OnArcChanged();
        break;
    case WM_WEAPON_TYPE_CHANGED:
        OnTypeChanged();
        break;
    case WM_WEAPON_NUMBER_CHANGED:
        OnNumberChanged();
        break;
    case WM_WEAPON_SHOTS_CHANGED:
        OnShotsChanged();
        break;
    default:
        break;
    }
}

bool CWeaponSlotPage::CheckBeforeLeaving()
{
    const int result = m_editor->ValidateWeapon();
    // The question runs its own event loop, in which the dialog may have closed.
    if (!m_editor)
        return false;
    // A result of 0 lets the user leave the slot; 2 empties the slot and leaves it if the dialog
    // still exists; any other value keeps the user on the slot.
    if (result == 0)
        return true;
    if (result != 2)
        return false;
    // The slot is emptied, then the dialog reloaded, then the cells repainted, so both show the
    // emptied slot before the point value is recomputed.
    EmptySlot(m_current);
    RefreshEditor(m_current);
    ShowSlotFields();
    // The emptied slot is stored at once, as Clear's is: it is not left for whatever
    // commits the ship next.
    Host().RecalcPointValue();
    return m_editor != nullptr;
}

bool CWeaponSlotPage::CheckSlotBeforeLeavingShip()
{
    // With no dialog open no slot is being edited, so the ship may be left.
    if (!m_editor)
        return true;
    return CheckBeforeLeaving();
}

void CWeaponSlotPage::EmptySlot(int slot)
{
    m_slots[static_cast<std::size_t>(slot)] = Slot{};
    UpdateSlotCells(slot);
}

void CWeaponSlotPage::OnStep(int step)
{
    // The step happens only when the current slot passes the check.
    if (!CheckBeforeLeaving())
        return;
    const int slot = StepSlot(m_current, step, SlotCount());
    RefreshEditor(slot);
    if (!m_editor)
        return;
    if (m_slots[static_cast<std::size_t>(slot)].type.isEmpty())
        m_editor->SelectPage(WeaponPage::Type);
    m_editor->ShowFields();
    ShowSlotHelp();
}

void CWeaponSlotPage::ShowSlotHelp()
{
    // The help box speaks of the cell the dialog now edits: its slot, and the column of
    // the dialog's page.
    const CellIds& ids = m_cellIds[static_cast<std::size_t>(m_current)];
    // With no dialog the type cell's help is shown; a page other than Arc or Number also means the
    // type cell.
    const WeaponPage page = m_editor ? m_editor->CurrentPage() : WeaponPage::Type;
    Host().ShowFieldHelp(page == WeaponPage::Arc ? ids.arc : page == WeaponPage::Number ? ids.number : ids.type);
}

void CWeaponSlotPage::OnClear()
{
    // Cells are repainted before the dialog reloads, and the point value is recomputed only while
    // the dialog is still open.
    EmptySlot(m_current);
    ShowSlotFields();
    RefreshEditor(m_current);
    if (!m_editor)
        return;
    m_editor->ShowFields();
    Host().RecalcPointValue();
}

void CWeaponSlotPage::OnDone()
{
    // The dialog closes only when the slot passes the check.
    if (CheckBeforeLeaving())
        DestroyEditor();
}

void CWeaponSlotPage::GuideTo(SlotChange change)
{
    const SlotBytes bytes(m_slots[static_cast<std::size_t>(m_current)]);
    if (const auto page = GuidedPage(change, bytes.View()))
        m_editor->SelectPage(*page);
}

void CWeaponSlotPage::OnArcChanged()
{
    Slot& slot = m_slots[static_cast<std::size_t>(m_current)];
    // The arc is taken, fitted to the type, and only then used to guide the dialog and shown.
    slot.arc = m_editor->ArcCode();
    FitArcToType(slot);
    GuideTo(SlotChange::Arc);
    ShowSlotChange();
}

void CWeaponSlotPage::OnTypeChanged()
{
    Slot& slot = m_slots[static_cast<std::size_t>(m_current)];
    slot.type = m_editor->TypeCode();
    // Switching to a type without shots empties the shots text, so the next commit writes an empty
    // shots column.
    if (!TypeHasShots(slot.type))
        slot.shots.clear();
    FitArcToType(slot);
    // Cells are enabled for the new type before the dialog reloads.
    UpdateSlotCells(m_current);
    RefreshEditor(m_current);
    if (!m_editor)
        return;
    GuideTo(SlotChange::Type);
    ShowSlotFields();
    m_editor->ShowFields();
    Host().RecalcPointValue();
}

void CWeaponSlotPage::OnNumberChanged()
{
    m_slots[static_cast<std::size_t>(m_current)].number = m_editor->NumberText();
    GuideTo(SlotChange::Number);
    ShowSlotChange();
}

void CWeaponSlotPage::OnShotsChanged()
{
    m_slots[static_cast<std::size_t>(m_current)].shots = m_editor->ShotsText();
    ShowSlotChange();
}

void CWeaponSlotPage::ShowSlotChange()
{
    // Cells first, then the dialog, then the point value; a dialog closed during the reload stops
    // the chain.
    ShowSlotFields();
    RefreshEditor(m_current);
    if (!m_editor)
        return;
    m_editor->ShowFields();
    Host().RecalcPointValue();
}

void CWeaponSlotPage::DestroyEditor()
{
    CWeaponEditDialogBase* editor = m_editor;
    // m_editor is cleared first, so messages arriving before deletion hit HandleMessage's guard;
    // deleteLater defers deletion to the event loop, so code still running in the dialog is not
    // left with a deleted object.
    m_editor = nullptr;
    editor->hide();
    editor->deleteLater();
}

} // namespace keelmark::gui
