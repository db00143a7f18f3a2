#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tovik {

/// Shows, on an advertisement button, each of the props that the video may pay, one after another.
class MainStartWindowAdBtn final : public Component {
 public:
  void SetAdBtnAni(std::string_view placement);

 private:
  void Bind(Binder& bind) override;
  void OnUpdate() override;
  void SwitchTo(int propId);
  void ShowIcon(int propId);

  Ref<Node> adRewardImageNode;
  std::vector<int> IDlist;
  int lastRandID = 0;
  bool needSwitchImage = false;
  float delta = 0;
};

}  // namespace tovik
