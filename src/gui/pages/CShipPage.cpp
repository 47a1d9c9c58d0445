// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/CShipPage.h"

#include "pages/PageHost.h"
#include "rules/FieldLimits.h"
#include "spec/ShipRecord.h"
#include "spec/ShipSpecTable.h"
#include "widgets/ControlId.h"
#include "widgets/PromptService.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace keelmark::gui {

namespace {

// Drops every '&', so "&Speed" gives "Speed"; a doubled "&&" is dropped whole, not kept as one
// '&'.
QString StripMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

CShipPage::CShipPage(PageHost& host, const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_caption(caption)
{
    setObjectName(caption);
}

// Columns are copied before anything is shown, so each control shows this record's value and not
// one left from the previous ship.
void CShipPage::LoadRecord(const ShipRecord& record)
{
    LoadColumns(record);
    ShowFields();
}

// Controls are read first, so the columns receive what is on screen, including text typed since
// the last load.
void CShipPage::CommitRecord(ShipRecord& record)
{
    ReadFields();
    CommitColumns(record);
}

void CShipPage::ClearFields()
{
    // Resetting typed and typedSinceShown means no old drop-down text is restored and no focus-out
    // range-checks the emptied field.
    for (Field& field : m_fields) {
        field.value.clear();
        field.typed.clear();
        field.typedSinceShown = false;
    }
    ShowFields();
}

QString CShipPage::Value(int id) const
{
    const Field* field = FindField(id);
    return field ? field->value : QString();
}

QWidget* CShipPage::ControlOfColumn(int column) const
{
    // Table order decides: the first field bound to the column wins, and a negative column (a
    // field outside the record) never matches.
    for (const Field& field : m_fields) {
        if (field.column == column && column >= 0)
            return field.control;
    }
    return nullptr;
}

const FieldLimit* CShipPage::FindLimit(int id) const
{
    return FindShipFieldLimit(id);
}

void CShipPage::FieldChanged(int /*id*/)
{
}

// Only textEdited is connected, which Qt emits for user edits and not for setText, so showing a
// value never runs OnTyped or its range check.
QLineEdit* CShipPage::BindEdit(int id, int column, OnChange change)
{
    auto* edit = new QLineEdit(this);
    HoldWholeColumns(*edit);
    Field field;
    field.id = id;
    field.column = column;
    field.control = edit;
    field.edit = edit;
    // The limit pointer is taken once, at binding; a null limit means the field is never
    // range-checked.
    field.limit = FindLimit(id);
    field.change = change;
    Register(std::move(field));
    connect(edit, &QLineEdit::textEdited, this, [this, id] { OnTyped(id); });
    return edit;
}

QComboBox* CShipPage::BindCombo(int id, int column, Exchange exchange, const QStringList& items,
                                bool sorted, OnChange change)
{
    auto* box = new QComboBox(this);
    box->setEditable(true);
    HoldWholeColumns(*box->lineEdit());
    // NoInsert keeps Return from adding the typed text as a new item, so the list holds only the
    // items given here.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The list never completes what is typed: the value is taken as typed.
    box->setCompleter(nullptr);
    // A stable, case-insensitive sort: {"b", "A", "a"} becomes {"A", "a", "b"}, with "A" still
    // before "a" as given.
    QStringList ordered = items;
    if (sorted) {
        std::stable_sort(ordered.begin(), ordered.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    }
    box->addItems(ordered);
    // No item is selected at first, so the box shows empty until a value is shown into it.
    box->setCurrentIndex(-1);
    // The field gets no limit and no edit pointer, so CheckFieldRange returns false for every
    // drop-down.
    Field field;
    field.id = id;
    field.column = column;
    field.control = box;
    field.combo = box;
    field.exchange = exchange;
    field.change = change;
    Register(std::move(field));
    // Register watches the box itself; focus events can arrive at the edit part instead, so it is
    // watched too and eventFilter maps it back to the box.
    box->lineEdit()->installEventFilter(this);
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, id] { OnTyped(id); });
    return box;
}

// No typing handler is connected, so a choice never runs OnTyped, a range check or RunChange; the
// page wires its own handling of a pick.
QComboBox* CShipPage::BindChoice(int id, int column)
{
    auto* box = new QComboBox(this);
    box->setEditable(false);
    Field field;
    field.id = id;
    field.column = column;
    field.control = box;
    field.combo = box;
    field.exchange = Exchange::Choice;
    Register(std::move(field));
    return box;
}

QLabel* CShipPage::BindStatic(int id, int column)
{
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Field field;
    field.id = id;
    field.column = column;
    field.control = label;
    field.label = label;
    // Statics are shown on load but skipped by CommitColumns, and ReadField has no case for
    // labels, so their value changes only through LoadColumns, SetValue or ClearFields.
    field.committed = false;
    Register(std::move(field));
    return label;
}

QGroupBox* CShipPage::MakeGroup(const QString& title, std::initializer_list<LabelledField> rows)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    int row = 0;
    for (const LabelledField& item : rows)
        AddLabelledRow(*grid, row++, 0, QCoreApplication::translate("ShipPage", item.label), item.field);
    grid->setColumnStretch(0, 1);
    // An empty stretching row under the last one keeps the rows packed at the top; column 0, the
    // labels, takes the spare width.
    grid->setRowStretch(row, 1);
    return group;
}

