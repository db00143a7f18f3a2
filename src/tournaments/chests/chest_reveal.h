#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "tournaments/chests/chest_kind.h"
#include "tournaments/chests/chest_prop_tip_cell.h"

namespace tovik {

/// The show in the chest window: the chest arrives, bursts open, deals its rewards as cards and leaves. It may run the
/// game at double speed, and always puts that back.
class ChestReveal final : public Component {
 public:
  /// `onRevealed` runs once, when the last card lies still; also when there is none.
  void Begin(const ChestKind& chestKind, const std::vector<PropInfo>& props, Callback<> onRevealed);
  /// The answer to the open button. Returns false if the chest is open already.
  bool Open();
  /// Takes the cards and the chest away.
  void Leave(const Callback<>& onGone);

 private:
  void Bind(Binder& bind) override;
  void OnDestroy() override;

  /// A card for each reward, each still too small to see.
  void ResetPropTips(const std::vector<PropInfo>& props);
  void Dress();
  void FlyIn();
  void ShowBoxAni();
  /// The flying chest bursts open.
  void StartToOpenChest();
  /// The box lifts its lid; the game may run at double speed meanwhile.
  void OpenOldChestAni();
  void PopUpCards();
  void DealCards();
  Tween DealCard(int index);
  Vec3 PlaceOfCard(int index) const;
  void EndReveal();
  void ChangeSpeedUp();
  void ChangeSpeedNormal();

  ChestKind kind;
  Callback<> onRevealed;
  bool isOpen = false;
  std::vector<Ref<ChestPropTipCell>> propList;

  Ref<Animator> aniBox;
  /// Where the chest comes to rest and the cards start.
  Vec3 home;
  std::vector<Ref<Node>> MilestoneStarPos, path_pos;
  Ref<Node> cards, caption, titleImg, btnOpen, btnSpeedUp, nodeMask, rewardLight, starParticle;
  Ref<Text> captionText;
  Ref<Image> openChestBg;
  Curve curve;
};

}  // namespace tovik
