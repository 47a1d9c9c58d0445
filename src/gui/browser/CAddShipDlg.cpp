// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/CAddShipDlg.h"

#include "spec/RaceTable.h"
#include "spec/ShipSpecTable.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/DialogUnits.h"
#include "widgets/SpecText.h"
#include "widgets/ToolTipGate.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QValidator>

namespace keelmark::gui {

namespace {

/// A race of the dialog: its button's id and caption (which names its pictures), the
/// prefix of its class names, its tool tip and its place in the grid.
struct DialogRace {
    // The control id, passed both to SetControlId and to AutoLoad.
    int id;
    const char* caption;
    const char* prefix;
    const char* toolTip;
    // The grid cell. The array's order is race index, not grid order, which is why the constructor
    // searches by cell to build the tab order.
    int row;
    int column;
};

// By race index 1 to 19; the race names are those of the race table.
constexpr std::array<DialogRace, CAddShipDlg::kRaceButtonCount> kRaces{{
    {1502, "RaceFed", "F-", QT_TRANSLATE_NOOP("Race", "Federation"), 0, 1},
    {1503, "RaceKling", "K-", QT_TRANSLATE_NOOP("Race", "Klingon"), 0, 2},
    {1500, "RaceRom", "R-", QT_TRANSLATE_NOOP("Race", "Romulan"), 0, 0},
    {1506, "RaceGorn", "G-", QT_TRANSLATE_NOOP("Race", "Gorn"), 2, 0},
    {1508, "RaceHyd", "H-", QT_TRANSLATE_NOOP("Race", "Hydran"), 2, 2},
    {1507, "RaceLyran", "L-", QT_TRANSLATE_NOOP("Race", "Lyran"), 2, 1},
    {1509, "RaceOrion", "O-", QT_TRANSLATE_NOOP("Race", "Orion"), 3, 0},
    {1511, "RaceNeut", "N-", QT_TRANSLATE_NOOP("Race", "Neutral"), 3, 2},
    {1510, "RaceMons", "M-", QT_TRANSLATE_NOOP("Race", "Monsters"), 3, 1},
    {1505, "RaceMirak", "Z-", QT_TRANSLATE_NOOP("Race", "Mirak"), 1, 1},
    {1504, "RaceISC", "I-", QT_TRANSLATE_NOOP("Race", "ISC"), 1, 0},
    {1518, "RaceOrionOrion", "X-", QT_TRANSLATE_NOOP("Race", "OrionOrion"), 1, 3},
    {1520, "RaceBeast", "B-", QT_TRANSLATE_NOOP("Race", "Beast Raiders"), 2, 4},
    {1517, "RaceCamb", "C-", QT_TRANSLATE_NOOP("Race", "Camboro"), 1, 2},
    {1522, "RaceKorg", "Y-", QT_TRANSLATE_NOOP("Race", "Korgath"), 3, 4},
    {1519, "RacePrime", "P-", QT_TRANSLATE_NOOP("Race", "Prime"), 1, 4},
    {1523, "RaceSynd", "S-", QT_TRANSLATE_NOOP("Race", "Syndicate"), 3, 3},
    {1524, "RaceTiger", "T-", QT_TRANSLATE_NOOP("Race", "Tiger Heart"), 2, 3},
    {1521, "RaceWylde", "W-", QT_TRANSLATE_NOOP("Race", "Wylde Fire"), 3, 5},
}};

// The grid of race buttons, in dialog units.
constexpr int kGridLeft = 7;
constexpr int kGridTop = 18;
constexpr int kButtonUnits = 33;
// A pitch of 35 with 33-unit buttons leaves a 2-unit gap. Column 5 starts at 7 + 175 = 182 and
// ends at 215, left of the button column at 221. Row 3 ends at 18 + 105 + 33 = 156, above the
// class row at 166.
constexpr int kGridPitch = 35;
constexpr int kClassRowTop = 166;
constexpr int kButtonColumnLeft = 221;

/// Takes only text that can stand in the class column: a pasted tab or line break would
/// break the row.
class ColumnTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    // The whole candidate text is converted with ToSpecBytes and checked. Invalid makes the line
    // edit refuse the keystroke or paste and keep its old text; Intermediate is never returned.
    State validate(QString& input, int&) const override
    {
        return FitsInColumn(ToSpecBytes(input)) ? Acceptable : Invalid;
    }
};

// Built on first use and shared by every later call; a function-local static is initialised once,
// even across threads.
const DialogUnits& Units()
{
    static const DialogUnits units = DialogUnits::ForDialogFont();
    return units;
}

} // namespace

CAddShipDlg::CAddShipDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CAddShipDlg"));
    setWindowTitle(tr("Add New Ship"));
    setAccessibleName(tr("Add New Ship"));
    setFont(DialogUnits::DialogFont());
    setFixedSize(Units().Size(kWidthUnits, kHeightUnits));
    ToolTipGate::Govern(this);
    BuildRaceButtons();
    BuildClassRow();
    BuildButtons();

    // Tab runs through the race grid row by row, then to the class and the buttons.
    QWidget* previous = nullptr;
    // Walks the 4 x 6 cells in reading order and, for each cell, scans all 19 races, chaining any
    // that sit there. Empty cells add nothing. Row 0 gives Romulan, Federation, Klingon, because
    // their columns are 0, 1 and 2.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            for (int index = 1; index <= kRaceButtonCount; ++index) {
                const DialogRace& race = kRaces[static_cast<std::size_t>(index - 1)];
                if (race.row != row || race.column != column)
                    continue;
                // The first button found has no predecessor. With races filling the grid, previous
                // is set before the class edit is chained after it.
                if (previous)
                    setTabOrder(previous, m_raceButtons[static_cast<std::size_t>(index)]);
                previous = m_raceButtons[static_cast<std::size_t>(index)];
            }
        }
    }
    setTabOrder(previous, m_classEdit);
    // The class edit starts with the focus, so typing goes straight into the class.
    m_classEdit->setFocus();
}

