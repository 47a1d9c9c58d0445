// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/FieldExchange.h"

#include "rules/ListExchange.h"
#include "widgets/SpecText.h"

#include <QComboBox>
#include <QLineEdit>

#include <string>
#include <vector>

namespace keelmark::gui {

namespace {

// Writes only into an editable box, and only when its text differs, so a non-editable box keeps
// its item text and an unchanged text is not set again.
void SetEditText(QComboBox& box, const QString& value)
{
    if (box.isEditable() && box.currentText() != value)
        box.setEditText(value);
}

// Converts every item and the value to spec bytes and lets ListExchangeIndex pick the item;
// callers take a negative result as no match.
int ListIndexOf(const QComboBox& box, const QString& value, bool typedByUser)
{
    std::vector<std::string> bytes;
    bytes.reserve(static_cast<std::size_t>(box.count()));
    for (int i = 0; i < box.count(); ++i)
        bytes.push_back(ToSpecBytes(box.itemText(i)));
    // The views point into `bytes`, so `bytes` must stay alive and unchanged until
    // ListExchangeIndex returns.
    const std::vector<std::string_view> items(bytes.begin(), bytes.end());
    return ListExchangeIndex(items, ToSpecBytes(value), typedByUser);
}

} // namespace

void ShowTextValue(QComboBox& box, const QString& value)
{
    SetEditText(box, value);
}

void ShowListValue(QComboBox& box, const QString& value, bool typedByUser)
{
    // On a match the item is selected and its own text is shown, so a typed prefix is replaced by
    // the full item text.
    const int index = ListIndexOf(box, value, typedByUser);
    if (index >= 0) {
        if (box.currentIndex() != index)
            box.setCurrentIndex(index);
        SetEditText(box, box.itemText(index));
        return;
    }
    // No item matched: the selection is cleared and the value stays in the edit part as it stands.
    if (box.currentIndex() != -1)
        box.setCurrentIndex(-1);
    SetEditText(box, value);
}

void ShowChoiceValue(QComboBox& box, const QString& value)
{
    // The item of a stored value the list lacks is marked, so that it is found again.
    constexpr int kStoredOnlyRole = Qt::UserRole + 1;
    // Only the last item can carry the mark, since it is always appended at the end; it is reused
    // for the same value and removed otherwise, so at most one marked item exists.
    const int last = box.count() - 1;
    if (last >= 0 && box.itemData(last, kStoredOnlyRole).toBool()) {
        if (box.itemText(last) == value) {
            box.setCurrentIndex(last);
            return;
        }
        box.removeItem(last);
    }
    if (value.isEmpty()) {
        box.setCurrentIndex(-1);
        return;
    }
    // The match is exact and case-sensitive: with items "Fwd" and "Aft", the value "fwd" is
    // appended as marked item 2 and selected.
    int index = box.findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        box.addItem(value);
        index = box.count() - 1;
        box.setItemData(index, true, kStoredOnlyRole);
    }
    box.setCurrentIndex(index);
}

QString ReadComboValue(const QComboBox& box)
{
    return box.currentText();
}

QString ReadListValue(const QComboBox& box, const QString& typed)
{
    const QString text = box.currentText();
    // A null `typed`, or text that changed since it was typed, is returned as it stands; otherwise
    // it is completed as ShowListValue does with `typedByUser` true.
    if (typed.isNull() || text != typed)
        return text;
    const int index = ListIndexOf(box, text, true);
    return index >= 0 ? box.itemText(index) : text;
}

void SelectItemOrFirst(QComboBox& box, const QString& text)
{
    // MatchFixedString without MatchCaseSensitive ignores case, so "fwd" finds "Fwd"; with no
    // match, three items select index 0, and an empty list selects -1 and empties the edit part.
    const int found = box.findText(text, Qt::MatchFixedString);
    box.setCurrentIndex(found >= 0 ? found : (box.count() > 0 ? 0 : -1));
    if (box.isEditable())
        box.setEditText(box.currentIndex() >= 0 ? box.itemText(box.currentIndex()) : QString());
}

} // namespace keelmark::gui
