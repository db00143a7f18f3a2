/*
 * Shows the picture and its brush bar, and turns a full bar into a revealed piece. OnShow reads
 * JigsawModel; if brushes were gained since the last showing, SetBrushState lets SetProgress run
 * the bar up, and a full bar opens the reward window. Collecting there sends
 * NOTICE_COLLECT_PUZZLE, on which AddPuzzle pays the brushes, saves the piece, runs the bar down
 * and starts FlyPiece. After the last piece SetFinishState offers the reward of the whole picture.
 * While swallowMask is active, the return button does nothing.
 */
#include <cmath>

#include "activities/jigsaw/chapters.h"
#include "activities/jigsaw/jigsaw_hall_btn.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr int kShownEvent = 202491137, kRevealEvent = 202491116, kCompleteEvent = 202491117, kButtonEvent = 202491121,
              kRewardTapEvent = 202491119;
// kGlintOffset sets the glint back from the bar's edge; at a fill of kGlintFrom or less no glint
// is started.
constexpr float kFillSeconds = 1, kGlintOffset = 15, kGlintFrom = 0.05f;
constexpr float kGrowSeconds = 1, kRiseSeconds = 0.3f, kPauseSeconds = 0.3f, kLandSeconds = 0.3f;
constexpr float kFinishDelaySeconds = 1, kHintY = 70, kHintSeconds = 0.5f;
/// Where a revealed piece shows itself before it goes to its place, in world units.
constexpr Vec3 kShowPoint{0, 3, 0};

JigsawModel& Model() { return JigsawModel::Instance(); }

}  // namespace

/// The jigsaw's picture, the brushes toward its next piece, and the ways to earn more. A full piece opens its reward,
/// and collecting it reveals a piece at random; the ninth makes the picture whole, and collecting that unlocks its
/// chapter.
class JigsawPuzzleWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/jigsaw/activity_jigsaw";
  static constexpr int PUZZLEMAXCOUNT = JigsawModel::kPieces;

  void OnClickReturnBtn() override;

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override;

  void SetBrushState();
  void SetProgress(bool needPart);
  void ShowBarValue(float fill);
  void SetCollectBtnstate();
  void SetBrushImageState();
  void ShowRewardWindow(bool isPuzzle, bool isAuto);
  void AddPuzzle();
  void FlyPiece(int index);
  void SetFinishState(float time);

  void OnClickPassLevelBtn(bool canClick);
  void OnClickDailyLoginBtn();
  void OnClickGetPuzzleBtn(bool state);
  void OnClickFullPuzzleBtn();
  void OnClickNormalPuzzleBtn();
  void OnClickHelpBtn();
  void OnClickCloseBtn();

  // In child order: entry i belongs to entry i of PuzzleState and to the light clip numbered i +
  // 1.
  std::vector<Ref<Image>> Puzzles;
  Ref<Node> puzzleTran, NotFinishObjs, CompleteObj, finishPuzzleImage, ClickTipObj, ClickTipImageObj;
  Ref<Image> puzzleObjImage, progressBar;
  Ref<Animator> puzzleObjAni;
  Ref<Text> sliderProgressText, passLevelGreenText, passLeveGreylText;
  Ref<Node> sliderAni, progressTrack, CollectBrushImageToFinish, CollectBrushImageToNotFinish, passLevelObjGreen,
      passLevelObjGrey, passLevelCanvas, dailyCollectObj, swallowMask;
  Ref<CountDownTimer> countDown;
  // The width that places the glint, and the share of the bar now shown, from which the next run
  // starts.
  float progressW = 0, fill = 0;
  // Whether the picture was whole when the window was shown; a last piece landing later does not
  // change it.
  bool isFinish = false;
  // Delayed calls that capture this window; OnClose cancels those still pending.
  std::vector<Timer> _timers;
  Tween bar, hint;
};
TOVIK_WINDOW(JigsawPuzzleWindow);

void JigsawPuzzleWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind.Children("puzzles", Puzzles);
  bind("puzzleTran", puzzleTran);
  // The flying piece is one node bound three times: as node, as image and as animator.
  bind("puzzleTran", puzzleObjImage);
  bind("puzzleTran", puzzleObjAni);
  bind("NotFinishObjs", NotFinishObjs);
  bind("CompleteObj", CompleteObj);
  bind("finishPuzzleImage", finishPuzzleImage);
  bind("ClickTipObj", ClickTipObj);
  bind("ClickTipImageObj", ClickTipImageObj);
  bind("progressBar", progressTrack);
  bind("progressBar/fill", progressBar);
  bind("progressBar/label", sliderProgressText);
  bind("sliderAni", sliderAni);
  bind("CollectBrushImageToFinish", CollectBrushImageToFinish);
  bind("CollectBrushImageToNotFinish", CollectBrushImageToNotFinish);
  bind("passLevelObjGreen", passLevelObjGreen);
  bind("passLevelObjGrey", passLevelObjGrey);
  bind("passLevelObjGreen/label", passLevelGreenText);
  bind("passLevelObjGrey/label", passLeveGreylText);
  bind("passLevelCanvas", passLevelCanvas);
  bind("dailyCollectObj", dailyCollectObj);
  bind("swallowMask", swallowMask);
  bind("countDown", countDown);
  bind("OnClickPassLevelBtn", &JigsawPuzzleWindow::OnClickPassLevelBtn);
  bind("OnClickDailyLoginBtn", &JigsawPuzzleWindow::OnClickDailyLoginBtn);
  bind("OnClickGetPuzzleBtn", &JigsawPuzzleWindow::OnClickGetPuzzleBtn);
  bind("OnClickFullPuzzleBtn", &JigsawPuzzleWindow::OnClickFullPuzzleBtn);
  bind("OnClickNormalPuzzleBtn", &JigsawPuzzleWindow::OnClickNormalPuzzleBtn);
  bind("OnClickHelpBtn", &JigsawPuzzleWindow::OnClickHelpBtn);
  bind("OnClickCloseBtn", &JigsawPuzzleWindow::OnClickCloseBtn);
}

void JigsawPuzzleWindow::OnShow(const Args& args) {
  // Both arguments default to false, so a caller that passes none gets neither the guide nor the
  // automatic reward.
  const bool showGuide = args.GetOr(0, false), isAuto = args.GetOr(1, false);
  if (showGuide)
    PopupWindow("HallGuideWindow", {std::string(KvConst::ActivityKey::jigsawWindowActivity), passLevelCanvas});

  // Puts away what an earlier showing may have left on, such as the mask or the tips.
  swallowMask->SetActive(false);
  puzzleTran->SetActive(false);
  sliderAni->SetActive(false);
  ClickTipObj->SetActive(false);
  ClickTipImageObj->SetActive(false);
  const Json pieces = Model().PuzzleState();
  for (int i = 0; i < std::ssize(Puzzles); ++i) Puzzles[i]->SetActive(pieces.GetString(i) == "1");
  countDown->SetEndTime(Model().EndTime());

  isFinish = Model().PuzzleCount() == PUZZLEMAXCOUNT;
  NotFinishObjs->SetActive(!isFinish);
  CompleteObj->SetActive(isFinish);
  progressW = progressBar->node->Size().x;
  // Without a width the glint would stay at -15 for every fill, so the track's width is used
  // instead.
  if (progressW <= 0) progressW = progressTrack->Size().x;
  fill = progressBar->Fill();
  sliderAni->SetLocalX(fill * progressW - progressW / 2 - kGlintOffset);

  if (isFinish) {
    SetFinishState(0);
  } else {
    finishPuzzleImage->SetActive(false);
    SetBrushState();
    SetCollectBtnstate();
  }
  BIClientLog::BI_COMMON(kShownEvent, {isAuto ? "auto" : "click"});
  // When the hall opens the window, MoveComplete has already evened out the two counts.
  // SetBrushState then starts no run of the bar, and the reward has to be opened here.
  if (isAuto && !isFinish && Model().BrushCount() >= Model().BrushCountMax()) ShowRewardWindow(false, true);
}

