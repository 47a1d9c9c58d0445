// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

namespace keelmark::gui {

/// The CAPS, NUM and OVR panes of the status bar. Each is lit while its key's toggle
/// state is on; the toggles are followed from the key presses the program receives,
/// since there is no portable way to ask the keyboard, so each starts unlit.
class KeyStateIndicators : public QObject {
    Q_OBJECT
public:
    explicit KeyStateIndicators(QStatusBar* statusBar);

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
