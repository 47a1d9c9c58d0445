// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

namespace keelmark::art {

/// Every picture of the library, its faces side by side with their names, grouped by
/// family, and the toolbar and application icons, on one image rendered for
/// `devicePixelRatio`. A picture that cannot be drawn shows as a crossed box of its
/// size, so gaps stand out.
QImage RenderContactSheet(qreal devicePixelRatio);

/// Renders the contact sheet into the PNG file `path`; false (with `error` set) when
/// the file cannot be written.
bool WriteContactSheet(const QString& path, qreal devicePixelRatio, QString* error);

} // namespace keelmark::art
