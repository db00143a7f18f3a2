/*
 * Shows a goal's icon with the number left, and swaps the number for a tick when the goal is met.
 * Count changes pass through UpdateUI, which does nothing once _isOk is set, so a tick stays until
 * Reset or SetItemType clears it. The type has to be set before the count, because the tick for
 * bubbles also depends on what CollectionManager says is left to make them.
 */
#include "rules/goals/goal_item.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/constants/level_state.h"
#include "framework/framework.h"
#include "rules/board/level_play.h"
#include "rules/constants/item_tables.h"
#include "rules/goals/collection_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kShakeTime = 0.22f, kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 10;

}  // namespace

TOVIK_COMPONENT(GoalItem);

void GoalItem::Bind(Binder& bind) {
  bind.Own(ani);
  bind("goalSpr", goalSpr);
  bind("numLabel", numLabel);
  bind("tick", tick);
}

void GoalItem::Reset() {
  SetActive(false);
  _isOk = false;
  KvConst::isFirstFinish = true;
  tick->SetActive(false);
  numLabel->SetText("");
  numLabel->SetActive(true);
}

void GoalItem::SetItemType(const std::string& goalName) {
  if (!Const::GOAL_TYPE.contains(goalName)) {
    return DevLog::Write(" =============error==========GoalItem GOAL_TYPE can not find key : " + goalName);
  }
  _itemType = Const::GOAL_TYPE.at(goalName);
  key = goalName;
  // Another goal is not done yet, whatever this place showed before.
  _isOk = false;
  tick->SetActive(false);
  numLabel->SetActive(true);
  // By now the type has changed and the tick is gone; a goal without a picture keeps the previous
  // icon.
  if (!Const::GOAL_RES.contains(goalName)) {
    return DevLog::Write(fmt::format(" =============error==========GoalItem itemtype : {}", _itemType));
  }
  goalSpr->SetSprite(GetSkinLocation() + Const::GOAL_RES.at(goalName));
  goalSpr->SetNativeSize();
}

void GoalItem::SetCount(int value, bool canPlay) {
  count = value;
  UpdateUI(canPlay);
}

bool GoalItem::MayBeTicked() const {
  const Ref<CollectionManager> goals = CollectionManager::Instance();
  // A count that is 0 during the intro gets no tick then, and needs another UpdateUI afterwards.
  if (!LevelPlay::running || LevelPlay::running->IsIntroShowing()) return false;
  return _itemType != Const::GOAL_TYPE.at("Bubble") || (goals && goals->CheckCreateBubbleItemFinish());
}

void GoalItem::UpdateUI(bool canPlay) {
  if (_isOk) return;
  // A bubble count of -2 shows as 0.
  numLabel->SetText(std::max(count, 0));
  if (count > 0 || !MayBeTicked()) return;
  _isOk = true;
  if (canPlay) GameSetting::PlayEffect("ui_goal_complete");
  numLabel->SetActive(false);
  tick->SetActive(true);
  ani->Play("UIeffect_In_ReachGoalFirst");
}

void GoalItem::PlayGoalCollectHit(bool /*isLast*/) {
  ShapeFactory::Recycle(goalEffect.Get());

  const Ref<Node> icon = goalSpr->node;
  // A hit during the last shake would otherwise start from a distorted size and could leave the
  // icon with it.
  tween::Kill(icon);
  icon->SetScale(1);
  tween::ShakeScale(icon, kShakeTime, Vec3(kShakeStrength, kShakeStrength, kShakeStrength), kShakeVibrato);

  goalEffect = Lease(ShapeFactory::CreateEffectUnder("effect_goal_collect", 1, node));
}

}  // namespace tovik
