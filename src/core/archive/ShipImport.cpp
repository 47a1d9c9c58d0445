// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "archive/ShipImport.h"

#include "rules/Comments.h"

namespace keelmark {

namespace {

// The outcome keeps its defaults, status Refused and index -1; only the result carries the failure
// text.
ImportOutcome Refuse(std::string_view text)
{
    ImportOutcome outcome;
    outcome.result = Result::Failure(std::string(text));
    return outcome;
}

} // namespace

ImportOutcome ImportShip(ShipSpecTable& table, const ExchangeContent& content)
{
    const bool fighterFile = content.kind == ExchangeKind::Fighter12;
    // The kind is checked only when the table already has records. A fighter file offered to a
    // ship table, or a ship file offered to a fighter table, is refused before anything changes.
    if (table.HasRecords()) {
        if (fighterFile && !table.IsFighterFile())
            return Refuse(kFighterExchangeText);
        if (!fighterFile && table.IsFighterFile())
            return Refuse(kShipExchangeText);
    } else {
        // An empty table takes its format version from the file: kFighterVersion for Fighter12, 5
        // for Ship12, 4 for Ship10 and Ship11.
        switch (content.kind) {
        case ExchangeKind::Fighter12: table.SetFormatVersion(kFighterVersion); break;
        case ExchangeKind::Ship12: table.SetFormatVersion(5); break;
        case ExchangeKind::Ship10:
        case ExchangeKind::Ship11: table.SetFormatVersion(4); break;
        }
    }

    ImportOutcome outcome;
    outcome.index = table.FindRecord(content.Race(), content.ClassName());
    // An existing record with the same race and class is overwritten whatever the table's version;
    // only a missing one depends on the version.
    if (outcome.index >= 0) {
        outcome.status = ImportStatus::Overwritten;
    } else if (table.FormatVersion() == 5 || table.FormatVersion() == kFighterVersion) {
        // A table this import creates gets the title line of its kind (in place of any
        // header left by a file read before), or the file it is saved as would be none.
        if (!table.HasRecords())
            table.SetHeader(ShipSpecTable::NewTableHeader(table.FormatVersion(),
                                                          table.RowEndsWithCr(content.record)));
        // A negative index from AddShipRecord means the row was not added, and this is reported as
        // the ship already present.
        outcome.index = table.AddShipRecord(content.Race(), content.ClassName());
        if (outcome.index < 0)
            return Refuse(kShipAlreadyPresentText);
        outcome.status = ImportStatus::Added;
    } else {
        // This returns before FillImportedRow, so no row is written and the index stays -1.
        outcome.status = ImportStatus::NotInTable;
        return outcome;
    }
    // The index is non-negative in both the Overwritten and Added branches, so the cast to size_t
    // stays in range.
    FillImportedRow(table, table.Records()[static_cast<std::size_t>(outcome.index)], content);
    return outcome;
}

void FillImportedRow(const ShipSpecTable& table, ShipRecord& target, const ExchangeContent& content)
{
    table.FillRow(target, content.record);
}

bool StoreImportedComments(ShipRecord& record, std::string_view comments)
{
    const std::string_view column = record.Column(kRemainderColumn);
    // Comparing the extracted comments rather than the raw column text avoids a rewrite when the
    // comments already match.
    if (LoadComments(column) == comments)
        return false;
    const std::string updated = CommitComments(column, comments);
    // CommitComments can hand back the column unchanged; that also counts as no change, so the row
    // is written only when its text really differs.
    if (updated == column)
        return false;
    record.SetColumn(kRemainderColumn, updated);
    return true;
}

} // namespace keelmark
