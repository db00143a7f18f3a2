/*
 * Shows the star count against the chest's goal, and counts it up as won stars land. SetShowData
 * picks the count to start from, GainStar adds one for each landing, and ShowCount draws the
 * label, the fill and the ready state. The count on show is also kept in the running data's
 * hallBoxStar, from which SetShowData resumes after a win.
 */
#include "tournaments/chests/star_chest_btn.h"

#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "hall/scene/hall_main_scene.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/running/game_running_data.h"
#include "tournaments/chests/chest_goals.h"

namespace tovik {
namespace {

constexpr int kFirstLevel = 3, kLastGuideLevel = 9;

int Goal() { return LayerConfigModel::Instance().StarChestGoal(); }
int& RememberedStars() { return GameRunningData::Instance().lastHallData.hallBoxStar; }

// With 12 stars owned after winning 3, and nothing remembered (a negative value), this gives 9,
// and three landings bring it to 12.
int StarsToShow() {
  const LastGameData& last = GameRunningData::Instance().lastGameData;
  if (!last.winFlag) return ChestGoals::StarCount();
  // Nothing is remembered of a hall that has not been seen yet.
  return RememberedStars() >= 0 ? RememberedStars() : ChestGoals::StarCount() - std::max(last.gainStar, 0);
}

}  // namespace

TOVIK_COMPONENT(StarChestBtn);

void StarChestBtn::Bind(Binder& bind) {
  ChestBtnBase::Bind(bind);
  bind("fill", fill);
  bind("partice", partice);
  bind("OnClick", &StarChestBtn::OnClick);
}

void StarChestBtn::OnCreate() {
  Instance = this;
  // The stars fly from the home page's play button.
  Listen(NOTICE_PLAY_STAR, [this] {
    levelBtnTrans = HallMainScene::FindNode("levelBtn");
    // WinStarWindow reads the position of both nodes, so this button stands in for a missing play
    // button.
    if (!levelBtnTrans) levelBtnTrans = node;
    PopupWindow("WinStarWindow", {node, levelBtnTrans});
  });
  Listen(NOTICE_BACK_TO_HALL, &StarChestBtn::SetShowData);
  Listen(NOTICE_USER_INFO_CHANGE, &StarChestBtn::SetShowData);
  Listen(NOTICE_STAR_REACH_END, &StarChestBtn::GainStar);
  SetShowData();
  SetActive(UserInfoModel::Instance().currentLevel() >= kFirstLevel);
}

void StarChestBtn::SetShowData() {
  cacheStarCount = StarsToShow();
  if (cacheStarCount == 0) ChestGoals::AdoptStarGoal();
  // Read after the adoption, so that the label shows the goal that then holds.
  maxStarCount = Goal();
  ShowCount();
}

void StarChestBtn::ShowCount() {
  label->SetText(fmt::format("{}/{}", cacheStarCount, maxStarCount));
  // The lower bound of 1 avoids a division by zero; 25 of 20 stars still fill just the whole bar.
  fill->SetFill(std::clamp(static_cast<float>(cacheStarCount) / std::max(maxStarCount, 1), 0.f, 1.f));
  ShowReady(cacheStarCount >= maxStarCount, ReadyLoop::Queue);
}

void StarChestBtn::GainStar() {
  RememberedStars() = ++cacheStarCount;
  ShowCount();
  // Equality, so that only the star that reaches the goal starts this: 20 of 20 does, 21 of 20
  // does not.
  if (cacheStarCount == maxStarCount) {
    PlayReadyLoop();
    if (UserInfoModel::Instance().currentLevel() <= kLastGuideLevel) ShowGuide("Star");
  }
  // Stars land 0.15 seconds apart but a punch lasts 0.4, so the earlier one is ended first.
  tween.Complete();
  tween = tween::Sequence().Append(tween::Scale(node, 0.9f, 0.2f)).Append(tween::Scale(node, 1, 0.2f));
  partice->SetActive(false);
  partice->SetActive(true);
}

void StarChestBtn::OnClick() {
  NoteTap("StarChestBtn");
  if (ChestGoals::StarCount() < Goal()) {
    PopupWindow("HallStarChestWindow");
  } else {
    // The surplus carries over: 23 stars at a goal of 20 leave 3. It is worked out before the
    // window opens, from the count and goal of the full chest.
    RememberedStars() = ChestGoals::StarCount() - Goal();
    PopupWindow("OpenChestWindow", KvConst::PROP_FROM::STAR_CHEST);
    if (const int pending = ChestGoals::PendingStarGoal()) maxStarCount = pending;
  }
  ShowReady(false);
}

}  // namespace tovik
