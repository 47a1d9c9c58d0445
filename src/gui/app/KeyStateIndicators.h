// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QKeyEvent;
class QLabel;
class QStatusBar;

namespace keelmark::gui {

/// The CAPS, NUM and OVR panes of the status bar. Each is lit while its key's toggle
/// state is on. CAPS and NUM take the keyboard's lock state that each key event carries
/// where the windowing system reports it (X11 and Windows), so a lock that was on before
/// the program started shows from the first key on; elsewhere they follow the presses of
/// their keys. OVR is the program's own toggle of the Insert key.
class KeyStateIndicators : public QObject {
    Q_OBJECT
public:
    /// The lock toggles as they are after a key event.
    struct LockState {
        bool capsLock = false;
        bool numLock = false;
    };

    explicit KeyStateIndicators(QStatusBar* statusBar);

    /// The lock state a key event of the windowing system `platform` (Qt's platform
    /// name) reports in its native modifiers, or nothing when that system reports none.
    /// A press of a lock key carries the state from before the press; its release tells
    /// nothing.
    static std::optional<LockState> LockStateOf(const QKeyEvent& event, const QString& platform);

    QLabel* Caps() const { return m_caps; }
    QLabel* Num() const { return m_num; }
    QLabel* Overwrite() const { return m_overwrite; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void Flip(QLabel* indicator);

    QLabel* m_caps;
    QLabel* m_num;
    QLabel* m_overwrite;
};

} // namespace keelmark::gui
