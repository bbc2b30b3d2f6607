/*
 * Defines the shared variables and binds one of them to a name.
 */
#include "platform/dictionary/globals.h"

#include "platform/data/view.h"

namespace dialisis {

int32_t GlobalRequest = 0;
int32_t GlobalResponse = 0;
int32_t VCRRequest = 0;
Globals GLO;

namespace {
// The comma operator lets an initialiser make the call at start-up, after GLO is defined.
const bool bound = (bindGlobal("GLO:Cuenta", GLO.Cuenta), true);
}

}  // namespace dialisis
