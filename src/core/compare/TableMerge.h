// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compare/SpecFile.h"
#include "util/Result.h"

namespace keelmark {

/// Which side a conflict keeps.
enum class MergePreference { Mine, Theirs };

struct MergeOptions {
    MergePreference prefer = MergePreference::Mine;
};

/// A change that MINE and THEIRS made differently, or a removal on one side against a
/// change on the other. The texts are views into the three files.
struct MergeConflict {
    std::string_view race;       ///< empty for the header
    std::string_view className;  ///< empty for the header
    int occurrence = 1;          ///< 1 for the first row of this race and class, 2 for the second, ...
    int column = -1;             ///< the ship column; -1 for the header
    int headerLine = 0;          ///< the header line (1 for the first); 0 for the whole header
    /// The column's content (or the header line, or the header) in each file; nothing
    /// where the file has no such ship: removed on that side, or, for BASE, added on both
    /// sides.
    std::optional<std::string_view> base;
    std::optional<std::string_view> mine;
    std::optional<std::string_view> theirs;
};

/// The merged file and what the merge did.
struct MergeOutcome {
    std::string text;  ///< the bytes of the merged file
    std::vector<MergeConflict> conflicts;
    bool headerFromTheirs = false;  ///< the header took changes from THEIRS
    int changedShips = 0;     ///< MINE's ships that took columns from THEIRS
    int addedShips = 0;       ///< ships inserted from THEIRS
    int removedShips = 0;     ///< MINE's ships removed as THEIRS removed them
    int addedComments = 0;    ///< comment rows inserted from THEIRS
    int removedComments = 0;  ///< MINE's comment rows removed as THEIRS removed them
};

/// Merges the changes from BASE to THEIRS into MINE, ship by ship and column by column.
/// A column changed on one side takes that side; changed on both sides to the same
/// content it is taken; changed differently it is a conflict, kept as the preferred side.
/// Ships added in THEIRS are inserted after the first block of their race; ships
/// removed on one side and unchanged on the other are removed; a removal against a change
/// is a conflict. THEIRS's comment rows are inserted after the row they follow there. The
/// header merges the same way line by line, or as a whole when a side added or removed
/// lines. Rows that take nothing from THEIRS keep MINE's
/// bytes, and the line ends follow MINE. Refuses files of different kinds or format versions.
Result MergeSpecFiles(const SpecFile& base, const SpecFile& mine, const SpecFile& theirs,
                      const MergeOptions& options, MergeOutcome& outcome);

} // namespace keelmark
