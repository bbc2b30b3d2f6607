// The standard warnings: every common failure and confirmation, by number, with its fixed text.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/windows/message.h"

namespace dialisis {

enum : int32_t {
  AVISO_ARCHIVOINVALIDO = 1,
  AVISO_CLAVEINVALIDA,
  AVISO_ERRORRECONSTRUCCION,
  AVISO_ERRORCREACION,
  AVISO_ERRORAPERTURACREADO,
  AVISO_PROCEDIMIENTONODEFINIDO,
  AVISO_LECTURAORDENADA,
  AVISO_RANGOMENOR,
  AVISO_RANGOMAYOR,
  AVISO_RANGOENTRE,
  AVISO_VALORNOENARCHIVO,
  AVISO_INTEGRIDADCAMBIO,
  AVISO_INTEGRIDADBORRADO,
  AVISO_ERRORAGREGANDO,
  AVISO_ERRORACTUALIZACION,
  AVISO_REINTENTARGRABAR,
  AVISO_ERRORBORRADO,
  AVISO_REINTENTARBORRAR,
  AVISO_AGREGARNOPERMITIDO,
  AVISO_CAMBIARNOPERMITIDO,
  AVISO_BORRARNOPERMITIDO,
  AVISO_CREACIONNOPERMITIDA,
  AVISO_CONFIRMARCANCELAR,
  AVISO_CLAVEDUPLICADA,
  AVISO_ERRORAUTONUMERACION,
  AVISO_ERRORCARGA,
  AVISO_DETENERCARGA,
  AVISO_CARGAVACIA,
  AVISO_LIMITEARCHIVO,
  AVISO_ERRORACCESO,
  AVISO_ERRORPROCESO,
  AVISO_CONFIRMARBORRADO,
  AVISO_GUARDARCAMBIOS,
  AVISO_ERRORTRANSACCION,
  AVISO_ERRORLECTURA,
  AVISO_ERRORVISTA,
  AVISO_REGISTROAGREGADO,
  AVISO_CAMBIADOPOROTRAESTACION,
};

// Shows the warning, with the saved error or else the last one, and gives the Button pressed; 0 for
// an unknown number. Warnings 1, 3, 4, 5 and 22, and 2 answered No, end the application.
int32_t AVISOESTANDAR(int32_t number, std::string_view text1, std::string_view text2);
int32_t AVISOESTANDARTEXTO(int32_t number, std::string_view text1);
int32_t AVISOESTANDARNUMERO(int32_t number);

// Keeps the last error for the next warning, and rolls back the open transaction.
void GUARDAERRORYDESHACE();

// A plain message with the cause of the last error on a line under it. Rolls back first, so that no
// other station waits for the user to read it.
void reportFailure(std::string_view text);

struct Question {
  std::string text;
  std::string title = "ATENCIÓN !!";
  // The captions of its two buttons.
  std::string yes = "SI";
  std::string no = "NO";
  Button byDefault = BUTTON_YES;
  // Asked with the Abort and Ignore buttons, which puts the no first.
  bool noFirst = false;
};

// Beeps and asks with the exclamation icon. Esc answers no.
bool confirm(const Question& question);
bool confirm(std::string text, std::string title = Question().title, Button byDefault = BUTTON_YES);

}  // namespace dialisis
