/*
 * Draws one tutorial step over the information panel. ShowConfig keeps the step and the panel,
 * then sets up the backdrop, the tip, the hand and the arrows; the arrows come last because some
 * are placed by the spot where the tip comes to rest. The step and the panel are held as plain
 * pointers, so both must outlive the calls to SetArrow. Movement runs in tweens on the nodes, and
 * ResetWindow stops these before it clears the step away.
 */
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
// An arrow at the tip waits 0.5 seconds, a little longer than the 0.4 the tip needs to drop, so it
// appears beside a tip at rest.
constexpr float kTipArrowDelay = 0.5f, kArrowSlideTime = 0.4f, kHandRestartDelay = 0.3f;
constexpr char kHandClip[] = "UIeffect_hand_click_2";
constexpr std::array kTalkClips{"Animation_Tovik_Guide_01", "Animation_Tovik_Guide_02"};
constexpr float kTipArrowStartX = 1000;

}  // namespace

TOVIK_COMPONENT(GuideOverlay);

Ref<Slot> GuideOverlay::CellAt(int index) {
  // The signed size lets a negative index, such as the -1 of a tip that follows no cell, be
  // compared correctly and yield none.
  return index >= 0 && index < std::ssize(LevelManager::slots) ? LevelManager::slots[index] : nullptr;
}

Ref<Shape> GuideOverlay::ItemAt(const Slot& cell) {
  // A cell under a larger item holds only a part of it, and the part's owner is the item itself.
  const Ref<PlaceShape> part = cell.shape.As<PlaceShape>();
  return part && part->owner ? part->owner.Get() : cell.shape;
}

bool GuideOverlay::HoldsKind(const Slot& cell, int typeBit) {
  // The lock is checked first, so a locked cell can match even when it is empty or holds an item
  // of another kind.
  if (cell.lockNode && cell.lockNode->typeBit == typeBit) return true;
  const Ref<Shape> item = ItemAt(cell);
  return item && item->typeBit == typeBit;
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
    // Hiding a node does not take the place of ending its tween: the hand's, for one, starts a
    // clip when it completes.
    tween::Kill(part);
    part->SetActive(false);
  }
  tween::Kill(smallArrow);
  // The arrows' sequences have the arrows as targets and must end before the nodes are destroyed.
  for (const Ref<Node> arrow : arrows->Children()) tween::Kill(arrow);
  arrows->DestroyChildren();

  info.maskBg->GetInChildren<HoleMask>()->ClearHoles();
  info.maskBg->SetActive(false);
  // The order of these two calls leaves tovikSkill above the backdrop.
  info.maskBg->SetAsLastSibling();
  info.tovikSkill->SetAsLastSibling();
}

void GuideOverlay::ShowConfig(const NewHandGuideConfig& shownStep, GameInfoView& panel, bool withTovik) {
  step = &shownStep;
  info = &panel;
  ShowBackdrop(shownStep, panel, withTovik);
  tipPlace = ShowTip(shownStep);

  if (shownStep.handActive && shownStep.IsPropButtonStep()) {
    // The button is looked up with at(), so a propIndex beyond the panel's buttons throws.
    ShowHand(panel.propButtons.at(shownStep.propIndex)->Position(), kHandFromAbove);
  } else if (const Ref<Slot> cell = CellAt(shownStep.handSlotPos); shownStep.handActive && cell && cell->shape) {
    ShowHand(cell->Position(), 0);
  }

  // The two originals serve only as templates and stay hidden; SetArrow turns on the clones.
  arrowBig->SetActive(false);
  arrowSmall->SetActive(false);
  for (int i = 0; i < std::ssize(shownStep.arrows); ++i) {
    const NewHandGuideConfig::ArrowType type = shownStep.arrows[i].type;
    const Ref<Node> arrow = (NewHandGuideConfig::IsBig(type) ? arrowBig : arrowSmall)->Clone(arrows);
    arrow->SetRotation(NewHandGuideConfig::RotationOf(type));
    SetArrow(arrow, i);
  }
}

void GuideOverlay::ShowBackdrop(const NewHandGuideConfig& shownStep, GameInfoView& panel, bool withTovik) {
  panel.maskBg->SetActive(true);
  HoleMask& veil = *panel.maskBg->GetInChildren<HoleMask>();
  veil.ClearHoles();
  for (int i = 0; i < std::ssize(panel.propButtons); ++i) {
    const bool isShown = shownStep.IsPropButtonStep() && i == shownStep.propIndex;
    // A step that is not about a prop button hides all of them.
    panel.propButtons[i]->SetActive(isShown);
    // The window in the backdrop around the button of the prop.
    if (isShown) veil.AddHole(panel.propButtons[i]);
  }
  if (shownStep.highLightGoal) panel.goal->SetAsLastSibling();
  if (shownStep.highLightStep) panel.step->SetAsLastSibling();
  if (withTovik) panel.tovik->SetAsLastSibling();
}

