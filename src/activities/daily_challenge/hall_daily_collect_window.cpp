/*
 * Shows the day's task in a window and pays out its coins. `OnShow` takes progress, target, kind
 * and end time from the hall button's arguments and derives `isOver`, which decides the labels,
 * the close button, the countdown and what the main button does. A claim submits the result, adds
 * the coins, and then clears both the task in the player's document and the progress the hall has
 * shown. The second window adds no behaviour to its prefab.
 */
#include "activities/daily_challenge/daily_challenge.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/image.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"

namespace tovik {

using namespace DailyChallenge;

/// The day's task with its progress. A complete one can only be left by claiming its coins; otherwise the main button
/// goes to the level.
class HallDailyCollectWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_DailyChallenge";

  // Left empty so that the back key can't get round the claim of a complete task, whose close
  // button is hidden.
  void OnBackKey() override {}

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("title", title);
    bind("slider/fill", slider);
    bind("sliderIcon", sliderIcon);
    bind("slider/label", collectNumber);
    bind("wordText", wordText);
    bind("coinCount_text", coinCountText);
    bind("btnText", btnText);
    bind("closeBtn", closeBtn);
    bind("countDown", countDown);
    bind("claim", claimBtn);
    bind("OnClickClaimBtn", &HallDailyCollectWindow::OnClickClaimBtn);
    bind("HelpBtnOnClick", &HallDailyCollectWindow::HelpBtnOnClick);
  }

  void OnShow(const Args& args) override {
    hasCollectNum = args.Get<int>(0);
    maxCollectNum = args.Get<int>(1);
    lastCollectNum = args.Get<int>(2);
    collectType = args.Get<int>(3);
    endTime = args.Get<int64_t>(4);
    // A stored 0 counts as the seventh day and gives `ADC_title7`. Values outside 1 to 7, such as
    // the initial -1, fall back to the title without a number.
    const int week = Data().GetInt("week") == 0 ? 7 : Data().GetInt("week");
    title->SetText(Word::GetWord(week >= 1 && week <= 7 ? fmt::format("ADC_title{}", week) : "ADC_title"));
    if (!IconOf(collectType).empty()) sliderIcon->SetSprite(IconSpriteOf(collectType));
    coinCountText->SetText(fmt::format("x{}", coinCount));
    slider->SetFill(std::clamp(static_cast<float>(hasCollectNum) / std::max(maxCollectNum, 1), 0.f, 1.f));
    collectNumber->SetText(fmt::format("{}/{}", hasCollectNum, maxCollectNum));
    isOver = hasCollectNum >= maxCollectNum;
    closeBtn->SetActive(!isOver);
    if (isOver) SendNotification(NOTICE_DAILYCOLLECT_FINISH);
    btnText->SetText(Word::GetWord(isOver ? "OCW_btn_claim" : "AST_un_btn1"));
    wordText->SetText(Word::Format("ADC_stn", maxCollectNum, WordName(collectType)));
    countDown->SetActive(!isOver);
    countDown->ShowUntil(endTime);
  }

  void OnClickClaimBtn() {
    if (!isOver) {
      PopupWindow("HallGameTipWindow");
      return Close();
    }
    const Json task = Data();
    const std::string sn = task.GetString("sn");
    Request("event_submit_result",
            Json::Object({{"type", KvConst::ActivityKey::dailyCollect},
                          {"sn", task.Find("sn").Clone()},
                          {"result", Json::Object({{"prop_id", std::to_string(collectType)},
                                                   {"prop_target", std::to_string(maxCollectNum)},
                                                   {"coins_count", std::to_string(coinCount)}})}}));
    PropHelper::ChangePropCount(KvConst::PROP_ID::COIN, coinCount, KvConst::PROP_FROM::DAILY_COLLECT);
    // Sent before `Close`, while the claim button that gives the coins their starting position is
    // still on show.
    SendNotification(NOTICE_GET_GOLD_POS_CALLBACK, GainCoinData{.pos = claimBtn->Position()});
    BIClientLog::LIVE_COIN_DETAIL("pro_coins", "daily_challenges", coinCount);
    BIClientLog::BI_HALL_DAILYCHALLENGE_GET_REWARD(collectType, maxCollectNum, coinCount, sn);
    Close();
    // A `collectType` of 0 makes room for the next task. The end time stays as it is, and since
    // the button looks for a new task only after it, a claim isn't followed by a second task on
    // the same day.
    task.Set("hasCollectNum", 0).Set("maxCollectNum", 0).Set("collectType", 0);
    UserInfoModel::Instance().Save();
    // Has to be cleared together with the document. If 10 were left here and the next task had
    // gained 2, `SetShowData` would start the bar at 2, and the flight would add the same 2 again.
    GameRunningData::Instance().lastHallData.hallDailyCollectData = 0;
  }

  void HelpBtnOnClick() { PopupWindow("DailyChallengeWindow"); }

  // `coinCount` keeps this one value, so the label, the submitted result and the payout agree.
  int hasCollectNum = 0, maxCollectNum = 0, lastCollectNum = 0, collectType = 0, coinCount = kCoinReward;
  int64_t endTime = 0;
  bool isOver = false;
  Ref<Text> title, collectNumber, wordText, coinCountText, btnText;
  Ref<Image> slider, sliderIcon;
  Ref<Node> closeBtn, claimBtn;
  Ref<CountDownTimer> countDown;
};
TOVIK_WINDOW(HallDailyCollectWindow);

/// The rules of the daily challenge.
class DailyChallengeWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/dailychallenge_help";
};
TOVIK_WINDOW(DailyChallengeWindow);

}  // namespace tovik
