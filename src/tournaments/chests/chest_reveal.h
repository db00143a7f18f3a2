#pragma once

#include <array>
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

  struct FlightTime {
    float start, arrival;
  };
  /// Where the cards lie, by their number from one.
  static const std::array<std::vector<Vec2>, 9> propTipPostion2;
  /// When each card sets out and when it arrives, by its index.
  static const std::array<FlightTime, 9> startOpenTime;

  /// The flying chest of the star and level chests: the same node as the box.
  Ref<Node> ske() const { return aniBox->node; }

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
  /// The layout of this chest's cards.
  std::vector<Vec2> propTipPostion;
  /// 1 for the star chest, 0 for the level chest.
  int chestId = 0;

  Ref<Animator> aniBox;
  /// Where the chest comes to rest and the cards start.
  Vec3 home;
  std::vector<Ref<Node>> MilestoneStarPos, path_pos;
  Ref<Node> cards, caption, titleImg, btnOpen, btnSpeedUp, nodeMask, rewardLight, starParticle;
  Ref<Text> captionText;
  Ref<Image> openChestBg;
  Curve curve;
  /// The finish of the box clip being played.
  Timer calBackTimer;
  /// How many times the box has opened before in this showing.
  int propIndex = 0;
};

}  // namespace tovik
