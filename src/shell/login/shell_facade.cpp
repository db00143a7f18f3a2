/*
 * Starts the shell's services in a fixed order and then serves as a thin front for them. Init
 * brings up the native services, the game data, the login listeners and the application events;
 * Start or Login may follow only after that. Nearly everything else hands its call to the class
 * that does the work, such as ServerLogin, AccountSwitch, ABStrategy or ServerSetup. The login
 * state is kept there too, and the getters at the end read it afresh on each call.
 */
#include "shell/login/shell_facade.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/config/ads_config_model.h"
#include "ads/vexra_controller.h"
#include "engine/storage/settings.h"
#include "engine/storage/store.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/server.h"
#include "framework/framework.h"
#include "framework/text/filter_sensitive_words.h"
#include "platform/attribution.h"
#include "platform/crash_reporter.h"
#include "player/hall_facade/hall_facade.h"
#include "player/master_match/master_match_helper.h"
#include "player/words/word.h"
#include "rules/download/util_download_zip.h"
#include "rules/level/guide.h"
#include "rules/resources/resource_manager.h"
#include "shell/account/account_switch.h"
#include "shell/back_key/input_manager.h"
#include "shell/background/local_reminders.h"
#include "shell/bridge/platform_helper.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/login/device_reports.h"
#include "shell/login/server_login.h"
#include "shell/network/protocol_config.h"
#include "shell/network/sdk_base_info.h"
#include "shell/network/tcp.h"
#include "shell/play_time/anti_addiction.h"
#include "shell/purchases/charge_helper.h"
#include "shell/setup/ab_strategy.h"
#include "shell/setup/server_setup.h"
#include "shell/setup/update_prompt.h"

