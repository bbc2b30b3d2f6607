/*
 * Writes or deletes the current record of one file inside a transaction and turns each result into
 * an Outcome. Failures pass through failWith, which calls GUARDAERRORYDESHACE before it shows the
 * notice.
 */
#include "frame/record_services.h"

#include "frame/warnings.h"
#include "platform/data/transaction.h"

namespace dialisis {
namespace {

Outcome failWith(int32_t warning, std::string_view text1, std::string_view text2 = "") {
  GUARDAERRORYDESHACE();
  AVISOESTANDAR(warning, text1, text2);
  return Outcome::Failed;
}

}  // namespace

Outcome ACTUALIZA(KeyedFile& file) {
  // Taken before the write, so that the same record can be read again if another station has
  // changed it.
  const Position position = file.position();
  Transaction transaction;
  if (failed(transaction.begin({file}, kRecordTimeout))) {
    return failWith(AVISO_ERRORTRANSACCION, "Update", file.label());
  }
  const Code code = file.put();
  if (code == Code::ChangedByAnotherStation) {
    // Read while the file is still held: it is then certain to be there.
    if (failed(file.watch(position))) return failWith(AVISO_ERRORLECTURA, file.label());
    // Rolled back before the notice, so that the transaction does not stay open while the user
    // reads it.
    transaction.rollBack();
    AVISOESTANDARNUMERO(AVISO_CAMBIADOPOROTRAESTACION);
    return Outcome::ChangedByAnotherStation;
  }
  // The commit is tried only when the write succeeded.
  if (failed(code) || failed(transaction.commit())) {
    return failWith(AVISO_ERRORACTUALIZACION, file.label());
  }
  return Outcome::Done;
}

Outcome BORRA(KeyedFile& file) {
  Transaction transaction;
  if (failed(transaction.begin({file}, kRecordTimeout))) {
    return failWith(AVISO_ERRORTRANSACCION, "Delete", file.label());
  }
  if (failed(file.remove()) || failed(transaction.commit())) {
    return failWith(AVISO_ERRORBORRADO, file.label());
  }
  return Outcome::Done;
}

}  // namespace dialisis
