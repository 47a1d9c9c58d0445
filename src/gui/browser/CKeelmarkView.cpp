#include "browser/CKeelmarkView.h"

#include "app/CKeelmarkApp.h"
#include "app/CKeelmarkDoc.h"
#include "app/DataFolder.h"
#include "fighters/CFightDialog.h"
#include "pages/CPageSheet.h"
#include "pages/FieldExchange.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkGenPage.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "pages/KeelmarkSystems.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "util/IntText.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/DialogUnits.h"
#include "widgets/PromptService.h"
#include "widgets/SpecText.h"
#include "widgets/ToolTipGate.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <string>

namespace keelmark::gui {

namespace {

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
    {1031, "RaceFed", 1, "Federation", 45, 6},
    {1033, "RaceKling", 2, "Klingon", 83, 6},
    {1035, "RaceRom", 3, "Romulan", 7, 6},
    {1039, "RaceGorn", 4, "Gorn", 7, 80},
    {1041, "RaceHyd", 5, "Hydran", 83, 80},
    {1043, "RaceLyran", 6, "Lyran", 45, 80},
    {1045, "RaceOrion", 7, "Orion", 45, 43},
    {1049, "RaceNeut", 8, "Neutral", 83, 117},
    {1047, "RaceMons", 9, "Monsters", 7, 117},
    {1055, "RaceMirak", 10, "", 83, 43},
    {1051, "RaceISC", 11, "ISC", 7, 43},
    {1527, "RaceOrionOrion", 12, "OrionOrion", 45, 6},
    {1528, "RaceBeast", 13, "Beast Raiders", 83, 43},
    {1529, "RaceCamb", 14, "Camboro", 7, 6},
    {1530, "RaceKorg", 15, "Korgath", 45, 80},
    {1532, "RacePrime", 16, "Prime", 83, 6},
    {1531, "RaceSynd", 17, "Syndicate", 7, 80},
    {1534, "RaceTiger", 18, "Tiger Heart", 7, 43},
    {1533, "RaceWylde", 19, "Wylde Fire", 83, 80},
}};
constexpr RaceButtonInfo kPiratesInfo{1526, "RacePirate", 12, "Pirates", 45, 117};
constexpr RaceButtonInfo kRacesInfo{1525, "RaceRace", 1, "Races", 45, 117};

constexpr int kRaceButtonPixels = 50;
constexpr int kNeutralRace = 8;
constexpr int kMonsterRace = 9;
constexpr int kShipVersion = 5;
constexpr int kClassTypeColumn = col::kClassType;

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

} // namespace

CKeelmarkView::CKeelmarkView(CKeelmarkDoc& document, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("CKeelmarkView"));
    setFont(DialogUnits::DialogFont());
    const DialogUnits units = DialogUnits::ForDialogFont();
    setFixedSize(units.Size(kFormWidthUnits, kFormHeightUnits));
    ToolTipGate::Govern(this);
    BuildForm();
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
        button->setToolTip(QString::fromLatin1(info.toolTip));
        button->setFocusPolicy(Qt::NoFocus);
        const int race = info.race;
        connect(button, &QAbstractButton::clicked, this, [this, race] { SelectRace(race); });
        return button;
    };
    for (const RaceButtonInfo& info : kRaceButtons)
        m_raceButtons[info.race] = makeButton(info);
    m_piratesButton = makeButton(kPiratesInfo);
    m_racesButton = makeButton(kRacesInfo);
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

    MakeLabel(this, QStringLiteral("Race"), units.Rect(labelX, 158, labelWidth, height));
    m_raceEdit = new QLineEdit(this);
    m_raceEdit->setGeometry(units.Rect(fieldX, 156, fieldWidth, height));
    SetControlId(m_raceEdit, kRaceField);

    MakeLabel(this, QStringLiteral("Class"), units.Rect(labelX, 174, labelWidth, height));
    m_classBox = new QComboBox(this);
    m_classBox->setEditable(true);
    m_classBox->setInsertPolicy(QComboBox::NoInsert);
    m_classBox->setGeometry(units.Rect(fieldX, 172, fieldWidth, height + 1));
    SetControlId(m_classBox, kClassBox);
    connect(m_classBox, &QComboBox::activated, this, [this] { OnClassSelectionChanged(); });

    MakeLabel(this, QStringLiteral("Full Name"), units.Rect(labelX, 190, labelWidth, height));
    m_fullNameEdit = new QLineEdit(this);
    m_fullNameEdit->setGeometry(units.Rect(fieldX, 188, fieldWidth, height));
    SetControlId(m_fullNameEdit, kFullNameField);

    m_classTypeLabel = MakeLabel(this, QStringLiteral("Class Type"),
                                 units.Rect(labelX, 206, labelWidth, height));
    SetControlId(m_classTypeLabel, kClassTypeLabel);
    m_classTypeBox = new QComboBox(this);
    m_classTypeBox->setEditable(true);
    m_classTypeBox->setInsertPolicy(QComboBox::NoInsert);
    m_classTypeBox->setGeometry(units.Rect(fieldX, 204, fieldWidth, height + 1));
    SetControlId(m_classTypeBox, kClassTypeBox);
}

