#pragma once

#include "spec/RaceTable.h"
#include "spec/ShipRecord.h"

#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace keelmark::gui {

class CKeelmarkDoc;
class CMyBitmapButton;

/// The main form, the ship browser: race buttons, the race, class, full name and class
/// type fields, the ship buttons, the help box and the area of the editing sheets. It
/// moves the shown ship between its record and the form (commit and load) and prepares
/// itself after a file was read.
class CKeelmarkView : public QWidget {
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

    explicit CKeelmarkView(CKeelmarkDoc& document, QWidget* parent = nullptr);

    CKeelmarkDoc& Document() const { return m_document; }

    /// Set by the document when it reads a file; never cleared.
    void SetFileLoaded(bool loaded) { m_fileLoaded = m_fileLoaded || loaded; }
    bool IsFileLoaded() const { return m_fileLoaded; }
    bool AreSheetsBuilt() const { return m_sheetsBuilt; }
    int FormatVersion() const { return m_formatVersion; }
    int CurrentRaceIndex() const { return m_currentRace; }
    int CurrentRecordIndex() const { return m_currentRecord; }

    /// After New and Open: shows the fields, then prepares the form for the file.
    void OnInitialUpdate();
    /// Builds the form once; prepares it for the file when one was read.
    void OnUpdate();
    /// Checks the format version and fills the lists from the table, then shows race 1.
    void PrepareForFile();
    /// Shows the controls of a ship file (5) or a fighter file (6).
    void ShowFileKind(int version);
    /// Shows race `index` (1..19): its button group, its name and its classes.
    void SelectRace(int index);
    /// Fills the class box with the classes of the race field and loads the selection.
    void FillClassList();

    /// Writes the form's fields into the shown ship's record.
    void CommitCurrentShip();
    /// Shows the record of the race and class fields in the form.
    void LoadCurrentShip();

    /// The table's records while it has a record array, otherwise the scratch record.
    ShipRecord* GetRecords();
    int GetRecordCount() const;

    /// Text shown in the sheet area while the editing pages are not there.
    QString SummaryText() const;

private:
    void BuildForm();
    void BuildRaceButtons();
    void LoadRaceButtonPictures();
    void BuildFields();
    void BuildShipButtons();
    void BuildSheetArea();
    void ShowRaceGroup(bool cartels);
    void OnClassSelectionChanged();
    void UpdateSummary();

    /// Reads the fields from the controls (`save`) or shows them in the controls.
    void UpdateData(bool save);
    int FindShownShip();
    bool IsFighterFile() const;

    CKeelmarkDoc& m_document;

    QLineEdit* m_raceEdit = nullptr;
    QComboBox* m_classBox = nullptr;
    QLineEdit* m_fullNameEdit = nullptr;
    QComboBox* m_classTypeBox = nullptr;
    QLabel* m_classTypeLabel = nullptr;
    QPushButton* m_changeButton = nullptr;
    QLabel* m_helpBox = nullptr;
    QLabel* m_summary = nullptr;
    std::array<CMyBitmapButton*, kRaceCount> m_raceButtons{};
    CMyBitmapButton* m_piratesButton = nullptr;
    CMyBitmapButton* m_racesButton = nullptr;

    QString m_race;
    QString m_class;
    QString m_fullName;
    QString m_classType;
    int m_currentRace = 0;
    std::array<QString, kRaceCount> m_lastClass;
    int m_formatVersion = 0;
    bool m_sheetsBuilt = false;
    bool m_fileLoaded = false;
    ShipRecord m_scratch;
    int m_currentRecord = 0;
};

} // namespace keelmark::gui
