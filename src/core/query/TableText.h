// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "query/BatchEdit.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {

/// Cells of a table as tab-separated text for the clipboard: a header line of the
/// columns' labels, then one line per row, lines ended by "\n".
std::string CopyTableText(const ShipSpecTable& table, std::span<const int> rows, std::span<const int> columns);

/// Tab-separated text as a spreadsheet puts it on the clipboard.
struct PastedText {
    /// The columns the header line names, in its order; empty without a header line.
    std::vector<int> headerColumns;
    /// Header cells that name no column of the file kind.
    std::vector<std::string> unknownLabels;
    /// The lines after the header, split into cells ("\r\n" and "\n" both end a line; a
    /// last empty line is dropped).
    std::vector<std::vector<std::string>> lines;
};

/// Splits `text` into lines and cells. The first line is a header when each of its
/// non-empty cells names a column of the file kind by its label (whole or its last part,
/// as the filter line reads labels) and at least one does.
PastedText ParsePastedText(std::string_view text, bool fighterFile);

/// One value a paste would store.
struct PasteValue {
    int recordIndex;
    int column;
    std::string text;
};

/// What a paste would do, worked out before anything changes.
struct PastePlan {
    std::vector<PasteValue> values;     ///< texts that change a cell, within the limits
    std::vector<RefusedValue> refused;  ///< cells that cannot be pasted, with the reason
};

/// Maps the pasted lines to `rows` (line n to rows[n]) and their cells to the header's
/// columns or, without a header, to `columns` in order. Refused: a cell past the last
/// row or column, a column the program computes, a value outside the column's limits,
/// an unknown header label (record index -1). Cells equal to the stored text are left out.
PastePlan PlanPaste(const ShipSpecTable& table, const PastedText& pasted, std::span<const int> rows,
                    std::span<const int> columns);

} // namespace keelmark
