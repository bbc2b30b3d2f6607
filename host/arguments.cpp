/*
 * Reads command-line words strictly into typed values and writes the Spanish messages for those
 * that do not fit. bindArguments checks the count, with countMisfit for the message, then calls
 * the readArgument of each parameter's type in order, and at the first false builds a refusal from
 * nameAt and expectedWord. An expectedWord has to change together with the readArgument of its
 * type, because it tells the user what that one accepts.
 */
#include "host/arguments.h"

#include <algorithm>
#include <charconv>

#include "platform/values/picture.h"

namespace dialisis {
namespace {

// from_chars fails on an empty word, so front() is reached only when there is a character. "12a"
// stops early, "32768" overflows an int16_t and "-5" has a sign, so all three are refused.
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
  // Fifteen digits stay below 2^53, so the double holds the number exactly.
  constexpr size_t kAffiliateDigits = 15;
  int64_t whole = 0;
  if (word.size() > kAffiliateDigits || !readWhole(word, whole)) return false;
  value = whole;
  return true;
}

bool readArgument(const std::string& word, Date& value) {
  // A single slash marks the form without a day.
  const auto date = parse(word, std::ranges::count(word, '/') == 1 ? "@d14" : "@d6");
  return date && Ref(value).set(*date) && !value.empty();
}

bool readArgument(const std::string& word, std::string& value) {
  value = word;
  return true;
}

const char* expectedWord(const int16_t&) { return "un número entero de 0 a 32767"; }
const char* expectedWord(const uint8_t&) { return "un número entero de 0 a 255"; }
const char* expectedWord(const double&) { return "un número entero de hasta 15 cifras"; }
const char* expectedWord(const Date&) {
  return "una fecha dd/mm/aaaa, o mm/aaaa por el primer día del mes";
}
const char* expectedWord(const std::string&) { return "un texto"; }

std::string refusal(std::string_view name, const std::string& word, std::string_view expected) {
  return std::string(name) + " no puede ser \"" + word + "\": debe ser " + std::string(expected) +
         ".";
}

// With "desde hasta", index 1 gives "hasta", and index 2, past the last name, gives "el argumento
// 3".
std::string nameAt(std::string_view names, size_t index) {
  size_t start = names.find_first_not_of(' ');
  for (size_t skipped = 0; skipped < index && start != names.npos; ++skipped) {
    start = names.find_first_not_of(' ', names.find(' ', start));
  }
  if (start == names.npos) return "el argumento " + std::to_string(index + 1);
  return std::string(names.substr(start, names.find(' ', start) - start));
}

// One word where three are wanted, with the names "a b c", gives "Faltan argumentos: b c."
std::string countMisfit(Words words, size_t wanted, std::string_view names) {
  std::string listed;
  if (words.size() < wanted) {
    for (size_t i = words.size(); i < wanted; ++i) listed += " " + nameAt(names, i);
    return (wanted - words.size() == 1 ? "Falta un argumento:" : "Faltan argumentos:") + listed +
           ".";
  }
  if (words.size() == wanted) return {};
  for (const std::string& word : words.subspan(wanted)) listed += " \"" + word + "\"";
  return (words.size() - wanted == 1 ? "Sobra un argumento:" : "Sobran argumentos:") + listed + ".";
}

}  // namespace dialisis
