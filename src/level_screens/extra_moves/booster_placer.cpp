/*
 * Replaces a cube on the board with a booster of the same colour, either at once during a tutorial
 * or with a falling picture. ChangeShape makes the booster and picks the way. Drop keeps it hidden
 * until the picture has landed and then puts it in the cube's place, while PlaceForTutorial may
 * draw it on the top layer and remember it in a list. KeepUncoveredAbove later goes through that
 * list.
 */
#include "level_screens/extra_moves/booster_placer.h"

#include "board/boosters/combo_item.h"
#include "player/document/user_info_model.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kDropScale = 3.5f, kDropTime = 0.38f, kBounceTime = 0.1f;
constexpr std::array kBounce = {1.15f, 0.925f, 1.f};
/// The levels of the lessons on the glove, the anvil and the shuffle, which leave the boosters of the start bright.
constexpr std::array kUncoveredLessons = {13, 17, 20};
/// Here only a booster under a lock stays bright.
constexpr int kLockLesson = 15;

bool LeavesUncovered(const Slot& cell) {
  const int level = UserInfoModel::Instance().currentLevel();
  return std::ranges::count(kUncoveredLessons, level) > 0 || (level == kLockLesson && cell.lockNode);
}

}  // namespace

TOVIK_COMPONENT(BoosterPlacer);

bool BoosterPlacer::IsBooster(int bit) {
  return bit == Const::ITEM_ROCKET || bit == Const::ITEM_BOMB || bit == Const::ITEM_DISCO;
}

void BoosterPlacer::ChangeShape(Ref<Slot> cell, int bit, bool alwaysAnimates) {
  if (!IsBooster(bit) || !cell->IsBall()) {
    // No placement follows on this path, so the cell's mark has to be cleared here.
    cell->isChoose = false;
    return;
  }
  // The booster's bit is joined with the cube's own bit, and that is how it keeps the colour.
  const Ref<Shape> booster = ShapeFactory::GetShape(bit | cell->ShapeBit());
  booster.As<ComboItem>()->isBooster = true;
  if (!alwaysAnimates && LevelManager::isGuide && Game().level->data.Has("Guide")) {
    PlaceForTutorial(cell, booster);
  } else {
    Drop(cell, booster);
  }
}

void BoosterPlacer::PlaceForTutorial(Ref<Slot> cell, Ref<Shape> booster) {
  cell->ReplaceShape(booster);
  cell->isChoose = false;
  if (!LeavesUncovered(*cell)) return;
  booster->SetAllChildLayer(RenderLayer::Top);
  uncovered.emplace_back(booster);
}

void BoosterPlacer::KeepUncoveredAbove(bool keep) {
  for (const ShapeLease& booster : uncovered) {
    // A remembered booster may be gone by now, so each lease is tested before use.
    if (booster) booster->SetAllChildLayer(keep ? RenderLayer::Top : RenderLayer::Default);
  }
  if (!keep) uncovered.clear();
}

void BoosterPlacer::Drop(Ref<Slot> cell, Ref<Shape> booster) {
  booster->SetActive(false);
  const Ref<Node> picture = Instantiate("booster_drop", Game().ballRoot);
  picture->SetPosition(cell->Position());
  picture->SetScale(kDropScale);
  // A bomb keeps the picture that the prefab brings; the others borrow the sprite of the hidden
  // booster.
  if (booster->typeBit != Const::ITEM_BOMB) picture->Get<SpriteRenderer>()->SetSprite(booster->sprite->GetSprite());

  // The drop follows this cube and not the cell, because the cell may hold something else by the
  // time the picture lands.
  const ShapeLease cube = cell->shape;
  const Tween drop = tween::Sequence().Append(tween::Scale(picture, 0.7f, kDropTime)).AppendCallback(this, [=] {
    if (cube) cube->SetActive(false);
    GameSetting::PlayEffect("specialItem_place");
    ShapeFactory::CreateEffectAt("effect_hj_cs", 2, picture->Position());
    picture->SetLayer(RenderLayer::Hinder);
  });
  // The three bounces of 0.1 s follow the fall of 0.38 s, which makes 0.68 s in all. ExtraMoves
  // waits 0.73 s after its last placement, so a change to these times must keep the sum below
  // that.
  for (const float scale : kBounce) drop.Append(tween::Scale(picture, scale, kBounceTime));
  drop.OnComplete(picture, [=] {
    picture->Destroy();
    if (cell) cell->isChoose = false;
    // If the cube has gone during the drop, there is nothing to replace, and the booster that was
    // made in advance is destroyed.
    if (!cube) return booster->node->Destroy();
    booster->SetActive(true);
    // The cube may have fallen meanwhile, and takes its booster along.
    Ref(cube->slot)->ReplaceShape(booster);
  });
}

void BoosterPlacer::ReleaseBoard() {
  FallManager::ReleaseInput();
  Game().enableForShuffle = Game().enableForGroup = true;
}

void BoosterPlacer::ReleaseBoardAfter(float seconds) {
  After(seconds, [this] { ReleaseBoard(); });
}

}  // namespace tovik
