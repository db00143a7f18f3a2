/*
 * Runs the window's goal list, its warning and its sideways slides. `Init` takes the goal list
 * from the running level, and `OnShow` draws it again for each showing with the warning put away.
 * `WarnOfLosses` then decides `IsWarn`, which `ReportFirstExitPress` reads to choose its record.
 * `isLeaving` ties the two slides together: `SlideOut` sets it, and the next `OnShow` sees it and
 * brings the content back with `SlideIn`.
 */
#include "level_screens/out_of_moves/out_of_moves_window.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/render/screen.h"
#include "engine/ui/layout.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/fail/fail_sequence.h"
#include "level_screens/out_of_moves/no_moves_goal_item.h"
#include "level_screens/out_of_moves/stake_tips.h"
#include "rules/constants/item_tables.h"
#include "rules/goals/collection_manager.h"
#include "rules/level/level.h"

namespace tovik {
namespace {

constexpr float kSlideOutTime = 0.6f, kWarningTime = 0.5f;

}  // namespace

void OutOfMovesWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("goal", goalLayout);
  bind.Children("goal", goalItems);
  bind("moveContent", moveContent);
  bind("pinkBg", pinkBg);
  bind("stakes", stakes);
  bind("stakes", PanelCrownAndCollect);
  bind("warningTopY", warningTopY);
  bind("warningY", warningY);
}

void OutOfMovesWindow::Init(const Args& args) {
  BaseWindow::Init(args);
  if (!GameFacade::InstanceScene) return;
  goalData = GameFacade::InstanceScene->level->GetGoalList();
  const auto spacing = Const::GOAL_SPACE.find(fmt::format("SPACE_{}", goalData.size()));
  // Three goals look up "SPACE_3"; a single goal, or a number without an entry, keeps the spacing
  // that the layout already has.
  if (goalData.size() > 1 && spacing != Const::GOAL_SPACE.end()) goalLayout->SetSpacing({spacing->second * 1.f, 0});
  ShowGoals();
  for (size_t i = 0; i < goalItems.size() && i < goalData.size(); ++i) goalItems[i]->SetItemType(goalData[i].itemName);
}

void OutOfMovesWindow::OnShow(const Args&) {
  if (isLeaving) SlideIn(kSlideOutTime, Ease::OutBack);
  IsWarn = false;
  // A drop from the last showing may still be running and would move the node away from
  // `warningTopY` again.
  tween::Kill(pinkBg);
  pinkBg->SetActive(false);
  pinkBg->SetLocalY(warningTopY);
  PanelCrownAndCollect->SetActive(false);
  ShowGoals();
}

bool OutOfMovesWindow::CloseIfLevelIsLeft() {
  if (GameFacade::InstanceScene) return false;
  After(0, [this] { Close(); });
  return true;
}

void OutOfMovesWindow::ShowGoals() {
  for (size_t i = 0; i < goalItems.size(); ++i) {
    goalItems[i]->Reset();
    if (i >= goalData.size()) continue;
    goalItems[i]->SetActive(true);
    goalItems[i]->SetCount(goalData[i].count, goalData[i].itemName);
  }
}

void OutOfMovesWindow::SlideIn(float seconds, Ease ease) {
  isLeaving = false;
  slide.Kill();
  moveContent->SetLocalX(-Screen::Width());
  slide = tween::LocalMoveX(moveContent, 0, seconds).SetEase(ease).OnComplete(this, [this] { OnShowFinish(); });
}

void OutOfMovesWindow::SlideOut(Action then) {
  isLeaving = true;
  slide.Kill();
  slide = tween::LocalMoveX(moveContent, Screen::Width(), kSlideOutTime).SetEase(Ease::InBack);
  // The level can be left during the slide, and a step such as `ExitGame` dereferences the scene,
  // so `then` must not run without one.
  slide.OnComplete(this, [then = std::move(then)] {
    if (GameFacade::InstanceScene) then();
  });
}

void OutOfMovesWindow::WarnOfLosses() {
  // All four are called before counting, since each also shows or hides its own picture; joining
  // them with || would stop at the first hit and leave the later pictures stale.
  const std::array atStake = {stakes->ShowChallenge(), stakes->ShowCrown(), stakes->ShowJigsaw(), stakes->ShowMedal()};
  IsWarn = std::ranges::count(atStake, true) > 0;
  PanelCrownAndCollect->SetActive(IsWarn);
  pinkBg->SetActive(IsWarn);
  if (IsWarn) tween::LocalMoveY(pinkBg, warningY, kWarningTime);
}

void OutOfMovesWindow::ReportFirstExitPress(int price) const {
  if (IsWarn) {
    BIClientLog::LEVEL_LOSE_CROWN_WINDOW_CLOSE(RemainingGoals(), StakeTips::CrownLevel(), price);
  } else {
    BIClientLog::LEVEL_OUT_OF_MOVES_WINDOW_CLOSE(RemainingGoals(), price);
  }
}

void OutOfMovesWindow::ExitGame() {
  GameFacade::InstanceScene->Topic<FailSequence>().GiveUp();
  Close();
}

std::map<int, int> OutOfMovesWindow::RemainingGoals() { return CollectionManager::Instance()->GetRemainGoal(); }

}  // namespace tovik
