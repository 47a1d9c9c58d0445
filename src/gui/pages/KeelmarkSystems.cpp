#include "pages/KeelmarkSystems.h"

#include "pages/PageHost.h"
#include "rules/DerivedValues.h"
#include "spec/Columns.h"
#include "spec/ShipRecord.h"
#include "widgets/SpecText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace keelmark::gui {


KeelmarkSystems::KeelmarkSystems(PageHost& host, QWidget* parent)
    : CShipPage(host, QStringLiteral("Power / Systems"), parent)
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
    page.addWidget(MakeGroup(QStringLiteral("Engines"),
                             {
                                 {"R/L Warp", BindEdit(kRightLeftWarp, col::kRightLeftWarp, OnChange::Recalc)},
                                 {"Center Warp", BindEdit(kCenterWarp, col::kCenterWarp, OnChange::Recalc)},
                                 {"Impulse", BindEdit(kImpulse, col::kImpulse, OnChange::Recalc)},
                                 {"APR", BindEdit(kApr, col::kApr, OnChange::Recalc)},
                                 {"Battery", BindEdit(kBattery, col::kBattery, OnChange::Recalc)},
                             }),
                   0, 0);
}

void KeelmarkSystems::BuildHullSystems(QGridLayout& page)
{
    page.addWidget(MakeGroup(QStringLiteral("Hull Systems"),
                             {
                                 {"Bridge", BindEdit(kBridge, col::kBridge, OnChange::Recalc)},
                                 {"Security", BindEdit(kSecurity, col::kSecurity)},
                                 {"Lab", BindEdit(kLab, col::kLab, OnChange::Recalc)},
                                 {"Transporters", BindEdit(kTransporters, col::kTransporters, OnChange::Recalc)},
                                 {"Tractors", BindEdit(kTractors, col::kTractors, OnChange::Recalc)},
                                 {"Mech Tractors", BindEdit(kMechTractors, col::kMechTractors)},
                             }),
                   1, 0);
}

void KeelmarkSystems::BuildMovement(QGridLayout& page)
{
    const QStringList sizeClasses{"1", "2", "3", "4", "5", "6"};
    const QStringList turnModes{"AA", "A", "B", "C", "D", "E", "F", "G", "H"};
    const QStringList moveCosts{"", ".25", ".33", ".5", ".67", "1", "1.5", "2"};
    const QStringList stealth{"", "1", "2", "3", "4", "5", "6"};
    const QStringList breakdown{"", "0", "1", "2", "3", "4", "5", "6"};
    page.addWidget(
        MakeGroup(QStringLiteral("Movement"),
                  {
                      {"Size Class", BindCombo(kSizeClass, col::kSizeClass, Exchange::Text, sizeClasses, true)},
                      {"Turn Mode", BindCombo(kTurnMode, col::kTurnMode, Exchange::Text, turnModes, false, OnChange::Recalc)},
                      {"Move Cost", BindCombo(kMoveCost, col::kMoveCost, Exchange::Text, moveCosts, false, OnChange::Recalc)},
                      {"Acceleration", BindEdit(kAcceleration, col::kAcceleration)},
                      {"Stealth (+ECM)", BindCombo(kStealth, col::kStealth, Exchange::List, stealth, false, OnChange::Recalc)},
                      {"HET+2/Nimble", BindEdit(kHetNimble, col::kHetNimble)},
                      {"HET Breakdown", BindCombo(kHetBreakdown, col::kHetBreakdown, Exchange::List, breakdown, false)},
                  }),
        0, 1);
}

void KeelmarkSystems::BuildDefensive(QGridLayout& page)
{
    page.addWidget(MakeGroup(QStringLiteral("Defensive"),
                             {
                                 {"Cloak Cost", BindEdit(kCloakCost, col::kCloakCost, OnChange::Recalc)},
                                 {"ADD_6", BindEdit(kAdd6, col::kAdd6)},
                                 {"ADD_12", BindEdit(kAdd12, col::kAdd12)},
                                 {"Explosion", BindEdit(kExplosion, col::kExplosion)},
                             }),
                   1, 1);
}

void KeelmarkSystems::BuildSystems(QGridLayout& page)
{
    const QStringList probes{"", "0", "1", "2", "3", "4", "5"};
    page.addWidget(MakeGroup(QStringLiteral("Systems"),
                             {
                                 {"Sensors", BindEdit(kSensors, col::kSensors)},
                                 {"Special Sensors", BindEdit(kSpecialSensors, col::kSpecialSensors)},
                                 {"Scanners", BindEdit(kScanners, col::kScanners)},
                                 {"Repair", BindEdit(kRepair, col::kRepair, OnChange::Recalc)},
                                 {"Damage Control", BindEdit(kDamageControl, col::kDamageControl, OnChange::Recalc)},
                                 {"Probes", BindCombo(kProbes, col::kProbes, Exchange::List, probes, false, OnChange::Recalc)},
                             }),
                   0, 2);
}

void KeelmarkSystems::BuildShields(QGridLayout& page)
{
    page.addWidget(MakeGroup(QStringLiteral("Shields"),
                             {
                                 {"Shield 1", BindEdit(kShield1, col::kShield1, OnChange::Custom)},
                                 {"Shield 2 And 6", BindEdit(kShield2And6, col::kShield2And6, OnChange::Custom)},
                                 {"Shield 3 And 5", BindEdit(kShield3And5, col::kShield3And5, OnChange::Custom)},
                                 {"Shield 4", BindEdit(kShield4, col::kShield4, OnChange::Custom)},
                                 {"Shield Total", ShieldTotalBox()},
                             }),
                   1, 2);
}

QLabel* KeelmarkSystems::ShieldTotalBox()
{
    QLabel* total = BindStatic(kShieldTotal, col::kShieldTotal);
    // As tall as the shield fields above it, so its sunken frame reads as a field.
    total->setMinimumHeight(QLineEdit().sizeHint().height());
    total->setIndent(2);
    return total;
}

QString KeelmarkSystems::ShieldTotal() const
{
    return ToQString(ShieldTotalText(ToSpecBytes(Value(kShield1)), ToSpecBytes(Value(kShield2And6)),
                                     ToSpecBytes(Value(kShield3And5)), ToSpecBytes(Value(kShield4))));
}

void KeelmarkSystems::FieldChanged(int /*id*/)
{
    // Only the four shields report here: the total follows every keystroke, then the
    // point value.
    ReadFields();
    SetValue(kShieldTotal, ShieldTotal());
    Host().RecalcPointValue();
}

void KeelmarkSystems::LoadRecord(const ShipRecord& record)
{
    LoadColumns(record);
    // The stored total is shown as it stands, except beside four empty shields: a commit
    // leaves the column alone then, and the reload that follows must not bring back a
    // total the emptied shields no longer give.
    if (ShieldTotal().isEmpty())
        SetValue(kShieldTotal, QString());
    ShowFields();
}

void KeelmarkSystems::CommitRecord(ShipRecord& record)
{
    CShipPage::CommitRecord(record);
    const QString total = ShieldTotal();
    // With all four shields empty the stored total stays as it is.
    if (!total.isEmpty())
        Host().SetColumnIfChanged(record, col::kShieldTotal, ToSpecBytes(total));
    SetValue(kShieldTotal, total);
}

} // namespace keelmark::gui
