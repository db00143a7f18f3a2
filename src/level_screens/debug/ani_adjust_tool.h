#pragma once

#include <vector>

#include "engine/engine.h"

namespace tovik {

class AniAdjuseCell;
class Dropdown;

/// A tester's panel that edits the tuning values of one animation at a time. Changes last until the game is closed.
class AniAdjustTool final : public Component {
 public:
  /// Shows it if it is hidden, else hides it.
  void OnClickClose() { SetActive(!node->IsActiveSelf()); }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override { OnValueChange(); }

  void OnGroupChange();
  void OnValueChange();
  void OnClickSetBtn();

  /// The groups, and the animations of the chosen one.
  Ref<Dropdown> aniTypeSelect_1, aniTypeSelect_2;
  Ref<Node> cellPre, content;
  std::vector<Ref<AniAdjuseCell>> cells;
};

}  // namespace tovik
