#pragma once

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace tovik {

// clang-format off
enum class AutoEaseType {
  Linear,
  QuadIn, QuadOut, QuadInOut,
  CubeIn, CubeOut, CubeInOut,
  BackIn, BackOut, BackInOut,
  ExpoIn, ExpoOut, ExpoInOut,
  SineIn, SineOut, SineInOut,
  ElasticIn, ElasticOut, ElasticInOut,
};
// clang-format on

using Easer = float (*)(float);

/// The eases of curved flights. Unlike the tweens' eases, the exponential and elastic ones miss their ends slightly.
/// Each "Out" ease mirrors its "In" ease, and each "InOut" ease runs the two halves, through these very entries.
namespace AutoEase {

// clang-format off
extern const Easer Linear,
    QuadIn, QuadOut, QuadInOut,
    CubeIn, CubeOut, CubeInOut,
    BackIn, BackOut, BackInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    SineIn, SineOut, SineInOut,
    ElasticIn, ElasticOut, ElasticInOut;
// clang-format on

/// Linear for a value that names no ease.
Easer FromType(AutoEaseType type);

}  // namespace AutoEase

namespace Auto {

/// Moves `node` from where it is to `target` on a quadratic Bézier curve in the world. Start it on a component.
Routine CurveToGlobal(Ref<Node> node, Vec3 control, Vec3 target, float duration, Easer ease);
Routine CurveToGlobal(Ref<Node> node, Vec3 control, Vec3 target, float duration, AutoEaseType ease);

}  // namespace Auto
}  // namespace tovik
