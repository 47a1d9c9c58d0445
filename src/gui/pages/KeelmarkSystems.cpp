// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/KeelmarkSystems.h"

#include "pages/PageHost.h"
#include "rules/DerivedValues.h"
#include "spec/Columns.h"
#include "spec/ShipRecord.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace keelmark::gui {


// The six groups fill a grid of two rows by three columns: Engines over Hull Systems, Movement
// over Defensive, and Systems over Shields, with the three columns sharing spare width equally.
KeelmarkSystems::KeelmarkSystems(PageHost& host, QWidget* parent)
    : CShipPage(host, tr("Power / Systems"), parent)
{
    auto* page = new QGridLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(6);
    BuildEngines(*page);
    BuildHullSystems(*page);
    BuildMovement(*page);
    BuildDefensive(*page);
    BuildSystems(*page);
    BuildShields(*page);
    page->setRowStretch(0, 0);
    for (int column = 0; column < 3; ++column)
        page->setColumnStretch(column, 1);
}

void KeelmarkSystems::BuildEngines(QGridLayout& page)
{
    // Every engine field is bound with OnChange::Recalc.
    page.addWidget(MakeGroup(tr("Engines"),
                             {
                                 {QT_TRANSLATE_NOOP("ShipPage", "R/L Warp"), BindEdit(kRightLeftWarp, col::kRightLeftWarp, OnChange::Recalc)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Center Warp"), BindEdit(kCenterWarp, col::kCenterWarp, OnChange::Recalc)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Impulse"), BindEdit(kImpulse, col::kImpulse, OnChange::Recalc)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "APR"), BindEdit(kApr, col::kApr, OnChange::Recalc)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Battery"), BindEdit(kBattery, col::kBattery, OnChange::Recalc)},
                             }),
                   0, 0);
}

void KeelmarkSystems::BuildHullSystems(QGridLayout& page)
{
    // Security and Mech Tractors are the only fields in this group bound without OnChange::Recalc.
    page.addWidget(MakeGroup(tr("Hull Systems"),
                             {
                                 {QT_TRANSLATE_NOOP("ShipPage", "Bridge"), BindEdit(kBridge, col::kBridge, OnChange::Recalc)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Security"), BindEdit(kSecurity, col::kSecurity)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Lab"), BindEdit(kLab, col::kLab, OnChange::Recalc)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Transporters"), BindEdit(kTransporters, col::kTransporters, OnChange::Recalc)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Tractors"), BindEdit(kTractors, col::kTractors, OnChange::Recalc)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Mech Tractors"), BindEdit(kMechTractors, col::kMechTractors)},
                             }),
                   1, 0);
}

void KeelmarkSystems::BuildMovement(QGridLayout& page)
{
    // Size class and turn mode offer no empty entry, while move cost, stealth and breakdown start
    // with an empty string so a blank column can be chosen.
    const QStringList sizeClasses{"1", "2", "3", "4", "5", "6"};
    const QStringList turnModes{"AA", "A", "B", "C", "D", "E", "F", "G", "H"};
    const QStringList moveCosts{"", ".25", ".33", ".5", ".67", "1", "1.5", "2"};
    const QStringList stealth{"", "1", "2", "3", "4", "5", "6"};
    const QStringList breakdown{"", "0", "1", "2", "3", "4", "5", "6"};
    page.addWidget(
        MakeGroup(tr("Movement"),
                  {
                      {QT_TRANSLATE_NOOP("ShipPage", "Size Class"), BindCombo(kSizeClass, col::kSizeClass, Exchange::Text, sizeClasses, true)},
                      {QT_TRANSLATE_NOOP("ShipPage", "Turn Mode"), BindCombo(kTurnMode, col::kTurnMode, Exchange::Text, turnModes, false, OnChange::Recalc)},
                      {QT_TRANSLATE_NOOP("ShipPage", "Move Cost"), BindCombo(kMoveCost, col::kMoveCost, Exchange::Text, moveCosts, false, OnChange::Recalc)},
                      {QT_TRANSLATE_NOOP("ShipPage", "Acceleration"), BindEdit(kAcceleration, col::kAcceleration)},
                      {QT_TRANSLATE_NOOP("ShipPage", "Stealth (+ECM)"), BindCombo(kStealth, col::kStealth, Exchange::List, stealth, false, OnChange::Recalc)},
                      {QT_TRANSLATE_NOOP("ShipPage", "HET+2/Nimble"), BindEdit(kHetNimble, col::kHetNimble)},
                      {QT_TRANSLATE_NOOP("ShipPage", "HET Breakdown"), BindCombo(kHetBreakdown, col::kHetBreakdown, Exchange::List, breakdown, false)},
                  }),
        0, 1);
}

void KeelmarkSystems::BuildDefensive(QGridLayout& page)
{
    page.addWidget(MakeGroup(tr("Defensive"),
                             {
                                 {QT_TRANSLATE_NOOP("ShipPage", "Cloak Cost"), BindEdit(kCloakCost, col::kCloakCost, OnChange::Recalc)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "ADD_6"), BindEdit(kAdd6, col::kAdd6)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "ADD_12"), BindEdit(kAdd12, col::kAdd12)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Explosion"), BindEdit(kExplosion, col::kExplosion)},
                             }),
                   1, 1);
}

