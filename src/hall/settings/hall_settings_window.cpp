/*
 * Shows the player's settings and carries out the buttons of the window. `Init` draws the whole
 * state once and then listens for notices, which call the same small methods again when the
 * portrait, the login or the support messages change. The switches change `GameSetting` and end in
 * `OnSwitched`, which redraws, saves and logs. The other buttons mostly open a window or a page
 * and log the click.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/input/input.h"
#include "engine/storage/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/teams.h"
#include "framework/constants/skin_codes.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/personal_info/personal_info_model.h"
#include "player/support_chat/gm_chat_model.h"
#include "player/widgets/web_page.h"
#include "player/words/word.h"
#include "shell/bridge/unity_sdk_notification_center.h"
#include "shell/login/shell_facade.h"
#include "shell/network/sdk_base_info.h"
#include "shell/network/tcp.h"

namespace tovik {

/// The hall's settings: the three switches, which are stored at once, the player's id and account, and the ways to
/// the profile, the pictures, customer service and the game's pages.
class HallSettingsWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_setting";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

  void Init(const Args& args) override;

 private:
  void Bind(Binder& bind) override;
  // The portrait is drawn on each showing, whereas the switches, the login button and the red dot
  // are first drawn in `Init`.
  void OnShow(const Args&) override { ShowPortrait(); }
  void ShowPortrait();
  void ShowSwitches();
  void SetLoginState();
  void SetSupportRedActive();
  void updateAntiAddictionInfo(const UnitySDKNotification& event);
  /// Nothing is given for the first link of an account.
  void ShowFkReward() {}

  void OnClickMusicbtn();
  void OnClickSoundBtn();
  void OnClickChatCtrlBtn();
  // The common end of the three switches; `isOn` is the state after the change.
  void OnSwitched(std::string_view button, bool isOn);
  void OnClickSupportBtn();
  void OnClickPersonalInfoBtn();
  void OnClickPhotoBtn();
  void OnClickCopyIdBtn();
  // `type` is the kind of account and is passed on unchanged.
  void OnClickAccountConnectBtn(const std::string& type);
  void OnClickAccountDisConnectBtn(const std::string& type);
  void OnClickFollowBtn();
  void OnClickRateBtn();
  void OnClickAboutbtn();
  void OnClickCertitlebtn();

  Ref<Node> btn_login;
  /// The buttons of a second kind of account, which this game does not offer.
  Ref<Node> btnAppleLogin, btnAppleLogout, btnAppleObj, btnWTLogin, btnWTLogout;
  // Stays hidden until the SDK reports a player who is not verified.
  Ref<Node> btnCertitle;
  // Set in `Init` before `SetSupportRedActive` first uses it.
  GmChatModel* gmChatModel = nullptr;
  // The last three are the marks of a switch that is off, so each is active while its setting is
  // false.
  Ref<Node> m_supportRed, noMusic, noEffect, noChat;
  UserInfoModel* userInfo = nullptr;
  Ref<Image> frame, head;
  int frameIndex = 0, headIndex = 0;
  Ref<Text> myIdText;
  // Kept as a number, so that the copy button gives the bare id and not the worded label.
  int64_t userId = 0;
  Ref<Text> myName;
};

TOVIK_WINDOW(HallSettingsWindow);

namespace {

constexpr int kClickEvent = 202491160, kOpenProfileEvent = 202491104;
// Both buttons are placed under `btn_login`, at most one at a time.
constexpr char kConnectButton[] = "Skin2/prefabs/hall_prefabs/LoginBtnFK/btn_fk_connect_setting";
constexpr char kLogoutButton[] = "Skin2/prefabs/hall_prefabs/LoginBtnFK/btn_fk_logout_setting";

void LogClick(std::string_view button) { BIClientLog::BI_COMMON(kClickEvent, {button}); }

}  // namespace

void HallSettingsWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("btn_login", btn_login);
  // These five may be missing from the template, so they have to be checked before use, as `Init`
  // does.
  bind.Optional("btnAppleLogin", btnAppleLogin);
  bind.Optional("btnAppleLogout", btnAppleLogout);
  bind.Optional("btnAppleObj", btnAppleObj);
  bind.Optional("btnWTLogin", btnWTLogin);
  bind.Optional("btnWTLogout", btnWTLogout);
  bind("btnCertitle", btnCertitle);
  bind("m_supportRed", m_supportRed);
  bind("noMusic", noMusic);
  bind("noEffect", noEffect);
  bind("noChat", noChat);
  bind("head", head);
  bind("frame", frame);
  bind("myName", myName);
  bind("myIdText", myIdText);
  bind("OnClickMusicbtn", &HallSettingsWindow::OnClickMusicbtn);
  bind("OnClickSoundBtn", &HallSettingsWindow::OnClickSoundBtn);
  bind("OnClickChatCtrlBtn", &HallSettingsWindow::OnClickChatCtrlBtn);
  bind("OnClickSupportBtn", &HallSettingsWindow::OnClickSupportBtn);
  bind("OnClickPersonalInfoBtn", &HallSettingsWindow::OnClickPersonalInfoBtn);
  bind("OnClickPhotoBtn", &HallSettingsWindow::OnClickPhotoBtn);
  bind("OnClickCopyIdBtn", &HallSettingsWindow::OnClickCopyIdBtn);
  bind("OnClickAccountConnectBtn", &HallSettingsWindow::OnClickAccountConnectBtn);
  bind("OnClickAccountDisConnectBtn", &HallSettingsWindow::OnClickAccountDisConnectBtn);
  bind("OnClickFollowBtn", &HallSettingsWindow::OnClickFollowBtn);
  bind("OnClickRateBtn", &HallSettingsWindow::OnClickRateBtn);
  bind("OnClickAboutbtn", &HallSettingsWindow::OnClickAboutbtn);
  bind("OnClickCertitlebtn", &HallSettingsWindow::OnClickCertitlebtn);
}

void HallSettingsWindow::Init(const Args& args) {
  BaseWindow::Init(args);
  gmChatModel = &GmChatModel::Instance();
  ShowSwitches();
  userId = SDKBaseInfo::UserInfo::userId;
  myIdText->SetText(Word::Format("Pr_stn1", userId));
  btnCertitle->SetActive(false);
  userInfo = &UserInfoModel::Instance();
  Listen(NOTICE_USER_INFO_CHANGE, &HallSettingsWindow::ShowPortrait);
  Listen(NOTICE_ACCOUNT_LOGIN_STATUS_CHANGE, &HallSettingsWindow::SetLoginState);
  // This event comes from the SDK's own notification centre and not through `Listen`, and its
  // payload still has to be parsed.
  UnitySDKNotificationCenter::defaultCenter().addEventLisener(
      UnitySDKEventType::ANTIADDICTION_USERINFO_CHANGE, this,
      [this](const UnitySDKNotification& event) { updateAntiAddictionInfo(event); });
  Listen(NOTICE_GMMSG_NEW, &HallSettingsWindow::SetSupportRedActive);
  Listen(NOTICE_GMMSG_GET_RED_CHANGE, &HallSettingsWindow::SetSupportRedActive);
  Listen(NOTICE_LOGIN_FK_FIRST, &HallSettingsWindow::ShowFkReward);
  for (const Ref<Node> button : {btnWTLogout, btnWTLogin, btnAppleLogin, btnAppleLogout, btnAppleObj}) {
    if (button) button->SetActive(false);
  }
  // The listeners only hear of later changes, so the present state has to be drawn once by hand.
  SetLoginState();
  SetSupportRedActive();
}

void HallSettingsWindow::updateAntiAddictionInfo(const UnitySDKNotification& event) {
  // The value is compared as text: "false" shows the button and another value hides it. A payload
  // that can't be parsed leaves the button as it was.
  if (const Json info = event.Parse()) btnCertitle->SetActive(info.GetString("varified") == "false");
}

void HallSettingsWindow::ShowPortrait() {
  const UserInfoModel& user = UserInfoModel::Instance();
  frameIndex = user.GetInt("avatar_frame_index");
  headIndex = user.GetInt("avatar_index");
  // The flag picks the set of pictures: true for the frames, false for the heads.
  frame->SetSprite(PersonalInfoModel::Instance().SetSprites(frameIndex, true));
  head->SetSprite(PersonalInfoModel::Instance().SetSprites(headIndex, false));
  myName->SetText(user.GetString("name"));
}

void HallSettingsWindow::ShowSwitches() {
  noMusic->SetActive(!GameSetting::isMusic);
  noEffect->SetActive(!GameSetting::isEffect);
  noChat->SetActive(!GameSetting::isChat);
}

// Runs again on each change of the login, so the old button is removed first; otherwise they would
// pile up. Without a stored account id the player gets the connect button, with a Facebook account
// the logout button, and with an account of another platform none.
void HallSettingsWindow::SetLoginState() {
  btn_login->DestroyChildren();
  Ref<Node> button;
  if (Store::GetString(KvConst::KEY_SNS_ID).empty()) {
    button = Instantiate(kConnectButton, btn_login);
  } else if (Store::GetString(KvConst::KEY_PLATFORM_TYPE) == KvConst::PlatformType::FACEBOOK) {
    button = Instantiate(kLogoutButton, btn_login);
  }
  if (!button) return;
  // Puts the button on the origin of `btn_login` at its natural size, whatever place its own
  // template gives it.
  button->SetLocalPosition({});
  button->SetScale(1);
}

void HallSettingsWindow::SetSupportRedActive() {
  GmChatModel& chat = *gmChatModel;
  // With the chat open the player already sees the message, so it is marked as read before the dot
  // is drawn.
  if (IsWindowOpen("GmChatView")) chat.SetIsNewMessage(false);
  m_supportRed->SetActive(chat.IsNewMessage());
}

void HallSettingsWindow::OnClickMusicbtn() {
  // Music is changed through a setter, while the other two switches flip their flag and send a
  // notice.
  GameSetting::SetMusicState(!GameSetting::isMusic);
  OnSwitched("MusicBtn", GameSetting::isMusic);
}

void HallSettingsWindow::OnClickSoundBtn() {
  GameSetting::isEffect = !GameSetting::isEffect;
  // Sent after the flag has been flipped, so listeners get the new state both as the argument and
  // from `GameSetting`.
  SendNotification(NOTICE_SOUND_EFFECT_SWITCH_CHANGE, GameSetting::isEffect);
  OnSwitched("SoundBtn", GameSetting::isEffect);
}

void HallSettingsWindow::OnClickChatCtrlBtn() {
  GameSetting::isChat = !GameSetting::isChat;
  SendNotification(NOTICE_CHANGE_CHAT_SHOW_STATUS, GameSetting::isChat);
  OnSwitched("ChatBtn", GameSetting::isChat);
}

// Must be called after the setting has changed, since it draws and saves what `GameSetting` holds
// then. Turning the music off logs "MusicBtn" with "close".
void HallSettingsWindow::OnSwitched(std::string_view button, bool isOn) {
  ShowSwitches();
  GameSetting::save();
  BIClientLog::BI_COMMON(kClickEvent, {button, isOn ? "open" : "close"});
}

void HallSettingsWindow::OnClickSupportBtn() {
  // Cleared before the dot is redrawn, because `SetSupportRedActive` reads this flag; in the other
  // order the dot would stay lit.
  gmChatModel->SetIsNewMessage(false);
  SetSupportRedActive();
  BIClientLog::SUPPORT_BTN_CLICK();
  PopupWindow("GmChatView");
  LogClick("SupportBtn");
}

void HallSettingsWindow::OnClickPersonalInfoBtn() {
  PopupWindow("PersonalInfoWindow");
  BIClientLog::BI_COMMON(kOpenProfileEvent);
  LogClick("PersonalInfoBtn");
}

void HallSettingsWindow::OnClickPhotoBtn() {
  PopupWindow("ChapterWindow");
  LogClick("PhotoBtn");
}

void HallSettingsWindow::OnClickCopyIdBtn() {
  Clipboard::Set(std::to_string(userId));
  ShowToast(Word::GetWord("Pr_tip4"));
  LogClick("CopyIdBtn");
}

// The name in the log is fixed and doesn't tell which `type` was connected.
void HallSettingsWindow::OnClickAccountConnectBtn(const std::string& type) {
  ShellFacade::BindAccount(type);
  LogClick("AppleAccountConnectBtn");
}

void HallSettingsWindow::OnClickAccountDisConnectBtn(const std::string& type) {
  // Logging out needs the connection to the server. Without it the player gets the account window
  // in its `logoutFailed` state, with an empty callback and the same `type`.
  if (TCP::IsConnected()) {
    PopupWindow("AccountLogoutWindow", type);
  } else {
    PopupWindow("AccountConnectWindow", {KvConst::AccountReturnStatus::logoutFailed, Callback<>(), type});
  }
  LogClick("AppleAccountDisConnectBtn");
}

void HallSettingsWindow::OnClickFollowBtn() {
  // The name of a setting that holds the address, not the address itself; the community window in
  // `link_windows.cpp` opens the same one.
  WebPage::Open("social_url");
  LogClick("LikeUsBtn");
}

void HallSettingsWindow::OnClickRateBtn() {
  WebPage::Open("store_url");
  // A rating is logged twice: here with the place it came from, and below as a click in this
  // window.
  BIClientLog::HALL_RATE_CLICK("setting");
  LogClick("RateUsBtn");
}

void HallSettingsWindow::OnClickAboutbtn() {
  PopupWindow("HallAboutUsWindow");
  LogClick("AboutUsBtn");
}

void HallSettingsWindow::OnClickCertitlebtn() {
  // A player without a stored value counts as due, since the default is 1. The result is kept in a
  // variable so that the log tells the state at the moment of the click, even if the window
  // changes the store.
  const bool isDue = Store::GetInt(KvConst::KEY_IS_FIRST_CERTIFICATION, 1) == 1;
  if (isDue) {
    PopupWindow("HallCertificationWindow");
  } else {
    ShowToast(Word::GetWord("Setting_certi"));
  }
  BIClientLog::BI_COMMON(kClickEvent, {"CertificationBtn", isDue ? "unfinished" : "finished"});
}

}  // namespace tovik
