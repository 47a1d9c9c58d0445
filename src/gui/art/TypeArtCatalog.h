// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>
#include <vector>

namespace keelmark::art {

/// The base names of every weapon type picture that PaintTypePicture draws: the ship
/// types in the order of the type page, then the fighter types that it lacks.
std::vector<std::string_view> TypePictureNames();

/// Whether a type picture has its disabled ("X") face.
bool TypePictureHasDisabled(std::string_view baseName);

} // namespace keelmark::art
