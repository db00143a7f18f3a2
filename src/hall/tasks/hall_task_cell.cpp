/*
 * Draws the row of one kind of task and carries out the claim of a reached stage. The task model
 * holds the truth: `ReadStage` copies it into the row's fields, and `ClaimStage` writes the result
 * back. One face shows the current stage while the second waits hidden, to slide in with the next
 * stage after a claim. Notices tell the rest of the page about the points and the change.
 */
#include "hall/tasks/hall_task_cell.h"

#include "framework/constants/kv_const.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "hall/tasks/task_analytics.h"
#include "player/document/user_info_model.h"
#include "player/tasks/hall_task_model.h"
#include "player/tasks/task_look.h"
#include "player/words/word.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

// The new face starts this far to the right and the old one leaves equally far to the left.
constexpr float kOutOfSightX = 1000;
/// The row's background while its stage can be claimed, and otherwise.
constexpr char bgImageBySuccess[] = "Skin1/images/ui/team_leader/noteam_bgbg";
constexpr char bgImageByUnSuccess[] = "Skin1/images/ui/team_leader/OptimizedDialogs-UI_Panel";
constexpr float kSlideOutSeconds = 0.5f, kSlideInSeconds = 0.8f;

}  // namespace

/// What a row shows of one stage.
class HallTaskFace final : public Component {
 public:
  // Reads the model directly instead of the row's fields, so either face shows whatever stage the
  // model is at when this is called.
  void Show(const std::string& type) {
    const HallTaskModel& tasks = HallTaskModel::Instance();
    const bool isFinished = tasks.GetTaskIsFinish(type), isReached = tasks.CheckIsSuccess(type);
    const int target = tasks.GetTaskMaxCount(type);
    bgImage->SetSprite(isReached ? bgImageBySuccess : bgImageByUnSuccess);
    const auto image = KvConst::TaskToImage.find(type);
    // A kind that is missing from the map gets its icon from `TaskLook::Icon`; an index beyond the
    // six icons would throw.
    iconImage->SetSprite(image == KvConst::TaskToImage.end() ? TaskLook::Icon(type) : iconSprites.at(image->second));
    explainText->SetText(TaskLook::Description(type, target));
    const char* progress = isReached || isFinished ? KvConst::NumBlackWord : KvConst::NumRedWord;
    explainNumText->SetText(Format(progress, tasks.GetTaskCount(type), target));

    completedObj->SetActive(isFinished);
    btnObj->SetActive(!isFinished);
    // Rows are reused for other kinds, so a reached stage must put the plain material back over a
    // grey one left from before.
    for (const Ref<Image> button : {btnBgImage, btnIconImage}) {
      // A stage that cannot be claimed has its button drawn with the grey material.
      isReached ? Material().ApplyTo(*button) : ResourceManager::GetUIGrayMaterial().ApplyTo(*button);
    }
    greenText->SetActive(isReached);
    grayText->SetActive(!isReached);
    // All three texts get the points, since the state decides which of them is seen.
    for (const Ref<Text> points : {greenText, grayText, finishActiveText})
      points->SetText(tasks.GetTaskMaxActive(type));
  }

  Vec3 LightningPosition() const { return lightningTran->Position(); }

 private:
  void Bind(Binder& bind) override {
    bind.Own(bgImage);
    bind("tile/icon", iconImage);
    bind("explainText", explainText);
    bind("explainNumText", explainNumText);
    // This child is bound as a node, to hide it, and again as an image, to grey it.
    bind("claim", btnObj);
    bind("claim", btnBgImage);
    bind("btnIconImage", btnIconImage);
    bind("btnIconImage", lightningTran);
    bind("greenText", greenText);
    bind("grayText", grayText);
    bind("completedObj", completedObj);
    bind("finishActiveText", finishActiveText);
  }

  Ref<Text> explainText, explainNumText, finishActiveText, grayText, greenText;
  Ref<Image> iconImage, bgImage, btnBgImage, btnIconImage;
  /// The icons of the kinds of task, by the index that `KvConst::TaskToImage` gives.
  static constexpr const std::array<const char*, 6>& iconSprites = TaskLook::kIcons;
  Ref<Node> completedObj;
  /// The claim button, and its lightning, where a claimed stage's points start their flight.
  Ref<Node> btnObj, lightningTran;
};

TOVIK_COMPONENT(HallTaskFace);
TOVIK_COMPONENT(HallTaskCell);

void HallTaskCell::Bind(Binder& bind) {
  bind("nowObj", nowObj);
  bind("preObj", preObj);
  bind("OnClickBtn", &HallTaskCell::OnClickBtn);
}

