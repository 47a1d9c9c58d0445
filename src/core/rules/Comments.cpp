// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/Comments.h"

namespace keelmark {

namespace {

/// The row's line end kept at the end of a ship's remainder column: its CR in a file
/// with CR LF line ends, nothing in a file with LF line ends.
std::string_view LineEndOf(std::string_view column)
{
    return !column.empty() && column.back() == '\r' ? column.substr(column.size() - 1)
                                                    : std::string_view();
}

/// Where comments are stored: what the column may hold besides line feeds.
enum class CommentColumn {
    ShipRemainder,  ///< any other byte
    FighterLast,    ///< neither a tab nor a CR
};

std::string StoredComments(std::string_view comments, CommentColumn kind)
{
    const bool fighter = kind == CommentColumn::FighterLast;
    std::string stored;
    stored.reserve(comments.size());
    for (std::size_t i = 0; i < comments.size(); ++i) {
        const char c = comments[i];
        if (c == '\r' && i + 1 < comments.size() && comments[i + 1] == '\n') {
            stored += '~';
            ++i;
        } else if (c == '\n' || (fighter && c == '\r')) {
            // A bare line feed would end the row in the file, a CR a fighter's column.
            stored += '~';
        } else if (fighter && c == '\t') {
            stored += ' ';
        } else {
            stored += c;
        }
    }
    return stored;
}

std::string CommitInto(std::string_view column, std::string_view comments, CommentColumn kind)
{
    const std::size_t marker = column.find(kCommentMarker);
    if (marker == std::string_view::npos && comments.empty())
        return std::string(column);

    const std::string_view lineEnd = LineEndOf(column);
    std::string updated;
    if (marker == std::string_view::npos) {
        updated = column.substr(0, column.size() - lineEnd.size());
        updated += ' ';
    } else {
        updated = column.substr(0, marker);
    }
    if (!comments.empty()) {
        updated += kCommentMarker;
        updated += StoredComments(comments, kind);
    }
    updated += lineEnd;
    return updated;
}

} // namespace

std::string ExpandStoredLineBreaks(std::string_view stored)
{
    std::string expanded;
    expanded.reserve(stored.size());
    for (const char c : stored) {
        if (c == '~')
            expanded += "\r\n";
        else
            expanded += c;
    }
    return expanded;
}

std::string LoadComments(std::string_view column)
{
    const std::size_t marker = column.find(kCommentMarker);
    if (marker == std::string_view::npos)
        return {};
    std::string_view stored = column.substr(marker + kCommentMarker.size());
    stored.remove_suffix(LineEndOf(stored).size());
    return ExpandStoredLineBreaks(stored);
}

std::string CommitComments(std::string_view column, std::string_view comments)
{
    return CommitInto(column, comments, CommentColumn::ShipRemainder);
}

std::string CommitFighterComments(std::string_view column, std::string_view comments)
{
    return CommitInto(column, comments, CommentColumn::FighterLast);
}

} // namespace keelmark
