#include "host/arguments.h"

#include <algorithm>
#include <charconv>

#include "platform/values/picture.h"

namespace dialisis {
namespace {

template <class Whole>
bool readWhole(const std::string& word, Whole& value) {
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && stop == end && word.front() != '-';
}

}  // namespace

bool readArgument(const std::string& word, int16_t& value) { return readWhole(word, value); }

bool readArgument(const std::string& word, uint8_t& value) { return readWhole(word, value); }

bool readArgument(const std::string& word, double& value) {
  constexpr size_t kAffiliateDigits = 15;
  int64_t whole = 0;
  if (word.size() > kAffiliateDigits || !readWhole(word, whole)) return false;
  value = whole;
  return true;
}

bool readArgument(const std::string& word, Date& value) {
  const auto date = parse(word, std::ranges::count(word, '/') == 1 ? "@d14" : "@d6");
  return date && Ref(value).set(*date) && !value.empty();
}

bool readArgument(const std::string& word, std::string& value) {
  value = word;
  return true;
}

}  // namespace dialisis
