// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "query/QueryParser.h"

#include <utility>

#include "util/AsciiCase.h"

namespace keelmark {

namespace {

// The whitespace skipped between tokens and that ends a word.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Characters that begin another token end a word, so "bpv>=100" splits into bpv, >= and 100
// without spaces; '.' and '-' do not, so "bpv.computed" and "-5" stay single words.
bool EndsWord(char c)
{
    switch (c) {
    case '(': case ')': case '=': case '!': case '<': case '>': case '~': case ':': case '"':
        return true;
    default:
        return IsSpace(c);
    }
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Builds an And or Or node that owns both subtrees.
std::unique_ptr<QueryNode> Junction(QueryNode::Kind kind, std::unique_ptr<QueryNode> left,
                                    std::unique_ptr<QueryNode> right)
{
    auto node = std::make_unique<QueryNode>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

} // namespace

QueryParser::QueryParser(std::string_view text, bool fighterFile)
    : m_text(text), m_fighterFile(fighterFile)
{
}

// Parse reads one token ahead in m_token; every Failure thrown during the descent ends up here,
// leaving root empty and error set.
QueryParse QueryParser::Parse()
{
    QueryParse parse;
    try {
        m_next = 0;
        m_token = ReadToken();
        auto root = ParseOr();
        // Example: "race=x )" stops at the close, giving "expected \"and\", \"or\" or the end,
        // found \")\"".
        if (Peek().kind != TokenKind::End)
            Fail(Peek(), "\"and\", \"or\" or the end");
        parse.root = std::move(root);
    } catch (const Failure& failure) {
        parse.errorPosition = failure.position;
        parse.error = "at " + std::to_string(failure.position) + ": " + failure.message;
    }
    return parse;
}

QueryParser::Token QueryParser::ReadToken()
{
    while (m_next < m_text.size() && IsSpace(m_text[m_next]))
        ++m_next;
    Token token;
    // Positions count from 1; at the end of the text the End token gets the size plus one, one
    // past the last character.
    token.position = static_cast<int>(m_next) + 1;
    if (m_next == m_text.size())
        return token;
    const char c = m_text[m_next];
    // '\0' stands for no character, so a "<" at the very end reads as Less.
    const char following = m_next + 1 < m_text.size() ? m_text[m_next + 1] : '\0';
    // Copies the operator's characters into the token, so error messages can quote it.
    const auto op = [&](QueryOp kind, std::size_t length) {
        token.kind = TokenKind::Op;
        token.op = kind;
        token.text = std::string(m_text.substr(m_next, length));
        m_next += length;
        return token;
    };
    switch (c) {
    case '(': ++m_next; token.kind = TokenKind::Open; token.text = "("; return token;
    case ')': ++m_next; token.kind = TokenKind::Close; token.text = ")"; return token;
    case ':': ++m_next; token.kind = TokenKind::Colon; token.text = ":"; return token;
    // ReadText consumes the opening quote itself.
    case '"': return ReadText(token.position);
    case '=': return op(QueryOp::Equal, 1);
    case '~': return op(QueryOp::Contains, 1);
    case '<': return following == '=' ? op(QueryOp::LessOrEqual, 2) : op(QueryOp::Less, 1);
    case '>': return following == '=' ? op(QueryOp::GreaterOrEqual, 2) : op(QueryOp::Greater, 1);
    case '!':
        if (following == '=')
            return op(QueryOp::NotEqual, 2);
        // A lone "!" has no operator to become, so it fails here, at its own position.
        throw Failure{token.position, "expected \"!=\", found \"!\""};
    default:
        break;
    }
    // Each character that ends a word is handled above or skipped as space, so this word always
    // holds at least one character.
    const std::size_t start = m_next;
    while (m_next < m_text.size() && !EndsWord(m_text[m_next]))
        ++m_next;
    token.kind = TokenKind::Word;
    token.text = std::string(m_text.substr(start, m_next - start));
    return token;
}

QueryParser::Token QueryParser::ReadText(int position)
{
    Token token;
    token.kind = TokenKind::Text;
    token.position = position;
    ++m_next;  // the opening quote
    while (m_next < m_text.size()) {
        const char c = m_text[m_next++];
        if (c == '"')
            return token;
        if (c == '\\' && m_next < m_text.size()
            && (m_text[m_next] == '"' || m_text[m_next] == '\\'))
            token.text += m_text[m_next++];
        else
            token.text += c;
    }
    // An unclosed text is reported at its opening quote.
    throw Failure{position, "expected a closing \" for the text that starts here"};
}

// Returns the current lookahead and reads the next token in its place.
QueryParser::Token QueryParser::Take()
{
    Token taken = std::move(m_token);
    m_token = ReadToken();
    return taken;
}

bool QueryParser::IsKeyword(std::string_view keyword) const
{
    // Only Word tokens can be keywords, so the quoted "and" is an ordinary term.
    return m_token.kind == TokenKind::Word && EqualsIgnoringAsciiCase(m_token.text, keyword);
}

bool QueryParser::StartsTerm() const
{
    switch (m_token.kind) {
    case TokenKind::Word:
        // "not" is a Word, so it starts a term and "race=x not hull=y" joins the two sides with an
        // implicit and.
        return !IsKeyword("and") && !IsKeyword("or");
    case TokenKind::Text:
    case TokenKind::Open:
        return true;
    default:
        return false;
    }
}

void QueryParser::Fail(const Token& at, const std::string& expected) const
{
    std::string found;
    switch (at.kind) {
    case TokenKind::End: found = "the end"; break;
    case TokenKind::Text: found = "the text " + Quoted(at.text); break;
    // Other tokens are shown by their own characters, such as ")" or ">=".
    default: found = Quoted(at.text); break;
    }
    throw Failure{at.position, "expected " + expected + ", found " + found};
}

std::unique_ptr<QueryNode> QueryParser::ParseOr()
{
    auto node = ParseAnd();
    // Or chains build to the left: "a or b or c" gives Or(Or(a, b), c); and binds tighter because
    // each operand is a ParseAnd.
    while (IsKeyword("or")) {
        Take();
        node = Junction(QueryNode::Kind::Or, std::move(node), ParseAnd());
    }
    return node;
}

std::unique_ptr<QueryNode> QueryParser::ParseAnd()
{
    auto node = ParseNot();
    for (;;) {
        // After an explicit "and" a term must follow, so "a and" fails in ParseTerm with "expected
        // a term, found the end".
        if (IsKeyword("and"))
            Take();
        else if (!StartsTerm())
            return node;
        node = Junction(QueryNode::Kind::And, std::move(node), ParseNot());
    }
}

std::unique_ptr<QueryNode> QueryParser::ParseNot()
{
    // The depth rises only for "not" and "(", before recursing, and drops when that construct
    // returns; the 101st nested level fails.
    if ((IsKeyword("not") || Peek().kind == TokenKind::Open) && ++m_depth > kMaxDepth)
        Fail(Peek(), "at most " + std::to_string(kMaxDepth) + " nested \"not\" and parentheses");
    if (IsKeyword("not")) {
        Take();
        auto node = std::make_unique<QueryNode>();
        node->kind = QueryNode::Kind::Not;
        // "not not x" recurses and gives two nested Not nodes.
        node->left = ParseNot();
        --m_depth;
        return node;
    }
    if (Peek().kind == TokenKind::Open) {
        Take();
        auto node = ParseOr();
        if (Peek().kind != TokenKind::Close)
            Fail(Peek(), "\")\"");
        Take();
        --m_depth;
        return node;
    }
    return ParseTerm();
}

std::unique_ptr<QueryNode> QueryParser::ParseTerm()
{
    if (!StartsTerm())
        Fail(Peek(), "a term");
    // The count runs over the whole query, not per nesting level, so the 1001st term fails.
    if (++m_terms > kMaxTerms)
        Fail(Peek(), "at most " + std::to_string(kMaxTerms) + " terms");
    // The name may be a Word or a Text; a Text followed by ":" becomes a Bare term and leaves the
    // colon, which Parse then rejects.
    const Token name = Take();
    if (Peek().kind == TokenKind::Op)
        return ParseFieldTerm(name);
    if (Peek().kind == TokenKind::Colon && name.kind == TokenKind::Word)
        return ParsePrefixTerm(name);
    auto node = std::make_unique<QueryNode>();
    node->kind = QueryNode::Kind::Bare;
    node->text = name.text;
    return node;
}

std::unique_ptr<QueryNode> QueryParser::ParseFieldTerm(const Token& name)
{
    // An unknown or refused field is reported at the name, with FindQueryField's message.
    const FieldLookup lookup = FindQueryField(name.text, m_fighterFile);
    if (!lookup.field)
        throw Failure{name.position, lookup.error};
    const Token op = Take();
    const Token value = TakeValue(Quoted(op.text));
    auto node = std::make_unique<QueryNode>();
    node->kind = QueryNode::Kind::Compare;
    node->field = *lookup.field;
    node->op = op.op;
    node->text = value.text;
    // A number is kept whenever the value parses as one, even for a field that holds text.
    node->number = ParseQueryNumber(value.text);
    // Only an unquoted word containing ".computed" is looked up as a field; quoted, "bpv.computed"
    // is compared as plain text, and an unknown name such as "x.computed" fails at the value.
    if (value.kind == TokenKind::Word && value.text.find(".computed") != std::string::npos) {
        const FieldLookup computed = FindQueryField(value.text, m_fighterFile);
        if (!computed.field)
            throw Failure{value.position, computed.error};
        node->valueField = computed.field;
    }
    return node;
}

std::unique_ptr<QueryNode> QueryParser::ParsePrefixTerm(const Token& name)
{
    static constexpr std::pair<std::string_view, QueryNode::Kind> kPrefixes[] = {
        {"weapon", QueryNode::Kind::Weapon},
        {"heavy", QueryNode::Kind::HeavyWeapon},
        {"arc", QueryNode::Kind::Arc},
        {"problem", QueryNode::Kind::Problem},
    };
    auto node = std::make_unique<QueryNode>();
    bool known = false;
    // Prefixes are matched ignoring case.
    for (const auto& [prefix, kind] : kPrefixes) {
        if (EqualsIgnoringAsciiCase(name.text, prefix)) {
            node->kind = kind;
            known = true;
        }
    }
    if (!known)
        Fail(name, "weapon, heavy, arc or problem before \":\"");
    Take();  // the colon
    // The message names the prefix with its colon, as in a value after "weapon:".
    node->text = TakeValue(Quoted(name.text + ":")).text;
    return node;
}

QueryParser::Token QueryParser::TakeValue(const std::string& after)
{
    // A value is a word or a quoted text; an operator, parenthesis, colon or the end fails here.
    if (Peek().kind != TokenKind::Word && Peek().kind != TokenKind::Text)
        Fail(Peek(), "a value after " + after);
    return Take();
}

} // namespace keelmark
