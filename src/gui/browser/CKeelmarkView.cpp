// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/CKeelmarkView.h"

#include "archive/ShipImport.h"
#include "browser/ShipCommands.h"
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
#include "rules/ListExchange.h"
#include "rules/PointValue.h"
#include "settings/AppSettings.h"
#include "settings/DataFolder.h"
#include "settings/EditorFlags.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "util/IntText.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ChangedMarkDelegate.h"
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
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTimer>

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
    const std::string stored = ColumnSafeText(ToSpecBytes(value), column);
    const QString shown = ToQString(stored);
    if (shown == value || record.Column(column) != stored)
        return std::nullopt;
    return shown;
}

/// A race button of the form: the caption names its pictures, the position is in
/// dialog units.
struct RaceButtonInfo {
    int id;
    const char* caption;
    int race;
    const char* toolTip;
    int x;
    int y;
};

// In race index order 1 to 19.
constexpr std::array<RaceButtonInfo, 19> kRaceButtons{{
    {1031, "RaceFed", 1, QT_TRANSLATE_NOOP("Race", "Federation"), 45, 6},
    {1033, "RaceKling", 2, QT_TRANSLATE_NOOP("Race", "Klingon"), 83, 6},
    {1035, "RaceRom", 3, QT_TRANSLATE_NOOP("Race", "Romulan"), 7, 6},
    {1039, "RaceGorn", 4, QT_TRANSLATE_NOOP("Race", "Gorn"), 7, 80},
    {1041, "RaceHyd", 5, QT_TRANSLATE_NOOP("Race", "Hydran"), 83, 80},
    {1043, "RaceLyran", 6, QT_TRANSLATE_NOOP("Race", "Lyran"), 45, 80},
    {1045, "RaceOrion", 7, QT_TRANSLATE_NOOP("Race", "Orion"), 45, 43},
    {1049, "RaceNeut", 8, QT_TRANSLATE_NOOP("Race", "Neutral"), 83, 117},
    {1047, "RaceMons", 9, QT_TRANSLATE_NOOP("Race", "Monsters"), 7, 117},
    {1055, "RaceMirak", 10, "", 83, 43},
    {1051, "RaceISC", 11, QT_TRANSLATE_NOOP("Race", "ISC"), 7, 43},
    {1527, "RaceOrionOrion", 12, QT_TRANSLATE_NOOP("Race", "OrionOrion"), 45, 6},
    {1528, "RaceBeast", 13, QT_TRANSLATE_NOOP("Race", "Beast Raiders"), 83, 43},
    {1529, "RaceCamb", 14, QT_TRANSLATE_NOOP("Race", "Camboro"), 7, 6},
    {1530, "RaceKorg", 15, QT_TRANSLATE_NOOP("Race", "Korgath"), 45, 80},
    {1532, "RacePrime", 16, QT_TRANSLATE_NOOP("Race", "Prime"), 83, 6},
    {1531, "RaceSynd", 17, QT_TRANSLATE_NOOP("Race", "Syndicate"), 7, 80},
    {1534, "RaceTiger", 18, QT_TRANSLATE_NOOP("Race", "Tiger Heart"), 7, 43},
    {1533, "RaceWylde", 19, QT_TRANSLATE_NOOP("Race", "Wylde Fire"), 83, 80},
}};
constexpr RaceButtonInfo kPiratesInfo{1526, "RacePirate", 12, QT_TRANSLATE_NOOP("Race", "Pirates"), 45, 117};
constexpr RaceButtonInfo kRacesInfo{1525, "RaceRace", 1, QT_TRANSLATE_NOOP("Race", "Races"), 45, 117};

constexpr int kRaceButtonPixels = 50;
constexpr int kNeutralRace = 8;
constexpr int kMonsterRace = 9;
constexpr int kShipVersion = 5;

/// Size of the ship pages in dialog units, and the height the tab strip adds.
constexpr int kPageWidthUnits = 353;
constexpr int kPageHeightUnits = 266;
constexpr int kTabStripUnits = 14;

/// Fills a sorted box with `texts` in its case-insensitive order; equal texts stay
/// separate entries in the order given.
void FillSorted(QComboBox* box, QStringList texts)
{
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    box->addItems(texts);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

/// A label that names `field`: its buddy for the keyboard and its accessible name for
/// screen readers.
QLabel* MakeFieldLabel(QWidget* parent, const QString& text, const QRect& geometry, QWidget* field)
{
    QLabel* label = MakeLabel(parent, text, geometry);
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

/// A push-like toggle whose state only its owner changes: a click reaches the owner, who
/// sets the opposite state.
class OwnerToggledButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void nextCheckState() override {}
};

/// An editable drop-down of the form: what is typed stays as typed.
QComboBox* MakeFormCombo(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    HoldWholeColumns(*box->lineEdit());
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    return box;
}

} // namespace

