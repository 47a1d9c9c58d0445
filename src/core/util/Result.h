// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <utility>

namespace keelmark {

/// The outcome of a core operation: success, or failure with a message for the user.
struct Result {
    bool ok = true;
    std::string message;

    static Result Success() { return {}; }
    static Result Failure(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

} // namespace keelmark
