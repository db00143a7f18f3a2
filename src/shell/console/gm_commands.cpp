/*
 * Matches the first word of a console line against a fixed table and runs the function found
 * there, or passes the whole line to the server when no entry fits. A handler receives the parsed
 * line, reads its arguments by position and may replace the status that goes back to the caller.
 * That status reads "Gm_done" before the handler starts, so a handler speaks up just where its
 * answer differs. Small handlers live here, while those that edit the player's data are in the gm
 * namespace.
 */
#include "shell/console/gm_commands.h"

#include "ads/vexra_controller.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "framework/framework.h"
#include "framework/helpers/aes.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/words/word.h"
#include "rules/level/level_loader.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"
#include "shell/console/gm_player_commands.h"
#include "shell/loading/game_loading_scene.h"
#include "shell/login/shell_facade.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {
namespace {

constexpr char kLiveServer[] = "hello_url", kTestServer[] = "test_hello_url";

VexraController& Ads() { return VexraController::Instance(); }

// Sends the line as typed, command word included, because splitting it leaves `line.text` whole.
// The answer comes later as the "tool_shell" notice, to which GmTool listens.
void SendToServer(GmLine& line) { Request("tool_shell", Json::Object({{"cc", line.text}})); }

// The line is also sent on because "reset" is in the table, and a line found there does not
// otherwise reach the server.
void Reset(GmLine& line) {
  UserInfoModel::Instance().ResetData();
  SendToServer(line);
}

void PlayAudio(GmLine& line) {
  if (!line.Text(0).empty()) GameSetting::PlayEffect(line.Text(0));
}

// The server is named by the second argument: "switch x test" picks the test server, while "switch
// test" leaves Text(1) empty and is answered with "Gm_bad_command".
void SwitchServer(GmLine& line) {
  const std::string which = line.Text(1);
  const bool isKnown = which == "test" || which == "online";
  line.status = Word::GetWord(isKnown ? "Gm_logging_in" : "Gm_bad_command");
  if (!isKnown) return;
  // The server is set before the login starts, so that the login finds the new choice in place.
  SDKBaseInfo::SetServer(Settings::Get(which == "test" ? kTestServer : kLiveServer));
  ShellFacade::Login(false);
}

// The status is emptied first, so a server that equals neither setting leaves the label as it was.
// Both comparisons run, so if the two settings were equal, "OnLine" would win.
void ShowServer(GmLine& line) {
  line.status.reset();
  if (SDKBaseInfo::GetServer() == Settings::Get(kTestServer)) line.status = "Server : Test";
  if (SDKBaseInfo::GetServer() == Settings::Get(kLiveServer)) line.status = "Server : OnLine";
}

void LoadFeed(GmLine& line) {
  const std::optional<float> x = line.Number(0), y = line.Number(1), width = line.Number(2), height = line.Number(3);
  if (x && y && width && height) Ads().LoadNativeFeedAd(*x, *y, *width, *height);
}

void ShowFeed(GmLine& line) {
  if (const auto x = line.Number(0), y = line.Number(1); x && y) Ads().ShowNativeFeedAd(*x, *y);
}

void LoadBanner(GmLine& line) {
  if (const std::optional<int> size = line.Whole(0)) Ads().LoadBannerAd(static_cast<BannerAdSizeType>(*size));
}

void ShowBanner(GmLine& line) {
  if (!line.Text(0).empty()) Ads().ShowBannerAd(line.Text(0));
}

void CheckRealName(GmLine& line) {
  if (line.Count() >= 2) SDKInterface::SurveyBean(line.Text(0), line.Text(1));
}

// Plays back an "antiaddiction_userinfo_change" event inside the app, with three of its fields
// taken from the line. Just the text "0" makes a flag "false"; a missing argument counts as
// "true". So "testAntiAddiction 0 1 500" gives isLimited "false", isAdult "true" and remainTime
// "500", and the bare command gives "true", "true" and "600000".
void MakeUpPlayTime(GmLine& line) {
  const auto flag = [&](size_t index) { return line.Text(index) == "0" ? "false" : "true"; };
  const Json answer = Json::Parse(R"({
      "onlineTime": "1853", "chargeLimitCode": "30300", "isHoliday": "false", "payLimit": "0", "ignore": "false",
      "remainTime": "", "varified": "false", "userId": "10608", "limitTime": "3600", "citizenId": "",
      "allowCharge": "false", "monthAmount": "0", "mouthPayLimit": "0", "dayAmount": "0", "remainingCharge": "0",
      "isLimited": "", "responseCmd": "antiaddiction_userinfo_change", "isAdult": ""})");
  answer.Set("remainTime", line.Text(2, "600000")).Set("isLimited", flag(0)).Set("isAdult", flag(1));
  UnitySDKNotificationCenter::defaultCenter().dispatchEventLisener(UnitySDKEventType::ANTIADDICTION_USERINFO_CHANGE, {},
                                                                   answer.Dump());
}

