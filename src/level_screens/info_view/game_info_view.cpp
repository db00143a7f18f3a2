#include "level_screens/info_view/game_info_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "level_screens/props/game_prop_view.h"
#include "rules/goals/goal_row.h"

namespace tovik {

TOVIK_COMPONENT(GameInfoView);

void GameInfoView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("goal", goal);
  bind("step", step);
  bind("mascot", tovik);
  bind("tovikSkill", tovikSkill);
  bind("GoalRoot", GoalRoot);
  bind("currentLabel", currentLabel);
  bind("moveText", moveText);
  bind("lastFiveNum", lastFiveNum);
  bind("lastFiveTip", lastFiveTip);
  bind("ProgressCircle", ProgressCircle);
  bind.All("scoreStarBg", scoreStarBg);
  bind.All("scoreStarAni", scoreStarAni);
  bind("fallStartPosTrans", fallStartPosTrans);
  bind("maskBg", maskBg);
  bind.Children("propButtons", propButtons);
  bind("OnClickQuanTouBtn", &GameInfoView::OnClickQuanTouBtn);
}

void GameInfoView::OnClickQuanTouBtn(int index) {
  if (kLevelProps.at(index).IsHeld()) node->GetInParents<GameLevelScene>()->prop->Get<GamePropView>()->Arm(index);
  onPropButton();
}

}  // namespace tovik