void KeelmarkSystems::BuildSystems(QGridLayout& page)
{
    // Probes also starts with an empty entry, then counts 0 to 5.
    const QStringList probes{"", "0", "1", "2", "3", "4", "5"};
    page.addWidget(MakeGroup(tr("Systems"),
                             {
                                 {QT_TRANSLATE_NOOP("ShipPage", "Sensors"), BindEdit(kSensors, col::kSensors)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Special Sensors"), BindEdit(kSpecialSensors, col::kSpecialSensors)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Scanners"), BindEdit(kScanners, col::kScanners)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Repair"), BindEdit(kRepair, col::kRepair, OnChange::Recalc)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Damage Control"), BindEdit(kDamageControl, col::kDamageControl, OnChange::Recalc)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Probes"), BindCombo(kProbes, col::kProbes, Exchange::List, probes, false, OnChange::Recalc)},
                             }),
                   0, 2);
}

void KeelmarkSystems::BuildShields(QGridLayout& page)
{
    // Each shield is bound with OnChange::Custom, so an edit reaches FieldChanged instead of the
    // plain recalculation.
    page.addWidget(MakeGroup(tr("Shields"),
                             {
                                 {QT_TRANSLATE_NOOP("ShipPage", "Shield 1"), BindEdit(kShield1, col::kShield1, OnChange::Custom)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Shield 2 And 6"), BindEdit(kShield2And6, col::kShield2And6, OnChange::Custom)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Shield 3 And 5"), BindEdit(kShield3And5, col::kShield3And5, OnChange::Custom)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Shield 4"), BindEdit(kShield4, col::kShield4, OnChange::Custom)},
                                 {QT_TRANSLATE_NOOP("ShipPage", "Shield Total"), ShieldTotalBox()},
                             }),
                   1, 2);
}

QLabel* KeelmarkSystems::ShieldTotalBox()
{
    // BindStatic ties the total label to its column while the label itself cannot be typed into.
    QLabel* total = BindStatic(kShieldTotal, col::kShieldTotal);
    // As tall as the shield fields above it, so its sunken frame reads as a field.
    total->setMinimumHeight(QLineEdit().sizeHint().height());
    total->setIndent(2);
    return total;
}

QString KeelmarkSystems::ShieldTotal() const
{
    // The total is composed from the four shields' current field texts; an empty result, as with
    // all four shields empty, means there is no total to show or write.
    return ToQString(ShieldTotalText(ToSpecBytes(Value(kShield1)), ToSpecBytes(Value(kShield2And6)),
                                     ToSpecBytes(Value(kShield3And5)), ToSpecBytes(Value(kShield4))));
}

QString KeelmarkSystems::TotalToWrite() const
{
    const QString total = ShieldTotal();
    // Falls back to the total from the last load or commit when the shields give no total; for
    // example, clearing all four shields shows the stored total again.
    return total.isEmpty() ? m_storedTotal : total;
}

void KeelmarkSystems::FieldChanged(int /*id*/)
{
    // Only the four shields report here: the total follows every keystroke (showing what
    // a commit will write), then the point value.
    ReadFields();
    SetValue(kShieldTotal, TotalToWrite());
    // The point value is recalculated after the total so both follow the same shield values.
    Host().RecalcPointValue();
}

void KeelmarkSystems::LoadRecord(const ShipRecord& record)
{
    LoadColumns(record);
    // Taken straight from the column, so a stored total that disagrees with its shields is shown
    // unchanged after a load.
    m_storedTotal = ToQString(record.Column(col::kShieldTotal));
    ShowFields();
}

void KeelmarkSystems::CommitRecord(ShipRecord& record)
{
    // The base commits the bound columns first; the shield total is then settled below.
    CShipPage::CommitRecord(record);
    // The total field differs from the column only after a shield was typed: a stored
    // total that disagrees with its shields is kept while nobody edits them.
    const QString stored = ToQString(record.Column(col::kShieldTotal));
    // The stored column is read after the base commit, so the comparison uses what the row holds
    // now.
    if (Value(kShieldTotal) != stored) {
        // Recomputed from the shields, not copied from the label, so the value written follows the
        // committed shield values.
        const QString total = ShieldTotal();
        // With all four shields empty the stored total stays as it is.
        if (!total.isEmpty())
            Host().SetColumnIfChanged(record, col::kShieldTotal, ToSpecBytes(total));
    }
    // What the column now holds is what the page shows.
    m_storedTotal = ToQString(record.Column(col::kShieldTotal));
    // The label is brought back in line with the column, so a later commit compares equal until a
    // shield is typed again.
    SetValue(kShieldTotal, m_storedTotal);
}

void KeelmarkSystems::ClearFields()
{
    // Cleared before the base clear so TotalToWrite cannot fall back on the previous ship's total.
    m_storedTotal.clear();
    CShipPage::ClearFields();
}

} // namespace keelmark::gui