namespace tovik {
namespace {

bool isInit = false;

// The crash reporter comes first, so the steps after it run with it in place. It gets the user id
// known at this moment; OnLoginSuccess sets it again after the native login. The advertising
// events are registered before SDKInterface::init, so their listeners are ready when it runs.
void StartNativeServices() {
  CrashReporter::Init(Settings::Get("crash_report_id"), KvConst::Version, SDKBaseInfo::UserInfo::userId);
  Attribution::Init(AndroidSDKClass::UniqueID(), AndroidSDKClass::DeveloperKey(), PlatformHelper::GetIMEI(),
                    PlatformHelper::GetAndroidId());
  BIClientLog::GAME_SHELL_INIT();
  ShellFacade::VexraRegister();
  SDKInterface::init();
}

// Runs before the login listeners are added, so what a binding uses, such as ChargeHelper, has
// been initialised by then.
void LoadGameData() {
  HallFacade::Init();
  ChargeHelper::Init();
  ResourceManager::Init();
  Util_DownloadZip::Init();
  Word::Init();
  Guide::Init();
  MasterMatchHelper::Init();
  FilterSensitiveWords::Init();
}

}  // namespace

void ShellFacade::Init() {
  // The flag is set before the work, so a call made from within one of the steps returns at once.
  // A second pass would register the listeners below again. IsInit therefore turns true when the
  // start begins, not when it ends.
  if (std::exchange(isInit, true)) return;
  StartNativeServices();
  LoadGameData();
  ServerLogin::Instance().Init();
  AccountSwitch::Instance().Init();
  ListenForDeviceReports();
  ProtocolConfig::Protocols();
  InputManager::Instance();
  TCP::Instance();
  Instance().Listen(NOTICE_APP_QUIT, OnAppQuit);
  Instance().Listen(NOTICE_APP_PAUSE, OnAppBackground);
  ABStrategy::CheckABStrategy();
  SDKInterface::IsPushPermission();
}

bool ShellFacade::IsInit() { return isInit; }

void ShellFacade::VexraRegister() { VexraController::Instance().RegisterNativeEvents(&Instance()); }

void ShellFacade::Login(bool needTimer) {
  ServerLogin::Instance().Login();
  // Without the timer the login ends only by an answer or an error, not by the 18 s deadline.
  if (needTimer) _loginTImer = ServerLogin::Instance().StartDeadline();
}

void ShellFacade::Start(bool isFirstTime) {
  // Set before the login, because OnBindUser reads it to decide whether to send the player on to
  // the hall.
  ServerLogin::Instance().isFirstTime = isFirstTime;
  Login(true);
}

void ShellFacade::BindUser(int game_userId, std::string_view sessionId) {
  ServerLogin::BindUser(game_userId, sessionId);
}

void ShellFacade::SwitchUser(const Json& authInfo) { ServerLogin::SwitchUser(authInfo); }

// Only the body is passed on; from there it takes the same path as a native login event.
void ShellFacade::OnLoginSuccess(const HttpResponse& response) { ServerLogin::Instance().OnLoginAnswer(response.body); }

void ShellFacade::BindAccount(std::string_view type) { AccountSwitch::Instance().BindAccount(type); }

bool ShellFacade::AccountLogout(std::string_view type) { return AccountSwitch::Instance().AccountLogout(type); }

bool ShellFacade::IsPhoneConnect() { return TCP::IsConnected(); }

void ShellFacade::OnCheckInstallWT(std::string_view source) { Store::SetString("isInstallWt", std::string(source)); }

void ShellFacade::OnCheckPhoneVersion(std::string_view source) {
  // An empty version keeps the stored one, while OnCheckInstallWT above stores whatever it is
  // given.
  if (!source.empty()) Store::SetString("iPhoneVersion", std::string(source));
}

void ShellFacade::CheckABStrategy() { ABStrategy::CheckABStrategy(); }

void ShellFacade::SendABStrategy() { ABStrategy::SendABStrategy(); }

void ShellFacade::UseABStrategy(const Json& reply) { ABStrategy::UseABStrategy(reply); }

// "2" gives "Skin2/".
std::string ShellFacade::SetSkinLocation(std::string_view skin) { return fmt::format("Skin{}/", skin); }

void ShellFacade::CheckSetUpData(const Json& result) { ServerSetup::CheckSetUpData(result); }

void ShellFacade::onGetServeConfig(const Json& result) { ServerSetup::onGetServeConfig(result); }

void ShellFacade::updateAntiAddictionInfo(const Json& answer) { AntiAddiction::updateAntiAddictionInfo(answer); }

bool ShellFacade::showAntiAddictionInfo() { return AntiAddiction::showAntiAddictionInfo(); }

const Json& ShellFacade::antiAddictionData() { return AntiAddiction::antiAddictionData; }

// Coming back, with `isPaused` false, does nothing here.
void ShellFacade::OnAppBackground(bool isPaused) {
  if (isPaused) ScheduleReminders();
}

// Quitting counts as going to the background, so the reminders are scheduled then as well.
void ShellFacade::OnAppQuit() { OnAppBackground(true); }

void ShellFacade::Notificator() { ScheduleCallBacks(); }

std::string ShellFacade::GetWordString(std::string_view key) { return ReminderWord(key); }

bool ShellFacade::IsDelayTimeQualified(int64_t delaySec) { return ArrivesByDay(delaySec); }

// The namespace must be named: without it the call would find this method itself and recurse
// without end.
void ShellFacade::RequestUpdateWindow() { tovik::RequestUpdateWindow(); }

void ShellFacade::DownIconCal(const Sprite& icon) {
  // An empty sprite leaves the earlier icon in place.
  if (icon) ResourceManager::ThirdIconSprite = icon;
}

void ShellFacade::OnOpenScreenAdPlaySuccess() { tovik::GetModel<AdsConfigModel>().AddOpenScreenUseTime(); }

// ServerLogin names this class as a friend, which lets these getters read its private fields. They
// return copies, so callers can't change the login through them.
bool ShellFacade::isLogined() { return ServerLogin::Instance().isLogined; }

bool ShellFacade::_isFirstTime() { return ServerLogin::Instance().isFirstTime; }

// It is -1 until the first reload that leads to a login, and from then on between 0 and 3, as the
// count returns to 0 on reaching 4.
int ShellFacade::retryTimes() { return ServerLogin::Instance().retryTimes; }

double ShellFacade::lastReloadTime() { return ServerLogin::Instance().lastReloadTime; }

bool ShellFacade::isGetInfoList() { return ServerLogin::Instance().isGetInfoList; }

// Folds the account link's states into three numbers: upload and logout both give 2, and a state
// not listed gives 0.
int ShellFacade::_bindStatus() {
  using enum AccountSwitch::BindStatus;
  switch (AccountSwitch::Instance().bindStatus) {
    case bindAccount:
      return 1;
    case upload:
    case logout:
      return 2;
    default:
      return 0;
  }
}

}  // namespace tovik
