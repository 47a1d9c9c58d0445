// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keelmark {

/// The message shown when a chosen model file lies outside the game's model folder.
inline constexpr std::string_view kModelFolderRequiredText =
    "Geometry files must be in the assets\\models\\ directory";

/// The geometry column text for a model file chosen at `path`. Paths are compared in
/// ASCII lower case and either separator counts, so a path with backslashes and one with
/// forward slashes give the same text:
/// - a path with an "assets/models/" folder gives the path from that folder on, in lower
///   case and with forward slashes ("assets/models/fed/ca/hull.x");
/// - otherwise a path that contains "yellowsun" gives "yellowsun";
/// - any other path gives nothing: it is refused.
std::optional<std::string> GeometryFromModelPath(std::string_view path);

/// The folder the model file dialog opens in for the document at `documentPath`: the
/// path up to its first "assets" folder (letter case ignored, either separator), that
/// folder as the path spells it, then "models", each followed by the separator the path
/// uses there. Empty when the path has no "assets" folder.
std::string ModelFolderForDocument(std::string_view documentPath);

} // namespace keelmark