void HallTaskCell::Reload(RecyclingList&, int, Json entry) {
  if (!_hallTaskModel) {
    _userModel = &UserInfoModel::Instance();
    _hallTaskModel = &HallTaskModel::Instance();
  }
  _type = entry.GetString("type");
  // A row can be reused while its slide is still running. Left alive, the tween would go on moving
  // the faces after `ShowStage` has put them in place for the new kind.
  slide.Kill();
  ShowStage();
}

void HallTaskCell::ReadStage() {
  _activeCurrent = _hallTaskModel->GetTaskCount(_type);
  _activeMax = _hallTaskModel->GetTaskMaxCount(_type);
  _active = _hallTaskModel->GetTaskMaxActive(_type);
  // Points that do not read as a number count as 0.
  _activeInt = ToInteger(_active).value_or(0);
  _isFinish = _hallTaskModel->GetTaskIsFinish(_type);
  // A finished kind is not claimable, however high its count. Otherwise reaching the target is
  // enough: 7 of 5 can be claimed, 4 of 5 cannot.
  _isSuccess = !_isFinish && _activeCurrent >= _activeMax;
}

void HallTaskCell::ShowStage() {
  preObj->SetActive(false);
  nowObj->node->SetLocalX(0);
  nowObj->Show(_type);
  DrawInOrder();
}

// A row that is neither finished nor claimable keeps its place among its siblings.
void HallTaskCell::DrawInOrder() {
  ReadStage();
  if (_isFinish) {
    node->SetAsFirstSibling();
  } else if (_isSuccess) {
    node->SetAsLastSibling();
  }
}

void HallTaskCell::OnClickBtn() {
  HallTaskModel& tasks = *_hallTaskModel;
  // The count may have moved since the row was drawn, so the tap is judged by the model's present
  // state.
  ReadStage();
  if (_isFinish) return;
  if (!_isSuccess) {
    ShowToast(Word::GetWord("Task_tip1"));
    LogTaskPress("task_lock");
    return;
  }
  ClaimStage(tasks);
  // Sent before the slide begins, while the lightning is still where the player tapped it.
  SendNotification(NOTICE_TASK_ADD_ACTIVE, nowObj->LightningPosition());
  // The claim has moved the model on, so this read tells whether another stage follows or the kind
  // is finished.
  ReadStage();
  if (_isFinish) {
    ShowStage();
  } else {
    SlideToNextStage();
  }
  SendNotification(NOTICE_TASK_CHANGE);
}

void HallTaskCell::ClaimStage(HallTaskModel& tasks) {
  constexpr int kClaimEvent = 202491126;
  // The points are added and logged first, because the fields are overwritten below with those of
  // the next stage.
  tasks.SetCurrentActive(tasks.CurrentActive() + _activeInt);
  BIClientLog::BI_COMMON(kClaimEvent, {_type, _active, tasks.CurrentActive()});

  const Json current = tasks.CurrentTask();
  // Changes made through `entry` must land in `current`, which is what goes back to the model at
  // the end.
  const Json entry = current[_type];
  // Progress counts from 0. With a `max_time` of 3, a claim at progress 1 moves to 2, and one at 2
  // finishes the kind. If 7 were counted towards a target of 5, the next stage starts with 2.
  if (const int next = entry.GetInt("progress") + 1; next < entry.GetInt("max_time")) {
    // What was counted beyond the target goes on to the next stage.
    entry.Set("progress", next).Set("count", _activeCurrent - _activeMax);
    _activeCurrent -= _activeMax;
    HallTaskModel::AddTaskCount(_type, -_activeMax);
    _active = tasks.GetTaskMaxActive(_type);
    _activeInt = ToInteger(_active).value_or(0);
  } else {
    entry.Set("progress", HallTaskModel::kFinished);
  }
  tasks.SetCurrentTask(current);
}

// Needs the claim to be stored already, since the incoming face reads the next stage from the
// model.
void HallTaskCell::SlideToNextStage() {
  // Moved aside before it is activated, so that it does not appear on top of the current face.
  preObj->node->SetLocalX(kOutOfSightX);
  preObj->SetActive(true);
  preObj->Show(_type);
  // The surplus may already complete the next stage, so the row's place is settled again.
  DrawInOrder();
  // Both moves start together, and the longer one ends the sequence after 0.8 seconds. `ShowStage`
  // then draws the new stage on `nowObj`, back at 0, and hides `preObj` for the next claim.
  slide = tween::Sequence()
              .Append(tween::LocalMoveX(nowObj->node, -kOutOfSightX, kSlideOutSeconds))
              .Join(tween::LocalMoveX(preObj->node, 0, kSlideInSeconds))
              .OnComplete(this, [this] { ShowStage(); });
}

}  // namespace tovik
