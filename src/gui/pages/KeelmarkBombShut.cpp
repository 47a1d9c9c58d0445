// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/KeelmarkBombShut.h"

#include "pages/FieldWidth.h"
#include "pages/PageHost.h"
#include "rules/DerivedValues.h"
#include "spec/Columns.h"
#include "spec/ShipRecord.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <string>

namespace keelmark::gui {

namespace {

/// Digits of the widest value a box count takes.
constexpr int kCountChars = 4;

/// The bay and type controls of the four fighter bays.
struct FighterBay {
    // Control id of the bay's size drop-down; `typeId` is the control id of its type field.
    int bayId;
    int typeId;
};
// Entry i is bay i + 1; BuildFighterBays derives the bay number, its columns and its captions from
// the index.
constexpr std::array<FighterBay, 4> kFighterBays{{
    {KeelmarkBombShut::kFighterBay1, KeelmarkBombShut::kFighterBay1Type},
    {KeelmarkBombShut::kFighterBay2, KeelmarkBombShut::kFighterBay2Type},
    {KeelmarkBombShut::kFighterBay3, KeelmarkBombShut::kFighterBay3Type},
    {KeelmarkBombShut::kFighterBay4, KeelmarkBombShut::kFighterBay4Type},
}};

} // namespace

KeelmarkBombShut::KeelmarkBombShut(PageHost& host, QWidget* parent)
    : CShipPage(host, tr("Hull/Shuttle/Crew"), parent)
{
    // Hull spans rows 0 and 1 of column 0; Crew sits above Boarding Parties in column 1; Shuttles
    // spans rows 0 and 1 of column 2; the fighter bays fill row 2 across all three columns.
    auto* page = new QGridLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(6);
    page->addWidget(BuildHull(), 0, 0, 2, 1);
    page->addWidget(BuildCrew(), 0, 1);
    page->addWidget(BuildBoardingParties(), 1, 1);
    page->addWidget(BuildShuttles(), 0, 2, 2, 1);
    page->addWidget(BuildFighterBays(), 2, 0, 1, 3);
    // Row 3 holds no widget; its stretch takes the spare height, so the groups stay at their
    // natural size at the top, and the equal column stretches share the width evenly.
    page->setRowStretch(3, 1);
    for (int column = 0; column < 3; ++column)
        page->setColumnStretch(column, 1);
}

QWidget* KeelmarkBombShut::BuildHull()
{
    // Binds a count field and fits it to four digits; every hull field except Excess Damage is
    // bound with OnChange::Recalc.
    auto edit = [this](int id, int column, OnChange change) {
        QLineEdit* field = BindEdit(id, column, change);
        FitFieldToChars(field, kCountChars);
        return field;
    };
    return MakeGroup(tr("Hull"),
                     {
                         {QT_TRANSLATE_NOOP("ShipPage", "Forward Hull"), edit(kForwardHull, col::kForwardHull, OnChange::Recalc)},
                         {QT_TRANSLATE_NOOP("ShipPage", "Center Hull"), edit(kCenterHull, col::kCenterHull, OnChange::Recalc)},
                         {QT_TRANSLATE_NOOP("ShipPage", "Aft Hull"), edit(kAftHull, col::kAftHull, OnChange::Recalc)},
                         {QT_TRANSLATE_NOOP("ShipPage", "Cargo"), edit(kCargo, col::kCargo, OnChange::Recalc)},
                         {QT_TRANSLATE_NOOP("ShipPage", "Barracks"), edit(kBarracks, col::kBarracks, OnChange::Recalc)},
                         {QT_TRANSLATE_NOOP("ShipPage", "Armor"), edit(kArmor, col::kArmor, OnChange::Recalc)},
                         {QT_TRANSLATE_NOOP("ShipPage", "Excess Damage"), edit(kExcessDamage, col::kExcessDamage, OnChange::None)},
                     });
}

QWidget* KeelmarkBombShut::BuildCrew()
{
    auto edit = [this](int id, int column, OnChange change) {
        QLineEdit* field = BindEdit(id, column, change);
        FitFieldToChars(field, kCountChars);
        return field;
    };
    // The total crew is a bound label, not an edit; it is two characters wider than the counts and
    // is written only by FieldChanged and CommitRecord.
    QLabel* total = BindStatic(kTotalCrew, col::kTotalCrew);
    FitFieldToChars(total, kCountChars + 2);
    // Regular and Deck use OnChange::Custom, which brings their changes to FieldChanged; Minimum
    // does not take part in the total.
    return MakeGroup(tr("Crew"),
                     {
                         {QT_TRANSLATE_NOOP("ShipPage", "Regular"), edit(kRegularCrew, col::kCrewRegular, OnChange::Custom)},
                         {QT_TRANSLATE_NOOP("ShipPage", "Minimum"), edit(kMinimumCrew, col::kCrewMinimum, OnChange::None)},
                         {QT_TRANSLATE_NOOP("ShipPage", "Deck"), edit(kDeckCrew, col::kCrewDeck, OnChange::Custom)},
                         {QT_TRANSLATE_NOOP("ShipPage", "Total Crew"), total},
                     });
}

QWidget* KeelmarkBombShut::BuildBoardingParties()
{
    // Base is Custom because the total crew counts boarding parties; Max is bound with BindEdit's
    // default change handling.
    QLineEdit* base = BindEdit(kBoardingBase, col::kBoardingBase, OnChange::Custom);
    QLineEdit* max = BindEdit(kBoardingMax, col::kBoardingMax);
    FitFieldToChars(base, kCountChars);
    FitFieldToChars(max, kCountChars);
    return MakeGroup(tr("Boarding Parties"), {{QT_TRANSLATE_NOOP("ShipPage", "Base"), base}, {QT_TRANSLATE_NOOP("ShipPage", "Max"), max}});
}

QWidget* KeelmarkBombShut::BuildShuttles()
{
    auto edit = [this](int id, int column, OnChange change) {
        QLineEdit* field = BindEdit(id, column, change);
        FitFieldToChars(field, kCountChars);
        return field;
    };
    // The Shuttles box nests the Shuttle Bays and General Shuttle groups in one column; the
    // stretch added after them keeps both at the top when the box is taller.
    auto* shuttles = new QGroupBox(tr("Shuttles"));
    auto* column = new QVBoxLayout(shuttles);
    column->setContentsMargins(6, 4, 6, 6);
    column->addWidget(MakeGroup(tr("Shuttle Bays"),
                                {
                                    {QT_TRANSLATE_NOOP("ShipPage", "Bay Size"), edit(kShuttleBaySize, col::kShuttleBaySize, OnChange::Recalc)},
                                    {QT_TRANSLATE_NOOP("ShipPage", "Launch Rate"), edit(kShuttleLaunchRate, col::kShuttleLaunchRate, OnChange::None)},
                                }));
    column->addWidget(MakeGroup(tr("General Shuttle"),
                                {
                                    {QT_TRANSLATE_NOOP("ShipPage", "Base"), edit(kAdminShuttlesBase, col::kAdminShuttlesBase, OnChange::None)},
                                    {QT_TRANSLATE_NOOP("ShipPage", "Max"), edit(kAdminShuttlesMax, col::kAdminShuttlesMax, OnChange::None)},
                                }));
    column->addStretch(1);
    return shuttles;
}

QWidget* KeelmarkBombShut::BuildFighterBays()
{
    // The bay sizes a bay offers; other text can be typed.
    const QStringList bays{"", "0", "1", "2", "3", "4", "5", "6"};
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < kFighterBays.size(); ++i) {
        // 1-based bay number: index 0 becomes bay 1, and it selects the bay's columns and the
        // "Fighter Bay %1" captions.
        const int bay = static_cast<int>(i) + 1;
        // List exchange: a typed "3" selects item "3", while a stored size that no item equals is
        // shown as it stands, without being added to the list.
        QComboBox* size = BindCombo(kFighterBays[i].bayId, col::FighterBayColumn(bay), Exchange::List, bays, true);
        QLineEdit* type = BindEdit(kFighterBays[i].typeId, col::FighterBayTypeColumn(bay));
        // The size field is three characters wide and the type field six, narrower than the
        // four-digit counts elsewhere on the page.
        FitFieldToChars(size, 3);
        FitFieldToChars(type, 6);
        QGroupBox* group = MakeGroup(tr("Fighter Bay %1").arg(bay), {{QT_TRANSLATE_NOOP("ShipPage", "Bay"), size}, {QT_TRANSLATE_NOOP("ShipPage", "Type"), type}});
        // Screen readers hear which bay a field belongs to.
        size->setAccessibleName(tr("Fighter Bay %1 Bay").arg(bay));
        type->setAccessibleName(tr("Fighter Bay %1 Type").arg(bay));
        layout->addWidget(group);
    }
    return row;
}

