// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <filesystem>
#include <string>

namespace keelmark::gui {

// Messages and paths between the core and Qt. Spec columns are not text of this kind:
// they go through SpecText.h.

/// A message of the core (UTF-8) for a message box.
inline QString FromCore(const std::string& text)
{
    return QString::fromStdString(text);
}

/// A path chosen in a dialog as the core opens it.
inline std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace keelmark::gui
