#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/player.h"
#include "framework/framework.h"
#include "player/hall_facade/hall_facade.h"
#include "player/master_match/master_match_helper.h"
#include "player/master_match/master_match_model.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"
#include "shell/network/tcp.h"

namespace tovik {

/// The master match on the home page, shown while stages are played in place of levels: the time left and the
/// player's rank.
class MasterMatchBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("countDown", countDown);
    bind("textRank", textRank);
    bind("rankBadge", rankBadge);
    bind("OnClick", &MasterMatchBtn::OnClick);
  }

  void OnCreate() override {
    Listen(NOTICE_MASTER_DATA_UPDATE, &MasterMatchBtn::ChangeBtnStatus);
    Listen(NOTICE_BACK_TO_HALL, &MasterMatchBtn::ChangeBtnStatus);
    Listen(NOTICE_SHOW_WINDOW_MASTER_START, &MasterMatchBtn::OnAutoShow);
    // Until there is an end to count to: a countdown that ends tells every other button.
    countDown->Stop();
  }
  void OnFirstFrame() override { ChangeBtnStatus(); }

  void ChangeBtnStatus() {
    const MasterMatchModel& match = MasterMatchModel::Instance();
    SetActive(MasterMatchHelper::isPlayMaster());
    if (!MasterMatchHelper::isPlayMaster()) return countDown->Stop();
    countDown->SetEndTime(match.GetLong("end_time"));
    const int ranking = match.GetInt("ranking");
    textRank->SetText(ranking != 0 ? std::to_string(ranking) : "");
    rankBadge->SetActive(ranking != 0);
  }

  void OnClick() {
    BIClientLog::HALL_BTN_CLICK("MasterMathBtn");
    if (!TCP::IsConnected()) return ShowToast(Word::GetWord("Tips_wrongcnt"));
    PopupWindow(MasterMatchModel::Instance().GetStatus() > MasterMatchStatus::noJoin ? "MasterMatchWindow"
                                                                                     : "MasterNoMatchWindow");
  }

  void OnAutoShow() {
    const bool wasOnline = TCP::IsConnected();
    // Offline, the gate only explains itself and logs in again; the queue must go on all the same.
    if (!MasterMatchHelper::CheckCanPlayLevel() && !wasOnline && !IsWindowOpen("MasterMatchWindow")) {
      HallFacade::DoNextTask(true);
    }
  }

  Ref<CountDownTimer> countDown;
  Ref<Text> textRank;
  Ref<Node> rankBadge;
};
TOVIK_COMPONENT(MasterMatchBtn);

}  // namespace tovik
