#include "ads/analytics/bi_client_log.h"
#include "engine/render/screen.h"
#include "engine/storage/store.h"
#include "engine/ui/toggle.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "platform/expansion_file.h"
#include "player/hall_facade/hall_facade.h"
#include "player/widgets/web_page.h"
#include "rules/resources/resource_manager.h"
#include "shell/background/app_listener.h"
#include "shell/bridge/platform_helper.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/loading/game_loading_scene.h"
#include "shell/login/shell_facade.h"

namespace tovik {

/// The first scene. It starts the shell, has a new player accept the privacy terms, and stays until the login has
/// ended either way. The terms are the native layer's dialog; the scene's own form is hidden, for platforms without
/// one.
class LoginScene final : public ViewComponent {
  static constexpr int kTermsAcceptedEvent = 99990053;
  static constexpr char kFirstLoginTime[] = "firstLoginTime";

  void Bind(Binder& bind) override {
    bind("connecting", connecting);
    bind("btn", btn);
    bind("agreeToggle", agreeToggle);
    bind("tip", tip);
    bind("lable1", lable1);
    bind("lable2", lable2);
    bind("lable3", lable3);
    bind("btnName", btnName);
    bind("OnEnterGameClick", &LoginScene::OnEnterGameClick);
    bind("OnUserBtnClick", &LoginScene::OnUserBtnClick);
  }

  void OnCreate() override {
    ChangeWord();
    tipPosition = tip->node->LocalPosition();
    // The game writes no log, and runs at the loop's fixed 60 steps a second.
    Screen::SetSleepTimeoutNever(true);
  }

  /// The native dialog speaks for the terms, so the scene's own form keeps no words of its own.
  void ChangeWord() {
    for (const Ref<Text>& text : {tip, lable1, btnName}) text->SetText("");
    lable2->SetActive(false);
    lable3->SetActive(false);
  }

  void OnFirstFrame() override { StartDownObb(); }

  void OnResume() override {
    if (iswaitingobb) StartDownObb();
  }

  /// Logs in once the store's content is there; without a downloader or storage there is no way on.
  void StartDownObb() {
    if (ExpansionFile::Path().empty()) return;
    if (ExpansionFile::IsPresent()) return StartLogin();
    ExpansionFile::Fetch();
    StopRoutines();
    iswaitingobb = false;
    StartRoutine(WaitStart());
  }

  Routine WaitStart() {
    iswaitingobb = true;
    while (!ExpansionFile::IsPresent()) co_await Wait::EndOfFrame();
    iswaitingobb = false;
    StartLogin();
  }

  void StartLogin() {
    if (std::exchange(hasStarted, true)) return;
    iswaitingobb = false;
    if (Store::GetInt(kFirstLoginTime) == 0) {
      Store::SetInt(kFirstLoginTime, static_cast<int>(GlobalFunc::CurrentTimeSec()));
      Store::Flush();
    }
    ResourceManager::PreloadAtlasRes();
    StartListenAppEvent();
    BIClientLog::GAME_LOGIN_SCENE_ENTER();
    ShellFacade::Init();
    if (Store::GetInt(KvConst::KEY_IS_FIRST_TIME, 1) == 1) {
      PlatformHelper::OnMsgFromAndroid().Add(this, [this](const std::string& answer) { onMsgFromAndroid(answer); });
      PlatformHelper::ShowPolicyAlert();
    } else {
      LogIn(false);
    }
    LoadLoaing();
    RegisterListener(NOTICE_GOTO_HALLSCENE_FROM_LOGIN, this, HallFacade::StartFromLogin, true);
  }

  static void StartListenAppEvent() { AppListener::Instance(); }

  /// The loading screen makes itself once, and stays.
  static void LoadLoaing() { GameLoadingScene::Instance(); }

  void onMsgFromAndroid(const std::string& answer) {
    if (answer != "login") return;
    Accept(KvConst::KEY_IS_FIRST_TIME);
    SDKInterface::sendBiLog(kTermsAcceptedEvent);
    LogIn(true);
  }

  void OnEnterGameClick() {
    if (!agreeToggle->IsOn()) return ShowTip();
    Accept(KvConst::KEY_IS_FIRST);
    btn->SetActive(false);
    LogIn(true);
  }

  static void Accept(std::string_view storeKey) {
    Store::SetInt(storeKey, 0);
    Store::Flush();
  }

  void LogIn(bool isFirstTime) {
    connecting->SetActive(true);
    ShellFacade::Start(isFirstTime);
  }

  void ShowTip() {
    constexpr float kRise = 120;
    tipAction.Kill();
    tip->node->SetLocalPosition(tipPosition);
    tip->node->SetScale(0);
    tip->SetAlpha(1);
    tipAction = tween::Sequence()
                    .Append(tween::Scale(tip->node, 1, 0.1f))
                    .Append(tween::LocalMoveY(tip->node, tipPosition.y + kRise, 1).SetEase(Ease::OutSine))
                    .AppendInterval(1)
                    .Append(tween::Fade(tip, 0, 0.2f));
  }

  void OnUserBtnClick(int isPrivacy) { WebPage::Open(isPrivacy != 0 ? "privacy_url" : "terms_url"); }

  Ref<Node> connecting, btn;
  Ref<Toggle> agreeToggle;
  Ref<Text> tip, lable1, btnName;
  Ref<Node> lable2, lable3;
  Vec3 tipPosition;
  Tween tipAction;
  /// While the store's content is being fetched.
  bool iswaitingobb = false;
  bool hasStarted = false;
};

TOVIK_COMPONENT(LoginScene);

}  // namespace tovik
