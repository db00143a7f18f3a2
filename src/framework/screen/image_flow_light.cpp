/*
 * Each frame the component copies its fields into a set of named values, turns these into a
 * `Shine` and hands that to the image. Creation clears the image and starts the routine `Light`,
 * which counts `moveTime` up to `endMoveTime`. `usesMaterial` decides whether the values may reach
 * the image, so it is set before the first `SetProperties` of a run and reset with the shine.
 */
#include "framework/screen/image_flow_light.h"

#include "engine/core/clock.h"

namespace tovik {
namespace {

/// At speed 1.
constexpr float kPeriod = 12, kSweepSeconds = 4;

}  // namespace

float FlowLightMaterial::GetFloat(std::string_view name) const {
  // A missing name reads as 0, and so does a name that holds a colour, as `std::get_if` gives null
  // for the other type.
  const auto found = properties.find(name);
  const float* value = found == properties.end() ? nullptr : std::get_if<float>(&found->second);
  return value ? *value : 0;
}

Color FlowLightMaterial::GetColor(std::string_view name) const {
  const auto found = properties.find(name);
  const Color* value = found == properties.end() ? nullptr : std::get_if<Color>(&found->second);
  return value ? *value : Color{};
}

Shine FlowLightMaterial::ToShine() const {
  const float speed = GetFloat("_MoveSpeed");
  // Stops a speed of 0 before it is divided by. At the default speed 5 the period is 12 / 5 = 2.4
  // and the sweep 4 / 5 = 0.8; length 0.1 gives the width 2 * 0.1 * 1 = 0.2.
  if (shader != kFlowLight || speed <= 0) return {};
  const Color color = GetColor("_FlowlightColor");
  return {.period = kPeriod / speed,
          .sweepSeconds = kSweepSeconds / speed,
          .width = 2 * GetFloat("_Lengthlitandlar") * GetFloat("_WidthRate"),
          .color = color.WithAlpha(color.a * GetFloat("_Power"))};
}

TOVIK_COMPONENT(ImageFlowLight);

void ImageFlowLight::Bind(Binder& bind) {
  bind.Own(image);
  bind("shader", shader);
  bind("color", color);
  bind("power", power);
  bind("speed", speed);
  bind("largeWidth", largeWidth);
  bind("littleWidth", littleWidth);
  bind("length", length);
  bind("skewRadio", skewRadio);
}

void ImageFlowLight::OnCreate() {
  maskableGraphic = image;
  imageMat = {.shader = shader};
  ClearMaterial();
  endMoveTime = 100000;
  StartLight();
}

void ImageFlowLight::OnFirstFrame() { SetProperties(); }

void ImageFlowLight::OnDisable() {
  // A routine stopped midway never comes to its own `ClearMaterial`, so the shine is taken off
  // here.
  ClearMaterial();
  light.Stop();
}

void ImageFlowLight::StartLight() {
  // Two routines at once would both add to `moveTime`.
  light.Stop();
  light = StartRoutine(Light());
}

Routine ImageFlowLight::Light() {
  usesMaterial = true;
  moveTime = 0;
  while (moveTime < endMoveTime) {
    moveTime += Clock::Delta();
    SetProperties();
    co_await Wait::NextFrame();
  }
  ClearMaterial();
}

void ImageFlowLight::SetProperties() {
  // Corrects the fields themselves, not copies: a bound `length` of 0.8 stays 0.5 from here on,
  // which makes the highlight 2 * 0.5 = 1 wide.
  skewRadio = std::clamp(skewRadio, 0.f, 1.f);
  length = std::clamp(length, 0.f, 0.5f);
  imageMat.SetColor("_FlowlightColor", color);
  imageMat.SetFloat("_Power", power);
  imageMat.SetFloat("_MoveSpeed", speed);
  imageMat.SetFloat("_LargeWidth", largeWidth);
  imageMat.SetFloat("_LittleWidth", littleWidth);
  imageMat.SetFloat("_SkewRadio", skewRadio);
  imageMat.SetFloat("_Lengthlitandlar", length);
  imageMat.SetFloat("_MoveTime", moveTime);
  imageMat.SetFloat("_WidthRate", widthRate);
  imageMat.SetFloat("_HeightRate", heightRate);
  imageMat.SetFloat("_XOffset", xOffsetRate);
  imageMat.SetFloat("_YOffset", yOffsetRate);
  // The shine keeps its own clock, so it is set again only when a value that it draws with changes.
  if (!usesMaterial) return;
  const Shine shine = imageMat.ToShine();
  const Shine now = image->GetShine();
  if (shine.period != now.period || shine.sweepSeconds != now.sweepSeconds || shine.width != now.width ||
      shine.color != now.color)
    image->SetShine(shine);
}

void ImageFlowLight::ClearMaterial() {
  usesMaterial = false;
  if (image) image->SetShine({});
}

}  // namespace tovik
