/*
 * Runs the pop-up inbox and the row that it shares with the hall page. A row sends its click to
 * whichever of the two owns it; the owner collects the entry by the row's index, updates what it
 * shows and only then starts the flight. On opening, the list is filled first, because the total
 * and the report both count its rows.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/constants/codes.h"
#include "framework/framework.h"
#include "hall/lives/gifted_life.h"
#include "hall/lives/hall_lives_cell.h"
#include "hall/lives/hall_lives_view.h"
#include "hall/scene/hall_main_scene.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/lives/heart_helper.h"
#include "player/words/word.h"

namespace tovik {

/// The inbox of gifted lives, which are collected one at a time. Its argument is one of `KvConst::LiveWindowFrom`.
class HallLivesWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_lives";

  void OnClickGetLiveBtn(const HallLivesCell& row);
  void OnClickReturnBtn() override { Close(); }

 private:
  static constexpr int kShowEvent = 202491131, kAskEvent = 202491132;
  static constexpr float kPulseScale = 0.8f, kPulseSeconds = 0.1f;

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("noLivesLayer", noLivesLayer);
    bind("livesLayer", livesLayer);
    bind("scroll", scroll);
    bind("totalLivesText", totalLivesText);
    bind("OnClickAskLivesBtn", &HallLivesWindow::OnClickAskLivesBtn);
  }
  void OnShow(const Args& args) override;
  void ShowList();
  void ShowTotal() { totalLivesText->SetText(Word::Format("lives_count", scroll->Count())); }
  void OnClickAskLivesBtn();

  Ref<Node> noLivesLayer, livesLayer;
  Ref<RecyclingList> scroll;
  Ref<Text> totalLivesText;
  std::string _from;
};

TOVIK_COMPONENT(HallLivesCell);
TOVIK_WINDOW(HallLivesWindow);

void HallLivesCell::Reload(RecyclingList&, int, Json entry) {
  helpName->SetText(GiftedLife(entry).Giver());
  message->SetText(GiftedLife(entry).Message());
}

void HallLivesCell::Bind(Binder& bind) {
  bind("icon", _heartTrans);
  bind("title", helpName);
  bind("detail", message);
  bind("OnClickGetLiveBtn", &HallLivesCell::OnClickGetLiveBtn);
}

void HallLivesCell::OnClickGetLiveBtn() {
  // The window is looked for first and the hall page is the fallback, so a row must sit beneath
  // one of them.
  if (const Ref<HallLivesWindow> window = node->GetInParents<HallLivesWindow>())
    return window->OnClickGetLiveBtn(*this);
  node->GetInParents<HallLivesView>()->OnClickGetLiveBtn(*this);
}

void HallLivesWindow::OnShow(const Args& args) {
  _from = args.Get<std::string>();
  ShowList();
  ShowTotal();
  const int count = scroll->Count();
  // With three gifts this reports have_live and 3; with none, no_live and 0.
  BIClientLog::BI_COMMON(kShowEvent, {_from, count == 0 ? "no_live" : "have_live", count, HeartHelper::GetHeart()});
}

void HallLivesWindow::ShowList() {
  const Json inbox = UserInfoModel::Instance().LiveList();
  noLivesLayer->SetActive(inbox.Size() == 0);
  livesLayer->SetActive(inbox.Size() > 0);
  // Setup also runs for an empty inbox, which brings Count() to 0; OnClickGetLiveBtn relies on
  // that to skip the pulse.
  scroll->Setup(inbox);
}

void HallLivesWindow::OnClickGetLiveBtn(const HallLivesCell& row) {
  // The row is about to be reused.
  const Vec3 heartPosition = row._heartTrans->Position();
  if (!GiftedLife::Collect(row.Index())) return;
  ShowList();
  if (scroll->Count() > 0) {
    // The label shrinks to 0.8 in 0.1 seconds, changes its number at the smallest point and
    // springs back to 1. Going from five gifts to four, it thus still reads 5 for the first tenth
    // of a second.
    tween::Sequence()
        .Append(tween::Scale(totalLivesText->node, kPulseScale, kPulseSeconds).SetEase(Ease::InOutBack))
        .AppendCallback(this, [this] { ShowTotal(); })
        .Append(tween::Scale(totalLivesText->node, 1, kPulseSeconds).SetEase(Ease::OutBack));
  }
  GiftedLife::SendCollected(heartPosition);
}

void HallLivesWindow::OnClickAskLivesBtn() {
  const Ref<HallMainScene> hall = HallFacade::instanceScene;
  // The hall turns to the team page only if the window was opened with AddLiveWindow, as the
  // out-of-lives window does. Otherwise the click is just reported and the window closes.
  if (_from == KvConst::LiveWindowFrom::AddLiveWindow && hall && hall->PagetView) {
    hall->PagetView->PageTo(KvConst::PageType::team);
  }
  BIClientLog::BI_COMMON(kAskEvent);
  Close();
}

}  // namespace tovik