Vec2 GuideOverlay::ShowTip(const NewHandGuideConfig& shownStep) {
  const Ref<Node> shown = shownStep.IsForced() ? tip : tipBtn;
  const Ref<Slot> followed = CellAt(shownStep.tipFollowSlotPos);
  // With a followed cell at local height 50 and tipPosY 200, the tip starts at 250 and comes to
  // rest at 150; without a cell it goes from 200 to 100.
  const float height = shownStep.tipPosY + (followed ? Local(followed->Position()).y : 0);
  const Vec2 rest{0, height - kTipDrop};
  shown->SetActive(true);
  shown->SetLocalPosition({0, height});
  const Json text = Guide::Data().Find(shownStep.tipText);
  shown->FindDeep("lab")->Get<Text>()->SetText(text ? text.GetString() : "No Guide Tip Text!!!");
  PlayGuideAni(shown, shownStep.IsForced() ? 1 : 0, rest.x, rest.y, kTipTime, !shownStep.IsForced(), kBounceBottom,
               kBounceTop);
  return rest;
}

void GuideOverlay::PlayGuideAni(Ref<Node> shown, int index, float moveX, float moveY, float moveTime, bool isArrow,
                                float arrowMoveYEnd, float arrowMoveYStart) {
  // The animator is chosen by index and not taken from the shown node, so the two arguments must
  // mean the same tip.
  const Ref<Animator> tovik = (index == 0 ? tipBtn : tip)->FindDeep("tovik")->Get<Animator>();
  tovik->Play("Animation_Tovik_Guide_start");
  tween::LocalMove(shown, {moveX, moveY}, moveTime).SetEase(Ease::OutBack).OnComplete(this, [tovik] {
    tovik->Play(CosmeticRandom().Pick(kTalkClips));
  });
  if (!isArrow) return;
  // The bounce repeats forever, so an earlier one has to end or both would move the arrow. One
  // round takes 1.1 seconds: 0.4 down, 0.2 at rest, 0.5 up.
  tween::Kill(smallArrow);
  smallArrow->SetLocalY(arrowMoveYStart);
  tween::Sequence()
      .SetTarget(smallArrow)
      .Append(tween::LocalMoveY(smallArrow, arrowMoveYEnd, 0.4f))
      .AppendInterval(0.2f)
      .Append(tween::LocalMoveY(smallArrow, arrowMoveYStart, 0.5f))
      .SetLoops(Tween::kForever);
}

void GuideOverlay::ShowHand(Vec3 worldPosition, float degrees) {
  hand->SetActive(true);
  hand->Stop();
  hand->node->SetPosition(worldPosition);
  hand->node->SetRotation(degrees);
  hand->node->SetScale(kHandStartScale);
  // The click clip waits until the hand has grown to full size.
  tween::Scale(hand->node, 1.f, kHandGrowTime).OnComplete(this, [this] { hand->Play(kHandClip); });
}

void GuideOverlay::SetArrow(Ref<Node> arrow, int i) {
  const NewHandGuideConfig::Arrow& config = step->arrows.at(i);
  arrow->SetScale({config.scale, config.scale});
  // The offset counts from whatever the arrow follows; with nothing to follow, or a slot outside
  // the board, it is the place itself.
  Vec2 place = config.offset;
  if (config.follows == Follows::Slot) {
    if (const Ref<Slot> cell = CellAt(config.slot)) place += Local(cell->Position());
  } else if (config.follows == Follows::Goal) {
    place += Local(info->goal->Position());
  } else if (config.follows == Follows::BtnTip) {
    place += tipPlace;
  }
  // An arrow at the tip waits out of sight until the tip has come.
  const bool followsTip = config.follows == Follows::BtnTip;
  // For a place of (100, 50) and a start offset of (-200, 0), the arrow appears at (-100, 50) and
  // slides to (100, 50).
  const Vec2 shownAt = place + config.startOffset;
  arrow->SetLocalPosition(followsTip ? place - Vec2{kTipArrowStartX, 0} : shownAt);

  // With the arrow as target, ResetWindow's Kill on it ends the whole sequence, including
  // callbacks that have not yet run.
  const Tween entrance = tween::Sequence()
                             .SetTarget(arrow)
                             .AppendInterval(followsTip ? kTipArrowDelay : 0)
                             .AppendCallback(this, [arrow, shownAt] {
                               arrow->SetLocalPosition(shownAt);
                               arrow->SetActive(true);
                             });
  if (!config.slidesIn) return;
  // A sliding arrow at the tip sets out at 0.5 seconds, arrives at 0.9 and restarts the hand's
  // clip at 1.2.
  entrance.Append(tween::LocalMove(arrow, place, kArrowSlideTime))
      .AppendInterval(kHandRestartDelay)
      .AppendCallback(this, [this] { hand->Play(kHandClip); });
}

}  // namespace tovik
