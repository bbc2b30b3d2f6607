/*
 * Runs each procedure on a thread of its own, one at a time, and carries inputs to the innermost
 * layer and finished scenes back. A procedure opens a layer and calls wait(), which draws,
 * publishes, gives up `turn` and sleeps until there is input, a close down or a due timer. `turn`
 * decides which procedure runs, while `mutex` guards the shared state for short spells and is not
 * held while a layer's drawing code runs. To stop, a flag makes wait() and yield() throw Unwind,
 * which ends the procedure through its destructors.
 */
#include "platform/windows/runtime.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <list>
#include <mutex>
#include <thread>

#include "platform/windows/stage.h"

namespace dialisis {
namespace {

using Clock = std::chrono::steady_clock;
using Hundredths = std::chrono::duration<int64_t, std::centi>;
using Lock = std::unique_lock<std::mutex>;

// The least time between two drawings by yield(), so long work draws at most about 62 times a
// second.
constexpr std::chrono::milliseconds kFrame{16};

// Thrown through a procedure to end it from where it waits, and caught only where its thread began.
struct Unwind {};

struct StackedLayer {
  Layer shown;
  Toolbar toolbar;
  std::function<OpenLayer::Drawing()> draw;
  Hundredths period{};
  Clock::time_point due;
};

struct Runtime {
  // The runtime lock. Taken before `mutex`, which guards everything below it.
  std::mutex turn;
  std::mutex mutex;
  // The one signal for every kind of change, so each sleeper tests its own condition again when it
  // wakes.
  std::condition_variable changed;

  // Changed only with both locks held, so either is enough to read it.
  std::list<StackedLayer> layers;
  // Ids start at 1, which leaves 0 to mean no layer.
  int lastLayer = 0;
  std::deque<Input> inputs;
  uint64_t sent = 0;
  std::vector<std::thread> threads;
  // Procedures that are not waiting on a layer.
  int running = 0;
  bool stopping = false;
  std::optional<std::string> haltText;
  Timers timers = Timers::Real;
  Clock::time_point manualTime;

