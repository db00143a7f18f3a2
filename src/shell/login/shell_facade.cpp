#include "shell/login/shell_facade.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/vexra_controller.h"
#include "engine/storage/settings.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/server.h"
#include "framework/framework.h"
#include "framework/text/filter_sensitive_words.h"
#include "platform/attribution.h"
#include "platform/crash_reporter.h"
#include "player/hall_facade/hall_facade.h"
#include "player/words/word.h"
#include "rules/download/util_download_zip.h"
#include "rules/level/guide.h"
#include "shell/account/account_switch.h"
#include "shell/back_key/input_manager.h"
#include "shell/background/local_reminders.h"
#include "shell/bridge/platform_helper.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/login/device_reports.h"
#include "shell/login/server_login.h"
#include "shell/network/tcp.h"
#include "shell/purchases/charge_helper.h"
#include "shell/setup/ab_strategy.h"
#include "shell/setup/server_setup.h"

namespace tovik {
namespace {

bool isInit = false;

void StartNativeServices() {
  CrashReporter::Init(Settings::Get("crash_report_id"), KvConst::Version);
  Attribution::Init(Settings::Get("attribution_key"), PlatformHelper::GetIMEI(), PlatformHelper::GetAndroidId());
  BIClientLog::GAME_SHELL_INIT();
  VexraController::Instance().RegisterNativeEvents();
  SDKInterface::init();
}

void LoadGameData() {
  HallFacade::Init();
  ChargeHelper::Init();
  Util_DownloadZip::Init();
  Word::Init();
  Guide::Init();
  FilterSensitiveWords::Init();
}

}  // namespace

void ShellFacade::Init() {
  if (std::exchange(isInit, true)) return;
  StartNativeServices();
  LoadGameData();
  ServerLogin::Instance().Init();
  AccountSwitch::Instance().Init();
  ListenForDeviceReports();
  InputManager::Instance();
  TCP::Instance();
  Instance().Listen(NOTICE_APP_QUIT, ScheduleReminders);
  Instance().Listen(NOTICE_APP_PAUSE, [](bool isPaused) { isPaused ? ScheduleReminders() : void(); });
  Instance().Listen(Notice_tool_ab_test_init, ABStrategy::UseABStrategy);
  Instance().Listen(Notice_profile_setup, ServerSetup::CheckSetUpData);
  Instance().Listen(Notice_profile_rule, ServerSetup::onGetServeConfig);
  ABStrategy::CheckABStrategy();
  SDKInterface::IsPushPermission();
}

bool ShellFacade::IsInit() { return isInit; }

void ShellFacade::Login(bool needTimer) {
  ServerLogin::Instance().Login();
  if (needTimer) ServerLogin::Instance().StartDeadline();
}

void ShellFacade::BindAccount(std::string_view type) { AccountSwitch::Instance().BindAccount(type); }

bool ShellFacade::AccountLogout(std::string_view type) { return AccountSwitch::Instance().AccountLogout(type); }

void ShellFacade::SendABStrategy() { ABStrategy::SendABStrategy(); }

}  // namespace tovik
