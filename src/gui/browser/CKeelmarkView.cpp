// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/CKeelmarkView.h"

#include "browser/ClassList.h"
#include "browser/FilePreparation.h"
#include "browser/FocusCommit.h"
#include "browser/FormBuilder.h"
#include "browser/NameFieldEdits.h"
#include "browser/RaceButtons.h"
#include "browser/ShipCommands.h"
#include "browser/ShipNavigation.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "pages/CFightDialog.h"
#include "pages/CPageSheet.h"
#include "pages/CWeaponSlotPage.h"
#include "pages/FieldExchange.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkGenPage.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "pages/KeelmarkSystems.h"
#include "rules/PointValue.h"
#include "settings/AppSettings.h"
#include "settings/DataFolder.h"
#include "settings/EditorFlags.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "util/IntText.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/DialogUnits.h"
#include "widgets/FieldUndo.h"
#include "widgets/PromptService.h"
#include "widgets/SpecText.h"
#include "widgets/ToolTipGate.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <filesystem>
#include <string>

namespace keelmark::gui {

namespace {

/// The text of a form field as `record` holds it in `column` after its commit, when the
/// row could not hold it as it stands (a tab or line break, a character beyond one byte);
/// nothing when it is stored as shown.
std::optional<QString> StoredOtherwise(const ShipRecord& record, int column, const QString& value)
{
    // Puts the value through the same byte conversion and column filter the commit uses, then back
    // to text. Nothing is returned when the round trip leaves the value unchanged, or when the
    // record's column does not hold the filtered bytes, which happens when the commit did not
    // write them.
    const std::string stored = ColumnSafeText(ToSpecBytes(value), column);
    const QString shown = ToQString(stored);
    if (shown == value || record.Column(column) != stored)
        return std::nullopt;
    return shown;
}

// The format version treated as an editable ship file. IsEditableVersion also accepts
// kFighterVersion.
constexpr int kShipVersion = 5;

} // namespace

// ShipCommands is a Qt child of the view. The other helpers are held by unique_ptr, and each keeps
// a reference back to this view.
CKeelmarkView::CKeelmarkView(CKeelmarkDoc& document, const EditorFlags& flags, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_flags(flags)
    , m_commands(new ShipCommands(document, *this, this))
    , m_nameEdits(std::make_unique<NameFieldEdits>(*this))
    , m_navigation(std::make_unique<ShipNavigation>(*this))
    , m_filePrep(std::make_unique<FilePreparation>(*this))
    , m_classList(std::make_unique<ClassList>(*this))
    , m_focusCommit(std::make_unique<FocusCommit>(*this))
{
    setObjectName(QStringLiteral("CKeelmarkView"));
    setFont(DialogUnits::DialogFont());
    const DialogUnits units = DialogUnits::ForDialogFont();
    // The size is given in dialog units of the dialog font, so the form scales with that font.
    setFixedSize(units.Size(kFormWidthUnits, kFormHeightUnits));
    ToolTipGate::Govern(this);
    BuildForm();

    TableEditor& editor = m_document.Editor();
    // These callbacks capture this, which is why the destructor clears them again.
    editor.SetColumnNamer([this](int column) { return ColumnName(column); });
    editor.SetMergeKeySource([this] { return m_focusCommit->MergeKey(); });
    connect(&editor, &TableEditor::TableChanged, this, &CKeelmarkView::OnTableChanged);
    connect(&m_document, &CKeelmarkDoc::Saved, this, [this] { m_classList->RefreshClassMarks(); });
    connect(&m_document, &CKeelmarkDoc::FileRead, this, &CKeelmarkView::NoteFileRead);
    connect(&m_document, &CKeelmarkDoc::FinishEditsRequested, this, &CKeelmarkView::FinishEdits);
    connect(&m_document, &CKeelmarkDoc::FormResetRequested, this, &CKeelmarkView::OnInitialUpdate);
    // Every application-wide focus change goes to FocusCommit, which decides whether a field that
    // was left is committed.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { m_focusCommit->OnFocusChanged(old, now); });
}

CKeelmarkView::~CKeelmarkView()
{
    // Breaking the focusChanged connection first keeps a focus change during destruction from
    // reaching a view that is half destroyed.
    disconnect(qApp, nullptr, this, nullptr);
    // The document outlives the view.
    m_document.Editor().SetColumnNamer({});
    m_document.Editor().SetMergeKeySource({});
}

void CKeelmarkView::BuildForm()
{
    m_raceButtons = new RaceButtons(*this);
    connect(m_raceButtons, &RaceButtons::Clicked, this, [this](int race) {
        // Another race shows another ship; "Change" moves the shown one away.
        const bool leaving = race != m_currentRace || m_changeButton->isChecked();
        if (!leaving || CheckWeaponSlotBeforeLeaving())
            SelectRace(race);
    });
    FormBuilder(*this).Build();
    // These fields are filtered so that focus-in shows their help text and focus-out ends a race
    // or class edit.
    for (QWidget* field : {static_cast<QWidget*>(m_raceEdit), static_cast<QWidget*>(m_classBox),
                           static_cast<QWidget*>(m_classBox->lineEdit()),
                           static_cast<QWidget*>(m_fullNameEdit), static_cast<QWidget*>(m_classTypeBox),
                           static_cast<QWidget*>(m_classTypeBox->lineEdit())})
        field->installEventFilter(this);
    // Race buttons and tabs take no focus, so a click on them would not end an edit of
    // the race field or class box; they end it themselves.
    for (CMyBitmapButton* button : m_raceButtons->All())
        button->installEventFilter(this);
    // Tab bars are filtered for their mouse presses, which call FinishFieldEdit in eventFilter.
    m_shipSheet->tabBar()->installEventFilter(this);
    m_fighterSheet->tabBar()->installEventFilter(this);
    // A choice from a page's list is an edit of its own, as a typed field that is left.
    for (CPageSheet* sheet : {m_shipSheet, m_fighterSheet}) {
        for (QComboBox* box : sheet->findChildren<QComboBox*>())
            connect(box, &QComboBox::activated, this, [this] { m_focusCommit->OnFocusChanged(nullptr, nullptr); });
    }
    connect(m_classTypeBox, &QComboBox::activated, this, [this] { m_focusCommit->OnFocusChanged(nullptr, nullptr); });
}

void CKeelmarkView::OnInitialUpdate()
{
    // A new or newly opened document starts from an empty form: nothing of the file shown
    // before may be committed into it, and "Change" must not move its first ship.
    m_changeButton->setChecked(false);
    // Before the first OnUpdate there are no loaded pages or pictures to clear.
    if (m_sheetsBuilt) {
        ClearForm();
        // The scratch record is emptied too, so a document without records starts blank.
        m_scratch = ShipRecord();
    }
    UpdateData(false);
    OnUpdate();
    LoadFieldHelpTexts();
}

void CKeelmarkView::OnUpdate()
{
    if (!m_sheetsBuilt) {
        // This runs once: later calls skip it because m_sheetsBuilt stays true.
        m_raceButtons->LoadPictures();
        m_sheetsBuilt = true;
        // The race buttons' tips show also while another window is active; Qt decides
        // that for the whole window.
        window()->setAttribute(Qt::WA_AlwaysShowToolTips);
        m_raceButtons->ShowGroup(false);
        m_genPage->UpdateShipPicture(QString());
        m_fighterPage->UpdateFighterPicture(QString());
    }
    // m_fileLoaded is not set or cleared here; PrepareForFile runs on every update while it is
    // true.
    if (m_fileLoaded)
        PrepareForFile();
}

void CKeelmarkView::SelectRace(int index)
{
    // Only races 1 to kRaceCount-1 are selectable. Index 0 (no race) and anything out of range are
    // ignored.
    if (index < 1 || index >= kRaceCount)
        return;
    m_raceButtons->Select(index);
    // The button group is shown only for races from kFirstCartel on.
    m_raceButtons->ShowGroup(index >= kFirstCartel);
    // The commit must come before m_race changes. While the form still names the ship being left,
    // FindShownShip finds its row.
    CommitCurrentShip();
    // "Change" moves the ship the form shows now; with none shown there is nothing to move.
    const int shown = ShownRecordIndex();
    m_race = ToQString(kRaceNames[index]);
    if (m_changeButton->isChecked()) {
        if (shown >= 0 && shown < GetRecordCount()) {
            // The race write is one named undo step, and the moved class becomes the last class
            // chosen for its new race.
            const EditGroup move(m_document.Editor(), tr("Move %1 to %2").arg(m_class, m_race));
            m_document.SetColumnIfChanged(GetRecords()[shown], col::kRace, ToSpecBytes(m_race));
            m_lastClass[index] = m_class;
        }
        // Change is unchecked after a single race choice, whether or not a ship was moved.
        m_changeButton->setChecked(false);
    }
    UpdateData(false);
    // Choosing the race already current keeps its class list and help text as they are.
    if (index == m_currentRace)
        return;
    m_currentRace = index;
    ShowFieldHelp(ControlIdOf(m_raceButtons->Button(index)));
    FillClassList();
}

void CKeelmarkView::SelectRaceByName()
{
    // Exact, case-sensitive comparison against each race name. With no match nothing is selected
    // and the form stays unchanged.
    for (int race = 1; race < kRaceCount; ++race) {
        if (m_race == ToQString(kRaceNames[race])) {
            SelectRace(race);
            return;
        }
    }
}

void CKeelmarkView::ClearPages()
{
    for (CShipPage* page : std::initializer_list<CShipPage*>{m_systemsPage, m_hullPage, m_commentPage,
                                                             m_genPage, m_weaponsPage, m_fighterPage,
                                                             m_fighterCommentPage})
        page->ClearFields();
}

void CKeelmarkView::ClearForm()
{
    m_race.clear();
    m_class.clear();
    m_fullName.clear();
    m_classType.clear();
    m_classTypeTyped = QString();
    m_classBox->clear();
    ClearPages();
    // With no shown row, FindShownShip returns -1 and nothing of the cleared form is committed.
    m_document.Editor().SetShownRow(-1);
    m_currentRace = 0;
    // Race 0 selects no button.
    m_raceButtons->Select(0);
    m_raceButtons->UpdateTabStop();
    UpdateData(false);
}

void CKeelmarkView::OnClassSelectionChanged()
{
    if (!CheckWeaponSlotBeforeLeaving()) {
        // The user completes the slot first: the box shows the ship still shown.
        m_classList->SelectClassEntry(m_class);
        return;
    }
    // The class field still holds the ship being left, so that one is committed.
    CommitCurrentShip();
    // Loads the row of the newly chosen class, then records that class as the last one for the
    // current race (race 0 records nothing).
    LoadCurrentShip();
    if (m_currentRace > 0)
        m_lastClass[m_currentRace] = m_class;
}

void CKeelmarkView::FinishFieldEdit()
{
    QWidget* focus = QApplication::focusWidget();
    // m_inFieldExit blocks re-entry while a leave handler runs, since those handlers may trigger
    // focus or mouse events that call back here.
    if (!focus || m_inFieldExit)
        return;
    m_inFieldExit = true;
    if (focus == m_raceEdit)
        m_nameEdits->OnRaceFieldLeft();
    else if (focus == m_classBox || focus == m_classBox->lineEdit())
        m_nameEdits->OnClassBoxLeft();
    m_inFieldExit = false;
}

void CKeelmarkView::CommitCurrentShip()
{
    if (!m_sheetsBuilt)
        return;
    // With real records, a form lacking a race or class writes nothing. Without records, the
    // scratch record takes the form as it is.
    if (m_document.Table().HasRecords() && (m_race.isEmpty() || m_class.isEmpty()))
        return;
    // Only a table that has records but holds zero rows gets past the previous check and stops
    // here.
    if (GetRecordCount() < 1)
        return;
    const int index = FindShownShip();
    if (index < 0)
        return;
    // The group makes every column written below a single undo step.
    const EditGroup commit(m_document.Editor());
    ShipRecord& record = GetRecords()[index];
    // Fighter files commit only the fighter and fighter comment pages and the full name column.
    // Class type is neither written nor shown back.
    if (IsFighterFile()) {
        m_fighterPage->CommitRecord(record);
        m_fighterCommentPage->CommitRecord(record);
        UpdateData(true);
        m_document.SetColumnIfChanged(record, fcol::kFullName, ToSpecBytes(m_fullName));
        ShowFullNameAsStored(record, fcol::kFullName);
        return;
    }
    // Pages commit in the same order LoadCurrentShip loads them.
    for (CShipPage* page : ShipPagesInCommitOrder())
        page->CommitRecord(record);
    UpdateData(true);
    m_document.SetColumnIfChanged(record, col::kFullName, ToSpecBytes(m_fullName));
    m_document.SetColumnIfChanged(record, col::kClassType, ToSpecBytes(m_classType));
    ShowFullNameAsStored(record, col::kFullName);
    // A class type stored in another form is shown as stored. Otherwise, if the box text differs
    // because the list completed the typed text, the typed memory is dropped and the stored entry
    // is shown.
    if (const auto shown = StoredOtherwise(record, col::kClassType, m_classType)) {
        m_classType = *shown;
        m_classTypeBox->setEditText(m_classType);
    } else if (m_classTypeBox->currentText() != m_classType) {
        // The list completed what was typed: the box shows the entry stored.
        m_classTypeTyped = QString();
        ShowListValue(*m_classTypeBox, m_classType, false);
    }
}

void CKeelmarkView::ShowFullNameAsStored(const ShipRecord& record, int column)
{
    if (const auto shown = StoredOtherwise(record, column, m_fullName)) {
        m_fullName = *shown;
        m_fullNameEdit->setText(m_fullName);
    }
}

bool CKeelmarkView::ShowShip(const QString& race, const QString& className)
{
    // Only a different race or class counts as leaving. A refused weapon slot check still finishes
    // the pending edits and returns false, because the ship was not shown.
    const bool leaving = race != m_race || className != m_class;
    if (leaving && !CheckWeaponSlotBeforeLeaving()) {
        FinishEdits();
        return false;
    }
    FinishEdits();
    // Navigation runs after FinishEdits, so the pending edits land in the ship being left.
    m_navigation->ShowShipAfterTableChange(race, className);
    return true;
}

bool CKeelmarkView::CheckWeaponSlotBeforeLeaving()
{
    if (!m_sheetsBuilt)
        return true;
    // Fighter files check the fighter page's slot, and ship files check the weapons page's slot.
    CWeaponSlotPage* page = IsFighterFile() ? static_cast<CWeaponSlotPage*>(m_fighterPage)
                                            : static_cast<CWeaponSlotPage*>(m_weaponsPage);
    return page->CheckSlotBeforeLeavingShip();
}

std::array<CShipPage*, 5> CKeelmarkView::ShipPagesInCommitOrder() const
{
    return {m_systemsPage, m_hullPage, m_genPage, m_weaponsPage, m_commentPage};
}

void CKeelmarkView::LoadCurrentShip()
{
    if (!m_sheetsBuilt)
        return;
    // Resetting the edit text to the selected entry drops typed text that does not match it. For
    // example, "frig" typed over a selected "Frigate" reads back as "Frigate", and with no
    // selection the text reads back empty.
    const int selected = m_classBox->currentIndex();
    m_classBox->setCurrentIndex(selected);
    m_classBox->setEditText(selected >= 0 ? m_classBox->itemText(selected) : QString());
    UpdateData(true);
    // The occurrence picks one of several rows that share this race and class.
    m_shownOccurrence = m_classList->CurrentClassOccurrence();
    if (GetRecordCount() < 1) {
        UpdateData(false);
        return;
    }
    // A negative result (no matching row, or a file version that is not editable) clears the shown
    // row. The fields then show only the form's names.
    const int index = FindSelectedRow();
    if (index < 0) {
        m_document.Editor().SetShownRow(-1);
        UpdateData(false);
        return;
    }
    const ShipRecord& record = GetRecords()[index];
    if (IsFighterFile()) {
        m_fullName = ToQString(record.Column(fcol::kFullName));
        m_fighterPage->LoadRecord(record);
        m_fighterCommentPage->LoadFighterComment(record);
    } else {
        m_fullName = ToQString(record.Column(col::kFullName));
        m_classType = ToQString(record.Column(col::kClassType));
        for (CShipPage* page : ShipPagesInCommitOrder())
            page->LoadRecord(record);
    }
    // The row becomes the shown one only after its values are loaded into the pages.
    m_document.Editor().SetShownRow(index);
    UpdateData(false);
}

void CKeelmarkView::FollowShownRow()
{
    m_navigation->FollowShownRow();
}

int CKeelmarkView::CurrentRecordIndex() const
{
    return m_document.Editor().ShownRow();
}

int CKeelmarkView::ShownRecordIndex() const
{
    // Without records, index 0 is the scratch record.
    return m_document.Table().HasRecords() ? m_document.Editor().ShownRow() : 0;
}

ShipRecord* CKeelmarkView::GetRecords()
{
    auto& table = m_document.Table();
    // Without records, the view's own scratch record serves as the only row. GetRecordCount then
    // reports 1.
    return table.HasRecords() ? table.Records().data() : &m_scratch;
}

int CKeelmarkView::GetRecordCount() const
{
    const auto& table = m_document.Table();
    return table.HasRecords() ? table.RecordCount() : 1;
}

int CKeelmarkView::FindShownShip() const
{
    const ShipSpecTable& table = m_document.Table();
    if (!table.HasRecords())
        return 0;
    // The rows of a file the view refused are never shown, so never written either.
    if (!IsEditableVersion())
        return -1;
    const int row = m_document.Editor().ShownRow();
    if (row < 0 || row >= table.RecordCount())
        return -1;
    // A row whose class is no longer the one the form shows was changed behind the form's
    // back: it is not the shown ship any more, and nothing of the form goes into it.
    const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
    // Only the class is compared, in the file's class column. The race is not checked here.
    return ToQString(record.Column(ClassColumn())) == m_class ? row : -1;
}

int CKeelmarkView::FindSelectedRow() const
{
    const ShipSpecTable& table = m_document.Table();
    if (!table.HasRecords())
        return 0;
    if (!IsEditableVersion())
        return -1;
    return FindRow(m_race, m_class, m_shownOccurrence);
}

int CKeelmarkView::FindRow(const QString& race, const QString& className, int occurrence) const
{
    const ShipSpecTable& table = m_document.Table();
    const std::string raceBytes = ToSpecBytes(race);
    const std::string classBytes = ToSpecBytes(className);
    const int classColumn = ClassColumn();
    int first = -1;
    // Returns the row of the occurrence-th match, counted from 0, or else the first match, or else
    // -1. For example, with matches at rows 3, 7 and 9, occurrence 1 gives 7 and occurrence 5
    // gives 3.
    for (int row = 0, seen = 0; row < table.RecordCount(); ++row) {
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
        // The race is always read from col::kRace, while the class column follows the file kind.
        if (record.Column(col::kRace) != raceBytes || record.Column(classColumn) != classBytes)
            continue;
        if (seen++ == occurrence)
            return row;
        if (first < 0)
            first = row;
    }
    return first;
}

bool CKeelmarkView::IsFighterFile() const
{
    return m_formatVersion == kFighterVersion;
}

bool CKeelmarkView::IsEditableVersion() const
{
    return m_formatVersion == kShipVersion || m_formatVersion == kFighterVersion;
}

int CKeelmarkView::ClassColumn() const
{
    return IsFighterFile() ? fcol::kClass : col::kClass;
}

void CKeelmarkView::UpdateData(bool save)
{
    if (save) {
        m_race = m_raceEdit->text();
        m_class = m_classBox->currentText();
        m_fullName = m_fullNameEdit->text();
        m_classType = ReadListValue(*m_classTypeBox, m_classTypeTyped);
        return;
    }
    // setText runs only on a real difference, since QLineEdit::setText resets the cursor and the
    // field's undo history.
    if (m_raceEdit->text() != m_race)
        m_raceEdit->setText(m_race);
    if (m_fullNameEdit->text() != m_fullName)
        m_fullNameEdit->setText(m_fullName);
    // Two classes may differ only in letter case: the one spelled exactly wins; of two
    // spelled alike, the one of the shown row.
    int classEntry = m_classList->ClassEntryOf(m_class, m_shownOccurrence);
    if (classEntry < 0)
        classEntry = m_classBox->findText(m_class, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (classEntry < 0)
        classEntry = m_classBox->findText(m_class, Qt::MatchFixedString);
    // A found entry is made current and its own spelling is shown. Otherwise m_class is shown as
    // free text with no entry chosen.
    if (classEntry >= 0) {
        m_classBox->setCurrentIndex(classEntry);
        m_classBox->setEditText(m_classBox->itemText(classEntry));
    } else if (m_classBox->currentText() != m_class) {
        m_classBox->setEditText(m_class);
    }
    // A stored class type is shown as it stands; one the user typed completes to an entry.
    const bool typed = !m_classTypeTyped.isNull() && m_classTypeTyped == m_classType;
    ShowListValue(*m_classTypeBox, m_classType, typed);
    m_classTypeTyped = QString();
}

void CKeelmarkView::LoadFieldHelpTexts()
{
    m_helpTexts = FieldHelpTexts::Load(std::filesystem::path(DataFolder().toStdU16String()));
    // Until this flag is set, ShowFieldHelp leaves the help box untouched.
    m_helpTextsLoaded = true;
}

void CKeelmarkView::LoadHardpointLayouts()
{
    m_layouts = HardpointLayouts::Load(std::filesystem::path(DataFolder().toStdU16String()));
}

void CKeelmarkView::ShowFieldHelp(int controlId)
{
    if (!m_helpTextsLoaded)
        return;
    m_helpBox->setText(ToQString(m_helpTexts.ForControl(controlId)));
}

void CKeelmarkView::RecalcPointValue()
{
    // The edit and the point value it gives are one step: undoing the edit restores the
    // point value too.
    const EditGroup edit(m_document.Editor());
    CommitCurrentShip();
    // A fighter's point value is typed like any other column.
    if (IsFighterFile())
        return;
    const int shown = ShownRecordIndex();
    if (shown < 0 || shown >= GetRecordCount())
        return;
    // With real records the row is changed through EditRow, so the editor records the change.
    // Otherwise the scratch record is changed directly.
    ShipRecord& record =
        m_document.Table().HasRecords() ? m_document.Editor().EditRow(shown) : GetRecords()[shown];
    // The form is reloaded only when StorePointValue reports a stored value, so that the new point
    // value appears.
    if (StorePointValue(record))
        LoadCurrentShip();
}

const HardpointLayout* CKeelmarkView::FindLayout(std::string_view interfaceName) const
{
    return m_layouts.FindLayout(interfaceName);
}

void CKeelmarkView::SetColumnIfChanged(ShipRecord& record, int column, std::string_view text)
{
    m_document.SetColumnIfChanged(record, column, text);
}

bool CKeelmarkView::IsRangeCheckOn() const
{
    return m_flags.RangeCheck();
}

QString CKeelmarkView::DataFolder() const
{
    return gui::DataFolder::Resolve();
}

QString CKeelmarkView::DocumentPath() const
{
    return m_document.PathName();
}

bool CKeelmarkView::CanChangeRows() const
{
    // Rows can be changed only in a file with records and an editable format version.
    return m_document.Table().HasRecords() && IsEditableVersion();
}

void CKeelmarkView::DeleteShownShip()
{
    m_commands->DeleteShip();
}

void CKeelmarkView::OnExportShip()
{
    m_commands->ExportShip();
}

void CKeelmarkView::OnImportShip()
{
    m_commands->ImportShip();
}

void CKeelmarkView::ReloadShownShip()
{
    // Loads the shown row into the pages, then commits the form back into that same row.
    LoadCurrentShip();
    CommitCurrentShip();
}

void CKeelmarkView::OnChangeRace()
{
    // While checked, the next race chosen moves the shown ship to that race (see SelectRace).
    m_changeButton->setChecked(!m_changeButton->isChecked());
}

void CKeelmarkView::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must match exactly: Ctrl+Tab moves on and Ctrl+Shift+Backtab moves back.
    // Ctrl+Alt+Tab, for example, gets the default handling.
    const bool next = event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier;
    const bool previous = event->key() == Qt::Key_Backtab
                          && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    // Tabs switch on the fighter sheet when it is visible, otherwise on the ship sheet.
    CPageSheet* sheet = m_fighterSheet->isVisible() ? m_fighterSheet : m_shipSheet;
    if ((!next && !previous) || sheet->count() < 2) {
        QWidget::keyPressEvent(event);
        return;
    }
    // As a click on a tab: an edit of the race field or class box ends first.
    FinishFieldEdit();
    // Adding count before the modulo keeps the index non-negative. For example, going back from
    // tab 0 of 4 gives (0-1+4)%4 = 3.
    sheet->setCurrentIndex((sheet->currentIndex() + (next ? 1 : -1) + sheet->count()) % sheet->count());
    event->accept();
}

bool CKeelmarkView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Focus in an editable box's line edit is mapped to the box, so the box's control id picks
        // the help text.
        QObject* control = watched;
        if (control == m_classBox->lineEdit())
            control = m_classBox;
        else if (control == m_classTypeBox->lineEdit())
            control = m_classTypeBox;
        if (control == m_raceEdit || control == m_classBox || control == m_fullNameEdit
            || control == m_classTypeBox || m_raceButtons->Contains(control))
            ShowFieldHelp(ControlIdOf(control));
        break;
    }
    case QEvent::FocusOut: {
        // Opening the class list is no end of the edit.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason || m_inFieldExit)
            break;
        // The guard is shared with FinishFieldEdit, so only one of the two handles a given leave.
        m_inFieldExit = true;
        if (watched == m_raceEdit)
            m_nameEdits->OnRaceFieldLeft();
        else if (watched == m_classBox || watched == m_classBox->lineEdit())
            m_nameEdits->OnClassBoxLeft();
        m_inFieldExit = false;
        break;
    }
    // A press on a filtered race button or tab bar ends the field edit, since those take no focus.
    case QEvent::MouseButtonPress:
        FinishFieldEdit();
        break;
    default:
        break;
    }
    // Events are never consumed here, so the watched widget still handles each one.
    return QWidget::eventFilter(watched, event);
}

