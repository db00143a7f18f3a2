#pragma once

#include "engine/effects/effect_space.h"
#include "engine/effects/particle_recipe.h"
#include "engine/render/drawable.h"

namespace tovik {

/// Sends out one wave of particles, or wave after wave; see docs/effects.md. It starts anew whenever its node is shown
/// (unless `autoPlay` is off), works among world sprites and widgets alike, and never affects the course of the game.
class ParticleEmitter final : public Drawable {
 public:
  /// Starts from the beginning, dropping the particles in flight.
  void Play();
  /// Sends out no more; those in flight live on.
  void Stop();
  /// Stops, and drops those too.
  void Clear() { started = false; }
  /// There are particles in flight or still to come.
  bool IsPlaying() const;
  void SetAutoPlay(bool value) { autoPlay = value; }
  void SetStartColor(Color value) { SetColor(value); }

  // For every emitter of a subtree, hidden ones included.

  static void PlayAll(Ref<Node> root);
  static void StopAll(Ref<Node> root);
  /// Leaves out those whose template says `tinted="false"`, such as a white flash.
  static void Tint(Ref<Node> root, Color color);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void Draw(DrawList& list) const override;
  void DrawWave(DrawList& list, Affine space, int wave, double birth) const;
  Routine Follow();

  ParticleRecipe recipe;
  float delay = 0, rate = 0, duration = 0;
  bool autoPlay = true, prewarm = false, trailing = false, tinted = true;

  MotionHistory history;
  RoutineHandle following;
  uint64_t seed = 0;
  /// The game times of the first wave, and after which there is none.
  double firstWave = 0, lastWave = 0;
  bool started = false;
};

}  // namespace tovik
