// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"
#include "data/FieldHelpTexts.h"
#include "data/HardpointLayouts.h"
#include "rules/FieldLimits.h"
#include "spec/ShipSpecTable.h"
#include "util/AsciiCase.h"

namespace keelmark {
namespace {

using test::ReadBytes;
using test::SourcePath;

// The column whose text is the ship's interface name, looked up as a hard point layout.
constexpr int kUiColumn = 158;

TEST(BundledData, EveryHelpIdHasAHelpTextThatNamesItsRange)
{
    const std::string bytes = ReadBytes(SourcePath("dat/Info.txt"));
    // The first "\r\n**}}" must be followed by a line end: both searches find the same position
    // only if it is (or if neither finds anything).
    EXPECT_EQ(bytes.find("\r\n**}}\r\n"), bytes.find("\r\n**}}"));
    // CR LF throughout: no bare LF and no bare CR.
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        if (bytes[pos] == '\n') {
            ASSERT_TRUE(pos > 0 && bytes[pos - 1] == '\r') << "bare LF at " << pos;
        }
        if (bytes[pos] == '\r') {
            ASSERT_TRUE(pos + 1 < bytes.size() && bytes[pos + 1] == '\n') << "bare CR at " << pos;
        }
    }

    const FieldHelpTexts help = FieldHelpTexts::Load(SourcePath("dat"));
    // Each help index needs text; a failure names the index and its control id.
    for (int n = 0; n < kFieldHelpCount; ++n)
        EXPECT_FALSE(help.Text(n).empty()) << "help text " << n << ", control " << kHelpControlIds[n];

    auto expectRange = [&](const FieldLimit& limit) {
        // Limits that are not checked have no range for the help to name.
        if (!limit.IsChecked())
            return;
        // For example a minimum of 0 and a maximum of 20 expect the text "Range 0 to 20."
        // somewhere in that control's help.
        const std::string range = "Range " + std::to_string(limit.minimum) + " to " +
                                  std::to_string(limit.maximum) + ".";
        EXPECT_NE(help.ForControl(limit.controlId).find(range), std::string::npos)
            << limit.label << ": " << help.ForControl(limit.controlId);
    };
    for (const FieldLimit& limit : kShipFieldLimits)
        expectRange(limit);
    for (const FieldLimit& limit : kFighterFieldLimits)
        expectRange(limit);
}

TEST(BundledData, CommentHelpSaysATildeComesBackAsALineBreak)
{
    // The row stores a comment's line breaks as "~": a "~" typed is read back as one.
    constexpr int kCommentBox = 1056;
    const FieldHelpTexts help = FieldHelpTexts::Load(SourcePath("dat"));
    EXPECT_NE(help.ForControl(kCommentBox).find("~"), std::string::npos) << help.ForControl(kCommentBox);
}

TEST(BundledData, EverySampleInterfaceHasItsOwnLayoutWithSlotsForItsWeapons)
{
    const HardpointLayouts layouts = HardpointLayouts::Load(SourcePath("dat"));
    // More than one layout is needed because no sample ship may resolve to the first entry.
    ASSERT_GT(layouts.Count(), 1);
    ShipSpecTable table;
    ASSERT_EQ(table.ParseSpecText(ReadBytes(SourcePath("samples/shiplist.txt"))),
              ParseOutcome::Parsed);

    int ships = 0;
    for (const ShipRecord& record : table.Records()) {
        // Rows whose first column is empty are neither counted nor checked.
        if (record.Column(0).empty())
            continue;
        ++ships;
        const std::string ui(record.Column(kUiColumn));
        SCOPED_TRACE(std::string(record.Column(2)) + " UI " + ui);
        const HardpointLayout* layout = layouts.FindLayout(ui);
        ASSERT_NE(layout, nullptr);
        EXPECT_NE(layout, &layouts.Entries().front());
        // The layout is found under the interface name regardless of letter case.
        EXPECT_TRUE(EqualsIgnoringAsciiCase(layout->name, ui));
        for (int slot = 0; slot < kHardpointSlotCount; ++slot) {
            // Slot columns start at 27 and step by 3, so slot 1 is column 27 and slot 2 is column
            // 30; a filled slot needs a slot kind in the layout.
            if (!record.Column(27 + 3 * slot).empty()) {
                EXPECT_NE(layout->slotCodes[static_cast<std::size_t>(slot)], SlotKind::None)
                    << "slot " << slot + 1 << " holds " << record.Column(27 + 3 * slot);
            }
        }
    }
    // The count shows that the loop really went through the sample's ships instead of passing on
    // an almost empty table.
    EXPECT_GT(ships, 50);
}

} // namespace
} // namespace keelmark
