// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "FileConditions.h"

#include <QFile>
#include <QProcess>

#include <csignal>
#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#endif
#include <unistd.h>

namespace keelmark::gui::test {

namespace {

/// Root writes into any folder; without the file-permission override in its effective
/// capabilities (it stays permitted, so it can be raised again) it obeys the folder's
/// mode like any user.
bool LowerFileOverride(bool lower)
{
#ifdef __linux__
    // Version 3 of the capability interface describes 64 capability bits, spread over two data
    // words, hence the array of two.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // Both capabilities have numbers below 32, so they live in the first data word.
    const unsigned bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    // Lowering clears the bits from the effective set. Raising restores only the bits that are
    // still permitted, so it never gains a capability the process did not have.
    data[0].effective = lower ? data[0].effective & ~bits : data[0].effective | (data[0].permitted & bits);
    return syscall(SYS_capset, &header, data) == 0;
#else
    (void)lower;
    return false;
#endif
}

} // namespace

UnwritableFolder::UnwritableFolder(const QString& path)
    : m_path(path)
{
    // The folder becomes read and search only, for every class of user.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // For a normal user the mode alone is enough. Root can still write, so its override is lowered
    // first; if that also leaves the folder writable, the folder is made immutable.
    if (IsWritable() && geteuid() == 0)
        m_withoutOverride = LowerFileOverride(true);
    if (IsWritable() && geteuid() == 0)
        m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
}

UnwritableFolder::~UnwritableFolder()
{
    // Teardown undoes the steps in reverse, then leaves the folder owner-only read, write and
    // search, which is not necessarily its mode before.
    if (m_withoutOverride)
        LowerFileOverride(false);
    if (m_immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool UnwritableFolder::IsWritable() const
{
    // Writability is tested by creating a real file, which is removed again when it was created.
    QFile probe(m_path + QStringLiteral("/probe"));
    const bool created = probe.open(QIODevice::WriteOnly);
    if (created)
        probe.remove();
    return created;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_old);
    // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the test
    // process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    // Only the soft limit changes; the hard limit is kept, so the destructor may restore the old
    // values.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

SmallFileSystem::SmallFileSystem(const QString& folder, int kibibytes)
    : m_folder(folder)
{
#ifdef __linux__
    // Mounting needs root; without it nothing is mounted and the folder keeps the disk's free
    // space.
    if (geteuid() != 0)
        return;
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=%1k").arg(kibibytes), QStringLiteral("tmpfs"), folder});
    // The wait is capped at ten seconds, and the mount counts only after a normal exit with code
    // 0, so the destructor unmounts only what was mounted here.
    m_mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit
        && mount.exitCode() == 0;
#else
    (void)kibibytes;
#endif
}

SmallFileSystem::~SmallFileSystem()
{
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {m_folder});
}

} // namespace keelmark::gui::test
