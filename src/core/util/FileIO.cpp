// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "util/FileIO.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <random>
#include <streambuf>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace keelmark {

namespace fs = std::filesystem;

namespace {

std::optional<InjectedWriteFailure> g_injectedFailure;
std::optional<fs::path> g_injectedReadFailure;

Result Failure(const fs::path& path, std::string_view cause)
{
    return Result::Failure(path.string() + ": " + std::string(cause));
}

/// The cause of a failed file operation, in a user's words where there are some.
std::string CauseOf(int error)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "the disk is full";
    case EFBIG:
        return "the file is larger than this disk or user may write";
    case ENOENT:
        return "the folder does not exist";
    case ENOTDIR:
        return "a part of the path is not a folder";
    case EACCES:
    case EPERM:
        return "permission denied";
    case EROFS:
        return "the disk is read-only";
    case EIO:
        return "the disk reported an error";
    default:
        return error == 0 ? std::string("cannot write") : std::string(std::strerror(error));
    }
}

// The few calls on file descriptors a save needs. On Windows they are the C runtime's:
// the path goes in whole as UTF-16, the file is binary, and no child process inherits it.
#ifdef _WIN32

int OpenNewFile(const fs::path& path)
{
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}

std::ptrdiff_t WriteSome(int fd, const char* data, std::size_t size)
{
    // One call writes at most what an unsigned int counts; WriteAll loops for the rest.
    return ::_write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, std::size_t{1} << 30)));
}

int SyncFile(int fd)
{
    return ::_commit(fd);
}

int CloseFile(int fd)
{
    return ::_close(fd);
}

/// A folder's entries cannot be flushed through the C runtime; the rename itself is
/// written through by the file system.
void SyncFolder(const fs::path&) {}

#else

int OpenNewFile(const fs::path& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

std::ptrdiff_t WriteSome(int fd, const char* data, std::size_t size)
{
    return ::write(fd, data, size);
}

int SyncFile(int fd)
{
    return ::fsync(fd);
}

int CloseFile(int fd)
{
    return ::close(fd);
}

/// Flushes the folder's entry of a renamed file to the disk; not every file system can.
void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

#endif

/// Writes `size` bytes to `fd`, through partial writes and interruptions; false with errno
/// set on failure. Honours the injected failure.
bool WriteAll(int fd, const char* data, std::size_t size, std::size_t& written)
{
    while (size > 0) {
        std::size_t chunk = size;
        if (g_injectedFailure) {
            if (written >= g_injectedFailure->afterBytes) {
                errno = g_injectedFailure->error;
                return false;
            }
            chunk = std::min(chunk, g_injectedFailure->afterBytes - written);
        }
        const std::ptrdiff_t done = WriteSome(fd, data, chunk);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += done;
        size -= static_cast<std::size_t>(done);
        written += static_cast<std::size_t>(done);
    }
    return true;
}

/// An output stream buffer over a file descriptor that remembers the first error.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : m_fd(fd) { setp(m_buffer.data(), m_buffer.data() + m_buffer.size()); }
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override
    {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        // Large pieces go straight to the file.
        if (count >= static_cast<std::streamsize>(m_buffer.size())) {
            if (!Drain() || !WriteAll(m_fd, data, static_cast<std::size_t>(count), m_written)) {
                m_error = m_error ? m_error : errno;
                return 0;
            }
            return count;
        }
        return std::streambuf::xsputn(data, count);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        if (m_error)
            return false;
        const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
        if (pending > 0 && !WriteAll(m_fd, pbase(), pending, m_written)) {
            m_error = errno ? errno : EIO;
            return false;
        }
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return true;
    }

    int m_fd;
    int m_error = 0;
    std::size_t m_written = 0;
    std::array<char, 64 * 1024> m_buffer{};
};

/// Creates a new, empty file beside `target` that no other writer can have opened.
Result CreateTemporaryBeside(const fs::path& target, const fs::path& requested, fs::path& temporary,
                             int& fd)
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
        temporary = folder / ("." + target.filename().string() + suffix);
        // O_EXCL: the name is ours only if it did not exist.
        fd = OpenNewFile(temporary);
        if (fd >= 0)
            return Result::Success();
        if (errno != EEXIST) {
            const int error = errno;
            if (error == EACCES || error == EPERM)
                return Failure(requested, "the folder cannot be written");
            return Failure(requested, CauseOf(error));
        }
    }
    return Failure(requested, "cannot create a temporary file");
}

