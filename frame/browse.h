// The browse pattern: a window around a RecordList, whose buttons, keys, popup menu and toolbar
// commands call the file's form or pick a record.
#pragma once

#include "frame/record_list.h"

namespace dialisis {

// Every button of its window first reads the current record again.
class Browse : public Procedure {
 public:
  explicit Browse(ListKnobs knobs);

  RecordList list;

  // The list, under its tabs when it has several orders.
  Control listWithTabs() const;
  // The pattern's buttons on the left; on the right `others`, Select and the exit button.
  Control buttons(const Controls& others = {}, std::string exitCaption = "Salir");
  // For a window that places them itself.
  const Control insertButton;
  const Control changeButton;
  const Control deleteButton;
  const Control selectButton;

  // The first page is read before onOpen runs, and the list has the focus.
  void run(const Control& content);
  // With nothing but the list and its buttons.
  void run() { run(column({listWithTabs(), buttons()})); }

 private:
  bool isPickList() const { return list.knobs().selects && request == REQ_SELECCIONAR; }
  Control editButton(const std::string& caption, int32_t formRequest);
  void edit(int32_t formRequest);
  bool prepareRecord(int32_t formRequest);
  void select();

  bool handleListInput(const Input& input);
  const Control* buttonFor(const Input& input) const;
  void showPopup();
  Toolbar BRW_PREPARARBARRA() const;
};

}  // namespace dialisis
