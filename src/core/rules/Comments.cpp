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

std::string StoredComments(std::string_view comments)
{
    std::string stored;
    stored.reserve(comments.size());
    for (std::size_t i = 0; i < comments.size(); ++i) {
        if (comments[i] == '\r' && i + 1 < comments.size() && comments[i + 1] == '\n') {
            stored += '~';
            ++i;
        } else if (comments[i] == '\n') {
            // A bare line feed would end the row in the file.
            stored += '~';
        } else {
            stored += comments[i];
        }
    }
    return stored;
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
        updated += StoredComments(comments);
    }
    updated += lineEnd;
    return updated;
}

} // namespace keelmark
