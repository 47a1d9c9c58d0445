#pragma once

#include <string>
#include <vector>

#include "spec/ShipSpecTable.h"

namespace keelmark {

/// One problem found in a row of a spec file.
struct RowProblem {
    int line;               ///< line number of the row in the file, counted from 1
    int recordIndex;        ///< index of the record in the table
    std::string problem;    ///< what is wrong, in words a modder can act on
};

/// Checks every row that is not a comment row: values outside the field limits,
/// incomplete weapon slots, type and arc codes no table knows (or that do not fit the
/// weapon), stored point values, shield totals and total crews that differ from the
/// computed ones, duplicate race and class pairs and race names outside the race table.
/// Fighter files get the fighter limits and slot rules. Problems come in row order.
std::vector<RowProblem> CheckTable(const ShipSpecTable& table);

} // namespace keelmark
