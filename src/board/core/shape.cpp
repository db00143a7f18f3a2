/*
 * Prepares a board item for a stay, ties it to a cell, answers hits and takes it off the board
 * again. `Prepare` restores the defaults through `Reset`, lets the kind's `Init` change them and
 * then picks the picture. `Remove` undoes the stay and gives the node back. Two fields guard this
 * cycle: `onBoard` lets the teardown run once, and `generation` rises with each `Remove`, so that
 * an action stored by `Later` or `Listen` can tell that its stay is over.
 */
#include "board/core/shape.h"

#include "board/core/slot.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/rect_mask.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/board/shape_music_manager.h"
#include "rules/constants/collect_ani_config.h"
#include "rules/goals/collection_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {

// Throws `std::out_of_range` for a name that the table lacks, whereas `GetGoalType` answers 0.
int GoalTypeOf(std::string_view itemName) { return Const::GOAL_TYPE.at(std::string(itemName)); }

// A live item must already have its cell. Negating Y puts higher rows first: (X 2, Y 5) gives (-5,
// 2), ahead of (-4, 0) for (X 0, Y 4). An ended lease gives (1, 0), behind every row from 0 up.
void SortTopLeftFirst(std::vector<ShapeLease>& shapes) {
  std::ranges::stable_sort(shapes, {}, [](const ShapeLease& shape) {
    return shape ? std::pair(-shape->slot->Y, shape->slot->X) : std::pair(1, 0);
  });
}

void Shape::Bind(Binder& bind) {
  bind.Optional("shape_root", root);
  bind.Optional("shapeNode", shapeNode);
  bind.Optional("sprite", sprite);
  bind.Optional("maskNode", maskSpr);
}

void Shape::Prepare(const ShapeSetup& setup) {
  bit = setup.bit;
  typeBit = Util::ShapeTypeByBit(bit);
  _transform = node;
  _rootTrans = root;
  maskNode = maskSpr ? maskSpr->node : nullptr;
  // Must come before `Init`, which would otherwise have its changes to these fields wiped.
  Reset();
  score = thick = moveCount = colorBit = 0;
  order = Const::ZORDER::SHAPE;
  _isDock = isHinder = isWall = onFloorCanCollect = isFalling = isSpecial = false;
  maxSpeed = FallTuning::MSPEED;
  acce = FallTuning::ACCE;
  jumpHeight = FallTuning::JUMP;
  _maxReached = false;
  resource = &Const::SHAPE_IMAGE;
  canRecycle = canAddBubble = CUProp = CUPropLockPierce = true;
  tovikSkillPriority = tovikSkillPrioritySelf = 0;
  tovikSkillWeight = 10;
  onBoard = true;
  SetUpdating(false);

  if (!sorting) sorting = node->GetOrAdd<SortingGroup>();
  node->SetLayer({});
  entryEdge.reset();
  if (entryMask) entryMask->SetEnabled(false);
  // Taken on the first use only, before `Init` can change the sprite; on a later use the sprite
  // may still show the previous item's picture.
  if (sprite && !std::exchange(templatePictureKept, true)) templatePicture = sprite->GetSprite();
  Init(setup);
  // Runs after `Init`, so a kind can point `resource` at its own table first. With a type bit of 0
  // the look that `Init` left stays.
  if (typeBit > 0) InitWithBit(typeBit);
}

void Shape::Reset() {
  // A tween still running on the root would overwrite the rest pose set next.
  if (root) tween::Kill(root);
  RestPose();
  node->SetRotation(0);
  node->SetScale(1);
  SetOpacity(1);
  isUsing = isMix = isReleased = filledNewly = recycled = false;
  slot = nullptr;
  fallTargets.clear();
  state = FallState::Completed;
  fallSpeed = FallTuning::SPEED;
  lastFrameCount = 0;
  groupType = Const::GROUP_TYPE::NONE;
  CloseGlimmer();
}

void Shape::InitWithBit(int itemBit) {
  const auto picture = resource->find(itemBit);
  // A bit without an entry gives an empty name, which the base `InitWithFile` ignores, so the
  // sprite keeps its present picture.
  res = picture != resource->end() ? picture->second : "";
  InitWithFile(res);
}

void Shape::InitWithFile(std::string_view name) {
  if (!name.empty() && sprite) sprite->SetSprite(name);
}

void Shape::ShowTemplatePicture() {
  if (sprite) sprite->SetSprite(templatePicture);
}

bool Shape::IsDock() const { return _isDock || (slot && slot->lockNode && slot->lockNode->_isDock); }

bool Shape::CanBeCapturedByJelly() const {
  return !IsNormalItem() && bit != Const::BALL_JELLY && !IsDock() && !IsWall() && !isHinder;
}

int Shape::GetGoalType() const {
  // The colour field starts at bit 8: an item bit of 768 gives 768 >> 8 = 3 and looks up
  // "SolidColor3".
  stringBuilder.assign("SolidColor").append(std::to_string(bit >> 8));
  const auto goal = Const::GOAL_TYPE.find(stringBuilder);
  return goal != Const::GOAL_TYPE.end() ? goal->second : 0;
}

Vec2 Shape::GetPosition() const {
  // An item can be removed before it was ever put into a cell.
  return slot ? slot->Position().Xy() : node->Position().Xy();
}

