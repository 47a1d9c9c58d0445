// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/FieldExchange.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace keelmark {
class ShipRecord;
struct FieldLimit;
}

namespace keelmark::gui {

class PageHost;

/// An editing page of a sheet: it shows a group of the shown ship's columns as text
/// fields, reads them back when the ship is committed, and shows values derived from
/// the record. A page keeps no pointer to the record between calls.
///
/// Most of a page is its field table: each field binds a control (by template id) to a
/// column and says how it exchanges its text, whether it is range-checked and what a
/// typed change triggers. LoadRecord, CommitRecord and ClearFields work the table; a
/// page overrides them only for what its table cannot say (derived values, pictures).
class CShipPage : public QWidget {
    Q_OBJECT
public:
    /// What a typed change of a field triggers after its range check.
    enum class OnChange {
        None,
        Recalc,  ///< the point value (RecalcPointValue)
        Custom,  ///< FieldChanged() of the page decides
    };

    CShipPage(PageHost& host, const QString& caption, QWidget* parent = nullptr);

    /// The tab text.
    const QString& Caption() const { return m_caption; }

    /// Copies the page's columns of `record` into its fields and shows them.
    virtual void LoadRecord(const ShipRecord& record);
    /// Reads every control into its field and writes each field into its column with
    /// the host's SetColumnIfChanged.
    virtual void CommitRecord(ShipRecord& record);
    /// Empties every field and shows the empty fields.
    virtual void ClearFields();

    /// The text of the field of control `id` (empty for an unknown id).
    QString Value(int id) const;

    /// The control that shows and edits `column` on this page, or nullptr.
    virtual QWidget* ControlOfColumn(int column) const;

    /// A field with the text of the label in front of it.
    struct LabelledField {
        const char* label;
        QWidget* field;
    };
    /// A group box of labelled fields, one per row, labels left and aligned.
    static QGroupBox* MakeGroup(const QString& title, std::initializer_list<LabelledField> rows);
    /// Adds `label` and `field` as one row of `grid` (label in `column`, field right of
    /// it); the label is the field's buddy and gives the field its accessible name.
    static QLabel* AddLabelledRow(QGridLayout& grid, int row, int column, const QString& label,
                                  QWidget* field);

protected:
    struct Field {
        int id = 0;
        int column = -1;          ///< -1: not a column of the record
        QWidget* control = nullptr;
        QLineEdit* edit = nullptr;   ///< an edit field
        QComboBox* combo = nullptr;  ///< a drop-down list
        QLabel* label = nullptr;     ///< a static showing a derived value
        Exchange exchange = Exchange::Text;
        const FieldLimit* limit = nullptr;
        OnChange change = OnChange::None;
        bool committed = true;  ///< written back by CommitRecord's table loop
        QString value;
        QString typed;  ///< the text the user last typed into a drop-down's edit part
        /// The user typed into the field since its text was last shown from the record:
        /// only such text is settled when the field is left.
        bool typedSinceShown = false;
    };

    PageHost& Host() const { return m_host; }

    /// The limits of a range-checked control of this page, or nullptr. Ship pages use
    /// the ship limit table; the fighter page its own.
    virtual const FieldLimit* FindLimit(int id) const;
    /// Called after the range check of a typed change of a field whose change is Custom.
    virtual void FieldChanged(int id);

    /// An edit field bound to `column`; its range limits come from FindLimit(id).
    QLineEdit* BindEdit(int id, int column, OnChange change = OnChange::None);
    /// A drop-down with an edit part, holding `items` (kept in the case-insensitive order
    /// of a sorted list when `sorted`).
    QComboBox* BindCombo(int id, int column, Exchange exchange, const QStringList& items,
                         bool sorted, OnChange change = OnChange::None);
    /// A drop-down list that cannot be edited, bound to `column`: the user picks one of
    /// its items (typing selects the item it begins); a stored value the list lacks is
    /// shown and kept. The page connects its own handling of a pick.
    QComboBox* BindChoice(int id, int column);
    /// A sunken static that shows a derived column; not written back by the table loop.
    QLabel* BindStatic(int id, int column);

    Field* FindField(int id);
    const Field* FindField(int id) const;
    std::vector<Field>& Fields() { return m_fields; }

    /// Sets the field of `id` and shows it.
    void SetValue(int id, const QString& value);
    /// Copies the bound columns of `record` into the fields.
    void LoadColumns(const ShipRecord& record);
    /// Writes the committed fields into their columns, in table order.
    void CommitColumns(ShipRecord& record);
    /// Reads every control (statics excluded) into its field.
    void ReadFields();
    /// Shows every field in its control.
    void ShowFields();
    void ReadField(Field& field);
    void ShowField(Field& field);

    /// When a range check runs: at each keystroke, or as the user leaves the field.
    enum class RangeCheckMoment { Typing, Leaving };

    /// The range check of a field: when the range check is on and the text holds a
    /// number outside the field's limits, beep and replace the text by the limit that was
    /// crossed (while typing also focus the field). While typing, a start that more
    /// digits can still bring within the limits is left until the field is left. True
    /// when the text was replaced.
    bool CheckFieldRange(Field& field, RangeCheckMoment moment);
    /// What a typed change of `field` triggers after its range check.
    void RunChange(Field& field);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Register(Field field);
    void OnTyped(int id);

    PageHost& m_host;
    QString m_caption;
    std::vector<Field> m_fields;
};

} // namespace keelmark::gui