CKeelmarkView::CKeelmarkView(CKeelmarkDoc& document, const EditorFlags& flags, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_flags(flags)
    , m_commands(new ShipCommands(document, *this, this))
{
    setObjectName(QStringLiteral("CKeelmarkView"));
    setFont(DialogUnits::DialogFont());
    const DialogUnits units = DialogUnits::ForDialogFont();
    setFixedSize(units.Size(kFormWidthUnits, kFormHeightUnits));
    ToolTipGate::Govern(this);
    BuildForm();

    TableEditor& editor = m_document.Editor();
    editor.SetColumnNamer([this](int column) { return ColumnName(column); });
    editor.SetMergeKeySource([this] { return MergeKey(); });
    connect(&editor, &TableEditor::TableChanged, this, &CKeelmarkView::OnTableChanged);
    connect(&m_document, &CKeelmarkDoc::Saved, this, [this] { RefreshClassMarks(); });
    connect(&m_document, &CKeelmarkDoc::FileRead, this, &CKeelmarkView::NoteFileRead);
    connect(&m_document, &CKeelmarkDoc::FinishEditsRequested, this, &CKeelmarkView::FinishEdits);
    connect(&m_document, &CKeelmarkDoc::FormResetRequested, this, &CKeelmarkView::OnInitialUpdate);
    connect(qApp, &QApplication::focusChanged, this, &CKeelmarkView::OnFocusChanged);
}

CKeelmarkView::~CKeelmarkView()
{
    disconnect(qApp, nullptr, this, nullptr);
    // The document outlives the view.
    m_document.Editor().SetColumnNamer({});
    m_document.Editor().SetMergeKeySource({});
}

void CKeelmarkView::BuildForm()
{
    BuildRaceButtons();
    BuildFields();
    BuildShipButtons();
    BuildSheets();
    for (QWidget* field : {static_cast<QWidget*>(m_raceEdit), static_cast<QWidget*>(m_classBox),
                           static_cast<QWidget*>(m_classBox->lineEdit()),
                           static_cast<QWidget*>(m_fullNameEdit), static_cast<QWidget*>(m_classTypeBox),
                           static_cast<QWidget*>(m_classTypeBox->lineEdit())})
        field->installEventFilter(this);
    // Race buttons and tabs take no focus, so a click on them would not end an edit of
    // the race field or class box; they end it themselves.
    for (CMyBitmapButton* button : m_raceButtons) {
        if (button)
            button->installEventFilter(this);
    }
    m_piratesButton->installEventFilter(this);
    m_racesButton->installEventFilter(this);
    m_shipSheet->tabBar()->installEventFilter(this);
    m_fighterSheet->tabBar()->installEventFilter(this);
    // A choice from a page's list is an edit of its own, as a typed field that is left.
    for (CPageSheet* sheet : {m_shipSheet, m_fighterSheet}) {
        for (QComboBox* box : sheet->findChildren<QComboBox*>())
            connect(box, &QComboBox::activated, this, [this] { OnFocusChanged(nullptr, nullptr); });
    }
    connect(m_classTypeBox, &QComboBox::activated, this, [this] { OnFocusChanged(nullptr, nullptr); });
}

void CKeelmarkView::BuildRaceButtons()
{
    const DialogUnits units = DialogUnits::ForDialogFont();
    auto makeButton = [&](const RaceButtonInfo& info) {
        // The caption names the button's pictures; they are loaded when the form is
        // first updated.
        auto* button = new CMyBitmapButton(this);
        button->setText(QString::fromLatin1(info.caption));
        SetControlId(button, info.id);
        button->setGeometry(QRect(units.Point(info.x, info.y),
                                  QSize(kRaceButtonPixels, kRaceButtonPixels)));
        button->setToolTip(QCoreApplication::translate("Race", info.toolTip));
        // A button without a tool tip is named by its race.
        button->setAccessibleName(*info.toolTip ? QCoreApplication::translate("Race", info.toolTip)
                                                : ToQString(kRaceNames[info.race]));
        // Tab reaches one button of the group; the arrow keys the others.
        button->setFocusPolicy(Qt::NoFocus);
        const int race = info.race;
        connect(button, &QAbstractButton::clicked, this, [this, race] {
            // Another race shows another ship; "Change" moves the shown one away.
            const bool leaving = race != m_currentRace || m_changeButton->isChecked();
            if (!leaving || CheckWeaponSlotBeforeLeaving())
                SelectRace(race);
        });
        return button;
    };
    for (const RaceButtonInfo& info : kRaceButtons)
        m_raceButtons[info.race] = makeButton(info);
    m_piratesButton = makeButton(kPiratesInfo);
    m_racesButton = makeButton(kRacesInfo);
    UpdateGroupButtonTips();
}

void CKeelmarkView::LoadRaceButtonPictures()
{
    for (int race = 1; race < kRaceCount; ++race)
        m_raceButtons[race]->AutoLoad(ControlIdOf(m_raceButtons[race]), this);
    m_racesButton->AutoLoad(kRacesButton, this);
    m_piratesButton->AutoLoad(kPiratesButton, this);
}

void CKeelmarkView::BuildFields()
{
    const DialogUnits units = DialogUnits::ForDialogFont();
    constexpr int labelX = 7, labelWidth = 38, fieldX = 47, fieldWidth = 69, height = 12;

    m_raceEdit = new QLineEdit(this);
    HoldWholeColumns(*m_raceEdit);
    m_raceEdit->setGeometry(units.Rect(fieldX, 156, fieldWidth, height));
    SetControlId(m_raceEdit, kRaceField);
    MakeFieldLabel(this, tr("Race"), units.Rect(labelX, 158, labelWidth, height), m_raceEdit);

    m_classBox = MakeFormCombo(this);
    m_classBox->setGeometry(units.Rect(fieldX, 172, fieldWidth, height + 1));
    SetControlId(m_classBox, kClassBox);
    connect(m_classBox, &QComboBox::activated, this, [this] { OnClassSelectionChanged(); });
    m_classBox->setItemDelegate(new ChangedMarkDelegate(m_classBox));
    MakeFieldLabel(this, tr("Class"), units.Rect(labelX, 174, labelWidth, height), m_classBox);

    // Full names are longer than classes: the field takes the column's whole width, under
    // its label.
    m_fullNameEdit = new QLineEdit(this);
    HoldWholeColumns(*m_fullNameEdit);
    m_fullNameEdit->setGeometry(units.Rect(labelX, 197, fieldX + fieldWidth - labelX, height));
    SetControlId(m_fullNameEdit, kFullNameField);
    MakeFieldLabel(this, tr("Full Name"), units.Rect(labelX, 188, labelWidth + fieldWidth, 8),
                   m_fullNameEdit);

    m_classTypeBox = MakeFormCombo(this);
    m_classTypeBox->setGeometry(units.Rect(fieldX, 212, fieldWidth, height + 1));
    SetControlId(m_classTypeBox, kClassTypeBox);
    connect(m_classTypeBox->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_classTypeTyped = text; });
    m_classTypeLabel = MakeFieldLabel(this, tr("Class Type"),
                                      units.Rect(labelX, 214, labelWidth, height), m_classTypeBox);
    SetControlId(m_classTypeLabel, kClassTypeLabel);
}

