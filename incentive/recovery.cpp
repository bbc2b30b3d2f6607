/*
 * Reloads into PROVLAB the results held in a file that was exported earlier. The window takes the
 * path and the insurer; the button then loads the file as TEMPRLAB, finds its period, asks for a
 * confirmation that names it, and adds the records in one transaction. The period is read again
 * inside that transaction, because the table is not held while the user decides. A record of
 * another centre or insurer ends the run with a rollback.
 */
#include "incentive/recovery.h"

#include "frame/code_lookup.h"
#include "frame/input_file.h"
#include "incentive/confederation.h"
#include "platform/data/transaction.h"
#include "platform/dictionary/insurers.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

constexpr char kNotAnExport[] =
    "Se ha producido un error al verificar el archivo...|Puede ser que el archivo seleccionado no sea el correcto ... |EL PROCESO ABORTARÁ";

// That of the export table's first record that has one; empty when none has.
Code readPeriod(Date& period) {
  // A view of its own keeps the search for a dated record apart from the later loop over TEMPRLAB.
  View dated(TEMPRLAB);
  Code code = dated.open(nullptr, {"PAM51:Periodo"});
  if (!failed(code)) code = dated.next();
  period = failed(code) ? Date() : PAM51.Periodo;
  // Running out of records counts as success with an empty date, so callers can tell a file
  // without a period from one that could not be read.
  return code == Code::NoMoreRecords ? succeed() : code;
}

bool confirmRecovery(Date period) {
  return confirm(
      {.text =
           "Este proceso recuperará datos eliminados en el sistema y previamente exportados a CADRA correspondientes al periodo: " +
           format(period, "@d14") + "||Desea continuar ?",
       .yes = "Si",
       .no = "No"});
}

// The controls edit `path_` and `cobertura_` directly, so recover() finds in them what the user
// entered. The object has to live as long as its window runs.
class Recovery {
 public:
  void run();

 private:
  void recover();
  bool loadExportTable();
  Date verifiedPeriod();
  void addRecords(Date period);

  Procedure window_{"RECUPERAR DATOS INCENTIVO 5.5", {Mutuales, PROVLAB, TEMPRLAB}};
  std::string path_;
  int16_t cobertura_ = kPami;
};

void Recovery::run() {
  const std::string centre = std::to_string(GLO.Cuenta);
  // The file pattern begins with the centre's number: for centre 27 it is 27*INC.TPS;27*.INC.
  const Control file = fileEntry(
      {.prompt = "Especifique la ubicación del temporal con datos Inc.55 remitido a CADRA:",
       .path = path_,
       .dialogTitle = "Seleccione el archivo",
       .kinds = "Envíos del centro|" + centre + "*INC.TPS;" + centre + "*.INC|Todos|*.*",
       .inCapitals = true});
  CodeLookup insurer(
      {.prompt = "&Cobertura:", .code = cobertura_, .picture = "@n_4b", .table = insurers()});
  insurer.show();
  window_.run(column(
      {label(
           "Este proceso recupera datos eliminados en el sistema correspondientes al incentivo 5.5 del archivo remitido a Confederación"),
       heading(
           "NO SE RECUPERARÁN LOS RESULTADOS DE LABORATORIO  DE EXPORTACIÓN A LA SECCIÓN FACTURACIÓN "),
       group("", {fields({file, insurer.control()})}),
       row({stretch(), button("&Recuperar Información", [this] { recover(); }).icon(Icon::Run),
            window_.exitButton()})}));
}

// Each step runs only if the one before succeeded. The path and insurer are checked before
// loadExportTable, because that replaces the contents of TEMPRLAB even if the user then answers
// no.
void Recovery::recover() {
  if (!fileExists(path_)) return message("La ubicación especificada es incorrecta");
  if (cobertura_ == 0) {
    return message("Especifique la cobertura del Incentivo que desea recuperar ....");
  }
  if (!loadExportTable()) return;
  const Date period = verifiedPeriod();
  if (!period.empty() && confirmRecovery(period)) addRecords(period);
}

bool Recovery::loadExportTable() {
  // The replacement runs inside `without`, so that this window does not itself keep TEMPRLAB open
  // while its file is exchanged.
  const Code code = window_.files.without(TEMPRLAB, [this] { return TEMPRLAB.replaceWith(path_); });
  if (code == Code::InvalidFile) {
    reportFailure(kNotAnExport);
  } else if (code == Code::AccessDenied) {
    message(
        "Error al eliminar archivo temporal anterior ... Re-intente la operación en unos segundos");
  } else if (failed(code)) {
    reportFailure("Error al transferir archivo para realizar el proceso especificado");
  }
  return !failed(code);
}

// Empty, after saying why, when there is none.
Date Recovery::verifiedPeriod() {
  // Only reads, so there is nothing to commit. Being local, the transaction is gone before the
  // question is asked.
  Transaction transaction;
  Date period;
  if (failed(transaction.begin({TEMPRLAB}))) {
    window_.PROC_DESHACERYSALIR("Error al loguear archivo temporal de procesos... abortando");
  } else if (failed(readPeriod(period))) {
    reportForeignFailure(kNotAnExport);
  } else if (period.empty()) {
    // Rolled back before the message, so that no transaction stays open while the box waits for
    // the user.
    transaction.rollBack();
    message(kNotAnExport);
  }
  return period;
}

void Recovery::addRecords(Date period) {
  Transaction transaction;
  if (failed(transaction.begin({PROVLAB, TEMPRLAB}))) {
    return window_.PROC_DESHACERYSALIR("Error al loguear Tablas para efectuar la exportación...");
  }
  const auto refuse = [&](std::string text) {
    transaction.rollBack();
    message(std::move(text));
  };
  // Another station may have exported into the table while the question was open, or another
  // program changed it. Having read it, the transaction keeps it as it is until the records are in.
  Date now;
  if (failed(readPeriod(now)) || failed(TEMPRLAB.checkForeign(TEMPRLAB.physicalName()))) {
    return reportForeignFailure(kNotAnExport);
  }
  // The user agreed to one period only: if the question named March and the table now holds April,
  // nothing is added.
  if (now != period) return refuse(kNotAnExport);

  // The pairing of fields is worked out once and then used for every record.
  const FieldCopier copier = exportedFields(PAM51.fields(), PAM5.fields());
  const ReadAhead ahead(TEMPRLAB);
  // Without this, fields that the export does not carry would take into the new records whatever
  // PAM5 held before.
  PROVLAB.clear();
  Code code;
  // `code` keeps the reason why the loop ended, which the test after it needs.
  for (TEMPRLAB.start(); !failed(code = TEMPRLAB.next()); yield()) {
    // Tested for each record, as a later one may differ from the first; the records already added
    // are then rolled back with the rest.
    if (PAM51.CodigoCentro != GLO.Cuenta || PAM51.CodigoMutual != cobertura_) {
      return refuse(
          "Está intentando importar datos que no pertenecen a este Centro de Diálisis|El Proceso abortará");
    }
    copier.copy();
    if (failed(code = PROVLAB.add())) {
      return window_.PROC_DESHACERYSALIR("Error al agregar registro ..." +
                                         std::to_string(static_cast<int>(code)));
    }
  }
  // Only NoMoreRecords means that the whole table was read. Any other code is a read error, and
  // committing then would leave part of the records in.
  if (code != Code::NoMoreRecords || failed(transaction.commit())) {
    return window_.PROC_ERRORTRANSACCION();
  }
  message("PROCESO FINALIZADO...");
}

}  // namespace

void RECUPERAINC55() { Recovery().run(); }

}  // namespace dialisis
