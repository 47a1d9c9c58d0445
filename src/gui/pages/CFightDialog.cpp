// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/CFightDialog.h"

#include "fighters/CFWeaponEditDialog.h"
#include "pages/FieldWidth.h"
#include "pages/ModelFileChooser.h"
#include "pages/PageHost.h"
#include "rules/FieldLimits.h"
#include "rules/WeaponCatalog.h"
#include "spec/Columns.h"
#include "widgets/CColorCellButton.h"
#include "widgets/ControlId.h"
#include "widgets/ShipPictureCache.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <vector>

namespace keelmark::gui {

namespace {

// Num, Type, Arc and Shots cells of slots 1 to 5.
constexpr std::array<CWeaponSlotPage::CellIds, fcol::kSlotCount> kCells{{
    {1400, 1406, 1412, 1444},
    {1401, 1407, 1413, 1445},
    {1402, 1408, 1415, 1447},
    {1403, 1409, 1439, 1449},
    {1404, 1410, 1440, 1451},
}};

constexpr CWeaponSlotPage::SlotColumns kColumns{fcol::SlotNumColumn, fcol::SlotTypeColumn, fcol::SlotArcColumn,
                                                 fcol::SlotShotsColumn};

/// The interface pictures are 160 pixels square.
constexpr int kPictureSize = 160;

} // namespace

// Bind the fields first: the Build functions fetch each control through FindField and use it at
// once. The systems group spans both columns of row 0, the weapon slots fill column 0 over rows 1
// and 2, and UI sits above Geometry in column 1. SetTabOrder runs last, once every control it
// chains exists.
CFightDialog::CFightDialog(PageHost& host, QWidget* parent)
    : CWeaponSlotPage(host, tr("General"), kCells, kColumns, parent)
{
    BindFields();
    auto* page = new QGridLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(6);
    page->addWidget(BuildSystems(), 0, 0, 1, 2);
    page->addWidget(MakeSlotGroup(tr("Weapon"), 1, fcol::kSlotCount), 1, 0, 2, 1, Qt::AlignTop);
    page->addWidget(BuildInterface(), 1, 1);
    page->addWidget(BuildGeometry(), 2, 1);
    // Row 3 holds nothing; stretching it takes the spare height so the groups stay at the top. The
    // column 1 stretch gives the spare width to the UI and Geometry side.
    page->setRowStretch(3, 1);
    page->setColumnStretch(1, 1);
    SetTabOrder();
    ShowSlotFields();
}

void CFightDialog::SetTabOrder()
{
    // As the page reads: the systems column by column, the grid slot by slot, the UI and
    // the model file.
    std::vector<QWidget*> chain;
    // Column by column, as BuildSystems places them: each column's upper field, then its lower
    // one.
    for (const int id : {kSize, kSpeed, kDamage, kBpv, kYearFirst, kYearLast, kEcm, kEccm, kGaBonus, kCarrierSize, kAdd6})
        chain.push_back(FindField(id)->control);
    for (int slot = 0; slot < SlotCount(); ++slot) {
        for (const SlotColumn column : {SlotColumn::Number, SlotColumn::Type, SlotColumn::Arc, SlotColumn::Shots})
            chain.push_back(Cell(slot, column));
    }
    // The Browse button is not a bound field, so it and the other two are found by the control ids
    // they were given.
    for (const int id : {kInterfaceList, kGeometry, kBrowse})
        chain.push_back(findControl<QWidget>(this, id));
    // Each call links one widget to the next, so n widgets need n - 1 calls. With five slots that
    // is 11 + 20 + 3 = 34 widgets and 33 calls.
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void CFightDialog::BindFields()
{
    // In the order the page writes its columns after the slots.
    struct Entry {
        int id;
        int column;
        // Zero means the edit keeps its natural width; only Geometry uses it, and BuildGeometry
        // stretches that edit across its row instead.
        int chars;  ///< the width of the values it holds, in digits
    };
    const Entry edits[] = {
        {kAdd6, fcol::kAdd6, 3},      {kBpv, fcol::kBpv, 5},         {kCarrierSize, fcol::kCarrierSize, 3},
        {kDamage, fcol::kDamage, 3},  {kEccm, fcol::kEccm, 3},       {kEcm, fcol::kEcm, 3},
        {kGaBonus, fcol::kGaBonus, 3}, {kGeometry, fcol::kGeometry, 0}, {kSize, fcol::kSize, 3},
        {kSpeed, fcol::kSpeed, 3},
    };
    for (const Entry& entry : edits) {
        QLineEdit* edit = BindEdit(entry.id, entry.column);
        if (entry.chars > 0)
            FitFieldToChars(edit, entry.chars);
    }
    QComboBox* ui = BindChoice(kInterfaceList, fcol::kInterface);
    FitFieldToChars(ui, 11);
    // activated is emitted only when the user picks an item, so loading a record into the box does
    // not reload the picture here.
    connect(ui, &QComboBox::activated, this, [this] { OnInterfaceEdited(); });
    // Years take five digits, wider than the three-digit system values.
    FitFieldToChars(BindEdit(kYearFirst, fcol::kYearFirst), 5);
    FitFieldToChars(BindEdit(kYearLast, fcol::kYearLast), 5);
}

QWidget* CFightDialog::BuildSystems()
{
    auto* group = new QGroupBox(tr("Systems"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(1);
    // Columns of two fields, each labelled above; "ADD 6" stands alone on the right.
    struct Place {
        int id;
        const char* label;
        int row;
        int column;
    };
    const Place places[] = {
        {kSize, QT_TR_NOOP("Size"), 0, 0},           {kSpeed, QT_TR_NOOP("Speed"), 1, 0},
        {kDamage, QT_TR_NOOP("Damage"), 0, 1},       {kBpv, QT_TR_NOOP("BPV"), 1, 1},
        {kYearFirst, QT_TR_NOOP("First Year"), 0, 2}, {kYearLast, QT_TR_NOOP("Last Year"), 1, 2},
        {kEcm, QT_TR_NOOP("ECM"), 0, 3},             {kEccm, QT_TR_NOOP("ECCM"), 1, 3},
        {kGaBonus, QT_TR_NOOP("GA Bonus"), 0, 4},    {kCarrierSize, QT_TR_NOOP("Carrier Size"), 1, 4},
        {kAdd6, QT_TR_NOOP("ADD 6"), 0, 5},
    };
    for (const Place& place : places) {
        QWidget* field = FindField(place.id)->control;
        auto* label = new QLabel(tr(place.label), group);
        label->setBuddy(field);
        field->setAccessibleName(label->text());
        // Each place uses two grid rows, the label above its field. For example, Speed at row 1,
        // column 0 puts its label in grid row 2 and its field in grid row 3.
        grid->addWidget(label, place.row * 2, place.column);
        grid->addWidget(field, place.row * 2 + 1, place.column, Qt::AlignLeft);
    }
    // Column 6 is past the last field (ADD 6 is in column 5); stretching it keeps the fields
    // packed to the left.
    grid->setColumnStretch(6, 1);
    return group;
}

QWidget* CFightDialog::BuildInterface()
{
    auto* group = new QGroupBox(tr("UI"));
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 6);
    QWidget* ui = FindField(kInterfaceList)->control;
    ui->setAccessibleName(tr("UI"));
    layout->addWidget(ui, 0, Qt::AlignTop);

    // UpdateFighterPicture uses m_picture, so it must not be called before this line has run in
    // the constructor.
    m_picture = new QLabel(group);
    SetControlId(m_picture, kPicture);
    m_picture->setFixedSize(kPictureSize, kPictureSize);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setAccessibleName(tr("Fighter picture"));
    // A hidden picture keeps its place, so the page does not jump when layouts come.
    QSizePolicy policy = m_picture->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_picture->setSizePolicy(policy);
    layout->addWidget(m_picture);
    layout->addStretch(1);
    return group;
}

QWidget* CFightDialog::BuildGeometry()
{
    auto* group = new QGroupBox(tr("Geometry"));
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(6, 4, 6, 6);
    QWidget* geometry = FindField(kGeometry)->control;
    geometry->setAccessibleName(tr("Geometry"));
    auto* browse = new QPushButton(tr("Browse"), group);
    SetControlId(browse, kBrowse);
    browse->setAccessibleName(tr("Browse"));
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    row->addWidget(geometry, 1);
    row->addWidget(browse);
    return group;
}

CFWeaponEditDialog* CFightDialog::WeaponEditor() const
{
    // Relies on the editor being the one CreateEditor makes, which is a CFWeaponEditDialog.
    return static_cast<CFWeaponEditDialog*>(Editor());
}

void CFightDialog::LoadRecord(const ShipRecord& record)
{
    // The columns load before the picture is chosen, so Value(kInterfaceList) below returns the
    // new record's interface and not the previous one's.
    LoadColumns(record);
    LoadSlots(record);
    for (int slot = 0; slot < SlotCount(); ++slot) {
        SetSlotColor(slot, MenuColor());
        UpdateSlotCells(slot);
    }
    // Another fighter shows its first slot in an open dialog.
    if (Editor())
        RefreshEditor(0);
    UpdateFighterPicture(Value(kInterfaceList));
    ShowFields();
    ShowSlotFields();
}

void CFightDialog::CommitRecord(ShipRecord& record)
{
    // The control text is read into the field values first, so the slots and columns commit what
    // is on screen now.
    ReadFields();
    CommitSlots(record);
    CommitColumns(record);
}

void CFightDialog::ClearFields()
{
    CShipPage::ClearFields();
    // Passing an empty name clears the old fighter's picture before the slots are cleared.
    UpdateFighterPicture(QString());
    ClearSlots();
    for (int slot = 0; slot < SlotCount(); ++slot)
        UpdateSlotCells(slot);
    ShowSlotFields();
}

void CFightDialog::UpdateFighterPicture(const QString& name)
{
    // Cleared first, so a picture from an earlier interface never stays when the new one has no
    // image.
    m_picture->clear();
    if (!Host().FindLayout(ToSpecBytes(name))) {
        // A hidden picture keeps its space (see BuildInterface), so hiding it does not shift the
        // page.
        m_picture->hide();
        return;
    }
    const QImage image =
        ShipPictureCache::Instance().Picture(Host().DataFolder(), name, ShipPictureCache::Kind::Alternate);
    // If the cache gives a null image, the label stays empty but is still shown.
    if (!image.isNull())
        m_picture->setPixmap(QPixmap::fromImage(image));
    if (m_picture->isHidden())
        m_picture->show();
    ShowFields();
}

const FieldLimit* CFightDialog::FindLimit(int id) const
{
    return FindFighterFieldLimit(id);
}

void CFightDialog::OnInterfaceEdited()
{
    // Reads the controls so that the value taken below is the item just chosen.
    ReadFields();
    UpdateFighterPicture(Value(kInterfaceList));
}

void CFightDialog::OnBrowse()
{
    // An empty result, as from a cancelled chooser, leaves Geometry as it was; the chooser starts
    // from the document's path.
    if (const std::optional<QString> geometry = ChooseModelGeometry(Host().DocumentPath()))
        SetValue(kGeometry, *geometry);
}

CWeaponEditDialogBase* CFightDialog::CreateEditor()
{
    // Parented to the top-level window rather than to the page, so it opens as a window of its
    // own.
    return new CFWeaponEditDialog(Host(), window());
}

void CFightDialog::LoadEditorSlot(CWeaponEditDialogBase& editor, int slot)
{
    auto& dialog = static_cast<CFWeaponEditDialog&>(editor);
    const Slot& values = SlotValues(slot);
    // The dialog numbers slots from 1, so the zero-based slot index is shifted by one.
    dialog.LoadWeapon(slot + 1, values.number, values.type, values.arc, values.shots);
    // Shots can be edited only for weapon types that have shots, as checked by TypeHasShots.
    dialog.SetShotsEnabled(TypeHasShots(values.type));
    dialog.LoadPictures(Value(kInterfaceList));
}

bool CFightDialog::TypeHasShots(const QString& type) const
{
    // The type text is converted to the spec's byte form before the fighter weapon rules are
    // asked.
    return FighterTypeHasShots(ToSpecBytes(type));
}

} // namespace keelmark::gui