void CKeelmarkView::BuildShipButtons()
{
    const DialogUnits units = DialogUnits::ForDialogFont();
    m_changeButton = new OwnerToggledButton(tr("Change"), this);
    m_changeButton->setCheckable(true);
    connect(m_changeButton, &QPushButton::clicked, this, [this] { OnChangeRace(); });
    connect(m_changeButton, &QPushButton::toggled, this, [this] { UpdateGroupButtonTips(); });
    m_changeButton->setAccessibleName(tr("Change"));
    m_changeButton->setGeometry(units.Rect(7, 230, 52, 14));
    SetControlId(m_changeButton, kChangeButton);

    struct Plain {
        int id;
        const char* caption;
        QRect rect;
    };
    const Plain buttons[] = {
        {kAddShipButton, QT_TR_NOOP("Add Ship"), units.Rect(63, 230, 53, 14)},
        {kCopyShipButton, QT_TR_NOOP("Copy Ship"), units.Rect(7, 247, 52, 14)},
        {kDeleteButton, QT_TR_NOOP("Delete"), units.Rect(63, 247, 53, 14)},
    };
    for (const Plain& plain : buttons) {
        auto* button = new QPushButton(tr(plain.caption), this);
        button->setAccessibleName(tr(plain.caption));
        button->setGeometry(plain.rect);
        SetControlId(button, plain.id);
        const int id = plain.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
            if (id == kAddShipButton)
                m_commands->AddShip();
            else if (id == kCopyShipButton)
                m_commands->CopyShip();
            else
                m_commands->DeleteShip();
        });
    }

    m_helpBox = new QLabel(this);
    m_helpBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_helpBox->setWordWrap(true);
    m_helpBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_helpBox->setMargin(2);
    m_helpBox->setGeometry(units.Rect(7, 265, 109, 55));
    SetControlId(m_helpBox, kHelpBox);
    m_helpBox->setAccessibleName(tr("Help"));
}

void CKeelmarkView::BuildSheets()
{
    const DialogUnits units = DialogUnits::ForDialogFont();
    // The two position markers: the sheets are placed at their top-left corners.
    auto* tabPosition = MakeLabel(this, tr("Tab Position"), units.Rect(122, 6, 60, 8));
    SetControlId(tabPosition, kTabPosition);
    tabPosition->hide();
    auto* fighterPosition =
        MakeLabel(this, tr("Fighter Dialog Position"), units.Rect(122, 6, 90, 8));
    SetControlId(fighterPosition, kFighterPosition);
    fighterPosition->hide();

    const QRect sheetRect(tabPosition->pos(),
                          units.Size(kPageWidthUnits, kPageHeightUnits + kTabStripUnits));
    m_shipSheet = new CPageSheet(*this, this);
    m_shipSheet->setObjectName(QStringLiteral("shipSheet"));
    m_shipSheet->setAccessibleName(tr("Ship pages"));
    m_genPage = new KeelmarkGenPage(*this);
    m_systemsPage = new KeelmarkSystems(*this);
    m_hullPage = new KeelmarkBombShut(*this);
    m_weaponsPage = new KeelmarkHeavyWeapon(*this);
    m_commentPage = new KeelmarkComments(*this);
    for (CShipPage* page : std::initializer_list<CShipPage*>{m_genPage, m_systemsPage, m_hullPage,
                                                             m_weaponsPage, m_commentPage})
        m_shipSheet->AddPage(page);
    m_shipSheet->setGeometry(sheetRect);

    m_fighterSheet = new CPageSheet(*this, this);
    m_fighterSheet->setObjectName(QStringLiteral("fighterSheet"));
    m_fighterSheet->setAccessibleName(tr("Fighter pages"));
    m_fighterPage = new CFightDialog(*this);
    m_fighterCommentPage = new KeelmarkComments(*this);
    m_fighterSheet->AddPage(m_fighterPage);
    m_fighterSheet->AddPage(m_fighterCommentPage);
    m_fighterSheet->setGeometry(QRect(fighterPosition->pos(), sheetRect.size()));
    m_fighterSheet->hide();
}

void CKeelmarkView::OnInitialUpdate()
{
    // A new or newly opened document starts from an empty form: nothing of the file shown
    // before may be committed into it, and "Change" must not move its first ship.
    m_changeButton->setChecked(false);
    if (m_sheetsBuilt) {
        ClearForm();
        m_scratch = ShipRecord();
    }
    UpdateData(false);
    OnUpdate();
    LoadFieldHelpTexts();
}

void CKeelmarkView::OnUpdate()
{
    if (!m_sheetsBuilt) {
        LoadRaceButtonPictures();
        m_sheetsBuilt = true;
        // The race buttons' tips show also while another window is active; Qt decides
        // that for the whole window.
        window()->setAttribute(Qt::WA_AlwaysShowToolTips);
        ShowRaceGroup(false);
        m_genPage->UpdateShipPicture(QString());
        m_fighterPage->UpdateFighterPicture(QString());
    }
    if (m_fileLoaded)
        PrepareForFile();
}

void CKeelmarkView::PrepareForFile()
{
    m_currentRace = 0;
    ClearFileLists();
    m_formatVersion = m_document.Table().FormatVersion();
    if (!IsEditableVersion()) {
        // The form keeps nothing of the file shown before: a commit would write it into
        // the rows of this one.
        ClearForm();
        ShowSheetsFor(true);
        m_genPage->SetHintVisible(true);
        Prompts().inform(tr("Invalid Spec File Version"));
        return;
    }
    PrepareLists();
    ShowFileKind(m_formatVersion);
    // The form still shows a ship of the document read before; committing it into a
    // ship of the same race and class in the new file would overwrite that ship.
    m_race.clear();
    m_class.clear();
    SelectRace(1);
}

void CKeelmarkView::ClearFileLists()
{
    m_classTypeBox->clear();
    for (QComboBox* list : {findControl<QComboBox>(m_genPage, KeelmarkGenPage::kHullList),
                            findControl<QComboBox>(m_genPage, KeelmarkGenPage::kSpecialRoleList),
                            findControl<QComboBox>(m_genPage, KeelmarkGenPage::kInterfaceList),
                            findControl<QComboBox>(m_fighterPage, CFightDialog::kInterfaceList)}) {
        if (list)
            list->clear();
    }
}

void CKeelmarkView::PrepareLists()
{
    LoadHardpointLayouts();
    m_genPage->SetHintVisible(false);
    FillFileLists();
}

