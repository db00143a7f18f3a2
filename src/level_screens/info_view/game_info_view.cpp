#include "level_screens/info_view/game_info_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_screens/level_scene/board_taps.h"
#include "player/props/prop_helper.h"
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
  bind.All("propsCountLabel", propsCountLabel);
  bind("OnClickQuanTouBtn", &GameInfoView::OnClickQuanTouBtn);
}

void GameInfoView::OnClickQuanTouBtn(int index) {
  if (PropHelper::GetPropCount(KvConst::PROP_ID::HAMMER + index) > 0 ||
      PropHelper::GetPropCount(KvConst::PROP_ID::HAMMER_FREE + index) > 0) {
    const Ref<GameLevelScene> scene = node->GetInParents<GameLevelScene>();
    onPropChosen(index);
    scene->Topic<BoardTaps>().SetPropState(true);
  }
  onPropButton();
}

}  // namespace tovik
