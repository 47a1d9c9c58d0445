// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// "Info.txt" reader: never reads outside the text, and every text is one decoded line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "data/FieldHelpTexts.h"

using namespace keelmark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const FieldHelpTexts help = FieldHelpTexts::Parse(input);
    bool ended = false;
    for (const std::string& text : help.Texts()) {
        // Decoding only ever shortens a line.
        FUZZ_CHECK(text.size() <= kMaxHelpLineLength);
        FUZZ_CHECK(text.find('\r') == std::string::npos);
        FUZZ_CHECK(text.find('\0') == std::string::npos);
        // Once the file runs out, every later text stays empty.
        if (ended)
            FUZZ_CHECK(text.empty());
        ended = ended || text.empty();
    }
    // The id lookup does not depend on the input: checked once, it leaves each run to
    // the reader (a check per run would cost more than the reading).
    static const bool idsChecked = [&help] {
        for (int id : kHelpControlIds)
            FUZZ_CHECK(&help.ForControl(id) == &help.Text(FindHelpIndex(id)));
        return true;
    }();
    (void)idsChecked;
    return 0;
}