void CKeelmarkView::FillFileLists()
{
    // Each list holds a text once; which spelling of texts equal but for letter case is
    // listed is said per list.
    struct List {
        QComboBox* box;
        int column;
        bool caseSensitive;  // texts that differ in letter case are listed apart
        QStringList texts;
        QSet<QString> listed;
    };
    std::vector<List> lists;
    auto add = [&](QComboBox* box, int column, bool caseSensitive, const QStringList& initial) {
        if (!box)
            return;
        List list{box, column, caseSensitive, {}, {}};
        for (const QString& text : initial) {
            const QString key = caseSensitive ? text : text.toCaseFolded();
            if (!list.listed.contains(key)) {
                list.listed.insert(key);
                list.texts.append(text);
            }
        }
        lists.push_back(std::move(list));
    };
    if (IsFighterFile()) {
        add(findControl<QComboBox>(m_fighterPage, CFightDialog::kInterfaceList), fcol::kInterface,
            false, {});
    } else {
        QStringList layoutNames;
        for (const HardpointLayout& layout : m_layouts.Entries())
            layoutNames.append(ToQString(layout.name));
        add(findControl<QComboBox>(m_genPage, KeelmarkGenPage::kInterfaceList), -1, false, layoutNames);
        add(m_classTypeBox, col::kClassType, false, {});
        add(findControl<QComboBox>(m_genPage, KeelmarkGenPage::kHullList), col::kHull, false, {});
        add(findControl<QComboBox>(m_genPage, KeelmarkGenPage::kSpecialRoleList), col::kSpecialRole,
            true, {});
    }
    const ShipRecord* records = GetRecords();
    for (int i = 0; i < GetRecordCount(); ++i) {
        if (records[i].Column(col::kRace).empty())
            continue;
        for (List& list : lists) {
            if (list.column < 0)
                continue;
            const QString text = ToQString(records[i].Column(list.column));
            if (text.isEmpty())
                continue;
            const QString key = list.caseSensitive ? text : text.toCaseFolded();
            if (!list.listed.contains(key)) {
                list.listed.insert(key);
                list.texts.append(text);
            }
        }
    }
    for (List& list : lists) {
        FillSorted(list.box, list.texts);
        // A list that cannot be edited would select its first item: the ship's value is
        // shown when the ship is loaded.
        if (!list.box->isEditable())
            list.box->setCurrentIndex(-1);
    }
}

void CKeelmarkView::ShowFileKind(int version)
{
    m_formatVersion = version;
    m_raceEdit->setFocus();
    m_fighterSheet->hide();
    m_shipSheet->show();
    if (version < 1 || version > kFighterVersion)
        return;
    if (version < kShipVersion) {
        Prompts().inform(tr("Invalid spec file version"));
        return;
    }
    ShowSheetsFor(version == kShipVersion);
}

void CKeelmarkView::ShowSheetsFor(bool ships)
{
    m_shipSheet->setVisible(ships);
    m_fighterSheet->setVisible(!ships);
    m_classTypeBox->setVisible(ships);
    m_classTypeLabel->setVisible(ships);
    m_raceButtons[kNeutralRace]->Enable(ships);
    m_raceButtons[kMonsterRace]->Enable(ships);
    UpdateRaceTabStop();
}

void CKeelmarkView::ShowRaceGroup(bool cartels)
{
    // The buttons of the group shown come first: a race button with the focus hands it to
    // the group's stop before it is hidden, so no field gains and loses it on the way.
    for (int race = 1; race < kRaceCount; ++race) {
        if ((race >= kFirstCartel) == cartels)
            m_raceButtons[race]->show();
    }
    (cartels ? m_racesButton : m_piratesButton)->show();
    std::vector<CMyBitmapButton*> hidden;
    for (int race = 1; race < kRaceCount; ++race) {
        if ((race >= kFirstCartel) != cartels)
            hidden.push_back(m_raceButtons[race]);
    }
    hidden.push_back(cartels ? m_piratesButton : m_racesButton);
    const auto isHidden = [&hidden](const QWidget* widget) {
        return std::find(hidden.begin(), hidden.end(), widget) != hidden.end();
    };
    std::vector<CMyBitmapButton*> shown = ShownRaceButtons();
    std::erase_if(shown, isHidden);
    CMyBitmapButton* stop = nullptr;
    for (CMyBitmapButton* button : shown) {
        if (!stop || (button->IsSelected() && button->isEnabled()))
            stop = button;
    }
    if (QWidget* focus = QApplication::focusWidget(); stop && IsRaceButton(focus) && isHidden(focus)) {
        UpdateRaceTabStop(stop);
        stop->setFocus(Qt::TabFocusReason);
    }
    for (CMyBitmapButton* button : hidden)
        button->hide();
    UpdateRaceTabStop();
}