/// Only a build that carries the plain level texts has one to encipher.
void EncipherLevel(GmLine&) {
  // A missing text and an empty one both end up as an empty string here, and either way no file is
  // written.
  const std::string text = LevelLoader::GetTestLevelData(501).value_or("");
  if (!text.empty()) DataFolder::Write("Resources/Skin1/LevelJiaMi/0501.txt", AES::AESEncrypt(text) + "\n");
}

// The first argument names the window class, and an unknown class ends the command before anything
// opens. The rest become the window's texts in order: "popwindow Foo a b" opens Foo with "a" and
// "b". As the line is split at spaces, a single text cannot contain one.
void PopWindow(GmLine& line) {
  if (!ViewFactory::HasWindowClass(line.Text(0))) return;
  Args texts;
  for (size_t index = 1; index < line.Count(); ++index) texts.Add(line.Text(index));
  PopupWindow(line.Text(0), texts);
}

// `run` is a plain function pointer, so a lambda in the table must not capture anything.
struct Command {
  std::string_view name;
  void (*run)(GmLine& line);
};

// Names are compared whole and with their case, and the first match wins. An entry with an empty
// body, such as "changeShopTest", still answers "Gm_done" and keeps its line from going to the
// server.
constexpr Command kCommands[] = {
    {"changeself", gm::ChangeSelf},
    {"reset", Reset},
    {"clearliveList", gm::ClearLiveList},
    {"getChestReward", gm::PreviewChests},
    {"playAudio", PlayAudio},
    {"changeShopTest", [](GmLine&) {}},
    {"taskOnceFinish", gm::FinishOneTask},
    {"addJigsawBrush", gm::AddJigsawBrush},
    {"addJigsawPuzzle", gm::AddJigsawPuzzle},
    {"JigsawResetDaily", gm::ResetJigsawDaily},
    {"JigsawResetAll", gm::ResetJigsaw},
    {"changeCrownLevel", gm::ChangeCrownLevel},
    {"resetDaily_challenge", gm::ResetDailyChallenge},
    {"closeDaily_challenge", gm::CloseDailyChallenge},
    {"switch", SwitchServer},
    {"showServer", ShowServer},
    {"play_side_level", [](GmLine&) { MonthActivityHelper::isGm = true; }},
    {"load_nativefeed_ad", LoadFeed},
    {"show_nativefeed_ad", ShowFeed},
    {"hide_nativefeed_ad", [](GmLine&) { Ads().hideNativeFeedAd(); }},
    {"load_banner_ad", LoadBanner},
    {"show_banner_ad", ShowBanner},
    {"hide_banner_ad", [](GmLine&) { Ads().hideBannerAd(); }},
    {"setUserCertification", CheckRealName},
    {"resetUserCertification", [](GmLine& line) { SDKInterface::resetUserCertification(line.Text(0), line.Text(1)); }},
    {"getUserCertification", [](GmLine&) { SDKInterface::getUserCertificationInfo(); }},
    {"updateUserCertification", [](GmLine&) { SDKInterface::updateUserCertificationInfo(); }},
    {"testAntiAddiction", MakeUpPlayTime},
    {"idlescene", [](GmLine&) { GameLoadingScene::SetBuild(); }},
    {"test", EncipherLevel},
    {"bugly_java", [](GmLine&) { SDKInterface::TryBuglyFunction("TryJavaCrash"); }},
    {"bugly_anr", [](GmLine&) { SDKInterface::TryBuglyFunction("TryANRCrash"); }},
    {"bugly_native", [](GmLine&) { SDKInterface::TryBuglyFunction("TryNativeCrash"); }},
    {"popwindow", PopWindow},
};

}  // namespace

// An empty line parses to an empty command, which is not in the table and so goes to the server
// like an unknown word. A line sent there returns no status, and the label waits for the reply.
std::optional<std::string> RunGmCommand(std::string_view text) {
  if (!ShellFacade::IsDebug) return std::nullopt;
  GmLine line(text);
  const auto command = std::ranges::find(kCommands, line.command, &Command::name);
  if (command == std::end(kCommands)) {
    SendToServer(line);
  } else {
    // Set before the command runs, not after, or it would overwrite the handler's own answer or
    // its reset.
    line.status = Word::GetWord("Gm_done");
    command->run(line);
  }
  return line.status;
}

}  // namespace tovik
