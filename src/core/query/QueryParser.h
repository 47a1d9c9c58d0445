// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "query/QueryNode.h"

namespace keelmark {

/// A query text parsed into its tree, or where and why it could not be.
struct QueryParse {
    std::unique_ptr<QueryNode> root;  ///< nothing on an error
    int errorPosition = 0;            ///< the character the error is at, counted from 1
    std::string error;                ///< "at 9: expected a value after \">\""
};

/// Parses the filter language:
///
///     query  := either ("or" either)*
///     either := negated (["and"] negated)*        (terms side by side are joined by and)
///     negated:= "not" negated | "(" query ")" | term
///     term   := NAME OP VALUE | PREFIX ":" VALUE | WORD
///
/// OP is one of = != < <= > >= ~, PREFIX one of weapon, heavy, arc, problem; a NAME is
/// resolved by FindQueryField; a WORD alone matches race, class or full name. Keywords,
/// names and prefixes ignore letter case. Words run up to a space or one of ( ) = ! < >
/// ~ : and a double quote; a text in double quotes may hold any of them, with \" for a
/// quote and \\ for a backslash. A query holds at most kMaxTerms terms and nests "not"
/// and parentheses at most kMaxDepth deep, so that no text can exhaust the stack.
class QueryParser {
public:
    static constexpr int kMaxTerms = 1000;
    static constexpr int kMaxDepth = 100;

    QueryParser(std::string_view text, bool fighterFile);

    QueryParse Parse();

private:
    enum class TokenKind { Word, Text, Op, Colon, Open, Close, End };
    struct Token {
        TokenKind kind = TokenKind::End;
        std::string text;
        int position = 0;
        QueryOp op = QueryOp::Equal;
    };
    struct Failure {
        int position;
        std::string message;
    };

    Token ReadToken();
    Token ReadText(int position);
    const Token& Peek() const { return m_token; }
    Token Take();
    bool IsKeyword(std::string_view keyword) const;
    bool StartsTerm() const;

    std::unique_ptr<QueryNode> ParseOr();
    std::unique_ptr<QueryNode> ParseAnd();
    std::unique_ptr<QueryNode> ParseNot();
    std::unique_ptr<QueryNode> ParseTerm();
    std::unique_ptr<QueryNode> ParseFieldTerm(const Token& name);
    std::unique_ptr<QueryNode> ParsePrefixTerm(const Token& name);
    Token TakeValue(const std::string& after);
    [[noreturn]] void Fail(const Token& at, const std::string& expected) const;

    std::string_view m_text;
    bool m_fighterFile;
    std::size_t m_next = 0;
    Token m_token;
    int m_terms = 0;
    int m_depth = 0;
};

} // namespace keelmark
