/*
 * Refills `TEMPRLAB` from the records that a month has in `PROVLAB`, commits, and copies the table
 * to the insurer's file. `exportToConfederation` drives it: one transaction covers the emptying
 * and the refilling, and a second one, in `copyExportTable`, covers the copy. `PAM5` holds the
 * record read and `PAM51` the record written, so each row passes between these two shared buffers.
 * The copy is made only after the commit, and only when a row was added.
 */
#include "incentive/confederation.h"

#include "frame/exchange.h"
#include "platform/data/transaction.h"
#include "platform/dictionary/insurers.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

constexpr char kPamiFolder[] = "PAMI";
constexpr char kOthersFolder[] = "COBVS";

// PAMI has a file for each period; any other insurer has one, which every export replaces.
std::string fileNameOf(const Month& month) {
  // Centre 1234 gives "12340324.INC" for PAMI in March 2024, and "123415INC.TPS" for insurer 15 in
  // whatever month.
  const std::string centre = std::to_string(GLO.Cuenta);
  if (month.cobertura != kPami) return centre + std::to_string(month.cobertura) + "INC.TPS";
  return centre + format(month.periodo.month(), "@n02") +
         format(month.periodo.year() % 100, "@n02") + ".INC";
}

// A record that lacks one of these is left out without a message, and the export goes on with the
// next.
bool isComplete(const IncRecord& record) {
  return record.CodigoCentro != 0 && record.NROAFILIADO != 0 && !record.NOMBREPAC.empty() &&
         !record.FECHA.empty();
}

std::string cannotAdd(Code code) {
  return "Error al agregar registro en temporal de Exportación..." +
         std::to_string(static_cast<int>(code));
}

// Every station exports through the same table, and one may have refilled it since the commit.
Code copyExportTable(const Month& month, const std::string& path) {
  Transaction hold;
  if (const Code code = hold.begin({TEMPRLAB}); failed(code)) return code;
  TEMPRLAB.start();
  if (const Code code = TEMPRLAB.next(); failed(code)) return code;
  // The first row answers for the whole table, because a refill empties it and adds the rows of
  // one month. An empty table has already failed at `next`.
  if (PAM51.CodigoCentro != GLO.Cuenta || PAM51.CodigoMutual != month.cobertura ||
      PAM51.Periodo != month.periodo) {
    return fail(Code::ChangedByAnotherStation);
  }
  return TEMPRLAB.copyTo(path);
}

void publishExportTable(Procedure& window, const Month& month) {
  const bool isPami = month.cobertura == kPami;
  const char* folder = isPami ? kPamiFolder : kOthersFolder;
  const std::string name = fileNameOf(month);
  const std::string path = exchangePath(folder, name);

  const Code code = copyExportTable(month, path);
  // Denied access with no file in place goes to the general report below, which leaves the window
  // open.
  if (code == Code::AccessDenied && fileExists(path)) {
    message("Error al eliminar archivo anterior de exportación...El proceso abortará");
    return window.leave();
  }
  if (failed(code)) return reportFailure("ERROR AL TRANSFERIR ARCHIVO");
  message(isPami ? "SE HA GENERADO UN ARCHIVO CORRESPONDIENTE AL PERIODO: " +
                       format(month.periodo, "@d14")
                 : "ARCHIVO TRANSFERIDO");
  message("Ubicación Física: " + exchangePath(folder) + "||Nombre Archivo: " + name);
}

}  // namespace

void makeConfederationFolders() {
  makeExchangeFolder(kPamiFolder, "Error al crear carpeta PAMI DE EXPORTACIÓN...");
  makeExchangeFolder(
      kOthersFolder,
      "Error al crear carpeta COBVS DE EXPORTACIÓN de Integración de datos Coberturas Varias...");
}

void exportToConfederation(Procedure& window, const Month& month) {
  Transaction transaction;
  if (failed(transaction.begin({PROVLAB, TEMPRLAB}))) {
    return window.PROC_DESHACERYSALIR("Error al loguear Tablas para efectuar la exportación...");
  }
  // Belongs to the same transaction as the additions, so that undoing it also brings the former
  // rows back.
  if (failed(TEMPRLAB.removeAll())) {
    return window.PROC_DESHACERYSALIR(
        "Error al eliminar registros anteriores en Temporal de exportación");
  }
  // Fields that the copier does not write keep these blanks in the rows added, since nothing else
  // in this function clears them.
  TEMPRLAB.clear();
  const FieldCopier copier = exportedFields(PAM5.fields(), PAM51.fields());
  // What another program left in a field is never sent changed, nor taken as blank to skip it.
  const std::vector<Ref> taken = copier.sources();
  int64_t record = 0;
  bool exported = false;
  const auto add = [&]() -> Failure {
    if (failed(PROVLAB.checkStored(taken, ++record))) {
      return cannotAdd(lastError().code) + "|" + lastError().message;
    }
    if (!isComplete(PAM5)) return {};
    exported = true;
    copier.copy();
    const Code code = TEMPRLAB.add();
    return failed(code) ? Failure(cannotAdd(code)) : Failure();
  };
  if (!processAndCommit(window, transaction, month.filter(), add)) return;
  // The emptied table is committed by now, but the file of an earlier export stays as it was. A
  // month whose records are all incomplete ends here too.
  if (!exported) return message("PERIODO DE EXPORTACIÓN NO HALLADO...Archivo NO generado");
  publishExportTable(window, month);
}

FieldCopier exportedFields(const Fields& from, const Fields& to) {
  return {from, to, {"OtraSerologia", "FechaOtraSerologia"}};
}

}  // namespace dialisis
