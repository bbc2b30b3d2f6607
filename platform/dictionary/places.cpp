/*
 * Defines the town and province files, each with one unique key on its code. A town carries
 * CodProvincia, the same code that KeyCodProvincia sorts the provinces by.
 */
#include "platform/dictionary/places.h"

namespace dialisis {

CiudadFile::CiudadFile(FileNames names, CiudadRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodPostal(this, "KeyCodPostal", Key::Unique, {record.CodPostal}) {}

CiudadRecord CIU;
CiudadFile Ciudad({"Ciudad", "CIU"}, CIU);

ProvinciasFile::ProvinciasFile(FileNames names, ProvinciaRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodProvincia(this, "KeyCodProvincia", Key::Unique, {record.CodProvincia}) {}

ProvinciaRecord PRO;
ProvinciasFile Provincias({"Provincias", "PRO"}, PRO);

}  // namespace dialisis