QLabel* CShipPage::AddLabelledRow(QGridLayout& grid, int row, int column, const QString& label,
                                  QWidget* field)
{
    auto* text = new QLabel(label);
    text->setBuddy(field);
    field->setAccessibleName(StripMnemonic(label));
    grid.addWidget(text, row, column);
    grid.addWidget(field, row, column + 1);
    return text;
}

void CShipPage::Register(Field field)
{
    // The control id lets eventFilter find the field again from the control that got the focus.
    SetControlId(field.control, field.id);
    field.control->installEventFilter(this);
    // Pointers returned by FindField become invalid when a later Register makes the vector grow.
    m_fields.push_back(std::move(field));
}

CShipPage::Field* CShipPage::FindField(int id)
{
    // Linear search in table order; with duplicate ids only the first field is found.
    for (Field& field : m_fields) {
        if (field.id == id)
            return &field;
    }
    return nullptr;
}

const CShipPage::Field* CShipPage::FindField(int id) const
{
    return const_cast<CShipPage*>(this)->FindField(id);
}

void CShipPage::SetValue(int id, const QString& value)
{
    if (Field* field = FindField(id)) {
        field->value = value;
        ShowField(*field);
    }
}

void CShipPage::LoadColumns(const ShipRecord& record)
{
    for (Field& field : m_fields) {
        if (field.column >= 0)
            field.value = ToQString(record.Column(field.column));
    }
}

void CShipPage::CommitColumns(ShipRecord& record)
{
    for (Field& field : m_fields) {
        if (!field.committed || field.column < 0)
            continue;
        const std::string bytes = ToSpecBytes(field.value);
        m_host.SetColumnIfChanged(record, field.column, bytes);
        // A text the row cannot hold as it stands (a tab or line break, a character
        // beyond one byte) is stored changed; the field then shows what the row holds.
        const std::string stored = ColumnSafeText(bytes, field.column);
        const QString shown = ToQString(stored);
        // The field takes the stored text only if it differs from the field's value and the record
        // really holds it; otherwise the typed text stays shown.
        if (shown != field.value && record.Column(field.column) == stored) {
            field.value = shown;
            ShowField(field);
        } else if (field.combo && field.exchange == Exchange::List && field.combo->currentText() != field.value) {
            // The list completed what was typed: the field shows the item stored.
            ShowField(field);
        }
    }
}

void CShipPage::ReadFields()
{
    for (Field& field : m_fields)
        ReadField(field);
}

void CShipPage::ShowFields()
{
    for (Field& field : m_fields)
        ShowField(field);
}

void CShipPage::ReadField(Field& field)
{
    // Statics have no branch, so a label's value is never read back from its control; a Choice
    // list with no current item keeps its last value.
    if (field.edit) {
        field.value = field.edit->text();
    } else if (field.combo) {
        // A list that cannot be edited shows nothing only for an empty value, or while
        // its items are being filled anew: the value is what was last shown then.
        if (field.exchange == Exchange::List)
            field.value = ReadListValue(*field.combo, field.typed);
        else if (field.exchange != Exchange::Choice || field.combo->currentIndex() >= 0)
            field.value = ReadComboValue(*field.combo);
    }
}

