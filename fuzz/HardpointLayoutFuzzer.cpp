// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// "HardpointOPb2.txt" reader: one entry per layout line, names within their field,
// codes 0 to 2, and FindLayout's fallback rule.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "data/HardpointLayouts.h"
#include "util/AsciiCase.h"

using namespace keelmark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const HardpointLayouts layouts = HardpointLayouts::Parse(input);
    // The text is the input up to its first zero byte, or all of it when there is none; the next
    // check lets Parse yield at most one entry per byte of that text.
    const std::string_view text = input.substr(0, input.find('\0'));
    FUZZ_CHECK(static_cast<std::size_t>(layouts.Count()) <= text.size());

    for (const HardpointLayout& layout : layouts.Entries()) {
        FUZZ_CHECK(!layout.name.empty() && layout.name.size() <= kMaxLayoutNameLength);
        FUZZ_CHECK(layout.name.find_first_of("\r\n,") == std::string::npos);
        for (SlotKind slot : layout.slotCodes)
            FUZZ_CHECK(static_cast<int>(slot) <= 2);
        const HardpointLayout* found = layouts.FindLayout(layout.name);
        FUZZ_CHECK(found != nullptr);
        // A lookup by an entry's own name must give the first entry or an entry whose name equals
        // it ignoring ASCII case, so an earlier entry with the same name also passes.
        FUZZ_CHECK(found == &layouts.Entries().front() ||
                   EqualsIgnoringAsciiCase(found->name, layout.name));
    }
    // Any name, here the first 12 bytes of the text or fewer, must find an entry exactly when the
    // table holds entries at all.
    const HardpointLayout* any = layouts.FindLayout(text.substr(0, 12));
    FUZZ_CHECK((any == nullptr) == layouts.IsEmpty());
    return 0;
}
