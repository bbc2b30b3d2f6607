// Turns the words of the command line into a procedure's parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>

#include "platform/values/date.h"

namespace dialisis {

using Words = std::span<const std::string>;

// Each is false when the word is not wholly a value of that type.
bool readArgument(const std::string& word, int16_t& value);
bool readArgument(const std::string& word, uint8_t& value);
// The reals of the module are whole numbers: affiliates and insurers.
bool readArgument(const std::string& word, double& value);
// dd/mm/yyyy, or mm/yyyy for the first day of that month.
bool readArgument(const std::string& word, Date& value);
bool readArgument(const std::string& word, std::string& value);

// The call of `procedure` with those words, or nothing when they are not its parameters.
template <class... Parameters>
std::function<void()> bindArguments(void (*procedure)(Parameters...), Words words) {
  std::tuple<std::conditional_t<std::is_pointer_v<Parameters>, std::string, Parameters>...> values;
  auto word = words.begin();
  const auto readAll = [&](auto&... value) { return (readArgument(*word++, value) && ...); };
  if (words.size() != sizeof...(Parameters) || !std::apply(readAll, values)) return {};
  return [procedure, values] {
    [[maybe_unused]] const auto passed = [](const auto& value) {
      if constexpr (requires { value.c_str(); }) {
        return value.c_str();
      } else {
        return value;
      }
    };
    std::apply([&](const auto&... value) { procedure(passed(value)...); }, values);
  };
}

}  // namespace dialisis
