// The insurers ("coberturas"), which other programs maintain.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

inline constexpr int16_t kPami = 27;
// Non-contributory pensions (PNC), whose service orders come with PAMI's.
inline constexpr int16_t kIncluirSalud = 2728;

#define MUTUAL_FIELDS(FIELD)   \
  FIELD(CodigoMutual, int16_t) \
  FIELD(NOMBRE, Text<100>)     \
  FIELD(Memo, Text<64000>)
DECLARE_RECORD(MutualRecord, MUTUAL_FIELDS);

struct MutualesFile : KeyedFile {
  MutualesFile(FileNames names, MutualRecord& record);
  Key KeyCodigoMutual, KeyNombre;
};
extern MutualRecord MUT;
extern MutualesFile Mutuales;
// The same file through buffers of their own.
extern MutualRecord ALI1;
extern MutualesFile AliasMutuales;
extern MutualRecord ALI4;
extern MutualesFile AliasMut2;

}  // namespace dialisis
