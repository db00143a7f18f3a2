/*
 * Turns the elapsed share of a flight into the share of its path covered, and moves a node along a
 * curve by it. The eases are plain function pointers, many built from others by two templates.
 * CurveToGlobal calls one each frame; its enum overload first looks the pointer up in a table.
 */
#include "framework/helpers/auto_ease.h"

namespace tovik {
namespace {

constexpr float kHalfPi = 1.5707964f, kTwoPi = 6.2831855f;

template <const Easer& in>
float Out(float t) {
  return 1 - in(1 - t);
}

// At t = 0.75 QuadInOut takes QuadOut(0.5) = 0.75 and gives 0.875.
template <const Easer& in, const Easer& out>
float InOut(float t) {
  return t <= 0.5f ? in(2 * t) * 0.5f : out(2 * t - 1) * 0.5f + 0.5f;
}

}  // namespace

namespace AutoEase {

constinit const Easer Linear = [](float t) { return t; };

constinit const Easer QuadIn = [](float t) { return t * t; };
constinit const Easer QuadOut = Out<QuadIn>;
constinit const Easer QuadInOut = InOut<QuadIn, QuadOut>;

constinit const Easer CubeIn = [](float t) { return t * t * t; };
constinit const Easer CubeOut = Out<CubeIn>;
constinit const Easer CubeInOut = InOut<CubeIn, CubeOut>;

// Below 0 until t is about 0.63, so a flight first pulls back.
constinit const Easer BackIn = [](float t) { return t * t * (2.70158f * t - 1.70158f); };
constinit const Easer BackOut = Out<BackIn>;
constinit const Easer BackInOut = InOut<BackIn, BackOut>;

// Starts at 2^-10, not 0, so ExpoOut ends near 0.999.
constinit const Easer ExpoIn = [](float t) { return std::exp2(10 * (t - 1)); };
constinit const Easer ExpoOut = Out<ExpoIn>;
constinit const Easer ExpoInOut = InOut<ExpoIn, ExpoOut>;

constinit const Easer SineIn = [](float t) { return 1 - std::cos(t * kHalfPi); };
constinit const Easer SineOut = [](float t) { return std::sin(t * kHalfPi); };
constinit const Easer SineInOut = [](float t) { return 0.5f - std::cos(t * kPi) * 0.5f; };

constinit const Easer ElasticOut = [](float t) {
  return std::exp2(-10 * t) * std::sin((t - 0.075f) * kTwoPi / 0.3f) + 1;
};
constinit const Easer ElasticIn = [](float t) { return 1 - ElasticOut(1 - t); };
constinit const Easer ElasticInOut = InOut<ElasticIn, ElasticOut>;

}  // namespace AutoEase

// The table must keep the order of AutoEaseType. A negative value becomes a huge index and so gets
// Linear too.
Easer AutoEase::FromType(AutoEaseType type) {
  // clang-format off
  static const Easer* const kEasers[] = {
      &Linear,
      &QuadIn, &QuadOut, &QuadInOut,
      &CubeIn, &CubeOut, &CubeInOut,
      &BackIn, &BackOut, &BackInOut,
      &ExpoIn, &ExpoOut, &ExpoInOut,
      &SineIn, &SineOut, &SineInOut,
      &ElasticIn, &ElasticOut, &ElasticInOut,
  };
  // clang-format on
  const auto index = static_cast<size_t>(type);
  return index < std::size(kEasers) ? *kEasers[index] : Linear;
}

Routine Auto::CurveToGlobal(Ref<Node> node, Vec3 control, Vec3 target, float duration, Easer ease) {
  const Vec3 start = node->Position();
  // A duration of 0 skips the loop, and with it the division. The node is tested again after each
  // wait, as it may be destroyed meanwhile.
  for (float elapsed = 0; node && elapsed < duration;) {
    elapsed = std::min(elapsed + Clock::Delta(), duration);
    const float e = ease(elapsed / duration);
    node->SetPosition(start * ((1 - e) * (1 - e)) + control * (2 * e * (1 - e)) + target * (e * e));
    co_await Wait::NextFrame();
  }
  // Lands exactly even when the ease ends off 1, as ExpoOut does.
  if (node) node->SetPosition(target);
}

Routine Auto::CurveToGlobal(Ref<Node> node, Vec3 control, Vec3 target, float duration, AutoEaseType ease) {
  return CurveToGlobal(node, control, target, duration, AutoEase::FromType(ease));
}

}  // namespace tovik