std::vector<CMyBitmapButton*> CKeelmarkView::ShownRaceButtons() const
{
    std::vector<CMyBitmapButton*> shown;
    for (int race = 1; race < kRaceCount; ++race) {
        if (!m_raceButtons[race]->isHidden())
            shown.push_back(m_raceButtons[race]);
    }
    for (CMyBitmapButton* group : {m_piratesButton, m_racesButton}) {
        if (!group->isHidden())
            shown.push_back(group);
    }
    std::sort(shown.begin(), shown.end(), [](const CMyBitmapButton* a, const CMyBitmapButton* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return shown;
}

bool CKeelmarkView::IsRaceButton(const QObject* widget) const
{
    if (!widget)
        return false;
    if (widget == m_piratesButton || widget == m_racesButton)
        return true;
    return std::find(m_raceButtons.begin(), m_raceButtons.end(), widget) != m_raceButtons.end();
}

void CKeelmarkView::UpdateRaceTabStop(CMyBitmapButton* stop)
{
    const std::vector<CMyBitmapButton*> shown = ShownRaceButtons();
    if (!stop) {
        for (CMyBitmapButton* button : shown) {
            if (button->IsSelected() && button->isEnabled())
                stop = button;
        }
    }
    if (!stop) {
        for (CMyBitmapButton* button : shown) {
            if (button->isEnabled()) {
                stop = button;
                break;
            }
        }
    }
    // The new stop takes the focus policy before the old one loses it.
    if (stop)
        stop->setFocusPolicy(Qt::TabFocus);
    for (int race = 1; race < kRaceCount; ++race) {
        if (m_raceButtons[race] != stop)
            m_raceButtons[race]->setFocusPolicy(Qt::NoFocus);
    }
    for (CMyBitmapButton* group : {m_piratesButton, m_racesButton}) {
        if (group != stop)
            group->setFocusPolicy(Qt::NoFocus);
    }
}

void CKeelmarkView::MoveRaceFocus(CMyBitmapButton* from, int step)
{
    std::vector<CMyBitmapButton*> shown = ShownRaceButtons();
    std::erase_if(shown, [from](const CMyBitmapButton* button) { return button != from && !button->isEnabled(); });
    const auto at = std::find(shown.begin(), shown.end(), from);
    if (at == shown.end() || shown.size() < 2)
        return;
    const auto count = static_cast<std::ptrdiff_t>(shown.size());
    CMyBitmapButton* next = shown[static_cast<std::size_t>(((at - shown.begin()) + step + count) % count)];
    UpdateRaceTabStop(next);
    next->setFocus(Qt::TabFocusReason);
}

void CKeelmarkView::UpdateGroupButtonTips()
{
    const bool moves = m_changeButton && m_changeButton->isChecked();
    struct Tip {
        CMyBitmapButton* button;
        const RaceButtonInfo& info;
        QString groupShown;
    };
    const Tip tips[] = {
        {m_piratesButton, kPiratesInfo, tr("the Orion cartels")},
        {m_racesButton, kRacesInfo, tr("the empires")},
    };
    for (const Tip& tip : tips) {
        const QString name = QCoreApplication::translate("Race", tip.info.toolTip);
        const QString race = ToQString(kRaceNames[tip.info.race]);
        tip.button->setToolTip(moves ? tr("%1: moves the shown ship to %2").arg(name, race) : name);
        tip.button->setStatusTip(moves ? tr("Move the shown ship to %1 and show %2").arg(race, tip.groupShown)
                                       : tr("Show %1 and their first ship list, %2").arg(tip.groupShown, race));
        tip.button->setAccessibleDescription(tip.button->statusTip());
    }
}

void CKeelmarkView::SelectRace(int index)
{
    if (index < 1 || index >= kRaceCount)
        return;
    for (int race = 1; race < kRaceCount; ++race)
        m_raceButtons[race]->SetSelected(race == index);
    ShowRaceGroup(index >= kFirstCartel);
    CommitCurrentShip();
    // "Change" moves the ship the form shows now; with none shown there is nothing to move.
    const int shown = ShownRecordIndex();
    m_race = ToQString(kRaceNames[index]);
    if (m_changeButton->isChecked()) {
        if (shown >= 0 && shown < GetRecordCount()) {
            const EditGroup move(m_document.Editor(), tr("Move %1 to %2").arg(m_class, m_race));
            m_document.SetColumnIfChanged(GetRecords()[shown], col::kRace, ToSpecBytes(m_race));
            m_lastClass[index] = m_class;
        }
        m_changeButton->setChecked(false);
    }
    UpdateData(false);
    if (index == m_currentRace)
        return;
    m_currentRace = index;
    ShowFieldHelp(ControlIdOf(m_raceButtons[index]));
    FillClassList();
}

void CKeelmarkView::SelectRaceByName()
{
    for (int race = 1; race < kRaceCount; ++race) {
        if (m_race == ToQString(kRaceNames[race])) {
            SelectRace(race);
            return;
        }
    }
}

void CKeelmarkView::FillClassList()
{
    UpdateData(true);
    if (!m_document.Table().HasRecords()) {
        m_scratch.SetColumn(col::kRace, ToSpecBytes(m_race));
        return;
    }
    m_classBox->clear();
    ClearPages();
    // The ship left behind is no longer shown: its full name and class type go too.
    m_document.Editor().SetShownRow(-1);
    // Set, not cleared as typing would: the field's own undo must not bring back the
    // full name of the ship left behind.
    m_fullNameEdit->setText(QString());
    m_classTypeBox->setCurrentIndex(-1);
    m_classTypeBox->setEditText(QString());
    if (!IsEditableVersion()) {
        UpdateData(true);
        return;
    }
    const std::string race = ToSpecBytes(m_race);
    const int classColumn = ClassColumn();
    const ShipRecord* records = GetRecords();
    QStringList classes;
    for (int i = 0; i < GetRecordCount(); ++i) {
        if (records[i].Column(col::kRace) == race)
            classes.append(ToQString(records[i].Column(classColumn)));
    }
    FillSorted(m_classBox, classes);
    m_listedRace = race;
    RefreshClassMarks();
    SelectClassEntry(m_lastClass[m_currentRace]);
    LoadCurrentShip();
}

void CKeelmarkView::SelectClassEntry(const QString& text, int occurrence)
{
    int entry = ClassEntryOf(text, occurrence);
    if (entry < 0)
        entry = m_classBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry < 0)
        entry = m_classBox->findText(text, Qt::MatchFixedString);
    if (entry < 0 && m_classBox->count() > 0)
        entry = 0;
    m_classBox->setCurrentIndex(entry);
    m_classBox->setEditText(entry >= 0 ? m_classBox->itemText(entry) : QString());
}

int CKeelmarkView::ClassEntryOf(const QString& text, int occurrence) const
{
    for (int i = 0, seen = 0; i < m_classBox->count(); ++i) {
        if (m_classBox->itemText(i) == text && seen++ == occurrence)
            return i;
    }
    return -1;
}

int CKeelmarkView::CurrentClassOccurrence() const
{
    const int current = m_classBox->currentIndex();
    if (current < 0 || m_classBox->itemText(current) != m_classBox->currentText())
        return 0;
    int occurrence = 0;
    for (int i = 0; i < current; ++i) {
        if (m_classBox->itemText(i) == m_classBox->itemText(current))
            ++occurrence;
    }
    return occurrence;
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
    m_document.Editor().SetShownRow(-1);
    m_currentRace = 0;
    for (int race = 1; race < kRaceCount; ++race)
        m_raceButtons[race]->SetSelected(false);
    UpdateRaceTabStop();
    UpdateData(false);
}

void CKeelmarkView::OnClassSelectionChanged()
{
    if (!CheckWeaponSlotBeforeLeaving()) {
        // The user completes the slot first: the box shows the ship still shown.
        SelectClassEntry(m_class);
        return;
    }
    // The class field still holds the ship being left, so that one is committed.
    CommitCurrentShip();
    LoadCurrentShip();
    if (m_currentRace > 0)
        m_lastClass[m_currentRace] = m_class;
}

void CKeelmarkView::OnClassBoxLeft()
{
    const QString oldClass = m_class;
    if (!m_sheetsBuilt)
        return;
    UpdateData(true);
    // Pasted tabs and line breaks never reach a column: the class is searched, listed
    // and named in the undo step as it is stored.
    if (const QString stored = ToQString(ColumnSafeText(ToSpecBytes(m_class), ClassColumn())); stored != m_class) {
        m_class = stored;
        m_classBox->setEditText(stored);
    }
    if (!m_document.Table().HasRecords()) {
        m_scratch.SetColumn(ClassColumn(), ToSpecBytes(m_class));
        CommitCurrentShip();
        m_classBox->clear();
        m_classBox->addItem(m_class);
        SelectClassEntry(m_class);
        LoadCurrentShip();
        return;
    }
    if (m_class.isEmpty()) {
        // A class needs a name: the box shows the shown ship's name again.
        m_class = oldClass;
        UpdateData(false);
        return;
    }
    if (m_class == oldClass || GetRecordCount() < 1 || !IsEditableVersion())
        return;
    const QString newClass = m_class;
    // The pages hold edits of the ship under its old name: they go into its record first,
    // so that the reload after the rename shows them again.
    m_class = oldClass;
    CommitCurrentShip();
    // The commit read the box's new text into the class field.
    m_class = oldClass;
    const int index = FindShownShip();
    if (index >= 0 && FindRow(m_race, newClass, 0) >= 0) {
        // Two ships of one race and class could not be told apart in the class box: the
        // rename is refused as Add Ship refuses the name, and the old name comes back.
        Prompts().inform(QString::fromLatin1(kShipAlreadyPresentText.data(),
                                             static_cast<qsizetype>(kShipAlreadyPresentText.size())));
        UpdateData(false);
        return;
    }
    m_class = newClass;
    if (index < 0)
        return;
    // A renamed class is an edit of the file like any other: losing it must be asked about.
    {
        const EditGroup rename(m_document.Editor(), tr("Rename %1 to %2").arg(oldClass, newClass));
        m_document.SetColumnIfChanged(GetRecords()[index], ClassColumn(), ToSpecBytes(newClass));
    }
    if (m_currentRace > 0)
        m_lastClass[m_currentRace] = newClass;
    FillClassList();
    SelectClassEntry(newClass);
    LoadCurrentShip();
}

void CKeelmarkView::OnRaceFieldLeft()
{
    if (!m_sheetsBuilt)
        return;
    const QString shownRace = m_race;
    const QString buttonRace = m_currentRace > 0 ? ToQString(kRaceNames[m_currentRace]) : QString();
    UpdateData(true);
    // As the class: searched and shown as it is stored.
    if (const QString stored = ToQString(ColumnSafeText(ToSpecBytes(m_race), col::kRace)); stored != m_race) {
        m_race = stored;
        m_raceEdit->setText(stored);
    }
    const QString newRace = m_race;
    // The ship moves from the race its row holds, which need not be a race of the table
    // (a name typed before, or one the file came with).
    const int shownRow = m_document.Table().HasRecords() ? FindShownShip() : -1;
    const QString oldRace =
        shownRow >= 0 ? ToQString(GetRecords()[shownRow].Column(col::kRace)) : buttonRace;
    if (newRace.isEmpty()) {
        // Starting over at the first race; the shown ship keeps what was typed into it.
        m_race = shownRace;
        CommitCurrentShip();
        if (m_fileLoaded) {
            PrepareForFile();
        } else {
            m_race = oldRace;
            UpdateData(false);
        }
        return;
    }
    if (newRace == oldRace || oldRace.isEmpty() || GetRecordCount() < 1)
        return;
    // The ship is committed under its old race before it moves.
    m_race = oldRace;
    CommitCurrentShip();
    int index = 0;
    if (m_document.Table().HasRecords()) {
        // Only the shown ship moves: its own row, else the row of the old race with the
        // shown class, never a ship of another race that has the same class.
        index = shownRow >= 0 ? shownRow
                : IsEditableVersion()
                    ? m_document.Table().FindRecord(ToSpecBytes(oldRace), ToSpecBytes(m_class))
                    : -1;
    }
    if (index < 0) {
        // No row to move: the field shows the race again, so that what is typed next
        // still finds the shown ship.
        UpdateData(false);
        return;
    }
    m_race = newRace;
    {
        const EditGroup move(m_document.Editor(), tr("Move %1 to %2").arg(m_class, newRace));
        m_document.SetColumnIfChanged(GetRecords()[index], col::kRace, ToSpecBytes(newRace));
    }
    if (const int race = RaceIndexOf(ToSpecBytes(newRace)); race > 0)
        m_lastClass[race] = m_class;
    SelectRaceByName();
    SelectClassEntry(m_class);
    LoadCurrentShip();
}

void CKeelmarkView::FinishFieldEdit()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || m_inFieldExit)
        return;
    m_inFieldExit = true;
    if (focus == m_raceEdit)
        OnRaceFieldLeft();
    else if (focus == m_classBox || focus == m_classBox->lineEdit())
        OnClassBoxLeft();
    m_inFieldExit = false;
}

