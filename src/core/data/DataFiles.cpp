#include "data/DataFiles.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace keelmark {
namespace {

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

} // namespace

std::filesystem::path FindDataFile(const std::filesystem::path& folder, std::string_view name)
{
    namespace fs = std::filesystem;
    const fs::path exact = folder / fs::path(std::string(name));
    std::error_code error;
    if (fs::exists(exact, error))
        return exact;

    // Directory order is whatever the file system gives; the first match wins.
    fs::directory_iterator entry(folder, error);
    if (error)
        return exact;
    for (const fs::directory_iterator end; entry != end; entry.increment(error)) {
        if (error)
            break;
        if (EqualIgnoringAsciiCase(entry->path().filename().string(), name))
            return entry->path();
    }
    return exact;
}

} // namespace keelmark
