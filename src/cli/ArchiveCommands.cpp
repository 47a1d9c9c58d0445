// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include <memory>
#include <ostream>

#include "CliApp.h"
#include "CliSupport.h"
#include "archive/ExchangeFile.h"
#include "archive/ShipImages.h"
#include "archive/ShipImport.h"
#include "util/FileIO.h"

namespace keelmark::cli {

namespace {

// One set of fields shared by all four subcommands; each command reads only the fields its own
// options fill.
struct ArchiveArgs {
    std::string file;
    std::string race;
    std::string className;
    std::string input;
    std::string output;
};

/// A table the editor would open for editing: a ship file of version 5 or a fighter file.
ShipSpecTable LoadEditableTable(const std::string& path)
{
    // Only ship files of format version 5 and fighter files pass; any other version is refused
    // with "FILE: Invalid Spec File Version" before any work is done.
    ShipSpecTable table = LoadTable(path);
    if (table.FormatVersion() != 5 && !table.IsFighterFile())
        throw CommandFailure{path + ": Invalid Spec File Version"};
    return table;
}

// Turns a failed read into a CommandFailure carrying the reader's message.
std::string ReadInput(const std::string& path)
{
    std::string bytes;
    if (Result read = ReadWholeFile(path, bytes); !read)
        throw CommandFailure{read.message};
    return bytes;
}

// Writes atomically and turns a failure into a CommandFailure with its message.
void WriteOutput(const std::string& path, const std::string& bytes)
{
    if (Result written = WriteFileAtomically(path, bytes); !written)
        throw CommandFailure{written.message};
}

int RunExport(const ArchiveArgs& args, Io&)
{
    const ShipSpecTable table = LoadEditableTable(args.file);
    // The row at the index FindShip gives for the race and class arguments.
    const ShipRecord& record = table.Records()[FindShip(table, args.race, args.className)];
    std::string bytes;
    // The table's kind picks the exchange form: the fighter form for a fighter file, the ship form
    // otherwise.
    if (Result composed = ExportShip(record, table.IsFighterFile(), bytes); !composed)
        throw CommandFailure{composed.message};
    WriteOutput(args.output, bytes);
    return kExitOk;
}

int RunImport(const ArchiveArgs& args, Io&)
{
    ShipSpecTable table = LoadEditableTable(args.file);
    // The editor's reading and its texts: the same file is refused the same way.
    ExchangeContent content;
    // A file cut short or unreadable is refused whole, before the table is touched.
    if (const ExchangeLoad load = LoadExchangeFile(args.input, content); !load.result)
        throw BadInputFailure{load.result.message};
    const ImportOutcome outcome = ImportShip(table, content);
    // A refusal by ImportShip ends the command before the table is saved.
    if (!outcome.result)
        throw CommandFailure{outcome.result.message};
    // NotInTable means the row was neither overwritten nor added, so nothing is written.
    if (outcome.status == ImportStatus::NotInTable)
        throw CommandFailure{"the table takes no new rows"};
    // The editor shows the file's comments on the Comment page, and Save commits them.
    if (!table.IsFighterFile())
        StoreImportedComments(table.Records()[static_cast<std::size_t>(outcome.index)],
                              content.comments);
    // With no -o path, the table is written back over FILE.
    SaveTable(table, args.output.empty() ? args.file : args.output);
    return kExitOk;
}

int RunPack(const ArchiveArgs& args, Io&)
{
    std::string archive;
    if (Result packed = PackShipPicture(ReadInput(args.input), archive); !packed)
        throw CommandFailure{args.input + ": " + packed.message};
    WriteOutput(args.output, archive);
    return kExitOk;
}

int RunUnpack(const ArchiveArgs& args, Io&)
{
    std::string bitmap;
    if (Result unpacked = UnpackShipPicture(ReadInput(args.input), bitmap); !unpacked)
        throw CommandFailure{args.input + ": " + unpacked.message};
    WriteOutput(args.output, bitmap);
    return kExitOk;
}

} // namespace

void AddArchiveCommands(CLI::App& app, Action& chosen)
{
    // args is shared and captured by every callback and action, so it outlives this function.
    // chosen is captured by reference and must outlive parsing. A parsed subcommand's callback
    // stores a closure that runs the command later with the Io.
    auto args = std::make_shared<ArchiveArgs>();

    CLI::App* exportShip = app.add_subcommand(
        "export", "Write a ship or fighter as a version 1.2 exchange file");
    exportShip->add_option("FILE", args->file, "Spec file")->required();
    exportShip->add_option("RACE", args->race, "Race name (column 0)")->required();
    exportShip->add_option("CLASS", args->className, "Class name")->required();
    exportShip->add_option("OUT", args->output, "Exchange file to write")->required();
    exportShip->callback(
        [&chosen, args] { chosen = [args](Io& io) { return RunExport(*args, io); }; });

    CLI::App* importShip = app.add_subcommand(
        "import", "Read an exchange file into the table: the ship with the same race and class "
                  "is overwritten, or the ship is added; then write the table");
    importShip->add_option("FILE", args->file, "Spec file")->required();
    importShip->add_option("EXP", args->input, "Exchange file")->required();
    // Optional; left empty, RunImport writes back to FILE.
    importShip->add_option("-o,--output", args->output, "Write here instead of back to FILE");
    importShip->callback(
        [&chosen, args] { chosen = [args](Io& io) { return RunImport(*args, io); }; });

    CLI::App* pack = app.add_subcommand(
        "se-pack", "Pack a bitmap file into a ship interface picture archive");
    pack->add_option("BMP", args->input, "Bitmap file")->required();
    pack->add_option("SE", args->output, "Archive to write")->required();
    pack->callback([&chosen, args] { chosen = [args](Io& io) { return RunPack(*args, io); }; });

    CLI::App* unpack = app.add_subcommand(
        "se-unpack", "Unpack a ship interface picture archive into its bitmap file");
    unpack->add_option("SE", args->input, "Archive")->required();
    unpack->add_option("BMP", args->output, "Bitmap file to write")->required();
    unpack->callback([&chosen, args] { chosen = [args](Io& io) { return RunUnpack(*args, io); }; });
}

} // namespace keelmark::cli
