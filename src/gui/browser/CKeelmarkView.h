// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "data/FieldHelpTexts.h"
#include "data/HardpointLayouts.h"
#include "document/ShipBrowser.h"
#include "pages/PageHost.h"
#include "spec/RaceTable.h"
#include "spec/ShipRecord.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace keelmark::gui {

struct TableChange;
class CFightDialog;
class ClassList;
class CKeelmarkDoc;
class CMyBitmapButton;
class EditorFlags;
class FocusCommit;
class FilePreparation;
class CPageSheet;
class CShipPage;
class KeelmarkBombShut;
class KeelmarkComments;
class KeelmarkGenPage;
class KeelmarkHeavyWeapon;
class KeelmarkSystems;
class NameFieldEdits;
class RaceButtons;
class ShipCommands;
class ShipNavigation;

/// The main form, the ship browser: race buttons, the race, class, full name and class
/// type fields, the ship buttons, the help box and the area of the editing sheets. It
/// moves the shown ship between its record and the form (commit and load) and prepares
/// itself after a file was read. It hosts the ship sheet and the fighter sheet. The
/// pages reach it as their PageHost, everything else outside it as a ShipBrowser.
/// Its jobs beyond that live in helpers of the browser that work on its state: the race
/// buttons (RaceButtons), building the controls (FormBuilder), the class box's entries
/// (ClassList), the race and class field edits (NameFieldEdits), the way to a ship or a
/// field (ShipNavigation), readying the form for a file (FilePreparation) and when typed
/// edits become undo steps (FocusCommit).
class CKeelmarkView : public QWidget, public PageHost, public ShipBrowser {
    Q_OBJECT
public:
    /// Control ids of the form.
    enum ControlId {
        kRaceField = 1000,
        kClassBox = 1002,
        kFullNameField = 1276,
        kClassTypeBox = 1384,
        kClassTypeLabel = 1417,
        kChangeButton = 1437,
        kAddShipButton = 1499,
        kCopyShipButton = 1501,
        kDeleteButton = 1502,
        kHelpBox = 1076,
        kTabPosition = 1414,
        kFighterPosition = 1416,
        kPiratesButton = 1526,
        kRacesButton = 1525,
    };

    /// Size of the form in dialog units.
    static constexpr int kFormWidthUnits = 480;
    static constexpr int kFormHeightUnits = 326;

    /// `flags` says whether typed values are range-checked; it outlives the form.
    CKeelmarkView(CKeelmarkDoc& document, const EditorFlags& flags, QWidget* parent = nullptr);
    ~CKeelmarkView() override;

    CKeelmarkDoc& Document() const { return m_document; }

    /// Set when the document reads a file; never cleared.
    bool IsFileLoaded() const { return m_fileLoaded; }
    bool AreSheetsBuilt() const { return m_sheetsBuilt; }
    int FormatVersion() const { return m_formatVersion; }
    int CurrentRaceIndex() const { return m_currentRace; }
    /// The row the form shows, -1 for none (the table editor keeps it on its ship).
    int CurrentRecordIndex() const;

    /// After New and Open: shows the fields, then prepares the form for the file.
    void OnInitialUpdate();
    /// Builds the form once; prepares it for the file when one was read.
    void OnUpdate();
    /// Checks the format version and fills the lists from the table, then shows race 1.
    void PrepareForFile();
    /// Shows the controls of a ship file (5) or a fighter file (6).
    void ShowFileKind(int version);
    /// Shows race `index` (1..19): its button group, its name and its classes. With
    /// "Change" pressed, the shown ship moves to that race first.
    void SelectRace(int index);
    /// Clicks the button of the race named in the race field, when it names one.
    void SelectRaceByName();
    /// Fills the class box with the classes of the race field and loads the selection.
    void FillClassList();

    /// Add, Copy, Delete, Export and Import of whole ships, for the form's buttons and the
    /// frame's actions.
    ShipCommands& Commands() const { return *m_commands; }
    /// "Change": flips its pressed state; while pressed, the next race button click moves
    /// the shown ship to that race.
    void OnChangeRace();

    /// Writes the form's fields into the shown ship's record, as one step of the undo
    /// stack (the pages' own commit; commands call FinishEdits).
    void CommitCurrentShip() override;
    /// Before the shown ship is left by any command: the weapon edit dialog's check of
    /// its slot. False when the user chose to complete the slot (the command stops).
    bool CheckWeaponSlotBeforeLeaving();
    /// Shows the record of the race and class fields in the form.
    void LoadCurrentShip() override;
    /// After another window changed the shown row: shows it again, under its new race and
    /// class when the change renamed or moved it, so that the form stays on its ship.
    void FollowShownRow();

    // ShipBrowser
    void FinishEdits() override;
    bool ShowShip(const QString& race, const QString& className) override;
    bool ShowRow(int row) override;
    bool ShowShipField(int row, int column) override;
    void ReloadShownShip() override;
    void DeleteShownShip() override;
    int ShownRecordIndex() const override;
    bool CanChangeRows() const override;
    QString ColumnName(int column) const override;

    /// The control that edits `column` in the shown file kind and the page it is on
    /// (nullptr for the form's own fields), or nullptr when no control shows it.
    QWidget* ControlOfColumn(int column, CShipPage** page = nullptr) const;

    /// The table's records while it has a record array, otherwise the scratch record.
    ShipRecord* GetRecords();
    int GetRecordCount() const;

