// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>
#include <vector>

namespace keelmark::art {

/// The base names of every race picture that PaintRacePicture draws, in race index
/// order, then the two group switches.
std::vector<std::string_view> RacePictureNames();

/// Whether a race picture has its pressed ("D") face; the group switches have none.
bool RacePictureHasDown(std::string_view baseName);

} // namespace keelmark::art