// ReadFields runs first so that Value returns what was just typed; the three counts go as spec
// bytes to TotalCrewOnChange together with the shown total, the result is shown, and then the host
// recomputes the point value.
void KeelmarkBombShut::FieldChanged(int /*id*/)
{
    // Only Regular, Deck and Boarding Parties Base report here: the total follows every
    // keystroke, then the point value.
    ReadFields();
    const std::string regular = ToSpecBytes(Value(kRegularCrew));
    const std::string base = ToSpecBytes(Value(kBoardingBase));
    const std::string deck = ToSpecBytes(Value(kDeckCrew));
    SetValue(kTotalCrew,
             ToQString(TotalCrewOnChange({regular, base, deck}, ToSpecBytes(Value(kTotalCrew)))));
    Host().RecalcPointValue();
}

// ReadFields and CommitColumns store the bound columns, the crew counts among them, before the
// total is settled against the record's stored total.
void KeelmarkBombShut::CommitRecord(ShipRecord& record)
{
    ReadFields();
    CommitColumns(record);
    const std::string regular = ToSpecBytes(Value(kRegularCrew));
    const std::string base = ToSpecBytes(Value(kBoardingBase));
    const std::string deck = ToSpecBytes(Value(kDeckCrew));
    // The crew columns were just written; the total is settled against the stored one.
    const std::string total = TotalCrewAtCommit({regular, base, deck}, ToSpecBytes(Value(kTotalCrew)),
                                                record.Column(col::kTotalCrew));
    // The settled total goes to the record through the host, keyed on its column.
    Host().SetColumnIfChanged(record, col::kTotalCrew, total);
    // The field shows the settled total, so the page and the record agree after a commit.
    SetValue(kTotalCrew, ToQString(total));
}

} // namespace keelmark::gui
