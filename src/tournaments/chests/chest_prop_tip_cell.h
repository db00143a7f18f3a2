#pragma once

#include "engine/ui/text.h"
#include "framework/views/view_component.h"
#include "player/props/prop_info.h"

namespace tovik {

/// The card that shows one reward of a chest.
class ChestPropTipCell final : public ViewComponent {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/OpenChest/chest_prop_tip";

  /// Puts the reward on the card and turns it face up.
  void SetProp(const PropInfo& prop);
  /// For three rows of cards.
  void MakeCompact();
  /// For the card's own turning animation; the time is not used.
  void PlayAniTurn(float time);
  void ShowParticle();

 private:
  void Bind(Binder& bind) override;

  /// `nodeFront` is the card's back, shown until a reward is put on it.
  Ref<Node> face, nodeFront, nodeProp, particle;
  Ref<Text> labelName;
};

}  // namespace tovik
