// Runs the procedures, each on a thread of its own. One runtime lock lets a single procedure thread
// run at a time; it changes hands only where one waits. The screen's thread never takes it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/windows/input.h"
#include "platform/windows/scene.h"

namespace dialisis {

// For any thread.

// It first runs when the procedure that is running, if any, waits or ends.
void startProcedure(std::function<void()> procedure);

// For the screen: the desktop or the tests' operator. None of these waits for a procedure, except
// where it says so.

std::shared_ptr<const Scene> currentScene();
// `listener` is called after each new scene, on any thread. It must only take note, and call
// nothing declared here.
void setSceneListener(std::function<void()> listener);
// Returns the input's serial, which Scene::handled reaches once the procedures wait again.
uint64_t sendInput(Input input);
// Asks the open windows to close, the innermost first. A form may still ask, and refuse. Returns a
// serial like sendInput.
uint64_t closeDown(std::optional<Input::Typed> typed = {});
// Unwinds every procedure from where it waits, waits for them, and leaves the runtime as new.
void stopProcedures();

// For tests.

// Waits until every procedure waits or has ended; false when `patience` runs out first.
bool waitUntilIdle(std::chrono::seconds patience);
enum class Timers {
  Real,
  // Time passes only by advanceTimers, but a timer of the shortest period fires by itself.
  Manual,
  // Not even that.
  Held,
};
void setTimers(Timers timers);
void advanceTimers(int hundredths);

// For procedures.

// Shows a layer that is no window and waits for its Input::Answer.
Input ask(LayerContent content);
// Lets the screen follow a batch. Cheap enough to call for every record: it draws once a frame.
void yield();
void beep();
// Ends the application with that text, unwinding every procedure so that their files close.
[[noreturn]] void halt(std::string text);

}  // namespace dialisis
