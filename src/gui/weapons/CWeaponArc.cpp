#include "weapons/CWeaponArc.h"

#include "art/PictureLibrary.h"
#include "art/WeaponPageArt.h"
#include "rules/WeaponSlotRules.h"
#include "util/AsciiCase.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/PrivateMessage.h"
#include "widgets/SpecText.h"
#include "widgets/ToolTipGate.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace keelmark::gui {

namespace {

// The "Arc Select" box and its five rows of arc buttons, each row centred in the box.
constexpr int kBoxLeft = 4;
constexpr int kBoxTop = 3;
constexpr int kBoxWidth = 287;
constexpr int kBoxHeight = 153;
constexpr int kFirstRowTop = 15;
constexpr int kRowPitch = 27;
constexpr int kColumnPitch = 30;
constexpr int kArcButtonUnits = 27;
// The "Drone Arc" box below it.
constexpr int kDroneBoxTop = 158;
constexpr int kDroneBoxHeight = 38;
constexpr int kReloadPitch = 94;

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

/// Where an edge label stands in the box, in dialog units: the word FORE down the right
/// edge and REAR down the left edge, at their top and bottom; LEFT along the top and
/// RIGHT along the bottom, at their rear (left) and fore (right) ends.
struct EdgeLabelPlace {
    std::string_view name;
    int x;
    int y;
};
constexpr EdgeLabelPlace kEdgeLabelPlaces[] = {
    {"EDGE_FORE_LEFT", 272, 12},   {"EDGE_FORE_RIGHT", 272, 120},
    {"EDGE_REAR_LEFT", 4, 12},     {"EDGE_REAR_RIGHT", 4, 120},
    {"EDGE_LEFT_REAR", 18, 12},    {"EDGE_LEFT_FORE", 238, 12},
    {"EDGE_RIGHT_REAR", 18, 139},  {"EDGE_RIGHT_FORE", 238, 139},
};

} // namespace

CWeaponArc::CWeaponArc(QWidget* parent)
    : CWeaponPickPage(QStringLiteral("Arc Select"), 0, QSize(295, 198), parent)
{
    ToolTipGate::Govern(this);
    BuildArcButtons();
    BuildDroneBox();
    RefreshSelection();
}

void CWeaponArc::BuildArcButtons()
{
    auto* box = new QGroupBox(QStringLiteral("Arc Select"), this);
    box->setGeometry(Units().Rect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight));
    BuildEdgeLabels(*box);
    // Made row by row, so that Tab walks the buttons in the order they are shown.
    for (std::size_t line = 0; line < kShipArcLayout.size(); ++line) {
        const LayoutLine codes = kShipArcLayout[line];
        const int width = static_cast<int>(codes.size() - 1) * kColumnPitch + kArcButtonUnits;
        const int left = kBoxLeft + (kBoxWidth - width) / 2;
        for (std::size_t column = 0; column < codes.size(); ++column) {
            const int index = FindShipArc(codes[column]);
            const WeaponArc& arc = kShipArcs[static_cast<std::size_t>(index)];
            const QString code = Latin1(arc.code);
            CMyBitmapButton* button =
                AddPictureButton(arc.controlId, Latin1(arc.caption), left + static_cast<int>(column) * kColumnPitch,
                                 kBoxTop + kFirstRowTop + static_cast<int>(line) * kRowPitch, code, code);
            connect(button, &QAbstractButton::clicked, this, [this, index] { OnArcClicked(index); });
            m_arcButtons[static_cast<std::size_t>(index)] = button;
        }
    }
}

void CWeaponArc::BuildEdgeLabels(QGroupBox& box)
{
    for (const EdgeLabelPlace& place : kEdgeLabelPlaces) {
        const QString name = Latin1(place.name);
        auto* label = new QLabel(&box);
        label->setPixmap(art::PictureLibrary::Instance().Picture(name, label->devicePixelRatioF()));
        label->setGeometry(QRect(Units().Point(place.x, place.y),
                                 art::PictureLibrary::Instance().PictureSize(name)));
        // "EDGE_FORE_LEFT" reads FORE.
        label->setAccessibleName(name.section(QLatin1Char('_'), 1, 1));
    }
}

void CWeaponArc::BuildDroneBox()
{
    auto* box = new QGroupBox(QStringLiteral("Drone Arc"), this);
    box->setGeometry(Units().Rect(kBoxLeft, kDroneBoxTop, kBoxWidth, kDroneBoxHeight));
    const int reloadWidth = 80;
    const int left = kBoxLeft + (kBoxWidth - 2 * kReloadPitch - reloadWidth) / 2;
    for (int reload = 1; reload <= kReloadCount; ++reload) {
        const WeaponArc& info = kReloads[static_cast<std::size_t>(reload - 1)];
        CMyBitmapButton* button =
            AddPictureButton(info.controlId, Latin1(info.caption), left + (reload - 1) * kReloadPitch,
                             kDroneBoxTop + 9, QStringLiteral("Reload %1").arg(reload));
        connect(button, &QAbstractButton::clicked, this, [this, reload] { OnReloadClicked(reload); });
        m_reloadButtons[static_cast<std::size_t>(reload - 1)] = button;
    }
    m_droneHint = new QLabel(QStringLiteral("Select Drone Type Weapon to use Drone Arc"), this);
    m_droneHint->setAlignment(Qt::AlignCenter);
    m_droneHint->setGeometry(Units().Rect(kBoxLeft + 8, kDroneBoxTop + 16, kBoxWidth - 16, 12));
    SetControlId(m_droneHint, kDroneHint);
}

void CWeaponArc::OnArcClicked(int index)
{
    const std::string_view code = kShipArcs[static_cast<std::size_t>(index)].code;
    if (!EqualsIgnoringAsciiCase(ToSpecBytes(m_arcCode), code)) {
        m_arcCode = Latin1(code);
        PostToOwner(WM_WEAPON_ARC_CHANGED);
    }
    MarkArc(index);
}

void CWeaponArc::OnReloadClicked(int reload)
{
    const std::string_view code = kReloads[static_cast<std::size_t>(reload - 1)].code;
    if (!EqualsIgnoringAsciiCase(ToSpecBytes(m_arcCode), code)) {
        m_arcCode = Latin1(code);
        PostToOwner(WM_WEAPON_ARC_CHANGED);
    }
    RefreshSelection();
}

void CWeaponArc::MarkArc(int index)
{
    for (int i = 0; i < kShipArcCount; ++i)
        ArcButton(i)->SetSelected(i == index);
}

void CWeaponArc::ClearArc()
{
    m_arcCode.clear();
    PostToOwner(WM_WEAPON_ARC_CHANGED);
}

void CWeaponArc::RefreshSelection()
{
    const ArcSelection selection = SelectShipArc(ToSpecBytes(m_weaponType), ToSpecBytes(m_arcCode));
    const bool arcsEnabled = selection.buttons == ArcButtons::DirectFire;
    const bool seeking = selection.buttons == ArcButtons::Seeking;
    MarkArc(selection.arcIndex);
    for (CMyBitmapButton* button : m_arcButtons) {
        if (button->EnabledFlag() != arcsEnabled)
            button->Enable(arcsEnabled);
    }
    for (int reload = 1; reload <= kReloadCount; ++reload) {
        ReloadButton(reload)->SetSelected(reload - 1 == selection.reloadIndex);
        ReloadButton(reload)->setVisible(seeking);
    }
    m_droneHint->setVisible(!seeking);
    if (selection.clearArc)
        ClearArc();
}

} // namespace keelmark::gui
