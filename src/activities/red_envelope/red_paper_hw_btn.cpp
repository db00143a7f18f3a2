#include "activities/red_envelope/red_envelope.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/animation/animator.h"
#include "engine/effects/particle_emitter.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "level_screens/facade/game_facade.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/running/game_running_data.h"

namespace tovik {
namespace {

using namespace RedEnvelope;

constexpr float kAttentionSeconds = 10;

}  // namespace

/// The red envelope on the home page: opens the envelope that a marked win has earned, and the balance on a tap.
class RedPaperHwBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("receive_obj", receiveObj);
    bind("receive_obj/label", receiveCount);
    bind("parts", parts);
    bind("ani", ani);
    bind("OnClickBtn", &RedPaperHwBtn::OnClickBtn);
  }

  void OnCreate() override {
    Listen(NOTICE_USERLAYER_CHANGE, [this] { Init(); });
    Listen(NOTICE_ALL_PROP_REACH_END, &RedPaperHwBtn::GetRedbagAni);
    Listen(NOTICE_PROP_EDBAG_UPDATE_UI, &RedPaperHwBtn::UpdatePropRedbagUI);
    Init();
  }

  void Init(const Args& = {}) override {
    model = &Model();
    SetActive(model->RedPaperSwitch());
    if (!model->RedPaperSwitch()) return;
    _runningData = &GameRunningData::Instance();
    receiveObj->SetActive(false);
    parts->SetActive(false);
    // A new layer sets the button up again; while the switch is off, the listener of an earlier set-up stays.
    RemoveListener(NOTICE_SHOW_RED_PAPER_HW_WINDOW, this);
    Listen(NOTICE_SHOW_RED_PAPER_HW_WINDOW, &RedPaperHwBtn::AutoShowAniAndWindow);
    UpdatePropRedbagUI();
  }

  /// The items themselves are kept as they are granted, so an item whose flight is cut short is not lost; the
  /// flight's end only lights the badge.
  void GetRedbagAni(const std::vector<int>& propIds, KvConst::PROP_FROM, Ref<Node>) {
    for (const int propId : propIds) {
      if (propId == KvConst::PROP_ID::PROP_REDBAG && node->IsActiveSelf()) receiveObj->SetActive(true);
    }
  }

  void UpdatePropRedbagUI() {
    if (GameRunningData::Instance().isGaming) return;
    const int waiting = RedPaperConfigModel::PropRedbagFrom().Size();
    receiveObj->SetActive(waiting > 0);
    receiveCount->SetText(std::to_string(waiting));
  }

  void OnUpdate() override {
    if ((delta += Clock::Delta()) < kAttentionSeconds) return;
    if (BaseWindow::topWindow || GameRunningData::Instance().isGaming) {
      delta = 0;
    } else {
      PlayBtnAnimate();
    }
  }

  void PlayBtnAnimate() {
    parts->SetActive(true);
    ParticleEmitter::PlayAll(parts);
    ani->SetEnabled(true);
    ani->Play("Redbaghw_icon");
    delta = 0;
  }

  /// Releases the queue exactly once, now or when the envelope closes.
  void AutoShowAniAndWindow() {
    try {
      if (MonthActivityHelper::IsInSideLevel()) return HallFacade::DoNextTask(true);
      PlayBtnAnimate();
      if (std::exchange(hasShow, true)) return HallFacade::DoNextTask(true);
      if (!Model().CheckLevelHallCanShowRedPaper(UserInfoModel::Instance().currentLevel()) ||
          IsWindowOpen("HallGuideWindow") || !PopupWindow("RedPaperHwOpenWindow")) {
        HallFacade::DoNextTask(true);
      }
    } catch (const std::exception&) {
      HallFacade::DoNextTask(true);
    }
  }

  void OnClickBtn() {
    BIClientLog::REDBAG_CLICK_BTN(GameFacade::InstanceScene ? "1" : "0", "0");
    PopupWindow("RedPaperHwOpen2Window");
  }

  Ref<Node> receiveObj, parts;
  Ref<Text> receiveCount;
  Ref<Animator> ani;
  RedPaperConfigModel* model = nullptr;
  GameRunningData* _runningData = nullptr;
  float delta = 0;
  bool hasShow = false;
};
TOVIK_COMPONENT(RedPaperHwBtn);

}  // namespace tovik
