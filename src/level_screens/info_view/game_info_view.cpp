/*
 * Binds the parts of the level's top panel for others to drive, and passes presses on the
 * tutorial's prop buttons on to the prop view and the guide.
 */
#include "level_screens/info_view/game_info_view.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "level_screens/props/game_prop_view.h"
#include "level_screens/tutorial/new_hand_guide_window.h"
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
  // The same node is bound twice, once for its goal row and once for its layout.
  bind("GoalRoot", goalRootLayout);
  bind("currentLabel", currentLabel);
  bind("moveText", moveText);
  bind("lastFiveNum", lastFiveNum);
  bind("lastFiveTip", lastFiveTip);
  bind("progressBar", progressBar);
  bind("ProgressCircle", ProgressCircle);
  bind.All("scoreStarBg", scoreStarBg);
  bind.All("scoreStarAni", scoreStarAni);
  bind("fallStartPosTrans", fallStartPosTrans);
  bind("maskBg", maskBg);
  bind.Children("propButtons", propButtons);
  bind("redPaper", redPaper);
  bind("redbagObj", redbagObj);
  bind("OnClickQuanTouBtn", &GameInfoView::OnClickQuanTouBtn);
}

void GameInfoView::OnCreate() {
  ViewComponent::OnCreate();
  if (redbagObj) redbagObj->SetActive(false);
  // Labels are collected in button order, so a prop's index finds both its button and its count.
  for (const Ref<Node> button : propButtons)
    propsCountLabel.push_back(button->FindDeep("owned")->FindDeep("label")->Get<Text>());
}

void GameInfoView::OnClickQuanTouBtn(int index) {
  GameLevelScene& game = *node->GetInParents<GameLevelScene>();
  // A prop that the player lacks is not armed, but the press still counts for the tutorial below.
  if (kLevelProps.at(index).IsHeld()) game.prop->Get<GamePropView>()->Arm(index);
  const Ref<NewHandGuidewindow> guide = game.newGuide->Get<NewHandGuidewindow>();
  if (!guide->ShowsPropStep()) return;
  // An unforced step ends like any touch. A forced one first puts the scene back on the default
  // layer.
  if (!guide->ShowsForcedStep()) return guide->OnTouchEnd(true);
  game.SetSceneLayer(RenderLayer::Default);
  guide->UseHammer();
}

}  // namespace tovik