void CShipPage::ShowField(Field& field)
{
    // Unchanged texts are left alone: setting a text resets the caret and the field's
    // own undo, and a reload follows many keystrokes.
    if (field.edit) {
        if (field.edit->text() != field.value) {
            field.edit->setText(field.value);
            // Only a real change clears typedSinceShown; if the text was already equal, a pending
            // settle on focus-out stays.
            field.typedSinceShown = false;
        }
    } else if (field.combo) {
        if (field.exchange == Exchange::Choice) {
            ShowChoiceValue(*field.combo, field.value);
        } else if (field.exchange == Exchange::List) {
            // True only when the user typed exactly this value: a null typed means nothing was
            // typed, while a typed empty string still counts, e.g. a cleared box showing an empty
            // value.
            const bool typed = !field.typed.isNull() && field.typed == field.value;
            ShowListValue(*field.combo, field.value, typed);
        } else {
            ShowTextValue(*field.combo, field.value);
        }
    } else if (field.label) {
        if (field.label->text() != field.value)
            field.label->setText(field.value);
    }
    // Reset to null after every show, so the typed flag applies only to the first show after
    // typing.
    field.typed = QString();
}

bool CShipPage::CheckFieldRange(Field& field, RangeCheckMoment moment)
{
    if (!field.limit || !field.edit || !m_host.IsRangeCheckOn())
        return false;
    const std::string text = ToSpecBytes(field.edit->text());
    const std::optional<std::string> corrected = moment == RangeCheckMoment::Typing
                                                     ? CorrectedTypedText(text, *field.limit)
                                                     : CorrectedFieldText(text, *field.limit);
    // No correction means the text is within the limits, or while typing may still become so.
    if (!corrected)
        return false;
    Prompts().beep();
    if (moment == RangeCheckMoment::Typing)
        field.edit->setFocus();
    // setText raises no textEdited, so the correction does not re-enter OnTyped; end(false) puts
    // the caret after the text without selecting.
    field.edit->setText(ToQString(*corrected));
    field.edit->end(false);
    return true;
}

void CShipPage::OnTyped(int id)
{
    Field* field = FindField(id);
    if (!field)
        return;
    // Only drop-downs keep the typed text, for ShowField to tell typed values from loaded ones.
    if (field->combo)
        field->typed = field->combo->lineEdit()->text();
    field->typedSinceShown = true;
    CheckFieldRange(*field, RangeCheckMoment::Typing);
    // A corrected text raises no second notice of its own; what follows the check runs
    // once, on the corrected text.
    RunChange(*field);
}

void CShipPage::RunChange(Field& field)
{
    switch (field.change) {
    case OnChange::None:
        break;
    case OnChange::Recalc:
        m_host.RecalcPointValue();
        break;
    case OnChange::Custom:
        FieldChanged(field.id);
        break;
    }
}

bool CShipPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        QObject* control = watched;
        // The edit part of a drop-down stands for the drop-down.
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && qobject_cast<QComboBox*>(edit->parent()))
            control = edit->parent();
        // A control whose id is 0 or belongs to no field of this page gets no help.
        if (const int id = ControlIdOf(control); id != 0 && FindField(id))
            m_host.ShowFieldHelp(id);
    } else if (event->type() == QEvent::FocusOut) {
        // A start that could still have become a value within the limits is settled
        // when the user leaves the field (not when another window or a menu takes the
        // focus for a moment).
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A stored value nobody typed over stays as the file holds it, even outside the
        // limits.
        Field* field = FindField(ControlIdOf(watched));
        // Only the edit control itself qualifies, so drop-downs and statics are never settled
        // here.
        if (field && field->edit == watched && field->typedSinceShown &&
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Cleared before the check, so the text is settled once per run of typing; leaving
            // again without typing does nothing.
            field->typedSinceShown = false;
            // RunChange runs again only when the text was replaced, since each keystroke already
            // ran it.
            if (CheckFieldRange(*field, RangeCheckMoment::Leaving))
                RunChange(*field);
        }
    }
    // The event is never consumed here: it always goes on to the control.
    return QWidget::eventFilter(watched, event);
}

} // namespace keelmark::gui
