// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

namespace keelmark::gui {

/// "Browse" for a model file (the General pages of ships and fighters): the open file
/// dialog starts in the models folder of the game folder the document lies in (the
/// platform's default folder when its path has no "assets" folder); the chosen file
/// gives the geometry text by the core's path rule. A file outside the models folder is
/// refused with "Geometry files must be in the assets\models\ directory". Nothing when
/// the user cancels or the file is refused.
std::optional<QString> ChooseModelGeometry(const QString& documentPath);

} // namespace keelmark::gui
