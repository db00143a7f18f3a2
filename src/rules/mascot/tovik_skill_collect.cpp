/*
 * Runs the mascot's meter from the first collected piece to the blast. Arriving pieces raise the
 * count; a full meter waits until the board is at rest, then throws by itself or offers an
 * advertisement. A throw winds up, picks a target, flies and goes off, after which the meter
 * starts again from zero. Holds on the fall manager keep the level and the player's taps waiting
 * meanwhile, so each path out of a throw has to give them back.
 */
#include "rules/mascot/tovik_skill_collect.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/vexra_controller.h"
#include "board/mascot_bomb/tovik_bomb.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/skill.h"
#include "framework/framework.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_play.h"
#include "rules/constants/collect_ani_config.h"
#include "rules/goals/collect_animation.h"
#include "rules/goals/collection_manager.h"
#include "rules/level/level.h"
#include "rules/mascot/skill_meter_face.h"

namespace tovik {
namespace {

namespace Flight = Const::CollectAniConfig::TOVIK_SKILL_BOMB;

/// The mascot's wind-up.
constexpr float kThrowDelay = 0.46f;
constexpr std::string_view kAdWindow = "TovikSkillAdWindow";

// No running level counts as over, which spares callers a null check.
bool IsLevelOver() { return !LevelPlay::running || LevelPlay::running->IsFinish(); }
bool AreGoalsCovered() { return CollectionManager::Instance()->CheckSuccess(); }
bool IsAdOffered() { return VexraController::Instance().CheckCanShowAD(KvConst::ADBtnPos::MainTovikSkill); }

/// Until the player has seen it once, and not in a run that has shown the last moves' offer. Never on the last move:
/// the out-of-moves window would cover it at once, unseen, and its one showing would be spent.
bool MayOpenOfferUnasked() {
  return !GetModelData(ModelName::kUserInfo).GetBool("game", "tovikSkillHasShow") && !KvConst::AutoShowTovikSkill &&
         LevelManager::MovesLeft() > 0;
}

/// Flies `bomb` straight to `goal`, ever faster.
Tween Hurl(Ref<Node> bomb, Vec2 start, Vec2 goal) {
  const float v = Flight::speed, a = Flight::acceleration, distance = Distance(start, goal);
  // Solves v·t + a·t²/2 = distance for t. With v = 10, a = 20 and a distance of 7.5 it is (20 -
  // 10) / 20 = 0.5 seconds. Without acceleration the speed is taken as at least 1, so a speed of 0
  // cannot divide by zero.
  const float seconds = a > 0 ? (std::sqrt(v * v + 2 * a * distance) - v) / a : distance / std::max(v, 1.f);
  bomb->SetPosition(start);
  bomb->Get<Animator>()->SetSpeed(Flight::rotate_speed);
  const auto place = [=](float t) { bomb->SetPosition(start + (goal - start).Normalized() * (v * t + a * t * t / 2)); };
  // The tweened value is the elapsed time itself, so any ease but linear would distort the
  // acceleration worked out in `place`.
  return tween::Value(0, seconds, seconds, bomb, place).SetEase(Ease::Linear);
}

}  // namespace

TOVIK_COMPONENT(TovikSkillCollect);

void TovikSkillCollect::Bind(Binder& bind) {
  bind.Own(face);
  bind("startTrans", startTrans);
  bind("OnClickAdBtn", &TovikSkillCollect::OnClickAdBtn);
  bind("OnClickHelpBtn", &TovikSkillCollect::OnClickHelpBtn);
}

void TovikSkillCollect::OnCreate() {
  instance = this;
  RegisterListener(NOTICE_TOVIK_SKILL_COLLECT_START, this, [this] { isFall = true; });
  RegisterListener(NOTICE_TOVIK_SKILL_COLLECT_HIT_GOAL, this, &TovikSkillCollect::Collect);
  RegisterListener(NOTICE_FALL_FINISH, this, &TovikSkillCollect::OnFallFinish);
  RegisterListener(NOTICE_TOVIK_SKILL_AD_WINDOW_CLOSE, this, &TovikSkillCollect::OnAdWindowClose);
  RegisterListener(NOTICE_TOVIK_SKILL_PLAY_AD_SUCCESS, this, &TovikSkillCollect::OnAdPlaySuccess);
}

// Needs the component to exist already, as OnCreate is what sets `instance`.
void TovikSkillCollect::Init(const Json& block) { instance->Configure(block); }

void TovikSkillCollect::Configure(const Json& block) {
  // A missing or negative count ends up as 0, which hides the meter and makes MatchCollect refuse
  // every piece.
  releaseCount = std::max(0, block.GetInt("ReleaseCount"));
  SetActive(releaseCount > 0);
  if (releaseCount == 0) return;

  readyCount = block.GetInt("ReadyCount");
  levelTimes = block.GetInt("LevelCount");
  bombType = static_cast<Const::TovikSkillType>(block.GetInt("BombType"));
  const LevelGoal kind = LevelManager::CurrentLevel().MakeGoal(block.GetString("GoalName"));
  goalType = kind.itemType;
  canRelease = KvConst::isInSideLevel;
  canShowAd = IsAdOffered();
  face->Dress(kind, !KvConst::isInSideLevel);
  face->UpdateUI(0, releaseCount);
}

bool TovikSkillCollect::MatchCollect(int goalType) {
  if (!instance || instance->releaseCount == 0) return false;
  const TovikSkillCollect& meter = *instance;
  // A main level takes no more pieces once the meter is full or no throw is left. A side level
  // goes on taking them.
  if (!KvConst::isInSideLevel && (!meter.HasThrowsLeft() || meter.isReady)) return false;
  // A meter for SolidColored accepts a cube of any colour; other meters need the exact type.
  if (meter.goalType == GoalTypeOf("SolidColored")) return CubeColorIndex(goalType).has_value();
  return goalType == meter.goalType;
}

Vec3 TovikSkillCollect::GoalPosition() { return instance->face->GoalPosition(); }

int TovikSkillCollect::CollectingCount() {
  const Ref<CollectionManager> goals = CollectionManager::Instance();
  return instance && goals ? goals->FlightsToTheMeter() : 0;
}

bool TovikSkillCollect::CheckTovikCollectFinish() { return CollectingCount() <= 0; }

bool TovikSkillCollect::IsPending() { return instance && FallManager::IsHeld(HoldKind::Meter); }

// Call it after each change to `isReady` or `canRelease`. A full meter that waits for an
// advertisement takes no hold here, since the player may never ask for the throw.
void TovikSkillCollect::HoldWhileDue() {
  if (!isReady || !canRelease) return due.Release();
  if (!due) due = FallManager::Hold(HoldKind::Meter, "mascot due");
}

void TovikSkillCollect::Collect() {
  if (IsLevelOver()) return;
  // Tests for equality, so the ready animation is announced once per filling and not for each
  // later piece.
  if (++currentCount == readyCount) SendNotification(NOTICE_PLAY_TOVIK_SKILL_READY_ANI);
  // Pieces that land while the bomb is on its way are counted but do not make the meter ready
  // again; ResetState then clears them.
  if (currentCount >= releaseCount && !isThrow) {
    // Set only by the piece that exactly fills the meter, so surplus pieces do not bring the offer
    // back.
    needShowWindow |= currentCount == releaseCount;
    isReady = true;
    HoldWhileDue();
    // With the board at rest no fall may follow to trigger the release, so it happens here.
    // Otherwise OnFallFinish does it.
    if (!isFall && FallManager::CanFall()) {
      CheckAndReleaseSkill();
    } else {
      FallManager::HoldUntilRest(HoldKind::Meter, "mascot full");
    }
  }
  if (CheckTovikCollectFinish()) SendNotification(NOTICE_TOVIK_SKILL_COLLECT_FINISH);
  // Surplus pieces are not drawn; with a release count of 10 the eleventh would show -1.
  if (currentCount <= releaseCount) face->UpdateUI(currentCount, releaseCount);
}

void TovikSkillCollect::OnFallFinish() {
  isFall = false;
  if (isReady && FallManager::CanFall()) CheckAndReleaseSkill();
}

// A throw that needs no advertisement starts at once. Otherwise the offer is dropped when the
// goals are already covered or its window is open, and comes as a window or just as the button.
void TovikSkillCollect::CheckAndReleaseSkill() {
  if (canRelease) return PlaySkillAni();
  if (!needShowWindow || AreGoalsCovered() || IsWindowOpen(kAdWindow)) return;
  if (!MayOpenOfferUnasked()) return face->PlayBtnAni();
  PopupWindow(kAdWindow, true);
}

void TovikSkillCollect::OnClickAdBtn() { PopupWindow(kAdWindow, false); }

void TovikSkillCollect::OnClickHelpBtn() {
  PopupWindow("TovikSkillHelpWindow");
  BIClientLog::REWARD_NOAD_BUTTON_CLICK("info", "ad_tovik_help_btn");
}

void TovikSkillCollect::OnAdWindowClose() {
  // Clears the request as it reads it, so the offer does not open again at the next rest and the
  // button remains as the way to it.
  if (std::exchange(needShowWindow, false)) face->PlayBtnAni();
}

void TovikSkillCollect::OnAdPlaySuccess() {
  face->HideAdBtn();
  PlaySkillAni();
}

void TovikSkillCollect::PlaySkillAni() {
  isReady = false;
  HoldWhileDue();
  // With the goals covered there is nothing to throw at, so no throw is counted and no hold is
  // taken.
  if (AreGoalsCovered()) return SendNotification(NOTICE_TOVIK_BOMB_DUDUR);
  isThrow = FallManager::Hold(HoldKind::Meter, "mascot bomb");
  ++releaseTimes;
  // Asked anew for each throw, because HasThrowsLeft uses the answer to decide whether the meter
  // stays.
  if (!KvConst::isInSideLevel) canShowAd = IsAdOffered();

  SendNotification(NOTICE_PLAY_TOVIK_SKILL_THROW_ANI);
  throwInput = FallManager::HoldInput("mascot bomb");
  // The level can end during the wind-up, so that is checked when the delay is over and not before
  // it.
  After(kThrowDelay, [this] { IsLevelOver() ? PostponeThrow() : MoveToTarget(); });
}

/// A lost level may go on with extra moves; the bomb is then thrown after the first of them.
void TovikSkillCollect::PostponeThrow() {
  // It has not been thrown, and counts when it is.
  --releaseTimes;
  isThrow.Release();
  // Setting `canRelease` in a main level as well lets the postponed throw go without a second
  // advertisement.
  isReady = canRelease = true;
  HoldWhileDue();
  FallManager::FreeInput(throwInput);
}

void TovikSkillCollect::MoveToTarget() {
  const Ref<Slot> target = targets.Pick();
  // With no target the meter is still emptied and the taps are freed, or the player would be
  // locked out.
  if (!target) {
    ResetState();
    FallManager::FreeInput(throwInput);
    return SendNotification(NOTICE_TOVIK_BOMB_DUDUR);
  }

  BIClientLog::TOVIK_SKILL_DUDUR_SLOT(LevelManager::CurrentLevel().GetMoveCount(), LevelManager::MovesLeft(),
                                      target->shape->TypeName());
  // The completion callback keeps a share of this hold, so the target stays claimed during the
  // flight.
  const SharedHold aimed = Share(FallManager::CollectUseItem(target, "mascot bomb"));
  GameSetting::PlayEffect("tovikbomb_fly");
  const Ref<TovikBomb> bomb = TovikBomb::Create(bombType);
  Hurl(bomb->node, startTrans->Position().Xy(), target->Position().Xy()).OnComplete(this, [this, bomb, target, aimed] {
    // Comes before the blast. Run after Dudur, it would also wipe out any piece counted during
    // that call.
    ResetState();
    target->isChoose = false;
    bomb->Dudur(target, *aimed);
    FallManager::FreeInput(throwInput);
    Pools::Recycle(bomb->node);
  });
}

void TovikSkillCollect::ResetState() {
  currentCount = 0;
  isThrow.Release();
  isReady = false;
  // Takes back the free release that PostponeThrow may have granted.
  canRelease = KvConst::isInSideLevel;
  HoldWhileDue();
  face->UpdateUI(0, releaseCount);
  // With `levelTimes` at 2 a main level hides the meter after the second throw; 0 or less sets no
  // limit.
  SetActive(KvConst::isInSideLevel || HasThrowsLeft());
}

}  // namespace tovik
