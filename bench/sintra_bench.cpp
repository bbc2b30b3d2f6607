// Rebuilding a table of 20,000 SINTRA cities, from the button to the window's next wait. The
// reference reads and cuts the same text and inserts it with one prepared statement.
#include <fstream>

#include "bench/raw_sqlite.h"
#include "declarations/sintra.h"
#include "platform/dictionary/sintra.h"
#include "tests/support/operator.h"

namespace dialisis {
namespace {

constexpr int kEntries = 20'000;
constexpr int kEntriesPerLine = 4;

struct Cities {
  Cities() {
    std::string text;
    for (int code = 1; code <= kEntries; ++code) {
      text += std::to_string(code) + "|VILLA GENERAL BELGRANO " + std::to_string(code) + ";";
      if (code % kEntriesPerLine == 0) text += "\r\n";
    }
    writeBytes(CiudadSintra.physicalName(), text);
    require(CiudadesSintra.create());
  }

  DataFolder folder;
};

void ours(benchmark::State& state) {
  const Cities cities;
  Operator user;
  user.open(CARGACIUDADSINTRA);
  for (auto _ : state) user.press("Procesar Información");
  require(user.seesText("PROCESO FINALIZADO"), "rebuilding the cities");
}

void reference(benchmark::State& state) {
  const Cities cities;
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

BENCHMARK(ours)->Name("SintraRebuild/ours")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(reference)->Name("SintraRebuild/reference")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dialisis