Result WriteTemporary(const fs::path& requested, int fd, const std::function<Result(std::ostream&)>& write)
{
    DescriptorBuffer buffer(fd);
    std::ostream out(&buffer);
    Result written = write(out);
    out.flush();
    if (buffer.Error())
        return Failure(requested, CauseOf(buffer.Error()));
    if (!written)
        return written;
    if (!out)
        return Failure(requested, "cannot write");
    // The data is on the disk before the name points at it.
    if (SyncFile(fd) != 0)
        return Failure(requested, CauseOf(errno));
    return Result::Success();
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

/// The file a write to `requested` replaces: the file a symbolic link points to, or the
/// path itself.
Result ResolveTarget(const fs::path& requested, fs::path& target)
{
    std::error_code error;
    target = requested;
    if (!fs::is_symlink(fs::symlink_status(requested, error)))
        return Result::Success();
    target = fs::weakly_canonical(requested, error);
    if (error || target.empty())
        return Failure(requested, "the symbolic link cannot be followed");
    return Result::Success();
}

} // namespace

Result ReadWholeFile(const fs::path& path, std::string& bytes)
{
    std::error_code error;
    if (fs::is_directory(path, error))
        return Failure(path, "it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Failure(path, errno ? std::strerror(errno) : "cannot open");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    bytes.clear();
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), size);
        if (in.gcount() != size)
            return Failure(path, "read error");
    } else {
        // Pipes and special files report no size: read until the end.
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (in.bad())
        return Failure(path, "read error");
    return Result::Success();
}

Result WriteFileAtomically(const fs::path& requested, const std::function<Result(std::ostream&)>& write)
{
    fs::path target;
    if (Result resolved = ResolveTarget(requested, target); !resolved)
        return resolved;
    std::error_code error;
    const fs::file_status existing = fs::status(target, error);
    if (fs::is_directory(existing))
        return Failure(requested, "it is a folder");
    // Only a regular file is ever replaced: never a device or other special file.
    if (fs::exists(existing) && !fs::is_regular_file(existing))
        return Failure(requested, "it is not a regular file");
    // A rename would replace a read-only file as readily as any other: refuse it, as the
    // user marked it so that it is not changed.
    if (fs::exists(existing) && !IsWritableFile(target, existing))
        return Failure(requested, "the file is read-only");
    if (target.has_parent_path() && !fs::exists(target.parent_path(), error))
        return Failure(requested, "the folder does not exist");

    fs::path temporary;
    int fd = -1;
    if (Result created = CreateTemporaryBeside(target, requested, temporary, fd); !created)
        return created;

    Result written = WriteTemporary(requested, fd, write);
    if (CloseFile(fd) != 0 && written)
        written = Failure(requested, CauseOf(errno));
    if (written) {
        // Keep the permissions of the file being replaced.
        if (fs::exists(existing))
            fs::permissions(temporary, existing.permissions(), error);
        fs::rename(temporary, target, error);
        if (error)
            written = Failure(requested, CauseOf(error.value()));
        else
            SyncFolder(target.parent_path());
    }
    if (!written)
        fs::remove(temporary, error);
    return written;
}

Result WriteFileAtomically(const fs::path& target, std::string_view bytes)
{
    return WriteFileAtomically(target, [bytes](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return Result::Success();
    });
}

std::string FileFailureCause(const Result& failure, const fs::path& path)
{
    const std::string prefix = path.string() + ": ";
    if (failure.message.rfind(prefix, 0) == 0)
        return failure.message.substr(prefix.size());
    return failure.message;
}

void InjectWriteFailure(std::optional<InjectedWriteFailure> failure)
{
    g_injectedFailure = failure;
}

void InjectReadFailure(std::optional<fs::path> path)
{
    g_injectedReadFailure = std::move(path);
}

bool ReadFailureInjected(const fs::path& path)
{
    if (!g_injectedReadFailure)
        return false;
    std::error_code error;
    return fs::weakly_canonical(path, error) == fs::weakly_canonical(*g_injectedReadFailure, error);
}

} // namespace keelmark