void CKeelmarkView::CommitCurrentShip()
{
    if (!m_sheetsBuilt)
        return;
    if (m_document.Table().HasRecords() && (m_race.isEmpty() || m_class.isEmpty()))
        return;
    if (GetRecordCount() < 1)
        return;
    const int index = FindShownShip();
    if (index < 0)
        return;
    const EditGroup commit(m_document.Editor());
    ShipRecord& record = GetRecords()[index];
    if (IsFighterFile()) {
        m_fighterPage->CommitRecord(record);
        m_fighterCommentPage->CommitRecord(record);
        UpdateData(true);
        m_document.SetColumnIfChanged(record, fcol::kFullName, ToSpecBytes(m_fullName));
        ShowFullNameAsStored(record, fcol::kFullName);
        return;
    }
    for (CShipPage* page : ShipPagesInCommitOrder())
        page->CommitRecord(record);
    UpdateData(true);
    m_document.SetColumnIfChanged(record, col::kFullName, ToSpecBytes(m_fullName));
    m_document.SetColumnIfChanged(record, col::kClassType, ToSpecBytes(m_classType));
    ShowFullNameAsStored(record, col::kFullName);
    if (const auto shown = StoredOtherwise(record, col::kClassType, m_classType)) {
        m_classType = *shown;
        m_classTypeBox->setEditText(m_classType);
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
    const bool leaving = race != m_race || className != m_class;
    if (leaving && !CheckWeaponSlotBeforeLeaving()) {
        FinishEdits();
        return false;
    }
    FinishEdits();
    ShowShipAfterTableChange(race, className);
    return true;
}

bool CKeelmarkView::CheckWeaponSlotBeforeLeaving()
{
    if (!m_sheetsBuilt)
        return true;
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
    const int selected = m_classBox->currentIndex();
    m_classBox->setCurrentIndex(selected);
    m_classBox->setEditText(selected >= 0 ? m_classBox->itemText(selected) : QString());
    UpdateData(true);
    m_shownOccurrence = CurrentClassOccurrence();
    if (GetRecordCount() < 1) {
        UpdateData(false);
        return;
    }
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
    m_document.Editor().SetShownRow(index);
    UpdateData(false);
}

void CKeelmarkView::FollowShownRow()
{
    const int row = m_document.Editor().ShownRow();
    if (!m_document.Table().HasRecords() || row < 0 || row >= GetRecordCount())
        return;
    const ShipRecord& record = GetRecords()[row];
    if (ToQString(record.Column(col::kRace)) != m_race || ToQString(record.Column(ClassColumn())) != m_class) {
        ShowRowAfterTableChange(row);
        return;
    }
    LoadCurrentShip();
}

int CKeelmarkView::CurrentRecordIndex() const
{
    return m_document.Editor().ShownRow();
}

int CKeelmarkView::ShownRecordIndex() const
{
    return m_document.Table().HasRecords() ? m_document.Editor().ShownRow() : 0;
}

ShipRecord* CKeelmarkView::GetRecords()
{
    auto& table = m_document.Table();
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
    for (int row = 0, seen = 0; row < table.RecordCount(); ++row) {
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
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
        m_classType = m_classTypeBox->currentText();
        return;
    }
    if (m_raceEdit->text() != m_race)
        m_raceEdit->setText(m_race);
    if (m_fullNameEdit->text() != m_fullName)
        m_fullNameEdit->setText(m_fullName);
    // Two classes may differ only in letter case: the one spelled exactly wins; of two
    // spelled alike, the one of the shown row.
    int classEntry = ClassEntryOf(m_class, m_shownOccurrence);
    if (classEntry < 0)
        classEntry = m_classBox->findText(m_class, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (classEntry < 0)
        classEntry = m_classBox->findText(m_class, Qt::MatchFixedString);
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
    ShipRecord& record =
        m_document.Table().HasRecords() ? m_document.Editor().EditRow(shown) : GetRecords()[shown];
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
    LoadCurrentShip();
    CommitCurrentShip();
}

void CKeelmarkView::OnChangeRace()
{
    m_changeButton->setChecked(!m_changeButton->isChecked());
}

void CKeelmarkView::ShowShipAfterTableChange(const QString& race, const QString& className)
{
    // A move waiting for a race button would take whatever ship is shown next.
    m_changeButton->setChecked(false);
    // Nothing is committed from here on: the pages may show a ship that was deleted, and
    // their values must not go into another ship of that race and class.
    m_class.clear();
    m_document.Editor().SetShownRow(-1);
    m_shownOccurrence = 0;
    m_race = race;
    m_currentRace = 0;
    const int index = RaceIndexOf(ToSpecBytes(race));
    if (index > 0) {
        if (!className.isEmpty())
            m_lastClass[index] = className;
        SelectRace(index);
        return;
    }
    // No button for this race: the box lists its own classes only.
    for (int button = 1; button < kRaceCount; ++button)
        m_raceButtons[button]->SetSelected(false);
    UpdateRaceTabStop();
    UpdateData(false);
    FillClassList();
    if (!className.isEmpty()) {
        SelectClassEntry(className);
        LoadCurrentShip();
    }
}

void CKeelmarkView::ShowScratchShip(const QString& race, const QString& className)
{
    m_changeButton->setChecked(false);
    m_race = race;
    m_class = className;
    m_classBox->clear();
    m_classBox->addItem(className);
    const int index = RaceIndexOf(ToSpecBytes(race));
    if (index > 0)
        ShowRaceGroup(index >= kFirstCartel);
    for (int button = 1; button < kRaceCount; ++button)
        m_raceButtons[button]->SetSelected(button == index);
    UpdateRaceTabStop();
    UpdateData(false);
    LoadCurrentShip();
}

void CKeelmarkView::keyPressEvent(QKeyEvent* event)
{
    const bool next = event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier;
    const bool previous = event->key() == Qt::Key_Backtab
                          && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    CPageSheet* sheet = m_fighterSheet->isVisible() ? m_fighterSheet : m_shipSheet;
    if ((!next && !previous) || sheet->count() < 2) {
        QWidget::keyPressEvent(event);
        return;
    }
    // As a click on a tab: an edit of the race field or class box ends first.
    FinishFieldEdit();
    sheet->setCurrentIndex((sheet->currentIndex() + (next ? 1 : -1) + sheet->count()) % sheet->count());
    event->accept();
}

bool CKeelmarkView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        QObject* control = watched;
        if (control == m_classBox->lineEdit())
            control = m_classBox;
        else if (control == m_classTypeBox->lineEdit())
            control = m_classTypeBox;
        if (control == m_raceEdit || control == m_classBox || control == m_fullNameEdit
            || control == m_classTypeBox || IsRaceButton(control))
            ShowFieldHelp(ControlIdOf(control));
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsRaceButton(watched) || (key->modifiers() & ~Qt::KeypadModifier))
            break;
        const int step = key->key() == Qt::Key_Right || key->key() == Qt::Key_Down ? 1
                         : key->key() == Qt::Key_Left || key->key() == Qt::Key_Up  ? -1
                                                                                   : 0;
        if (step == 0)
            break;
        MoveRaceFocus(static_cast<CMyBitmapButton*>(watched), step);
        return true;
    }
    case QEvent::FocusOut: {
        // Opening the class list is no end of the edit.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason || m_inFieldExit)
            break;
        m_inFieldExit = true;
        if (watched == m_raceEdit)
            OnRaceFieldLeft();
        else if (watched == m_classBox || watched == m_classBox->lineEdit())
            OnClassBoxLeft();
        m_inFieldExit = false;
        break;
    }
    case QEvent::MouseButtonPress:
        FinishFieldEdit();
        break;
    default:
        break;
    }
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

