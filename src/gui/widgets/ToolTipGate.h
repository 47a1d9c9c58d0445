// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <functional>

namespace keelmark::gui {

/// Honours the application's tool tip flag: an application-wide event filter that
/// swallows tool tip events of every widget inside a form that opted in with
/// `ToolTipGate::Govern`, while the flag is off. Other tool tips (the toolbar's) stay.
class ToolTipGate : public QObject {
    Q_OBJECT
public:
    /// `enabled` is asked at each tool tip event.
    explicit ToolTipGate(std::function<bool()> enabled, QObject* parent = nullptr);

    /// Puts the tool tips of `form` and its descendants under the flag.
    static void Govern(QObject* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_enabled;
};

} // namespace keelmark::gui
