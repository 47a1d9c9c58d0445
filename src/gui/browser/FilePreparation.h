// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

namespace keelmark::gui {

class CKeelmarkView;

/// Readies the form for the file the document holds: checks its format version, shows
/// the controls of its kind (ships or fighters) and fills the drop-down lists whose
/// entries come from the file.
class FilePreparation {
public:
    explicit FilePreparation(CKeelmarkView& view);

    /// Checks the format version and fills the lists from the table, then shows race 1.
    void PrepareForFile();
    /// Empties the lists that are filled from the file.
    void ClearFileLists();
    /// Loads the hard-point layouts and fills the lists from the table (versions 5, 6).
    void PrepareLists();
    void FillFileLists();
    /// Shows the controls of a ship file (5) or a fighter file (6).
    void ShowFileKind(int version);
    /// Shows the sheet and the controls of a ship file (`ships`) or a fighter file.
    void ShowSheetsFor(bool ships);
    /// The table got or lost its record array by an undo or redo: the form follows.
    void FollowTableKind();

private:
    CKeelmarkView& m_view;
};

} // namespace keelmark::gui