// Listeners, timers and tweens all call back into this window, so they end with it. The hint would
// otherwise loop without end.
void JigsawPuzzleWindow::OnClose() {
  RemoveListener(this);
  for (const Timer& timer : _timers) {
    if (timer.IsPending()) timer.Cancel();
  }
  _timers.clear();
  bar.Kill();
  hint.Kill();
}

// Starts from the shown count and moves to the owned one. With 17 shown, 22 owned and 20 needed,
// the bar begins at 0.85 with "17 / 20" and runs to full.
void JigsawPuzzleWindow::SetBrushState() {
  JigsawModel& jigsaw = Model();
  const int last = jigsaw.BrushCountLast(), brushes = jigsaw.BrushCount(), max = jigsaw.BrushCountMax();
  fill = std::min(static_cast<float>(last) / max, 1.f);
  progressBar->SetFill(fill);
  sliderProgressText->SetText(fmt::format("{} / {}", std::min(last, max), max));
  SetBrushImageState();
  if (last == brushes) return;
  // Both counts fill the bar, so nothing would move; the new brushes are only marked as shown.
  if (last >= max && brushes >= max) return jigsaw.SetBrushCountLast(brushes);
  SetProgress(true);
}

// Runs the bar from fill to the owned share, at most 1. needPart asks for the glint, which is used
// on the way up only.
void JigsawPuzzleWindow::SetProgress(bool needPart) {
  const int max = Model().BrushCountMax();
  const float target = std::min(1.f, static_cast<float>(Model().BrushCount()) / max);
  if (needPart && fill > kGlintFrom) {
    sliderAni->SetActive(true);
    sliderAni->Get<Animator>()->Play("UIeffect_PiggyBank_ProgressBar");
  }
  bar.Kill();
  // Shared, so that copies of the step function see one flag and the block after the test runs
  // once for each run of the bar.
  auto reached = std::make_shared<bool>(false);
  const auto step = [this, target, reached](float value) {
    ShowBarValue(value);
    // On the way up this passes at the end of the run. On the way down the value lies above the
    // target from the start, so the first step already passes.
    if (value < target || std::exchange(*reached, true)) return;
    JigsawModel& jigsaw = Model();
    jigsaw.SetBrushCountLast(jigsaw.BrushCount());
    // Lets the hall button follow the new shown count with its icon and red point.
    if (JigsawHallBtn::Instance) JigsawHallBtn::Instance->OnBackHall();
    SetBrushImageState();
    SetCollectBtnstate();
    if (IsShow() && jigsaw.BrushCount() >= jigsaw.BrushCountMax()) ShowRewardWindow(false, true);
  };
  bar = tween::Value(fill, target, kFillSeconds, this, step).OnComplete(this, [this] { sliderAni->SetActive(false); });
}

// Stores the value in fill, so that a run broken off by the next one continues from where the bar
// stands. With a width of 400, a fill of 1 puts the glint at 400 - 200 - 15 = 185, and a half fill
// at -15.
void JigsawPuzzleWindow::ShowBarValue(float value) {
  const int max = Model().BrushCountMax();
  fill = value;
  progressBar->SetFill(value);
  sliderAni->SetLocalX(value * progressW - progressW / 2 - kGlintOffset);
  // Halves go to the even number.
  sliderProgressText->SetText(fmt::format("{} / {}", static_cast<int>(std::nearbyint(max * value)), max));
}

// Uses the shown count, so the picture of the brush changes when the bar has arrived, not when the
// brushes are earned.
void JigsawPuzzleWindow::SetBrushImageState() {
  const bool isFull = Model().BrushCountLast() >= Model().BrushCountMax();
  CollectBrushImageToFinish->SetActive(isFull);
  CollectBrushImageToNotFinish->SetActive(!isFull);
}

void JigsawPuzzleWindow::SetCollectBtnstate() {
  JigsawModel& jigsaw = Model();
  SetBrushImageState();
  // Levels can be played for brushes only while the model allows collecting and the passes are
  // below their limit; otherwise the grey button takes the green one's place.
  const bool canPlay = jigsaw.CanCollect() && jigsaw.PassLevel() < jigsaw.PassLevelMax();
  passLevelObjGreen->SetActive(canPlay);
  passLevelObjGrey->SetActive(!canPlay);
  passLevelGreenText->SetText(Word::GetWord("Jigsaw_button"));
  passLeveGreylText->SetText(Word::GetWord("Jigsaw_button"));
  const bool hasGift = jigsaw.CanCollect() && jigsaw.DailyLogin();
  dailyCollectObj->SetActive(hasGift);
  if (hasGift) BIClientLog::REWARD_WINDOW_SHOW("jigsaw_free");
}

