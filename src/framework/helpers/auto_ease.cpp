#include "framework/helpers/auto_ease.h"

namespace tovik {
namespace {

float Linear(float t) { return t; }
float QuadIn(float t) { return t * t; }
float CubeIn(float t) { return t * t * t; }
float BackIn(float t) { return t * t * (2.70158f * t - 1.70158f); }
float ExpoIn(float t) { return std::exp2(10 * (t - 1)); }
float SineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float ElasticIn(float t) { return -std::exp2(-10 * (1 - t)) * std::sin((1 - t - 0.075f) * 2 * kPi / 0.3f); }

template <Easer in>
float Out(float t) {
  return 1 - in(1 - t);
}

template <Easer in>
float InOut(float t) {
  return t <= 0.5f ? in(2 * t) / 2 : Out<in>(2 * t - 1) / 2 + 0.5f;
}

// clang-format off
constexpr Easer kEasers[] = {
    Linear,
    QuadIn, Out<QuadIn>, InOut<QuadIn>,
    CubeIn, Out<CubeIn>, InOut<CubeIn>,
    BackIn, Out<BackIn>, InOut<BackIn>,
    ExpoIn, Out<ExpoIn>, InOut<ExpoIn>,
    SineIn, Out<SineIn>, InOut<SineIn>,
    ElasticIn, Out<ElasticIn>, InOut<ElasticIn>,
};
// clang-format on

}  // namespace

Easer AutoEase::FromType(AutoEaseType type) {
  const auto index = static_cast<size_t>(type);
  return index < std::size(kEasers) ? kEasers[index] : Linear;
}

Routine Auto::CurveToGlobal(Ref<Node> node, Vec3 control, Vec3 target, float duration, AutoEaseType ease) {
  const Vec3 start = node->Position();
  for (float elapsed = 0; node && elapsed < duration;) {
    elapsed = std::min(elapsed + Clock::Delta(), duration);
    const float progress = AutoEase::FromType(ease)(elapsed / duration);
    node->SetPosition(Lerp(Lerp(start, control, progress), Lerp(control, target, progress), progress));
    co_await Wait::NextFrame();
  }
  if (node) node->SetPosition(target);
}

}  // namespace tovik
