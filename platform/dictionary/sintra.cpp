/*
 * Defines three code tables and the two text files of entries. Towns and studies have no key
 * member, while a province can be found by its unique CODIGO.
 */
#include "platform/dictionary/sintra.h"

namespace dialisis {

CiudadSintraRecord CIU3;
// The physical name is given outright because it differs from the label.
KeyedFile CiudadesSintra({.label = "CiudadesSintra", .prefix = "CIU3", .physical = "Ciudstra.Tps"},
                         CIU3.fields());

EstudioSintraRecord EST3;
KeyedFile EstudioSintraTPS(
    {.label = "EstudioSintraTPS", .prefix = "EST3", .physical = "EsSinTPS.Tps"}, EST3.fields());

ProvSintraFile::ProvSintraFile(FileNames names, ProvinciaSintraRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodProv(this, "KeyCodProv", Key::Unique, {record.CODIGO}) {}

ProvinciaSintraRecord PRO3;
ProvSintraFile ProvSintraTPS({"ProvSintraTPS", "PRO3"}, PRO3);

LineFile CiudadSintra("CiudadSintra", "CIUSIN.TX");
LineFile EstudiosSintra("EstudiosSintra", "EstSin.TXT");

}  // namespace dialisis
