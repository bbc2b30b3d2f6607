// Rebuilding a table of 20,000 SINTRA cities, from the button to the window's next wait. The
// reference reads and cuts the same text and inserts it with one prepared statement.
//
// Then a text of about 1.5 MB in one line of bars with no ";" between them, which must be cut in
// about the time that as many bytes of ordinary entries in short lines take, although no redraw
// comes until the line ends.
#include <fstream>

#include "bench/raw_sqlite.h"
#include "declarations/sintra.h"
#include "platform/dictionary/sintra.h"
#include "tests/support/operator.h"

namespace dialisis {
namespace {

constexpr int kEntries = 20'000;
constexpr int kEntriesPerLine = 4;
constexpr size_t kLongLineBytes = 1'500'000;

// Ordinary entries, until there are that many or that many bytes.
std::string entries(int count, size_t bytes = SIZE_MAX) {
  std::string text;
  for (int code = 1; code <= count && text.size() < bytes; ++code) {
    text += std::to_string(code) + "|VILLA GENERAL BELGRANO " + std::to_string(code) + ";";
    if (code % kEntriesPerLine == 0) text += "\r\n";
  }
  return text;
}

struct Cities {
  explicit Cities(const std::string& text) {
    writeBytes(CiudadSintra.physicalName(), text);
    require(CiudadesSintra.create());
  }

  DataFolder folder;
};

void rebuild(benchmark::State& state, const std::string& text) {
  const Cities cities(text);
  Operator user;
  user.open(CARGACIUDADSINTRA);
  for (auto _ : state) user.press("Procesar Información");
  require(user.seesText("PROCESO FINALIZADO"), "rebuilding the cities");
}

void ours(benchmark::State& state) { rebuild(state, entries(kEntries)); }

void reference(benchmark::State& state) {
  const Cities cities(entries(kEntries));
  RawDatabase db(CiudadesSintra.physicalName());
  RawStatement insert(db, "INSERT INTO CiudadesSintra (CODIGO, CIUDAD) VALUES (?, ?)");
  for (auto _ : state) {
    db.run("BEGIN IMMEDIATE; DELETE FROM CiudadesSintra");
    std::ifstream text(CiudadSintra.physicalName());
    for (std::string code, name; std::getline(std::getline(text, code, '|'), name, ';');) {
      insert.run(std::stoi(code), fromWindows1252(name));
    }
    db.run("COMMIT");
  }
}

// Its zeros make a code that fits, so that its one entry is added.
void longLine(benchmark::State& state) {
  std::string text;
  while (text.size() < kLongLineBytes) text += "0|";
  rebuild(state, text + "5|CIUDAD;");
}

void shortLines(benchmark::State& state) { rebuild(state, entries(INT_MAX, kLongLineBytes)); }

BENCHMARK(ours)->Name("SintraRebuild/ours")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(reference)->Name("SintraRebuild/reference")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(longLine)->Name("SintraLongLine/ours")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(shortLines)
    ->Name("SintraLongLine/reference")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dialisis
