// Reading and showing a list. What the user does to it is in record_list_input.cpp.
#include "frame/record_list.h"

#include "platform/windows/node.h"

namespace dialisis {
namespace {

Controls tabsOf(const std::vector<Order>& orders) {
  Controls tabs;
  for (const Order& order : orders) tabs.push_back(tab(order.tab));
  return tabs;
}

}  // namespace

Column::Column(std::string heading, Ref variable, Picture picture)
    : Column(
          std::move(heading), [variable] { return variable.get(); }, std::move(picture)) {}

// `view` is declared before `picture` and so is initialised first; it reads the width and the kind
// before the picture is moved away.
Column::Column(std::string heading, std::function<Value()> value, Picture picture)
    : view{.heading = std::move(heading),
           .width = picture.width,
           .align = picture.kind == Picture::Kind::Number ? Align::Right : Align::Left},
      value(std::move(value)),
      picture(std::move(picture)) {}

Column Column::mark(Condition isMarked) {
  Column column(
      "", [isMarked] { return isMarked() ? "*" : ""; }, "@s1");
  column.view.icon = true;
  return column;
}

Column Column::readFirst(std::string heading, std::function<Code()> read, Ref shown,
                         Picture picture) {
  // The column shows `shown` as usual; BRW_REGISTROAFILA runs `read` before it takes the value.
  Column column(std::move(heading), shown, std::move(picture));
  column.read = std::move(read);
  return column;
}

Column Column::under(std::string group) && {
  view.group = std::move(group);
  return std::move(*this);
}

Column Column::under(std::string group, HeadingPlace place) && {
  view.groupPlace = place;
  return std::move(*this).under(std::move(group));
}

Column Column::aligned(Align align) && {
  view.align = align;
  return std::move(*this);
}

Column Column::aligned(Align align, int indent) && {
  view.align = align;
  view.indent = indent;
  return std::move(*this);
}

Column Column::units(int width) && {
  view.units = width;
  return std::move(*this);
}

Column Column::headed(HeadingPlace place) && {
  view.headingPlace = place;
  return std::move(*this);
}

// `knobs` is moved from at once, so the later members are built from knobs_, which has to stay
// declared before them.
RecordList::RecordList(Procedure& window, ListKnobs knobs)
    : window_(window),
      knobs_(std::move(knobs)),
      view_(knobs_.file),
      page_(knobs_.file, view_, [this](RecordPage::Row& row) { return BRW_REGISTROAFILA(row); }),
      control_(ControlKind::List),
      tabs_(sheet(tabsOf(knobs_.orders))) {
  ControlView& shown = control_.node().view;
  for (const Column& column : knobs_.columns) shown.columns.push_back(column.view);
  shown.pageRows = page_.capacity();
  control_.name(knobs_.title).onInput([this](const Input& input) { return handle(input); });
  tabs_.onAccept([this] {
    // What was typed was a prefix in the old order and means nothing in the new one.
    locator_.clear();
    reopenAt(CurrentRow);
  });
}

const Order* RecordList::order() const {
  // The tab's index serves as the order's index because tabsOf() makes one tab for each order, in
  // the same sequence. Null means file order.
  return knobs_.orders.empty() ? nullptr : &knobs_.orders[tabs_.index()];
}

Code RecordList::BRW_REGISTROAFILA(RecordPage::Row& row) {
  // The hot variables are copied while this row's record is in the buffer, before any column's own
  // read runs.
  row = {.position = view_.position(), .hot = {knobs_.hot.begin(), knobs_.hot.end()}};
  for (const Column& column : knobs_.columns) {
    if (column.read) {
      if (const Code code = column.read(); failed(code)) return code;
    }
    row.cells.push_back(format(column.value(), column.picture));
  }
  return Code::Ok;
}

void RecordList::BRW_REABRIRVISTA() {
  if (failed(view_.open(order() ? &order()->key : nullptr, knobs_.filter))) {
    AVISOESTANDARNUMERO(AVISO_ERRORVISTA);
  }
}

void RecordList::start(bool asPickList) {
  started_ = true;
  BRW_REABRIRVISTA();
  if (asPickList && order() && order()->locator != LOCALIZADOR_INCREMENTAL) {
    // Starts from the value that the caller left in the key's first field, so nothing may clear
    // the buffer before this.
    view_.seek({order()->key.parts.front().field});
  }
  BRW_MOSTRAR(page_.BRW_LOCALIZAR());
  BRW_TOTALES();
}

void RecordList::setFilter(Filter filter, From from) {
  knobs_.filter = std::move(filter);
  reopenAt(from);
}

void RecordList::reopenAt(From from) {
  if (!started_) return;
  // The current record is read again before the view reopens, so that there is a place to return
  // to. If it has gone, or the caller asked for Top, the list is shown from the start of the view.
  const bool fromCurrent = from == CurrentRow && BRW_RELEERACTUAL();
  BRW_REABRIRVISTA();
  BRW_MOSTRAR(fromCurrent ? locate(view_.position()) : page_.BRW_LOCALIZAR());
  BRW_TOTALES();
}

// At that very record if the view holds it; otherwise at the first that shares its name, or
// follows.
Code RecordList::locate(const Position& position) {
  if (position.empty()) return page_.BRW_REFRESCARPAGINA();
  view_.seekAt(position);
  const Code code = page_.BRW_LOCALIZAR();
  // Nothing more to do after an error, with an empty page, or when the page begins at the wanted
  // record.
  if (failed(code) || !hasRows() || page_.currentRow().position == position) return code;
  // The view does not hold the record, for instance because a new filter leaves it out. Reading it
  // from the file puts its key value in the buffer for the seek below; a record that has gone, or
  // a list without an order, goes back to the start.
  if (order() && !failed(knobs_.file.reread(position))) {
    view_.seek({order()->key.parts.front().field});
  } else {
    view_.rewind();
  }
  return page_.BRW_LOCALIZAR();
}

void RecordList::refresh() {
  if (!started_) return;
  BRW_MOSTRAR(page_.BRW_REFRESCARPAGINA());
  BRW_TOTALES();
}

void RecordList::locateRecord() {
  BRW_MOSTRAR(locate(view_.position()));
  BRW_TOTALES();
}

void RecordList::BRW_MOSTRAR(Code code) {
  ControlView& shown = control_.node().view;
  shown.rows.clear();
  for (const RecordPage::Row& row : page_.rows()) shown.rows.push_back(row.cells);
  shown.index = page_.current();
  shown.pageRows = page_.capacity();
  shown.thumb = page_.thumb();
  // The rows read so far are already in the control, but the window closes without a call to
  // onNewSelection.
  if (failed(code)) return failReading();
  // Each row passed through the buffer while the page was read, so the current one must be brought
  // back and watched before onNewSelection looks at it. With no rows this clears the buffer.
  BRW_RELEERACTUAL();
  if (knobs_.onNewSelection) knobs_.onNewSelection();
}

void RecordList::BRW_TOTALES() {
  // Skips the count when nobody wants it, or when a failed read has just closed the window.
  if (!knobs_.total || window_.hasLeft()) return;
  int64_t records = 0;
  if (failed(view_.count(records))) return failReading();
  *knobs_.total = records;
}

void RecordList::failReading() {
  // One failure closes the window; a second one on the way out shows no further warning.
  if (window_.hasLeft()) return;
  AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, knobs_.file.label());
  window_.leave();
}

bool RecordList::BRW_RELEERACTUAL() {
  if (hasRows() && !failed(knobs_.file.watch(page_.currentRow().position))) return true;
  // Clearing keeps a record that could not be read from passing for the current one.
  knobs_.file.clear();
  return false;
}

bool RecordList::requireCurrent() {
  if (!hasRows()) return false;
  if (BRW_RELEERACTUAL()) return true;
  AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, knobs_.file.label());
  refresh();
  // Still false although the refresh may have made another row current: the caller must not go on
  // to change or delete a record that the user did not choose.
  return false;
}

}  // namespace dialisis
