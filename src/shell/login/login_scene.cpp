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
    bind("trans", trans);
    bind.Optional("_anti_addictionObj", _anti_addictionObj);
    bind("lable1", lable1);
    bind("lable2", lable2);
    bind("lable3", lable3);
    bind("btnName", btnName);
    bind("OnEnterGameClick", &LoginScene::OnEnterGameClick);
    bind("OnUserBtnClick", &LoginScene::OnUserBtnClick);
  }

  void OnCreate() override {
    ChangeWord();
    transPos = trans->LocalPosition();
    // Nothing writes the log out from here on. The loop always steps 60 times a second, so there is no rate to set.
    DevLog::SetEcho(false);
    Screen::SetSleepTimeoutNever(true);
    m_obbDownloader = ExpansionFile::Get();
    if (_anti_addictionObj && _anti_addictionObj->IsActiveSelf()) _anti_addictionObj->SetActive(false);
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
    if (!m_obbDownloader) return DevLog::Write("LoginScene: no expansion file downloader");
    if (m_obbDownloader->Path().empty()) return DevLog::Write("LoginScene: no storage for the expansion file");
    if (m_obbDownloader->IsPresent()) return StartLogin();
    m_obbDownloader->Fetch();
    StopRoutines();
    iswaitingobb = false;
    StartRoutine(WaitStart());
  }

  Routine WaitStart() {
    iswaitingobb = true;
    while (!m_obbDownloader->IsPresent()) co_await _waitForEndOfFrame;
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
    action.Kill();
    trans->SetLocalPosition(transPos);
    tip->node->SetScale(0);
    tip->SetAlpha(1);
    action = tween::Sequence()
                 .Append(tween::Scale(tip->node, 1, 0.1f))
                 .Append(tween::LocalMoveY(trans, transPos.y + kRise, 1).SetEase(Ease::OutSine))
                 .AppendInterval(1)
                 .Append(tween::Fade(tip, 0, 0.2f));
  }

  void OnUserBtnClick(int isPrivacy) { WebPage::Open(isPrivacy != 0 ? "privacy_url" : "terms_url"); }

  const ExpansionFile* m_obbDownloader = nullptr;
  /// Belongs to the play-time rules, where a scene has one.
  Ref<Node> _anti_addictionObj;
  Ref<Node> connecting, btn;
  Ref<Toggle> agreeToggle;
  Ref<Text> tip, lable1, btnName;
  Ref<Node> lable2, lable3;
  /// The hint's carrier, and where it starts.
  Ref<Node> trans;
  Vec3 transPos;
  /// The hint's animation.
  Tween action;
  /// While the store's content is being fetched.
  bool iswaitingobb = false;
  const Wait _waitForEndOfFrame = Wait::EndOfFrame();
  bool hasStarted = false;
};

TOVIK_COMPONENT(LoginScene);

}  // namespace tovik
