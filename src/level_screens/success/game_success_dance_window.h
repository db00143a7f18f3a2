#pragma once

#include "level_screens/success/game_success_window.h"

namespace tovik {

/// The success window on top of which the mascot dances on.
class GameSuccessDanceWindow final : public GameSuccessWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/pupop_gq_start_dance";

  GameSuccessDanceWindow() : GameSuccessWindow({"pupop_gq_start", "pupop_gq_start_ClickAD", "success_jigsaw_"}) {}

 private:
  void OnShow(const Args& args) override;
  void SetTovikDanceMoveAni() override;
};

}  // namespace tovik
