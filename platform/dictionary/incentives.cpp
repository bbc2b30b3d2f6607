/*
 * Defines the monthly results, a second view of them and the export's work table. PROVLAB and
 * AliasPROVLAB reach the same file but keep separate buffers and keys.
 */
#include "platform/dictionary/incentives.h"

namespace dialisis {

// KeyUnica allows one record for each patient and month. ByCentreAndPeriod and ByCentreAndName put
// the centre before the parts of KeyPeriodo and KeyPaciente, so one centre's records keep the same
// order as the full lists.
ProvlabFile::ProvlabFile(FileNames names, IncRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyUnica(this, "KeyUnica", Key::Unique,
               {record.CodigoCentro, record.CodigoMutual, record.NROAFILIADO, record.Letra,
                record.Periodo}),
      KeyPeriodo(this, "KeyPeriodo", Key::Duplicates, {record.Periodo, record.NOMBREPAC}),
      KeyPaciente(this, "KeyPaciente", Key::Duplicates, {record.NOMBREPAC, record.Periodo}),
      ByCentreAndPeriod(this, "ByCentreAndPeriod", Key::ForFilter,
                        {record.CodigoCentro, record.Periodo, record.NOMBREPAC}),
      ByCentreAndName(this, "ByCentreAndName", Key::ForFilter,
                      {record.CodigoCentro, record.NOMBREPAC, record.Periodo}),
      ByInsurerAndPeriod(
          this, "ByInsurerAndPeriod", Key::ForFilter,
          {record.CodigoCentro, record.CodigoMutual, record.Periodo, record.NOMBREPAC}),
      ByCentre(this, "ByCentre", Key::ForFilter, {record.CodigoCentro}) {}

IncRecord PAM5;
ProvlabFile PROVLAB({"PROVLAB", "PAM5"}, PAM5);
// A record read into ALI27 leaves the one in PAM5 as it was.
IncRecord ALI27;
ProvlabFile AliasPROVLAB({"AliasPROVLAB", "ALI27", "PROVLAB"}, ALI27);

IncExportadoRecord PAM51;
KeyedFile TEMPRLAB({.label = "TEMPRLAB", .prefix = "PAM51", .physical = "TemprLab.TPS"},
                   PAM51.fields());

}  // namespace dialisis