// Opens the reward of a piece, or with isPuzzle that of the whole picture. If the window does not
// open, this one stays as it is.
void JigsawPuzzleWindow::ShowRewardWindow(bool isPuzzle, bool isAuto) {
  // Brushes left over after the last piece belong to no piece, and must not hold up the picture.
  if (IsWindowOpen("JigsawRewardWindow") || (!isPuzzle && Model().PuzzleCount() >= PUZZLEMAXCOUNT)) return;
  if (isPuzzle) {
    if (!PopupWindow("JigsawRewardWindow", {true, isAuto})) return;
    // The chapter list at the end of the picture's windows releases the queue.
    return Close();
  }
  if (!PopupWindow("JigsawRewardWindow", {false, isAuto})) return;
  // CollectPiece in the reward window sends this notice, so the piece is revealed only when its
  // reward was taken.
  Listen(NOTICE_COLLECT_PUZZLE, [this] {
    AddPuzzle();
    SetBrushImageState();
    SetCollectBtnstate();
  });
}

// Pays for one piece and reveals it. With 25 brushes and a price of 20, the shown count stays at
// 25 while the owned one drops to 5, and the bar runs from full to 0.25.
void JigsawPuzzleWindow::AddPuzzle() {
  JigsawModel& jigsaw = Model();
  const Json pieces = jigsaw.PuzzleState().Clone();
  std::vector<int> hidden;
  for (int i = 0; i < PUZZLEMAXCOUNT; ++i) {
    if (pieces.GetString(i) != "1") hidden.push_back(i);
  }
  // Leaves before brushes are taken when no piece is hidden.
  if (hidden.empty()) return;
  const int index = hidden[Random().Int(std::ssize(hidden))];
  pieces.Set(index, "1");
  jigsaw.SetPuzzleState(pieces);

  // Read before the piece count grows, so the price is the one in force for the piece being paid.
  const int max = jigsaw.BrushCountMax();
  jigsaw.SetBrushCountLast(jigsaw.BrushCount());
  jigsaw.SetBrushCount(jigsaw.BrushCount() - max);
  jigsaw.SetPuzzleCount(jigsaw.PuzzleCount() + 1);
  BIClientLog::BI_COMMON(kRevealEvent, {jigsaw.PuzzleCount()});
  if (jigsaw.PuzzleCount() == PUZZLEMAXCOUNT) BIClientLog::BI_COMMON(kCompleteEvent);
  Chapters::Write(Chapters::kSummerBeach, "bar_count", jigsaw.PuzzleCount());
  // Saved before the animation, so a flight that is broken off does not cost the player the piece.
  jigsaw.Save();

  // From the full bar down to what is left for the next piece.
  SetProgress(false);
  FlyPiece(index);
}

// Flies a copy of the piece from the brush to its place; the real piece stays hidden until the
// copy lands. The mask holds off taps meanwhile.
void JigsawPuzzleWindow::FlyPiece(int index) {
  swallowMask->SetActive(true);
  GameSetting::PlayEffect("UI_booster_appear");
  const Ref<Image> piece = Puzzles[index];
  puzzleTran->SetActive(true);
  puzzleTran->SetScale(0);
  puzzleTran->SetPosition(CollectBrushImageToFinish->Position());
  puzzleObjImage->SetSprite(piece->GetSprite());
  puzzleTran->SetSize(piece->node->Size());
  puzzleObjAni->Play(fmt::format("UIeffect_jigsaw_piclight_light_0{}", index + 1));

  // The move is inserted at 0 and overlaps the growing: in the air after 0.3 s, full size at 1 s,
  // off again at 1.3 s and landed at 1.6 s.
  tween::Sequence()
      .Append(tween::Scale(puzzleTran, 1, kGrowSeconds).SetEase(Ease::OutBack))
      .Insert(0, tween::Move(puzzleTran, kShowPoint, kRiseSeconds).SetEase(Ease::OutBack))
      .AppendInterval(kPauseSeconds)
      .Append(tween::Move(puzzleTran, piece->node->Position(), kLandSeconds))
      .OnComplete(this, [this, piece] {
        GameSetting::PlayEffect("UI_booster_collect");
        puzzleTran->SetActive(false);
        piece->SetActive(true);
        // For the last piece the mask stays on, and the timer in SetFinishState lifts it.
        if (Model().PuzzleCount() < PUZZLEMAXCOUNT) return swallowMask->SetActive(false);
        NotFinishObjs->SetActive(false);
        CompleteObj->SetActive(true);
        SetFinishState(kFinishDelaySeconds);
      });
}

