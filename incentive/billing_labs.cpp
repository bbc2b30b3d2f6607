#include "incentive/billing_labs.h"

#include <algorithm>

#include "incentive/locals.h"
#include "platform/data/transaction.h"
#include "platform/dictionary/incentive_companions.h"

namespace dialisis {
namespace {

struct Transfer {
  const char* caption;
  Ref from;
  Ref to;
  bool ticked = true;
};

Transfer transfers[] = {
    {" Peso", PAM5.PesoSeco, PAC1.Peso},
    {" Talla", PAM5.Talla, PAC1.Talla},
    {" Urea Pre-Diálisis", PAM5.UreaPre, PAC1.UreaPre},
    {" Urea Post-Diálisis", PAM5.UreaPost, PAC1.UreaPost},
    {" Hematocrito", PAM5.Hematocrito, PAC1.Hematocrito},
    {" Colesterol", PAM5.Colesterol, PAC1.Colesterol},
    {" Volumen Urinario", PAM5.VolumenUrinario, PAC1.VolumenUrinario},
    {" Albumina", PAM5.Albumina, PAC1.Albumina},
    {" Creatinina", PAM5.Creatinina, PAC1.Creatinina},
    {" Kalemia", PAM5.Kalemia, PAC1.Kalemia},
    {" NA", PAM5.Sodio, PAC1.Sodio},
    {" Nro. Protocolo", PAM5.NroProtocolo, PAC1.NroProtocolo},
    {" Bioquimico", PAM5.Bioquimico, PAC1.Bioquimico},
};

Control transferTicks() {
  Controls left, right;
  for (Transfer& transfer : transfers) {
    transfer.ticked = true;
    (2 * left.size() < std::size(transfers) ? left : right)
        .push_back(check(transfer.caption, transfer.ticked));
  }
  return row({column(left), column(right)});
}

// Null when the date will do.
const char* objectionTo(Date reported, Date period) {
  if (reported.empty()) return "Ingrese Fecha del Informe...";
  if (reported.year() != period.year())
    return "El año no coincide con el año del periodo procesado";
  if (reported.month() != period.month())
    return "El Mes no coincide con el Mes del periodo procesado";
  return nullptr;
}

// RecordNotFound when PAM5's patient has no record.
Code transferResults() {
  const Code code = PacLab.lookUp(PacLab.KeyAfiliadoMutual, {PAM5.CodigoMutual, PAM5.NROAFILIADO,
                                                             PAM5.Letra, PAM5.CodigoCentro});
  if (failed(code)) return code;
  PAC1.FechaInforme = Loc.FechaInformeLab;
  for (const Transfer& transfer : transfers) {
    if (transfer.ticked && !transfer.to.set(transfer.from)) return fail(Code::InvalidValue);
  }
  return PacLab.put();
}

bool wasTransferred(Ref field) {
  return std::ranges::any_of(transfers, [&](const Transfer& transfer) {
    return transfer.ticked && transfer.to.sameVariable(field);
  });
}

void tellWhatWasLeftOut() {
  std::string lines;
  if (!wasTransferred(PAC1.NroProtocolo)) lines += "| EL NRO DE PROTOCOLO NO FUE ACTUALIZADO..";
  if (!wasTransferred(PAC1.Bioquimico)) lines += "|EL BIOQUIMICO NO FUE ACTUALIZADO...";
  if (lines.empty()) return;
  message("IMPORTANTE: " + lines +
          "||SI UD. DESEA MODIFICAR ESTOS DATOS |REMITASE A CADA REGISTRO, MUCHAS GRACIAS");
}

// What transferResults() takes of PAM5.
std::vector<Ref> transferredFields() {
  std::vector<Ref> taken = {PAM5.CodigoMutual, PAM5.NROAFILIADO, PAM5.Letra, PAM5.CodigoCentro,
                            PAM5.NOMBREPAC};
  for (const Transfer& transfer : transfers) {
    if (transfer.ticked) taken.push_back(transfer.from);
  }
  return taken;
}

void transferMonth(Procedure& window, const Month& month) {
  Transaction transaction;
  if (failed(transaction.begin({PROVLAB, PacLab}))) {
    return window.PROC_DESHACERYSALIR("Error al loguear Tablas para efectuar la exportación...");
  }
  bool processed = false;
  // Told after the commit, so that no other station waits for the user to read them.
  std::vector<std::string> withoutRecord;
  const auto transfer = [&]() -> Failure {
    processed = true;
    const Code code = transferResults();
    if (code == Code::RecordNotFound) {
      withoutRecord.push_back(PAM5.NOMBREPAC.str());
    } else if (failed(code)) {
      return "Error al actualizar registro del paciente: " + PAM5.NOMBREPAC.str();
    }
    return {};
  };
  if (!processAndCommit(window, transaction, month.filter(), transfer, transferredFields()) ||
      !processed) {
    return;
  }

  for (const std::string& name : withoutRecord) {
    message("No se pudo actualizar el laboratorio del paciente: " + name +
            "|Puede que NO posea registros anteriores de laboratorio del mismo...");
  }
  message("PROCESO FINALIZADO...");
  tellWhatWasLeftOut();
}

}  // namespace

bool confirmBillingUpdate() {
  return confirm(
      {.text =
           "Este proceso actualizará los registros de laboratorios de facturación de TODOS los pacientes incluídos en el periodo"
           "|especificado bajo el INCENTIVO 5.5  "
           "||SOLO SE ACTUALIZARAN DATOS SOBRE REGISTROS DE LABORATORIO DE FACTURACIÓN YÁ HABILITADOS."
           "||Si algún paciente NO posee registro previo de laboratorio de Facturación, el presente proceso NO transferirá ningún dato.",
       .yes = "Continuar",
       .no = "Cancelar",
       .byDefault = BUTTON_NO});
}

void WINOTROSDATOS(Date periodo) {
  Procedure window("Datos ");
  Loc.OtrosDatosAceptado = false;
  const Control date = entry("&Fecha Informe Laboratorio:", Loc.FechaInformeLab, "@d6b");
  const auto proceed = [&] {
    if (const char* objection = objectionTo(Loc.FechaInformeLab, periodo)) {
      message(objection);
      return date.focus();
    }
    Loc.OtrosDatosAceptado = true;
    window.close();
  };
  window.run(column({date, group("Se actualizarán los siguientes datos:", {transferTicks()}),
                     row({stretch(), button("C&ontinuar", proceed).icon(Icon::Accept),
                          window.exitButton("&Cancelar").icon(Icon::Cancel)})}));
}

void updateBillingLabs(Procedure& window, const Month& month) {
  Loc.FechaInformeLab = {};
  WINOTROSDATOS(month.periodo);
  if (Loc.OtrosDatosAceptado) transferMonth(window, month);
}

}  // namespace dialisis
