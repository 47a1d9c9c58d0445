// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QComboBox;

namespace keelmark::gui {

/// How a drop-down list shows and reads its value.
enum class Exchange {
    /// The value goes into the edit part unchanged; the list selection is not touched.
    Text,
    /// The value selects a list item (see ShowListValue).
    List,
    /// A list that cannot be edited: the user picks its items (see ShowChoiceValue).
    Choice,
};

/// Shows `value` in the edit part of `box` without touching its list selection.
void ShowTextValue(QComboBox& box, const QString& value);

/// Shows `value` by list exchange. A value the user typed (`typedByUser`) selects the
/// first item that begins with it, letter case ignored, and shows that item's text; a
/// value from the file selects only an item equal to it and is otherwise shown as it
/// stands, so that looking at a ship never changes its row. An empty value selects
/// nothing and empties the edit part.
void ShowListValue(QComboBox& box, const QString& value, bool typedByUser);

/// Shows `value` in a list that cannot be edited: the item equal to it is selected; a
/// value that no item equals is shown as it stands, as an item of its own at the end of
/// the list, so that looking at a ship never changes its row (such an item from an
/// earlier value goes). An empty value selects nothing.
void ShowChoiceValue(QComboBox& box, const QString& value);

/// The text of the edit part of `box` (or of its current item when it has no edit part).
QString ReadComboValue(const QComboBox& box);

/// The value of a list-exchange drop-down. While its edit part still holds what the user
/// typed (`typed`), the value is the item the list completes it to (as ShowListValue shows
/// it), so that the row holds what the field shows once it is shown again; any other
/// text is the value as it stands.
QString ReadListValue(const QComboBox& box, const QString& typed);

/// Selects the first item equal to `text` with letter case ignored, else the first item,
/// else nothing; as the browser selects a class after changing the list.
void SelectItemOrFirst(QComboBox& box, const QString& text);

} // namespace keelmark::gui
