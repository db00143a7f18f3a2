#pragma once

#include "engine/ui/text.h"
#include "player/props/prop_helper.h"

namespace tovik {

/// A reward icon: the prop's picture with its count or its duration.
class PropControl final : public Component {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/prop/prop";

  /// Uses the font size and the alignment of `look`.
  void SetProp(const PropInfo& prop, const PropLook& look = {});
  void SetScale(float scale) { node->SetScale(scale); }

  Ref<Node> propNode, timeNode;
  Ref<Text> labelCount, timeText, freeLabelCount;

 private:
  void Bind(Binder& bind) override;
  void ShowPicture(const PropInfo& prop);
};

}  // namespace tovik
