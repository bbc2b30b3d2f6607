/*
 * Turns a filter's text into an SQL condition with numbered parameters. The text is cut into
 * tokens, and a recursive descent goes from OR through AND, NOT and parentheses to single
 * comparisons; each level returns its SQL, while parameters and pins gather in one shared result.
 * Names that are not fields of the filtered file are replaced by their present values, so a
 * changed variable needs a new compilation. A mistake sets a flag that fails the whole
 * compilation.
 */
#include "platform/data/condition.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "platform/data/file_state.h"
#include "platform/data/spanish_order.h"

namespace dialisis {
namespace {

// Well within what SQLite's parser takes.
constexpr int kDeepestNesting = 16;
constexpr size_t kMostTokens = 1000;

std::map<std::string, Ref>& globals() {
  static std::map<std::string, Ref> byName;
  return byName;
}

// The colon keeps a prefix and its label in one token, and the point a decimal number; bytes from
// 0x80 up are parts of UTF-8 letters.
bool isWordByte(unsigned char byte) {
  return std::isalnum(byte) || byte == '_' || byte == ':' || byte == '.' || byte >= 0x80;
}

// A text that is never closed gives its quote alone, which no rule accepts.
size_t tokenSize(std::string_view text) {
  if (text.front() == '\'') {
    // A doubled quote stands for one inside the text: in 'a''b' the search skips the pair at 2 and
    // ends at 5, which makes six bytes.
    size_t end = text.find('\'', 1);
    while (end != text.npos && text.substr(end).starts_with("''")) end = text.find('\'', end + 2);
    return end == text.npos ? 1 : end + 1;
  }
  // Tested before the single bytes, or <= would come out as < and =.
  if (text.starts_with("<>") || text.starts_with("<=") || text.starts_with(">=")) return 2;
  // A minus belongs to a word just at its start: -5 is one token, and a-5 gives a and -5.
  if (!isWordByte(text.front()) && text.front() != '-') return 1;
  return std::find_if_not(text.begin() + 1, text.end(), isWordByte) - text.begin();
}

std::vector<std::string_view> tokensOf(std::string_view text) {
  std::vector<std::string_view> tokens;
  while (!(text = trim(text)).empty()) {
    tokens.push_back(text.substr(0, tokenSize(text)));
    text.remove_prefix(tokens.back().size());
  }
  return tokens;
}

std::string unquoted(std::string_view token) {
  std::string text;
  for (size_t i = 1; i + 1 < token.size(); i += token[i] == '\'' ? 2 : 1) text += token[i];
  return text;
}

std::optional<size_t> fieldNamed(const KeyedFile& file, std::string_view name) {
  const size_t colon = name.find(':');
  if (colon == name.npos || !equalsIgnoringCase(name.substr(0, colon), file.prefix())) return {};
  for (size_t i = 0; i < file.fields().size(); ++i) {
    if (equalsIgnoringCase(file.fields()[i].label, name.substr(colon + 1))) return i;
  }
  return {};
}

// The order decides which meaning wins: the filter's own bindings hide a global of the same name,
// and a global hides a field of another file.
std::optional<Value> valueOf(std::string_view token, const Filter& filter) {
  if (token.size() > 1 && token.front() == '\'') return unquoted(token);
  // operand() passes an empty token when the tokens run out, and that must not count as a number.
  if (const auto number = Number::parse(token); number && !token.empty()) return *number;
  for (const auto& [name, value] : filter.bindings) {
    if (equalsIgnoringCase(name, token)) return value;
  }
  if (const auto global = globals().find(upper(token)); global != globals().end()) {
    return global->second.get();
  }
  for (const KeyedFile* file : keyedFiles()) {
    if (const auto field = fieldNamed(*file, token)) return file->fields()[*field].variable.get();
  }
  return {};
}

// Recursive descent. After the first mistake it only unwinds, and its result is not used.
class Compiler {
 public:
  Compiler(const Filter& filter, const KeyedFile& file)
      : filter_(filter),
        file_(file),
        layout_(*file.state().layout()),
        tokens_(tokensOf(filter.text)) {}

  std::optional<Condition> compile() {
    if (tokens_.size() > kMostTokens) return {};
    if (!tokens_.empty()) result_.sql = "(" + alternatives(0) + ")";
    if (mistaken_ || next_ != tokens_.size()) return {};
    return std::move(result_);
  }

 private:
  // A field of the file, or else a value.
  struct Operand {
    std::optional<size_t> field;
    Value value;
  };

  bool accept(std::string_view token) {
    if (mistaken_ || next_ >= tokens_.size() || !equalsIgnoringCase(tokens_[next_], token)) {
      return false;
    }
    ++next_;
    return true;
  }

