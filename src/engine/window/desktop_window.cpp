/*
 * Opens the SDL window and drives the game from it. Each `Advance` handles the waiting events,
 * runs as many fixed steps as are due, presents once and sleeps until the next step. `nextFrame`
 * is the time at which that step is due, and it is reset wherever time has passed that the game
 * should not make up. Mouse positions arrive in window units and pass through `density`, which
 * `FitScreen` renews at each change of size.
 */
#include "engine/window/desktop_window.h"

#include <SDL.h>

#include <thread>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/loop.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;

constexpr auto kStep = std::chrono::nanoseconds(static_cast<int64_t>(Clock::kStep * 1e9));
/// A frame this nearly due is stepped now, so that the display's own rhythm does not make frames double and drop.
constexpr auto kEarly = 3ms;
/// Time lost beyond this many frames is not made up: the game slows down rather than jumping.
constexpr int kMaxCatchUp = 5;
constexpr int kPausedWaitMs = 200;
constexpr float kShareOfDisplay = 0.9f;
constexpr int kMinWidth = 240, kMinHeight = 400;

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_ESCAPE, Key::Back},         {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End}};
  // Tested before the table, because pasting depends on the modifier as well as on the key.
  if ((key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT)) return Key::Paste;
  for (const auto& [code, meaning] : kKeys) {
    if (code == key.sym) return meaning;
  }
  return std::nullopt;
}

bool IsLetter(const SDL_Keysym& key) { return key.sym >= SDLK_a && key.sym <= SDLK_z; }
// Only for keys that pass `IsLetter`; SDL numbers its letter keys in a row, as ASCII does.
char LetterOf(const SDL_Keysym& key) { return static_cast<char>('a' + (key.sym - SDLK_a)); }

void StartVideo() {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself SDL falls back to drivers that show nothing, and the game would run unseen.
  const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  // The driver is chosen inside `SDL_Init`, so this has to come before it. X11 is tried first, and
  // Wayland only where its display is named.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(fmt::format("cannot open a display ({})", SDL_GetError()));
}

Vec2 SizeForDisplay() {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return Screen::kDesignSize / 2;
  // In sixteenths, so that the shape is exactly that of the design.
  const float height = std::floor(std::min(Screen::kDesignSize.y, display.h * kShareOfDisplay) / 16) * 16;
  // With 1040 units of usable height and a taller design, 0.9 of it is 936, which rounds down to
  // 928; the width follows by the same factor.
  return Screen::kDesignSize * (height / Screen::kDesignSize.y);
}

void SetIcon(SDL_Window* window) {
  std::optional<Bitmap> icon = Sprite::TryLoad("window_icon").ReadPixels();
  if (!icon) return;
  // The surface borrows the bytes of `icon` instead of copying them, so `icon` has to outlive it.
  // A row is four bytes for each pixel.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->bytes.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

std::string ReadClipboard() {
  // SDL allocates this text, so it has to go back through `SDL_free`, which happens after the
  // result has been copied.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title, Vec2 size) {
  StartVideo();
  if (size == Vec2()) size = SizeForDisplay();
  // Created hidden and shown only once it has its renderer, minimum size and icon.
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(size.x),
                            std::lround(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) throw std::runtime_error(fmt::format("cannot open a window ({})", SDL_GetError()));
  Renderer::Open(window);
  SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  SetIcon(window);
  SDL_ShowWindow(window);
  FitScreen();
  Clipboard::Connect(ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
  // Taken last, so that the time spent opening the window does not count as frames due.
  nextFrame = Time::now();
}

bool DesktopWindow::Advance() {
  // Given no place to put an event, SDL leaves it in the queue for the loop below. The wait spares
  // the processor, yet returns as soon as something arrives.
  if (paused) SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  if (Loop::IsQuitRequested()) return false;
  if (paused) return true;

  const Time::time_point now = Time::now();
  // Puts the next frame at most four steps back, so those due 4, 3, 2, 1 and 0 steps ago run and
  // older ones are dropped.
  nextFrame = std::max(nextFrame, now - (kMaxCatchUp - 1) * kStep);
  for (; nextFrame <= now + kEarly; nextFrame += kStep) Loop::Step();
  // SDL is called only when its state differs from the one wanted.
  if (const bool never = Screen::IsSleepTimeoutNever(); never != !SDL_IsScreenSaverEnabled()) {
    never ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
  Renderer::Get().Present();
  std::this_thread::sleep_until(nextFrame);
  return true;
}

void DesktopWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // Also what SDL makes of SIGINT and SIGTERM.
      return Loop::RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_MOUSEMOTION:
      return Input::PointerMove(ScreenPoint(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 point = ScreenPoint(event.button.x, event.button.y);
      // A press outside the view is ignored.
      const bool isOnView = Rect{{}, Screen::Size()}.Contains(point);
      if (event.button.button == SDL_BUTTON_LEFT && isOnView) Input::PointerDown(point);
      return;
    }
    case SDL_MOUSEBUTTONUP:
      // Passed on wherever it happens, so that a press begun on the view also ends when the button
      // is let go outside it.
      if (event.button.button == SDL_BUTTON_LEFT) Input::PointerUp(ScreenPoint(event.button.x, event.button.y));
      return;
    case SDL_MOUSEWHEEL:
      return Input::Wheel(ScreenPoint(event.wheel.mouseX, event.wheel.mouseY),
                          {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
      // A held Escape must not close one window after another.
      if (const auto key = KeyOf(event.key.keysym); key && !(event.key.repeat && key == Key::Back))
        Input::PressKey(*key);
      // Repeats are skipped because the letter is already held; its release comes with
      // `SDL_KEYUP`.
      if (IsLetter(event.key.keysym) && !event.key.repeat) Input::HoldLetter(LetterOf(event.key.keysym), true);
      return;
    case SDL_KEYUP:
      if (IsLetter(event.key.keysym)) Input::HoldLetter(LetterOf(event.key.keysym), false);
      return;
    case SDL_TEXTINPUT:
      return Input::Type(event.text.text);
  }
}

void DesktopWindow::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return FitScreen();
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetPaused(false);
  }
}

void DesktopWindow::SetPaused(bool value) {
  // Several window events can ask for the same state in a row, and the loop is told only of real
  // changes.
  if (std::exchange(paused, value) == value) return;
  // Otherwise the time spent paused would be made up in a burst of steps on return.
  nextFrame = Time::now();
  paused ? Loop::Pause() : Loop::Resume();
}

void DesktopWindow::FitScreen() {
  int width = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSize(window, &width, nullptr);
  SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
  // A window 800 units wide with 1600 pixels has a density of 2. At a width of 0 the last density
  // stays, which avoids dividing by zero.
  if (width > 0) density = static_cast<float>(pixelWidth) / width;
  Screen::SetWindowSize(Vec2(pixelWidth, pixelHeight));
}

// The half aims at the middle of the window unit: at a density of 2, x = 10 becomes pixel position
// 21.
Vec2 DesktopWindow::ScreenPoint(int x, int y) const { return Screen::FromWindow(Vec2(x + 0.5, y + 0.5) * density); }

void DesktopWindow::ShowError(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace tovik
