// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/ModelPath.h"

namespace keelmark {
namespace {

// The cases show the first "assets/models" folder pair being found in any letter case with either
// separator. The rest of the path after it is returned lower-cased with forward slashes. A path
// without that pair gives nothing, except the YellowSun case, which gives its folder name
// lower-cased.
TEST(ModelPath, GeometryFromEitherSeparator)
{
    struct Case {
        const char* path;
        std::optional<std::string> geometry;
    };
    // "modelsX" shows that a folder merely starting with "models" does not count.
    const std::vector<Case> cases = {
        {"C:\\Games\\Fleet\\Assets\\Models\\Fed\\CA\\Hull.X", "assets/models/fed/ca/hull.x"},
        {"/home/pat/Games/Fleet/Assets/Models/Fed/CA/Hull.X", "assets/models/fed/ca/hull.x"},
        {"C:/Games/Fleet/assets\\MODELS/fed\\Hull.X", "assets/models/fed/hull.x"},
        // The first models folder counts; what follows it is kept whole.
        {"/a/assets/models/b/assets/models/c.mod", "assets/models/b/assets/models/c.mod"},
        {"D:\\Mods\\YellowSun\\ship.mod", "yellowsun"},
        // A path that ends in the models folder names no file in it.
        {"/mods/assets/models", std::nullopt},
        {"/mods/assets/modelsX/ship.mod", std::nullopt},
        {"/mods/models/ship.mod", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeometryFromModelPath(c.path), c.geometry) << c.path;
}

// The folder is the document's path up to its "assets" folder in any letter case, followed by
// "models" and a separator. The original letter case is kept, and the separator matches the one
// following "assets", so "ASSETS\" gives "ASSETS\models\". A folder such as "assetsless" does not
// match and gives an empty result.
TEST(ModelPath, DialogFolderFollowsTheDocumentsAssetsFolder)
{
    struct Case {
        const char* document;
        const char* folder;
    };
    const std::vector<Case> cases = {
        {"C:\\Games\\Fleet\\Assets\\Specs\\shiplist.txt", "C:\\Games\\Fleet\\Assets\\models\\"},
        {"/home/pat/Fleet/assets/specs/shiplist.txt", "/home/pat/Fleet/assets/models/"},
        {"/home/pat/Fleet/ASSETS\\shiplist.txt", "/home/pat/Fleet/ASSETS\\models\\"},
        {"/home/pat/assetsless/shiplist.txt", ""},
        {"/home/pat/shiplist.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModelFolderForDocument(c.document), c.folder) << c.document;
}

} // namespace
} // namespace keelmark
