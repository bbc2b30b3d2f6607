/*
 * Defines four record files without key members and one text file. Each record stands before its
 * file, whose construction calls fields() on it.
 */
#include "platform/dictionary/other_programs.h"

namespace dialisis {

Provlab0814Record PRO2;
KeyedFile PROVLAB0814({"PROVLAB0814", "PRO2"}, PRO2.fields());

DiagnosticoAnaliticoRecord OTR14;
KeyedFile OtrosDiagAnalitico({"OtrosDiagAnalitico", "OTR14"}, OTR14.fields());

BajaPamiRecord BAJ1;
KeyedFile BajasPami({"BajasPami", "BAJ1"}, BAJ1.fields());

ParametroRecord PAR;
KeyedFile Parametros({"Parametros", "PAR"}, PAR.fields());

LineFile PAMIOPSTXT("PAMIOPSTXT", "PamOps.txt");

}  // namespace dialisis
