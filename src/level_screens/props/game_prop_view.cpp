/*
 * Shows the chosen prop, waits for a tap on a cell, and hands the strike to `PropStrikes`. `Arm`
 * fills the panel through `SetNowProp` and then switches on the prop state of `BoardTaps`; taps
 * come back through `onPropTap` to `TouchEnd`, which spends the prop and switches the state off,
 * as `onClickPropBtn` does without spending. `nowProp` links these steps, so it has to be set
 * before a tap arrives. Shaking the scene is separate and driven by a notice alone.
 */
#include "level_screens/props/game_prop_view.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/play.h"
#include "level_screens/bottom_bar/jitter.h"
#include "level_screens/level_scene/board_taps.h"
#include "level_screens/props/prop_stock.h"
#include "level_screens/props/prop_strikes.h"
#include "player/words/word.h"
#include "rules/goals/collection_manager.h"

namespace tovik {
namespace {

constexpr float kPanelFadeTime = 0.5f;

struct SceneShake {
  Const::ShakeType kind;
  float delay;
  bool shakesBars;
  Jitter::Style style;
};

// Delays count from the notice. For the hammer, 1.6 matches 0.9 + 0.15 + 0.55 in
// `PropStrikes::UseHammer`, when the blow lands, and for the anvil 1.4 matches `kAnvilCrashAt`;
// change them together.
constexpr SceneShake kShakes[] = {
    {Const::ShakeType::Hammer, 1.6f, false, {0.2f, 10, 10, Jitter::Direction::XY}},
    {Const::ShakeType::Anvil, 1.4f, true, {0.2f, 15, 0, Jitter::Direction::Y}},
    {Const::ShakeType::BigBomb, 0.75f, true, {0.4f, 10, 10, Jitter::Direction::XY}},
    {Const::ShakeType::Blaster, 0.05f, true, {1, 5, 5, Jitter::Direction::XY}},
    {Const::ShakeType::TovikSkill, 0, true, {0.4f, 10, 10, Jitter::Direction::XY}},
};

}  // namespace

TOVIK_COMPONENT(GamePropView);

void GamePropView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("panel", panel);
  bind("top", top);
  bind("topIcon", topIcon);
  bind("topBigTipLabel", topBigTipLabel);
  bind("topSmallTipLabel", topSmallTipLabel);
  bind.Children("props", props);
  bind("onClickPropBtn", &GamePropView::onClickPropBtn);
}

void GamePropView::OnCreate() {
  game = node->GetInParents<GameLevelScene>();
  // Outside a level scene nothing is subscribed, so no tap or notice reaches the methods that use
  // `game`.
  if (!game) return;
  game->Topic<BoardTaps>().onPropTap.Add(this, [this](Ref<Slot> slot) { TouchEnd(slot); });
  Listen(NOTICE_PROPVIEW_TOP_ANI, &GamePropView::PlayAni);
  Listen(NOTICE_SCENE_SHAKE, &GamePropView::Shake);
}

void GamePropView::Arm(int index) {
  SetNowProp(index);
  game->Topic<BoardTaps>().SetPropState(true);
}

void GamePropView::SetNowProp(int index) {
  // An index out of range throws here, before any state changes.
  const LevelProp& prop = kLevelProps.at(index);
  nowProp = static_cast<LevelProp::Index>(index);
  SetFreeItem(index);
  ShowPanel(true);
  for (int i = 0; i < std::ssize(props); ++i) props[i]->SetActive(i == index);
  // Picture and words use different fields: index 3 shows "prop_shuffle" but reads
  // "Tap_prop_Dice_title".
  topIcon->SetSprite(fmt::format("prop_{}", prop.key));
  topBigTipLabel->SetText(Word::GetWord(fmt::format("Tap_prop_{}_title", prop.wordStem)));
  topSmallTipLabel->SetText(Word::GetWord(fmt::format("Tap_prop_{}_stn", prop.wordStem)));
}

void GamePropView::SetFreeItem(int index) {
  if (index >= 0 && index < std::ssize(props)) props[index]->GetInChildren<PropStock>()->SetFreeItem();
}

void GamePropView::PlayAni() {
  tween::Kill(top);
  top->SetAlpha(0);
  tween::FadeGroup(top, 1, kPanelFadeTime);
}

bool GamePropView::CanUseOn(Ref<Slot> slot) const { return PropStrikes::CheckCanUseProp(nowProp, slot); }

void GamePropView::TouchEnd(Ref<Slot> slot) {
  BIClientLog::LEVEL_BOOSTER_USE_SLOT_CLICK(nowProp, slot->X, slot->Y, slot->ShapeBit(), game->moveCount,
                                            CollectionManager::Instance()->GetRemainGoal(),
                                            static_cast<int>(game->currentScore));
  const LevelProp& prop = kLevelProps[nowProp];
  // The order matters: `Take` spends the prop, so the cell is tested first. A tap on an unsuitable
  // cell costs nothing and leaves the mode on for another try.
  if (!CanUseOn(slot) || !prop.Take()) return;
  game->Topic<PropStrikes>().Use(nowProp, slot);
  props[nowProp]->SetActive(false);
  game->Topic<BoardTaps>().SetPropState(false);
  BIClientLog::LIVE_COIN_DETAIL("cons_prop", fmt::format("prop_{}", prop.id), 1);
}

void GamePropView::onClickPropBtn() {
  BIClientLog::LEVEL_BOOSTER_BTN_CANCEL(nowProp);
  game->Topic<BoardTaps>().SetPropState(false);
}

void GamePropView::Shake(Const::ShakeType kind) {
  const SceneShake* shake = std::ranges::find(kShakes, kind, &SceneShake::kind);
  if (shake == std::end(kShakes) || game->isRobotPlaying) return;
  // `shake` points into the static table, so it stays valid through the delay.
  After(shake->delay, [this, shake] {
    std::vector<Ref<Node>> nodes{game->ballRoot};
    if (shake->shakesBars) nodes.insert(nodes.end(), {game->info, game->bottom});
    game->bottom->Get<Jitter>()->DoShake(nodes, shake->style);
  });
}

}  // namespace tovik
