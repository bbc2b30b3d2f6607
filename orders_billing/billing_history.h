#pragma once

#include "frame/module.h"

namespace dialisis {

// The archived invoices of the centre in use with their lines, and the transfer that archives more.
EXPORTED void HISTORIARFACTURACION();

}  // namespace dialisis
