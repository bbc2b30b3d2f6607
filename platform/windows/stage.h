// The runtime as the window layer sees it: a stack of layers, each waited on by its procedure.
#pragma once

#include <functional>
#include <optional>

#include "platform/windows/input.h"

namespace dialisis {

// On the screen, above every earlier one, while it lives. For a procedure's thread only.
class OpenLayer {
 public:
  struct Drawing {
    LayerContent content;
    Toolbar toolbar;
  };

  // `draw` is called for each scene while this layer is the innermost. A covered layer stays as it
  // was last drawn, since the record buffers that it shows are by then someone else's.
  explicit OpenLayer(std::function<Drawing()> draw);
  OpenLayer(const OpenLayer&) = delete;
  ~OpenLayer();

  // In hundredths of a second; 0 stops it.
  void setTimer(int period);
  // Waits for input, or gives nothing when the timer fires. During a close-down a window is given
  // Input::Close.
  std::optional<Input> wait();

 private:
  int id_;
};

// A window stays open, so the application does too.
void refuseCloseDown();

}  // namespace dialisis
