// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace keelmark::gui {

/// Limits `field` to the width of `characters` digits of its font plus its frame, so a
/// field is as wide as the values it holds rather than as wide as its column.
void FitFieldToChars(QWidget* field, int characters);

} // namespace keelmark::gui
