/*
 * Fills the shared reportTexts from the settings file, through a table that ties each text to its
 * key, its default and its greatest length. Report::run calls it at the start of each report, and
 * the question, the progress window and the notices then read the result.
 */
#include "frame/report_texts.h"

#include "platform/system/ini.h"
#include "platform/values/text.h"

namespace dialisis {
namespace {

constexpr int kLongestFileName = 62;

// One row of the loading table. It refers to the text it fills and only views its key and default,
// so it must not outlive the call that builds it.
struct DisplayString {
  std::string& text;
  std::string_view key;
  std::string_view fallback;
  // Holds for the rows that give no length of their own; only the two longer messages do, with 127
  // and 254.
  int capacity = 63;
};

}  // namespace

// Its texts are empty until the first load. Since each load assigns them all, the title and
// question of one report do not carry over to the next.
ReportTexts reportTexts;

void CARGATEXTOSREPORTE(std::string_view settingsFile, std::string_view userLine,
                        std::string_view previewTitle, std::string_view previewQuestion) {
  ReportTexts& texts = reportTexts;
  const DisplayString strings[] = {
      {texts.ProgWinTitlePrvw, "ProgWinTitlePrvw", "Generating Report"},
      {texts.ProgWinTitlePrnt, "ProgWinTitlePrnt", "Printing Report"},
      {texts.ProgWinPctText, "ProgWinPctText", "% Completed"},
      {texts.ProgWinRecText, "ProgWinRecText", "Records Read"},
      {texts.ProgWinUsrText, "ProgWinUsrText", userLine},
      {texts.PrinterDlgTitle, "PrinterDlgTitle", "Report Destination"},
      {texts.AskPrvwDialogTitle, "AskPrvwDialogTitle", previewTitle},
      {texts.AskPrvwDialogText, "AskPrvwDialogText", previewQuestion},
      {texts.CancelAreYouSureTitle, "CancelAreYouSureTitle", "Question"},
      {texts.CancelAreYouSureText, "CancelAreYouSureText",
       "Are you sure you want to CANCEL this Report?"},
      {texts.CancelPrvwPartialTitle, "CancelPrvwPartialTitle", "Question"},
      {texts.CancelPrvwPartialText, "CancelPrvwPartialText",
       "Report Cancellation Requested!||Preview Report generated so far?", 127},
      {texts.NoDfltPrtrTitle, "NoDfltPrtrTitle", "WARNING!"},
      {texts.NoDfltPrtrText, "NoDfltPrtrText",
       "Warning:  No DEFAULT Printer Driver Found!||Printing may not occur correctly (or at all)|"
       "without a Default printer assigned.||Use CONTROL PANEL (PRINTERS) to set a|"
       "printer as your Default.||Continue with report anyway?",
       254},
      {texts.NothingToPrvwTitle, "NothingToPrvwTitle", "NOTE..."},
      {texts.NothingToPrvwText, "NothingToPrvwText", "Nothing to Preview."},
      {texts.NothingToPrntTitle, "NothingToPrntTitle", "NOTE..."},
      {texts.NothingToPrntText, "NothingToPrntText", "Nothing to Print."},
      {texts.AsciiOutTitle, "AsciiOutTitle", "Save to what Filename?"},
      {texts.AsciiOutMasks, "AsciiOutMasks", "Text|*.TXT|All Files|*.*"},
      {texts.DynLblErrTitle, "DynLblErrTitle", "Problem!"},
      {texts.DynLblErrText1, "DynLblErrText1", "Sorry!||"},
      {texts.DynLblErrText2, "DynLblErrText2", "||Does not support paper type:"},
  };
  // The name is cut before the test for blank, so a longer path is read by its first 62
  // characters.
  std::string_view file = left(clip(settingsFile), kLongestFileName);
  if (file.empty()) file = "WIN.INI";
  for (const auto& [text, key, fallback, capacity] : strings) {
    // The cut applies to defaults as well as to values from the file. The assignment works through
    // a const row because text is a reference, and it copies the characters, so nothing keeps
    // pointing at the caller's arguments.
    text = left(readIni(file, "DISPLAY STRINGS 2.0", key, fallback), capacity);
  }
}

}  // namespace dialisis
