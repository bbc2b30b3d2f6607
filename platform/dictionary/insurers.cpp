/*
 * Defines the insurers' file three times over, with one buffer each, so three insurers can be held
 * at once.
 */
#include "platform/dictionary/insurers.h"

namespace dialisis {

// The first key's quoted name has a colon, unlike the member's.
MutualesFile::MutualesFile(FileNames names, MutualRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigoMutual(this, "Key:CodigoMutual", Key::Unique, {record.CodigoMutual}),
      KeyNombre(this, "KeyNombre", Key::Duplicates, {record.NOMBRE}) {}

MutualRecord MUT;
MutualesFile Mutuales({"Mutuales", "MUT"}, MUT);
MutualRecord ALI1;
MutualesFile AliasMutuales({"AliasMutuales", "ALI1", "Mutuales"}, ALI1);
MutualRecord ALI4;
MutualesFile AliasMut2({"AliasMut2", "ALI4", "Mutuales"}, ALI4);

}  // namespace dialisis
