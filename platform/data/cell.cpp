/*
 * Converts between the fields of a record and the cells in which SQLite holds them, in both
 * directions. cellOf() gives the one form in which a value is written, load() takes in any cell
 * and forces it to fit, and misfit() says in words why a cell would not fit unchanged. storable()
 * and holds() rely on the first two to tell whether a value survives the trip and whether a cell
 * means what the field already has. Decimals travel as integers scaled by a power of ten, so that
 * most of the work stays exact.
 */
#include "platform/data/cell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace dialisis {
namespace {

// From 1 up to 10^18, the largest power of ten that an int64_t can hold. Places and digits are
// used as indexes, so neither may exceed 18.
constexpr auto kPowersOfTen = [] {
  std::array<int64_t, 19> powers{1};
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// Up to here a double keeps every digit.
constexpr int64_t kExactInDouble = kPowersOfTen[15];

// SQLite stores a whole real as an integer; doing the same keeps our copy equal to the file's.
Cell realCell(double real) {
  // The bound comes first because converting a double outside the int64_t range is undefined. NaN
  // and the infinities fail it and stay real.
  if (std::abs(real) < 0x1p63 && real == std::trunc(real)) return static_cast<int64_t>(real);
  return real;
}

// With 2 places, 1200 becomes the integer 12 and 1250 the real 12.5. Below 10^15 both operands are
// exact doubles, so one division gives the nearest real; larger values go through Number.
Cell decimalCell(int64_t scaled, int places) {
  const int64_t unit = kPowersOfTen[places];
  if (scaled % unit == 0) return scaled / unit;
  if (scaled > -kExactInDouble && scaled < kExactInDouble) return double(scaled) / double(unit);
  return realCell(Number::fromScaled(scaled, places).toDouble());
}

Cell numberCell(Number number) {
  if (number == number.truncated()) return number.toInteger();
  return realCell(number.toDouble());
}

// A day outside the calendar is never stored, but a search may start from one.
Cell dateCell(Date date) {
  if (date.valid()) return date.iso();
  // Dates are compared as text: "0" sorts before every year that begins with 1 or 2, and "A" after
  // every digit. A search bound outside the calendar thus still falls on the proper side of all
  // stored dates.
  return date < Date(1, 1, 1801) ? "0" : "A";
}

// Whatever cannot be read as a number counts as 0: a null, a blob, text that does not parse, or a
// real that is not finite.
Number numberIn(const Cell& cell) {
  if (const auto* whole = std::get_if<int64_t>(&cell)) return *whole;
  if (const auto* real = std::get_if<double>(&cell)) return std::isfinite(*real) ? *real : 0.0;
  if (const auto* text = std::get_if<std::string>(&cell)) return Number::parse(*text).value_or(0);
  return 0;
}

std::string_view textIn(const Cell& cell) {
  if (const auto* text = std::get_if<std::string>(&cell)) return *text;
  if (const auto* blob = std::get_if<Blob>(&cell)) return blob->bytes;
  return {};
}

template <class Whole>
void loadWhole(const Cell& cell, Ref field) {
  using Limits = std::numeric_limits<Whole>;
  const auto* whole = std::get_if<int64_t>(&cell);
  // Clamped before the cast, which would otherwise wrap: in a Byte, 300 loads as 255 and -5 as 0.
  field.as<Whole>() = static_cast<Whole>(std::clamp<int64_t>(
      whole ? *whole : numberIn(cell).toInteger(), Limits::min(), Limits::max()));
}

double realIn(const Cell& cell) {
  if (const auto* whole = std::get_if<int64_t>(&cell)) return static_cast<double>(*whole);
  const auto* real = std::get_if<double>(&cell);
  return real && std::isfinite(*real) ? *real : numberIn(cell).toDouble();
}

int64_t scaledIn(const Cell& cell, int places) {
  const int64_t unit = kPowersOfTen[places];
  // The usual cases avoid the cost of exact decimal arithmetic.
  if (const auto* whole = std::get_if<int64_t>(&cell)) {
    // On overflow control falls through to the decimal arithmetic at the end.
    if (int64_t scaled; !__builtin_mul_overflow(*whole, unit, &scaled)) return scaled;
  } else if (const auto* real = std::get_if<double>(&cell)) {
    if (const double product = *real * double(unit); std::abs(product) < kExactInDouble) {
      // Rounds half away from zero, then divides back to prove that nothing was lost. With 2
      // places, 12.5 gives 1250 and is accepted; 0.125 gives 13, which reads back as 0.13, so it
      // is left to the exact path.
      const auto scaled = static_cast<int64_t>(product + std::copysign(0.5, product));
      if (double(scaled) / double(unit) == *real) return scaled;
    }
  }
  return numberIn(cell).scaled(places);
}

std::string wholeMisfit(const Cell& cell, int64_t lowest, int64_t highest) {
  const auto* whole = std::get_if<int64_t>(&cell);
  // A real is refused here even if its value is whole.
  if (!whole) return "no es un número entero";
  if (*whole < lowest || *whole > highest)
    return "el número " + std::to_string(*whole) + " no cabe";
  return {};
}

bool isFiniteNumber(const Cell& cell) {
  const auto* real = std::get_if<double>(&cell);
  return real ? std::isfinite(*real) : std::holds_alternative<int64_t>(cell);
}

// A whole number beyond 2^53 that a double would round.
std::string realMisfit(const Cell& cell) {
  if (!isFiniteNumber(cell)) return "no es un número";
  const auto* whole = std::get_if<int64_t>(&cell);
  if (!whole) return {};
  const double real = static_cast<double>(*whole);
  // The largest int64_t rounds up to 2^63 as a double, so the bound is tested before casting back.
  // 2^53 + 1 passes the bound but comes back as 2^53 and is refused.
  if (real < 0x1p63 && static_cast<int64_t>(real) == *whole) return {};
  return "el número " + std::to_string(*whole) + " no cabe";
}

std::string decimalMisfit(const Cell& cell, const DecimalValue& field) {
  if (!isFiniteNumber(cell)) return "no es un número";
  const int64_t scaled = scaledIn(cell, field.places());
  // With 5 digits of which 2 are decimals the limit is 100000, so 999.99 fits and 1000 does not.
  const int64_t limit = kPowersOfTen[field.digits()];
  if (scaled >= limit || scaled <= -limit) return "el número no cabe";
  // Scaling rounds away extra decimals, so comparing with the original reveals them: at 2 places
  // 1.234 comes back as 1.23.
  if (compare(decimalCell(scaled, field.places()), cell) != 0) {
    return "tiene más de " + std::to_string(field.places()) + " decimales";
  }
  return {};
}

std::string textMisfit(const Cell& cell, int width) {
  const auto* text = std::get_if<std::string>(&cell);
  if (!text) return "no es un texto";
  // Tested before isUtf8(), because an encoded surrogate is not valid UTF-8 either and would get
  // the vaguer message.
  if (hasLoneSurrogate(*text)) return "el texto tiene un carácter UTF-16 incompleto";
  if (!isUtf8(*text)) return "el texto no está en UTF-8";
  if (length(clip(*text)) > width) return "tiene más de " + std::to_string(width) + " caracteres";
  return {};
}

std::string dateMisfit(const Cell& cell) {
  const auto* text = std::get_if<std::string>(&cell);
  const std::optional<Date> date = text ? Date::fromIso(clip(*text)) : std::nullopt;
  // The text must equal what iso() writes for the same day, so another spelling of a valid date is
  // refused.
  return date && date->valid() && date->iso() == clip(*text) ? "" : "no es una fecha";
}

}  // namespace

std::partial_ordering compare(const Cell& a, const Cell& b) {
  const auto isNumber = [](const Cell& cell) {
    return std::holds_alternative<int64_t>(cell) || std::holds_alternative<double>(cell);
  };
  // An integer and a real are compared by value, as doubles. Two integers skip this and keep all
  // their digits; other mixed kinds rank by their position in the variant.
  if (a.index() != b.index() && isNumber(a) && isNumber(b)) return realIn(a) <=> realIn(b);
  return a <=> b;
}

bool storable(Ref field) {
  switch (field.type()) {
    case Ref::Type::Real: return std::isfinite(field.as<double>());
    case Ref::Type::Date: return field.as<Date>().valid();
    case Ref::Type::Decimal: {
      const auto& decimal = field.as<DecimalValue>();
      // A decimal with many digits may pass through a double on its way to the cell, so it is read
      // back and compared.
      return decimal.fits() && scaledIn(cellOf(field), decimal.places()) == decimal.scaled();
    }
    default: return true;
  }
}

Cell cellOf(Ref field) {
  switch (field.type()) {
    case Ref::Type::Byte: return int64_t{field.as<uint8_t>()};
    case Ref::Type::Short: return int64_t{field.as<int16_t>()};
    case Ref::Type::Long: return int64_t{field.as<int32_t>()};
    case Ref::Type::Real: return realCell(field.as<double>());
    case Ref::Type::Date: return dateCell(field.as<Date>());
    case Ref::Type::Text: return field.as<TextValue>().str();
    case Ref::Type::Decimal: {
      const auto& decimal = field.as<DecimalValue>();
      return decimalCell(decimal.scaled(), decimal.places());
    }
    default: return cellOf(field.get(), field.type());
  }
}

Cell cellOf(const Value& value, Ref::Type type) {
  switch (type) {
    case Ref::Type::Text:
    case Ref::Type::String: return std::string(clip(value.str()));
    case Ref::Type::Date: {
      if (const auto* text = std::get_if<std::string>(&value.content())) return *text;
      // Clamped so that a huge number cannot wrap into an ordinary day when narrowed to 32 bits.
      const int64_t day = std::clamp<int64_t>(value.number().toInteger(), -1, INT32_MAX);
      return dateCell(Date(static_cast<int32_t>(day)));
    }
    default:
      if (const auto* real = std::get_if<double>(&value.content())) return realCell(*real);
      return numberCell(value.number());
  }
}

void load(const Cell& cell, Ref field) {
  switch (field.type()) {
    case Ref::Type::Byte: return loadWhole<uint8_t>(cell, field);
    case Ref::Type::Short: return loadWhole<int16_t>(cell, field);
    case Ref::Type::Long: return loadWhole<int32_t>(cell, field);
    case Ref::Type::Real: field.as<double>() = realIn(cell); return;
    case Ref::Type::Text: {
      const std::string_view text = textIn(cell);
      auto& value = field.as<TextValue>();
      // Invalid UTF-8 is repaired rather than refused, so the field receives valid text. A cell
      // that holds a number or null loads as empty text.
      return isUtf8(text) ? value.assign(text) : value.assign(validUtf8(text));
    }
    case Ref::Type::Date:
      field.as<Date>() = Date::fromIso(clip(textIn(cell))).value_or(Date());
      return;
    case Ref::Type::Decimal: {
      auto& decimal = field.as<DecimalValue>();
      return decimal.setScaled(scaledIn(cell, decimal.places()));
    }
    case Ref::Type::None:
    case Ref::Type::Flag:
    case Ref::Type::String: return;
  }
}

std::string misfit(const Cell& cell, Ref field) {
  // Null is refused for every type of field, before any check of its own.
  if (std::holds_alternative<std::monostate>(cell)) return "no tiene valor";
  switch (field.type()) {
    case Ref::Type::Byte: return wholeMisfit(cell, 0, UINT8_MAX);
    case Ref::Type::Short: return wholeMisfit(cell, INT16_MIN, INT16_MAX);
    case Ref::Type::Long: return wholeMisfit(cell, INT32_MIN, INT32_MAX);
    case Ref::Type::Real: return realMisfit(cell);
    case Ref::Type::Decimal: return decimalMisfit(cell, field.as<DecimalValue>());
    case Ref::Type::Date: return dateMisfit(cell);
    case Ref::Type::Text: return textMisfit(cell, field.as<TextValue>().width());
    default: return {};
  }
}

// Different cells can load as the same value: a Long with 3 also holds the real 3.0, and a Byte
// with 255 also holds 300. When the direct comparison fails, the cell is loaded into the field
// itself, so the field changes for a moment and its saved value must be restored before returning.
bool holds(Ref field, const Cell& cell) {
  if (cellOf(field) == cell) return true;
  const Value value = field.get();
  load(cell, field);
  const bool same = field.get().content() == value.content();
  field.restore(value);
  return same;
}

}  // namespace dialisis
