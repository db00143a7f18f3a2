/*
 * Tests the real-name form and the play limit window by filling in fields, tapping buttons and
 * reading the texts shown. NativeScript decides how the native layer answers the real-name check,
 * and a passed check is remembered in the Store. The limit window takes its numbers from the
 * static AntiAddiction::antiAddictionData, which has to be filled before the window opens.
 */
#include "engine/storage/store.h"
#include "engine/ui/input_field.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/store_keys.h"
#include "platform/analytics_sink.h"
#include "platform/native_layer.h"
#include "platform/native_script.h"
#include "player/words/word.h"
#include "shell/play_time/anti_addiction.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using testing::HasSubstr;
using Notice = AntiAddiction::Notice;

constexpr char kId[] = "123456789012345678";

class PlayTime : public PlayerTest {
 protected:
  /// Returns the toast.
  static std::string Submit(std::string_view name, std::string_view id) {
    PopupWindow("HallCertificationWindow");
    Find("nameInputField")->Get<InputField>()->SetText(name);
    Find("idInputField")->Get<InputField>()->SetText(id);
    Tap("Submit");
    Loop::Run(0.1);
    // The text is copied while the toast is up; four more seconds then pass before the next
    // submit.
    std::string toast = TextOf("tip");
    Loop::Run(4);
    return toast;
  }

  // A missing key reads as 1, so a player counts as unverified until 0 has been stored.
  static bool IsVerified() { return Store::GetInt(KvConst::KEY_IS_FIRST_CERTIFICATION, 1) == 0; }
};

TEST_F(PlayTime, TheRealNameCheckCountsOnlyWhenItPasses) {
  const NoticeCount submitted(NOTICE_CERTIFICATION_SUCCESS);
  EXPECT_EQ(Submit("张", kId), Word::GetWord("Setting_certi1"));
  // Adding 1 to the pointer skips the first digit and leaves 17 of the 18. This and the
  // one-character name above are turned down before the native layer is called.
  EXPECT_EQ(Submit("张三", kId + 1), Word::GetWord("Setting_certi1"));
  EXPECT_EQ(NativeLayer::CallCount("SurveyBean"), 0);
  EXPECT_EQ(submitted.count, 0);

  NativeScript::Set("real-name", "fail");
  EXPECT_EQ(Submit("张三", kId), Word::GetWord("Setting_certi_failed"));
  EXPECT_FALSE(IsVerified());
  EXPECT_EQ(submitted.count, 1) << "a valid submit is announced before the answer comes";
  NativeScript::Set("real-name", "accept");
  EXPECT_EQ(Submit("张三", kId), Word::GetWord("Setting_certi"));
  EXPECT_TRUE(IsVerified());
  // The id number must not appear in any analytics record, whether the check passed or failed.
  for (const Json& record : AnalyticsSink::Read()) EXPECT_THAT(record.Dump(), Not(HasSubstr(kId)));
}

TEST_F(PlayTime, TheLimitWindowSpellsOutTheAnswer) {
  // The values arrive as strings. 3660 seconds are spelled as 1 hour 1 minute, 59 stay seconds,
  // and a payLimit of 5099 is shown as 50 yuan, with the remainder dropped.
  AntiAddiction::antiAddictionData = Json::Parse(
      R"({"varified": "true", "onlineTime": "3660", "limitTime": "90000", "remainTime": "59", "payLimit": "5099"})");
  PopupWindow("HallAddictionLimit", Notice::TimeLeft);
  EXPECT_THAT(TextOf("desc"), AllOf(HasSubstr("使用1小时1分钟，"), HasSubstr("不超过1小时，"), HasSubstr("在59秒后")));
  PopupWindow("HallAddictionLimit", Notice::LimitReached);
  // The date depends on the day of the run, so only its form is checked, along with the time 0:00.
  EXPECT_THAT(TextOf("desc"), testing::ContainsRegex("可登录时间为[0-9]{4}年[0-9]{2}月[0-9]{2}日0时0分，"));
  PopupWindow("HallAddictionLimit", Notice::Spending);
  EXPECT_THAT(TextOf("desc"), HasSubstr("单笔50元"));
  Tap("Confirm");
  EXPECT_FALSE(IsWindowOpen("HallAddictionLimit"));
}

TEST_F(PlayTime, ALimitedPlayerCannotCloseTheWindow) {
  Store::SetInt(KvConst::ANTIADDICTION_SHOWN, 1);
  // The update opens the window by itself, even with ANTIADDICTION_SHOWN already set to 1.
  AntiAddiction::updateAntiAddictionInfo(Json::Parse(R"({"isLimited": "true"})"));
  Tap("Confirm");
  BaseWindow::topWindow->OnBackKey();
  Tap("BtnCertification");
  Tap("closeButton");
  EXPECT_TRUE(IsWindowOpen("HallAddictionLimit"));
}

}  // namespace
}  // namespace tovik
