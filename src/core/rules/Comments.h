#pragma once

#include <string>
#include <string_view>

namespace keelmark {

/// The marker in front of a row's comments.
inline constexpr std::string_view kCommentMarker = "Keelmark Comment:";

/// Comment text as stored in a row, with each "~" turned back into CR LF.
std::string ExpandStoredLineBreaks(std::string_view stored);

/// The comments held by a comment column (a ship's remainder column or a fighter's
/// column 36): the text after the first marker, with each "~" turned back into CR LF.
/// A CR that ends the column is the row's line end, not part of the comments.
std::string LoadComments(std::string_view column);

/// The comment column after committing `comments` into it. Line breaks (CR LF, or a
/// bare LF) are stored as "~" so that the row stays one line. Text in front of the
/// marker is kept, and so is the row's line end: a CR that ended the column still ends
/// it. Without a marker and without comments the column is returned unchanged. Tabs are
/// kept: they are safe in a ship's remainder column, but would end a fighter's column 36.
std::string CommitComments(std::string_view column, std::string_view comments);

} // namespace keelmark
