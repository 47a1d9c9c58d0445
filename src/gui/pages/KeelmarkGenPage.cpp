// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/KeelmarkGenPage.h"

#include "data/HardpointLayouts.h"
#include "pages/FieldWidth.h"
#include "pages/ModelFileChooser.h"
#include "pages/PageHost.h"
#include "spec/Columns.h"
#include "widgets/CColorCellButton.h"
#include "widgets/ControlId.h"
#include "widgets/HardpointColors.h"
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
#include <QVBoxLayout>


namespace keelmark::gui {

namespace {

/// The interface pictures are 160 pixels square.
constexpr int kPictureSize = 160;

// A fixed 160 by 160 label with the given control id, centred so a smaller image sits in the
// middle.
QLabel* MakePicture(QWidget* parent, int id, const QString& accessibleName)
{
    auto* picture = new QLabel(parent);
    SetControlId(picture, id);
    picture->setFixedSize(kPictureSize, kPictureSize);
    picture->setAlignment(Qt::AlignCenter);
    picture->setAccessibleName(accessibleName);
    // A hidden picture keeps its place, so the UI group does not jump when layouts come.
    QSizePolicy policy = picture->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    picture->setSizePolicy(policy);
    return picture;
}

// A null image only clears the label, leaving an empty but visible square rather than hiding it.
void ShowPicture(QLabel& target, const QImage& image)
{
    if (image.isNull())
        target.clear();
    else
        target.setPixmap(QPixmap::fromImage(image));
    // Undoes the hide UpdateShipPicture applies when no layout matches, so both pictures reappear
    // together.
    target.show();
}

} // namespace

// General spans rows 0 and 1 of column 0, with Years over Refits in column 1; UI, Geometry and the
// hint span both columns, and row 5 takes the spare height so the groups stay at the top.
KeelmarkGenPage::KeelmarkGenPage(PageHost& host, QWidget* parent)
    : CShipPage(host, tr("General"), parent)
{
    auto* page = new QGridLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(6);
    page->addWidget(BuildGeneral(), 0, 0, 2, 1);
    page->addWidget(BuildYears(), 0, 1);
    page->addWidget(BuildRefits(), 1, 1);
    page->addWidget(BuildInterface(), 2, 0, 1, 2);
    page->addWidget(BuildGeometry(), 3, 0, 1, 2);

    // The hint starts visible; SetHintVisible is the only method here that changes it.
    m_hint = new QLabel(tr("Load shiplist.txt or ftrlist.txt to begin"), this);
    m_hint->setAlignment(Qt::AlignCenter);
    SetControlId(m_hint, kHint);
    page->addWidget(m_hint, 4, 0, 1, 2);
    page->setRowStretch(5, 1);
    page->setColumnStretch(0, 1);
    page->setColumnStretch(1, 1);
}

QWidget* KeelmarkGenPage::BuildGeneral()
{
    QComboBox* hull = BindCombo(kHullList, col::kHull, Exchange::List, {}, true);
    QComboBox* role = BindCombo(kSpecialRoleList, col::kSpecialRole, Exchange::List, {}, true);
    // Balance is the only field of this group bound with OnChange::Recalc.
    QLineEdit* balance = BindEdit(kBalance, col::kBalance, OnChange::Recalc);
    QLineEdit* bpv = BindEdit(kBpv, col::kBpv);
    // The point value is shown but cannot be typed into.
    bpv->setReadOnly(true);
    QLineEdit* cost = BindEdit(kShipCost, col::kShipCost);
    FitFieldToChars(hull, 6);
    FitFieldToChars(role, 6);
    // Widths are set in characters: 6 for the two lists and 7 for each of the three number fields.
    for (QLineEdit* number : {balance, bpv, cost})
        FitFieldToChars(number, 7);
    // QT_TRANSLATE_NOOP only marks the captions for the "ShipPage" translation context; nothing is
    // translated at this call.
    return MakeGroup(tr("General"), {
                                                    {QT_TRANSLATE_NOOP("ShipPage", "Hull"), hull},
                                                    {QT_TRANSLATE_NOOP("ShipPage", "Special Role"), role},
                                                    {QT_TRANSLATE_NOOP("ShipPage", "Balance"), balance},
                                                    {QT_TRANSLATE_NOOP("ShipPage", "BPV"), bpv},
                                                    {QT_TRANSLATE_NOOP("ShipPage", "Ship Cost"), cost},
                                                });
}

QWidget* KeelmarkGenPage::BuildYears()
{
    QLineEdit* first = BindEdit(kYearFirst, col::kYearFirst);
    QLineEdit* last = BindEdit(kYearLast, col::kYearLast);
    FitFieldToChars(first, 5);
    FitFieldToChars(last, 5);
    return MakeGroup(tr("Year Available"), {{QT_TRANSLATE_NOOP("ShipPage", "First"), first}, {QT_TRANSLATE_NOOP("ShipPage", "Last"), last}});
}

QWidget* KeelmarkGenPage::BuildRefits()
{
    QLineEdit* baseClass = BindEdit(kRefitBaseClass, col::kRefitBaseClass);
    QLineEdit* refits = BindEdit(kRefits, col::kRefits);
    QGroupBox* group = MakeGroup(tr("Refits"), {{QT_TRANSLATE_NOOP("ShipPage", "Base Class"), baseClass}, {QT_TRANSLATE_NOOP("ShipPage", "Refits"), refits}});
    // Class names and lists of refits: the fields take the group's width.
    auto* grid = static_cast<QGridLayout*>(group->layout());
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* KeelmarkGenPage::BuildInterface()
{
    auto* group = new QGroupBox(tr("UI"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setHorizontalSpacing(6);

    m_normalPicture = MakePicture(group, kNormalPicture, tr("Interface picture"));
    m_alternatePicture =
        MakePicture(group, kAlternatePicture, tr("Interface picture with hard points"));
    grid->addWidget(m_normalPicture, 0, 0, 5, 1);
    grid->addWidget(m_alternatePicture, 0, 1, 5, 1);

    // Only names of the list are picked: a name no layout has would show no ship.
    QComboBox* ui = BindChoice(kInterfaceList, col::kInterface);
    ui->setAccessibleName(tr("UI"));
    FitFieldToChars(ui, 11);
    // QComboBox::activated fires only on the user's picks, not when a load sets the list, so
    // LoadRecord updates the pictures itself.
    connect(ui, &QComboBox::activated, this, [this] { OnInterfaceChosen(); });
    grid->addWidget(ui, 0, 2);

    // Each counter starts with a zero caption until UpdateShipPicture finds a layout and writes
    // the real count.
    m_heavyCount = MakeCountCell(kHeavyCount, tr("H:  0"), HardpointColors::Heavy(),
                                 tr("Heavy weapon hard points"));
    m_weaponCount = MakeCountCell(kWeaponCount, tr("W:  0"), HardpointColors::Weapon(),
                                  tr("Weapon hard points"));
    m_specialCount = MakeCountCell(kSpecialCount, tr("S:  0"), HardpointColors::Special(),
                                   tr("Special hard points"));
    grid->addWidget(m_heavyCount, 1, 2);
    grid->addWidget(m_weaponCount, 2, 2);
    grid->addWidget(m_specialCount, 3, 2);
    // Row 4 absorbs spare height so the list and the counters stay at the top beside the pictures,
    // and column 3 takes the spare width.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(3, 1);
    return group;
}

CColorCellButton* KeelmarkGenPage::MakeCountCell(int id, const QString& caption,
                                                 const QColor& background,
                                                 const QString& accessibleName)
{
    auto* cell = new CColorCellButton(this);
    SetControlId(cell, id);
    // The cell is registered with this page under its own id, with black text on the hard-point
    // colour.
    cell->InitCell(caption, this, id, background, Qt::black);
    // The counters only display.
    cell->setEnabled(false);
    cell->setAccessibleName(accessibleName);
    // The minimum width fits "W: 000" plus 16 pixels, so counts up to three digits fit without
    // resizing the cell.
    cell->setMinimumWidth(cell->fontMetrics().horizontalAdvance(QStringLiteral("W: 000")) + 16);
    return cell;
}

QWidget* KeelmarkGenPage::BuildGeometry()
{
    auto* group = new QGroupBox(tr("Geometry"));
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(6, 4, 6, 6);
    QLineEdit* geometry = BindEdit(kGeometry, col::kGeometry);
    geometry->setAccessibleName(tr("Geometry"));
    auto* browse = new QPushButton(tr("Browse"), group);
    SetControlId(browse, kBrowse);
    browse->setAccessibleName(tr("Browse"));
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    // The geometry field takes the row's spare width while Browse keeps its natural size.
    row->addWidget(geometry, 1);
    row->addWidget(browse);
    return group;
}

void KeelmarkGenPage::LoadRecord(const ShipRecord& record)
{
    // Columns must be loaded first so Value(kInterfaceList) returns the new ship's interface name,
    // not the previous one.
    LoadColumns(record);
    UpdateShipPicture(Value(kInterfaceList));
    ShowFields();
}

void KeelmarkGenPage::ClearFields()
{
    // The base clears the bound fields; the pictures are then updated for an empty interface name.
    CShipPage::ClearFields();
    UpdateShipPicture(QString());
}

void KeelmarkGenPage::UpdateShipPicture(const QString& name)
{
    // Cleared first so the previous interface's pictures never stay on screen, whichever branch
    // follows.
    m_normalPicture->clear();
    m_alternatePicture->clear();
    const HardpointLayout* layout = Host().FindLayout(ToSpecBytes(name));
    // With no matching layout both pictures are hidden but keep their space, and the three
    // counters keep their previous texts.
    if (!layout) {
        m_normalPicture->hide();
        m_alternatePicture->hide();
        return;
    }
    // Images come from the shared cache, looked up by the host's data folder, the interface name
    // and the picture kind.
    ShipPictureCache& pictures = ShipPictureCache::Instance();
    const QString folder = Host().DataFolder();
    ShowPicture(*m_normalPicture, pictures.Picture(folder, name, ShipPictureCache::Kind::Normal));
    ShowPicture(*m_alternatePicture, pictures.Picture(folder, name, ShipPictureCache::Kind::Alternate));

    // The counters are rewritten only on this path, from the counts of the matching layout.
    const HardpointCounts counts = CountHardpoints(*layout);
    m_heavyCount->setText(tr("H: %1").arg(counts.heavy));
    m_weaponCount->setText(tr("W: %1").arg(counts.weapon));
    m_specialCount->setText(tr("S: %1").arg(counts.special));
}

void KeelmarkGenPage::SetHintVisible(bool visible)
{
    m_hint->setVisible(visible);
}

void KeelmarkGenPage::OnInterfaceChosen()
{
    // ReadFields comes first so Value returns the item just picked rather than the value from the
    // last load.
    ReadFields();
    UpdateShipPicture(Value(kInterfaceList));
}

void KeelmarkGenPage::OnBrowse()
{
    // An empty optional means nothing was chosen, and the geometry field keeps its text; the
    // chooser is given the document's path.
    if (const std::optional<QString> geometry = ChooseModelGeometry(Host().DocumentPath()))
        SetValue(kGeometry, *geometry);
}

} // namespace keelmark::gui
