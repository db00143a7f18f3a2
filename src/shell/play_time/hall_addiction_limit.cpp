/*
 * A window that turns the stored play-time answer into a text for one of three notices and offers
 * the real-name check to unverified players. `OnShow` picks the notice and lays out the window;
 * the two buttons then either leave the game, go back to the level or move on to the check.
 */
#include "engine/storage/store.h"
#include "framework/constants/skin_codes.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "player/words/word.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/play_time/anti_addiction.h"

namespace tovik {
namespace {

using LimitNotice = AntiAddiction::Notice;

constexpr float kHeightWithButton = 580, kHeightWithoutButton = 494;
/// The next login is always at the start of a day.
constexpr char kDatePattern[] = "yyyy年MM月dd日0时0分";

/// Whole days are left out.
std::string convertTime(int64_t seconds) {
  // 5400 seconds give 1 hour and 30 minutes. Seconds appear only when both other parts are zero,
  // so 45 gives 45 seconds, while 3605 gives just 1 hour.
  const int64_t hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
  const std::string text = (hours > 0 ? Word::Format("PlayTime_hours", hours) : "") +
                           (minutes > 0 ? Word::Format("PlayTime_minutes", minutes) : "");
  return text.empty() ? Word::Format("PlayTime_seconds", seconds % 60) : text;
}

std::string Explain(LimitNotice notice, const Json& answer) {
  const bool verified = answer.GetBool("varified");
  const auto time = [&](const char* key) { return convertTime(answer.GetLong(key)); };
  // Integer division drops the remainder: 1999 is shown as 19.
  const auto money = [&](const char* key) { return answer.GetLong(key) / 100; };
  if (notice == LimitNotice::TimeLeft) {
    return Word::Format(verified ? "PlayTime_left" : "PlayTime_left_unverified", time("onlineTime"), time("limitTime"),
                        time("remainTime"));
  }
  if (notice == LimitNotice::Spending) {
    return Word::Format(verified ? "PlayTime_spending" : "PlayTime_spending_unverified", money("payLimit"),
                        money("mouthPayLimit"), money("remainingCharge"));
  }
  // Only the notice of a reached limit gets this far; it names the time of the reset instead of
  // the time left.
  const LocalDateTime reset = GlobalFunc::GetNewLocalDataTime(answer.GetInt("resetTime"));
  return Word::Format(verified ? "PlayTime_over" : "PlayTime_over_unverified",
                      GlobalFunc::FormatDateTime(reset, kDatePattern), time("limitTime"));
}

}  // namespace

/// Says how much play time or spending is left. Its argument is an `AntiAddiction::Notice`; once the limit is reached,
/// the real-name check is the only way on.
class HallAddictionLimit final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_certification2";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

  void OnClickReturnBtn() override {
    // With the limit reached, going back leaves the game. The other notices let a held intro go on
    // before they close.
    if (showType == LimitNotice::LimitReached) return SDKInterface::exitGame();
    AntiAddiction::ResumeLevelIntro();
    Close();
  }

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("desc", desc);
    bind("BtnCertification", btnCertification);
    bind("Background", background);
    bind("OnClickCertification", &HallAddictionLimit::OnClickCertification);
  }

  void OnShow(const Args& args) override {
    // The testers' console gives it as a text.
    showType = static_cast<LimitNotice>(ToInteger(args[0].Text()).value_or(0));
    // Verified players have nothing to submit, so they get no button, and the background shrinks
    // from 580 to 494.
    const bool offersCheck = !AntiAddiction::antiAddictionData.GetBool("varified");
    desc->SetText(Explain(showType, AntiAddiction::antiAddictionData));
    btnCertification->SetActive(offersCheck);
    background->SetHeight(offersCheck ? kHeightWithButton : kHeightWithoutButton);
    // From now on `updateAntiAddictionInfo` opens this window by itself when an answer says that
    // time is up.
    Store::SetInt(KvConst::ANTIADDICTION_SHOWN, 1);
  }

  void OnClickCertification() {
    // The intro is not resumed here: the certification window does that when it closes, or brings
    // this window back if the player is still limited.
    PopupWindow("HallCertificationWindow");
    Close();
  }

  Ref<Text> desc;
  Ref<Node> btnCertification, background;
  LimitNotice showType = LimitNotice::LimitReached;
};

TOVIK_WINDOW(HallAddictionLimit);

}  // namespace tovik
