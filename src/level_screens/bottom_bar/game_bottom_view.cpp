/*
 * Keeps the prop buttons in step with the player's level and stock, and turns a tap into arming or
 * buying. Buttons, shadows, plates, stocks and the level tables are all read by one index, the
 * place in kLevelProps, so the prefab must keep that order. OnEnable brings the bar up to date,
 * and a change in the moves left may make buttons wobble. A purchase leads back into the click
 * handler, which then finds the prop in hand and arms it.
 */
#include "level_screens/bottom_bar/game_bottom_view.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/play.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "level_screens/props/game_prop_view.h"
#include "level_screens/props/prop_stock.h"
#include "player/document/user_info_model.h"
#include "player/layers/ab_strategy_model.h"
#include "player/props/prop_helper.h"
#include "player/running/callback_data.h"
#include "player/words/word.h"
#include "rules/goals/collection_manager.h"

namespace tovik {
namespace {

/// Degrees and seconds.
constexpr std::pair<float, float> kWobble[] = {{18, 0.15f}, {-18, 0.15f}, {15, 0.1f}, {-15, 0.1f},
                                               {10, 0.05f}, {-10, 0.05f}, {0, 0.05f}};

}  // namespace

TOVIK_COMPONENT(GameBottomView);

void GameBottomView::Shake(Ref<Node> button) {
  // Stops a wobble still running on this button, so that two don't turn it at once.
  tween::Kill(button);
  const Tween wobble = tween::Sequence().SetTarget(button);
  // The last step turns to 0 degrees, which leaves the button upright even if an earlier wobble
  // was cut off halfway. The whole takes 0.65 seconds.
  for (const auto& [degrees, seconds] : kWobble) wobble.Append(tween::Rotate(button, degrees, seconds));
}

void GameBottomView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind.Children("booster", props);
  bind.All("propIcon", propIcons);
  bind.All("unlock", unlockObjects);
  bind.All("stock", stocks);
  bind("setBtn", setBtn);
  bind("endTrans", endTrans);
  bind("OnClickQuanTouBtn", &GameBottomView::OnClickQuanTouBtn);
  bind("OnClickSetBtn", &GameBottomView::OnClickSetBtn);
}

void GameBottomView::OnEnable() {
  // It keeps listening while hidden, so that it is up to date when shown again.
  RemoveListener(NOTICE_CHANGE_MOVE, this);
  Listen(NOTICE_CHANGE_MOVE, &GameBottomView::OnChangeMove);
  // Must come before the loop, because SetFreeItem passes over buttons that are inactive, and
  // SetState decides which are.
  SetState();
  for (int i = 0; i < std::ssize(stocks); ++i) SetFreeItem(i);
}

void GameBottomView::SetPropCount() {
  for (const Ref<PropStock> stock : stocks) stock->SetPropCount();
}

void GameBottomView::SetFreeItem(int index) {
  if (props.at(index)->IsActiveSelf()) stocks.at(index)->SetFreeItem();
}

void GameBottomView::SetState() {
  const int level = UserInfoModel::Instance().currentLevel();
  for (int i = 0; i < LevelProp::Count; ++i) {
    // Either level may be moved by the player's group; the table gives the default. With the
    // defaults the glove is a shadow up to level 10, shows its plate at 11 and 12, and can be used
    // from 13.
    const int showLevel = ABStrategyModel::Instance().ItemLevel(showKeyLevels.at(i), showDefLevels.at(i));
    const int startLevel = ABStrategyModel::Instance().ItemLevel(startKeyLevels.at(i), startDefLevels.at(i));
    propIcons.at(i)->SetActive(level < showLevel);
    unlockObjects.at(i)->SetActive(showLevel <= level && level < startLevel);
    unlockObjects.at(i)->GetInChildren<Text>()->SetText(Word::Format("LvStart_title", startLevel));
    props.at(i)->SetActive(level >= startLevel);
  }
}

void GameBottomView::OnChangeMove(int movesLeft) {
  // Acts only at the move counts listed in "lastMoveCount"; at others the bar stays still.
  if (!UserInfoModel::Instance().Game().Find("lastMoveCount").Contains(movesLeft)) return;
  bool ownsAny = false;
  for (int i = 0; i < LevelProp::Count; ++i) {
    if (PropHelper::GetPropCount(kLevelProps[i].id) <= 0) continue;
    ownsAny = true;
    Shake(props[i]);
  }
  // With nothing in stock, the hammer alone draws the eye, as something to buy.
  if (!ownsAny) Shake(props[LevelProp::Hammer]);
}

void GameBottomView::OnClickQuanTouBtn(int propId) {
  const GameLevelScene& game = *node->GetInParents<GameLevelScene>();
  BIClientLog::LEVEL_BOOSTER_BTN_CLICK(propId, game.moveCount, CollectionManager::Instance()->GetRemainGoal(),
                                       static_cast<int>(game.currentScore));
  // Counts on the prop ids being consecutive from HAMMER in the order of the bar: HAMMER + 2 is
  // index 2. An id outside that range makes the `at` below throw.
  const int index = propId - KvConst::PROP_ID::HAMMER;
  if (kLevelProps.at(index).IsHeld()) return game.prop->Get<GamePropView>()->Arm(index);
  // Runs this handler again after the purchase, now with the prop held. WhileAlive ties it to the
  // bar, which may be gone by the time the purchase ends.
  const auto armIt = Callback<>::WhileAlive(this, [this, propId] { OnClickQuanTouBtn(propId); });
  PopupWindow("HallBuyPropWindow", {propId, CallbackData{.Success = armIt}});
}

// Hands over the button's position at the time of the click.
void GameBottomView::OnClickSetBtn() { PopupWindow("GameSetWindow", {setBtn->Position()}); }

}  // namespace tovik
