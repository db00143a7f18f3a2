#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/notices/skill.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"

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

  std::string_view ButtonName() const { return isAuto ? "tovik_skill_ad_auto" : Window; }

  void OnShow(const Args& args) override {
    isAuto = args.GetOr(0, isAuto);
    BIClientLog::REWARD_AD_BUTTON_SHOW(ButtonName());
  }

  void OnClickAdBtn() {
    const auto throwBomb = [this] {
      SendNotification(NOTICE_TOVIK_SKILL_PLAY_AD_SUCCESS);
      Close();
    };
    RewardedAd{.window = Window, .placement = KvConst::ADBtnPos::MainTovikSkill, .onReward = throwBomb}.Play(this);
    BIClientLog::REWARD_AD_BUTTON_CLICK(ButtonName(), openTime);
  }

  void OnClickCloseWindow() {
    SendNotification(NOTICE_TOVIK_SKILL_AD_WINDOW_CLOSE);
    BIClientLog::REWARD_NOAD_BUTTON_CLICK(Window, "close_btn");
    Close();
  }

  void OnClose() override {
    UserInfoModel& player = UserInfoModel::Instance();
    if (player.Game().GetBool("tovikSkillHasShow")) return;
    player.Game().Set("tovikSkillHasShow", true);
    player.Save();
  }

  bool isAuto = false;
};

TOVIK_WINDOW(TovikSkillAdWindow);

}  // namespace tovik
