/*
 * Builds the tweens that change something. Most go through `Drive`, which wraps a function in a
 * `Driver`: when the tween first moves, that function reads the start value and returns the
 * motion, which is then called with eased progress. `Change` makes such functions for plain
 * interpolation, `Follow` for paths and `Jolt` for shakes. `Value` uses a `Stepper` instead, which
 * has no target to watch.
 */
#include "engine/animation/tween_state.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"

namespace tovik::tween {
namespace {

/// Moves `target` while it is alive: `begin` makes the motion from the start value when the tween first moves.
template <class MakeMotion>
class Driver final : public TweenState::Mover {
 public:
  Driver(AnyRef target, const MakeMotion& begin) : target(target), begin(begin) {}

  // False leaves the tween without motion, though its time and callbacks go on. Once this has
  // succeeded `TweenState` does not call it again after a rewind, so all loops share one start
  // value.
  bool Begin(bool relative) override {
    if (!target) return false;
    motion.emplace(begin(relative));
    return true;
  }

  void Show(float progress) override {
    if (target) (*motion)(progress);
  }

 private:
  AnyRef target;
  MakeMotion begin;
  std::optional<std::invoke_result_t<const MakeMotion&, bool>> motion;
};

/// Starts a tween whose `begin` and motion are called only while `target` is alive.
template <class MakeMotion>
Tween Drive(AnyRef target, float seconds, const MakeMotion& begin) {
  // A target that was never set is the caller's mistake and fails here; one that has died is met
  // quietly in `Driver::Begin`.
  if (!target.WasSet()) throw std::logic_error("tween without a target");
  return TweenState::Start(target, seconds, std::make_unique<Driver<MakeMotion>>(target, begin));
}

/// Calls a step with each value between two.
class Stepper final : public TweenState::Mover {
 public:
  Stepper(float from, float to, Callback<float> step) : from(from), to(to), step(std::move(step)) {}

  // Both ends are known from the call, so there is nothing to read and `SetRelative` has no
  // effect.
  bool Begin(bool) override { return true; }
  void Show(float progress) override { step(Lerp(from, to, progress)); }

