// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/CWeaponSlotPage.h"
#include "rules/WeaponSlotRules.h"

#include <QString>

namespace keelmark::gui {
class CColorCellButton;
class CFightDialog;
class CFWeaponEditDialog;
class CMyBitmapButton;
}

namespace keelmark::gui::test {

class EditorHarness;

/// Drives the fighter General page and its weapon edit dialog through the real widgets,
/// as a user does: race button, class list, cells and picture buttons. Posted messages
/// are handled at each step, as the event loop would after the click.
class FighterDriver {
public:
    explicit FighterDriver(EditorHarness& editor);

    /// Shows fighter `className` of race `race` (1 to 19) on the fighter General page.
    void ShowFighter(int race, const QString& className) const;

    CFightDialog& Page() const;
    /// The open dialog, or nullptr.
    CFWeaponEditDialog* Dialog() const;

    /// The cell of slot `slot` (1 to 5).
    CColorCellButton* Cell(int slot, CWeaponSlotPage::SlotColumn column) const;
    void ClickCell(int slot, CWeaponSlotPage::SlotColumn column) const;

    /// Clicks a picture button of the open dialog: the type of `code`, the arc of `code`,
    /// number `count`, shots `count`.
    void ChooseType(const QString& code) const;
    void ChooseArc(const QString& code) const;
    void ChooseNumber(int count) const;
    void ChooseShots(int count) const;
    CMyBitmapButton* TypeButton(const QString& code) const;
    CMyBitmapButton* ArcButton(const QString& code) const;
    /// Brings a page of the dialog to the front by clicking its tab.
    void ShowDialogPage(WeaponPage page) const;
    /// Clicks a push button of the dialog by its control id.
    void ClickDialogButton(int id) const;

    /// The slot's texts on the page (1 to 5).
    CWeaponSlotPage::Slot SlotOnPage(int slot) const;
    WeaponPage DialogPage() const;
    /// The text of a static of the dialog's "Current" box.
    QString CurrentText(int id) const;

private:
    EditorHarness& m_editor;
};

} // namespace keelmark::gui::test
