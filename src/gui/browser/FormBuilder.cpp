// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/FormBuilder.h"

#include "browser/CKeelmarkView.h"
#include "browser/RaceButtons.h"
#include "browser/ShipCommands.h"
#include "pages/CFightDialog.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkBombShut.h"
#include "pages/KeelmarkComments.h"
#include "pages/KeelmarkGenPage.h"
#include "pages/KeelmarkHeavyWeapon.h"
#include "pages/KeelmarkSystems.h"
#include "widgets/ChangedMarkDelegate.h"
#include "widgets/ControlId.h"
#include "widgets/DialogUnits.h"
#include "widgets/FieldUndo.h"
#include "widgets/SpecText.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace keelmark::gui {

namespace {

/// Size of the ship pages in dialog units, and the height the tab strip adds.
constexpr int kPageWidthUnits = 353;
// With the tab strip added, each sheet is 353 by 280 dialog units, which BuildSheets converts to
// pixels through the dialog font.
constexpr int kPageHeightUnits = 266;
constexpr int kTabStripUnits = 14;

// The label is a child of parent, so Qt deletes it with the form. The builders keep the returned
// pointer only where they need the label later.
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
    // Left empty so that a click does not flip the checked state before clicked is emitted. The
    // state then changes only through setChecked, and toggled fires only then.
    void nextCheckState() override {}
};

/// An editable drop-down of the form: what is typed stays as typed.
QComboBox* MakeFormCombo(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    HoldWholeColumns(*box->lineEdit());
    // NoInsert keeps Enter from adding the typed text to the drop-down's list.
    box->setInsertPolicy(QComboBox::NoInsert);
    // With no completer, no listed entry replaces or extends what the user types.
    box->setCompleter(nullptr);
    return box;
}

} // namespace

FormBuilder::FormBuilder(CKeelmarkView& view)
    : m_view(view)
{
}

void FormBuilder::Build()
{
    // The order is fields, then buttons, then sheets. BuildShipButtons connects to
    // m_view.m_raceButtons, so the race buttons must exist before Build is called.
    BuildFields();
    BuildShipButtons();
    BuildSheets();
}

void FormBuilder::BuildFields()
{
    const DialogUnits units = DialogUnits::ForDialogFont();
    // All fields share one column: labels at x 7 and 38 wide, fields at x 47 and 69 wide. Each
    // field therefore ends at 116, where the ship buttons (63 + 53) and the help box (7 + 109)
    // also end.
    constexpr int labelX = 7, labelWidth = 38, fieldX = 47, fieldWidth = 69, height = 12;

    m_view.m_raceEdit = new QLineEdit(&m_view);
    HoldWholeColumns(*m_view.m_raceEdit);
    m_view.m_raceEdit->setGeometry(units.Rect(fieldX, 156, fieldWidth, height));
    SetControlId(m_view.m_raceEdit, CKeelmarkView::kRaceField);
    // Each label sits 2 units below its field's top (158 against 156), and so do the labels of the
    // class and class type.
    MakeFieldLabel(&m_view, CKeelmarkView::tr("Race"), units.Rect(labelX, 158, labelWidth, height), m_view.m_raceEdit);

    m_view.m_classBox = MakeFormCombo(&m_view);
    m_view.m_classBox->setGeometry(units.Rect(fieldX, 172, fieldWidth, height + 1));
    SetControlId(m_view.m_classBox, CKeelmarkView::kClassBox);
    // activated fires only when the user picks an entry, not when code fills or sets the list.
    // Using the view as context ends the connection together with the view.
    QObject::connect(m_view.m_classBox, &QComboBox::activated, &m_view, [view = &m_view] { view->OnClassSelectionChanged(); });
    m_view.m_classBox->setItemDelegate(new ChangedMarkDelegate(m_view.m_classBox));
    MakeFieldLabel(&m_view, CKeelmarkView::tr("Class"), units.Rect(labelX, 174, labelWidth, height), m_view.m_classBox);

    // Full names are longer than classes: the field takes the column's whole width, under
    // its label.
    m_view.m_fullNameEdit = new QLineEdit(&m_view);
    HoldWholeColumns(*m_view.m_fullNameEdit);
    // The width is 47 + 69 - 7 = 109 units, from the labels' left edge to the fields' right edge
    // at 116.
    m_view.m_fullNameEdit->setGeometry(units.Rect(labelX, 197, fieldX + fieldWidth - labelX, height));
    SetControlId(m_view.m_fullNameEdit, CKeelmarkView::kFullNameField);
    // Here the label lies above the field, at y 188 and 8 high, ending 1 unit before the field's
    // top at 197. It spans 38 + 69 = 107 units.
    MakeFieldLabel(&m_view, CKeelmarkView::tr("Full Name"), units.Rect(labelX, 188, labelWidth + fieldWidth, 8),
                   m_view.m_fullNameEdit);

    m_view.m_classTypeBox = MakeFormCombo(&m_view);
    m_view.m_classTypeBox->setGeometry(units.Rect(fieldX, 212, fieldWidth, height + 1));
    SetControlId(m_view.m_classTypeBox, CKeelmarkView::kClassTypeBox);
    // textEdited fires for typing only, not for setEditText, so m_classTypeTyped holds the user's
    // own text and not what the form fills in.
    QObject::connect(m_view.m_classTypeBox->lineEdit(), &QLineEdit::textEdited, &m_view,
            [view = &m_view](const QString& text) { view->m_classTypeTyped = text; });
    // Only this label is kept in a member and given a control id of its own.
    m_view.m_classTypeLabel = MakeFieldLabel(&m_view, CKeelmarkView::tr("Class Type"),
                                      units.Rect(labelX, 214, labelWidth, height), m_view.m_classTypeBox);
    SetControlId(m_view.m_classTypeLabel, CKeelmarkView::kClassTypeLabel);
}

