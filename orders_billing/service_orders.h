// The service orders that PAMI and PNC have authorised.
#pragma once

#include "frame/module.h"

namespace dialisis {

// The exchange folder of the orders as text, which the list makes.
inline constexpr char kOrdersFolder[] = "REPOP";

// The list of the centre's orders. Updating them ends it, and starts it again on a new thread.
EXPORTED void PAMIOPSAUT();
// Starts the list on a new thread and returns at once.
EXPORTED void RECUPERAVISTAOP();
// Corrects an order, until the next update replaces it.
EXPORTED void UPOPSPAMI();
// Prints the centre's orders, and writes them as text for a spreadsheet.
EXPORTED void IMPRIMEOPS();

}  // namespace dialisis
