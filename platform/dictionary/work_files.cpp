/*
 * Defines the text work files, each from a label and a file name; CtEmula alone lies in a
 * subfolder, CtrlEmu.
 */
#include "platform/dictionary/work_files.h"

namespace dialisis {

LineFile InterfaseInc55("InterfaseInc55", "InterF55.txt");

LineFile Padron1("Padron1", "PADC1.TXT");

LineFile Log2("Log2", "Log2.txt");

LineFile TempExcel("TempExcel", "TmpExcel.");

LineFile CtEmula("CtEmula", "CtrlEmu/CtEmula.txt");

LineFile Anexo("Anexo", "Anexo.txt");

LineFile Anexo1("Anexo1", "Anexo1.txt");

LineFile AltasProfe("AltasProfe", "APROFE.TXT");

}  // namespace dialisis