void FormBuilder::BuildShipButtons()
{
    const DialogUnits units = DialogUnits::ForDialogFont();
    m_view.m_changeButton = new OwnerToggledButton(CKeelmarkView::tr("Change"), &m_view);
    m_view.m_changeButton->setCheckable(true);
    // Because nextCheckState is empty, the button is still in its old state when OnChangeRace
    // runs.
    QObject::connect(m_view.m_changeButton, &QPushButton::clicked, &m_view, [view = &m_view] { view->OnChangeRace(); });
    // toggled carries the checked state to UpdateGroupTips, so the Pirates and Races tips follow
    // it whenever Change is checked or unchecked.
    QObject::connect(m_view.m_changeButton, &QPushButton::toggled, m_view.m_raceButtons, &RaceButtons::UpdateGroupTips);
    m_view.m_changeButton->setAccessibleName(CKeelmarkView::tr("Change"));
    m_view.m_changeButton->setGeometry(units.Rect(7, 230, 52, 14));
    SetControlId(m_view.m_changeButton, CKeelmarkView::kChangeButton);

    // caption holds the source text, marked for translation in the view's context so that
    // CKeelmarkView::tr finds it at run time.
    struct Plain {
        int id;
        const char* caption;
        QRect rect;
    };
    // Add Ship sits beside Change on the row at 230. Copy Ship and Delete form the row at 247, 3
    // units below the first row's bottom at 244.
    const Plain buttons[] = {
        {CKeelmarkView::kAddShipButton, QT_TRANSLATE_NOOP("keelmark::gui::CKeelmarkView", "Add Ship"), units.Rect(63, 230, 53, 14)},
        {CKeelmarkView::kCopyShipButton, QT_TRANSLATE_NOOP("keelmark::gui::CKeelmarkView", "Copy Ship"), units.Rect(7, 247, 52, 14)},
        {CKeelmarkView::kDeleteButton, QT_TRANSLATE_NOOP("keelmark::gui::CKeelmarkView", "Delete"), units.Rect(63, 247, 53, 14)},
    };
    for (const Plain& plain : buttons) {
        auto* button = new QPushButton(CKeelmarkView::tr(plain.caption), &m_view);
        button->setAccessibleName(CKeelmarkView::tr(plain.caption));
        button->setGeometry(plain.rect);
        SetControlId(button, plain.id);
        // id is copied into the lambda because `plain` refers into a local array that no longer
        // exists when the buttons are clicked.
        const int id = plain.id;
        QObject::connect(button, &QPushButton::clicked, &m_view, [view = &m_view, id] {
            if (id == CKeelmarkView::kAddShipButton)
                view->m_commands->AddShip();
            else if (id == CKeelmarkView::kCopyShipButton)
                view->m_commands->CopyShip();
            else
                view->m_commands->DeleteShip();
        });
    }

    m_view.m_helpBox = new QLabel(&m_view);
    m_view.m_helpBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_view.m_helpBox->setWordWrap(true);
    m_view.m_helpBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view.m_helpBox->setMargin(2);
    // The help box starts 4 units below the last button row (247 + 14 = 261) and ends at 320.
    m_view.m_helpBox->setGeometry(units.Rect(7, 265, 109, 55));
    SetControlId(m_view.m_helpBox, CKeelmarkView::kHelpBox);
    m_view.m_helpBox->setAccessibleName(CKeelmarkView::tr("Help"));
}

