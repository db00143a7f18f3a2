#include "ads/analytics/bi_client_log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"

namespace tovik {
namespace {

constexpr float kTickSeconds = 0.1f, kPopSeconds = 0.25f;

IdleDataModel& Model() { return IdleDataModel::Instance(); }

}  // namespace

/// The main screen's offer of a speed buff, which comes and goes in turns until the day's buffs are used up, and the
/// badge that takes its place while one runs.
class IdleSpeedBuffOffer final : public Component {
 private:
  void Bind(Binder& bind) override {
    bind("btn_speedbuff", btn_speedbuff);
    bind("lod_speedbuff", lod_speedbuff);
    bind("icon_speedbuff", icon_speedbuff);
    bind("text_bufftime", text_bufftime);
    bind("OnClickSpeedBuff", &IdleSpeedBuffOffer::OnClickSpeedBuff);
  }

  /// Each visit starts with a wait, and the day's limit holds until the next one.
  void OnEnable() override {
    StartSpeedBuffIconTimer();
    RegisterListener(IDLE_BUFF_CHANGE, this, &IdleSpeedBuffOffer::onBuffChange);
    RegisterListener(IDLE_SPEEDBUFF_VIEW_CLOSE, this, &IdleSpeedBuffOffer::onSpeedBuffViewClose);
  }

  void OnDisable() override {
    RemoveListener(this);
    buff_speedtimer.Cancel();
    speedbuffTimer.Cancel();
  }

  void onSpeedBuffViewClose() { isSpeedbuffTimerPause = false; }

  void StartSpeedBuffIconTimer() {
    Withdraw();
    speedbuffTimer = After(static_cast<float>(Model().Config.SpeedBuffIconInterval),
                           [this] { ShowSpeedBuffIcon(static_cast<float>(Model().Config.SpeedBuffIconDuration)); });
  }

  void ShowSpeedBuffIcon(float duration) {
    if (!Model().CanGetSpeedBuff()) return;
    tween::Kill(btn_speedbuff);
    btn_speedbuff->SetActive(true);
    tween::Scale(btn_speedbuff, 1, kPopSeconds);
    isSpeedbuffTimerPause = false;
    speedbuffRemainTime = duration;
    lod_speedbuff->SetFill(1);
    speedbuffTimer = Every(kTickSeconds, [this, duration] { CountDown(duration); });
    BIClientLog::IDLE_SPEEDBUFF_SHOW(Model().InBuildingLevel, Model().Diamond, ++Model().SpeedBuffShowTimes);
  }

  void CountDown(float duration) {
    if (!isSpeedbuffTimerPause) speedbuffRemainTime -= kTickSeconds;
    if (speedbuffRemainTime < 0) StartSpeedBuffIconTimer();
    lod_speedbuff->SetFill(speedbuffRemainTime > 0 ? speedbuffRemainTime / duration : 0);
  }

  /// Ends the offer, or the wait for it.
  void Withdraw() {
    speedbuffTimer.Cancel();
    speedbuffRemainTime = 0;
    tween::Kill(btn_speedbuff);
    tween::Scale(btn_speedbuff, 0, kPopSeconds).OnComplete(this, [this] { btn_speedbuff->SetActive(false); });
  }

  void OnClickSpeedBuff() {
    const auto log = [this](auto event) {
      event(Model().InBuildingLevel, Model().Diamond, Model().SpeedBuffShowTimes, Model().SpeedBuffClickTimes,
            static_cast<int>(speedbuffRemainTime));
    };
    BIClientLog::IDLE_HOME_BTN("speedup");
    ++Model().SpeedBuffClickTimes;
    log(BIClientLog::IDLE_SPEEDBUFF_VIEW_SHOW);
    PopupWindow("IdleSpeedBuffView");
    isSpeedbuffTimerPause = true;
    log(BIClientLog::IDLE_SPEEDBUFF_CLICK);
  }

  void onBuffChange(BuffType type, float value, int seconds) {
    if (type != BuffType::SpeedUp) return;
    if (value == 1) {
      ShowBuffTime(0);
      icon_speedbuff->SetActive(false);
      StartSpeedBuffIconTimer();
    } else if (seconds > 0) {
      ShowBuffTime(seconds);
      icon_speedbuff->SetActive(true);
      Withdraw();
    }
  }

  /// And counts on down from there.
  void ShowBuffTime(int seconds) {
    text_bufftime->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
    buff_speedtimer.Cancel();
    if (seconds > 0) buff_speedtimer = After(1, [this, seconds] { ShowBuffTime(seconds - 1); });
  }

  Ref<Node> btn_speedbuff, icon_speedbuff;
  Ref<Image> lod_speedbuff;
  Ref<Text> text_bufftime;

  /// The wait for the next offer, or the offer's countdown.
  Timer speedbuffTimer;
  Timer buff_speedtimer;
  float speedbuffRemainTime = 0;
  /// While the offer's window is open.
  bool isSpeedbuffTimerPause = false;
};

TOVIK_COMPONENT(IdleSpeedBuffOffer);

}  // namespace tovik