void CKeelmarkView::BuildShipButtons()
{
    const DialogUnits units = DialogUnits::ForDialogFont();
    m_changeButton = new QPushButton(QStringLiteral("Change"), this);
    m_changeButton->setCheckable(true);
    m_changeButton->setGeometry(units.Rect(7, 224, 52, 14));
    SetControlId(m_changeButton, kChangeButton);

    struct Plain {
        int id;
        const char* caption;
        QRect rect;
    };
    const Plain buttons[] = {
        {kAddShipButton, "Add Ship", units.Rect(63, 224, 53, 14)},
        {kCopyShipButton, "Copy Ship", units.Rect(7, 242, 52, 14)},
        {kDeleteButton, "Delete", units.Rect(63, 242, 53, 14)},
    };
    for (const Plain& plain : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(plain.caption), this);
        button->setGeometry(plain.rect);
        SetControlId(button, plain.id);
    }

    m_helpBox = new QLabel(this);
    m_helpBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_helpBox->setWordWrap(true);
    m_helpBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_helpBox->setMargin(2);
    m_helpBox->setGeometry(units.Rect(7, 262, 109, 58));
    SetControlId(m_helpBox, kHelpBox);
}

void CKeelmarkView::BuildSheets()
{
    const DialogUnits units = DialogUnits::ForDialogFont();
    // The two position markers: the sheets are placed at their top-left corners.
    auto* tabPosition = MakeLabel(this, QStringLiteral("Tab Position"), units.Rect(122, 6, 60, 8));
    SetControlId(tabPosition, kTabPosition);
    tabPosition->hide();
    auto* fighterPosition =
        MakeLabel(this, QStringLiteral("Fighter Dialog Position"), units.Rect(122, 6, 90, 8));
    SetControlId(fighterPosition, kFighterPosition);
    fighterPosition->hide();

    const QRect sheetRect(tabPosition->pos(),
                          units.Size(kPageWidthUnits, kPageHeightUnits + kTabStripUnits));
    m_shipSheet = new CPageSheet(*this, this);
    m_shipSheet->setObjectName(QStringLiteral("shipSheet"));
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
    m_fighterPage = new CFightDialog(*this);
    m_fighterCommentPage = new KeelmarkComments(*this);
    m_fighterSheet->AddPage(m_fighterPage);
    m_fighterSheet->AddPage(m_fighterCommentPage);
    m_fighterSheet->setGeometry(QRect(fighterPosition->pos(), sheetRect.size()));
    m_fighterSheet->hide();
}

void CKeelmarkView::OnInitialUpdate()
{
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
    m_classTypeBox->clear();
    for (QComboBox* list : {findControl<QComboBox>(m_genPage, KeelmarkGenPage::kHullList),
                            findControl<QComboBox>(m_genPage, KeelmarkGenPage::kSpecialRoleList),
                            findControl<QComboBox>(m_genPage, KeelmarkGenPage::kInterfaceList),
                            findControl<QComboBox>(m_fighterPage, CFightDialog::kInterfaceList)}) {
        if (list)
            list->clear();
    }
    m_formatVersion = m_document.Table().FormatVersion();
    if (m_formatVersion != kShipVersion && m_formatVersion != kFighterVersion) {
        Prompts().inform(QStringLiteral("Invalid Spec File Version"));
        return;
    }
    LoadHardpointLayouts();
    m_genPage->SetHintVisible(false);
    FillFileLists();
    ShowFileKind(m_formatVersion);
    // The form still shows a ship of the document read before; committing it into a
    // ship of the same race and class in the new file would overwrite that ship.
    m_race.clear();
    m_class.clear();
    SelectRace(1);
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
    for (List& list : lists)
        FillSorted(list.box, list.texts);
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
        Prompts().inform(QStringLiteral("Invalid spec file version"));
        return;
    }
    const bool ships = version == kShipVersion;
    m_shipSheet->setVisible(ships);
    m_fighterSheet->setVisible(!ships);
    m_classTypeBox->setVisible(ships);
    m_classTypeLabel->setVisible(ships);
    m_raceButtons[kNeutralRace]->Enable(ships);
    m_raceButtons[kMonsterRace]->Enable(ships);
}

void CKeelmarkView::ShowRaceGroup(bool cartels)
{
    for (int race = 1; race < kRaceCount; ++race)
        m_raceButtons[race]->setVisible((race >= kFirstCartel) == cartels);
    m_piratesButton->setVisible(!cartels);
    m_racesButton->setVisible(cartels);
}

