/*
 * Moves values between variables of different types by way of Value, which holds a number, a real,
 * a date or a text. Ref::get copies a variable into a Value according to the type tag, and
 * Ref::set and Ref::restore write one back. set checks whether the value suits the variable; for
 * some types it stores the value itself, for the others it goes on to restore, which converts
 * without checking. Texts meant for a date are read through a picture, and dates are turned into
 * text the same way.
 */
#include "platform/values/ref.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/values/picture.h"

namespace dialisis {
namespace {

// Points into `value` itself, or is null if it holds another kind; do not keep it longer than the
// value.
template <class T>
const T* holding(const Value& value) {
  return std::get_if<T>(&value.content());
}

// Nothing for a text that is no number.
std::optional<Number> numberIn(const Value& value) {
  // Value::number() would turn such a text into 0, which a comparison must be able to tell from a
  // real 0.
  if (const auto* text = holding<std::string>(value)) return Number::parse(*text);
  return value.number();
}

// Rounds first and then checks the range, so a byte takes 255.4 as 255 but refuses 255.5, which
// becomes 256. Numbers beyond 64 bits stick at the end of that range and are refused as well.
template <class Whole>
bool setWhole(Whole& variable, Number number) {
  const int64_t whole = number.toInteger();
  if (!std::in_range<Whole>(whole)) return false;
  variable = static_cast<Whole>(whole);
  return true;
}

// A text is read as a typed date. The result holds a date, so the second call takes the numeric
// path below.
bool setDate(Date& variable, const Value& value) {
  if (const auto* text = holding<std::string>(value)) {
    const std::optional<Value> date = parse(*text, "@d6");
    return date && setDate(variable, *date);
  }
  int32_t number = 0;
  if (!setWhole(number, value.number()) || !Date(number).valid()) return false;
  variable = Date(number);
  return true;
}

// A real is taken directly, since Number keeps only 18 decimals and would turn 1e-20 into 0.
double realIn(const Value& value) {
  const auto* real = holding<double>(value);
  return real ? *real : value.number().toDouble();
}

}  // namespace

Value::Value(const Ref& variable) : Value(variable.get()) {}

bool Value::empty() const {
  if (const auto* text = holding<std::string>(*this)) return clip(*text).empty();
  // Tested as a real, because a tiny one would become 0 as a Number.
  if (const auto* real = holding<double>(*this)) return *real == 0;
  return number() == 0;
}

Number Value::number() const {
  if (const auto* number = holding<Number>(*this)) return *number;
  if (const auto* real = holding<double>(*this)) return *real;
  if (const auto* date = holding<Date>(*this)) return date->number();
  return Number::parse(std::get<std::string>(content_)).value_or(0);
}

std::string Value::str() const {
  if (const auto* text = holding<std::string>(*this)) return *text;
  return holding<Date>(*this) ? format(*this, "@d6") : number().str();
}

bool operator==(const Value& a, const Value& b) {
  // Values of different kinds meet as numbers: the text "5" equals 5, and a blank text equals 0.
  // "abc" has no number and so differs from every number, 0 included.
  if (a.content_.index() != b.content_.index()) return numberIn(a) == numberIn(b);
  if (const auto* text = holding<std::string>(a)) {
    return clip(*text) == clip(*holding<std::string>(b));
  }
  return a.content_ == b.content_;
}

Value Ref::get() const {
  switch (type_) {
    case Type::None: break;
    case Type::Flag: return as<bool>();
    case Type::Byte: return as<uint8_t>();
    case Type::Short: return as<int16_t>();
    case Type::Long: return as<int32_t>();
    case Type::Real: return as<double>();
    case Type::Decimal: return as<DecimalValue>();
    case Type::Date: return as<Date>();
    case Type::Text: return as<TextValue>();
    case Type::String: return as<std::string>();
  }
  return {};
}

bool Ref::set(const Value& value) const {
  const auto* text = holding<std::string>(value);
  // Keeps "abc" from being stored as 0. Dates are left out because setDate reads the text in its
  // own way.
  if (text && !isText() && type_ != Type::Date && !Number::parse(*text)) return false;
  switch (type_) {
    case Type::None: return false;
    case Type::Byte: return setWhole(as<uint8_t>(), value.number());
    case Type::Short: return setWhole(as<int16_t>(), value.number());
    case Type::Long: return setWhole(as<int32_t>(), value.number());
    case Type::Decimal: return as<DecimalValue>().set(value.number());
    case Type::Date: return setDate(as<Date>(), value);
    case Type::Text: return as<TextValue>().set(value.str());
    case Type::Real:
      // Infinity and not-a-number are refused here, before restore would store them as they are.
      if (!std::isfinite(realIn(value))) return false;
      break;
    case Type::Flag:
    case Type::String: break;
  }
  restore(value);
  return true;
}

// Checks nothing: 300 put into a byte becomes 44, and a long text is cut. Values of other origin
// should go through set().
void Ref::restore(const Value& value) const {
  switch (type_) {
    case Type::None: break;
    case Type::Flag: as<bool>() = value.number() != 0; break;
    case Type::Byte: as<uint8_t>() = static_cast<uint8_t>(value.number().toInteger()); break;
    case Type::Short: as<int16_t>() = static_cast<int16_t>(value.number().toInteger()); break;
    case Type::Long: as<int32_t>() = static_cast<int32_t>(value.number().toInteger()); break;
    case Type::Real: as<double>() = realIn(value); break;
    case Type::Decimal: as<DecimalValue>().assign(value.number()); break;
    case Type::Date: {
      const auto* date = holding<Date>(value);
      // Any other kind is taken as a day number.
      as<Date>() = date ? *date : Date(static_cast<int32_t>(value.number().toInteger()));
      break;
    }
    case Type::Text: {
      const auto* text = holding<std::string>(value);
      text ? as<TextValue>().assign(*text) : as<TextValue>().assign(value.str());
      break;
    }
    case Type::String: as<std::string>() = value.str(); break;
  }
}

// Value() is the number 0, which a text variable would store as "0".
void Ref::clear() const { restore(isText() ? Value("") : Value()); }

// A TextValue is asked directly, which spares the copy that get() makes.
bool Ref::empty() const { return type_ == Type::Text ? as<TextValue>().empty() : get().empty(); }

}  // namespace dialisis
