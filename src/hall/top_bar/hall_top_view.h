#pragma once

#include <deque>

#include "engine/animation/tween.h"
#include "framework/constants/code_types.h"
#include "framework/views/view_component.h"
#include "player/props/prop_info.h"

namespace tovik {

class Canvas;
class CountDownTimer;
class GmChatModel;
class HallMainScene;
class Image;
class Text;

/// The bar over the hall's pages: the avatar, the lives, the coins and the settings. Coins gained in the hall fly to
/// it, and its label counts them as they land.
class HallTopView final : public ViewComponent {
 public:
  /// World units between the coins and the middle, and the lives and the middle, when both are gained together.
  static constexpr float kSideBySide = 0.8f;

  void Init(const Args& args = {}) override;

  /// Where avatars and frames, gifted lives, and lives for the counter fly to.
  Ref<Node> collectTrans, addlivetran, heartIcon;
  /// The lives number, where lives that enter the counter land.
  Ref<Node> LivesLabel() const { return nowLiveLabel->node; }
  /// The lives counter's canvas.
  Ref<Canvas> _heartCanvas;

 private:
  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void InitView();
  void ChangeTabAni(KvConst::PageType page);
  void SetAvatar();
  void UpdateSettingRed();
  void SetSupportRedActive();

  void SetShowData();
  void SetNextLiveTimeLabel();
  void SetNowLiveLabel(int lives);
  void ShowLivesFull();
  void GainAHeart();
  void HeartContentAction();

  void SetCoin();
  void ChangeAniStartPos(const GainCoinData& flight);
  void GainCoin(PropChanges changes);
  void StartGetCoinAni(int coins, Vec3 from, Callback<> onFinish);
  /// The "+N" that rises where the coins come from.
  Tween GainCoinLabelAction(int coins, Vec3 from) const;
  void CoinContentAction();
  void PlayContentActionParticle(Ref<Node> target);
  static void FirstJoinTeam();
  static void FirstJoinFk();

  void OnClickAddLifeBtn();
  void OnClickShopOnBtn();
  void OnClickSettingBtn();

  Ref<HallMainScene> scene;
  /// The pending start points of coin flights, oldest first.
  std::deque<GainCoinData> _aniTempPos;
  /// The coins that the label shows, which lag behind the player's while coins fly.
  int _coin = 0;
  /// The coin counter's icon, where coins land, and the counter that dips when one does.
  Ref<Node> _coinParticleTrans, _contentActionTrans;
  Ref<Node> _defaultTrans, _heartContentActionTrans;
  /// The lives last read.
  int _live = 0;
  Ref<Node> content, addCoinObj, nowLiveInfitObj, settingRedNode;
  Tween contentConinSequence, contentHeartSequence;
  /// The coin flights and labels still running, and the particles' timers.
  std::vector<Tween> _isPalyingSequence;
  std::vector<Timer> _isInTimer;
  Ref<Text> gold, nowLiveLabel;
  Ref<CountDownTimer> nextLiveTime;
  Ref<Image> head, frame;
  GmChatModel* gmChatModel = nullptr;

  /// The player has them already, but the label does not.
  int coinsInFlight = 0;
  int shownLives = 0;
};

}  // namespace tovik
