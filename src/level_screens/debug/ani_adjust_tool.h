#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "level_screens/debug/tuned_animations.h"

namespace tovik {

class AniAdjuseCell;
class Dropdown;

/// A tester's panel that edits the tuning values of one animation at a time. Changes last until the game is closed.
class AniAdjustTool final : public Component {
 public:
  AniAdjustTool();

  /// Shows it if it is hidden, else hides it.
  void OnClickClose() { SetActive(!node->IsActiveSelf()); }

  /// The tuning dictionary of an animation; an empty one for a name that has none.
  static std::span<const TunedValue> GetDataDic(std::string_view aniName);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { OnShow(); }

  void OnShow();
  void OnGroupChange();
  void OnValueChange();
  void OnClickSetBtn();
  Ref<AniAdjuseCell> TakeCell();

  /// The groups in order, each with its animations.
  std::vector<std::pair<std::string, std::vector<std::string>>> typeSelectDic;
  /// The groups, and the animations of the chosen one.
  Ref<Dropdown> aniTypeSelect_1, aniTypeSelect_2;
  Ref<Node> cellPre, content;
  std::vector<Ref<AniAdjuseCell>> cellListPool;
};

}  // namespace tovik
