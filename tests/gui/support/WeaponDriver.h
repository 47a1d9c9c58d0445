// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/CWeaponSlotPage.h"
#include "rules/WeaponSlotRules.h"

#include <QString>

class QAbstractButton;
class QLabel;

namespace keelmark::gui {
class CColorCellButton;
class CMyBitmapButton;
class CWeaponEditDialog;
class KeelmarkHeavyWeapon;
}

namespace keelmark::gui::test {

class EditorHarness;

/// Drives the Weapons page and its weapon edit dialog through the real widgets, as a
/// user does: race button, class list, tab, cells and picture buttons. Posted messages
/// are handled at each step, as the event loop would after the click.
class WeaponDriver {
public:
    explicit WeaponDriver(EditorHarness& editor);

    /// Shows ship `className` of race button `raceButtonId` and brings the Weapons page
    /// to the front.
    void ShowShip(int raceButtonId, const QString& className) const;
    /// Selects another class in the class list, as a click in the list does.
    void SelectClass(const QString& className) const;

    KeelmarkHeavyWeapon& Page() const;
    /// The open dialog, or nullptr.
    CWeaponEditDialog* Dialog() const;

    /// The cell of slot `slot` (1 to 25).
    CColorCellButton* Cell(int slot, CWeaponSlotPage::SlotColumn column) const;
    void ClickCell(int slot, CWeaponSlotPage::SlotColumn column) const;

    /// Clicks the type button of `code`, the arc button of `code` (or the reload "1" to
    /// "3"), the number button `number` of the open dialog.
    void ChooseType(const QString& code) const;
    void ChooseArc(const QString& code) const;
    void ChooseNumber(int number) const;
    CMyBitmapButton* TypeButton(const QString& code) const;
    CMyBitmapButton* ArcButton(const QString& code) const;

    /// Brings a page of the dialog to the front by clicking its tab.
    void ShowDialogPage(WeaponPage page) const;
    /// Clicks a push button of the dialog by its control id.
    void ClickDialogButton(int id) const;

    /// The slot's texts on the page (1 to 25).
    CWeaponSlotPage::Slot SlotOnPage(int slot) const;
    /// The dialog's current page.
    WeaponPage DialogPage() const;
    /// The text of a static of the dialog's "Current" box.
    QString CurrentText(int id) const;

    /// Handles everything posted so far, as the event loop does between clicks.
    static void Settle();
    /// Clicks `button` with the mouse and settles.
    static void Click(QAbstractButton* button);

private:
    EditorHarness& m_editor;
};

} // namespace keelmark::gui::test