void CAddShipDlg::BuildRaceButtons()
{
    auto* label = new QLabel(tr("Race"), this);
    label->setGeometry(Units().Rect(kGridLeft, 7, 60, 8));
    for (int index = 1; index <= kRaceButtonCount; ++index) {
        const DialogRace& race = kRaces[static_cast<std::size_t>(index - 1)];
        auto* button = new CMyBitmapButton(this);
        button->setText(QString::fromLatin1(race.caption));
        SetControlId(button, race.id);
        button->setGeometry(QRect(Units().Point(kGridLeft + race.column * kGridPitch,
                                                kGridTop + race.row * kGridPitch),
                                  Units().Size(kButtonUnits, kButtonUnits)));
        // The click lambda captures index by value, so each button chooses its own race. The tool
        // tips are translated in the "Race" context, where QT_TRANSLATE_NOOP marked them.
        button->AutoLoad(race.id, this);
        button->setToolTip(QCoreApplication::translate("Race", race.toolTip));
        button->setAccessibleName(QCoreApplication::translate("Race", race.toolTip));
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QAbstractButton::clicked, this, [this, index] { ChooseRace(index); });
        // Buttons are stored at their 1-based race index; slot 0 is never filled here.
        m_raceButtons[static_cast<std::size_t>(index)] = button;
    }
}

void CAddShipDlg::BuildClassRow()
{
    m_classEdit = new QLineEdit(this);
    SetControlId(m_classEdit, kClassEdit);
    // The line edit is the validator's parent, so the validator is deleted with it.
    m_classEdit->setValidator(new ColumnTextValidator(m_classEdit));
    m_classEdit->setGeometry(Units().Rect(47, kClassRowTop - 2, 110, 12));
    auto* label = new QLabel(tr("Class"), this);
    label->setGeometry(Units().Rect(kGridLeft, kClassRowTop, 22, 8));
    label->setBuddy(m_classEdit);
    m_classEdit->setAccessibleName(tr("Class"));

    // The prefix stands just left of the class, so the two read as the class name.
    m_prefixStatic = new QLabel(this);
    SetControlId(m_prefixStatic, kPrefixStatic);
    // The right-aligned label spans x 31..46, so its text ends beside the edit, which starts at
    // 47.
    m_prefixStatic->setGeometry(Units().Rect(31, kClassRowTop, 15, 8));
    m_prefixStatic->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_prefixStatic->setAccessibleName(tr("Class prefix"));
}

void CAddShipDlg::BuildButtons()
{
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setGeometry(Units().Rect(kButtonColumnLeft, 7, 43, 14));
    m_okButton->setDefault(true);
    m_okButton->setAccessibleName(tr("OK"));
    SetControlId(m_okButton, 1);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setGeometry(Units().Rect(kButtonColumnLeft, 24, 43, 14));
    cancel->setAccessibleName(tr("Cancel"));
    // Without auto-default, Enter still reaches the default OK button even while Cancel has the
    // focus.
    cancel->setAutoDefault(false);
    SetControlId(cancel, 2);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CAddShipDlg::showEvent(QShowEvent* event)
{
    // The flag makes OnInitDialog run only on the first show. This lets the caller set m_strRace
    // and m_strClass between construction and showing the dialog.
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CAddShipDlg::OnInitDialog()
{
    // Pushes m_strClass into the edit.
    UpdateData(false);
    // Every index whose name equals the preset race is chosen; none for an unknown name.
    for (int index = 0; index <= kRaceButtonCount; ++index) {
        // The loop starts at 0. If index 0's name matches, ChooseRace(0) deselects every button
        // and clears the prefix. When several indexes match, the last one chosen is what shows.
        if (m_strRace == ToQString(kRaceNames[static_cast<std::size_t>(index)]))
            ChooseRace(index);
    }
}

void CAddShipDlg::ChooseRace(int index)
{
    // Index 0 is accepted and clears the choice; 1..19 selects exactly that one button.
    if (index < 0 || index > kRaceButtonCount)
        return;
    for (int position = 1; position <= kRaceButtonCount; ++position)
        m_raceButtons[static_cast<std::size_t>(position)]->SetSelected(position == index);
    m_strRace = ToQString(kRaceNames[static_cast<std::size_t>(index)]);
    m_prefixStatic->setText(PrefixOf(index));
}

// Returns nullptr outside 1..19, including 0, the slot that holds no button.
CMyBitmapButton* CAddShipDlg::RaceButton(int index) const
{
    if (index < 1 || index > kRaceButtonCount)
        return nullptr;
    return m_raceButtons[static_cast<std::size_t>(index)];
}

QString CAddShipDlg::PrefixOf(int index)
{
    if (index < 1 || index > kRaceButtonCount)
        return {};
    // The index is 1-based, so kRaces[index - 1] is used: 1 gives "F-" and 3 gives "R-".
    return QString::fromLatin1(kRaces[static_cast<std::size_t>(index - 1)].prefix);
}

void CAddShipDlg::accept()
{
    // The controls are copied into the members before the dialog closes, so the caller reads them
    // after it returns. Reject skips this copy.
    UpdateData(true);
    QDialog::accept();
}

void CAddShipDlg::UpdateData(bool save)
{
    // Saving reads the class and the shown prefix. Loading writes only the class, because
    // ChooseRace sets both the prefix label and m_strRace.
    if (save) {
        m_strClass = m_classEdit->text();
        m_strPrefix = m_prefixStatic->text();
        return;
    }
    m_classEdit->setText(m_strClass);
}

} // namespace keelmark::gui
