// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace keelmark {
class ShipRecord;
/// Shows a record's non-empty columns in test failures.
void PrintTo(const ShipRecord& record, std::ostream* out);
} // namespace keelmark

namespace keelmark::test {

/// A path inside the source tree, e.g. SourcePath("samples/shiplist.txt").
std::filesystem::path SourcePath(const std::string& relative);

/// The bytes of a file; fails the calling test when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

/// Writes bytes to a file, replacing it.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

/// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

/// A version 5 ship file of `rows` rows with CR LF line ends, made from the bundled
/// sample's rows with class names made unique: the large file of the tests and
/// benchmarks.
std::string MakeLargeShipFile(int rows);

/// A fighter file of `rows` rows made from the bundled fighter sample's lines byte for
/// byte (CR LF line ends), with class names made unique. Built from the bytes, not by the
/// writer, so that it shows what the writer does to such a file.
std::string MakeLargeFighterFile(int rows);

} // namespace keelmark::test
