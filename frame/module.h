#pragma once

#include <cstdint>

#include "platform/values/date.h"

// Marks one of the module's procedures, which the main program finds by its C name.
#ifdef _WIN32
#define EXPORTED extern "C" __declspec(dllexport)
#else
#define EXPORTED extern "C"
#endif

namespace dialisis {

// The procedures that take parameters. A C name does not tell its types, so the module and the main
// program both compile against these. Texts are UTF-8.
EXPORTED void BROWSEDATOSDIAL(int16_t insurer, double affiliate, const char* letter,
                              int16_t centre);
EXPORTED void IMPDECJB(Date period);
EXPORTED void IMPDECJURPACPROFE(double affiliate, const char* letter, int16_t insurer);
EXPORTED void IMPESTADISTICAS1(double insurer);
EXPORTED void IMPINC55EXCEL(Date period, int16_t insurer);
EXPORTED void IMPINFDIALISIS(int16_t insurer, double affiliate, const char* letter, int16_t centre,
                             Date period);
EXPORTED void IMPINFMEDPACIENTE(int16_t insurer, double affiliate, const char* letter,
                                int16_t centre, Date period);
EXPORTED void IMPRES55ANUAL(Date first, Date last, const char* name);
EXPORTED void INFORMEANUALLABS(int16_t centre, int16_t insurer, double affiliate,
                               const char* letter, const char* name);
EXPORTED void REPMOVIBAJASPTES(Date from, Date to);
EXPORTED void SELPTEDECJURADA(int16_t insurer);
EXPORTED void VSG(int16_t centre, double affiliate);
EXPORTED void WINALERTA(uint8_t serology);
EXPORTED void WINIMPORTMASIVAINC55(Date period, double insurer);
EXPORTED void WINOTROSDATOS(Date period);

}  // namespace dialisis
