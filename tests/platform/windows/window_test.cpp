/*
 * Drives windows and message boxes through the simulated user of the Station fixture. A test opens
 * a window bound to the fixture's variables, sends it input, and then compares the variables, the
 * focus or the texts shown. Opening returns as soon as the procedure waits for input, so the
 * window is still running while the test acts on it. Procedures left open at the end are stopped
 * when the user is destroyed.
 */
#include "platform/windows/window.h"

#include "platform/windows/message.h"
#include "tests/support/station.h"

namespace dialisis {
namespace {

// Holds the variables that the controls edit, as they must outlast the windows of a test.
class Windows : public Station {
 protected:
  void show(
      const Control& content, std::function<void(Window&)> onOpen = [](Window&) {}) {
    // Captures copies, because the procedure is still inside run() after show() has returned and
    // its parameters are gone.
    user.open([=] {
      Window window("Prueba");
      window.onOpen = [&] { onOpen(window); };
      window.run(content);
    });
  }

  Decimal<7, 2> weight;
  double ktv = 1.23456;
  Text<20> name{"Un nombre muy largo"};
  uint8_t choice = 0;
};

TEST_F(Windows, TypedTextIsAcceptedBeforeAButtonActsAndARefusalStopsIt) {
  std::vector<std::string> seen;
  show(column(
      {entry("Peso:", weight, "@n6.2"), button("Ver", [&] { seen.push_back(weight.str()); })}));
  user.edit("Peso:", "11,5").press("Ver");
  const int beeps = user.beeps();
  // Both texts are refused, with a beep each: the first is no number, and 1234 is too wide for the
  // picture although the variable could hold it. Neither the button nor the closing goes through.
  user.edit("Peso:", "1x").press("Ver").edit("Peso:", "1234").close();
  EXPECT_THAT(seen, ElementsAre("11.5"));
  EXPECT_EQ(user.beeps(), beeps + 2);
  EXPECT_EQ(user.focused(), "Peso:");
  // The refused text is gone and the entry shows the stored value again.
  EXPECT_EQ(user.sees("Peso:"), "11.50");
}

TEST_F(Windows, PassingThroughAnEntryKeepsWhatItsPictureDoesNotShow) {
  show(fields({entry("KT/V:", ktv, "@n6.2"), entry("Nombre:", name, "@s5")}));
  // Typing back exactly what is shown counts as no change, so the hidden decimals of 1.23456
  // survive.
  user.key(KeyCode::Tab).key(KeyCode::Tab).type("KT/V:", "1.23");
  EXPECT_EQ(ktv, 1.23456);
  EXPECT_EQ(name, "Un nombre muy largo");
}

TEST_F(Windows, TextUnderANumberPictureTakesOnlyNumbers) {
  show(entry("BMI:", name, "@n6.2b"));
  // The comma is stored as a point, and the refused word leaves the earlier number in place.
  user.type("BMI:", "24,5").type("BMI:", "alto");
  EXPECT_EQ(name, "24.5");
  user.type("BMI:", "");
  EXPECT_EQ(name, "");
}

TEST_F(Windows, TabFollowsItsOrderAndPassesOverWhatCannotBeWorked) {
  const Control hidden = check("Oculta", choice).visibleWhen([this] { return choice == 2; });
  const Control last = entry("Peso:", weight, "@n6.2");
  show(column({entry("Fijo:", ktv, "@n6.2").readOnly(),
               sheet({tab("Uno", {options("Tipo:", choice, {{"A", 1}, {"B", 2}}), hidden}),
                      tab("Dos", {entry("Nombre:", name, "@s20")})}),
               last.onAccept([&] { hidden.focus(); })}),
       [&](Window& window) { window.setTabOrder({last}); });
  // The round passes over Fijo:, which is read-only, Oculta, which is hidden, and Nombre:, whose
  // tab is not in front.
  for (const char* focused : {"Solapas", "Tipo:", "Peso:"}) {
    EXPECT_EQ(user.key(KeyCode::Enter).focused(), focused);
  }
  // Choosing B makes Oculta visible, but on the tab that is then left. Accepting Peso: gives it
  // the focus, which has to bring its tab back.
  user.choose("Tipo:", "B").showTab("Dos");
  EXPECT_EQ(user.type("Peso:", "70").focused(), "Oculta");
}

TEST_F(Windows, ProcedureStartedByAnotherRunsOnceThatOneHasEnded) {
  std::string order;
  user.open([&] {
    // Had this run at once, the message would read just "second", since the text is put together
    // when the inner procedure runs.
    startProcedure([&] { message(order += "second"); });
    order += "first, ";
  });
  EXPECT_TRUE(user.dismiss("first, second").finished());
}

// A value quoted from a file can be of any size; the box shows a readable part of it.
TEST_F(Windows, MessageCutsWhatWouldOutgrowTheScreen) {
  const std::string digits(700'000, '7');
  const std::string name = "Ñandú " + std::string(200, 'a');
  std::string lines;
  for (int i = 1; i <= 30; ++i) lines += std::to_string(i) + "|";
  std::string words;
  for (int i = 0; i < 400; ++i) words += "palabra ";
  // A long line is cut after 600 characters, here 75 whole words of eight.
  const std::string line = words.substr(0, 600) + "...";
  std::string longLines;
  for (int i = 0; i < 30; ++i) longLines += words + "|";
  // An unbroken word is cut after 160 characters: "CODIGO.." takes 8 and leaves 152 digits. A text
  // keeps its first 20 lines, and 1000 characters at most. The leading bar in each expected text
  // stands after an empty title.
  const struct {
    std::string text, shown;
  } kCases[] = {
      {"Error al agregar CIUDAD |CODIGO.." + digits + "|NOMBRE:  B ",
       "|Error al agregar CIUDAD |CODIGO.." + digits.substr(0, 152) + "...|NOMBRE:  B "},
      {name, "|Ñandú " + std::string(160, 'a') + "..."},
      {lines, "|" + lines.substr(0, lines.find("21|")) + "..."},
      {words, "|" + line},
      {longLines, "|" + (line + "|" + line + "|").substr(0, 1000) + "..."},
      {"Sin cambios|  dos  blancos ", "|Sin cambios|  dos  blancos "},
  };
  for (const auto& [text, shown] : kCases) {
    user.open([&] { message(text); });
    EXPECT_EQ(user.message(), shown);
    user.dismiss("");
  }
  user.open([&] { message({.text = "Con título", .title = digits}); });
  EXPECT_EQ(user.message(), digits.substr(0, 160) + "...|Con título");
  user.dismiss("");
}

TEST_F(Windows, CoveredWindowKeepsShowingWhatItLastShowed) {
  show(column({entry("Nombre:", name, "@s20"), button("Abrir", [this] {
                 Window inner("Otra");
                 // Runs with the second window already in front, so the variable changes under a
                 // covered one.
                 inner.onOpen = [this] { name = "Otro"; };
                 inner.run(label(""));
               })}));
  user.press("Abrir");
  const auto& outer = std::get<WindowView>(*currentScene()->layers.front().content);
  EXPECT_EQ(outer.content.children.front().text, "Un nombre muy largo");
}

}  // namespace
}  // namespace dialisis
