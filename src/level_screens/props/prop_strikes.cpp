#include "level_screens/props/prop_strikes.h"

#include "board/core/pile_item.h"
#include "board/cubes/cube.h"
#include "engine/effects/particle_emitter.h"
#include "framework/constants/notices/board.h"
#include "framework/screen/camera_helper.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "level_screens/props/prop_glove.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kHammerLife = 4, kHammerApproach = 0.9f, kHammerAim = 0.15f, kHammerSwing = 0.55f;
constexpr float kHammerLeavesAt = 2.5f, kHammerLift = 0.2f, kHammerRetreat = 0.7f;
constexpr Vec3 kHammerHome{-5, -15}, kHammerHover{0.2, 0.6};

constexpr float kGloveWindUp = 1.067f, kGloveStep = 0.2f, kGloveLinger = 0.5f;
/// On every board as long as on the widest.
constexpr float kGloveTime = kGloveWindUp + Const::CLOUMN * kGloveStep;
constexpr int kGloveRunOut = 3;

constexpr float kAnvilLife = 3, kAnvilHeight = 7, kAnvilFirstHit = 0.7f, kAnvilCrashAt = 1.4f, kCrashLife = 2;
constexpr float kShuffleTime = 1;

bool CheckSlotCanUse(Ref<Slot> slot) {
  if (slot->IsUsing()) return false;
  if (slot->lockNode && slot->lockNode->CUProp) return true;
  if (slot->lockNode && !slot->lockNode->CUPropLockPierce) return false;
  if (const Ref<PlaceShape> part = slot->shape.As<PlaceShape>(); part && part->owner) return part->owner->CUProp;
  return slot->shape && slot->shape->CUProp;
}

Hit BlowFrom(Ref<Slot> slot) { return {HitKind::PROP, slot->Bit(), slot}; }

/// On the next frame, unless a booster has claimed the cell.
void Sweep(Ref<Slot> cell, const Hit& blow) {
  if (!cell->IsUsing()) LevelManager::After(0, [cell, blow] { LevelManager::TryUseShape(cell, blow); });
}

void PlayNextFrame(std::string_view sound) {
  LevelManager::After(0, [sound] { GameSetting::PlayEffect(sound); });
}

/// The anvil gathers speed on its way down.
float AnvilHitTime(int cellsFromTop) { return kAnvilFirstHit + std::sqrt(0.1f * (cellsFromTop + 2)) - std::sqrt(0.2f); }

}  // namespace

TOVIK_COMPONENT(PropStrikes);

bool PropStrikes::CheckCanUseProp(LevelProp::Index prop, Ref<Slot> slot) {
  if (slot->IsEmpty()) return false;
  if (prop == LevelProp::Hammer) return CheckSlotCanUse(slot);
  if (prop == LevelProp::Dice) return static_cast<bool>(slot->shape.As<Cube>());
  const Slots line = prop == LevelProp::Glove ? LevelManager::GetRowSlots(slot) : LevelManager::GetColSlots(slot);
  return !slot->IsWall() && std::ranges::any_of(line, CheckSlotCanUse);
}

void PropStrikes::Use(LevelProp::Index prop, Ref<Slot> slot) {
  UseStart();
  strike = Share(MoveHolds());
  const float seconds = prop == LevelProp::Hammer  ? UseHammer(slot)
                        : prop == LevelProp::Glove ? UseGlove(slot)
                        : prop == LevelProp::Anvil ? UseAnvil(slot)
                                                   : UseShuffle();
  // The hammer is still leaving when the next prop may be used: each strike lets go of the board as it ends, but only
  // the last one frees input.
  useEnd = After(seconds, [this, use = ++uses, held = std::exchange(strike, nullptr)] {
    held->Release();
    if (use == uses) UseEnd();
  });
}

void PropStrikes::UseStart() { FallManager::BlockMove("prop"); }

void PropStrikes::UseEnd() {
  // A move made meanwhile, a running shuffle, the tutorial and the level's end each release input themselves.
  if (!Game().GetIsBusy() && FallManager::GetCanSwallow()) FallManager::ReleaseInput();
  // No fall follows a prop that has met the last goal without emptying a cell that can be refilled.
  After(0, [this] { Game().Topic<EndOfTurn>().DecideLate(); });
}

void PropStrikes::HoldBoard(float from) {
  After(from, [held = strike] {
    held->Add(FallManager::CollectUseItem(nullptr, "prop"));
    held->Add(FallManager::CollectTouchedCube(Touched::Prop, "prop"));
    LevelManager::UpdateGroups();
  });
}