bool CKeelmarkView::ShowRow(int row)
{
    if (!CanChangeRows() || row < 0 || row >= GetRecordCount())
        return false;
    if (row != ShownRecordIndex() && !CheckWeaponSlotBeforeLeaving())
        return false;
    FinishEdits();
    if (row >= GetRecordCount())
        return false;
    const ShipRecord& record = GetRecords()[row];
    if (record.Column(col::kRace).empty())
        return false;
    ShowRowAfterTableChange(row);
    return true;
}

void CKeelmarkView::ShowRowAfterTableChange(int row)
{
    const ShipRecord& record = GetRecords()[row];
    const QString race = ToQString(record.Column(col::kRace));
    const QString className = ToQString(record.Column(ClassColumn()));
    ShowShipAfterTableChange(race, className);
    if (m_document.Editor().ShownRow() == row)
        return;
    // A second row of the race and class: its own entry of the class box.
    int occurrence = 0;
    for (int before = 0; before < row; ++before) {
        const ShipRecord& other = GetRecords()[before];
        if (other.Column(col::kRace) == record.Column(col::kRace)
            && other.Column(ClassColumn()) == record.Column(ClassColumn()))
            ++occurrence;
    }
    SelectClassEntry(className, occurrence);
    LoadCurrentShip();
}

