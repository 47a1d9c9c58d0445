// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

// Bytes that a hostile or damaged file holds, the same at every run.

#include <QByteArray>

#include <cstdint>

namespace keelmark::gui::test {

/// Bytes from a fixed generator: the same "random" file at every run.
inline QByteArray Binary(int size, std::uint32_t seed)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

/// `unit` repeated until the bytes are at least `atLeast` long.
inline QByteArray Repeated(const QByteArray& unit, int atLeast)
{
    QByteArray bytes;
    while (bytes.size() < atLeast)
        bytes += unit;
    return bytes;
}

/// Writes `value` little-endian into the four bytes at `at`.
inline void Put32(QByteArray& bytes, int at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

} // namespace keelmark::gui::test
