#include "pages/KeelmarkBombShut.h"

#include "pages/FieldWidth.h"
#include "pages/PageHost.h"
#include "rules/DerivedValues.h"
#include "spec/Columns.h"
#include "spec/ShipRecord.h"
#include "widgets/SpecText.h"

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
    int bayId;
    int typeId;
};
constexpr std::array<FighterBay, 4> kFighterBays{{
    {KeelmarkBombShut::kFighterBay1, KeelmarkBombShut::kFighterBay1Type},
    {KeelmarkBombShut::kFighterBay2, KeelmarkBombShut::kFighterBay2Type},
    {KeelmarkBombShut::kFighterBay3, KeelmarkBombShut::kFighterBay3Type},
    {KeelmarkBombShut::kFighterBay4, KeelmarkBombShut::kFighterBay4Type},
}};

} // namespace

KeelmarkBombShut::KeelmarkBombShut(PageHost& host, QWidget* parent)
    : CShipPage(host, QStringLiteral("Hull/Shuttle/Crew"), parent)
{
    auto* page = new QGridLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(6);
    page->addWidget(BuildHull(), 0, 0, 2, 1);
    page->addWidget(BuildCrew(), 0, 1);
    page->addWidget(BuildBoardingParties(), 1, 1);
    page->addWidget(BuildShuttles(), 0, 2, 2, 1);
    page->addWidget(BuildFighterBays(), 2, 0, 1, 3);
    page->setRowStretch(3, 1);
    for (int column = 0; column < 3; ++column)
        page->setColumnStretch(column, 1);
}

QWidget* KeelmarkBombShut::BuildHull()
{
    auto edit = [this](int id, int column, OnChange change) {
        QLineEdit* field = BindEdit(id, column, change);
        FitFieldToChars(field, kCountChars);
        return field;
    };
    return MakeGroup(QStringLiteral("Hull"),
                     {
                         {"Forward Hull", edit(kForwardHull, col::kForwardHull, OnChange::Recalc)},
                         {"Center Hull", edit(kCenterHull, col::kCenterHull, OnChange::Recalc)},
                         {"Aft Hull", edit(kAftHull, col::kAftHull, OnChange::Recalc)},
                         {"Cargo", edit(kCargo, col::kCargo, OnChange::Recalc)},
                         {"Barracks", edit(kBarracks, col::kBarracks, OnChange::Recalc)},
                         {"Armor", edit(kArmor, col::kArmor, OnChange::Recalc)},
                         {"Excess Damage", edit(kExcessDamage, col::kExcessDamage, OnChange::None)},
                     });
}

QWidget* KeelmarkBombShut::BuildCrew()
{
    auto edit = [this](int id, int column, OnChange change) {
        QLineEdit* field = BindEdit(id, column, change);
        FitFieldToChars(field, kCountChars);
        return field;
    };
    QLabel* total = BindStatic(kTotalCrew, col::kTotalCrew);
    FitFieldToChars(total, kCountChars + 2);
    return MakeGroup(QStringLiteral("Crew"),
                     {
                         {"Regular", edit(kRegularCrew, col::kCrewRegular, OnChange::Custom)},
                         {"Minimum", edit(kMinimumCrew, col::kCrewMinimum, OnChange::None)},
                         {"Deck", edit(kDeckCrew, col::kCrewDeck, OnChange::Custom)},
                         {"Total Crew", total},
                     });
}

QWidget* KeelmarkBombShut::BuildBoardingParties()
{
    QLineEdit* base = BindEdit(kBoardingBase, col::kBoardingBase, OnChange::Custom);
    QLineEdit* max = BindEdit(kBoardingMax, col::kBoardingMax);
    FitFieldToChars(base, kCountChars);
    FitFieldToChars(max, kCountChars);
    return MakeGroup(QStringLiteral("Boarding Parties"), {{"Base", base}, {"Max", max}});
}

QWidget* KeelmarkBombShut::BuildShuttles()
{
    auto edit = [this](int id, int column, OnChange change) {
        QLineEdit* field = BindEdit(id, column, change);
        FitFieldToChars(field, kCountChars);
        return field;
    };
    auto* shuttles = new QGroupBox(QStringLiteral("Shuttles"));
    auto* column = new QVBoxLayout(shuttles);
    column->setContentsMargins(6, 4, 6, 6);
    column->addWidget(MakeGroup(QStringLiteral("Shuttle Bays"),
                                {
                                    {"Bay Size", edit(kShuttleBaySize, col::kShuttleBaySize, OnChange::Recalc)},
                                    {"Launch Rate", edit(kShuttleLaunchRate, col::kShuttleLaunchRate, OnChange::None)},
                                }));
    column->addWidget(MakeGroup(QStringLiteral("General Shuttle"),
                                {
                                    {"Base", edit(kAdminShuttlesBase, col::kAdminShuttlesBase, OnChange::None)},
                                    {"Max", edit(kAdminShuttlesMax, col::kAdminShuttlesMax, OnChange::None)},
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
        const int bay = static_cast<int>(i) + 1;
        QComboBox* size = BindCombo(kFighterBays[i].bayId, col::FighterBayColumn(bay), Exchange::List, bays, true);
        QLineEdit* type = BindEdit(kFighterBays[i].typeId, col::FighterBayTypeColumn(bay));
        FitFieldToChars(size, 3);
        FitFieldToChars(type, 6);
        QGroupBox* group = MakeGroup(QStringLiteral("Fighter Bay %1").arg(bay), {{"Bay", size}, {"Type", type}});
        // Screen readers hear which bay a field belongs to.
        size->setAccessibleName(QStringLiteral("Fighter Bay %1 Bay").arg(bay));
        type->setAccessibleName(QStringLiteral("Fighter Bay %1 Type").arg(bay));
        layout->addWidget(group);
    }
    return row;
}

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
    Host().SetColumnIfChanged(record, col::kTotalCrew, total);
    SetValue(kTotalCrew, ToQString(total));
}

} // namespace keelmark::gui
