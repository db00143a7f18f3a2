#pragma once

#include "framework/framework.h"

namespace tovik {

class StakeTips;
class Text;

/// Asks before the player gives a level up, showing what that costs, or in the hall before the game ends. It does not
/// stay open over a level that has been won.
class GameQuitWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_quit";

 private:
  void Bind(Binder& bind) override;
  void OnFirstFrame() override;
  /// Builds the content, once for each window object.
  void SetState();
  void ShowStakes();
  void OnClickQuitBtn();

  Ref<Node> gameWin, hallWin, panelNoCrown, lifeLostNode, lifeKeptNode, loseKeyNode;
  Ref<StakeTips> stakes;
  Ref<Text> label1;
};

}  // namespace tovik
