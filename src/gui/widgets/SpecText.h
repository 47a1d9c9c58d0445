// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>
#include <QString>

#include <limits>
#include <string>
#include <string_view>

namespace keelmark::gui {

// Spec files are single-byte text from the game's own platform. Every byte maps to the
// character of the same code, so a column shown in a control and read back unchanged
// gives the same bytes (a UTF-8 reading would turn such bytes into replacement
// characters and rewrite the column on the next commit).

/// The text of a column for a control.
inline QString ToQString(std::string_view column)
{
    return QString::fromLatin1(column.data(), static_cast<qsizetype>(column.size()));
}

/// The bytes of a control's text for a column; characters beyond one byte become '?'.
inline std::string ToSpecBytes(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

/// Lets `edit` hold a column of any length: the line edit's own default limit (32,767
/// characters) would cut a longer stored text as soon as it is shown.
inline void HoldWholeColumns(QLineEdit& edit)
{
    edit.setMaxLength(std::numeric_limits<int>::max());
}

} // namespace keelmark::gui
