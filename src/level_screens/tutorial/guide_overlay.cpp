#include "level_screens/tutorial/guide_overlay.h"

#include "board/core/pile_item.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/text.h"
#include "level_screens/info_view/game_info_view.h"
#include "rules/board/level_manager.h"
#include "rules/level/guide.h"

namespace tovik {
namespace {

using Follows = NewHandGuideConfig::ArrowFollowType;

constexpr float kTipDrop = 100, kTipTime = 0.4f;
constexpr float kBounceTop = 115, kBounceBottom = 100;
constexpr float kHandStartScale = 0.5f, kHandGrowTime = 0.25f;
/// There is no room for the hand under the bar.
constexpr float kHandFromAbove = 80;
constexpr float kTipArrowDelay = 0.5f, kArrowSlideTime = 0.4f, kHandRestartDelay = 0.3f;
constexpr char kHandClip[] = "UIeffect_hand_click_2";
constexpr std::array kTalkClips{"Animation_Tovik_Guide_01", "Animation_Tovik_Guide_02"};
/// A little more than half a cell, so that the holes of neighbours merge.
constexpr Vec2 kHoleReach{0.53, 0.53};

bool HoldsKind(const Slot& cell, int typeBit) {
  if (cell.lockNode && cell.lockNode->typeBit == typeBit) return true;
  const Ref<PlaceShape> part = cell.shape.As<PlaceShape>();
  const Ref<Shape> item = part ? part->owner.Get() : cell.shape;
  return item && item->typeBit == typeBit;
}

}  // namespace

TOVIK_COMPONENT(GuideOverlay);

Ref<Slot> GuideOverlay::CellAt(int index) {
  return index >= 0 && index < std::ssize(LevelManager::slots) ? LevelManager::slots[index] : nullptr;
}

void GuideOverlay::Bind(Binder& bind) {
  bind("tip", tip);
  bind("tip_btn", tipBtn);
  bind("smallArrow", smallArrow);
  bind("arrow_big", arrowBig);
  bind("arrow_small", arrowSmall);
  bind("arrows", arrows);
  bind("hand", hand);
}

void GuideOverlay::ResetWindow(GameInfoView& info) {
  for (const Ref<Node> part : {tip, tipBtn, hand->node}) {
    tween::Kill(part);
    part->SetActive(false);
  }
  tween::Kill(smallArrow);
  for (const Ref<Node> arrow : arrows->Children()) tween::Kill(arrow);
  arrows->DestroyChildren();

  info.maskBg->SetActive(false);
  info.maskBg->SetAsLastSibling();
  info.tovikSkill->SetAsLastSibling();
}

void GuideOverlay::ShowConfig(const NewHandGuideConfig& step, GameInfoView& info, bool withTovik) {
  ShowBackdrop(step, info, withTovik);
  const Vec2 tipPlace = ShowTip(step);

  if (step.handActive && step.IsPropButtonStep()) {
    ShowHand(info.propButtons.at(step.propIndex)->Position(), kHandFromAbove);
  } else if (const Ref<Slot> cell = CellAt(step.handSlotPos); step.handActive && cell && cell->shape) {
    ShowHand(cell->Position(), 0);
  }

  for (const NewHandGuideConfig::Arrow& arrow : step.arrows) {
    if (arrow.follows == Follows::Slot) {
      if (const Ref<Slot> cell = CellAt(arrow.slot)) SetArrow(arrow, Local(cell->Position()));
    } else if (arrow.follows == Follows::Goal) {
      SetArrow(arrow, Local(info.goal->Position()));
    } else {
      SetArrow(arrow, arrow.follows == Follows::BtnTip ? tipPlace : Vec2());
    }
  }
}

void GuideOverlay::ShowBackdrop(const NewHandGuideConfig& step, GameInfoView& info, bool withTovik) {
  info.maskBg->SetActive(true);
  HoleMask& veil = *info.maskBg->GetInChildren<HoleMask>();
  veil.ClearHoles();
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (std::ranges::count(step.highLightSlots, cell->index) == 0 && !HoldsKind(*cell, step.highLightHinder)) continue;
    const Vec2 middle = cell->Position().Xy();
    veil.AddHole(Rect{middle - kHoleReach, middle + kHoleReach});
  }
  for (int i = 0; i < std::ssize(info.propButtons); ++i) {
    info.propButtons[i]->SetActive(step.IsPropButtonStep() && i == step.propIndex);
  }
  if (step.highLightGoal) info.goal->SetAsLastSibling();
  if (step.highLightStep) info.step->SetAsLastSibling();
  if (withTovik) info.tovik->SetAsLastSibling();
}

Vec2 GuideOverlay::ShowTip(const NewHandGuideConfig& step) {
  const Ref<Node> shown = step.isForced ? tip : tipBtn;
  const Ref<Slot> followed = CellAt(step.tipFollowSlotPos);
  const float height = step.tipPosY + (followed ? Local(followed->Position()).y : 0);
  const Vec2 rest{0, height - kTipDrop};
  shown->SetActive(true);
  shown->SetLocalPosition({0, height});
  const Json text = Guide::Data().Find(step.tipText);
  shown->FindDeep("lab")->Get<Text>()->SetText(text ? text.GetString() : "No Guide Tip Text!!!");

  const Ref<Animator> tovik = shown->FindDeep("tovik")->Get<Animator>();
  tovik->Play("Animation_Tovik_Guide_start");
  tween::LocalMove(shown, rest, kTipTime).SetEase(Ease::OutBack).OnComplete(this, [tovik] {
    tovik->Play(CosmeticRandom().Pick(kTalkClips));
  });
  if (!step.isForced) {
    smallArrow->SetLocalY(kBounceTop);
    tween::Sequence()
        .SetTarget(smallArrow)
        .Append(tween::LocalMoveY(smallArrow, kBounceBottom, 0.4f))
        .AppendInterval(0.2f)
        .Append(tween::LocalMoveY(smallArrow, kBounceTop, 0.5f))
        .SetLoops(Tween::kForever);
  }
  return rest;
}

void GuideOverlay::ShowHand(Vec3 worldPosition, float degrees) {
  hand->SetActive(true);
  hand->Stop();
  hand->node->SetPosition(worldPosition);
  hand->node->SetRotation(degrees);
  hand->node->SetScale(kHandStartScale);
  tween::Scale(hand->node, 1.f, kHandGrowTime).OnComplete(this, [this] { hand->Play(kHandClip); });
}

void GuideOverlay::SetArrow(const NewHandGuideConfig::Arrow& config, Vec2 target) {
  const Ref<Node> arrow = (config.isBig ? arrowBig : arrowSmall)->Clone(arrows);
  const Vec2 place = target + config.offset;
  arrow->SetRotation(config.rotation);
  arrow->SetScale({config.scale, config.scale});
  arrow->SetLocalPosition(place + config.startOffset);

  const Tween entrance = tween::Sequence()
                             .SetTarget(arrow)
                             .AppendInterval(config.follows == Follows::BtnTip ? kTipArrowDelay : 0)
                             .AppendCallback(this, [arrow] { arrow->SetActive(true); });
  if (!config.slidesIn) return;
  entrance.Append(tween::LocalMove(arrow, place, kArrowSlideTime))
      .AppendInterval(kHandRestartDelay)
      .AppendCallback(this, [this] { hand->Play(kHandClip); });
}

}  // namespace tovik