// Shows the whole picture at once, and after `time` seconds the tips and the reward. OnShow passes
// 0; FlyPiece passes a second, so that the finished picture is seen first.
void JigsawPuzzleWindow::SetFinishState(float time) {
  finishPuzzleImage->SetActive(true);
  _timers.push_back(After(time, [this] {
    swallowMask->SetActive(false);
    ClickTipObj->SetActive(true);
    ClickTipImageObj->SetActive(true);
    hint.Kill();
    hint = tween::LocalMoveY(ClickTipImageObj, kHintY, kHintSeconds).SetLoops(-1, LoopMode::Yoyo);
    ShowRewardWindow(true, true);
  }));
}

void JigsawPuzzleWindow::OnClickPassLevelBtn(bool canClick) {
  JigsawModel& jigsaw = Model();
  // The toast names the reason: the jigsaw is finished, passes are left but nothing can be
  // collected, or the passes are used up.
  if (!canClick) {
    const char* word = jigsaw.IsFinish()                            ? "Jigsaw_tip3"
                       : jigsaw.PassLevel() < jigsaw.PassLevelMax() ? "Jigsaw_tip4"
                                                                    : "Jigsaw_tip5";
    return ShowToast(Word::GetWord(word));
  }
  MonthActivityHelper::SetInSideLevel(false, 0);
  PopupWindow("HallGameTipWindow");
  Close();
}

void JigsawPuzzleWindow::OnClickDailyLoginBtn() {
  if (!Model().DailyLogin()) return ShowToast(Word::GetWord("Jigsaw_tip2"));
  // If the gift window does not open, this one stays, or the player would be left with neither.
  if (!PopupWindow("JigsawSurpriseAdWindow")) return;
  BIClientLog::REWARD_NOAD_BUTTON_CLICK("jigsaw_puzzle_window", "free");
  // This window comes back when the gift is taken, and releases the queue then.
  Close();
}

void JigsawPuzzleWindow::OnClickGetPuzzleBtn(bool state) {
  if (!state) return ShowToast(Word::GetWord("Jigsaw_tip1"));
  ShowRewardWindow(false, false);
  BIClientLog::BI_COMMON(kRewardTapEvent, {"receive_clip"});
}

void JigsawPuzzleWindow::OnClickFullPuzzleBtn() {
  ShowRewardWindow(true, false);
  BIClientLog::BI_COMMON(kRewardTapEvent, {"receive_puzzle"});
}

void JigsawPuzzleWindow::OnClickNormalPuzzleBtn() { PopupWindow("JigsawResultWindow"); }

void JigsawPuzzleWindow::OnClickHelpBtn() {
  BIClientLog::BI_COMMON(kButtonEvent, {"help"});
  PopupWindow("JigsawHelpWindow");
}

void JigsawPuzzleWindow::OnClickCloseBtn() {
  BIClientLog::BI_COMMON(kButtonEvent, {"close"});
  Close();
  // Only this way out lets the hall go on with its popups, unless one of them is still showing itself.
  HallFacade::DoNextTask(false);
}

void JigsawPuzzleWindow::OnClickReturnBtn() {
  // Going back is ignored while a piece flies or the finished picture waits for its reward.
  if (!swallowMask->IsActiveSelf()) OnClickCloseBtn();
}

}  // namespace tovik
