// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "WeaponDriver.h"

#include "EditorHarness.h"

#include "browser/CKeelmarkView.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "rules/WeaponCatalog.h"
#include "weapons/CKeelmarkPropSheet.h"
#include "weapons/CWeaponArc.h"
#include "weapons/CWeaponEditDialog.h"
#include "weapons/CWeaponNumber.h"
#include "weapons/CWeaponType.h"
#include "widgets/CColorCellButton.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/SpecText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>

namespace keelmark::gui::test {

WeaponDriver::WeaponDriver(EditorHarness& editor)
    : m_editor(editor)
{
}

// The order matters. The race button fills the class list, SelectClass then picks from it, and
// only then is the Weapons page brought forward and the posted work handled.
void WeaponDriver::ShowShip(int raceButtonId, const QString& className) const
{
    CKeelmarkView& view = m_editor.View();
    Click(findControl<QAbstractButton>(&view, raceButtonId));
    SelectClass(className);
    view.ShipSheet()->setCurrentWidget(view.WeaponsPage());
    Settle();
}

void WeaponDriver::SelectClass(const QString& className) const
{
    auto* classBox = findControl<QComboBox>(&m_editor.View(), CKeelmarkView::kClassBox);
    // MatchFixedString alone compares without case. Together with MatchCaseSensitive it asks for
    // the whole name in its exact case. A class that is not listed stops the run with qFatal.
    const int index = classBox->findText(className, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        qFatal("No class %s in the list", qPrintable(className));
    classBox->setCurrentIndex(index);
    // Emitted by hand because setCurrentIndex does not emit activated, the signal the view handles
    // for a user's choice.
    emit classBox->activated(index);
    Settle();
}

KeelmarkHeavyWeapon& WeaponDriver::Page() const
{
    return *m_editor.View().WeaponsPage();
}

CWeaponEditDialog* WeaponDriver::Dialog() const
{
    return Page().WeaponEditor();
}

CColorCellButton* WeaponDriver::Cell(int slot, CWeaponSlotPage::SlotColumn column) const
{
    // Slots are counted from 1 here and from 0 on the page, so slot 1 is the page's cell 0.
    return Page().Cell(slot - 1, column);
}

void WeaponDriver::ClickCell(int slot, CWeaponSlotPage::SlotColumn column) const
{
    Click(Cell(slot, column));
}

CMyBitmapButton* WeaponDriver::TypeButton(const QString& code) const
{
    // FindShipWeaponType gives the type's row counted from 1, with 0 for an unknown code, which
    // stops the run. The row then picks the type page's button.
    const int row = FindShipWeaponType(ToSpecBytes(code));
    if (row == 0)
        qFatal("No type %s", qPrintable(code));
    return Dialog()->TypePage()->TypeButton(row);
}

CMyBitmapButton* WeaponDriver::ArcButton(const QString& code) const
{
    // Reload codes go to the reload buttons by their number, so "2" is reload button 2. Any other
    // code goes through FindShipArc, where a negative index means the arc is unknown.
    if (IsReloadCode(ToSpecBytes(code)))
        return Dialog()->ArcPage()->ReloadButton(code.toInt());
    const int index = FindShipArc(ToSpecBytes(code));
    if (index < 0)
        qFatal("No arc %s", qPrintable(code));
    return Dialog()->ArcPage()->ArcButton(index);
}

void WeaponDriver::ChooseType(const QString& code) const
{
    CWeaponType* page = Dialog()->TypePage();
    const int row = FindShipWeaponType(ToSpecBytes(code));
    // A type of the hidden group is reached through its group button first.
    const bool seeking = kShipWeaponTypes[static_cast<std::size_t>(row - 1)].group == WeaponGroup::Seeking;
    if ((page->GroupChoice() == CWeaponType::kSeeking) != seeking)
        Click(findControl<QAbstractButton>(page, seeking ? CWeaponType::kSeekingRadio : CWeaponType::kDirectFireRadio));
    Click(TypeButton(code));
}

void WeaponDriver::ChooseArc(const QString& code) const
{
    Click(ArcButton(code));
}

void WeaponDriver::ChooseNumber(int number) const
{
    Click(Dialog()->NumberPage()->NumberButton(number));
}

void WeaponDriver::ShowDialogPage(WeaponPage page) const
{
    QTabBar* tabs = Dialog()->Sheet()->tabBar();
    // The tab is pressed at the middle of its rectangle. A WeaponPage value doubles as the tab's
    // index in the dialog's sheet.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(static_cast<int>(page)).center());
    Settle();
}

void WeaponDriver::ClickDialogButton(int id) const
{
    Click(findControl<QAbstractButton>(Dialog(), id));
}

CWeaponSlotPage::Slot WeaponDriver::SlotOnPage(int slot) const
{
    // Slot counted from 1, as in Cell.
    return Page().SlotValues(slot - 1);
}

WeaponPage WeaponDriver::DialogPage() const
{
    return Dialog()->CurrentPage();
}

QString WeaponDriver::CurrentText(int id) const
{
    return findControl<QLabel>(Dialog(), id)->text();
}

void WeaponDriver::Settle()
{
    // Posted events, such as those a click's handlers queue, are delivered first. processEvents
    // then handles whatever else is pending, so the next step sees the widgets in the state a user
    // would see them.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void WeaponDriver::Click(QAbstractButton* button)
{
    if (!button)
        qFatal("No such button");
    // A user can press only a shown, enabled button, so such a button stops the run instead of
    // taking a click no user could make. The message names the button by its accessible name.
    if (!button->isVisible() || !button->isEnabled())
        qFatal("Button %s cannot be clicked", qPrintable(button->accessibleName()));
    // Settling after every click lets what the click posted be handled before the next step reads
    // the widgets.
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

} // namespace keelmark::gui::test
