#pragma once

#include "engine/effects/particle_emitter.h"
#include "engine/engine.h"

namespace tovik {

/// On the effect of a breaking cube: its shards take the colour of the cube.
class CubeBreakCtrl final : public Component {
 public:
  /// The colour that `Const::SHAPE_COLOR` gives `bit`; nothing changes for a bit without one.
  void ChangePartColor(int bit);

  Ref<ParticleEmitter> part;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace tovik
