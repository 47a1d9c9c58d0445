// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>
#include <vector>

namespace keelmark {

/// Which item a drop-down list shows for a value.
///
/// A value that the user typed is completed the way the list always did: the first item
/// that begins with it, letter case ignored. A value read from the file is shown as it
/// stands, so that looking at a ship never changes its row: only an item equal to it
/// byte for byte is selected. An empty value selects nothing either way.
///
/// Returns the index of the item to select, or -1 to show the value as it is.
int ListExchangeIndex(const std::vector<std::string_view>& items, std::string_view value,
                      bool typedByUser);

/// The first item equal to `value` byte for byte, or -1.
int FindExactItem(const std::vector<std::string_view>& items, std::string_view value);

/// The first item equal to `value` with ASCII letter case ignored, or -1.
int FindItemIgnoringCase(const std::vector<std::string_view>& items, std::string_view value);

/// The first item that begins with `value`, ASCII letter case ignored, or -1. An empty
/// value matches the first item.
int FindItemStartingWith(const std::vector<std::string_view>& items, std::string_view value);

} // namespace keelmark
