// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/KeelmarkHeavyWeapon.h"

#include "data/HardpointLayouts.h"
#include "pages/PageHost.h"
#include "rules/WeaponSlotRules.h"
#include "spec/Columns.h"
#include "spec/ShipRecord.h"
#include "weapons/CWeaponEditDialog.h"
#include "widgets/HardpointColors.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace keelmark::gui {

namespace {

// Num, Type and Arc cells of slots 1 to 25.
constexpr std::array<CWeaponSlotPage::CellIds, col::kSlotCount> kCells{{
    {1098, 1220, 1242, 0}, {1100, 1223, 1244, 0}, {1102, 1226, 1246, 0}, {1104, 1228, 1248, 0},
    {1112, 1230, 1250, 0}, {1120, 1232, 1253, 0}, {1128, 1234, 1256, 0}, {1136, 1236, 1260, 0},
    {1146, 1238, 1262, 0}, {1217, 1240, 1265, 0}, {1106, 1273, 1296, 0}, {1108, 1275, 1298, 0},
    {1110, 1277, 1300, 0}, {1114, 1279, 1302, 0}, {1116, 1282, 1304, 0}, {1122, 1285, 1306, 0},
    {1130, 1288, 1308, 0}, {1138, 1290, 1310, 0}, {1148, 1292, 1312, 0}, {1268, 1294, 1368, 0},
    {1118, 1315, 1325, 0}, {1124, 1317, 1327, 0}, {1126, 1319, 1329, 0}, {1132, 1321, 1331, 0},
    {1134, 1323, 1334, 0},
}};

// Each slot's number, type and arc are stored in the columns these functions give; the fourth
// column function is nullptr, as the fourth cell id is 0 in every entry of kCells.
constexpr CWeaponSlotPage::SlotColumns kColumns{col::SlotNumColumn, col::SlotTypeColumn,
                                                 col::SlotArcColumn, nullptr};

// Maps a layout mark to its hard-point colour; None, and any value the switch does not return for,
// gets the plain menu colour.
QColor ColorOf(HardpointMark mark)
{
    switch (mark) {
    case HardpointMark::Heavy:
        return HardpointColors::Heavy();
    case HardpointMark::Weapon:
        return HardpointColors::Weapon();
    case HardpointMark::Special:
        return HardpointColors::Special();
    case HardpointMark::None:
        break;
    }
    return CWeaponSlotPage::MenuColor();
}

} // namespace

// Slots 1 to 10 and 11 to 20 fill the first two columns, and slots 21 to 25 sit above the heavy
// weapon fields in the third; ShowSlotFields shows the empty slots before any ship is loaded.
KeelmarkHeavyWeapon::KeelmarkHeavyWeapon(PageHost& host, QWidget* parent)
    : CWeaponSlotPage(host, tr("Weapons"), kCells, kColumns, parent)
{
    auto* page = new QGridLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(6);
    page->addWidget(MakeSlotGroup(tr("Heavy Weapon"), 1, 10), 0, 0, 2, 1, Qt::AlignTop);
    page->addWidget(MakeSlotGroup(tr("Weapon"), 11, 20), 0, 1, 2, 1, Qt::AlignTop);
    page->addWidget(MakeSlotGroup(tr("Weapon"), 21, 25), 0, 2, Qt::AlignTop);
    page->addWidget(BuildHeavyWeapons(), 1, 2);
    page->setRowStretch(1, 1);
    page->setColumnStretch(3, 1);
    ShowSlotFields();
}

QWidget* KeelmarkHeavyWeapon::BuildHeavyWeapons()
{
    auto* column = new QWidget(this);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    stack->addWidget(MakeGroup(tr("T Bombs"),
                               {{QT_TRANSLATE_NOOP("ShipPage", "Base"), BindEdit(kTBombsBase, col::kTBombsBase)},
                                {QT_TRANSLATE_NOOP("ShipPage", "Max"), BindEdit(kTBombsMax, col::kTBombsMax)}}));
    stack->addWidget(MakeGroup(tr("Nuclear Mine"),
                               {{QT_TRANSLATE_NOOP("ShipPage", "Base"), BindEdit(kNuclearMineBase, col::kNuclearMineBase)},
                                {QT_TRANSLATE_NOOP("ShipPage", "Max"), BindEdit(kNuclearMineMax, col::kNuclearMineMax)}}));
    auto* drone = new QGroupBox(tr("Drone Control"), column);
    auto* droneLayout = new QVBoxLayout(drone);
    droneLayout->setContentsMargins(6, 4, 6, 4);
    QLineEdit* droneControl = BindEdit(kDroneControl, col::kDroneControl);
    droneControl->setAccessibleName(tr("Drone Control"));
    droneLayout->addWidget(droneControl);
    stack->addWidget(drone);
    stack->addStretch(1);
    // The fields are named after their group too: there are two "Base" and two "Max".
    for (const auto& [id, name] : {std::pair{kTBombsBase, QT_TR_NOOP("T Bombs Base")}, std::pair{kTBombsMax, QT_TR_NOOP("T Bombs Max")},
                                   std::pair{kNuclearMineBase, QT_TR_NOOP("Nuclear Mine Base")},
                                   std::pair{kNuclearMineMax, QT_TR_NOOP("Nuclear Mine Max")}}) {
        // A field not found is skipped; tr(name) translates the text marked with QT_TR_NOOP in
        // this class's context.
        if (Field* field = FindField(id))
            field->control->setAccessibleName(tr(name));
    }
    const DialogUnits units = DialogUnits::ForDialogFont();
    // Every field bound so far, which on this page is the five heavy weapon fields, gets the same
    // width of 28 dialog units.
    for (const Field& field : Fields())
        field.control->setFixedWidth(units.X(28));
    return column;
}

