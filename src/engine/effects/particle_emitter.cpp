/*
 * Draws particles straight from the clock, storing none of them. Play fixes a seed and the times
 * of the first and last wave; Draw works out from these which waves may still be alive and asks
 * the recipe for each of their particles. When trailing, a routine also records the node's path,
 * and a wave is placed where the node was at its birth.
 */
#include "engine/effects/particle_emitter.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/render/draw_list.h"
#include "engine/templates/binder.h"

namespace tovik {

TOVIK_COMPONENT(ParticleEmitter);

void ParticleEmitter::Bind(Binder& bind) {
  Drawable::Bind(bind);
  recipe.Bind(bind);
  bind("delay", delay);
  bind("rate", rate);
  bind("duration", duration);
  bind("autoPlay", autoPlay);
  bind("prewarm", prewarm);
  bind("trailing", trailing);
  bind("tinted", tinted);
}

void ParticleEmitter::OnEnable() {
  if (autoPlay) Play();
}

void ParticleEmitter::Play() {
  started = true;
  seed = CosmeticRandom().Next();
  // Prewarming dates the first wave back by the longest life, so that later waves are already in
  // flight.
  firstWave = Clock::Time() + delay - (prewarm ? recipe.life.to : 0);
  // Without a rate there is a single wave; with a rate but no duration, waves never end by
  // themselves.
  lastWave = rate <= 0 ? firstWave : duration > 0 ? firstWave + duration : std::numeric_limits<double>::infinity();
  history.Clear();
  if (trailing && !following.IsRunning()) following = StartRoutine(Follow());
}

Routine ParticleEmitter::Follow() {
  while (IsPlaying()) {
    co_await Wait::EndOfFrame();
    history.Record(*node, recipe.life.to);
  }
}

// Stopping before the first wave puts lastWave below firstWave, which makes IsPlaying false at
// once.
void ParticleEmitter::Stop() { lastWave = std::min(lastWave, Clock::Time()); }

bool ParticleEmitter::IsPlaying() const {
  return started && lastWave >= firstWave && Clock::Time() < lastWave + recipe.life.to;
}

void ParticleEmitter::PlayAll(Ref<Node> root) {
  for (const Ref<ParticleEmitter> emitter : root->GetAllInChildren<ParticleEmitter>()) emitter->Play();
}

void ParticleEmitter::StopAll(Ref<Node> root) {
  for (const Ref<ParticleEmitter> emitter : root->GetAllInChildren<ParticleEmitter>()) emitter->Stop();
}

void ParticleEmitter::Tint(Ref<Node> root, Color color) {
  for (const Ref<ParticleEmitter> emitter : root->GetAllInChildren<ParticleEmitter>()) {
    if (emitter->tinted) emitter->SetColor(color);
  }
}

void ParticleEmitter::Draw(DrawList& list) const {
  const double now = Clock::Time();
  if (!IsPlaying() || now < firstWave) return;
  const Affine space = EffectSpace(*node);
  if (rate <= 0) return DrawWave(list, space, 0, firstWave);
  // Waves past the longest life are skipped: 5 seconds in, with rate 10 and life.to 2, waves 30 to
  // 50 are drawn.
  const int oldest = static_cast<int>(std::ceil(std::max(now - recipe.life.to - firstWave, 0.0) * rate));
  const int newest = static_cast<int>((std::min(now, lastWave) - firstWave) * rate);
  for (int wave = oldest; wave <= newest; ++wave) DrawWave(list, space, wave, firstWave + wave / double{rate});
}

void ParticleEmitter::DrawWave(DrawList& list, Affine space, int wave, double birth) const {
  if (trailing) {
    const float unit = UnitOf(space);
    // Keeps the node's scale but not its rotation, since only the place at birth is known.
    space = {{unit, 0}, {0, unit}, {0, 0, 1}, history.Samples().empty() ? space.origin : Vec3(history.At(birth))};
  }
  const auto age = static_cast<float>(Clock::Time() - birth);
  for (int index = 0; index < recipe.count; ++index) {
    // Waves take consecutive blocks of seeds: with a count of 5, wave 2 uses seed + 10 to seed +
    // 14.
    const std::optional<Particle> particle = recipe.At(seed + uint64_t(wave) * recipe.count, index, age);
    if (!particle || particle->color.a <= 0) continue;
    const float cos = std::cos(particle->angle), sin = std::sin(particle->angle);
    const Affine placed{{cos, sin}, {-sin, cos}, {0, 0, 1}, particle->position};
    list.Quad(*particle->sprite, space * placed, {particle->size / -2, particle->size / 2}, particle->color);
  }
}

}  // namespace tovik
