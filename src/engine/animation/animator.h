#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clips.h"
#include "engine/scene/component.h"

namespace tovik {

struct PlayOptions {
  /// By default as the clip says.
  std::optional<bool> loop;
  /// Where to begin, as a fraction of the length.
  float from = 0;
};

/// Plays keyframe clips on the nodes under its own, one clip at a time; see docs/animation.md. Time passes only while
/// the component runs. Game logic waits on clips, so naming one that does not exist is a recorded error.
class Animator final : public Component {
 public:
  /// Shows the clip's first pose at once, and drops the queue.
  void Play(std::string_view name, PlayOptions options = {});
  /// Plays it once and calls `onEnd` when it ends, unless another clip takes its place or `owner` is destroyed first.
  void Play(std::string_view name, Owner owner, Action onEnd);
  /// Plays it when the current clip (or its current loop) and those queued before have ended.
  void Queue(std::string_view name, PlayOptions options = {});
  /// Leaves the nodes as they are now.
  void Stop();

  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
  float Length(std::string_view name) const;
  /// The clip played last, also after its end; empty before the first.
  std::string_view CurrentClip() const { return clip ? std::string_view(clip->name) : ""; }
  bool IsPlaying() const { return playing; }
  /// How far the current clip or loop has got, from 0 to 1.
  float Progress() const;

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  void SetSkin(std::string_view name);
  /// Plays the clip that a `<Transition>` names for this value, unless the parameter has that value already.
  void SetInteger(std::string_view parameter, int value);
  int GetInteger(std::string_view parameter) const;

  Event<const ClipEvent&> onEvent;
  /// With the clip's name, at its end and at the end of each loop.
  Event<std::string_view> onComplete;

 private:
  /// A track of the current clip with its node, and what the property was before the clip began.
  struct Channel {
    const ClipTrack* track = nullptr;
    Ref<Node> target;
    std::array<float, 4> rest{};
    const ClipTrack::Key* shownKey = nullptr;
  };
  struct Request {
    const Clip* clip = nullptr;
    PlayOptions options;
  };

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDestroy() override;

  const Clip* FindClip(std::string_view name) const;
  const Clip* RequireClip(std::string_view name) const;
  Ref<Node> RequireNode(std::string_view path) const;
  void Begin(const Request& request);
  void Schedule();
  void Advance(float seconds);
  void EndOfClip();
  void ShowPose();
  void RestorePose();

  std::vector<const ClipSet*> sets;
  std::string autoPlay;
  float speed = 1;
  bool realTime = false;

  const Clip* clip = nullptr;
  std::vector<Channel> channels;
  std::deque<Request> queue;
  Callback<> onEnd;
  StringMap<int> integers;
  float time = 0;
  size_t nextEvent = 0;
  /// Rises with each `Begin` and `Stop`, so that `Advance` notices when a listener has taken over.
  int run = 0;
  int playedInFrame = -1;
  bool playing = false, looping = false, scheduled = false;
};

}  // namespace tovik
