#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace tovik {

class Drawable;
struct TweenState;

enum class LoopMode { Restart, Yoyo };

/// A handle to a change over time, or to a sequence of them:
///
///     tween::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] { Close(); });
///
/// A tween starts by itself, reads its start value when it begins to move, and ends exactly on its target. It also runs
/// on hidden nodes. If its target is destroyed it moves nothing but still completes; a killed tween never calls back.
/// Dropping the handle stops nothing, and every operation on an empty or finished handle does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

  /// The default is out-quad, and linear for a sequence. See `Evaluate`; `period` is in seconds here.
  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// How many times it plays in all; a yoyo's way back counts as one.
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
  /// The target value is added to the start value.
  Tween SetRelative() const;
  /// Ignores the game's time scale.
  Tween SetRealTime() const;
  Tween SetTimeScale(float scale) const;
  /// What `tween::Kill` finds it by. Sequences and value tweens have no target unless they are given one.
  Tween SetTarget(AnyRef target) const;

  Tween OnStart(Owner owner, Action action) const;
  Tween OnUpdate(Owner owner, Action action) const;
  /// At the end of each loop.
  Tween OnStepComplete(Owner owner, Action action) const;
  Tween OnComplete(Owner owner, Action action) const;

  // Sequences. A tween put into one no longer runs by itself; give it its delay and loops first.

  Tween Append(const Tween& step) const;
  /// Starts `step` together with the step appended last.
  Tween Join(const Tween& step) const;
  Tween Insert(float at, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Owner owner, Action action) const;
  Tween InsertCallback(float at, Owner owner, Action action) const;

  Tween Pause() const;
  Tween Play() const;
  void Kill() const;
  /// Jumps to the end, calling back on the way. One that loops for ever is killed.
  void Complete() const;

  /// Neither finished nor killed.
  bool IsActive() const;
  bool IsPlaying() const;
  /// With all loops, without the delay.
  float Duration() const;

 private:
  std::shared_ptr<TweenState> state;
};

namespace tween {

Tween Sequence();

// The target of these is the node.

Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween MoveX(Ref<Node> node, float to, float seconds);
Tween MoveY(Ref<Node> node, float to, float seconds);
Tween MoveZ(Ref<Node> node, float to, float seconds);
Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
Tween LocalMoveX(Ref<Node> node, float to, float seconds);
Tween LocalMoveY(Ref<Node> node, float to, float seconds);
Tween LocalMoveZ(Ref<Node> node, float to, float seconds);
Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds);
Tween Resize(Ref<Node> node, Vec2 to, float seconds);
Tween Scale(Ref<Node> node, Vec3 to, float seconds);
Tween Scale(Ref<Node> node, float to, float seconds);
Tween ScaleX(Ref<Node> node, float to, float seconds);
Tween ScaleY(Ref<Node> node, float to, float seconds);
/// To these local angles the short way round.
Tween Rotate(Ref<Node> node, Vec3 to, float seconds);
Tween Rotate(Ref<Node> node, float toDegreesAboutZ, float seconds);
/// To these local angles as they stand, past 360 degrees if need be.
Tween Spin(Ref<Node> node, Vec3 to, float seconds);
Tween Spin(Ref<Node> node, float toDegreesAboutZ, float seconds);
/// The opacity of the whole subtree.
Tween FadeGroup(Ref<Node> node, float to, float seconds);
/// Jolts the local position `vibrato` times a second by up to `strength`, dying down, and ends where it began.
Tween Shake(Ref<Node> node, float seconds, Vec3 strength, int vibrato = 10);
/// The same for the scale, for decoration: it draws from `CosmeticRandom`.
Tween ShakeScale(Ref<Node> node, float seconds, Vec3 strength, int vibrato = 10);
/// From where the node is through `points` on a Catmull-Rom curve, at even speed before easing.
Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds);
Tween LocalPath(Ref<Node> node, std::vector<Vec3> points, float seconds);

// The target of these is the component.

Tween Fade(Ref<Drawable> drawable, float to, float seconds);
Tween Tint(Ref<Drawable> drawable, Color to, float seconds);
/// Any number of `target` (which `get` and `set` may use freely: they are not called once it is destroyed).
Tween Property(AnyRef target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);

/// Calls `step` with each value. It has no target.
Tween Value(float from, float to, float seconds, Owner owner, std::function<void(float)> step);

/// Kills the tweens of `target`. A step of a sequence with another target only stops moving it: the sequence and its
/// callbacks go on, since somebody may be waiting for them.
void Kill(AnyRef target);
/// Completes the tweens of `target` that are not steps of a sequence.
void Complete(AnyRef target);
bool IsTweening(AnyRef target);
void KillAll();
/// How many tweens and sequences run by themselves.
int ActiveCount();
/// For the loop.
void AdvanceAll();

}  // namespace tween
}  // namespace tovik
