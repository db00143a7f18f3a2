/*
 * Shows the calendar, counts the won days into the key bar and sends taps on to a day's level or a
 * chest's window. OnShow fills the cells and holds back a key that was just won; PlayKeyAni flies
 * it to the bar, and OnHitGoal puts it back into the count. UpdateUI is the one place that draws
 * the bar and the chests, and it also unlocks chests for the count it is given. Closing sends a
 * notice on which the button on the home page evaluates the cycle again.
 */
#include "activities/month_activity/month_activity.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/effects/particle_emitter.h"
#include "engine/ui/image.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/guide.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/running/game_running_data.h"
#include "player/words/word.h"
#include "rules/level/level_loader.h"

namespace tovik {
namespace {

using namespace MonthActivity;
namespace Status = KvConst::MonthActivityStatus;
constexpr int kDays = MonthActivityHelper::kDays, kChests = MonthActivityHelper::kChests;

}  // namespace

/// One day of the calendar: locked until its day, then playable until it is won.
class MonthActivityCell final : public Component {
 public:
  // Exactly one of the three faces shows. With today at 3, day 2 is unlocked, day 3 is today's and
  // day 4 is locked. Today may also lie past the last day, and then all cells show as unlocked.
  void Init(int day, int todayIndex) {
    index = day;
    today = todayIndex;
    lockObj->SetActive(today < day);
    todayObj->SetActive(day == today);
    unlockObj->SetActive(day < today);
    keyObj->SetScale(kKeyScale);
    for (const Ref<Text>& label : {lockText, unlockText}) label->SetText(std::to_string(day));
    todayText->SetText(std::to_string(day));
  }

  void ShowKey(bool isShown) { keyObj->SetActive(isShown); }
  Ref<Node> Key() const { return keyObj; }

 private:
  static constexpr float kKeyScale = 0.4f;

  void Bind(Binder& bind) override {
    bind("lockObj", lockObj);
    bind("unlockObj", unlockObj);
    bind("todayObj", todayObj);
    bind("keyObj", keyObj);
    bind("lockText", lockText);
    bind("unlockText", unlockText);
    bind("todayText", todayText);
    bind("OnClickBtn", &MonthActivityCell::OnClickBtn);
  }

  void OnClickBtn() {
    SendNotification(NOTICE_GUIDE_FINISH);
    const std::string click = fmt::format("monthActivityBtn_day_{}", index);
    // This test comes first, so that after the cycle no day can be played, not even one that was
    // never won.
    if (today > kDays) {
      BIClientLog::HALL_BTN_CLICK(click + "_finished");
      return ShowToast(Word::GetWord("Tips_acti_end"));
    }
    // The key's visibility stands for a won day, so ShowKey also decides whether a tap can start
    // the level. With isGm a won day can be played again.
    if (keyObj->IsActiveSelf() && !MonthActivityHelper::isGm) return ShowToast(Word::GetWord("SQ30day_key"));
    if (today < index) {
      ShowToast(Word::Format("SQ30day_unopen", index - today));
    } else {
      BIClientLog::HALL_BTN_CLICK(click + (index == today ? "_today" : "_past"));
      // The day is marked before the load and unmarked if the load fails, so a failed load leaves
      // no side level set.
      MonthActivityHelper::SetInSideLevel(true, index);
      // A level that does not load must not be offered: the calendar stays.
      if (LevelLoader::LoadLevel()) {
        PopupWindow("HallGameTipWindow");
      } else {
        MonthActivityHelper::SetInSideLevel(false, 0);
      }
    }
    // Sent after a load, a failed load and a tap on a locked day alike; only the early returns
    // above skip it.
    SendNotification(NOTICE_CHANGE_LEVEL_MODEL);
  }

  int index = 0, today = 0;
  Ref<Node> lockObj, unlockObj, todayObj, keyObj;
  Ref<Text> lockText, unlockText, todayText;
};
TOVIK_COMPONENT(MonthActivityCell);

/// The calendar of the 30-day activity, its bar of keys and its three chests.
class MonthActivityWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/MonthActivity";

