/*
 * Queues what the window or driver feeds and applies it at the start of a frame, so that polling
 * code sees a steady state. Feed appends to the queue; BeginFrame moves the touch phase on, then
 * applies entries until a press, release or key ends the frame's share. Apply updates the polled
 * state and passes pointer events to the dispatcher, while keys and text go to the focused field
 * if there is one.
 */
#include "engine/input/input.h"

#include <deque>

#include "engine/input/pointer_dispatch.h"
#include "engine/render/camera.h"
#include "engine/scene/loop.h"
#include "engine/ui/hit_test.h"

namespace tovik {
namespace {

struct Fed {
  enum class Kind { Down, Move, Up, Wheel, Key, Text, Hold, Release };

  Kind kind = Kind::Move;
  Vec2 point, notches;
  Key key = Key::Back;
  std::string text;
};

class Devices {
 public:
  // Never destroyed, so it stays usable while other statics are torn down. The first use also
  // registers the frame callback.
  static Devices& Instance() {
    static auto& devices = *new Devices;
    return devices;
  }

  std::deque<Fed> queue;
  TouchPhase touch = TouchPhase::None;
  Vec2 position;
  std::optional<Key> key;
  std::string typed;
  /// The letters whose keys are down.
  std::string heldLetters;
  PointerDispatch pointer;

 private:
  Devices() {
    Loop::EachFrame(Phase::Input, [this] { BeginFrame(); });
  }

  void BeginFrame() {
    key.reset();
    typed.clear();
    // This must come before the queue is applied, because a release counts only while Held. A tap
    // thus shows Began in one frame, Ended in the next and None in the one after.
    if (touch == TouchPhase::Began) touch = TouchPhase::Held;
    if (touch == TouchPhase::Ended) touch = TouchPhase::None;
    while (!queue.empty()) {
      const Fed fed = std::move(queue.front());
      // Removed before it is applied, so anything a handler feeds meanwhile waits behind what is
      // already queued.
      queue.pop_front();
      Apply(fed);
      // Moves, wheel turns and text do not end the loop, so several of them can take effect in one
      // frame.
      if (fed.kind == Fed::Kind::Down || fed.kind == Fed::Kind::Up || fed.kind == Fed::Kind::Key) break;
    }
  }

  void Apply(const Fed& fed) {
    const bool held = touch == TouchPhase::Held;
    auto* const typist = dynamic_cast<KeyTarget*>(KeyTarget::Focused().Get());
    switch (fed.kind) {
      case Fed::Kind::Down:
        position = fed.point;
        // A second press without a release counts as a move of the same finger.
        if (held) return pointer.Move(position);
        // Set before the dispatch, so a handler that polls already sees the new phase.
        touch = TouchPhase::Began;
        return pointer.Down(position);
      case Fed::Kind::Move:
        position = fed.point;
        if (held) pointer.Move(position);
        return;
      case Fed::Kind::Up:
        position = fed.point;
        // A release without a press changes only the position.
        if (!held) return;
        touch = TouchPhase::Ended;
        return pointer.Up(position);
      case Fed::Kind::Wheel:
        return PointerDispatch::Wheel(fed.point, fed.notches);
      case Fed::Kind::Key:
        // What the focused field takes is not stored, so WasPressed and WasTyped do not report it.
        if (typist) return typist->OnKey(fed.key);
        key = fed.key;
        return;
      case Fed::Kind::Text:
        if (typist) return typist->OnText(fed.text);
        typed += fed.text;
        return;
      case Fed::Kind::Hold:
        // A repeated key-down adds nothing, so each letter is held at most once.
        if (heldLetters.find(fed.text) == std::string::npos) heldLetters += fed.text;
        return;
      case Fed::Kind::Release:
        std::erase(heldLetters, fed.text.at(0));
        return;
    }
  }
};

void Feed(Fed fed) { Devices::Instance().queue.push_back(std::move(fed)); }

// While no functions are connected, `text` serves as the whole clipboard.
struct ClipboardState {
  std::string text;
  std::function<std::string()> get;
  std::function<void(const std::string&)> set;
} clipboard;

}  // namespace

void Input::PointerDown(Vec2 point) { Feed({.kind = Fed::Kind::Down, .point = point}); }
void Input::PointerMove(Vec2 point) { Feed({.kind = Fed::Kind::Move, .point = point}); }
void Input::PointerUp(Vec2 point) { Feed({.kind = Fed::Kind::Up, .point = point}); }
void Input::Wheel(Vec2 point, Vec2 notches) { Feed({.kind = Fed::Kind::Wheel, .point = point, .notches = notches}); }
void Input::PressKey(Key key) { Feed({.kind = Fed::Kind::Key, .key = key}); }
void Input::Type(std::string text) { Feed({.kind = Fed::Kind::Text, .text = std::move(text)}); }
void Input::HoldLetter(char letter, bool isDown) {
  Feed({.kind = isDown ? Fed::Kind::Hold : Fed::Kind::Release, .text = std::string(1, letter)});
}

void Input::Tap(Vec2 point) {
  PointerDown(point);
  PointerUp(point);
}

bool Input::IsIdle() { return Devices::Instance().queue.empty(); }
TouchPhase Input::Touch() { return Devices::Instance().touch; }
Vec2 Input::PointerPosition() { return Devices::Instance().position; }
Vec3 Input::PointerWorldPosition() { return Camera::ScreenToWorld(PointerPosition()); }
bool Input::WasPressed(Key key) { return Devices::Instance().key == key; }
bool Input::WasTyped(char character) { return Devices::Instance().typed.find(character) != std::string::npos; }
bool Input::IsHeld(char letter) { return Devices::Instance().heldLetters.find(letter) != std::string::npos; }
Ref<Node> Input::TopmostHit(Vec2 point) { return HitTest(point); }
Ref<Node> Input::PressHit() { return Devices::Instance().pointer.PressHit(); }

std::string Clipboard::Get() { return clipboard.get ? clipboard.get() : clipboard.text; }

// The text is kept here as well, so Get can still return it if the connected getter is later
// replaced by an empty one.
void Clipboard::Set(const std::string& text) {
  clipboard.text = text;
  if (clipboard.set) clipboard.set(text);
}

void Clipboard::Connect(std::function<std::string()> get, std::function<void(const std::string&)> set) {
  clipboard.get = std::move(get);
  clipboard.set = std::move(set);
}

}  // namespace tovik