 private:
  float from, to;
  Callback<float> step;
};

template <class T, class Get, class Set>
Tween Change(AnyRef target, const Get& get, const Set& set, T to, float seconds) {
  return Drive(target, seconds, [=](bool relative) {
    // Read when the tween begins to move, not when it is made, so it sees what earlier steps of a
    // sequence left. From 2 with `to` 3 it ends at 3, or at 5 when relative.
    const T from = get();
    return [set, from, end = relative ? from + to : to](float t) { set(Lerp(from, end, t)); };
  });
}

template <class T>
Tween ChangeNode(Ref<Node> node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
  return Change(
      node, [=] { return (*node.*get)(); }, [=](T value) { (*node.*set)(value); }, to, seconds);
}

Tween ChangeAxis(Ref<Node> node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), float Vec3::*axis, float to,
                 float seconds) {
  const auto setAxis = [=](float value) {
    // The whole vector is read anew each time, so tweens of x and y on one node can run together
    // without undoing each other.
    Vec3 all = (*node.*get)();
    all.*axis = value;
    (*node.*set)(all);
  };
  return Change(
      node, [=] { return (*node.*get)().*axis; }, setAxis, to, seconds);
}

/// A Catmull-Rom curve, cut into short straight pieces so that it can be walked by distance.
class Spline {
 public:
  // Needs at least one knot. With one alone there is no span, and `At` stays on that point.
  explicit Spline(const std::vector<Vec3>& knots) : points{knots.front()}, distances{0} {
    constexpr int kPiecesPerSpan = 16;
    // A span also bends by the knots before and after it; at the ends the end knot stands in for
    // the one that is lacking.
    const auto knot = [&](int i) { return knots[std::clamp<int>(i, 0, knots.size() - 1)]; };
    for (int span = 0; span + 1 < std::ssize(knots); ++span) {
      const Vec3 a = knot(span - 1), b = knot(span), c = knot(span + 1), d = knot(span + 2);
      for (int piece = 1; piece <= kPiecesPerSpan; ++piece) {
        const float t = static_cast<float>(piece) / kPiecesPerSpan;
        const Vec3 bend = (a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t;
        const Vec3 point = piece == kPiecesPerSpan ? c : b + (c - a + bend * t) * (t / 2);
        distances.push_back(distances.back() + Distance(points.back(), point));
        points.push_back(point);
      }
    }
  }

  /// Beyond 0 and 1 it goes on straight, for eases that overshoot.
  Vec3 At(float fraction) const {
    // Besides landing exactly on the last knot, this catches a single point, for which the clamp
    // below would have its bounds crossed.
    if (fraction == 1 || distances.back() == 0) return points.back();
    const float distance = fraction * distances.back();
    // With distances 0, 2 and 5, half way is 2.5: `next` is 2 and the place is 0.5 / 3 along the
    // second piece. Beyond the ends the clamp keeps to the outermost piece, and the factor leaves
    // 0 to 1.
    const size_t next =
        std::clamp<size_t>(std::ranges::upper_bound(distances, distance) - distances.begin(), 1, points.size() - 1);
    const float length = distances[next] - distances[next - 1];
    return length > 0 ? Lerp(points[next - 1], points[next], (distance - distances[next - 1]) / length) : points[next];
  }

 private:
  // Both have the same size: `distances[i]` is how far along the curve `points[i]` lies, starting
  // at 0 and never falling.
  std::vector<Vec3> points;
  std::vector<float> distances;
};

Tween Follow(Ref<Node> node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), std::vector<Vec3> points,
             float seconds) {
  return Drive(node, seconds, [=, points = std::move(points)](bool relative) {
    std::vector<Vec3> knots{(*node.*get)()};
    for (const Vec3 point : points) {
      // Relative points count from where the node starts, not from one another.
      const Vec3 knot = relative ? knots.front() + point : point;
      // Drops a knot on top of the one before, such as a first point where the node already is;
      // the curve could loop out and back between the two.
      if (Distance(knot, knots.back()) > 1e-4f) knots.push_back(knot);
    }
    return [=, spline = Spline(knots)](float t) { (*node.*set)(spline.At(t)); };
  });
}

/// Jolts a value `vibrato` times a second from where it is, by up to `strength` and dying down, and back again.
template <class Draw>
Tween Jolt(Ref<Node> node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), float seconds, Vec3 strength,
           int vibrato, Draw draw) {
  const auto begin = [=](bool) {
    Rng rng = draw();
    // Half a second at 10 gives 5 jolts: to 4 displaced places, at strengths 1, 0.8, 0.6 and 0.4,
    // and then home. With fewer than 2 the value would never leave its start.
    const int jolts = std::max(static_cast<int>(seconds * vibrato), 2);
    std::vector<Vec3> places{(*node.*get)()};
    float angle = rng.Float(0, 2 * kPi);
    for (int i = 1; i < jolts; ++i) {
      // Half a turn and up to a radian either way, so each jolt crosses roughly to the other side.
      angle += kPi + rng.Float(-1, 1);
      const Vec3 direction{std::cos(angle), std::sin(angle), rng.Float(-1, 1)};
      places.push_back(places.front() + direction.Scaled(strength) * (1 - (i - 1.f) / jolts));
    }
    places.push_back(places.front());
    return [=](float t) {
      // At t = 1 the product is `jolts`, one past the last pair; the clamp keeps that pair, whose
      // end is the start value.
      const int jolt = std::clamp(static_cast<int>(t * jolts), 0, jolts - 1);
      (*node.*set)(Lerp(places[jolt], places[jolt + 1], t * jolts - jolt));
    };
  };
  // The default out-quad would crowd the jolts into the beginning.
  return Drive(node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Ref<Node> node, Vec3 to, float seconds) {
  return ChangeNode<Vec3>(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween MoveX(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(node, &Node::Position, &Node::SetPosition, &Vec3::x, to, seconds);
}

Tween MoveY(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(node, &Node::Position, &Node::SetPosition, &Vec3::y, to, seconds);
}

Tween MoveZ(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(node, &Node::Position, &Node::SetPosition, &Vec3::z, to, seconds);
}

Tween LocalMove(Ref<Node> node, Vec3 to, float seconds) {
  return ChangeNode<Vec3>(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween LocalMoveX(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::x, to, seconds);
}

Tween LocalMoveY(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::y, to, seconds);
}

Tween LocalMoveZ(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::z, to, seconds);
}

Tween Scale(Ref<Node> node, Vec3 to, float seconds) {
  return ChangeNode<Vec3>(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween ScaleX(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(node, &Node::Scale, &Node::SetScale, &Vec3::x, to, seconds);
}

Tween ScaleY(Ref<Node> node, float to, float seconds) {
  return ChangeAxis(node, &Node::Scale, &Node::SetScale, &Vec3::y, to, seconds);
}

Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, {to, to, to}, seconds); }

Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds) {
  return ChangeNode(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Resize(Ref<Node> node, Vec2 to, float seconds) {
  return ChangeNode(node, &Node::Size, &Node::SetSize, to, seconds);
}

Tween Rotate(Ref<Node> node, Vec3 to, float seconds) {
  return Drive(node, seconds, [=](bool relative) {
    const Vec3 from = node->Rotation(), way = to - from;
    // `remainder` gives the nearest way, from -180 to 180: from 350 to 10 the difference of -340
    // becomes 20.
    const Vec3 turn =
        relative ? to : Vec3(std::remainder(way.x, 360), std::remainder(way.y, 360), std::remainder(way.z, 360));
    // Such a turn would end on 370, so the end is set to `to` itself. A relative turn keeps its
    // sum.
    return [=](float t) { node->SetRotation(t == 1 && !relative ? to : from + turn * t); };
  });
}

Tween Rotate(Ref<Node> node, float toDegreesAboutZ, float seconds) {
  return Rotate(node, {0, 0, toDegreesAboutZ}, seconds);
}

Tween Spin(Ref<Node> node, Vec3 to, float seconds) {
  // The angles are interpolated as plain numbers: from 350 to 10 it turns back through 340
  // degrees, and from 0 to 720 it goes round twice.
  return ChangeNode<Vec3>(node, &Node::Rotation, &Node::SetRotation, to, seconds);
}

Tween Spin(Ref<Node> node, float toDegreesAboutZ, float seconds) {
  return Spin(node, {0, 0, toDegreesAboutZ}, seconds);
}

Tween FadeGroup(Ref<Node> node, float to, float seconds) {
  return ChangeNode(node, &Node::Alpha, &Node::SetAlpha, to, seconds);
}

Tween Shake(Ref<Node> node, float seconds, Vec3 strength, int vibrato) {
  // Its own generator: positions can matter to the game, so they must not depend on how many particles were drawn.
  return Jolt(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, strength, vibrato,
              [node] { return Rng(node.Id()); });
}

Tween ShakeScale(Ref<Node> node, float seconds, Vec3 strength, int vibrato) {
  return Jolt(node, &Node::Scale, &Node::SetScale, seconds, strength, vibrato,
              [] { return Rng(CosmeticRandom().Next()); });
}

Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds) {
  return Follow(node, &Node::Position, &Node::SetPosition, std::move(points), seconds);
}

Tween LocalPath(Ref<Node> node, std::vector<Vec3> points, float seconds) {
  return Follow(node, &Node::LocalPosition, &Node::SetLocalPosition, std::move(points), seconds);
}

Tween Fade(Ref<Drawable> drawable, float to, float seconds) {
  return Change(
      drawable, [=] { return drawable->GetColor().a; }, [=](float alpha) { drawable->SetAlpha(alpha); }, to, seconds);
}

Tween Tint(Ref<Drawable> drawable, Color to, float seconds) {
  return Change(
      drawable, [=] { return drawable->GetColor(); }, [=](Color color) { drawable->SetColor(color); }, to, seconds);
}

Tween Property(AnyRef target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  return Change(target, get, set, to, seconds);
}

// A later `OnStart` takes the place of the empty callback, and its owner, if set, becomes the
// tween's.
Tween Value(float from, float to, float seconds, Owner owner, std::function<void(float)> step) {
  // The empty callback only names the owner, with which an endless tween ends.
  return TweenState::Start({}, seconds, std::make_unique<Stepper>(from, to, Callback<float>(owner, std::move(step))))
      .OnStart(owner, nullptr);
}

}  // namespace tovik::tween