void CKeelmarkView::SelectRace(int index)
{
    if (index < 1 || index >= kRaceCount)
        return;
    ShowRaceGroup(index >= kFirstCartel);
    for (int race = 1; race < kRaceCount; ++race)
        m_raceButtons[race]->SetSelected(race == index);
    CommitCurrentShip();
    m_race = ToQString(kRaceNames[index]);
    if (m_changeButton->isChecked()) {
        ShipRecord* records = GetRecords();
        if (m_currentRecord >= 0 && m_currentRecord < GetRecordCount())
            m_document.SetColumnIfChanged(records[m_currentRecord], 0, ToSpecBytes(m_race));
        m_lastClass[index] = m_class;
        m_changeButton->setChecked(false);
    }
    UpdateData(false);
    if (index == m_currentRace)
        return;
    m_currentRace = index;
    FillClassList();
}

void CKeelmarkView::FillClassList()
{
    UpdateData(true);
    if (!m_document.Table().HasRecords()) {
        m_scratch.SetColumn(0, ToSpecBytes(m_race));
        return;
    }
    m_classBox->clear();
    for (CShipPage* page : std::initializer_list<CShipPage*>{m_systemsPage, m_hullPage, m_commentPage,
                                                             m_genPage, m_weaponsPage, m_fighterPage})
        page->ClearFields();
    const std::string race = ToSpecBytes(m_race);
    const int classColumn = m_document.Table().ClassColumn();
    const ShipRecord* records = GetRecords();
    QStringList classes;
    for (int i = 0; i < GetRecordCount(); ++i) {
        if (records[i].Column(0) == race)
            classes.append(ToQString(records[i].Column(classColumn)));
    }
    FillSorted(m_classBox, classes);
    const int last = m_classBox->findText(m_lastClass[m_currentRace], Qt::MatchFixedString);
    m_classBox->setCurrentIndex(last >= 0 ? last : (m_classBox->count() > 0 ? 0 : -1));
    LoadCurrentShip();
}

void CKeelmarkView::OnClassSelectionChanged()
{
    // The class field still holds the ship being left, so that one is committed.
    CommitCurrentShip();
    LoadCurrentShip();
    if (m_currentRace > 0)
        m_lastClass[m_currentRace] = m_class;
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
    ShipRecord& record = GetRecords()[index];
    if (IsFighterFile()) {
        m_fighterPage->CommitRecord(record);
        UpdateData(true);
        m_document.SetColumnIfChanged(record, fcol::kFullName, ToSpecBytes(m_fullName));
        return;
    }
    for (CShipPage* page : ShipPagesInCommitOrder())
        page->CommitRecord(record);
    UpdateData(true);
    m_document.SetColumnIfChanged(record, col::kFullName, ToSpecBytes(m_fullName));
    m_document.SetColumnIfChanged(record, kClassTypeColumn, ToSpecBytes(m_classType));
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
    if (GetRecordCount() < 1) {
        UpdateData(false);
        return;
    }
    const int index = FindShownShip();
    if (index < 0) {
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
        m_classType = ToQString(record.Column(kClassTypeColumn));
        for (CShipPage* page : ShipPagesInCommitOrder())
            page->LoadRecord(record);
    }
    m_currentRecord = index;
    UpdateData(false);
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

int CKeelmarkView::FindShownShip()
{
    if (!m_document.Table().HasRecords())
        return 0;
    return m_document.Table().FindRecord(ToSpecBytes(m_race), ToSpecBytes(m_class));
}

bool CKeelmarkView::IsFighterFile() const
{
    return m_formatVersion == kFighterVersion;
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
    m_raceEdit->setText(m_race);
    m_fullNameEdit->setText(m_fullName);
    const int classEntry = m_classBox->findText(m_class, Qt::MatchFixedString);
    if (classEntry >= 0)
        m_classBox->setCurrentIndex(classEntry);
    else
        m_classBox->setEditText(m_class);
    const int typeEntry =
        m_classType.isEmpty() ? -1 : m_classTypeBox->findText(m_classType, Qt::MatchStartsWith);
    m_classTypeBox->setCurrentIndex(typeEntry);
    if (typeEntry < 0)
        m_classTypeBox->setEditText(m_classType);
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
    if (IsFighterFile())
        return;
    CommitCurrentShip();
    if (m_currentRecord < 0 || m_currentRecord >= GetRecordCount())
        return;
    ShipRecord& record = GetRecords()[m_currentRecord];
    // The point value is the program's own arithmetic, not an edit of the user's: it
    // does not mark the document modified.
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
    const CKeelmarkApp* app = CKeelmarkApp::Instance();
    return app ? app->RangeCheck() : true;
}

QString CKeelmarkView::DataFolder() const
{
    return gui::DataFolder::Resolve();
}

QString CKeelmarkView::DocumentPath() const
{
    return m_document.PathName();
}

void CKeelmarkView::OnExportShip()
{
}

void CKeelmarkView::OnImportShip()
{
}

bool CKeelmarkView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        QObject* control = watched;
        if (control == m_classBox->lineEdit())
            control = m_classBox;
        else if (control == m_classTypeBox->lineEdit())
            control = m_classTypeBox;
        ShowFieldHelp(ControlIdOf(control));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace keelmark::gui
