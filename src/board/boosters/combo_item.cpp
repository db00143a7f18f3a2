#include "board/boosters/combo_item.h"

#include "board/boosters/booster_reports.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

/// In the tutorials of later levels a glow would draw the eye from the lesson.
constexpr int kLastTutorialWithGlow = 6;

struct PairRule {
  Const::PropType use;
  /// The key of its extra score in `Const::SCORE_CONFIG`; 0 for none. The bomb of a bomb with a rocket has gone by
  /// the time the pair is scored, so that pair earns only what its two boosters are worth.
  int extraScoreKey;
  /// What the daily challenge calls it; 0 if it has no such task.
  int challenge;
};

constexpr PairRule kPairRules[] = {
    {Const::PropType::UseRocketRocket, 0xA0, 0}, {Const::PropType::UseBombRocket, 0, 4},
    {Const::PropType::UseBombBomb, 0xB0, 5},     {Const::PropType::UseDiscoRocket, 0xC0, 0},
    {Const::PropType::UseDiscoBomb, 0xB0, 0},    {Const::PropType::UseDiscoDisco, 0xD0, 6},
};

}  // namespace

void ComboItem::Init(const ShapeSetup&) {
  score = Const::SCORE_CONFIG.at(typeBit);
  exScore = 0;
  isBooster = false;
}

bool ComboItem::Use(const Hit& hit) {
  if (!Accepts(hit)) return false;
  inUse = FallManager::CollectUseItem(slot, "booster");
  Fire(hit);
  return true;
}

void ComboItem::SetGroupType(int hint) {
  if (LevelManager::isGuide && LevelManager::CurrentLevel().GetLevelIndex() > kLastTutorialWithGlow) return;
  if (std::exchange(groupType, hint) == hint) return;
  if (hint != Const::GROUP_TYPE::NONE && hint != Const::GROUP_TYPE::ITEM) {
    const Sprite& picture = sprite->GetSprite();
    Errors::Record(fmt::format("setGroupType must be item => bit= {:#x} {}", bit, picture ? picture.Path() : ""));
  }
  if (hint == Const::GROUP_TYPE::NONE) {
    Pools::Recycle(glow.Get());
  } else {
    glow = Lease(AttachEffect("effect_daoju_duoge", ShapeFactory::kUntilRecycled));
  }
  UpdateSortingOrder();
}

void ComboItem::UpdateSortingOrder() {
  if (groupType == Const::GROUP_TYPE::NONE) return Shape::UpdateSortingOrder();
  SetZIndex(Const::ZORDER::EFFECT);
}

void ComboItem::BeginPair(Pair pair, Ref<Slot> target) {
  const PairRule& rule = kPairRules[static_cast<int>(pair)];
  if (rule.extraScoreKey != 0) AddScore(Const::SCORE_CONFIG.at(rule.extraScoreKey));
  BoosterReports::Triggered(*target, static_cast<int>(pair), "use");
  if (rule.challenge != 0) BoosterReports::CountForChallenge(rule.challenge, *target);
  BoosterReports::Used(rule.use);
}

void ComboItem::Absorb(Ref<Shape> booster) {
  if (booster) LevelManager::TryUseShape(booster->slot, {HitKind::MIX});
}

Hit ComboItem::BlowFor(const Hit& cause) const {
  return {cause.kind == HitKind::PROP ? HitKind::PROP : HitKind::ITEM, bit, slot};
}

void ComboItem::Strike(Ref<Slot> cell, const Hit& blow) {
  if (!cell->IsUsing()) LevelManager::TryUseShape(cell, blow);
}

SharedHolds ComboItem::TakeMoveHolds() {
  SharedHolds held = Share(TakeHolds());
  held->Add(std::move(inUse));
  return held;
}

void ComboItem::Schedule(float seconds, Action action) { Util::DelayFuc(std::move(action), seconds); }

void ComboItem::TouchedUntil(float seconds, std::string_view reason) {
  Schedule(seconds, [touched = Share(FallManager::CollectTouchedCube(Touched::Item, reason))] { touched->Release(); });
}

void ComboItem::PlaySoundAt(float seconds, std::string_view name) {
  Schedule(seconds, [name = std::string(name)] { PlaySound(name); });
}

}  // namespace tovik
