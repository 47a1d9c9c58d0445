#pragma once

#include <string>
#include <string_view>

#include "spec/ShipSpecTable.h"

namespace keelmark {

/// A spec file read for comparing and merging: its table, plus the bytes of the file that
/// the table does not hold, so that a merge can give back untouched rows byte for byte.
struct SpecFile {
    ShipSpecTable table;
    /// The last row has no LF after it.
    bool openLastLine = false;
    /// The bytes from the first zero byte on (never read as rows); empty without one.
    std::string tail;
};

/// Reads the bytes of a spec file into `file`.
ParseOutcome ReadSpecFile(std::string_view bytes, SpecFile& file);

} // namespace keelmark
