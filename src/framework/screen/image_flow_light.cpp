#include "framework/screen/image_flow_light.h"

namespace tovik {
namespace {

/// At speed 1.
constexpr float kPeriod = 12, kSweepSeconds = 4;

}  // namespace

TOVIK_COMPONENT(ImageFlowLight);

void ImageFlowLight::Bind(Binder& bind) {
  bind.Own(image);
  bind("lightColor", lightColor);
  bind("power", power);
  bind("speed", speed);
  bind("length", length);
}

void ImageFlowLight::OnCreate() {
  if (speed <= 0) return;
  image->SetShine({.period = kPeriod / speed,
                   .sweepSeconds = kSweepSeconds / speed,
                   .width = 2 * std::clamp(length, 0.f, 0.5f),
                   .color = lightColor.WithAlpha(lightColor.a * power)});
}

void ImageFlowLight::OnDisable() { image->SetShine({}); }

}  // namespace tovik
