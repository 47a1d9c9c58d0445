// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

namespace keelmark::gui {

/// The two switches of the Settings menu: whether typed values are range-checked and
/// whether the form's controls show tool tips. Both are on until read from the settings;
/// a toggle is stored at once. The application owns one and hands it to the form.
class EditorFlags : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool RangeCheck() const { return m_rangeCheck; }
    bool ToolTips() const { return m_toolTips; }

    /// Reads both switches from the settings.
    void Load();
    /// Inverts a switch and stores it at once.
    void ToggleRangeCheck();
    void ToggleToolTips();

signals:
    /// A switch was toggled.
    void Changed();

private:
    bool m_rangeCheck = true;
    bool m_toolTips = true;
};

} // namespace keelmark::gui
