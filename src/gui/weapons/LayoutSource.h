// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <string_view>

namespace keelmark {
struct HardpointLayout;
}

namespace keelmark::gui {

/// What the weapon edit dialogs need of whoever opens them: the hard-point layouts and
/// the data folder their pictures come from. The pages' host is one.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    /// The hard-point layout of an interface name: its own entry, the default entry, or
    /// nullptr when no layouts are loaded.
    virtual const HardpointLayout* FindLayout(std::string_view interfaceName) const = 0;
    /// The data folder (help texts, layouts, pictures), ending in a separator.
    virtual QString DataFolder() const = 0;
};

} // namespace keelmark::gui
