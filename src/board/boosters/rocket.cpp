/*
 * Turns a rocket that is set off into timed strikes along its row, its column or both. `Fire`
 * picks the launch for the direction, gathers the cells, removes the rocket and after a short
 * delay lets `Dudur` strike them step by step. The holds taken before the removal travel through
 * the callbacks until the falls restart. Two rockets become one cross in `Mix`, which is set off
 * after a pause.
 */
#include "board/boosters/rocket.h"

#include "board/boosters/booster_reports.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kHoldMoveTime = 0.8f;
constexpr float kCrossPause = 0.5f;
/// In front of the board's other objects while it flies.
constexpr int kFlyingSiblingIndex = 200;

struct Launch {
  std::string_view effect, sound;
  float delay;
  RayFlags rays;
};

// Stands in the order of `Direction`, which starts at 1: Horizontal takes entry 0 and Cross entry
// 2. `Around` has no entry, so such a rocket must not reach `Fire`.
constexpr Launch kLaunches[] = {
    {"effect_rocket_fly_leftright", "item_special_rocket", 0.25f, kRaysSideways},
    {"effect_rocket_fly_updown", "item_special_rocket", 0.25f, kRaysUpAndDown},
    {"effect_rocket_cross_fly", "combo_rocket_rocket", 0.15f, kRaysAll},
};

}  // namespace

TOVIK_COMPONENT(Rocket);

void Rocket::Bind(Binder& bind) {
  ComboItem::Bind(bind);
  bind("maskNode", mask);
  bind("crossbar", crossbar);
}

void Rocket::Init(const ShapeSetup& setup) {
  ComboItem::Init(setup);
  const int given = setup.Thick();
  bit = typeBit | given;
  // A given 1 to 3 is the direction itself; any other number, such as 0, leaves it to chance.
  Turn(static_cast<Direction>(given >= 1 && given <= 3 ? given : Random().Int(1, 3)));
}

void Rocket::Turn(Direction newDirection) {
  direction = newDirection;
  mask->SetSprite(direction == Direction::Horizontal ? "tutorials_rocket_mask2" : "tutorials_rocket_mask");
  crossbar->SetActive(direction == Direction::Cross);
  // Comes after the direction is set, since the picture's name depends on it.
  InitWithFile(Const::SHAPE_IMAGE.at(Const::ITEM_ROCKET));
}

void Rocket::InitWithFile(std::string_view name) {
  static constexpr std::string_view kUpright = "verticle";
  std::string picture(name);
  if (const size_t at = picture.find(kUpright); at != std::string::npos && direction == Direction::Horizontal) {
    picture.replace(at, kUpright.size(), "horizontal");
  }
  ComboItem::InitWithFile(picture);
}

void Rocket::Fire(const Hit& hit) {
  const Launch& launch = kLaunches[static_cast<int>(direction) - 1];
  const Ref<Slot> cell = slot;
  const SharedHolds held = TakeMoveHolds();
  held->Add(cell->RejectsFallInside("rocket"));
  node->SetSiblingIndex(kFlyingSiblingIndex);
  if (hit.kind != HitKind::PROP) TouchedUntil(kHoldMoveTime, "rocket");
  ShowBoardEffect(launch.effect, 1.5f, node->Position(), kFlyingSiblingIndex, RenderLayer::Item);
  const std::vector<Slots> lines = LevelManager::GetSlotInTree(cell, launch.rays);
  const bool isCross = direction == Direction::Cross;
  const Hit blow = BlowFor(hit);
  // Cells, blow and holds are gathered before this, and the callback keeps them instead of the
  // rocket, which has left the board when it runs.
  Remove();
  Schedule(launch.delay, [&launch, lines, blow, held] {
    PlaySound(launch.sound);
    Dudur(lines, blow, [held] { FallManager::StartFall(*held); });
  });
  if (!isCross) BoosterReports::Used(Const::PropType::UseRocket);
}

void Rocket::Dudur(const std::vector<Slots>& lines, const Hit& blow, Action onEnd) {
  size_t longest = 0;
  const SharedHolds reserved = Share(MoveHolds());
  for (const Slots& line : lines) {
    longest = std::max(longest, line.size());
    for (size_t step = 0; step < line.size(); ++step) {
      reserved->Add(line[step]->RejectsFallInside("rocket line"));
      // At 0.07 seconds a step, a line of 5 cells is struck from 0 to 0.28 seconds, and the
      // reservations end at 0.35, one step after the last strike.
      Schedule(step * stepUseTime, [cell = line[step], blow] { Strike(cell, blow); });
    }
  }
  Schedule(longest * stepUseTime, [reserved, onEnd = std::move(onEnd)] {
    reserved->Release();
    if (onEnd) onEnd();
  });
}

void Rocket::MakeAround(Ref<Slot> target) {
  const Ref<Rocket> around = ShapeFactory::GetShape(Const::ITEM_ROCKET).As<Rocket>();
  if (!around) return;
  around->Turn(Direction::Around);
  if (target->IsEmpty()) target->SetShape(around);
  around->Remove();
}

void Rocket::OnRemoved() {
  // The lent rocket skips the base class's leaving and only lets go of `inUse`.
  if (direction != Direction::Around) return ComboItem::OnRemoved();
  inUse.Release();
}

void Rocket::Mix(Ref<ComboItem> partner, Ref<Slot> target) {
  BeginPair(Pair::RocketRocket, target);
  PlayMixEffect(true);
  Absorb(partner);
  Turn(Direction::Cross);
  SetGroupType(Const::GROUP_TYPE::NONE);
  Later(kCrossPause, [this] { LevelManager::TryUseShape(slot, {HitKind::TOUCH}); });
}

}  // namespace tovik
