/*
 * Fills PAM5 with the slower-changing results of the same patient's record one month earlier. The
 * earlier record is read through AliasPROVLAB into ALI27, so the record being edited in PAM5 is
 * not overwritten by the read. Only the fields in kCarriedOver are copied, once their stored
 * values have passed a check.
 */
#include "incentive/previous_month.h"

#include <algorithm>
#include <functional>

#include "frame/pass.h"
#include "frame/questions.h"
#include "platform/dictionary/globals.h"
#include "platform/dictionary/incentives.h"
#include "platform/values/picture.h"

namespace dialisis {
namespace {

// A field not listed, such as Hematocrito or UreaPre, keeps what PAM5 already holds. The same list
// drives the check and the copy, so one added here is covered by both.
const Ref kCarriedOver[] = {
    PAM5.PesoSeco,
    PAM5.Talla,
    PAM5.Ferremia,
    PAM5.FechaFerremia,
    PAM5.Ferritina,
    PAM5.FechaFerritina,
    PAM5.Parathormona,
    PAM5.FechaParathormona,
    PAM5.Albumina,
    PAM5.FechaAlbumina,
    PAM5.Colesterol,
    PAM5.FechaColesterol,
    PAM5.UreaPlasmatica,
    PAM5.FechaUreaPlasmatica,
    PAM5.UreaLiqDrenado,
    PAM5.FechaUreaLiqDrenado,
    PAM5.VolumenDrenado,
    PAM5.FechaVolumenDrenado,
    PAM5.UreaUrinaria,
    PAM5.FechaUreaUrinaria,
    PAM5.VolumenUrinario,
    PAM5.FechaVolumenUrinario,
    PAM5.Hbsag,
    PAM5.FechaHbsag,
    PAM5.AntiHbsag,
    PAM5.FechaAntiHbsag,
    PAM5.AntiVHC,
    PAM5.FechaAntiVHC,
    PAM5.AntiHIV,
    PAM5.FechaAntiHIV,
    PAM5.OtraSerologia,
    PAM5.FechaOtraSerologia,
    PAM5.TipoAccesoVascular,
    PAM5.FechaAccesoVascular,
    PAM5.KTV,
    PAM5.ListaEspera,
    PAM5.HCB,
};

bool isCarriedOver(const Field& field) {
  return std::ranges::any_of(kCarriedOver,
                             [&](Ref each) { return each.sameVariable(field.variable); });
}

// Going to the first of the month before stepping back avoids days that the earlier month lacks:
// 31 March becomes 1 March, then 1 February. January gives December of the year before.
Date previousMonth() { return PAM5.Periodo.firstOfMonth().plusMonths(-1); }

}  // namespace

bool confirmCarryOver() {
  return confirm(
      "Este proceso completará los últimos|resultados de análisis registrados |durante el periodo: " +
      format(previousMonth(), "@d14") +
      "|cuya perioricidad sea trimestral y/o semestral,"
      "|como así tambien la última información "
      "|registrada respecto del cateter"
      "||DESEA CONTINUAR ?");
}

Code carryOverPreviousMonth() {
  const Code code = AliasPROVLAB.lookUp(
      AliasPROVLAB.KeyUnica,
      {GLO.Cuenta, PAM5.CodigoMutual, PAM5.NROAFILIADO, PAM5.Letra, previousMonth()});
  if (failed(code)) return code;
  Fields carried = PAM5.fields();
  // Narrows the full set of PAM5's fields to the listed ones, matched by variable and not by
  // value.
  std::erase_if(carried, std::not_fn(isCarriedOver));
  // A value that reading changed is not carried into the new month as another value.
  const std::vector<Ref> taken(std::begin(kCarriedOver), std::end(kCarriedOver));
  // The check comes before the copy, so one bad value stops the import while PAM5 is still
  // untouched.
  if (failed(AliasPROVLAB.checkStored(sameFieldsIn(AliasPROVLAB, PROVLAB, taken),
                                      AliasPROVLAB.position().row))) {
    return fail({Code::InvalidValue, cannotRead(PROVLAB)});
  }
  FieldCopier(ALI27.fields(), carried).copy();
  return code;
}

}  // namespace dialisis
