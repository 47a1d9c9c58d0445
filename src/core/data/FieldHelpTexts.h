// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace keelmark {

/// Number of field help texts: one per control of the help-id table.
inline constexpr int kFieldHelpCount = 216;

/// The longest help line read from "Info.txt"; the rest of a longer line is dropped.
inline constexpr std::size_t kMaxHelpLineLength = 999;

/// The marker that ends the free head of "Info.txt". It counts only at the start of a
/// line that follows a CR LF, so it cannot be the file's very first line.
inline constexpr std::string_view kHelpTextMarker = "**}}";

/// The help-id table: help text n belongs to the control kHelpControlIds[n].
extern const std::array<int, kFieldHelpCount> kHelpControlIds;

/// The position of a control in the help-id table, or -1 when it has no help text.
int FindHelpIndex(int controlId);

/// The field help texts of the browser and its pages, read from "Info.txt" of the data
/// folder. A new object holds 216 empty texts.
class FieldHelpTexts {
public:
    FieldHelpTexts() = default;

    /// The texts of an "Info.txt" whose bytes are `fileText`. The text ends at its first
    /// zero byte. Texts the file does not reach stay empty: no marker, fewer lines, or a
    /// last line without its CR.
    static FieldHelpTexts Parse(std::string_view fileText);

    /// Reads "Info.txt" (in any letter case) from `folder`; all texts stay empty when
    /// the file cannot be read.
    static FieldHelpTexts Load(const std::filesystem::path& folder);

    /// Help text `index`, 0 to 215.
    const std::string& Text(int index) const { return m_texts.at(static_cast<std::size_t>(index)); }

    /// The help text of a control; the empty text when the control is not in the table.
    const std::string& ForControl(int controlId) const;

    const std::array<std::string, kFieldHelpCount>& Texts() const { return m_texts; }

private:
    std::array<std::string, kFieldHelpCount> m_texts;
};

/// A help line with its escapes decoded: backslash n is a line feed, backslash t a tab,
/// any other backslash stays as it is.
std::string DecodeHelpLine(std::string_view line);

} // namespace keelmark
