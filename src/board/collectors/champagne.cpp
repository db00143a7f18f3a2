#include "board/core/collect_item.h"
#include "board/core/pile_item.h"
#include "engine/effects/particle_emitter.h"
#include "framework/constants/notices/board.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/collectors/collect_item_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kLeadInTime = 0.7f, kRumbleTime = 1, kLaunchEffectLife = 3.5f;
constexpr float kHitInterval = 0.075f, kReleaseDelay = 0.5f;

/// Unlike a hit, this passes locks and layers and scores nothing; only boosters go off as usual.
void Sweep(Ref<Slot> cell) {
  if (cell->IsEmpty()) return;
  if (cell->IsNormalItem()) {
    if (!cell->IsUsing()) LevelManager::TryUseShape(cell, {HitKind::ITEM, Const::ITEM_CHAMPAGNE});
    return;
  }
  cell->RemoveLock();
  if (cell->shape) cell->shape->Destroy();
}

}  // namespace

/// The blaster, a collector of two cells that no hit harms. Once it is full and the board is at rest, it flies off and
/// clears the line ahead of it.
class Champagne final : public CollectItem {
 public:
  int GetGoalType() const override { return GoalTypeOf("Blaster"); }
  int GetCurrentState() const override { return Util::ColorFlag(MatchType + 1) | (Capacity - _collectCount) << 12; }
  /// The middle of its two cells.
  Vec2 GetPosition() const override {
    return (placeSlot && slot ? (slot->Position() + placeSlot->Position()) / 2 : node->Position()).Xy();
  }
  Vec3 CollectPosition() const override { return collectPos; }
  bool Use(const Hit&) override { return false; }
  void Shake() override { Wobble(visual, 4, rotateZ); }

  void StartInit() override;
  void OnCollectItemStart() override;
  void OnCollectItemFinish() override;

 private:
  void Init(const ShapeSetup& setup) override;
  void OnRemoved() override;

  bool IsUpright() const { return direction == Direction::Top || direction == Direction::Down; }
  float RotateZ() const;
  /// Where its picture stands from its own cell: the picture's pivot is off its middle, towards its nose.
  Vec2 VisualOffset() const;
  /// Puts its placeholder into its second cell, which it keeps as `placeSlot`.
  void CreatePlaceShape(Ref<Slot> cell);
  /// Raises the liquid to what it has collected.
  void SetRate();
  /// A move begins.
  void OnTouchStart();
  /// Joins the blasters that take cubes, empty.
  void ReStart();
  void PlayCollectAni();
  void UseFinished();
  Ref<Node> ShowLaunch();
  Slots FiringLine() const;

  Direction direction = Direction::Top;
  /// Set when it is made; the managers decide what it is sent.
  bool _canCollect = false;
  /// No cube has arrived since the last tap.
  bool _isFirst = true;
  /// It has not taken off yet.
  bool _unUse = true;
  /// Given when it joined the blasters that take cubes.
  int collectorId = 0;
  /// Where the cubes fly to, in the world.
  Vec3 collectPos;
  /// The height of the liquid's node when the tank is full and when it is empty.
  float endPosY = -0.08f;
  /// It holds all the cubes that it takes.
  bool isFinish = false;
  Ref<Node> maskTrans;
  Ref<ParticleEmitter> part;
  Ref<Slot> placeSlot;
  Ref<Animator> rocketAni;
  /// The turn of its picture, about which it wobbles.
  float rotateZ = 0;
  /// The cells that it sweeps as it leaves, in order.
  Slots slts;
  float startPosY = -0.57f;
  Ref<Node> visual;
};

TOVIK_COMPONENT(Champagne);

void Champagne::Init(const ShapeSetup& setup) {
  CollectItem::Init(setup);
  _canCollect = true;
  _isFirst = _unUse = true;
  isFinish = false;
  slts.clear();
  bit = typeBit;
  _isDock = isHinder = true;
  canRecycle = canAddBubble = CUProp = false;
  direction = static_cast<Direction>(IntProperty(setup, "direction"));
  Listen(NOTICE_FALL_FINISH_BEFORE, [this] { UseFinished(); });
  Listen(NOTICE_TOUCH_START, [this] { OnTouchStart(); });
}

float Champagne::RotateZ() const {
  if (IsUpright()) return direction == Direction::Top ? 0 : 180;
  return direction == Direction::Left ? 90 : -90;
}

Vec2 Champagne::VisualOffset() const {
  switch (direction) {
    case Direction::Top:
      return {0, 0.05f};
    case Direction::Down:
      return {0, 0.75f};
    case Direction::Left:
      return {0.88f, -0.12f};
    case Direction::Right:
      return {0.1f, -0.1f};
    default:
      return {};
  }
}

