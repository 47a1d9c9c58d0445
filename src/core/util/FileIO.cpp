#include "util/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace keelmark {

namespace fs = std::filesystem;

namespace {

std::string Describe(const fs::path& path, const std::string& what)
{
    return path.string() + ": " + what;
}

/// Creates a new, empty file beside `target` that no other writer can have opened.
Result CreateTemporaryBeside(const fs::path& target, fs::path& temporary)
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        temporary = folder / ("." + target.filename().string() + suffix);
        // "x" opens exclusively: the name is ours only if it did not exist.
        if (std::FILE* file = std::fopen(temporary.string().c_str(), "wbx")) {
            std::fclose(file);
            return Result::Success();
        }
        if (errno != EEXIST)
            return Result::Failure(Describe(target, std::strerror(errno)));
    }
    return Result::Failure(Describe(target, "cannot create a temporary file"));
}

bool IsWritableFile(const fs::path& path, const fs::file_status& status)
{
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & anyWrite) == fs::perms::none)
        return false;
#ifndef _WIN32
    if (::access(path.c_str(), W_OK) != 0)
        return false;
#endif
    return true;
}

} // namespace

Result ReadWholeFile(const fs::path& path, std::string& bytes)
{
    std::error_code error;
    if (fs::is_directory(path, error))
        return Result::Failure(Describe(path, "is a folder"));
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result::Failure(Describe(path, errno ? std::strerror(errno) : "cannot open"));
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    bytes.clear();
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), size);
        if (in.gcount() != size)
            return Result::Failure(Describe(path, "read error"));
    } else {
        // Pipes and special files report no size: read until the end.
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (in.bad())
        return Result::Failure(Describe(path, "read error"));
    return Result::Success();
}

Result WriteFileAtomically(const fs::path& requested,
                           const std::function<Result(std::ostream&)>& write)
{
    std::error_code error;
    fs::path target = requested;
    if (fs::is_symlink(target, error))
        target = fs::weakly_canonical(target, error);
    if (fs::is_directory(target, error))
        return Result::Failure(Describe(requested, "is a folder"));
    // Only a regular file is ever replaced: never a device or other special file.
    const fs::file_status existing = fs::status(target, error);
    if (fs::exists(existing) && !fs::is_regular_file(existing))
        return Result::Failure(Describe(requested, "is not a regular file"));
    // A rename would replace a read-only file as readily as any other: refuse it, as the
    // user marked it so that it is not changed.
    if (fs::exists(existing) && !IsWritableFile(target, existing))
        return Result::Failure(Describe(requested, "is read-only"));

    fs::path temporary;
    if (Result created = CreateTemporaryBeside(target, temporary); !created)
        return created;

    Result written = Result::Success();
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            written = Result::Failure(Describe(requested, "cannot write"));
        } else {
            written = write(out);
            out.close();
            if (written && out.fail())
                written = Result::Failure(Describe(requested, "Error writing to file"));
        }
    }
    if (written) {
        // Keep the permissions of the file being replaced.
        const fs::file_status status = fs::status(target, error);
        if (!error && fs::exists(status))
            fs::permissions(temporary, status.permissions(), error);
        fs::rename(temporary, target, error);
        if (error)
            written = Result::Failure(Describe(requested, error.message()));
    }
    if (!written)
        fs::remove(temporary, error);
    return written;
}

Result WriteFileAtomically(const fs::path& target, const std::string& bytes)
{
    return WriteFileAtomically(target, [&bytes](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return out ? Result::Success() : Result::Failure("Error writing to file");
    });
}

} // namespace keelmark
