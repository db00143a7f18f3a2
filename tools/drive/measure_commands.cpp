#include <time.h>

#include <algorithm>
#include <fstream>

#include "app/game.h"
#include "engine/core/errors.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "framework/views/view_factory.h"
#include "framework/views/view_helper.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Processor time of this thread, which leaves out what other programs and the graphics driver take, and the real time
/// that it waited for workers, which stands for theirs.
double ThreadSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID) + WorkGroup::WaitedSeconds(); }

/// Processor time of all the threads.
double ProcessSeconds() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }

/// A frame as the window would run it, up to the batches that would go to the graphics device.
double TimedFrame(DrawList& list) {
  const double start = ThreadSeconds();
  Loop::Step();
  list.Build(Screen::kDesignSize, false);
  return ThreadSeconds() - start;
}

/// Prints "frames MEDIAN_MS WORST_MS".
void Frames(Driver& driver, Words& words) {
  const int count = std::max(1, words.Integer());
  DrawList list;
  list.Build(Screen::kDesignSize, true);
  std::vector<double> seconds;
  seconds.reserve(count);
  for (int frame = 0; frame < count; ++frame) seconds.push_back(TimedFrame(list));
  std::ranges::sort(seconds);
  driver.out << fmt::format("frames {:.3f} {:.3f}\n", 1000 * seconds[seconds.size() / 2], 1000 * seconds.back());
}

/// Runs drawn frames until NAME shows, and prints "until MS FRAMES SLOW_MS": the processor time of all of them, how
/// many there were, and the time of those that took over 2 ms, which is the work besides the animation.
void TimedUntil(Driver& driver, Words& words) {
  const std::string name = words.Word();
  const double patience = words.NumberOr(Driver::kPatience);
  DrawList list;
  list.Build(Screen::kDesignSize, true);
  double total = 0, slow = 0;
  int frames = 0;
  while (!Driver::TryFind(name)) {
    if (frames > patience * 60) throw std::runtime_error("it did not show");
    const double seconds = TimedFrame(list);
    total += seconds;
    if (seconds > 0.002) slow += seconds;
    ++frames;
  }
  driver.out << fmt::format("until {:.1f} {} {:.1f}\n", 1000 * total, frames, 1000 * slow);
}

/// As the first command, starts the game as its window does, and prints "start MS": the processor time of the whole
/// process, all its threads, from its start until its first frame is ready for the graphics device, that is stepped,
/// listed and with its pictures decoded.
void FirstFrame(Driver& driver, Words&) {
  Game::LoadFirstScene();
  DrawList list;
  Loop::Step();
  list.Build(Screen::kDesignSize, false);
  list.DecodeNewPictures();
  // At once, since whoever reads it times the process up to this line.
  driver.out << fmt::format("start {:.1f}\n", 1000 * ProcessSeconds()) << std::flush;
}

/// Prints "memory MB", the resident size of the process.
void Memory(Driver& driver, Words&) {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  driver.out << fmt::format("memory {:.1f}\n", static_cast<double>(resident) * 4096 / (1024 * 1024));
}

/// Opens each window class, or the one named, with no arguments over the current scene, and prints "window MS CLASS
/// ALL_MS OWN_MS" for the slowest and "slow-window" for each that takes over 8 ms: the processor time from the call to
/// the end of its first frame, that of all threads, and that of this thread without its waits for workers. Then
/// "window-all ALL_MS CLASS" for the slowest on all threads, which need not be the same window: several take about as
/// long on this thread, and which of them comes out slowest changes from run to run. What a window records when it
/// lacks its arguments is dropped.
void OpenEachWindow(Driver& driver, Words& words) {
  const std::string only = words.IsEmpty() ? "" : words.Word();
  constexpr double kSlowWindowSeconds = 0.008;
  DrawList list;
  list.Build(Screen::kDesignSize, true);
  double slowest = 0, slowestAll = 0;
  std::string slowestFigures, slowestAllFigures;
  for (const std::string& windowClass : ViewFactory::WindowClasses()) {
    if (!only.empty() && windowClass != only) continue;
    const double start = ThreadSeconds(), startAll = ProcessSeconds(), startOwn = Seconds(CLOCK_THREAD_CPUTIME_ID);
    ViewFactory::CreateWindow(windowClass, {});
    const double seconds = ThreadSeconds() - start + TimedFrame(list);
    const double all = ProcessSeconds() - startAll, own = Seconds(CLOCK_THREAD_CPUTIME_ID) - startOwn;
    const std::string figures =
        fmt::format("{:.2f} {} {:.2f} {:.2f}", 1000 * seconds, windowClass, 1000 * all, 1000 * own);
    if (seconds > slowest) slowest = seconds, slowestFigures = figures;
    if (all > slowestAll) slowestAll = all, slowestAllFigures = fmt::format("{:.2f} {}", 1000 * all, windowClass);
    if (seconds > kSlowWindowSeconds) driver.out << "slow-window " << figures << "\n";
    for (const Ref<BaseWindow> open : ViewHelper::OpenWindows()) open->Close();
    Loop::Run(1);
    Errors::Take();
  }
  driver.out << "window " << slowestFigures << "\nwindow-all " << slowestAllFigures << "\n";
}

/// Closes whatever windows open over the next seconds (3 by default), as a player who wants the hall would.
void CloseWindows(Driver&, Words& words) {
  const double seconds = words.NumberOr(3);
  for (double waited = 0; waited < seconds; waited += 0.25) {
    for (const Ref<BaseWindow> open : ViewHelper::OpenWindows()) open->Close();
    Loop::Run(0.25);
  }
}

const bool kRegistered = Driver::Register({
    {"close-windows [SECONDS]", CloseWindows},
    {"measure-frames COUNT", Frames},
    {"measure-start", FirstFrame},
    {"measure-until NAME [SECONDS]", TimedUntil},
    {"measure-memory", Memory},
    {"measure-windows [CLASS]", OpenEachWindow},
});

}  // namespace
}  // namespace tovik
