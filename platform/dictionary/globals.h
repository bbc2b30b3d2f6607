// The variables that the main program and the module share.
#pragma once

#include <cstdint>
#include <string>

namespace dialisis {

enum : int32_t { REQ_AGREGAR = 1, REQ_CAMBIAR = 2, REQ_BORRAR = 3, REQ_SELECCIONAR = 4 };
enum : int32_t { RESP_COMPLETADO = 1, RESP_CANCELADO = 2 };

// Set by the caller just before the call; the callee takes and clears it.
extern int32_t GlobalRequest;
// Set by a procedure as it leaves.
extern int32_t GlobalResponse;
// 0, or the toolbar command with which a form was left.
extern int32_t VCRRequest;

struct Globals {
  // The centre in use.
  int16_t Cuenta = 0;
  // The data folder, which is also the current folder. Never cut: a shortened path is another one.
  std::string PathArchivos;
  // The name of the pre-emulation work file.
  std::string CtEmula;
};
extern Globals GLO;

}  // namespace dialisis