int KeelmarkHeavyWeapon::NumberCellId(int slot)
{
    // `slot` is 1-based, so slot 1 reads kCells[0]; there is no range check, and callers must pass
    // 1 to 25.
    return kCells[static_cast<std::size_t>(slot - 1)].number;
}

int KeelmarkHeavyWeapon::TypeCellId(int slot)
{
    return kCells[static_cast<std::size_t>(slot - 1)].type;
}

int KeelmarkHeavyWeapon::ArcCellId(int slot)
{
    return kCells[static_cast<std::size_t>(slot - 1)].arc;
}

CWeaponEditDialog* KeelmarkHeavyWeapon::WeaponEditor() const
{
    // The cast relies on CreateEditor being the only place the editor is made, always as a
    // CWeaponEditDialog.
    return static_cast<CWeaponEditDialog*>(Editor());
}

void KeelmarkHeavyWeapon::LoadRecord(const ShipRecord& record)
{
    LoadSlots(record);
    // The interface name is stored before ColorCells, which looks up the layout by it, and before
    // the editor is refreshed, since LoadEditorSlot loads pictures for it.
    m_interfaceName = ToQString(record.Column(col::kInterface));
    LoadColumns(record);
    ColorCells();
    // An open edit dialog is refreshed for the current slot so it shows the new ship's values, not
    // the old one's.
    if (Editor())
        RefreshEditor(CurrentSlot());
    ShowSlotFields();
    ShowFields();
}

void KeelmarkHeavyWeapon::CommitRecord(ShipRecord& record)
{
    // Typed heavy weapon values are read into the fields before CommitColumns writes them.
    ReadFields();
    CommitSlots(record);
    CommitColumns(record);
}

void KeelmarkHeavyWeapon::ClearFields()
{
    ClearSlots();
    ShowSlotFields();
    CShipPage::ClearFields();
}

void KeelmarkHeavyWeapon::ColorCells()
{
    // Without a layout for the interface every slot gets the plain menu colour.
    const HardpointLayout* layout = Host().FindLayout(ToSpecBytes(m_interfaceName));
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // The loop index is 0-based for slotCodes and SetSlotColor, while MarkOfSlot takes the
        // 1-based slot number, so index 0 is slot 1.
        SetSlotColor(slot, layout ? ColorOf(MarkOfSlot(slot + 1, layout->slotCodes[static_cast<std::size_t>(slot)]))
                                  : MenuColor());
        // The cells follow the slot's type whether or not layouts are loaded.
        UpdateSlotCells(slot);
    }
}

CWeaponEditDialogBase* KeelmarkHeavyWeapon::CreateEditor()
{
    // The dialog is parented to the page's top-level window.
    return new CWeaponEditDialog(Host(), window());
}

void KeelmarkHeavyWeapon::FitArcToType(Slot& slot) const
{
    // SelectShipArc decides whether the current arc fits the slot's type; when it says to clear,
    // the arc is emptied and the type is kept.
    if (SelectShipArc(ToSpecBytes(slot.type), ToSpecBytes(slot.arc)).clearArc)
        slot.arc.clear();
}

void KeelmarkHeavyWeapon::LoadEditorSlot(CWeaponEditDialogBase& editor, int slot)
{
    auto& dialog = static_cast<CWeaponEditDialog&>(editor);
    const Slot& values = SlotValues(slot);
    // The 0-based slot index becomes the 1-based number the dialog shows, and the pictures follow
    // the interface of the shown ship.
    dialog.LoadWeapon(slot + 1, values.number, values.type, values.arc);
    dialog.LoadPictures(m_interfaceName);
}

} // namespace keelmark::gui
