// A list control over a file, a page at a time. Browse adds the buttons that call a form; use this
// directly only for a second list in a window.
#pragma once

#include <string>
#include <vector>

#include "frame/procedure.h"
#include "frame/record_page.h"

namespace dialisis {

enum Locator {
  LOCALIZADOR_NINGUNO,
  // What is typed adds up to a prefix, until the list is scrolled.
  LOCALIZADOR_INCREMENTAL,
  // Each press of a letter goes to the next record that begins with it.
  LOCALIZADOR_PASO,
};

struct Order {
  const Key& key;
  // On the key's first part.
  Locator locator = LOCALIZADOR_NINGUNO;
  // The caption of its tab, when the list has several orders.
  std::string tab;
};

struct Column {
  Column(std::string heading, Ref variable, Picture picture);
  // A value computed from the record in the buffer.
  Column(std::string heading, std::function<Value()> value, Picture picture);
  // An icon in the rows for which `isMarked` holds.
  static Column mark(Condition isMarked);
  // `shown` after `read` has brought it from another file, for each row. A failure of `read` is a
  // read error of the list.
  static Column readFirst(std::string heading, std::function<Code()> read, Ref shown,
                          Picture picture);
  // Neighbouring columns under the same heading make a group; the first one may place it.
  Column under(std::string group) &&;
  Column under(std::string group, HeadingPlace place) &&;
  // Numbers stand at the right and anything else at the left, unless a list says otherwise.
  Column aligned(Align align) &&;
  // So many dialog units in from that side, for a list whose format gives it.
  Column aligned(Align align, int indent) &&;
  // In dialog units, for a list whose format gives the widths.
  Column units(int width) &&;
  Column headed(HeadingPlace place) &&;

  ColumnView view;
  std::function<Code()> read;
  std::function<Value()> value;
  Picture picture;
};

// The knobs of a list. Those from `title` to `files` and from `form` on are Browse's alone.
struct ListKnobs {
  std::string title;
  KeyedFile& file;
  // The other files that the procedure uses.
  Files files;
  // File order when there is none.
  std::vector<Order> orders;
  Filter filter;
  std::vector<Column> columns;
  // Variables put back, when the user chooses a row, as they were when that row was read.
  std::vector<Ref> hot;
  Action onHotRestored;
  // Receives the number of records that pass the filter.
  int32_t* total = nullptr;
  // With the new current record in the buffer, or a cleared buffer when the list is empty.
  Action onNewSelection;
  // In place of the pattern's answer, with the current record in the buffer.
  Action onDoubleClick;

  // Without one there are no insert, change and delete buttons.
  Action form;
  // False stops the insert.
  Condition beforeInsert;
  // The captions of the buttons; an empty one leaves that button out.
  std::string insert = "&Agregar";
  std::string change = "&Cambiar";
  std::string remove = "&Borrar";
  // It has a Select button, shown when the list is called with REQ_SELECCIONAR.
  bool selects = false;
};

// While it has rows, the file's buffer holds the current row's whole record, watched; when it has
// none, the buffer is clear. A read error shows its warning and closes the window.
class RecordList {
 public:
  RecordList(Procedure& window, ListKnobs knobs);
  RecordList(const RecordList&) = delete;

  const ListKnobs& knobs() const { return knobs_; }
  Control control() const { return control_; }
  // The tabs that choose the order.
  Control orderTabs() const { return tabs_; }
  bool hasRows() const { return page_.current() >= 0; }
  // Records added after its last row would not show.
  bool pageIsFull() const { return std::ssize(page_.rows()) >= page_.capacity(); }

  // Reads the first page; for a pick list, from the key in the buffer unless its locator is
  // incremental. Until then the other calls only take note.
  void start(bool asPickList = false);
  enum From { CurrentRow, Top };
  void setFilter(Filter filter, From from = CurrentRow);
  // Reads the same page and the total again.
  void refresh();
  // Shows the page that starts at the file's current record, as a form left it.
  void locateRecord();
  // By a toolbar command, from BARRA_ULTIMO to BARRA_ANTERIOR.
  void scroll(int command);
  // Reads and watches the current row again. False when there is none or it cannot be read.
  bool BRW_RELEERACTUAL();
  // The same, but a row that has gone is reported and the list refreshed.
  [[nodiscard]] bool requireCurrent();

  // Scrolling, clicks and the locator. False for any other input.
  bool handle(const Input& input);

 private:
  const Order* order() const;
  Code BRW_REGISTROAFILA(RecordPage::Row& row);
  void BRW_REABRIRVISTA();
  void reopenAt(From from);
  Code locate(const Position& position);
  void BRW_MOSTRAR(Code code);
  void BRW_TOTALES();
  void failReading();
  void restoreHotVariables();
  bool BRW_TECLA(const Input& input);
  void typeIntoLocator(const Input& input);
  void stepTo(const std::string& initial);
  void seek(const std::string& typed);

  Procedure& window_;
  ListKnobs knobs_;
  View view_;
  RecordPage page_;
  Control control_;
  Control tabs_;
  std::string locator_;
  bool started_ = false;
};

}  // namespace dialisis
