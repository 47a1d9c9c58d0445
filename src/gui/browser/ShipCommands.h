// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

namespace keelmark {
struct ExchangeContent;
}

namespace keelmark::gui {

class CKeelmarkDoc;
class CKeelmarkView;

/// The browser's commands on whole ships: Add Ship, Copy Ship, Delete, and the export
/// and import of the shown ship through exchange files. Each finishes the form's edits,
/// makes one step of the document's undo stack and has the form show the ship it left.
/// The form's buttons and the frame's actions call them.
class ShipCommands : public QObject {
    Q_OBJECT
public:
    ShipCommands(CKeelmarkDoc& document, CKeelmarkView& view, QObject* parent = nullptr);

    /// Add Ship: asks for a race and a class in the Add New Ship dialog and adds an empty
    /// ship of that race with the race's prefix in front of the class; shows it.
    void AddShip();
    /// Copy Ship: as Add Ship, the dialog opening on the shown ship's race, and the new
    /// ship a copy of the shown one but for race and class.
    void CopyShip();
    /// Delete: removes the shown ship after a question.
    void DeleteShip();
    /// Export: writes the shown ship into an exchange file the user names.
    void ExportShip();
    /// Import: reads an exchange file the user chooses into the table (or, without a
    /// table, into the form's scratch record) and shows the ship.
    void ImportShip();

private:
    /// Add Ship (`copy` false) and Copy Ship.
    void AddOrCopy(bool copy);
    /// The table side of an import, and the imported ship shown.
    void ImportShipFrom(const ExchangeContent& content);

    CKeelmarkDoc& m_document;
    CKeelmarkView& m_view;
};

} // namespace keelmark::gui
