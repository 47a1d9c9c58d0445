// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "weapons/CArcPickPage.h"

#include "art/PictureLibrary.h"
#include "util/AsciiCase.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/PrivateMessage.h"
#include "widgets/SpecText.h"
#include "widgets/ToolTipGate.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace keelmark::gui {

namespace {

// The rows of arc buttons, in dialog units: the first row's top in a box of the ship
// page's height, the rows' and the buttons' pitch, and a button's width.
constexpr int kShipBoxHeight = 153;
constexpr int kFirstRowTop = 15;
constexpr int kRowPitch = 27;
constexpr int kColumnPitch = 30;
constexpr int kArcButtonUnits = 27;

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

/// Where an edge label stands in a box of `width` × `height` dialog units: the word FORE
/// down the right edge and REAR down the left edge, at their top and bottom; LEFT along
/// the top and RIGHT along the bottom, at their rear (left) and fore (right) ends.
struct EdgeLabelPlace {
    std::string_view name;
    int x;
    int y;
};

std::array<EdgeLabelPlace, 8> EdgeLabelPlaces(int width, int height)
{
    const int fore = width - 15;
    const int foreEnd = width - 49;
    const int bottom = height - 33;
    const int rightEdge = height - 14;
    return {{
        {"EDGE_FORE_LEFT", fore, 12},    {"EDGE_FORE_RIGHT", fore, bottom},
        {"EDGE_REAR_LEFT", 4, 12},       {"EDGE_REAR_RIGHT", 4, bottom},
        {"EDGE_LEFT_REAR", 18, 12},      {"EDGE_LEFT_FORE", foreEnd, 12},
        {"EDGE_RIGHT_REAR", 18, rightEdge}, {"EDGE_RIGHT_FORE", foreEnd, rightEdge},
    }};
}

} // namespace

CArcPickPage::CArcPickPage(QSize sizeUnits, QRect boxUnits, std::vector<ArcButtonInfo> arcs,
                           std::span<const LayoutLine> rows, QWidget* parent)
    : CWeaponPickPage(tr("Arc Select"), 0, sizeUnits, parent)
    , m_arcs(std::move(arcs))
    , m_arcButtons(m_arcs.size(), nullptr)
{
    ToolTipGate::Govern(this);
    auto* box = new QGroupBox(tr("Arc Select"), this);
    box->setGeometry(Units().Rect(boxUnits.x(), boxUnits.y(), boxUnits.width(), boxUnits.height()));
    BuildEdgeLabels(*box, boxUnits.size());
    // A taller box than the ship page's centres the rows in it.
    const int firstRowTop = boxUnits.y() + kFirstRowTop + (boxUnits.height() - kShipBoxHeight) / 2;
    // Made row by row, so that Tab walks the buttons in the order they are shown.
    for (std::size_t line = 0; line < rows.size(); ++line) {
        const LayoutLine codes = rows[line];
        const int width = static_cast<int>(codes.size() - 1) * kColumnPitch + kArcButtonUnits;
        const int left = boxUnits.x() + (boxUnits.width() - width) / 2;
        for (std::size_t column = 0; column < codes.size(); ++column) {
            const auto found = std::find_if(m_arcs.begin(), m_arcs.end(),
                                            [&](const ArcButtonInfo& arc) { return arc.code == codes[column]; });
            const int index = static_cast<int>(found - m_arcs.begin());
            const QString code = Latin1(found->code);
            CMyBitmapButton* button =
                AddPictureButton(found->controlId, QStringLiteral("ARC_") + code,
                                 left + static_cast<int>(column) * kColumnPitch,
                                 firstRowTop + static_cast<int>(line) * kRowPitch, code, code);
            connect(button, &QAbstractButton::clicked, this, [this, index] { OnArcClicked(index); });
            m_arcButtons[static_cast<std::size_t>(index)] = button;
        }
    }
}

void CArcPickPage::BuildEdgeLabels(QGroupBox& box, QSize boxUnits)
{
    for (const EdgeLabelPlace& place : EdgeLabelPlaces(boxUnits.width(), boxUnits.height())) {
        const QString name = Latin1(place.name);
        auto* label = new QLabel(&box);
        label->setPixmap(art::PictureLibrary::Instance().Picture(name, label->devicePixelRatioF()));
        label->setGeometry(QRect(Units().Point(place.x, place.y),
                                 art::PictureLibrary::Instance().PictureSize(name)));
        // "EDGE_FORE_LEFT" reads FORE, in the words its picture shows.
        label->setAccessibleName(
            QCoreApplication::translate("Pictures", name.section(QLatin1Char('_'), 1, 1).toLatin1().constData()));
    }
}

int CArcPickPage::FindArc(std::string_view code) const
{
    const auto found = std::find_if(m_arcs.begin(), m_arcs.end(), [code](const ArcButtonInfo& arc) {
        return EqualsIgnoringAsciiCase(arc.code, code);
    });
    return found == m_arcs.end() ? -1 : static_cast<int>(found - m_arcs.begin());
}

void CArcPickPage::MarkArc(int index)
{
    for (int i = 0; i < ArcCount(); ++i)
        ArcButton(i)->SetSelected(i == index);
}

void CArcPickPage::OnArcClicked(int index)
{
    const std::string_view code = m_arcs[static_cast<std::size_t>(index)].code;
    if (!EqualsIgnoringAsciiCase(ToSpecBytes(m_arcCode), code)) {
        m_arcCode = Latin1(code);
        PostToOwner(WM_WEAPON_ARC_CHANGED);
    }
    MarkArc(index);
}

} // namespace keelmark::gui
