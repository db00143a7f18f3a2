/*
 * Keeps the level chest's button in step with the player's level. Entering the hall or changing
 * the level model goes through SetShowData, which hides the button in a master match and otherwise
 * stores the level it was drawn with in cacheLevel. When NOTICE_PLAY_MILESTONE_CHEST comes,
 * OnTryPlayAni compares that stored level with the current one to see whether the chest has just
 * come due. A tap opens the chest or, below its level, another window.
 */
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/master_match/master_match_helper.h"
#include "player/running/game_running_data.h"
#include "player/words/word.h"
#include "tournaments/chests/chest_btn_base.h"
#include "tournaments/chests/chest_goals.h"

namespace tovik {
namespace {

constexpr int kGuideLevel = 10;

int CurrentLevel() { return UserInfoModel::Instance().currentLevel(); }

}  // namespace

/// The level chest on the home page. After a won level it stays as it was until the popup queue gets to it.
class MilestoneChestBtn final : public ChestBtnBase {
 public:
  /// The level at which the chest opens.
  Ref<Text> labelLevel() const { return label; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void SetShowData(const GameRunningData* fromLevel);
  /// After a save: against the current level.
  void SetData() { ShowAtLevel(CurrentLevel()); }
  void ShowAtLevel(int level);
  void OnTryPlayAni();
  void OnClick();

  /// The level at which the hall was entered.
  int cacheLevel = -1;
};
TOVIK_COMPONENT(MilestoneChestBtn);

void MilestoneChestBtn::Bind(Binder& bind) {
  ChestBtnBase::Bind(bind);
  bind("OnClick", &MilestoneChestBtn::OnClick);
}

void MilestoneChestBtn::OnCreate() {
  Listen(NOTICE_BACK_TO_HALL, &MilestoneChestBtn::SetShowData);
  // The empty braces give a null pointer, so this counts as no level won and the current level is
  // used.
  Listen(NOTICE_CHANGE_LEVEL_MODEL, [this] { SetShowData({}); });
  Listen(NOTICE_USER_INFO_CHANGE, &MilestoneChestBtn::SetData);
  Listen(NOTICE_PLAY_MILESTONE_CHEST, &MilestoneChestBtn::OnTryPlayAni);
}

void MilestoneChestBtn::SetShowData(const GameRunningData* fromLevel) {
  if (MasterMatchHelper::isPlayMaster()) return SetActive(false);
  const GameRunningData& running = GameRunningData::Instance();
  const bool hasJustWon = fromLevel && running.lastGameData.winFlag;
  cacheLevel = hasJustWon ? running.lastHallData.level : CurrentLevel();
  ShowAtLevel(cacheLevel);
}

void MilestoneChestBtn::ShowAtLevel(int level) {
  label->SetText(Word::Format("H_Milestone_level", ChestGoals::ChestLevel()));
  ShowReady(level >= ChestGoals::ChestLevel());
}

void MilestoneChestBtn::OnTryPlayAni() {
  const int chestLevel = ChestGoals::ChestLevel();
  // Only a chest that came due between the two levels is lit here: with the chest at 10, a stored
  // 9 and a current 10 pass, while a stored 10 does not, as ShowAtLevel has already lit it.
  if (!MasterMatchHelper::isPlayMaster() && cacheLevel < chestLevel && CurrentLevel() >= chestLevel) {
    ShowReady(true);
    if (CurrentLevel() == kGuideLevel) return ShowGuide("Milestone");
  }
  // Every path but the guide's ends here, also when the button did not change.
  HallFacade::DoNextTask(true);
}

void MilestoneChestBtn::OnClick() {
  NoteTap("MilestoneChestBtn");
  if (CurrentLevel() < ChestGoals::ChestLevel()) {
    PopupWindow("HallMilestoneChestWindow");
  } else {
    PopupWindow("OpenChestWindow", KvConst::PROP_FROM::LEVEL_CHEST);
  }
  ShowReady(false);
}

}  // namespace tovik
