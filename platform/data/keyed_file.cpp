// Declaring, opening and reading.
#include "platform/data/keyed_file.h"

#include <algorithm>

#include "platform/data/file_state.h"

namespace dialisis {
namespace {

// A local static exists from the first call on, so handles that are globals can register in
// whatever order their files are initialised. It is complete before the first handle is, and so
// outlives such handles at exit.
std::vector<KeyedFile*>& declaredFiles() {
  static std::vector<KeyedFile*> files;
  return files;
}

const std::string& tableOf(const FileNames& names) {
  return names.table.empty() ? names.label : names.table;
}

// Keeps the present cursor, with its place, while the order is the same; another order replaces it
// with a new one. Every start() therefore moves the cursor afterwards, since a reused one may
// stand anywhere.
Cursor& passAlong(KeyedFile::State& state, const Key* key) {
  const Layout::Index* order = state.indexOf(key);
  if (!state.pass || state.pass->plan().order() != order) {
    state.pass.emplace(Plan(*state.layout(), order, {}));
  }
  return *state.pass;
}

// Goes on in whatever order the pass already has. Without one, as after close(), it begins a pass
// in file order, so next() needs no start() before it.
Code readOn(KeyedFile::State& state, bool forward) {
  return state.read(state.pass ? *state.pass : passAlong(state, nullptr), forward);
}

// A text that is not UTF-8 is measured after conversion, so that its encoding alone is not
// reported, but a converted text that does not fit the field still is.
std::string storedMisfit(const Cell& cell, Ref field) {
  const auto* text = std::get_if<std::string>(&cell);
  if (!text || field.type() != Ref::Type::Text || isUtf8(*text)) return misfit(cell, field);
  return misfit(validUtf8(*text), field);
}

}  // namespace

const std::vector<KeyedFile*>& keyedFiles() { return declaredFiles(); }

Key::Key(KeyedFile* file, std::string label, Kind kind, std::vector<KeyPart> parts)
    : file(*file), label(std::move(label)), kind(kind), parts(std::move(parts)) {
  // The keys are members of the file's derived class, so the base and its state already exist
  // here. The layout is made once from this list, so each key must be declared before the first
  // use of the layout.
  file->state().keys.push_back(this);
}

std::string Key::name() const { return file.prefix() + ":" + label; }

KeyedFile::KeyedFile(FileNames names, Fields fields)
    : File(names.label, names.physical.empty() ? tableOf(names) + ".db" : names.physical),
      state_(new State{*this, names.prefix, tableOf(names), std::move(fields)}) {
  declaredFiles().push_back(this);
}

KeyedFile::~KeyedFile() { std::erase(declaredFiles(), this); }

const std::string& KeyedFile::prefix() const { return state_->prefix; }
const std::string& KeyedFile::table() const { return state_->table; }
const Fields& KeyedFile::fields() const { return state_->fields; }
const std::vector<const Key*>& KeyedFile::keys() const { return state_->keys; }

Code KeyedFile::open() {
  if (isOpen()) return fail(Code::AlreadyOpen);
  const Code code = Store::open(physicalName(), state_->layout(), state_->store);
  return failed(code) ? code : succeed();
}

Code KeyedFile::openWaiting(std::chrono::milliseconds patience) {
  if (isOpen()) return fail(Code::AlreadyOpen);
  const Code code = Store::open(physicalName(), state_->layout(), state_->store, patience);
  return failed(code) ? code : succeed();
}

void KeyedFile::close() {
  state_->current.forget();
  // The pass ends with the store, so its place does not carry over to the next opening.
  state_->pass.reset();
  state_->store.reset();
}

bool KeyedFile::isOpen() const { return state_->store != nullptr; }

void KeyedFile::clear() {
  for (const Field& field : fields()) field.variable.clear();
  state_->current.forget();
}

Code KeyedFile::get(const Key& key) {
  if (!isOpen()) return fail(Code::NotOpen);
  const Layout::Index& index = *state_->indexOf(&key);
  const std::vector<Cell> wanted = state_->keyInBuffer(index);
  Query query = state_->store->table().query(index.findSql);
  const Code code = query.bind(wanted).next();
  if (!failed(code)) query.read(state_->incoming);
  // A search that finds no row ends as NoMoreRecords, which callers know as the end of a pass, so
  // it becomes RecordNotFound here. Either way finishRead() leaves no record current.
  return state_->finishRead(code == Code::NoMoreRecords ? fail(Code::RecordNotFound) : code);
}

Code KeyedFile::lookUp(const Key& key, const std::vector<Value>& values) {
  clear();
  const std::vector<Layout::Part>& parts = state_->indexOf(&key)->parts;
  bool fit = true;
  // A value that its field cannot take ends the search as RecordNotFound, without a query. With
  // fewer values than parts, the remaining parts stay blank and are matched as blank: one value
  // for a key of two parts finds only a record whose second part is blank. More values than parts
  // make at() throw.
  for (size_t i = 0; fit && i < values.size(); ++i) {
    fit = fields()[parts.at(i).field].variable.set(values[i]);
  }
  const Code code = fit ? get(key) : fail(Code::RecordNotFound);
  if (failed(code)) clear();
  return code;
}

void KeyedFile::start() { passAlong(*state_, nullptr).moveTo({}); }

void KeyedFile::start(const Key& key) { passAlong(*state_, &key).moveTo({}); }

void KeyedFile::start(const Key& key, const std::vector<Value>& values) {
  Cursor& pass = passAlong(*state_, &key);
  // The place comes from the cursor's own plan, so it suits the order just chosen. Nothing is read
  // until next() or previous().
  pass.moveTo(pass.plan().placeBefore(values));
}

Code KeyedFile::next() { return readOn(*state_, true); }

Code KeyedFile::previous() { return readOn(*state_, false); }

Code refuseValue(Code code, int64_t record, std::string_view label, const std::string& cause) {
  return fail({code, "Registro " + std::to_string(record) + ", campo " + std::string(label) + ": " +
                         cause});
}

Code KeyedFile::checkStored(const std::vector<Ref>& taken, int64_t record) const {
  if (!state_->current.exists()) return fail(Code::RecordNotFound);
  const std::vector<Cell>& cells = state_->current.row().cells;
  for (size_t i = 0; i < cells.size(); ++i) {
    const Field& field = fields()[i];
    // Cells and fields run in parallel, so one index serves both. Fields outside `taken` are
    // passed over, and the first misfit found ends the check.
    if (std::ranges::none_of(taken, [&](Ref ref) { return ref.sameVariable(field.variable); })) {
      continue;
    }
    if (const std::string cause = storedMisfit(cells[i], field.variable); !cause.empty()) {
      return refuseValue(Code::InvalidValue, record, field.label, cause);
    }
  }
  return succeed();
}

Position KeyedFile::position() const {
  if (!state_->current.exists()) return {};
  const Row& row = state_->current.row();
  const std::vector<size_t>& keyFields = state_->layout()->keyFields;
  Position position{row.id};
  position.key.reserve(keyFields.size());
  // Taken from the record as stored and not from the buffer, so edits not yet written do not shift
  // the place.
  for (const size_t field : keyFields) position.key.push_back(row.cells[field]);
  return position;
}

Code KeyedFile::reread(const Position& position) {
  if (!isOpen()) return fail(Code::NotOpen);
  // The row id alone finds the record; the key values in the position play no part here.
  return state_->finishRead(state_->store->table().read(position.row, state_->incoming));
}

Code KeyedFile::watch(const Position& position) {
  const Code code = reread(position);
  // Set after the reread, because a watch lasts only until another record is read.
  state_->current.watch();
  return code;
}

Code KeyedFile::count(int64_t& records) {
  // A plan of its own, with no order or conditions, counts the whole table and leaves the pass,
  // the buffer and the current record alone.
  return state_->count(Plan(*state_->layout(), nullptr, {}), records);
}

ReadAhead::ReadAhead(KeyedFile& file, int expectedRecords) : file_(file) {
  ++file.state().readAheads;
  // At least 1, because a block of 0 tells the cursor to read a single record without reading
  // ahead. The latest object sets the size for all: if one of 50 is made while one of 8 lives,
  // blocks start at 50, also after the second has gone.
  file.state().firstBlock = std::max(expectedRecords, 1);
}

ReadAhead::~ReadAhead() {
  KeyedFile::State& state = file_.state();
  // Only the last object alive discards, since the others still count on the blocks. The file may
  // have been closed meanwhile, which leaves no store to tell.
  if (--state.readAheads == 0 && state.store) state.store->discardReadAhead();
}

}  // namespace dialisis