  std::string alternatives(int depth) {
    const size_t pinsBefore = result_.pins.size();
    std::string sql = conjunction(depth);
    while (accept("or")) {
      sql += " OR " + conjunction(depth);
      // A record may pass by either side of an OR, so the pins of both sides are dropped, while
      // earlier ones, joined by AND outside, stay: X = 1 AND (Y = 2 OR Y = 3) keeps the pin on X.
      result_.pins.resize(pinsBefore);
    }
    return sql;
  }

  std::string conjunction(int depth) {
    std::string sql = term(depth);
    while (accept("and")) sql += " AND " + term(depth);
    return sql;
  }

  std::string term(int depth) {
    // Sixteen nested parentheses or NOTs pass and the seventeenth fails; accept() then refuses
    // every token, which ends the recursion.
    if (depth > kDeepestNesting) mistaken_ = true;
    if (accept("not")) {
      const size_t pinsBefore = result_.pins.size();
      const std::string sql = "NOT " + term(depth + 1);
      result_.pins.resize(pinsBefore);
      return sql;
    }
    if (!accept("(")) return comparison();
    const std::string sql = "(" + alternatives(depth + 1) + ")";
    if (!accept(")")) mistaken_ = true;
    return sql;
  }

  std::string comparison() {
    const Operand left = operand();
    for (const char* relation : {"=", "<>", "<", "<=", ">", ">="}) {
      if (accept(relation)) return comparison(left, relation, operand());
    }
    // A value alone is settled now, as a constant; a field alone is compared with the empty text
    // or with 0.
    if (!left.field) return left.value.empty() ? "0" : "1";
    const bool isText = layout_.columns[*left.field].declaredType == "TEXT";
    return comparison(left, "<>", {.value = isText ? Value("") : Value(0)});
  }

  std::string comparison(const Operand& left, const std::string& relation, const Operand& right) {
    const std::string leftSql = sqlOf(left, right);
    const std::string rightSql = sqlOf(right, left);
    // With a field on just one side, the value on the other is the parameter added last: when X =
    // 5 is the first comparison, that is index 0, written ?1.
    if (relation == "=" && left.field.has_value() != right.field.has_value()) {
      result_.pins.push_back(
          {left.field ? *left.field : *right.field, result_.parameters.size() - 1});
    }
    return leftSql + " " + relation + " " + rightSql;
  }

  Operand operand() {
    const std::string_view token = next_ < tokens_.size() ? tokens_[next_++] : "";
    if (const auto field = fieldNamed(file_, token)) return {.field = field};
    const std::optional<Value> value = valueOf(token, filter_);
    if (!value) mistaken_ = true;
    return {.value = value.value_or(Value())};
  }

  std::string sqlOf(const Operand& operand, const Operand& other) {
    // The plus keeps SQLite from using an index for this term. It also takes away the column's
    // affinity, so the parameter must already have the type that cellFor() gives it.
    if (operand.field) return "+" + layout_.columns[*operand.field].compared;
    result_.parameters.push_back(cellFor(operand.value, other));
    return parameterSql(result_.parameters.size() - 1);
  }

  // A value takes the type of what it is compared with.
  Cell cellFor(const Value& value, const Operand& other) {
    const auto* text = std::get_if<std::string>(&value.content());
    Ref::Type type = Ref::Type::Real;
    if (other.field) {
      type = layout_.columns[*other.field].type;
    } else if (text && std::holds_alternative<std::string>(other.value.content())) {
      type = Ref::Type::Text;
    }
    if (type == Ref::Type::Text) return sortKey(value.str());
    // A text must read as a date or a number when the other side calls for one: 'abc' against a
    // number makes the filter invalid.
    if (text && !(type == Ref::Type::Date ? Date::fromIso(*text).has_value()
                                          : Number::parse(*text).has_value())) {
      mistaken_ = true;
    }
    return cellOf(value, type);
  }

  const Filter& filter_;
  const KeyedFile& file_;
  const Layout& layout_;
  const std::vector<std::string_view> tokens_;
  size_t next_ = 0;
  bool mistaken_ = false;
  Condition result_;
};

}  // namespace

void bindGlobal(std::string name, Ref variable) { globals()[upper(name)] = variable; }

const Condition::Pin* Condition::pinOf(size_t field) const {
  const auto pin = std::ranges::find(pins, field, &Pin::field);
  return pin == pins.end() ? nullptr : &*pin;
}

std::string parameterSql(size_t parameter) { return "?" + std::to_string(parameter + 1); }

Code compile(const Filter& filter, const KeyedFile& file, Condition& condition) {
  std::optional<Condition> compiled = Compiler(filter, file).compile();
  if (!compiled) return fail(Code::InvalidFilter);
  condition = std::move(*compiled);
  return Code::Ok;
}

}  // namespace dialisis
