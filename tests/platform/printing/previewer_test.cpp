/*
 * Drives the print previewer with key presses alone and watches the page, the zoom and the answers
 * it sends back. The drawer is made over a real window, since the keys depend on which widget has
 * the focus. Answers arrive through the callback and are collected in the order given.
 */
#include <gmock/gmock.h>

#include <QTest>

#include "platform/desktop/drawer.h"
#include "platform/desktop/pages_view.h"
#include "tests/support/pdf/pdf.h"

namespace dialisis {
namespace {

TEST(Previewer, IsWorkedByKeyboardAlone) {
  const OffscreenApplication application;
  std::vector<int> answers;
  QWidget area;
  area.resize(1366, 700);
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  // Five empty pages are enough, as only their number matters here.
  const PreviewView view{std::make_shared<Document>(Document{.pages = std::vector<Page>(5)})};
  const auto previewer = makeDrawer(view, {&area, [&](Input input) {
                                             answers.push_back(input.index);
                                             return true;
                                           }});
  previewer->setInnermost(true);
  // The pages must have the focus by now. The cast to a reference throws if another widget has it.
  const auto& pages = dynamic_cast<PagesView&>(*area.focusWidget());
  const auto press = [&](Qt::Key key, Qt::KeyboardModifier modifier = Qt::NoModifier) {
    // The drawer is offered the key first, and only what it does not take goes to the widget with
    // the focus. The page is counted from zero, hence the one added to the result.
    if (!previewer->key(QKeyEvent(QEvent::KeyPress, key, modifier))) {
      QTest::keyClick(area.focusWidget(), key, modifier);
    }
    return pages.page() + 1;
  };

  EXPECT_EQ(press(Qt::Key_PageUp), 1);
  EXPECT_EQ(press(Qt::Key_PageDown), 2);
  EXPECT_EQ(press(Qt::Key_End), 5);
  // More presses than there are steps: the zoom stops at 50 and the page stays the same.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(press(Qt::Key_Minus), 5);
  EXPECT_EQ(pages.percentage(), 50);
  press(Qt::Key_Plus);
  EXPECT_EQ(pages.percentage(), 75);
  EXPECT_EQ(press(Qt::Key_Home), 1);

  press(Qt::Key_Return);
  press(Qt::Key_P, Qt::ControlModifier);
  press(Qt::Key_O, Qt::AltModifier);
  press(Qt::Key_3);
  press(Qt::Key_Return);
  press(Qt::Key_Escape);
  // Six keys give only three answers, so the others must pass without one.
  EXPECT_THAT(answers, testing::ElementsAre(1, 3, 0));
}

}  // namespace
}  // namespace dialisis
