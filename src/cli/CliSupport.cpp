// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "CliSupport.h"

#include "util/FileIO.h"

namespace keelmark::cli {

ShipSpecTable LoadTable(const std::string& path)
{
    std::string bytes;
    if (Result read = ReadWholeFile(path, bytes); !read)
        throw CommandFailure{read.message};
    ShipSpecTable table;
    // Any outcome other than Parsed or NotASpecFile, OutOfMemory included, ends at the memory
    // error after the switch.
    switch (table.ParseSpecText(bytes)) {
    case ParseOutcome::Parsed:
        return table;
    case ParseOutcome::NotASpecFile:
        throw CommandFailure{path + ": not a spec file"};
    case ParseOutcome::OutOfMemory:
        break;
    }
    throw CommandFailure{path + ": " + std::string(kMemoryErrorText)};
}

int FindShip(const ShipSpecTable& table, const std::string& race, const std::string& className)
{
    // FindRecord marks a missing race and class with a negative index.
    const int index = table.FindRecord(race, className);
    if (index < 0)
        throw CommandFailure{"no ship of race \"" + race + "\" and class \"" + className + "\""};
    return index;
}

void SaveTable(const ShipSpecTable& table, const std::string& path)
{
    // The table writes itself into the stream WriteFileAtomically supplies, and that write's
    // result becomes the result of the whole write.
    const Result written = WriteFileAtomically(
        path, [&table](std::ostream& out) { return table.WriteSpecText(out); });
    if (!written)
        throw CommandFailure{written.message};
}

void AppendEscaped(std::string& out, std::string_view text)
{
    // Most columns hold nothing to escape: append them whole.
    if (text.find_first_of("\\\t\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    // A tab, CR or LF becomes a backslash and a letter, and a backslash is doubled; e.g. the three
    // bytes a, tab, b become the four bytes a, backslash, t, b.
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c; break;
        }
    }
}

std::string EscapeText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    AppendEscaped(escaped, text);
    return escaped;
}

std::string UnescapeText(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape and is refused rather than kept.
        if (++i == text.size())
            throw UsageFailure{"a backslash ends the text; write \\\\ for a backslash"};
        // Only the four escapes EscapeText writes are undone, so UnescapeText(EscapeText(x)) gives
        // back x; anything else, such as backslash-x, is a usage error.
        switch (text[i]) {
        case '\\': plain += '\\'; break;
        case 't': plain += '\t'; break;
        case 'r': plain += '\r'; break;
        case 'n': plain += '\n'; break;
        default:
            throw UsageFailure{std::string("unknown escape \\") + text[i]
                               + "; use \\\\, \\t, \\r or \\n"};
        }
    }
    return plain;
}

} // namespace keelmark::cli
