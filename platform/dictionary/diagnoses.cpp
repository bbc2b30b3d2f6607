#include "platform/dictionary/diagnoses.h"

namespace dialisis {

// A new record is added before its text is typed, so an abandoned one must not block the others.
DiagnosticosFile::DiagnosticosFile(FileNames names, DiagnosticoRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigo(this, "KeyCodigo", Key::Unique, {record.CODIGO}),
      KeyDiag(this, "KeyDiag", Key::UniqueUnlessBlank, {record.DIAGNOSTICO}) {}

DiagnosticoRecord DIA;
DiagnosticosFile Diagnosticos({"Diagnosticos", "DIA"}, DIA);

CausasFile::CausasFile(FileNames names, CausaRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigo(this, "KeyCodigo", Key::Unique, {record.CODIGO}),
      KeyCausa(this, "KeyCausa", Key::UniqueUnlessBlank, {record.CAUSA}) {}

CausaRecord CAU;
CausasFile Causas({"Causas", "CAU"}, CAU);

}  // namespace dialisis
