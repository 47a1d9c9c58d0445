// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "compare/SpecFile.h"
#include "spec/Columns.h"

namespace keelmark::test {

/// A row of a small test file: race and class (both empty: a comment row whose text is
/// `remark`) and the other columns that hold text.
struct TestRow {
    std::string race;
    std::string className;
    std::vector<std::pair<int, std::string>> columns = {};
};

/// A comment row holding `text` in its class column.
inline TestRow Remark(std::string text)
{
    return {"", std::move(text)};
}

struct TestFileForm {
    bool crLf = true;
    int version = 5;  ///< 4 or 5 for ship files, kFighterVersion for fighters
    std::string remark = "Test ships";
};

/// The bytes of a spec file of `form` with `rows`, as the table writer writes them.
inline std::string TestFileText(const std::vector<TestRow>& rows, const TestFileForm& form = {})
{
    const bool fighters = form.version == kFighterVersion;
    const std::string eol = form.crLf ? "\r" : "";
    std::string header = fighters ? "This file contains fighter data for TXB." + eol + "\n" : "";
    header += form.remark + eol + "\n";
    header += fighters ? "Race\tClass\tSpeed\tComment"
                       : std::string("Race\tHull Type\tClass\t") + (form.version == 5 ? "Class Type\t" : "")
                             + "BPV\tYear Last Available\tBalance\tComment";
    header += eol;
    ShipSpecTable table;
    table.SetHeader(header);
    table.SetFormatVersion(form.version);
    std::vector<ShipRecord> records;
    for (const TestRow& row : rows) {
        ShipRecord record;
        record.SetColumn(0, row.race);
        record.SetColumn(table.ClassColumn(), row.className);
        for (const auto& [column, text] : row.columns)
            record.SetColumn(column, text);
        record.SetColumn(kRemainderColumn, std::string(record.Column(kRemainderColumn)) + eol);
        records.push_back(std::move(record));
    }
    table.SetRecords(std::move(records));
    return table.ToSpecText();
}

inline SpecFile ReadTestFile(const std::string& text)
{
    SpecFile file;
    EXPECT_EQ(ReadSpecFile(text, file), ParseOutcome::Parsed);
    return file;
}

/// The file's lines, each without its LF.
inline std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t lf = text.find('\n', start);
        if (lf == std::string::npos)
            lf = text.size();
        lines.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

} // namespace keelmark::test
