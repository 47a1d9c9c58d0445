// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The ship interface pictures of the bundled data folder match the sample files: every
// interface name the samples use finds its own pictures, not the fallback.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestFiles.h"
#include "archive/BitmapFile.h"
#include "archive/ShipImages.h"
#include "spec/ShipSpecTable.h"

namespace keelmark {
namespace {

using test::ReadBytes;
using test::SourcePath;

// The set gathers each name once, sorted; EXPECT is used because ASSERT cannot return from a
// function that returns a value.
std::set<std::string> InterfaceNames(const std::string& sample, int column)
{
    ShipSpecTable table;
    EXPECT_EQ(table.ParseSpecText(ReadBytes(SourcePath(sample))), ParseOutcome::Parsed);
    std::set<std::string> names;
    for (const ShipRecord& record : table.Records())
        if (!record.Column(0).empty() && !record.Column(column).empty())
            names.emplace(record.Column(column));
    return names;
}

// The bytes of a 24-bit, 160 x 160 bitmap file.
void ExpectInterfaceBitmap(const std::string& bytes, const std::string& what)
{
    BitmapLayout layout;
    // ASSERT here leaves only this helper, so the calling test goes on after a bad bitmap.
    ASSERT_TRUE(CheckBitmapFile(bytes, &layout).ok) << what;
    EXPECT_EQ(layout.bitCount, 24) << what;
    EXPECT_EQ(layout.width, 160) << what;
    EXPECT_EQ(layout.height, 160) << what;
}

TEST(BundledPictures, EveryShipInterfaceHasItsOwnTwoPictures)
{
    // The fallback archive is read directly so its unpacked bitmap can be compared with each
    // ship's picture.
    const std::string fallback = ReadBytes(SourcePath("dat/UINA.se"));
    std::string fallbackBitmap;
    ASSERT_TRUE(UnpackShipPicture(fallback, fallbackBitmap).ok);
    ExpectInterfaceBitmap(fallbackBitmap, "UINA.se");

    // Column 158 is the ship interface name, as in the data test.
    const std::set<std::string> names = InterfaceNames("samples/shiplist.txt", 158);
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        std::string normal;
        std::string alternate;
        // Both archives must exist under the ship's own name, so a load that found the fallback
        // picture cannot pass here.
        ASSERT_TRUE(std::filesystem::exists(SourcePath("dat/" + name + "-n.se"))) << name;
        ASSERT_TRUE(std::filesystem::exists(SourcePath("dat/" + name + "-a.se"))) << name;
        ASSERT_TRUE(LoadShipImages(SourcePath("dat"), name, &normal, &alternate).ok) << name;
        ExpectInterfaceBitmap(normal, name + "-n.se");
        ExpectInterfaceBitmap(alternate, name + "-a.se");
        // Two distinct pictures, neither equal to the fallback bitmap, show that the ship's own
        // archives were unpacked.
        EXPECT_NE(normal, alternate) << name;
        EXPECT_NE(normal, fallbackBitmap) << name;
    }
}

TEST(BundledPictures, EveryFighterInterfaceHasThePicturesItsPagesRead)
{
    // Column 33 of the fighter list holds its interface name.
    const std::set<std::string> names = InterfaceNames("samples/ftrlist.txt", 33);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // The fighter page shows "<name>-a.se", its weapon dialog "<name>1-n.se".
        EXPECT_TRUE(std::filesystem::exists(SourcePath("dat/" + name + "-a.se"))) << name;
        EXPECT_TRUE(std::filesystem::exists(SourcePath("dat/" + name + "1-n.se"))) << name;
        std::string alternate;
        std::string normal;
        // Each call asks for one picture only: the alternate under the plain name, the normal one
        // under the name with "1" appended.
        ASSERT_TRUE(LoadShipImages(SourcePath("dat"), name, nullptr, &alternate).ok) << name;
        ASSERT_TRUE(LoadShipImages(SourcePath("dat"), name + "1", &normal, nullptr).ok) << name;
        ExpectInterfaceBitmap(alternate, name + "-a.se");
        ExpectInterfaceBitmap(normal, name + "1-n.se");
    }
}

} // namespace
} // namespace keelmark
