/*
 * Offers a video for the mascot's skill and passes the outcome on by notification. A watched video
 * sends the success notice and closes the window, a failed one shows a toast and leaves it open,
 * and the close button and back key share one path. The first closing is also remembered in the
 * player's saved data.
 */
#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/notices/skill.h"
#include "framework/facade/unity_facade.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/words/word.h"

namespace tovik {

/// Offers the mascot's bomb for an advertisement. Its argument is true when the full meter has opened it unasked.
class TovikSkillAdWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/ad_tovik";

  void OnBackKey() override { OnClickCloseWindow(); }

 private:
  static constexpr char Window[] = "tovik_skill_ad";

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("OnClickAdBtn", &TovikSkillAdWindow::OnClickAdBtn);
    bind("OnClickCloseWindow", &TovikSkillAdWindow::OnClickCloseWindow);
  }

  // Used for the records of the offer and its button; the records of the video and of closing keep
  // the plain window name whichever way it was opened.
  std::string_view ButtonName() const { return isAuto ? "tovik_skill_ad_auto" : Window; }

  void OnShow(const Args& args) override {
    // Without an argument the flag keeps its value, which starts as false.
    isAuto = args.GetOr(0, isAuto);
    BIClientLog::REWARD_AD_BUTTON_SHOW(ButtonName());
  }

  void OnClickAdBtn() {
    // A video that cannot start shows the same toast and record as one that fails.
    RewardedAd{.window = Window,
               .placement = KvConst::ADBtnPos::MainTovikSkill,
               .onReward = [this] { OnPlayAdSuccess(); },
               .onFail = [this] { OnPlayAdFail(); },
               .log = AdRewardLog::None,
               .reportsFail = false}
        .Play(this);
    BIClientLog::REWARD_AD_BUTTON_CLICK(ButtonName(), openTime);
  }

  /// The window stays open.
  void OnPlayAdFail() {
    BIClientLog::PLAY_AD_FAIL(Window, "");
    ShowToast(Word::GetWord("Tips_ads_failed"));
  }

  // The notice goes out before Close, so its listeners run while the window is still open.
  void OnPlayAdSuccess() {
    BIClientLog::PLAY_AD_SUCCESS(Window, BICounts{}, "");
    SendNotification(NOTICE_TOVIK_SKILL_PLAY_AD_SUCCESS);
    BIClientLog::PLAY_REWARD_RECEIVED(Window, "");
    Close();
  }

  void OnClickCloseWindow() {
    SendNotification(NOTICE_TOVIK_SKILL_AD_WINDOW_CLOSE);
    BIClientLog::REWARD_NOAD_BUTTON_CLICK(Window, "close_btn");
    Close();
  }

  void OnClose() override {
    UserInfoModel& player = UserInfoModel::Instance();
    // Later closings find the flag set and skip the save.
    if (player.Game().GetBool("tovikSkillHasShow")) return;
    player.Game().Set("tovikSkillHasShow", true);
    player.Save();
  }

  bool isAuto = false;
};

TOVIK_WINDOW(TovikSkillAdWindow);

}  // namespace tovik
