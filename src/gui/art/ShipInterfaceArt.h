// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>

#include <array>
#include <optional>
#include <string_view>

namespace keelmark::art {

/// The size of a ship interface picture: it fills the picture control of the weapon edit
/// dialog and sits twice side by side on the General page.
inline constexpr QSize kShipInterfaceSize{160, 160};

/// The two views of a ship interface: the ship alone ("-n") and the ship with its hard
/// points marked and numbered ("-a").
enum class ShipInterfaceView { Normal, Alternate };

/// The layout codes of the 25 hard points (0 no slot, 1 weapon slot, 2 special slot).
using HardpointCodes = std::array<int, 25>;

/// Draws the interface picture of `interfaceName`. Without codes every hard point is
/// marked; with them, only the slots the layout has, coloured by their kind.
QImage RenderShipInterface(std::string_view interfaceName, ShipInterfaceView view,
                           const std::optional<HardpointCodes>& codes = std::nullopt);

/// The picture shown for an interface that has no pictures of its own.
QImage RenderMissingInterface();

/// The bytes of a 24-bit uncompressed Windows bitmap file of `image`.
QByteArray EncodeBmp24(const QImage& image);

} // namespace keelmark::art