  // The draft is changed in place under `mutex`. Readers get `scene`, a finished copy that is
  // replaced whole, so one they still hold does not change under them.
  Scene draft;
  std::shared_ptr<const Scene> scene = std::make_shared<Scene>();
  std::function<void()> listener;
};

// Never destroyed, so that a process may end while a procedure waits.
Runtime& runtime = *new Runtime;
thread_local bool isProcedure = false;
thread_local Clock::time_point nextFrame;

Clock::time_point timerClock() {
  return runtime.timers == Timers::Real ? Clock::now() : runtime.manualTime;
}

bool timerIsDue(const StackedLayer& layer) {
  if (layer.period == Hundredths(0)) return false;
  // A period of one hundredth is due at every check without a look at the clock. When timers are
  // Held it waits for the manual time like the others.
  if (layer.period == Hundredths(1) && runtime.timers != Timers::Held) return true;
  return timerClock() >= layer.due;
}

// Message boxes, menus and file dialogs are not closed this way; they still need an answer. Nor is
// a layer that has not been drawn yet, as it has no content.
bool mustClose(const StackedLayer& layer) {
  return runtime.draft.closingDown && layer.shown.content &&
         (std::holds_alternative<WindowView>(*layer.shown.content) ||
          std::holds_alternative<PreviewView>(*layer.shown.content));
}

bool innermostHasWork() {
  if (runtime.layers.empty()) return false;
  const StackedLayer& layer = runtime.layers.back();
  return !runtime.inputs.empty() || mustClose(layer) || timerIsDue(layer);
}

// The id must belong to an open layer. The reference stays good while others are opened and
// closed, because a list does not move its elements.
StackedLayer& layerOf(int id) {
  return *std::ranges::find(runtime.layers, id, [](auto& layer) { return layer.shown.id; });
}

// With the runtime lock only: drawing runs the procedure's own code.
void drawInnermost() {
  if (runtime.layers.empty()) return;
  StackedLayer& layer = runtime.layers.back();
  // `mutex` must be free here: the drawing code may call beep() or another function that takes it.
  OpenLayer::Drawing drawing = layer.draw();
  auto content = std::make_shared<const LayerContent>(std::move(drawing.content));
  Lock lock(runtime.mutex);
  layer.shown.content = std::move(content);
  layer.toolbar = std::move(drawing.toolbar);
}

// Needs `mutex` held. The listener is called under it as well, so it must not call currentScene()
// or anything else here that locks, or it would wait for itself.
void publish() {
  Scene& scene = runtime.draft;
  // With no procedure left, nobody would take these inputs. Dropping them makes them count as
  // handled.
  if (runtime.layers.empty() && runtime.running == 0) runtime.inputs.clear();
  scene.layers.clear();
  for (const StackedLayer& layer : runtime.layers) {
    if (layer.shown.content) scene.layers.push_back(layer.shown);
  }
  scene.toolbar = runtime.layers.empty() ? Toolbar{} : runtime.layers.back().toolbar;
  scene.busy = runtime.running > 0;
  // With 7 sent and 2 still queued, 5 are handled. While a procedure runs the old number stays,
  // since it may still be at work on the input it took last.
  if (!scene.busy) scene.handled = runtime.sent - runtime.inputs.size();
  // The halt text appears once the last procedure has ended.
  scene.halted = scene.procedures == 0 ? runtime.haltText : std::nullopt;
  runtime.scene = std::make_shared<const Scene>(scene);
  runtime.changed.notify_all();
  if (runtime.listener) runtime.listener();
}

void beginHalt(std::string text) {
  Lock lock(runtime.mutex);
  runtime.haltText = std::move(text);
  runtime.stopping = true;
  runtime.changed.notify_all();
}

void runProcedure(const std::function<void()>& procedure) {
  isProcedure = true;
  // wait() unlocks and locks this same mutex in between, and must hold it again before it throws,
  // because this guard unlocks it on the way out.
  std::lock_guard turn(runtime.turn);
  try {
    procedure();
  } catch (const Unwind&) {
  } catch (const std::exception& error) {
    beginHalt(std::string("Error interno: ") + error.what());
  }
  Lock lock(runtime.mutex);
  --runtime.running;
  --runtime.draft.procedures;
  publish();
}

// A procedure's thread needs no lock once it has counted itself out.
void joinEndedThreads() {
  for (std::thread& thread : runtime.threads) thread.join();
  runtime.threads.clear();
}

uint64_t enqueue(Input input) {
  runtime.inputs.push_back(std::move(input));
  ++runtime.sent;
  // There is no procedure to publish later, so the input is dropped and counted as handled at
  // once.
  if (runtime.draft.procedures == 0) publish();
  runtime.changed.notify_all();
  return runtime.sent;
}

void sleepUntilWorkFor(const StackedLayer& layer, Lock& lock) {
  const auto innermost = [&] { return &runtime.layers.back() == &layer; };
  while (!runtime.stopping && !(innermost() && innermostHasWork())) {
    // A timed sleep is of use only with the real clock. Otherwise advanceTimers() wakes the
    // sleepers.
    if (innermost() && layer.period.count() && runtime.timers == Timers::Real) {
      runtime.changed.wait_until(lock, layer.due);
    } else {
      runtime.changed.wait(lock);
    }
  }
}

}  // namespace

OpenLayer::OpenLayer(std::function<Drawing()> draw) {
  // Draws the layer about to be covered one last time, so that it shows its current values behind
  // the new one.
  drawInnermost();
  Lock lock(runtime.mutex);
  id_ = ++runtime.lastLayer;
  runtime.layers.push_back({.shown = {.id = id_}, .draw = std::move(draw)});
}

OpenLayer::~OpenLayer() {
  // Nothing is published here: the layer leaves the screen at the next wait() or yield(), or when
  // the procedure ends.
  Lock lock(runtime.mutex);
  runtime.layers.remove_if([&](const StackedLayer& layer) { return layer.shown.id == id_; });
}

// Counts from this call, in hundredths of a second: 150 is a second and a half, and 0 turns the
// timer off.
void OpenLayer::setTimer(int period) {
  Lock lock(runtime.mutex);
  StackedLayer& layer = layerOf(id_);
  layer.period = Hundredths(period);
  layer.due = timerClock() + layer.period;
}

std::optional<Input> OpenLayer::wait() {
  for (;;) {
    drawInnermost();
    Lock lock(runtime.mutex);
    StackedLayer& layer = layerOf(id_);
    // Counted out before publishing, so that the scene can show as idle and its inputs as handled.
    --runtime.running;
    publish();
    runtime.turn.unlock();
    sleepUntilWorkFor(layer, lock);
    ++runtime.running;
    // `mutex` is let go first because `turn` must be taken before it. The other order could
    // deadlock with a procedure that holds `turn` and wants `mutex`.
    lock.unlock();
    runtime.turn.lock();
    lock.lock();

    if (runtime.stopping) throw Unwind{};
    nextFrame = Clock::now() + kFrame;
    // While this thread waited for `turn`, another procedure may have opened a layer on top. Then
    // it draws and sleeps again.
    if (&runtime.layers.back() != &layer) continue;
    // Inputs go before a close down, and that before the timer, so typed text is dealt with before
    // the window is told to close.
    if (!runtime.inputs.empty()) {
      Input input = std::move(runtime.inputs.front());
      runtime.inputs.pop_front();
      if (input.layer == id_) return input;
    } else if (mustClose(layer)) {
      return Input{.kind = Input::Close};
    } else if (timerIsDue(layer)) {
      // Counted from now, so missed periods are not made up: a timer of 100 that is 250 late fires
      // once and is next due in 100.
      layer.due = timerClock() + layer.period;
      return std::nullopt;
    }
  }
}

void refuseCloseDown() {
  Lock lock(runtime.mutex);
  // Left set, the flag would make wait() give Close again and again.
  runtime.draft.closingDown = false;
}

void startProcedure(std::function<void()> procedure) {
  Lock lock(runtime.mutex);
  if (runtime.draft.procedures == 0) {
    joinEndedThreads();
    runtime.draft.closingDown = false;
  }
  ++runtime.draft.procedures;
  // Counted here and not in the new thread, so that waitUntilIdle() cannot find all idle before
  // the thread has begun.
  ++runtime.running;
  runtime.threads.emplace_back(runProcedure, std::move(procedure));
  publish();
}

std::shared_ptr<const Scene> currentScene() {
  Lock lock(runtime.mutex);
  return runtime.scene;
}

void setSceneListener(std::function<void()> listener) {
  Lock lock(runtime.mutex);
  runtime.listener = std::move(listener);
}

uint64_t sendInput(Input input) {
  Lock lock(runtime.mutex);
  return enqueue(std::move(input));
}

uint64_t closeDown(std::optional<Input::Typed> typed) {
  Lock lock(runtime.mutex);
  runtime.draft.closingDown = true;
  const int innermost = runtime.layers.empty() ? 0 : runtime.layers.back().shown.id;
  // The focus on no control: all that this input does is to have the typed text accepted.
  return enqueue({.kind = Input::Focus, .layer = innermost, .typed = std::move(typed)});
}

void stopProcedures() {
  Lock lock(runtime.mutex);
  runtime.stopping = true;
  runtime.changed.notify_all();
  // The wait releases `mutex`, which the procedures need in order to end. Called from a procedure,
  // this would wait for its own caller.
  runtime.changed.wait(lock, [] { return runtime.draft.procedures == 0; });
  joinEndedThreads();
  // Cleared after all have ended, since a procedure that woke late would otherwise miss it and go
  // on.
  runtime.stopping = false;
  runtime.haltText.reset();
  runtime.draft.closingDown = false;
  publish();
}

bool waitUntilIdle(std::chrono::seconds patience) {
  Lock lock(runtime.mutex);
  return runtime.changed.wait_for(lock, patience, [] {
    // Procedures that are stopping take no more input, so idle then means that all have ended.
    if (runtime.stopping) return runtime.draft.procedures == 0;
    return runtime.running == 0 && !innermostHasWork();
  });
}

void setTimers(Timers timers) {
  Lock lock(runtime.mutex);
  runtime.timers = timers;
  runtime.changed.notify_all();
}

void advanceTimers(int hundredths) {
  Lock lock(runtime.mutex);
  runtime.manualTime += Hundredths(hundredths);
  runtime.changed.notify_all();
}

Input ask(LayerContent content) {
  // The content is read by reference at each drawing, and it outlives the layer, which is local to
  // this call.
  OpenLayer layer([&] { return OpenLayer::Drawing{content}; });
  for (;;) {
    std::optional<Input> input = layer.wait();
    if (input && input->kind == Input::Answer) return *input;
    const bool closes = input && input->kind == Input::Close;
    // Closing a preview is an answer in itself, with index 0 and no text.
    if (closes && std::holds_alternative<PreviewView>(content)) return {.kind = Input::Answer};
    const auto* box = std::get_if<MessageView>(&content);
    const bool dismisses = closes || (input && input->key == KeyCode::Escape);
    // Anything else that is closed or escaped stays open, and the loop waits for a real answer.
    if (box && dismisses && box->escapeButton >= 0) {
      return {.kind = Input::Answer, .index = box->escapeButton};
    }
  }
}

void yield() {
  // Off a procedure's thread the runtime lock is not held, so drawing is not allowed and nothing
  // happens.
  if (!isProcedure || Clock::now() < nextFrame) return;
  drawInnermost();
  Lock lock(runtime.mutex);
  if (runtime.stopping) throw Unwind{};
  // `turn` is kept and no input is taken: the screen is refreshed, but other procedures go on
  // waiting.
  publish();
  nextFrame = Clock::now() + kFrame;
}

void beep() {
  Lock lock(runtime.mutex);
  ++runtime.draft.beeps;
}

// For a procedure's own thread, where runProcedure() catches the Unwind. The others end at their
// next wait() or at a yield() that draws.
void halt(std::string text) {
  beginHalt(std::move(text));
  throw Unwind{};
}

}  // namespace dialisis
