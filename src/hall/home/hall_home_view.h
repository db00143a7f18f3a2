#pragma once

#include "framework/views/view_component.h"
#include "player/layers/profile_config.h"
#include "player/props/prop_info.h"

namespace tovik {

class Animator;
class GameRunningData;
class HallHomeBtnController;
class HomeGifts;
class Text;

/// The hall's middle page: the play button, the scenery and the places of the features' buttons.
class HallHomeView final : public ViewComponent {
 public:
  void Init(const Args& args = {}) override;
  /// Opens the level-start window for the next main level, or whatever stands in its way.
  void OnClickPlayLevel();
  /// At the first level of each twenty, shows the chapter's picture; else lets the popup queue go on. No notice asks
  /// for it yet.
  void ShowUnlockWindow(const Args& body);

  /// The reply to "profile_config", asked for each time the hall opens: kept in `ProfileConfigData` and applied, with a
  /// new advertising reward table fetched by `Down`.
  void ProfileConfig(const Json& reply);
  /// Fetches the advertising reward table, telling a failure to `onFail`; it goes on after the hall has gone.
  static void Down(const std::string& url, tovik::ProfileConfig::Failure onFail, std::function<void()> onDone);
  /// Records a failed download of that table; the next visit to the hall tries again.
  static void FailPack(const std::string& text);

  /// The server's last word on the player's groups and tables.
  Json ProfileConfigData;

 private:
  void Bind(Binder& bind) override;
  void OnBackToHall(const GameRunningData* fromLevel);
  void ChangeLevelData();
  void ChangeSprite();
  void SetShowLevel(int level);
  void SetShowCrownIcon(bool won);
  void UpdateBuildBtn();
  void GainProp(const PropChanges& gains);
  void StartBtnAni(Ref<Node> reached);

  // Steps of the popup queue.
  void PlayEffectForLevel();
  void ShowLevelUp();
  void AutoShowWindow();
  void OpenStartWindow();

  Ref<HallHomeBtnController> controller;
  Ref<HomeGifts> gifts;
  Ref<Animator> aniLevel, mascot;
  Ref<Text> labelLevel, labelMasterLevel;
  Ref<Node> particle, crownNode, bgObject;
  /// The idle builder's button, placed with the other features', and its progress label.
  Ref<Node> buildBtn;
  Ref<Text> buildProgress;
  /// Three of the features' buttons, each in its column.
  Ref<Node> _redPaperHwBtn, _hallPiggyBankBtn, _hallSaleActivityBtn;
  /// Where collected boosters, red envelopes and avatars fly to.
  std::vector<Ref<Node>> target;
};

}  // namespace tovik
