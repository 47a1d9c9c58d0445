// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <sys/resource.h>

namespace keelmark::gui::test {

/// Makes a folder unwritable, also for root where the file system allows it (root then
/// loses its file-permission override for the object's lifetime).
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    /// Whether a file can still be created in the folder.
    bool IsWritable() const;

private:
    QString m_path;
    bool m_immutable = false;
    bool m_withoutOverride = false;
};

/// Limits the size of files this process may write, so that a write fails midway.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

/// A small file system of its own (tmpfs) mounted on a folder for the object's lifetime,
/// to fill a disk for real. Needs the right to mount (root); IsMounted() tells.
class SmallFileSystem {
public:
    SmallFileSystem(const QString& folder, int kibibytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool IsMounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace keelmark::gui::test
