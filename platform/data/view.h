#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/keyed_file.h"

namespace dialisis {

// A condition such as "PAC:CodigoCentro = GLO:Cuenta and PAC:Estado = Loc:AltaBaja and
// PAC:CodigoAlta": comparisons (= <> < <= > >=), and, or, not, brackets, numbers and 'texts'; a
// name alone holds when it is not 0 or blank. Names match in any case. The empty text lets every
// record through.
struct Filter {
  struct Binding {
    std::string name;
    Value value;
  };

  std::string text;
  // The procedure's own names, with their values as they were when the filter was made. Globals
  // and the fields of other files need no binding: they are read each time a view opens.
  std::vector<Binding> bindings = {};
};

// Makes a variable that lives as long as the process known to every filter.
void bindGlobal(std::string name, Ref variable);

// The records of a file that pass a filter, in the order of a key, with a cursor of its own. It
// reads into the file's buffer and holds nothing open, so there is nothing to close.
class View {
 public:
  explicit View(KeyedFile& file);
  ~View();

  // Without a key, in file order. Leaves the view rewound. After InvalidFilter the view can still
  // be read, in that order and unfiltered.
  Code open(const Key* order, const Filter& filter = {});

  // next() then gives the first record and previous() the last.
  void rewind();
  // next() then gives the first record whose leading key parts are not less than `values`, and
  // previous() the one before that.
  void seek(const std::vector<Value>& values);
  // next() and previous() then give that record itself, or its neighbour when it has gone.
  // An empty position rewinds, here and in seekPast().
  void seekAt(const Position& position);
  // next() and previous() then give its neighbours.
  void seekPast(const Position& position);

  // NoMoreRecords at either end.
  Code next();
  Code previous();

  // The place in this view's order of the file's current record, as last read or written.
  Position position() const;
  Code count(int64_t& records);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dialisis
