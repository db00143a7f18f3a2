/*
 * Puts a video's reward into the coming level's entry and starts that level from one button.
 * `OnShow` hands the reward to `HallFacade::SetBeforeData` and draws it; the tap then works from
 * `HallFacade::enterData`, so the window has to be shown before it can play. The tap takes the
 * heart and clears what a lost game left behind before it enters the level, and it reports the
 * start last.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/text.h"
#include "framework/constants/level_state.h"
#include "framework/framework.h"
#include "level_screens/facade/game_facade.h"
#include "player/activity_info/crown_helper.h"
#include "player/hall_facade/hall_facade.h"
#include "player/lives/heart_helper.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "player/words/word.h"
#include "rules/difficulty/difficulty_score_helper.h"
#include "rules/level/level_loader.h"

namespace tovik {

/// Shows what a video has earned for the coming level, and starts that level. Its argument is the reward, a map of prop
/// id to count; the level is the one that `HallFacade::enterData` asks for.
class ADRewardStartGameWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ad_start_fail";

  // Does nothing, so that the back key cannot close the window before the level has been started.
  void OnBackKey() override {}

 private:
  static constexpr char kBIName[] = "ad_start_fail";
  static constexpr int kInventoryEvent = 202491111;

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("propPos", propPos);
    bind("rewardText", rewardText);
    bind("OnClickPlayBtn", &ADRewardStartGameWindow::OnClickPlayBtn);
  }
  void OnShow(const Args& args) override;
  void OnClickPlayBtn();

  Ref<Node> propPos;
  Ref<Text> rewardText;
  bool isStarting = false;
};

TOVIK_WINDOW(ADRewardStartGameWindow);

void ADRewardStartGameWindow::OnShow(const Args& args) {
  BIClientLog::REWARD_WINDOW_SHOW(kBIName);
  const auto rewardInfo = args.Get<std::map<int, int>>();
  HallFacade::SetBeforeData(rewardInfo);
  for (const auto [propId, count] : rewardInfo) {
    PropHelper::AddPropToBlockNode(propPos, {.propId = propId, .count = count});
    const std::string name = Word::GetWord(PropHelper::GetPropName(propId));
    // Two rockets read as "Rockets" and one as "Rocket", while a name that already ends in "s"
    // stays as it is for any count.
    rewardText->SetText(Word::Format("Ads_Stn1", count, count > 1 && !name.ends_with('s') ? name + "s" : name));
  }
}

void ADRewardStartGameWindow::OnClickPlayBtn() {
  // The flag is never reset, so a second tap on the same window cannot take another heart or enter
  // the level twice.
  if (std::exchange(isStarting, true)) return;
  BIClientLog::BI_COMMON(kInventoryEvent, {PropHelper::GetAllPropCountForBI()});
  GameRunningData::Instance().lifeSpent = HeartHelper::ReduceHeart();
  CrownHelper::CrownLevelClear();
  // A box from a lost game must not be paid at the next win.
  KvConst::MainSurprisedBoxSwitch = KvConst::SideSurprisedBoxSwitch = 0;

  std::map<int, int> carried;
  // The map serves the report below and nothing else. It counts each selected booster once, even
  // if the list names it twice.
  for (const int booster : HallFacade::enterData.listSelectBooster) carried[booster] = 1;
  // With a level scene already standing, the entry goes in with no loading type. This must be set
  // before `EnterGame`, which takes the data as its argument.
  if (GameFacade::InstanceScene) HallFacade::enterData.type = LoadingType::none;
  HallFacade::EnterGame(HallFacade::enterData);
  DifficultyScoreHelper::OnGameStart();

  BIClientLog::REWARD_NOAD_BUTTON_CLICK(kBIName, "play");
  BIClientLog::HALL_START_WINDOW_PLAY(carried, PropHelper::GetUserAllProps(true),
                                      GameRunningData::Instance().isGaming ? 1 : 0, CrownHelper::Level(),
                                      LevelLoader::level.Name(), LevelLoader::level.Version());
}

}  // namespace tovik