void Champagne::StartInit() {
  startPosY = -0.57f;
  endPosY = -0.08f;
  rotateZ = RotateZ();
  const bool faces = IsUpright() || direction == Direction::Left || direction == Direction::Right;
  if (!faces) Errors::Record("Champagne direction error!!");
  CreatePlaceShape(faces ? LevelManager::GetSlotWithDirection(slot, IsUpright() ? Direction::Top : Direction::Right)
                         : nullptr);

  visual = ShapeFactory::CreateEffectUnder(fmt::format("effect_spacerocket_{}", Const::ColorsName.at(MatchType)),
                                           ShapeFactory::kUntilRecycled, shapeNode);
  visual->SetRotation(rotateZ);
  visual->SetLocalPosition(VisualOffset());
  maskTrans = visual->FindDeep("mask");
  rocketAni = visual->Get<Animator>();
  part = visual->GetInChildren<ParticleEmitter>();
  SetRate();
  collectPos = visual->FindDeep("collectPos")->Position();
  Later(0, [this] { collectPos = visual->FindDeep("collectPos")->Position(); });
  ReStart();
}

void Champagne::ReStart() {
  collectorId = CollectItemManager::GetChampgnes().Register(this);
  _collectCount = 0;
  // One that needs no cube is full from the start.
  isFinish = Capacity <= 0;
}

void Champagne::CreatePlaceShape(Ref<Slot> cell) {
  placeSlot = cell;
  if (!cell) return Errors::Record("Champagne placeShape slot is error!!");
  PlaceShape::Create(this, cell, IsUpright() ? 0 : 1);
}

void Champagne::SetRate() {
  tween::Kill(maskTrans);
  const float filled = Capacity > 0 ? static_cast<float>(_collectCount) / Capacity : 0;
  tween::LocalMoveY(maskTrans, Lerp(startPosY, endPosY, filled), 0.3f);
}

void Champagne::OnTouchStart() { _isFirst = true; }

void Champagne::OnCollectItemStart() {
  if (IsAvailable()) return;
  Keep(CollectItemManager::AddCollecting(slot));
  CollectItemManager::GetChampgnes().UnRegister(this);
}

void Champagne::OnCollectItemFinish() {
  ++_collectCount;
  if (std::exchange(_isFirst, false)) PlayCollectAni();
  if (WaitCount() > 0) return;
  SetRate();
  // The falls of this move may be over already; it flies off at the next rest.
  if (_collectCount == Capacity && !std::exchange(isFinish, true))
    FallManager::HoldUntilRest(HoldKind::Collect, "blaster full", slot);
}

void Champagne::PlayCollectAni() {
  rocketAni->Play("effect_spacerocket");
  // Its sparks fly over the neighbouring items.
  part->node->SetLayer(RenderLayer::Hinder);
  part->Play();
  PlaySound("item_spacerocket_collect");
  ShowEffect("effect_spacerocket_gather", 2);
}

void Champagne::UseFinished() {
  if (!isFinish || !std::exchange(_unUse, false)) return;
  Keep(FallManager::CollectUseItem(slot, "blaster"));
  Keep(FallManager::StopFall("blaster"));
  Keep(FallManager::HoldInput("blaster"));
  Later(kLeadInTime, [this] {
    ShowLaunch();
    SendNotification(NOTICE_SCENE_SHAKE, Const::ShakeType::Blaster);
    Later(kRumbleTime, [this] { Remove(); });
  });
}

Ref<Node> Champagne::ShowLaunch() {
  PlaySound("item_spacerocket_launch");
  visual->SetActive(false);
  const Ref<Node> launch = ShowEffect(fmt::format("effect_spacerocket_launch_{}", Const::ColorsName.at(MatchType)),
                                      kLaunchEffectLife, visual->Position());
  launch->SetRotation(rotateZ);
  return launch;
}

Slots Champagne::FiringLine() const {
  Slots line = IsUpright() ? LevelManager::GetColSlots(slot, direction) : LevelManager::GetRowSlots(slot, direction);
  if (direction == Direction::Left) std::ranges::reverse(line);
  std::erase_if(line, [this](Ref<Slot> cell) { return cell == slot || cell == placeSlot; });
  return line;
}

void Champagne::OnRemoved() {
  CollectItemManager::GetChampgnes().UnRegister(this);
  if (placeSlot) placeSlot->RemoveShape();
  if (visual->IsActiveSelf()) {
    // Another blaster has set it off, so there is no time to rumble.
    const Ref<Animator> flight = ShowLaunch()->Get<Animator>();
    flight->Play("lift_off", {.from = kRumbleTime / flight->Length("lift_off")});
  }

  // Its own holds have let go as it left; these last until the line is swept.
  const SharedHolds held = Share(MoveHolds());
  held->Add(FallManager::CollectUseItem(slot, "blaster"));
  if (!IsAvailable()) held->Add(CollectItemManager::AddCollecting(slot));
  if (!_unUse) {
    held->Add(FallManager::StopFall("blaster"));
    held->Add(FallManager::HoldInput("blaster"));
  }
  slts = FiringLine();
  float lastHit = 0;
  for (size_t i = 0; i < slts.size(); ++i) {
    LevelManager::After(lastHit = i * kHitInterval, [cell = slts[i]] { Sweep(cell); });
  }
  LevelManager::After(lastHit + kReleaseDelay, [held, cell = slot] {
    // The rest after the sweep decides the level, even if nothing has fallen.
    FallManager::HoldUntilRest(HoldKind::Collect, "blaster swept", cell);
    FallManager::StartFall(*held);
  });
}

}  // namespace tovik
