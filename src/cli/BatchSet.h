// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "CliSupport.h"

namespace keelmark::cli {

/// The options of `set FILE --where EXPR COL=VALUE...`.
struct BatchSetArgs {
    std::string where;
    std::optional<double> add;
    std::optional<double> scale;
    bool recompute = false;
    bool dryRun = false;
    bool force = false;
};

/// The options AddBatchSetOptions adds.
struct BatchSetOptions {
    CLI::Option* where = nullptr;
    std::vector<CLI::Option*> needWhere;  ///< --add, --scale, --recompute, --dry-run, --force

    /// Whether the batch form was chosen (--where given).
    bool Chosen() const { return where->count() > 0; }
    /// Throws a CLI11 validation error for an option that needs --where or for --add
    /// with --scale.
    void Validate() const;
};

/// Adds --where and the options that go with it to the set command, with examples.
BatchSetOptions AddBatchSetOptions(CLI::App& set, BatchSetArgs& args);

/// Changes the columns of every ship that matches args.where in one write (to `output`,
/// or back to `file` when it is empty). `assignments` are COL=VALUE, or COL alone with
/// --add or --scale; COL is a column name as a query names it.
int RunBatchSet(const std::string& file, const std::string& output,
                const std::vector<std::string>& assignments, const BatchSetArgs& args, Io& io);

} // namespace keelmark::cli
