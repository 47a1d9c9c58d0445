// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

#include "archive/ExchangeFile.h"
#include "spec/ShipSpecTable.h"
#include "util/Result.h"

namespace keelmark {

inline constexpr std::string_view kFighterExchangeText =
    "This file is for the fighter spec file. Please open the fighter spec file and try again";
/// A ship exchange file offered to a fighter table: its 163 columns would not fit the
/// fighter row, whose class sits in another column.
inline constexpr std::string_view kShipExchangeText =
    "This file is for a ship spec file. Please open a ship spec file and try again";
inline constexpr std::string_view kShipAlreadyPresentText = "Ship Already Present!";

/// How an import ended.
enum class ImportStatus {
    Refused,      ///< nothing changed; the outcome's result says why
    Overwritten,  ///< the first row with the same race and class now holds the ship
    Added,        ///< a new row holds the ship
    NotInTable,   ///< not found, and the table's format version takes no new rows: the
                  ///< caller decides whether the ship replaces its current selection
};

struct ImportOutcome {
    ImportStatus status = ImportStatus::Refused;
    Result result;
    /// The row that received the ship; -1 unless Overwritten or Added.
    int index = -1;
};

/// The table side of an import: overwrite the first record with the file's race and
/// class (compared exactly), or add a row with AddShipRecord when the table is of format
/// version 5 or 6, and copy every column of the file's record into it (FillImportedRow).
///
/// A table without a record array takes its kind from the file: format version 6 for a
/// fighter file, 5 for a 1.2 ship file, 4 for the early ship forms. When the import gives
/// it a row, it also gets the header of that kind (ShipSpecTable::NewTableHeader, a ship
/// header with the line end of the file's row), so that the table saved reads back. A
/// refused import leaves the table as it was.
ImportOutcome ImportShip(ShipSpecTable& table, const ExchangeContent& content);

/// Copies every column of the file's ship into `target`, a row of `table` (or the record
/// that stands for one): the row keeps its line end (ShipSpecTable::FillRow), so a ship
/// from a file with other line ends does not mix them into the table.
void FillImportedRow(const ShipSpecTable& table, ShipRecord& target, const ExchangeContent& content);

/// Stores the comments of an exchange file's head in a ship's comment column, as the
/// Comment page's commit does, when they differ from the comments the column holds.
/// Returns whether the column changed.
bool StoreImportedComments(ShipRecord& record, std::string_view comments);

} // namespace keelmark
