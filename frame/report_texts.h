// The texts shown around every report. They belong to the installation, whose settings file may
// replace any of them; "|" breaks the line.
#pragma once

#include <string>
#include <string_view>

namespace dialisis {

// Each is named after its key in the settings file.
struct ReportTexts {
  std::string ProgWinTitlePrvw;
  std::string ProgWinTitlePrnt;
  std::string ProgWinPctText;
  std::string ProgWinRecText;
  std::string ProgWinUsrText;
  std::string PrinterDlgTitle;
  std::string AskPrvwDialogTitle;
  std::string AskPrvwDialogText;
  std::string CancelAreYouSureTitle;
  std::string CancelAreYouSureText;
  std::string CancelPrvwPartialTitle;
  std::string CancelPrvwPartialText;
  std::string NoDfltPrtrTitle;
  std::string NoDfltPrtrText;
  std::string NothingToPrvwTitle;
  std::string NothingToPrvwText;
  std::string NothingToPrntTitle;
  std::string NothingToPrntText;
  std::string AsciiOutTitle;
  std::string AsciiOutMasks;
  std::string DynLblErrTitle;
  std::string DynLblErrText1;
  std::string DynLblErrText2;
};
extern ReportTexts reportTexts;

// Loads them all anew, from "WIN.INI" when `settingsFile` is blank. The other three arguments are
// the defaults of the texts that each report supplies.
void CARGATEXTOSREPORTE(std::string_view settingsFile, std::string_view userLine,
                        std::string_view previewTitle, std::string_view previewQuestion);

}  // namespace dialisis
