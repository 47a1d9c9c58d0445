// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/CShipPage.h"
#include "rules/WeaponSlotRules.h"

#include <QColor>
#include <QPointer>

#include <array>
#include <span>
#include <vector>

class QGroupBox;

namespace keelmark::gui {

class CColorCellButton;
class CWeaponEditDialogBase;
class PrivateMessage;

/// What the pages with weapon hard points share (the ship's Weapons page and the
/// fighter's General page): the slot fields, the grid of colour cells that shows them,
/// and the weapon edit dialog that edits them one slot at a time. A cell click opens the
/// dialog on the cell's slot and page; the dialog and its pages report every choice with
/// a posted private message, which the page stores in the slot before it reloads the
/// dialog, guides the user to the next page and recomputes the point value. An
/// incomplete slot is checked before the dialog leaves it.
///
/// The page holds the dialog by a guarded pointer: a dialog that was closed is never
/// touched again, and messages that arrive after it closed are ignored.
class CWeaponSlotPage : public CShipPage {
    Q_OBJECT
public:
    /// The columns of a slot, in grid order.
    enum class SlotColumn { Number, Type, Arc, Shots };

    /// The texts of one slot.
    struct Slot {
        QString number;
        QString type;
        QString arc;
        QString shots;  ///< fighter slots only
    };

    int SlotCount() const { return static_cast<int>(m_slots.size()); }
    /// The texts of slot `slot` (0-based).
    const Slot& SlotValues(int slot) const { return m_slots[static_cast<std::size_t>(slot)]; }
    /// The slot the dialog shows (0-based).
    int CurrentSlot() const { return m_current; }
    /// The open weapon edit dialog, or nullptr.
    CWeaponEditDialogBase* Editor() const;
    /// The cell of `slot` (0-based) in `column`; nullptr for a column the page lacks.
    CColorCellButton* Cell(int slot, SlotColumn column) const;

    /// The check the dialog runs before it leaves a slot, run before the shown ship is
    /// left: passes when the dialog is closed or its slot is empty or complete, or when
    /// the user lets the incomplete slot be emptied; false when the user chose to
    /// complete it (the dialog then shows the missing value's page).
    bool CheckSlotBeforeLeavingShip();

    /// The slot cells stand for the slot columns.
    QWidget* ControlOfColumn(int column) const override;

    /// The background of a cell whose slot the layout does not offer.
    static QColor MenuColor();

    /// The template ids of one slot's cells; `shots` is 0 where slots have no shots.
    struct CellIds {
        int number;
        int type;
        int arc;
        int shots;
    };
    /// The record columns of slot `slot` (1-based); `shots` is nullptr without shots.
    struct SlotColumns {
        int (*number)(int slot);
        int (*type)(int slot);
        int (*arc)(int slot);
        int (*shots)(int slot);
    };

protected:
    CWeaponSlotPage(PageHost& host, const QString& caption, std::span<const CellIds> cells,
                    SlotColumns columns, QWidget* parent = nullptr);
    ~CWeaponSlotPage() override;

    /// A group box of the grid rows of slots `first` to `last` (1-based): the heads
    /// "Num", "Type", "Arc" (and "Shots"), then one row per slot with its number and
    /// its cells.
    QGroupBox* MakeSlotGroup(const QString& title, int first, int last);

    /// Copies the slot columns of `record` into the slot fields.
    void LoadSlots(const ShipRecord& record);
    /// Writes the slot fields into their columns, slot by slot.
    void CommitSlots(ShipRecord& record);
    /// Empties every slot field.
    void ClearSlots();
    /// Shows each slot field as the caption of its cell.
    void ShowSlotFields();
    /// Enables a slot's cells by its type: the Type cell always, Num and Arc with a
    /// type, Shots with a type that has shots.
    void UpdateSlotCells(int slot);
    void SetSlotColor(int slot, const QColor& color);

    /// Shows slot `slot` in the dialog, making the dialog first when there is none.
    void RefreshEditor(int slot);
    /// Opens the dialog on `slot` with `page` in front (a cell click).
    void OpenEditor(int slot, WeaponPage page);

    /// Makes the dialog, owned by this page; the page sets itself as its owner page.
    virtual CWeaponEditDialogBase* CreateEditor() = 0;
    /// Gives the dialog slot `slot` and the pictures of the page's interface name.
    virtual void LoadEditorSlot(CWeaponEditDialogBase& editor, int slot) = 0;
    /// Whether a type uses the slot's shots (never for ship slots).
    virtual bool TypeHasShots(const QString& type) const;
    /// After the user chose a type or an arc: empties an arc the slot's type does not
    /// take (none by default).
    virtual void FitArcToType(Slot& slot) const;

    bool event(QEvent* event) override;

private:
    void HandleMessage(const PrivateMessage& message);
    /// The check before the dialog leaves the current slot; false when the user chose
    /// to complete the slot (or the dialog closed meanwhile).
    bool CheckBeforeLeaving();
    void EmptySlot(int slot);
    void OnStep(int step);
    /// Shows the help text of the current slot's cell for the dialog's page.
    void ShowSlotHelp();
    void OnClear();
    void OnDone();
    void OnArcChanged();
    void OnTypeChanged();
    void OnNumberChanged();
    void OnShotsChanged();
    /// After a change of the current slot in the dialog: its fields, cells and dialog
    /// shown anew, the point value recomputed.
    void ShowSlotChange();
    void GuideTo(SlotChange change);
    void DestroyEditor();

    std::vector<CellIds> m_cellIds;
    SlotColumns m_columns;
    std::vector<Slot> m_slots;
    std::vector<std::array<CColorCellButton*, 4>> m_cells;
    int m_current = 0;
    QPointer<CWeaponEditDialogBase> m_editor;
};

} // namespace keelmark::gui
