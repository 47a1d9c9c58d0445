// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "TestFiles.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "spec/ShipSpecTable.h"
#include "util/FileIO.h"

namespace keelmark {
// Only non-empty columns are shown: a record with column 0 "A" and column 3 "B" prints { 0="A"
// 3="B" }.
void PrintTo(const ShipRecord& record, std::ostream* out)
{
    *out << "{";
    for (int column = 0; column < kColumnCount; ++column) {
        if (!record.Column(column).empty())
            *out << ' ' << column << "=\"" << record.Column(column) << '"';
    }
    *out << " }";
}
} // namespace keelmark

namespace keelmark::test {

namespace fs = std::filesystem;

fs::path SourcePath(const std::string& relative)
{
    return fs::path(KEELMARK_SOURCE_DIR) / relative;
}

std::string ReadBytes(const fs::path& path)
{
    std::string bytes;
    // A failed read throws a runtime_error naming the path, which fails the calling test.
    if (!ReadWholeFile(path, bytes))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // Binary mode keeps line ends byte for byte, and trunc replaces any earlier content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state is checked once, after the write, so it catches a file that could not be
    // opened as well as a failed write.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

TempFolder::TempFolder()
{
    std::random_device seed;
    std::ostringstream name;
    // The folder name joins two random values in hex, so folders made one after another get
    // different names.
    name << "keelmark-test-" << std::hex << seed() << seed();
    m_path = fs::temp_directory_path() / name.str();
    fs::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // Owner permissions are added back first so that a test that made the folder read-only does
    // not block removal; the error_code overloads keep the destructor from throwing.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(m_path, error);
}

std::string MakeLargeShipFile(int rows)
{
    ShipSpecTable sample;
    sample.ParseSpecText(ReadBytes(SourcePath("samples/shiplist.txt")));
    std::vector<const ShipRecord*> ships;
    for (const ShipRecord& record : sample.Records()) {
        // Only records with a non-empty column 0 serve as rows to copy.
        if (!record.Column(0).empty())
            ships.push_back(&record);
    }
    // The large table starts as a copy of the sample and then drops its records, so everything but
    // the rows comes from the sample.
    ShipSpecTable large = sample;
    large.Records().clear();
    large.Records().reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        ShipRecord record = *ships[static_cast<std::size_t>(i) % ships.size()];
        // Column 2 gets "-" and the round number: with 40 ships, rows 0 to 39 end in "-0" and row
        // 85 is ship 5 ending in "-2".
        record.SetColumn(2, std::string(record.Column(2)) + "-" + std::to_string(i / ships.size()));
        // A fleet note in every remainder brings the rows to about 500 bytes, the size
        // of rows in well-commented real files; the row's CR stays at the end.
        std::string remainder(record.Column(kRemainderColumn));
        // A trailing CR is taken off before the note is added and put back after it, so it stays
        // the row's last byte.
        const bool cr = !remainder.empty() && remainder.back() == '\r';
        if (cr)
            remainder.pop_back();
        remainder += " Keelmark Comment:Fleet register entry " + std::to_string(i)
                     + ".~Assigned to the home fleet; refit plans filed with the yard.~"
                       "Crew reports nominal. Escort duty on the rim patrol.";
        if (cr)
            remainder += '\r';
        record.SetColumn(kRemainderColumn, remainder);
        large.Records().push_back(std::move(record));
    }
    return large.ToSpecText();
}

std::string MakeLargeFighterFile(int rows)
{
    const std::string sample = ReadBytes(SourcePath("samples/ftrlist.txt"));
    // The body starts after the line holding the first "Race"; everything up to there is copied
    // unchanged.
    const std::size_t body = sample.find('\n', sample.find("Race")) + 1;
    std::vector<std::string_view> lines;  // each with its line end
    for (std::size_t pos = body; pos < sample.size();) {
        // When the last line has no LF, find gives npos and min turns it into the last byte, so
        // that line is still taken whole.
        const std::size_t end = std::min(sample.find('\n', pos), sample.size() - 1);
        lines.push_back(std::string_view(sample).substr(pos, end + 1 - pos));
        pos = end + 1;
    }
    std::string text = sample.substr(0, body);
    for (int i = 0; i < rows; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i) % lines.size()];
        // The suffix goes before the second tab, at the end of the second field: with 10 lines,
        // row 12 turns "X\tY\t..." into "X\tY-1\t...".
        const std::size_t classEnd = line.find('\t', line.find('\t') + 1);
        text += line.substr(0, classEnd);
        text += "-" + std::to_string(static_cast<std::size_t>(i) / lines.size());
        text += line.substr(classEnd);
    }
    return text;
}

} // namespace keelmark::test
