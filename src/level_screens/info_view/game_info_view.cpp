#include "level_screens/info_view/game_info_view.h"

namespace tovik {

TOVIK_COMPONENT(GameInfoView);

void GameInfoView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("moveText", moveText);
  bind("lastFiveNum", lastFiveNum);
  bind("currentLabel", currentLabel);
  bind("lastFiveTip", lastFiveTip);
  bind("fallStartPosTrans", fallStartPosTrans);
}

}  // namespace tovik
