#pragma once

#include <string_view>

#include "engine/engine.h"

namespace tovik {

/// Switches the clips and the render layer of the glove's figure.
class PropGlove final : public Component {
 public:
  void SetSkLayer(RenderLayer layer) { skTran->SetLayer(layer); }
  /// Keeps the loop setting of the clip before.
  void PlayAni(std::string_view name) { sk->Play(name, {.loop = loops}); }
  void PlayStartAni() { Play(startAniName, false); }
  void PlayReadyAni() { Play(readyAniName, false); }
  void PlayRunningAni() { Play(runningAniName, true); }

  static constexpr std::string_view startAniName = "effect_chidouren_start";
  static constexpr std::string_view readyAniName = "effect_chidouren_ready";
  static constexpr std::string_view runningAniName = "effect_chidouren";

 private:
  void Bind(Binder& bind) override { bind("sk", sk); }
  void OnCreate() override { skTran = sk->node; }
  void Play(std::string_view name, bool loop);

  Ref<Animator> sk;
  /// The figure's node.
  Ref<Node> skTran;
  bool loops = false;
};

}  // namespace tovik
