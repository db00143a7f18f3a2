#include "ads/analytics/bi_client_log.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "hall/lives/gifted_life.h"
#include "hall/scene/hall_main_scene.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/lives/heart_helper.h"
#include "player/props/prop_info.h"
#include "player/words/word.h"

namespace tovik {

/// One gifted life in the list, with the button that collects it.
class HallLivesCell final : public ListCell {
 public:
  void Reload(RecyclingList&, int, Json entry) override {
    helpName->SetText(GiftedLife(entry).Giver());
    message->SetText(GiftedLife(entry).Message());
  }

  Ref<Node> heartTrans;

 private:
  void Bind(Binder& bind) override {
    bind("icon", heartTrans);
    bind("title", helpName);
    bind("detail", message);
    bind("OnClickGetLiveBtn", &HallLivesCell::OnClickGetLiveBtn);
  }
  void OnClickGetLiveBtn();

  Ref<Text> helpName, message;
};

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
  std::string from;
};

TOVIK_COMPONENT(HallLivesCell);
TOVIK_WINDOW(HallLivesWindow);

void HallLivesCell::OnClickGetLiveBtn() { node->GetInParents<HallLivesWindow>()->OnClickGetLiveBtn(*this); }

void HallLivesWindow::OnShow(const Args& args) {
  from = args.Get<std::string>();
  ShowList();
  ShowTotal();
  const int count = scroll->Count();
  BIClientLog::BI_COMMON(kShowEvent, {from, count == 0 ? "no_live" : "have_live", count, HeartHelper::GetHeart()});
}

void HallLivesWindow::ShowList() {
  const Json inbox = UserInfoModel::Instance().LiveList();
  noLivesLayer->SetActive(inbox.Size() == 0);
  livesLayer->SetActive(inbox.Size() > 0);
  scroll->Setup(inbox);
}

void HallLivesWindow::OnClickGetLiveBtn(const HallLivesCell& row) {
  if (!HeartHelper::AddOneHeart()) return ShowToast(Word::GetWord("Tips_lives_full"));
  // The row is about to be reused.
  const Vec3 heartPosition = row.heartTrans->Position();
  GiftedLife::Remove(row.Index());
  GameSetting::PlayEffect("ui_life_collect");
  ShowList();
  tween::Sequence()
      .Append(tween::Scale(totalLivesText->node, kPulseScale, kPulseSeconds).SetEase(Ease::InOutBack))
      .AppendCallback(this, [this] { ShowTotal(); })
      .Append(tween::Scale(totalLivesText->node, 1, kPulseSeconds).SetEase(Ease::OutBack));

  using KvConst::PROP_ID::HEART;
  SendNotification(NOTICE_GET_HEART_POS, heartPosition);
  // A count below 1 stands for a life that goes from the inbox to the top bar.
  SendNotification(NOTICE_PROPS_CHANGE, PropChanges{{HEART, {{.propId = HEART, .count = -1}}}});
  SendNotification(NOTICE_GIFT_LIFE_CHANGE);
}

void HallLivesWindow::OnClickAskLivesBtn() {
  if (from == KvConst::LiveWindowFrom::AddLiveWindow && HallFacade::instanceScene) {
    HallFacade::instanceScene->PagetView->PageTo(KvConst::PageType::team);
  }
  BIClientLog::BI_COMMON(kAskEvent);
  Close();
}

}  // namespace tovik