void CKeelmarkView::FinishEdits()
{
    FinishFieldEdit();
    // What the user typed is a step; values the pages would only compute anew are not
    // written, or an undo would undo them instead and a redo find nothing to redo.
    TableEditor& editor = m_document.Editor();
    editor.BeginEdit();
    CommitCurrentShip();
    editor.EndEdit(TableEditor::DerivedOnly::Drop);
}

void CKeelmarkView::FillClassList()
{
    m_classList->FillClassList();
}

void CKeelmarkView::PrepareForFile()
{
    m_filePrep->PrepareForFile();
}

void CKeelmarkView::ShowFileKind(int version)
{
    m_filePrep->ShowFileKind(version);
}

bool CKeelmarkView::ShowRow(int row)
{
    return m_navigation->ShowRow(row);
}

bool CKeelmarkView::ShowShipField(int row, int column)
{
    return m_navigation->ShowShipField(row, column);
}

QWidget* CKeelmarkView::ControlOfColumn(int column, CShipPage** page) const
{
    return m_navigation->ControlOfColumn(column, page);
}

QString CKeelmarkView::ColumnName(int column) const
{
    // A column is named by the accessible name of its form control, and is empty when no control
    // shows it.
    const QWidget* control = m_navigation->ControlOfColumn(column);
    return control ? control->accessibleName() : QString();
}

void CKeelmarkView::OnTableChanged(const TableChange& change)
{
    // A read or a new document is shown by OnInitialUpdate.
    if (change.reset || !m_sheetsBuilt)
        return;
    // Only undo and redo move the form. Other edits only refresh the class marks.
    if (change.undoOrRedo) {
        // A change of file kind is followed first, so the row is shown on the right sheet.
        if (change.kindChanged)
            m_filePrep->FollowTableKind();
        const ShipSpecTable& table = m_document.Table();
        if (table.HasRecords() && IsEditableVersion()) {
            // The recorded shown row is preferred when it is still in range. Otherwise the
            // recorded race is shown with no class.
            if (change.shownRow >= 0 && change.shownRow < table.RecordCount()) {
                m_navigation->ShowRowAfterTableChange(change.shownRow);
            } else if (!change.shownRace.empty()) {
                m_navigation->ShowShipAfterTableChange(ToQString(change.shownRace), QString());
            }
        }
    }
    // Class marks are refreshed after every change that is not a reset, once the sheets are built.
    m_classList->RefreshClassMarks();
}

} // namespace keelmark::gui
