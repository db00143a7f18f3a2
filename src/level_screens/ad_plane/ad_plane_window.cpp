/*
 * Shows the boosters the plane offers and plays the video that earns them. OnShow fills one cell
 * for each booster from the map it is given. The ad button first checks that the board has a free
 * cube, then plays the video; its reward callback sends the success notice and closes the window.
 * However the window closes, OnClose sends the notice that sets the plane flying again.
 */
#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/skill.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "level_screens/ad_plane/ad_plane_btn.h"
#include "player/words/word.h"
#include "rules/board/level_manager.h"

namespace tovik {

/// The plane's offer. Its argument is the reward, a map of booster id to count; the plane delivers it.
class ADPlaneWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/ad_plane";

 private:
  static constexpr char kWindow[] = "ad_plane";
  // The order matters: the cells under "layout" and the "itemCount" texts are matched to these ids
  // by index, so the prefab must list them the same way and have at least as many.
  static constexpr std::array propIds{KvConst::PROP_ID::ROCKET, KvConst::PROP_ID::BOMB, KvConst::PROP_ID::DISCO};
  /// The pictures are smaller the more there are.
  static constexpr float kCellBase = 250, kCellStep = 50;

  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override { SendNotification(NOTICE_AD_PLANE_WINDOW_CLOSE); }
  void OnClickAdBtn();
  void OnClickCloseBtn();

  std::vector<Ref<Node>> rewardNodes;
  std::vector<Ref<Text>> itemCounts;
};

TOVIK_WINDOW(ADPlaneWindow);

void ADPlaneWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind.Children("layout", rewardNodes);
  bind.All("itemCount", itemCounts);
  bind("OnClickAdBtn", &ADPlaneWindow::OnClickAdBtn);
  bind("OnClickCloseBtn", &ADPlaneWindow::OnClickCloseBtn);
}

void ADPlaneWindow::OnShow(const Args& args) {
  // A local map, so that `reward[id]` may add a zero for a missing booster without touching the
  // map of the plane.
  auto reward = args.Get<std::map<int, int>>();
  const auto shown = std::ranges::count_if(propIds, [&](int id) { return reward[id] > 0; });
  // One booster gives cells of 200, two give 150 and three give 100.
  const float cell = kCellBase - kCellStep * shown;
  for (size_t i = 0; i < propIds.size(); ++i) {
    // A booster with a count of 0 only has its cell hidden; size and text are set regardless,
    // which keeps the indices in step.
    rewardNodes.at(i)->SetActive(reward[propIds[i]] > 0);
    rewardNodes.at(i)->SetSize({cell, cell});
    itemCounts.at(i)->SetText(fmt::format("x{}", reward[propIds[i]]));
  }
  BIClientLog::REWARD_AD_BUTTON_SHOW(kWindow);
}

void ADPlaneWindow::OnClickAdBtn() {
  const auto deliver = [this] {
    // Sent before Close, so the plane has counted the video and dropped the boosters by the time
    // the closing notice restarts its flight.
    SendNotification(NOTICE_AD_PLANE_PLAY_SUCCESS);
    Close();
  };
  const auto isFreeCube = [](Ref<Slot> cell) { return cell->IsBall() && !cell->isCovered && !cell->isChoose; };
  // A cube is free if it is a ball, not covered and not chosen. With none on the board, no video
  // is played, and the window stays open behind the toast.
  if (std::ranges::any_of(LevelManager::slots, isFreeCube)) {
    RewardedAd{
        .window = kWindow, .placement = ADPlaneBtn::Placement(), .onReward = deliver, .log = AdRewardLog::Success}
        .Play(this);
  } else {
    ShowToast(Word::GetWord("ToyPlane_tip"));
  }
  // Logged on both paths, so a click refused for lack of a free cube counts as well.
  BIClientLog::REWARD_AD_BUTTON_CLICK(kWindow, openTime);
}

void ADPlaneWindow::OnClickCloseBtn() {
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(kWindow, "close_btn");
  Close();
}

}  // namespace tovik