float PropStrikes::UseHammer(Ref<Slot> slot) {
  const Vec3 target = slot->shape->node->Position();
  const Ref<Node> hammer = ShapeFactory::CreateEffectAt("daojv_chuizi", kHammerLife, target + kHammerHome);
  GameSetting::PlayEffect("booster_hammer_enter");
  SendNotification(NOTICE_SCENE_SHAKE, Const::ShakeType::Hammer);

  const SharedHold swinging = std::make_shared<MoveHold>();
  const auto swing = [hammer, swinging] {
    GameSetting::PlayEffect("booster_hammer_use");
    hammer->Get<Animator>()->Play("daojv_chuizi");
    ParticleEmitter::PlayAll(hammer);
    *swinging = FallManager::CollectTouchedCube(Touched::Prop, "hammer");
  };
  const auto hit = [slot, swinging] {
    LevelManager::TryUseShape(slot, BlowFrom(slot));
    swinging->Release();
  };
  return tween::Sequence()
      .Append(tween::Move(hammer, target + kHammerHover, kHammerApproach))
      .Append(tween::Move(hammer, target, kHammerAim))
      .AppendCallback(this, swing)
      .AppendInterval(kHammerSwing)
      .AppendCallback(this, hit)
      .InsertCallback(kHammerLeavesAt, kNoOwner, [] { GameSetting::PlayEffect("booster_hammer_exit"); })
      .Insert(kHammerLeavesAt, tween::Move(hammer, target + kHammerHover, kHammerLift))
      .Append(tween::Move(hammer, target + kHammerHome, kHammerRetreat))
      .OnComplete(this, [hammer] { ShapeFactory::Recycle(hammer); })
      .Duration();
}

float PropStrikes::UseGlove(Ref<Slot> slot) {
  // The figure is drawn for the widest board.
  const float x = (Const::CLOUMN - LevelManager::gridWidth) * 0.5f;
  const Ref<Node> effect =
      ShapeFactory::CreateEffectAt("daojv_quanji", kGloveTime + kGloveLinger, {x, slot->Position().y});
  const Ref<PropGlove> glove = effect->Get<PropGlove>();
  glove->SetSkLayer(RenderLayer::Max);
  glove->PlayStartAni();
  PlayNextFrame("booster_chidou1");
  HoldBoard(kGloveWindUp);

  const Tween run = tween::Sequence().AppendInterval(kGloveWindUp).AppendCallback(this, [glove] {
    glove->SetSkLayer(RenderLayer::Item);
    glove->PlayRunningAni();
  });
  for (const Ref<Slot> cell : LevelManager::GetRowSlots(slot)) {
    run.AppendCallback(this, [cell, blow = BlowFrom(slot)] {
      PlayNextFrame("booster_chidou2");
      Sweep(cell, blow);
    });
    run.Append(tween::LocalMoveX(effect, x + cell->X + 1, kGloveStep));
  }
  run.Append(tween::LocalMoveX(effect, x + LevelManager::gridWidth + kGloveRunOut, kGloveRunOut * kGloveStep));
  return kGloveTime;
}

float PropStrikes::UseAnvil(Ref<Slot> slot) {
  const float x = slot->Position().x;
  ShapeFactory::CreateEffectAt("daojv_tiezhan", kAnvilLife, {x, kAnvilHeight});
  GameSetting::PlayEffect("booster_anvil");
  SendNotification(NOTICE_SCENE_SHAKE, Const::ShakeType::Anvil);
  After(kAnvilCrashAt, [x] {
    // A copy of its own rather than one from the scene's pools, which do not hold it.
    const Ref<Node> crash = Instantiate("Skin1/prefabs/effects/daojv_tiezhan_baozha");
    if (!crash) return;
    const Vec3 corner = CameraHelper::Bottom();
    crash->SetPosition({x, corner.y, corner.z});
    Timer::RegisterOnComplete(kCrashLife, kNoOwner, [crash] {
      if (crash) crash->Destroy();
    });
  });

  const int height = LevelManager::gridHeight;
  for (const Ref<Slot> cell : LevelManager::GetColSlots(slot)) {
    After(AnvilHitTime(height - 1 - cell->Y), [cell, blow = BlowFrom(slot)] { Sweep(cell, blow); });
  }
  // The last blow lands a frame after its time, and nothing may fall into its way.
  HoldBoard(0);
  return AnvilHitTime(height - 1) + 2 * Clock::kStep;
}

float PropStrikes::UseShuffle() {
  Game().DisableUpGroup();
  LevelManager::ShuffleAllCubes(true);
  // A moving cube asks for this too, but there may be none.
  After(kShuffleTime, [this] { Game().EnableUpGroup(); });
  return kShuffleTime;
}

}  // namespace tovik