bool CKeelmarkView::ShowShipField(int row, int column)
{
    if (!ShowRow(row))
        return false;
    CShipPage* page = nullptr;
    QWidget* control = ControlOfColumn(column, &page);
    // A derived value takes no focus: the field it is computed from does.
    if (control && !(control->focusPolicy() & Qt::TabFocus) && !IsFighterFile()) {
        if (column == col::kShieldTotal)
            control = ControlOfColumn(col::kShield1, &page);
        else if (column == col::kTotalCrew)
            control = ControlOfColumn(col::kCrewRegular, &page);
    }
    if (page) {
        // The page's commit finds the ship just loaded: nothing typed, nothing to write.
        TableEditor& editor = m_document.Editor();
        editor.BeginEdit();
        (IsFighterFile() ? m_fighterSheet : m_shipSheet)->setCurrentWidget(page);
        editor.EndEdit(TableEditor::DerivedOnly::Drop);
    }
    if (control && (control->focusPolicy() & Qt::TabFocus)) {
        window()->activateWindow();
        control->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

QWidget* CKeelmarkView::ControlOfColumn(int column, CShipPage** page) const
{
    if (page)
        *page = nullptr;
    if (column == col::kRace)
        return m_raceEdit;
    if (column == ClassColumn())
        return m_classBox;
    if (column == (IsFighterFile() ? fcol::kFullName : col::kFullName))
        return m_fullNameEdit;
    if (!IsFighterFile() && column == col::kClassType)
        return m_classTypeBox;
    const std::initializer_list<CShipPage*> fighterPages{m_fighterPage, m_fighterCommentPage};
    const std::array<CShipPage*, 5> shipPages = ShipPagesInCommitOrder();
    const auto find = [&](CShipPage* candidate) -> QWidget* {
        QWidget* control = candidate->ControlOfColumn(column);
        if (control && page)
            *page = candidate;
        return control;
    };
    if (IsFighterFile()) {
        for (CShipPage* candidate : fighterPages) {
            if (QWidget* control = find(candidate))
                return control;
        }
        return nullptr;
    }
    for (CShipPage* candidate : shipPages) {
        if (QWidget* control = find(candidate))
            return control;
    }
    return nullptr;
}

QString CKeelmarkView::ColumnName(int column) const
{
    const QWidget* control = ControlOfColumn(column);
    return control ? control->accessibleName() : QString();
}

std::uint64_t CKeelmarkView::MergeKey() const
{
    if (m_noMerge)
        return 0;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        return 0;
    if (!IsTextField(focus) && !IsTextField(focus->parentWidget()))
        return 0;
    return m_focusSerial;
}

void CKeelmarkView::OnFocusChanged(QWidget* old, QWidget* /*now*/)
{
    ++m_focusSerial;
    if (old) {
        QWidget* field = qobject_cast<QComboBox*>(old->parentWidget()) ? old->parentWidget() : old;
        // The race field and the class box end their edits themselves (move, rename).
        if (!isAncestorOf(field) || !IsTextField(field) || field == m_raceEdit || field == m_classBox)
            return;
        ForgetFieldTyping(field);
    }
    if (m_commitPending)
        return;
    m_commitPending = true;
    // Once the focus change is done: it may come in the middle of showing another ship.
    QTimer::singleShot(0, this, [this] { CommitLeftField(); });
}

void CKeelmarkView::CommitLeftField()
{
    m_commitPending = false;
    if (!m_sheetsBuilt || m_inFieldExit)
        return;
    // What was typed is a step of its own; values the pages would only compute anew
    // are not written (looking at a ship leaves its row as it is).
    m_noMerge = true;
    TableEditor& editor = m_document.Editor();
    editor.BeginEdit();
    CommitCurrentShip();
    editor.EndEdit(TableEditor::DerivedOnly::Drop);
    m_noMerge = false;
}

void CKeelmarkView::OnTableChanged(const TableChange& change)
{
    // A read or a new document is shown by OnInitialUpdate.
    if (change.reset || !m_sheetsBuilt)
        return;
    if (change.undoOrRedo) {
        if (change.kindChanged)
            FollowTableKind();
        const ShipSpecTable& table = m_document.Table();
        if (table.HasRecords() && IsEditableVersion()) {
            if (change.shownRow >= 0 && change.shownRow < table.RecordCount()) {
                ShowRowAfterTableChange(change.shownRow);
            } else if (!change.shownRace.empty()) {
                ShowShipAfterTableChange(ToQString(change.shownRace), QString());
            }
        }
    }
    RefreshClassMarks();
}

void CKeelmarkView::FollowTableKind()
{
    const ShipSpecTable& table = m_document.Table();
    if (!table.HasRecords()) {
        // Back to a document without rows, as File New leaves it.
        OnInitialUpdate();
    } else {
        ShowFileKind(table.FormatVersion());
        ClearFileLists();
        PrepareLists();
    }
    emit m_document.ContentsChanged();
}

void CKeelmarkView::RefreshClassMarks()
{
    const ShipSpecTable& table = m_document.Table();
    if (!table.HasRecords() || !IsEditableVersion() || m_classBox->count() == 0)
        return;
    const TableEditor& editor = m_document.Editor();
    const int classColumn = ClassColumn();
    QSet<QString> changed;
    for (int row = 0; row < table.RecordCount(); ++row) {
        const ShipRecord& record = table.Records()[static_cast<std::size_t>(row)];
        if (record.Column(col::kRace) == m_listedRace && editor.IsRowChanged(row))
            changed.insert(ToQString(record.Column(classColumn)));
    }
    for (int entry = 0; entry < m_classBox->count(); ++entry) {
        const QString text = m_classBox->itemText(entry);
        const bool mark = changed.contains(text);
        if (m_classBox->itemData(entry, ChangedMarkDelegate::kChangedMarkRole).toBool() == mark)
            continue;
        m_classBox->setItemData(entry, mark, ChangedMarkDelegate::kChangedMarkRole);
        // Screen readers say what the bullet shows; the entry's text stays the class.
        m_classBox->setItemData(entry, mark ? tr("%1, changed").arg(text) : QVariant(),
                                Qt::AccessibleTextRole);
        m_classBox->setItemData(entry, mark ? tr("Changed since the file was opened or saved") : QVariant(),
                                Qt::ToolTipRole);
    }
}

} // namespace keelmark::gui
