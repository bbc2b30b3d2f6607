/*
 * Replaces the contents of a table with the entries of a text file, inside one transaction that is
 * committed only if the file was read to its end and gave at least one row. rebuild() makes the
 * checks, replaceRecords() empties the table, and addLines() and add() fill it; a false from any
 * of them ends the load. Refused codes do not end it: they gather in refusals_ until the
 * transaction is over.
 */
#include "declarations/sintra_loader.h"

#include "platform/data/transaction.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

constexpr char kCannotEmpty[] = "Error al eliminar archivo anterior.... ABORTANDO";

// Returns false so that a caller can report and leave in one statement.
bool giveUp(std::string_view text) {
  reportFailure(text);
  return false;
}

// A table that someone else has open is not changed under them.
Code checkNobodyElseUses(FileUse& files, File& table) {
  // Tried within files.without(table), because the window itself has the table in use.
  return files.without(table,
                       [&] { return InUse().acquire(table.physicalName(), InUse::Exclusive); });
}

}  // namespace

// The table is the one that the browse lists, which lets replaceRecords() judge by the list
// whether anything was added.
SintraLoader::SintraLoader(Browse& browse, Knobs knobs)
    : browse_(browse), table_(browse.list.knobs().file), knobs_(std::move(knobs)) {}

bool SintraLoader::rebuild() {
  linesRead = percentRead = 0;
  refusals_.clear();
  everyEntryRefused_ = false;
  if (!fileExists(knobs_.input.physicalName())) {
    message("No se encontró el archivo " + knobs_.input.physicalName() +
            " en la carpeta de trabajo del sistema");
    return false;
  }
  if (failed(checkNobodyElseUses(browse_.files, table_))) return giveUp(kCannotEmpty);
  const bool done = replaceRecords();
  // Needed after a failure too, since the list was refreshed during the load and may show rows
  // that were not kept.
  if (!browse_.hasLeft()) browse_.list.setFilter({}, RecordList::Top);
  if (!done) percentRead = 0;
  // Only now, so that no other station waits for the user to read them. A file whose every entry
  // was refused is not empty: they say what is wrong with it, over the old table.
  if (done || everyEntryRefused_) {
    for (const std::string& refusal : refusals_) message(refusal);
  }
  return done;
}

bool SintraLoader::replaceRecords() {
  const FileUse reading{knobs_.input};
  Transaction transaction;
  if (failed(transaction.begin({table_}))) {
    browse_.PROC_ERRORTRANSACCION("Error al loguear Tabla para efectuar el proceso...");
    return false;
  }
  if (failed(table_.removeAll())) return giveUp(kCannotEmpty);
  browse_.list.refresh();
  if (!addLines()) return false;
  // addLines() refreshes the list after each line until a page is full, so no rows means that no
  // entry went in. The rollback precedes the message so that the transaction is not held open
  // while the user reads.
  if (!browse_.list.hasRows()) {
    transaction.rollBack();
    everyEntryRefused_ = !refusals_.empty();
    if (!everyEntryRefused_) {
      message("El archivo " + knobs_.input.physicalName() + " está vacío o no contiene códigos");
    }
    return false;
  }
  return !failed(transaction.commit()) || giveUp("No se pudo grabar la tabla " + table_.label());
}

bool SintraLoader::addLines() {
  LineFile& input = knobs_.input;
  const int64_t size = input.byteSize();
  SintraParser parser;
  std::string line;
  while (!browse_.hasLeft()) {
    const Code code = input.next(line);
    if (code == Code::NoMoreRecords) return true;
    if (failed(code)) return giveUp("No se pudo leer el archivo " + input.physicalName());
    for (const SintraEntry& entry : parser.parse(line)) {
      if (!add(entry)) return false;
    }
    ++linesRead;
    // The larger of the two sizes as divisor keeps this from passing 100: 500 bytes of 2000 give
    // 25.
    percentRead = input.bytesRead() * 100 / std::max(size, input.bytesRead());
    if (!browse_.list.pageIsFull()) browse_.list.refresh();
    yield();
  }
  return false;
}

bool SintraLoader::add(const SintraEntry& entry) {
  // Assigned before the code is tried, because cannotAdd() reads the name back from this field
  // even for a refused code.
  knobs_.name.assign(entry.name);
  if (!Ref(knobs_.code).set(entry.code)) {
    refusals_.push_back(cannotAdd(entry, Code::InvalidValue));
    return true;
  }
  const Code code = table_.add();
  return !failed(code) || giveUp(cannotAdd(entry, code));
}

std::string SintraLoader::cannotAdd(const SintraEntry& entry, Code code) const {
  return "Error al agregar " + knobs_.subject + " |CODIGO.." + entry.code +
         "|NOMBRE:  " + padRight(knobs_.name, knobs_.name.width()) + "  " +
         std::to_string(static_cast<int>(code));
}

}  // namespace dialisis