void FormBuilder::BuildSheets()
{
    const DialogUnits units = DialogUnits::ForDialogFont();
    // The two position markers: the sheets are placed at their top-left corners.
    auto* tabPosition = MakeLabel(&m_view, CKeelmarkView::tr("Tab Position"), units.Rect(122, 6, 60, 8));
    SetControlId(tabPosition, CKeelmarkView::kTabPosition);
    // The markers are hidden at once; only their pos(), in the view's pixels, is read.
    tabPosition->hide();
    auto* fighterPosition =
        MakeLabel(&m_view, CKeelmarkView::tr("Fighter Dialog Position"), units.Rect(122, 6, 90, 8));
    SetControlId(fighterPosition, CKeelmarkView::kFighterPosition);
    fighterPosition->hide();

    // The sheet is 353 by 280 dialog units from the tab marker's corner, so the pages and their
    // tab strip both fit.
    const QRect sheetRect(tabPosition->pos(),
                          units.Size(kPageWidthUnits, kPageHeightUnits + kTabStripUnits));
    m_view.m_shipSheet = new CPageSheet(m_view, &m_view);
    m_view.m_shipSheet->setObjectName(QStringLiteral("shipSheet"));
    m_view.m_shipSheet->setAccessibleName(CKeelmarkView::tr("Ship pages"));
    m_view.m_genPage = new KeelmarkGenPage(m_view);
    m_view.m_systemsPage = new KeelmarkSystems(m_view);
    m_view.m_hullPage = new KeelmarkBombShut(m_view);
    m_view.m_weaponsPage = new KeelmarkHeavyWeapon(m_view);
    m_view.m_commentPage = new KeelmarkComments(m_view);
    for (CShipPage* page : std::initializer_list<CShipPage*>{m_view.m_genPage, m_view.m_systemsPage, m_view.m_hullPage,
                                                             m_view.m_weaponsPage, m_view.m_commentPage})
        m_view.m_shipSheet->AddPage(page);
    m_view.m_shipSheet->setGeometry(sheetRect);

    m_view.m_fighterSheet = new CPageSheet(m_view, &m_view);
    m_view.m_fighterSheet->setObjectName(QStringLiteral("fighterSheet"));
    m_view.m_fighterSheet->setAccessibleName(CKeelmarkView::tr("Fighter pages"));
    m_view.m_fighterPage = new CFightDialog(m_view);
    // The fighter sheet gets a comment page object of its own rather than the ship sheet's
    // m_commentPage.
    m_view.m_fighterCommentPage = new KeelmarkComments(m_view);
    m_view.m_fighterSheet->AddPage(m_view.m_fighterPage);
    m_view.m_fighterSheet->AddPage(m_view.m_fighterCommentPage);
    m_view.m_fighterSheet->setGeometry(QRect(fighterPosition->pos(), sheetRect.size()));
    m_view.m_fighterSheet->hide();
}

} // namespace keelmark::gui
