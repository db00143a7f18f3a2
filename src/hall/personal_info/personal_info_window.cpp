/*
 * Lets the player try out a name, an avatar and a frame, and sends the changed ones to the server.
 * The two grids report taps through onChosen, the handlers note the index, and ShowPictures
 * redraws the previews from these notes. OnClickSaveBtn compares them with the values read in
 * OnShow and sends up to two requests, whose replies arrive through the notices that OnCreate
 * listens to. Each accepted reply is written to UserInfoModel, and the one that leaves nothing
 * awaited or refused closes the window.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "framework/text/filter_sensitive_words.h"
#include "hall/personal_info/picture_grid.h"
#include "player/document/user_info_model.h"
#include "player/personal_info/personal_info_model.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"
#include "shell/network/tcp.h"

namespace tovik {

/// Where the player picks a name, an avatar and a frame. The choices stay in the window until they are saved, the
/// player's document takes only what the server has confirmed, and the window closes once it has confirmed all.
class PersonalInfoWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_personal_info";

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnShow(const Args& args) override;
  void ShowPictures();

  void OnHeadChosen(int index);
  void OnClickChangeFrameBtn();
  void OnFrameChosen(int index);
  void OnClickChangeFrameObjBtn(bool isClose);
  void OnClickChangeNameBtn();
  void OnClickChangeNameYesBtn();
  void OnClickChangeNameCloseBtn() { changeNameObj->SetActive(false); }
  void OnClickCloseBtn();

  void OnClickSaveBtn();
  void LogSave() const;
  void OnNameReply(const Json& result);
  void OnAvatarReply(const Json& result);
  void AfterReply(bool accepted);
  void CloseIfSaved();

  UserInfoModel* userModel = nullptr;
  /// The name, frame and avatar stored when the window showed.
  std::string myName;
  Ref<Image> frame, head;
  int frameIndex = 0, headIndex = 0;
  Ref<Node> changeFrameObj;
  static constexpr std::string_view headPre = "headPre";
  Ref<PictureGrid> heads, frames;
  Ref<Node> frameContent, headContent;
  Ref<Image> frameObj_frame, frameObj_head;
  // The pictures tapped last, which are what a save sends. They differ from frameIndex and
  // headIndex when there is something to save.
  int nowFrameIndex = 0, nowHeadIndex = 0;
  Ref<Node> changeNameObj;
  Ref<Text> myNameLabel;
  Ref<InputField> changeName_input;
  PersonalInfoModel* personalData = nullptr;
  Json photoData, frameData;
  // The first is set once the grid of frames has been built, the second once a frame has been
  // confirmed in the panel.
  bool isOpenChangeFrameObj = false, isFirstChangeFrame = false;
  /// The frame confirmed in the frame panel.
  int frameMarkIndex = 0;
  /// Game time when the name reply and the avatar reply came; 0 before.
  double timer0 = 0, timer1 = 0;
  /// A save has asked for a new name, or for a new avatar or frame.
  bool isChangeName = false, isChangehead = false;

  /// The name that the server has been asked for and has not answered yet.
  std::optional<std::string> awaitedName;
  bool awaitsAvatar = false;
  /// Something of the last save was refused.
  bool wasRefused = false;
};

TOVIK_WINDOW(PersonalInfoWindow);

namespace {

constexpr char kNameCommand[] = "profile_change_name", kAvatarCommand[] = "profile_change_avatar";
constexpr char kHeadKey[] = "avatar_index", kFrameKey[] = "avatar_frame_index";
constexpr int kShowEvent = 202491105, kSaveEvent = 202491106, kClickEvent = 202491107;
constexpr int kFrameEvent = 202491108, kHeadEvent = 202491109;
constexpr int kShortestName = 3, kLongestName = 10;

UserInfoModel& User() { return UserInfoModel::Instance(); }
void LogClick(std::string_view button) { BIClientLog::BI_COMMON(kClickEvent, {button}); }

/// A character beyond the basic plane, such as an emoji, counts twice.
int Utf16Length(std::string_view text) {
  int length = 0;
  // Works on UTF-8: a continuation byte adds 0, the lead byte of a four-byte sequence adds 2,
  // another byte adds 1. C3 A9 gives 1 + 0 = 1, and F0 9F 98 80 gives 2 + 0 + 0 + 0 = 2.
  for (const unsigned char byte : text) length += byte >= 0xF0 ? 2 : (byte & 0xC0) != 0x80;
  return length;
}

}  // namespace

void PersonalInfoWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("preview/head", head);
  bind("preview/frame", frame);
  bind("framePreview/head", frameObj_head);
  bind("framePreview/frame", frameObj_frame);
  bind("heads/content", heads);
  bind("frames/content", frames);
  bind("heads/content", headContent);
  bind("frames/content", frameContent);
  bind("changeFrameObj", changeFrameObj);
  bind("changeNameObj", changeNameObj);
  bind("myNameLabel", myNameLabel);
  bind("changeName_input", changeName_input);
  bind("OnClickChangeFrameBtn", &PersonalInfoWindow::OnClickChangeFrameBtn);
  bind("OnClickChangeFrameObjBtn", &PersonalInfoWindow::OnClickChangeFrameObjBtn);
  bind("OnClickChangeNameBtn", &PersonalInfoWindow::OnClickChangeNameBtn);
  bind("OnClickChangeNameYesBtn", &PersonalInfoWindow::OnClickChangeNameYesBtn);
  bind("OnClickChangeNameCloseBtn", &PersonalInfoWindow::OnClickChangeNameCloseBtn);
  bind("OnClickSaveBtn", &PersonalInfoWindow::OnClickSaveBtn);
  bind("OnClickCloseBtn", &PersonalInfoWindow::OnClickCloseBtn);
}

void PersonalInfoWindow::OnCreate() {
  heads->onChosen.Add(this, [this](int index) { OnHeadChosen(index); });
  frames->onChosen.Add(this, [this](int index) { OnFrameChosen(index); });
  Listen(ProtocolConfig::NoticeOf(kNameCommand), &PersonalInfoWindow::OnNameReply);
  Listen(ProtocolConfig::NoticeOf(kAvatarCommand), &PersonalInfoWindow::OnAvatarReply);
}

void PersonalInfoWindow::OnShow(const Args&) {
  userModel = &User();
  personalData = &PersonalInfoModel::Instance();
  photoData = personalData->GetValue("photo");
  frameData = personalData->GetValue("frame");
  myName = userModel->GetString("name");
  frameIndex = userModel->GetInt(kFrameKey);
  headIndex = userModel->GetInt(kHeadKey);
  myNameLabel->SetText(myName);
  // ShowPictures reads these three, so they have to be set before it is called.
  nowFrameIndex = frameMarkIndex = frameIndex;
  nowHeadIndex = headIndex;
  ShowPictures();
  heads->Build(false, headPre);
  // Ticks one of the cells that Build has made, so it has to come second. Select does not raise
  // onChosen, so this tick is not logged as a choice.
  heads->Select(headIndex);
  changeFrameObj->SetActive(false);
  changeNameObj->SetActive(false);
  BIClientLog::BI_COMMON(kShowEvent);
}

// The main preview shows the confirmed frame, the panel's preview the one tapped last. The two
// differ while a tapped frame is not yet confirmed.
void PersonalInfoWindow::ShowPictures() {
  PersonalInfoModel& pictures = PersonalInfoModel::Instance();
  head->SetSprite(pictures.SetSprites(nowHeadIndex, false));
  frame->SetSprite(pictures.SetSprites(frameMarkIndex, true));
  // Reuses the sprite set above, so the main preview's head has to come first.
  frameObj_head->SetSprite(head->GetSprite());
  frameObj_frame->SetSprite(pictures.SetSprites(nowFrameIndex, true));
}

void PersonalInfoWindow::OnHeadChosen(int index) {
  nowHeadIndex = index;
  ShowPictures();
  BIClientLog::BI_COMMON(kHeadEvent, {index});
}

void PersonalInfoWindow::OnClickChangeFrameBtn() {
  changeFrameObj->SetActive(true);
  // The cells are made when the panel is first opened and then kept. Later openings only move the
  // tick to the confirmed frame, which also takes it off one that was tapped and then given up.
  if (isOpenChangeFrameObj) {
    frames->Select(frameMarkIndex);
  } else {
    frames->Build(true, headPre);
    frames->Select(frameIndex);
    isOpenChangeFrameObj = true;
  }
  LogClick("ChangeFrameBtn");
}

// Locked frames do not get here, as the grid's OnTap turns them away. The choice reaches only the
// panel's preview until it is confirmed.
void PersonalInfoWindow::OnFrameChosen(int index) {
  PersonalInfoModel::Instance().Save();
  nowFrameIndex = index;
  ShowPictures();
  BIClientLog::BI_COMMON(kFrameEvent, {index});
}

// Leaves the panel, either keeping the tapped frame or giving it up. With frame 2 stored, tapping
// 5 and confirming makes frameMarkIndex 5; tapping 7 later and closing puts nowFrameIndex back to
// 5. Closing before any confirmation goes back to 2, read from the player's document.
void PersonalInfoWindow::OnClickChangeFrameObjBtn(bool isClose) {
  if (!isClose) {
    isFirstChangeFrame = true;
    frameMarkIndex = nowFrameIndex;
  } else if (isFirstChangeFrame) {
    nowFrameIndex = frameMarkIndex;
  } else {
    nowFrameIndex = frameMarkIndex = userModel->GetInt(kFrameKey);
  }
  ShowPictures();
  LogClick(isClose ? "ChangeFrame_Close_Btn" : "ChangeFrame_Continue_Btn");
  changeFrameObj->SetActive(false);
}

void PersonalInfoWindow::OnClickChangeNameBtn() {
  changeNameObj->SetActive(true);
  changeName_input->SetText(myName);
  changeName_input->Focus();
  LogClick("ChangeNameBtn");
}

void PersonalInfoWindow::OnClickChangeNameYesBtn() {
  const std::string& name = changeName_input->GetText();
  // Both bounds are allowed. Five emoji of two units each make 10 and pass, six make 12 and are
  // turned down. After a refusal the input stays open for another try.
  if (Utf16Length(name) < kShortestName || Utf16Length(name) > kLongestName) {
    ShowToast(Word::GetWord("Enter_name_invild"));
  } else if (FilterSensitiveWords::IsContainSensitiveWords(name)) {
    ShowToast(Word::GetWord("Enter_mes_invild"));
  } else {
    // The label is where the new name waits: OnClickSaveBtn compares it with myName, and no
    // request is made before that.
    myNameLabel->SetText(name);
    changeNameObj->SetActive(false);
  }
  LogClick("ChangeName_Yes_Btn");
}

void PersonalInfoWindow::OnClickCloseBtn() {
  LogClick("CloseBtn");
  Close();
}

void PersonalInfoWindow::OnClickSaveBtn() {
  if (!TCP::IsConnected()) return ShowToast(Word::GetWord("In_badinter"));
  // An earlier refusal would otherwise keep CloseIfSaved from closing the window after a
  // successful retry.
  wasRefused = false;
  bool isSent = false;
  if (myNameLabel->GetText() != myName) {
    // Set before the request goes out, because OnNameReply ignores a reply while no name is
    // awaited.
    awaitedName = myNameLabel->GetText();
    Request(kNameCommand, Json::Object({{"nickname", *awaitedName}}));
    isChangeName = isSent = true;
  }
  // One request carries both indices, even if only the frame or only the avatar has changed.
  if (nowFrameIndex != frameIndex || nowHeadIndex != headIndex) {
    awaitsAvatar = true;
    Request(kAvatarCommand, Json::Object({{kFrameKey, nowFrameIndex}, {kHeadKey, nowHeadIndex}}));
    isChangehead = isSent = true;
  }
  if (!isSent && !isChangeName && !isChangehead) {
    ShowToast(Word::GetWord("Pr_tip1"));
    BIClientLog::BI_COMMON(kSaveEvent, {"NoChange"});
    return Close();
  }
  // The replies close the window.
  LogSave();
}

void PersonalInfoWindow::LogSave() const {
  // At least one flag is set when a save gets here, so the last case means an avatar or a frame
  // without a name. The values that follow keep the order name, frame, avatar, and those not asked
  // for are left out.
  const char* kind = isChangeName && isChangehead ? "NameHeadFrame" : isChangeName ? "Name" : "HeadFrame";
  std::vector<BIValue> values{kind};
  if (isChangeName) values.emplace_back(User().GetString("name"));
  if (isChangehead) values.insert(values.end(), {User().GetInt(kFrameKey), User().GetInt(kHeadKey)});
  BIClientLog::BI_COMMON(kSaveEvent, values);
}

void PersonalInfoWindow::OnNameReply(const Json& result) {
  timer0 = Clock::Time();
  // Takes the name and clears the field in one step, so CloseIfSaved no longer counts this reply
  // as awaited. What is stored below is the name that was asked for, not one read from the reply.
  const std::optional<std::string> name = std::exchange(awaitedName, std::nullopt);
  if (!name) return;
  const bool accepted = result.GetInt("code") == 0;
  if (accepted) {
    User().SetDataValue("name", *name);
    User().Save(true);
  }
  AfterReply(accepted);
}

void PersonalInfoWindow::OnAvatarReply(const Json& result) {
  timer1 = Clock::Time();
  awaitsAvatar = false;
  const PersonalInfoModel& pictures = PersonalInfoModel::Instance();
  // Read from the reply, not from the player's latest taps. These locals hide the fields of the
  // same names, which keep the values from OnShow.
  const int headIndex = result.GetInt(kHeadKey), frameIndex = result.GetInt(kFrameKey);
  // An index without an entry in PersonalInfoModel counts as a refusal even if the code is 0, so
  // it does not reach the player's document.
  const bool accepted =
      result.GetInt("code") == 0 && pictures.Entry(headIndex, false) && pictures.Entry(frameIndex, true);
  if (accepted) {
    User().Data().Set(kHeadKey, headIndex).Set(kFrameKey, frameIndex);
    User().Save(true);
  }
  AfterReply(accepted);
}

void PersonalInfoWindow::AfterReply(bool accepted) {
  if (accepted) return CloseIfSaved();
  wasRefused = true;
  ShowToast(Word::GetWord("In_badinter"));
}

void PersonalInfoWindow::CloseIfSaved() {
  // The replies may come in either order, and the last one closes the window. If the name is
  // refused and the avatar then accepted, wasRefused still keeps it open.
  if (wasRefused || awaitedName || awaitsAvatar) return;
  Close();
  ShowToast(Word::GetWord("Pr_tip1"));
}

}  // namespace tovik
