// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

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
/// it. Without a marker and without comments the column is returned unchanged. Tabs and
/// lone CRs are kept: a ship's remainder column holds them safely.
std::string CommitComments(std::string_view column, std::string_view comments);

/// CommitComments for a fighter's comment column, column 36: the last stored column of
/// its row, which ends at the next tab, or at a CR when no tab follows. A tab stored there
/// would move the rest of the comment into the text behind the row, and a CR would end
/// the column early, so each tab of the comments is stored as a space and a lone CR, like
/// every other line break, as "~". The comments read back are then the ones committed,
/// but for their tabs.
std::string CommitFighterComments(std::string_view column, std::string_view comments);

} // namespace keelmark