    // PageHost
    void ShowFieldHelp(int controlId) override;
    void RecalcPointValue() override;
    const HardpointLayout* FindLayout(std::string_view interfaceName) const override;
    void SetColumnIfChanged(ShipRecord& record, int column, std::string_view text) override;
    bool IsRangeCheckOn() const override;
    QString DataFolder() const override;
    QString DocumentPath() const override;
    void OnExportShip() override;
    void OnImportShip() override;

    /// Reads the field help texts from the data folder.
    void LoadFieldHelpTexts();
    /// Reads the hard-point layouts from the data folder.
    void LoadHardpointLayouts();
    const HardpointLayouts& Layouts() const { return m_layouts; }

    CPageSheet* ShipSheet() const { return m_shipSheet; }
    CPageSheet* FighterSheet() const { return m_fighterSheet; }
    KeelmarkGenPage* GeneralPage() const { return m_genPage; }
    KeelmarkSystems* SystemsPage() const { return m_systemsPage; }
    KeelmarkBombShut* HullPage() const { return m_hullPage; }
    KeelmarkHeavyWeapon* WeaponsPage() const { return m_weaponsPage; }
    KeelmarkComments* CommentPage() const { return m_commentPage; }
    CFightDialog* FighterPage() const { return m_fighterPage; }
    KeelmarkComments* FighterCommentPage() const { return m_fighterCommentPage; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Ctrl+Tab and Ctrl+Shift+Tab bring the next or previous page to the front from
    /// anywhere in the form (inside a page its sheet takes them itself).
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The whole-ship commands work on the form's shown ship as the form itself does.
    friend class ShipCommands;
    // The builder makes the form's controls into its members.
    friend class FormBuilder;
    // The helpers below each take one job of the form and work on its state.
    friend class NameFieldEdits;
    friend class ShipNavigation;
    friend class FilePreparation;
    friend class ClassList;
    friend class FocusCommit;

    /// The document read a file: the form prepares for files from now on.
    void NoteFileRead() { m_fileLoaded = true; }
    /// Follows a change of the table: after an undo or redo shows the ship it changed;
    /// marks the changed ships in the class box.
    void OnTableChanged(const TableChange& change);
    void BuildForm();
    /// The ship pages in the order they are committed and loaded.
    std::array<CShipPage*, 5> ShipPagesInCommitOrder() const;
    /// After a commit: the full name field shows what `record` holds in `column` when the
    /// row could not hold the typed text as it stands.
    void ShowFullNameAsStored(const ShipRecord& record, int column);
    void OnClassSelectionChanged();
    /// Runs the focus-loss handling of the race field or class box when one of them has
    /// the focus; a click on a control that takes no focus calls it first.
    void FinishFieldEdit();
    /// Empties the form: fields, class box and every page; no ship is shown.
    void ClearForm();
    void ClearPages();
    /// Whether the view edits the table's version (5 or 6).
    bool IsEditableVersion() const;
    int ClassColumn() const;

    /// Reads the fields from the controls (`save`) or shows them in the controls.
    void UpdateData(bool save);
    /// The shown ship's row: the row last loaded into the form, which the table editor
    /// keeps on its ship through inserts, removes and undo (0 for the scratch record, -1
    /// when no ship is shown or the file's rows are refused).
    int FindShownShip() const;
    /// The row the race field and the class box choose: of two rows of a race and class,
    /// the one whose entry the class box shows. Only loading a ship looks it up.
    int FindSelectedRow() const;
    /// The `occurrence`-th row (from 0) of `race` and `className`, else the first, else -1.
    int FindRow(const QString& race, const QString& className, int occurrence) const;
    bool IsFighterFile() const;

    CKeelmarkDoc& m_document;
    const EditorFlags& m_flags;
    ShipCommands* m_commands = nullptr;
    std::unique_ptr<NameFieldEdits> m_nameEdits;
    std::unique_ptr<ShipNavigation> m_navigation;
    std::unique_ptr<FilePreparation> m_filePrep;
    std::unique_ptr<ClassList> m_classList;
    std::unique_ptr<FocusCommit> m_focusCommit;

    QLineEdit* m_raceEdit = nullptr;
    QComboBox* m_classBox = nullptr;
    QLineEdit* m_fullNameEdit = nullptr;
    QComboBox* m_classTypeBox = nullptr;
    QLabel* m_classTypeLabel = nullptr;
    QPushButton* m_changeButton = nullptr;
    QLabel* m_helpBox = nullptr;
    CPageSheet* m_shipSheet = nullptr;
    CPageSheet* m_fighterSheet = nullptr;
    KeelmarkGenPage* m_genPage = nullptr;
    KeelmarkSystems* m_systemsPage = nullptr;
    KeelmarkBombShut* m_hullPage = nullptr;
    KeelmarkHeavyWeapon* m_weaponsPage = nullptr;
    KeelmarkComments* m_commentPage = nullptr;
    CFightDialog* m_fighterPage = nullptr;
    KeelmarkComments* m_fighterCommentPage = nullptr;
    RaceButtons* m_raceButtons = nullptr;

    QString m_race;
    QString m_class;
    QString m_fullName;
    QString m_classType;
    /// The class type the user last typed, until the field is shown again.
    QString m_classTypeTyped;
    bool m_inFieldExit = false;
    int m_currentRace = 0;
    std::array<QString, kRaceCount> m_lastClass;
    int m_formatVersion = 0;
    bool m_sheetsBuilt = false;
    bool m_fileLoaded = false;
    ShipRecord m_scratch;
    /// Which row of its race and class the shown ship is (from 0), as the class box shows.
    int m_shownOccurrence = 0;
    FieldHelpTexts m_helpTexts;
    bool m_helpTextsLoaded = false;
    HardpointLayouts m_layouts;
};

} // namespace keelmark::gui
