/*
 * Handles a cube's life from its creation notice to its break, and the hint picture it shows
 * meanwhile. A hit or `Destroy` runs `OnUseFinish` for effect and credit before `Remove`; a merge
 * skips that step.
 */
#include "board/cubes/cube.h"

#include "board/cubes/cube_break_ctrl.h"
#include "framework/constants/notices/board.h"
#include "rules/resources/shape_factory.h"

namespace tovik {

TOVIK_COMPONENT(Cube);

void Cube::Init(const ShapeSetup&) {
  bit = typeBit;
  score = 10;
  SendNotification(NOTICE_CREATE_CUBE, bit);
}

void Cube::InitWithBit(int itemBit) {
  bit = typeBit = itemBit;
  Shape::InitWithBit(itemBit);
}

bool Cube::Use(const Hit& hit) {
  if (hit.IsNeighbor()) return false;
  // A merge has credited the cube already.
  if (hit.kind != HitKind::MIX) OnUseFinish();
  Remove();
  return true;
}

void Cube::Destroy() {
  OnUseFinish();
  Remove();
}

void Cube::OnUseFinish() {
  // A bit without a colour in the table gets neither effect nor credit.
  if (!Const::SHAPE_COLOR.contains(bit)) return;
  const Ref<Node> effect = ShowBoardEffect("effectBreak", 2, node->Position(), kBreakSiblingIndex);
  effect->Get<CubeBreakCtrl>()->ChangePartColor(bit);
  Collect(true);
}

void Cube::OnRemoved() {
  // The flag is cleared as it is read, so the notice goes out once.
  if (std::exchange(isSpecial, false)) SendNotification(NOTICE_CUBE_BE_USE_SPECIAL, bit);
}

void Cube::UpdateSortingOrder() {
  Shape::UpdateSortingOrder();
  node->SetLayer({});
}

void Cube::SetGroupType(int hint) {
  if (std::exchange(groupType, hint) != hint) ShowHint();
}

void Cube::ShowHint() {
  static std::unordered_map<int, Sprite> pictures;
  // Shared by all cubes, so each hint and colour is loaded once. Colour field 0x300 gives a name
  // ending in 3.
  Sprite& picture = pictures[groupType | bit];
  if (!picture) {
    picture = Sprite::Load(fmt::format("{}{}", Const::SHAPE_GROUP_RES.at(groupType), Util::ColorNumberByBit(bit)));
  }
  sprite->SetSprite(picture);
}

}  // namespace tovik