bool Shape::Use(const Hit&) {
  OnUseFinish();
  Remove();
  return true;
}

void Shape::Remove() {
  // Cleared before anything else, so a call that comes back here during the teardown returns at
  // once.
  if (!std::exchange(onBoard, false)) return;
  ++generation;
  if (slot) slot->Forget(*this);
  for (const Ref<Node> moved : {node, root, shapeNode}) tween::Kill(moved);
  state = FallState::Completed;
  fallTargets.clear();
  FallManager::RemoveOneFall(this);
  holds.Release();
  if (std::exchange(listens, false)) RemoveListener(this);
  SetCoverActive(false);
  for (const Lease& effect : std::exchange(attachedEffects, {})) Pools::Recycle(effect.Get());

  // The kind's hook still finds the node and fields of this stay; it has to run before the node is
  // given back.
  OnRemoved();

  isReleased = false;
  // Nothing may touch the item after this call, since the pool may already have handed it out
  // again.
  if (canRecycle) return ShapeFactory::Recycle(bit, node, false);
  node->SetActive(false);
  node->Destroy();
}

void Shape::OnRemoved() { Collect(true); }

// For a node destroyed without `Remove`: it lets go of the move and the fall manager but credits
// no goal. After `Remove` it does nothing.
void Shape::OnDestroy() {
  if (!std::exchange(onBoard, false)) return;
  holds.Release();
  FallManager::RemoveOneFall(this);
}

void Shape::SetSlot(Ref<Slot> cell, bool updateSortingOrder) {
  slot = cell;
  index = cell->index;
  node->SetLocalPosition(cell->node->LocalPosition());
  // Needs `slot` set above, because the base order is worked out from the cell's row.
  if (updateSortingOrder) UpdateSortingOrder();
}

Timer Shape::Later(float seconds, Action action) {
  return After(seconds, [this, stay = generation, action = std::move(action)] {
    // Both tests count. If `action` was stored at generation 4, `Remove` makes it 5; reuse turns
    // `onBoard` on again, but 5 still differs from 4.
    if (onBoard && generation == stay) action();
  });
}

// An item marked with 12 moves left refuses until the count changes, say to 11. A `moveCount` of 0
// means unmarked, or marked with no moves left.
bool Shape::IsFirstHitOfMove() const { return moveCount <= 0 || moveCount != LevelManager::MovesLeft(); }

void Shape::MarkMove() { moveCount = LevelManager::MovesLeft(); }

bool Shape::AcceptsOncePerMove(const Hit& hit) {
  // A blast neither checks nor uses up the mark, so a neighbour hit can still count in the same
  // move.
  if (!hit.IsNeighbor()) return hit.IsBlast();
  if (!IsFirstHitOfMove()) return false;
  MarkMove();
  return true;
}

void Shape::Collect(bool needAnim) { CollectionManager::Instance()->Collect(this, needAnim); }

void Shape::PlaySound(std::string_view name) { ShapeMusicManager::PlayEffect(name); }

Ref<Node> Shape::ShowEffect(std::string_view name, float life, std::optional<Vec3> at) const {
  return ShapeFactory::CreateEffectAt(name, life, at.value_or(node->Position()));
}

Ref<Node> Shape::ShowBoardEffect(std::string_view name, float life, Vec3 at, int siblingIndex,
                                 std::optional<RenderLayer> layer) const {
  const Ref<Node> effect = ShapeFactory::CreateEffectUnder(name, life, node->Parent());
  if (!effect) return effect;
  effect->SetPosition(at);
  effect->SetSiblingIndex(siblingIndex);
  if (layer) effect->SetLayer(layer);
  return effect;
}

// The offset is the virtual `GetPosition` less the base one: zero for a kind that does not
// override it, otherwise the way from the cell to the middle of the item.
void Shape::PlayFeedback(std::string_view sound, std::string_view effect) const {
  PlaySound(sound);
  // From the picture, which is above its cell during a fall.
  if (!effect.empty()) ShowEffect(effect, kDebrisTime, node->Position() + Vec3(GetPosition() - Shape::GetPosition()));
}

// Colours run from 1 to 6: 2 reads index 1 and appends "hong". With 0 or 7, `at` throws.
std::string Shape::ColorEffect(std::string_view stem, int color) {
  static constexpr std::array kEndings = {"huang", "hong", "lan", "lv", "zi", "cheng"};
  return fmt::format("{}{}", stem, kEndings.at(color - 1));
}

void Shape::PlayIdle(Ref<Animator> animator, std::string_view clip) {
  animator->Play(clip, {.from = CosmeticRandom().Float()});
}

Ref<Node> Shape::AttachEffect(std::string_view name, float life) {
  // Drops ended effects first, so the list does not keep growing on an item that stays long.
  std::erase_if(attachedEffects, [](const Lease& effect) { return !effect; });
  const Ref<Node> effect = ShapeFactory::CreateEffectUnder(name, life, node);
  attachedEffects.emplace_back(effect);
  return effect;
}

void Shape::Listen(std::string_view notice, Action action) {
  // Tells `Remove` that there is something to unregister.
  listens = true;
  // The bus still calls a listener that was removed during the same notice.
  RegisterListener(notice, this, [this, stay = generation, action = std::move(action)] {
    if (generation == stay) action();
  });
}

}  // namespace tovik
