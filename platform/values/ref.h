// Values and variables of any field type, for code that works on all of them alike.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "platform/values/text.h"

namespace dialisis {

class Ref;

// A copy of what a variable holds, or a literal. Copying a variable out and back loses nothing.
class Value {
 public:
  using Content = std::variant<Number, double, Date, std::string>;

  Value() = default;
  template <std::integral Whole>
  Value(Whole whole) : content_(Number(whole)) {}
  Value(double real) : content_(std::in_place_type<double>, real) {}
  Value(Number number) : content_(number) {}
  Value(const DecimalValue& decimal) : content_(Number(decimal)) {}
  Value(Date date) : content_(date) {}
  Value(std::string text) : content_(std::move(text)) {}
  Value(std::string_view text) : content_(std::string(text)) {}
  Value(const char* text) : content_(std::string(text)) {}
  Value(const TextValue& text) : content_(text.str()) {}
  Value(const Ref& variable);

  const Content& content() const { return content_; }
  // 0, the empty date or a blank text.
  bool empty() const;
  // A date gives its day number; a text that is no number gives 0.
  Number number() const;
  // A text as it is, a number in its plain form, a date as dd/mm/yyyy or empty.
  std::string str() const;

  // Numbers compare by value whatever their type, texts without their trailing blanks.
  friend bool operator==(const Value& a, const Value& b);

 private:
  Content content_;
};

// Refers to a variable or a record's field, which must outlive it.
class Ref {
 public:
  enum class Type : uint8_t { None, Flag, Byte, Short, Long, Real, Decimal, Date, Text, String };

  Ref() = default;
  Ref(bool& variable) : type_(Type::Flag), address_(&variable) {}
  Ref(uint8_t& variable) : type_(Type::Byte), address_(&variable) {}
  Ref(int16_t& variable) : type_(Type::Short), address_(&variable) {}
  Ref(int32_t& variable) : type_(Type::Long), address_(&variable) {}
  Ref(double& variable) : type_(Type::Real), address_(&variable) {}
  Ref(DecimalValue& variable) : type_(Type::Decimal), address_(&variable) {}
  Ref(Date& variable) : type_(Type::Date), address_(&variable) {}
  Ref(TextValue& variable) : type_(Type::Text), address_(&variable) {}
  Ref(std::string& variable) : type_(Type::String), address_(&variable) {}

  Type type() const { return type_; }
  bool bound() const { return type_ != Type::None; }
  bool isText() const { return type_ == Type::Text || type_ == Type::String; }
  bool sameVariable(Ref other) const { return address_ == other.address_; }
  // `T` must be the type that type() names: DecimalValue and TextValue for the two templates.
  template <class T>
  T& as() const {
    return *static_cast<T*>(address_);
  }

  Value get() const;
  // Converts and rounds. Refuses, keeping the variable as it is, a text that is too long or no
  // number and a number that is too large.
  [[nodiscard]] bool set(const Value& value) const;
  // Puts back a value that came from a variable of the same type.
  void restore(const Value& value) const;
  void clear() const;
  bool empty() const;

 private:
  Type type_ = Type::None;
  void* address_ = nullptr;
};

}  // namespace dialisis