  // Goes the same way as the close button, so that the notice to the home page is sent here too.
  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind.All("day", cells);
    bind.All("chest", chests);
    bind.All("chestOpen", chestsOpen);
    bind.All("chestParts", parts);
    bind.All("chestBtn", chestBtns);
    bind.All("chestTarget", targetText);
    bind("title", title);
    bind("slider/fill", slider);
    bind("slider/label", keyCountText);
    bind("keyAni", keyAni);
    bind("keyAni/keyMotion", keyMotion);
    bind("endTrans", endTrans);
    bind("tailEfx", tailEfx);
    bind("keyAniBottom", keyAniBottom);
    bind("keyBottomImage", keyBottomImage);
    bind("aniTime", aniTime);
    bind("appearDelay", appearDelay);
    bind("moveDelay", moveDelay);
    bind("scaleMax", scaleMax);
    bind("maxScaleTime", maxScaleTime);
    bind("OnClickCloseBtn", &MonthActivityWindow::OnClickCloseBtn);
    bind("OnClickHelpBtn", &MonthActivityWindow::OnClickHelpBtn);
    bind("OnClickChestBtn", &MonthActivityWindow::OnClickChestBtn);
  }

  void OnShow(const Args&) override {
    data = Data();
    // With isGm the last day counts as today, which unlocks the whole calendar without ending it.
    today = MonthActivityHelper::isGm ? kDays : MonthActivityHelper::GetTodayIndex();
    keyCount = 0;
    const std::vector<int> won = Data().GetInts("hasWinArray");
    // Stops at the shorter of the cycle and the bound cells, so a prefab with fewer cells is not
    // read past its end.
    for (int day = 1; day <= std::min<int>(kDays, std::ssize(cells)); ++day) {
      MonthActivityCell& cell = *cells[day - 1];
      const int i = day - 1;
      // Fills rows of five from the top left. Day 1 lands at (-260, 345); day 8 has i = 7, which
      // is column 2 and row 1, and lands at (0, 205).
      cell.node->SetLocalPosition(
          {kColumnStep * (i % kColumns) - kLeftColumn, kRowStep * (kMiddleRow - i / kColumns) - 5, 0});
      cell.Init(day, today);
      // The stored array may be shorter than the cycle, hence the size check. Days after today
      // show no key and are not counted, whatever is stored for them.
      const bool hasKey = day - 1 < std::ssize(won) && won[day - 1] == 1 && day - 1 < today;
      cell.ShowKey(hasKey);
      keyCount += hasKey;
    }
    LastGameData& last = GameRunningData::Instance().lastGameData;
    const int flown = MonthActivityHelper::SideLevelIndex();
    // The loop above has already counted the new key, so it is hidden and taken off again. With
    // seven days won the bar opens at 6, and OnHitGoal brings it to 7 when the key lands.
    if (last.needPlayKeyAni && flown >= 1 && flown <= std::ssize(cells)) {
      cells[flown - 1]->ShowKey(false);
      --keyCount;
      After(appearDelay, [this, flown] { PlayKeyAni(cells[flown - 1]); });
    }
    // `last` refers to the shared game data, so the key flies only once. While this flag is up
    // during a running cycle the home page button leaves the chests alone; once it is down, the
    // button unlocks them from the stored count again.
    last.needPlayKeyAni = false;
    title->SetText(today > kDays ? Word::GetWord("Finished") : Word::Format("SQ30day_ads_tit", today));
    for (int chest = 0; chest < std::min<int>(kChests, std::ssize(targetText)); ++chest) {
      targetText[chest]->SetText(std::to_string(ChestTarget(chest)));
    }
    // The first drawing sets the bar at once; only a landing key makes it glide.
    UpdateUI(keyCount, false);
    // The guide shows on the first day only, and the stored mark keeps it from coming back when
    // the window is opened again.
    if (today == 1 && Data().GetInt("hasGuideWindow") == 0 && !cells.empty()) {
      LiftCanvas(cells[0]->node);
      PopupWindow("HallGuideWindow", {std::string("monthActivityWindow"), cells[0]->node});
      BIClientLog::MONTH_ACTIVITY_GUIDE_SHOW("Window", Data().GetString("sn"));
      Data().Set("hasGuideWindow", 1);
      UserInfoModel::Instance().Save();
    }
  }

  // Draws the bar, its label and the chests for a number of keys; 6 of 30 fill the bar to 0.2.
  void UpdateUI(int keys, bool isTweened) {
    const float fill = static_cast<float>(keys) / kDays;
    // Stops a glide that is still running, which would otherwise go on writing its own value over
    // the new fill.
    tween::Kill(slider);
    if (isTweened) {
      tween::Property(
          slider, [this] { return slider->Fill(); }, [this](float value) { slider->SetFill(value); }, fill,
          kBarSeconds);
    } else {
      slider->SetFill(fill);
    }
    keyCountText->SetText(fmt::format("{}/{}", keys, kDays));
    // Must run before the states are read below, so that a chest whose target is reached now shows
    // as openable in this same pass.
    UnlockReachedChests(keys);
    for (int chest = 0; chest < std::min<int>(kChests, std::ssize(chests)); ++chest) {
      const int status = ChestStatus(chest);
      chests[chest]->node->SetActive(status != Status::hasOpen);
      chestsOpen[chest]->SetActive(status == Status::hasOpen);
      parts[chest]->SetActive(status == Status::Unlock);
      if (status == Status::Unlock) {
        chests[chest]->SetEnabled(true);
        // A clip that is already playing is left alone, so that a refresh does not make the chest
        // jump back to its start.
        if (chests[chest]->CurrentClip() != kChestClip) chests[chest]->Play(kChestClip);
        ParticleEmitter::PlayAll(parts[chest]);
      } else {
        chests[chest]->SetEnabled(false);
      }
    }
  }

  // The key first plays its clip on top of its day, and after moveDelay it flies to the bar.
  void PlayKeyAni(Ref<MonthActivityCell> cell) {
    if (!cell) return;
    const Vec3 start = cell->Key()->Position();
    keyAni->SetPosition(start);
    keyAni->SetScale(1);
    keyAni->SetActive(true);
    tailEfx->SetActive(false);
    keyMotion->SetEnabled(true);
    keyMotion->Play(kKeyClip);
    After(moveDelay, [this, cell] {
      // The cell is checked again because it may have gone during the delay. Its own key appears
      // as the flying one leaves, so the day is not left empty.
      if (cell) cell->ShowKey(true);
      const Vec3 end = endTrans->Position();
      tailEfx->SetActive(true);
      // Different eases for the two axes bend the path into a curve. With the defaults the key
      // grows to 2 within 0.75 seconds and shrinks back to 1 by 1.5, just as it lands. The
      // shrinking starts at half of aniTime whatever maxScaleTime is, so the two scalings meet
      // exactly only at 0.5.
      tween::Sequence()
          .Append(tween::MoveY(keyAni, end.y, aniTime).SetEase(Ease::InBack))
          .Join(tween::MoveX(keyAni, end.x, aniTime).SetEase(Ease::InQuart))
          .Join(tween::Scale(keyAni, scaleMax, maxScaleTime * aniTime))
          .Insert(aniTime * 0.5f, tween::Scale(keyAni, 1, (1 - maxScaleTime) * aniTime))
          .OnComplete(this, [this] { OnHitGoal(); })
          .SetTarget(keyAni);
    });
  }

  void OnHitGoal() {
    // Gives back the key that OnShow took off, before UpdateUI uses the count.
    ++keyCount;
    keyAni->SetActive(false);
    keyAniBottom->node->SetActive(true);
    keyAniBottom->Play(kKeyClip, {.from = kBottomClipStart});
    // The static key makes way for the animated one for a second, so the two are not seen
    // together.
    keyBottomImage->SetActive(false);
    After(1, [this] {
      keyBottomImage->SetActive(true);
      keyAniBottom->node->SetActive(false);
    });
    UpdateUI(keyCount, true);
  }

  void OnClickChestBtn(int chest) {
    try {
      const int status = ChestStatus(chest);
      const std::string number = std::to_string(chest + 1), keys = std::to_string(keyCount);
      const std::string day = std::to_string(today);
      if (status == Status::locked) {
        ShowToast(Word::GetWord("SQ30day_Chunlocked"));
        BIClientLog::MONTH_ACTIVITY_CHEST_CLICK(number, "locked", keys, day);
      } else if (status == Status::hasOpen) {
        ShowToast(Word::GetWord("SQ30day_CHopened"));
        BIClientLog::MONTH_ACTIVITY_CHEST_CLICK(number, "hasOpened", keys, day);
      } else {
        for (const Ref<Node>& effect : parts) effect->SetActive(false);
        // The source is the first chest's value plus the index, so the values for the chests must
        // follow each other in the enum in chest order. The piggy bank looks up the names of these
        // sources to decide whether coins also go into it.
        PopupWindow("OpenChestWindow",
                    static_cast<KvConst::PROP_FROM>(static_cast<int>(KvConst::PROP_FROM::Month_chest1) + chest));
        BIClientLog::MONTH_ACTIVITY_CHEST_CLICK(number, "unlock", keys, day);
        // The chest window releases the queue.
        [[maybe_unused]] const Callback<> dropped = KeepQueue();
        OnClickCloseBtn();
      }
    } catch (const std::exception& error) {
      Errors::Record(error.what());
    }
  }

  // On the notice the home page button unlocks chests from the stored keys, so closing before the
  // key has landed costs no chest. It also redraws the red point and may end a finished cycle.
  void OnClickCloseBtn() {
    Close();
    SendNotification(NOTICE_MONTH_ACTIVITY_CHEST_STATUS_CHANGE);
    BIClientLog::HALL_BTN_CLICK("monthActivityBtn_Close");
  }

  void OnClickHelpBtn() {
    PopupWindow("MonthActivityHelpWindow");
    BIClientLog::HALL_BTN_CLICK("monthActivityBtn_Help");
  }

  static constexpr float kBarSeconds = 0.5f, kBottomClipStart = 0.1f;
  static constexpr int kColumns = 5;
  // Centres the grid: five columns run from -260 to 260, and the middle of six rows lies at 2.5.
  static constexpr float kColumnStep = 130, kLeftColumn = 260, kRowStep = 140, kMiddleRow = 2.5f;
  static constexpr std::string_view kKeyClip = "UIeffect_challenge_star", kChestClip = "UIeffect_challenge_chest";

  std::vector<Ref<MonthActivityCell>> cells;
  std::vector<Ref<Animator>> chests;
  std::vector<Ref<Node>> chestsOpen, parts, chestBtns;
  /// The player's cycle.
  Json data;
  std::vector<Ref<Text>> targetText;
  Ref<Text> title, keyCountText;
  Ref<Image> slider;
  Ref<Node> keyAni, endTrans, tailEfx, keyBottomImage;
  Ref<Animator> keyMotion, keyAniBottom;
  int today = kDays, keyCount = 0;
  // Fallbacks for values that Bind can take from the prefab. All are seconds except scaleMax, a
  // scale, and maxScaleTime, a share of aniTime. With these a new key lands 0.5 + 0.8 + 1.5 = 2.8
  // seconds after the window shows.
  float aniTime = 1.5f, appearDelay = 0.5f, moveDelay = 0.8f, scaleMax = 2, maxScaleTime = 0.5f;
};
TOVIK_WINDOW(MonthActivityWindow);

/// The rules of the 30-day activity.
class MonthActivityHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/monthactivity_help";
};
TOVIK_WINDOW(MonthActivityHelpWindow);

}  // namespace tovik
