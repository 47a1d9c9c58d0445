// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "FighterDriver.h"

#include "EditorHarness.h"
#include "ShipWalk.h"
#include "WeaponDriver.h"

#include "browser/CKeelmarkView.h"
#include "fighters/CFWeaponArc.h"
#include "fighters/CFWeaponEditDialog.h"
#include "fighters/CFWeaponNumber.h"
#include "fighters/CFWeaponType.h"
#include "pages/CFightDialog.h"
#include "rules/WeaponCatalog.h"
#include "weapons/CKeelmarkPropSheet.h"
#include "widgets/CColorCellButton.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/SpecText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>
#include <QTest>

namespace keelmark::gui::test {

// The driver keeps only a reference, so the harness must outlive it.
FighterDriver::FighterDriver(EditorHarness& editor)
    : m_editor(editor)
{
}

void FighterDriver::ShowFighter(int race, const QString& className) const
{
    // ShowShip picks the race and class; a missing class fails the test before any page is shown.
    if (!ShowShip(m_editor, race, className))
        qFatal("No fighter %s", qPrintable(className));
    ShowPage(m_editor, &Page());
    // Posted messages are handled now, so the page is filled in before the test reads it.
    WeaponDriver::Settle();
}

CFightDialog& FighterDriver::Page() const
{
    return *m_editor.View().FighterPage();
}

CFWeaponEditDialog* FighterDriver::Dialog() const
{
    return Page().WeaponEditor();
}

CColorCellButton* FighterDriver::Cell(int slot, CWeaponSlotPage::SlotColumn column) const
{
    // Tests count slots from 1, the page from 0: slot 1 is cell 0 and slot 5 is cell 4.
    return Page().Cell(slot - 1, column);
}

void FighterDriver::ClickCell(int slot, CWeaponSlotPage::SlotColumn column) const
{
    WeaponDriver::Click(Cell(slot, column));
}

CMyBitmapButton* FighterDriver::TypeButton(const QString& code) const
{
    const int row = FindFighterWeaponType(ToSpecBytes(code));
    // The type search reports a miss as 0, so 0 is never a type row.
    if (row == 0)
        qFatal("No fighter type %s", qPrintable(code));
    // Dialog() is nullptr when no dialog is open, so the type, arc, number and shots helpers need
    // one open.
    return Dialog()->TypePage()->TypeButton(row);
}

CMyBitmapButton* FighterDriver::ArcButton(const QString& code) const
{
    // Unlike the type search, the arc search reports a miss with a negative index, so 0 is a valid
    // arc.
    const int index = FindFighterArc(ToSpecBytes(code));
    if (index < 0)
        qFatal("No fighter arc %s", qPrintable(code));
    return Dialog()->ArcPage()->ArcButton(index);
}

void FighterDriver::ChooseType(const QString& code) const
{
    WeaponDriver::Click(TypeButton(code));
}

void FighterDriver::ChooseArc(const QString& code) const
{
    WeaponDriver::Click(ArcButton(code));
}

void FighterDriver::ChooseNumber(int count) const
{
    WeaponDriver::Click(Dialog()->NumberPage()->NumberButton(count));
}

void FighterDriver::ChooseShots(int count) const
{
    WeaponDriver::Click(Dialog()->NumberPage()->ShotsButton(count));
}

void FighterDriver::ShowDialogPage(WeaponPage page) const
{
    QTabBar* tabs = Dialog()->Sheet()->tabBar();
    // The WeaponPage value is used as the tab index, so the enum order must match the tab order.
    // The click lands on the middle of that tab.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(static_cast<int>(page)).center());
    WeaponDriver::Settle();
}

void FighterDriver::ClickDialogButton(int id) const
{
    WeaponDriver::Click(findControl<QAbstractButton>(Dialog(), id));
}

CWeaponSlotPage::Slot FighterDriver::SlotOnPage(int slot) const
{
    // The same 1-based slot numbering as Cell.
    return Page().SlotValues(slot - 1);
}

WeaponPage FighterDriver::DialogPage() const
{
    return Dialog()->CurrentPage();
}

QString FighterDriver::CurrentText(int id) const
{
    // A missing label is not checked here; the id must name a QLabel of the open dialog.
    return findControl<QLabel>(Dialog(), id)->text();
}

} // namespace keelmark::gui::test
