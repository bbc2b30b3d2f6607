// Turns the words of the command line into a procedure's parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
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

// What a word must be to be read as that type, in the words of the message that refuses it.
const char* expectedWord(const int16_t&);
const char* expectedWord(const uint8_t&);
const char* expectedWord(const double&);
const char* expectedWord(const Date&);
const char* expectedWord(const std::string&);

// The message that refuses `word` as the value of `name`.
std::string refusal(std::string_view name, const std::string& word, std::string_view expected);
// Which parameters are missing or which words are left over, when `words` are not `wanted`;
// otherwise empty. `names` names the parameters, separated by blanks.
std::string countMisfit(Words words, size_t wanted, std::string_view names);
// The name of the parameter at `index` in `names`.
std::string nameAt(std::string_view names, size_t index);

// The call of `procedure` with those words, or nothing when they are not its parameters. Then
// `problem` says which word does not fit and why, naming the parameters after `names`, one word
// each, as countMisfit does.
template <class... Parameters>
std::function<void()> bindArguments(void (*procedure)(Parameters...), Words words,
                                    std::string_view names, std::string& problem) {
  std::tuple<std::conditional_t<std::is_pointer_v<Parameters>, std::string, Parameters>...> values;
  if (words.size() != sizeof...(Parameters)) {
    problem = countMisfit(words, sizeof...(Parameters), names);
    return {};
  }
  size_t index = 0;
  const auto readOne = [&](auto& value) {
    if (readArgument(words[index], value)) return ++index, true;
    problem = refusal(nameAt(names, index), words[index], expectedWord(value));
    return false;
  };
  if (!std::apply([&](auto&... value) { return (readOne(value) && ...); }, values)) return {};
  problem.clear();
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

template <class... Parameters>
std::function<void()> bindArguments(void (*procedure)(Parameters...), Words words) {
  std::string problem;
  return bindArguments(procedure, words, {}, problem);
}

}  // namespace dialisis
