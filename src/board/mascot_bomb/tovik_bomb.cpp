/*
 * Takes the mascot's bomb from the pool and blows it up: effect, shake and sound come first, then
 * a prop hit on the cells of its area that are not in use, then a delayed notice. The two variants
 * share all of this and differ only in GetDudurSlots.
 */
#include "board/mascot_bomb/tovik_bomb.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/board.h"
#include "framework/sound/game_setting.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/goals/collection_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kNoticeDelay = 0.5f;

}  // namespace

class TovikBombDiamond final : public TovikBomb {};

/// The same for 3 by 3 cells.
class TovikBombSquare final : public TovikBomb {
  Slots GetDudurSlots(Ref<Slot> centre) const override { return LevelManager::GetAroundSlots(centre, 1); }
};

TOVIK_COMPONENT(TovikBombDiamond);
TOVIK_COMPONENT(TovikBombSquare);

Ref<TovikBomb> TovikBomb::Create(Const::TovikSkillType type) {
  // Any type but SQUARE_3 gets the diamond.
  const auto name = type == Const::TovikSkillType::SQUARE_3 ? "TovikBombSquare" : "TovikBombDiamond";
  return Pools::Spawn(ShapeFactory::GetPrefab(name))->Get<TovikBomb>();
}

// Rows of 1, 3, 5, 3 and 1 cells.
Slots TovikBomb::GetDudurSlots(Ref<Slot> centre) const { return LevelManager::GetDiamondAroundSlots(centre, 2); }

void TovikBomb::Dudur(Ref<Slot> centre, MoveHold& aimed) const {
  // Moves and goals are read anew at each call, so the second report shows them after the strikes.
  const auto report = [centre](const auto& event) {
    event(centre->X, centre->Y, LevelManager::MovesLeft(), CollectionManager::Instance()->GetRemainGoal());
  };
  report(BIClientLog::TOVIK_SKILL_DUDUR_BEFORE);
  ShapeFactory::CreateEffectAt("effect_tovikbomb", 1, centre->Position());
  SendNotification(NOTICE_SCENE_SHAKE, Const::ShakeType::TovikSkill);
  GameSetting::PlayEffect("tovikbomb_dudur");

  aimed.Release();
  for (const Ref<Slot> cell : GetDudurSlots(centre)) {
    if (!cell->IsUsing()) LevelManager::TryUseShape(cell, {HitKind::PROP, Const::ITEM_BOMB, centre});
  }
  // The callback captures nothing, so it does not matter if the bomb has been recycled by then.
  LevelManager::After(kNoticeDelay, [] { SendNotification(NOTICE_TOVIK_BOMB_DUDUR); });
  report(BIClientLog::TOVIK_SKILL_DUDUR_LATER);
}

}  // namespace tovik
