// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Exchange file reader: whatever it accepts exports again and reads back to the same row.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "archive/ExchangeFile.h"

using namespace keelmark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ExchangeContent content;
    if (!ReadExchangeFile(input, content))
        return 0;
    FUZZ_CHECK(!content.Race().empty() && !content.ClassName().empty());

    const bool fighter = content.kind == ExchangeKind::Fighter12;
    std::string again;
    FUZZ_CHECK(ComposeExchangeFile(content.record, fighter, {}, {}, again).ok);
    ExchangeContent reread;
    FUZZ_CHECK(ReadExchangeFile(again, reread).ok);
    FUZZ_CHECK(reread.kind == (fighter ? ExchangeKind::Fighter12 : ExchangeKind::Ship12));
    FUZZ_CHECK(reread.record == content.record);
    return 0;
}
