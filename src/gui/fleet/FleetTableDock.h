// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "fleet/FleetFormLink.h"

#include <QDockWidget>

namespace keelmark {
class ShipSpecTable;
}

namespace keelmark::gui {

class FleetTableWindow;
class TableEditor;

/// The Fleet Table as a window of its own (a floating dock) or docked to the frame, as
/// the user leaves it; whether it floats and where it stood are kept in the settings.
class FleetTableDock : public QDockWidget {
    Q_OBJECT
public:
    FleetTableDock(ShipSpecTable& table, TableEditor& editor, FleetFormLink link, QWidget* parent = nullptr);
    ~FleetTableDock() override;

    FleetTableWindow* Window() const { return m_window; }

    /// Floats it or not and puts it where it stood last time; call once it is added to
    /// the frame.
    void RestorePlace();
    /// Keeps whether it floats and where it stands.
    void SavePlace() const;

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// Whether a place was restored; without one the first show picks a roomy size.
    bool m_placed = false;
    FleetTableWindow* m_window = nullptr;
};

} // namespace keelmark::gui
