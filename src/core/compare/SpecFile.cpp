#include "compare/SpecFile.h"

namespace keelmark {

ParseOutcome ReadSpecFile(std::string_view bytes, SpecFile& file)
{
    const ParseOutcome outcome = file.table.ParseSpecText(bytes);
    if (outcome != ParseOutcome::Parsed)
        return outcome;
    const std::size_t zero = bytes.find('\0');
    const std::string_view text = bytes.substr(0, zero);
    file.tail.assign(zero == std::string_view::npos ? std::string_view() : bytes.substr(zero));
    file.openLastLine = text.size() > file.table.BodyStart() && text.back() != '\n';
    return outcome;
}

} // namespace keelmark
