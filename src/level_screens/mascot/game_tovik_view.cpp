/*
 * Picks the mascot's animation clips from the level's notices. Between events the end of one clip
 * starts the next idle clip, unless worry, failure, victory or skill mode holds the idling back.
 * Move, fall and goal notices lead to worried, winning or failing sequences, which are queued clip
 * by clip. The handlers share a few flags and the last announced number of moves, so the order in
 * which a handler sets a flag and starts its clips matters.
 */
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/play.h"
#include "framework/constants/notices/skill.h"
#include "framework/framework.h"
#include "level_screens/level_scene/board_taps.h"
#include "rules/goals/collection_manager.h"

namespace tovik {
namespace {

constexpr int kWorryingMoves = 3;
constexpr float kRecoveryDelay = 0.5f;
constexpr PlayOptions kOnce{.loop = false};

}  // namespace

/// The mascot in the information panel. It follows the level with its moods and changes nothing in the game.
class GameTovikView final : public ViewComponent {
 private:
  void Bind(Binder& bind) override;
  void OnFirstFrame() override;

  bool IsPlaying(std::string_view clip) const { return ske->CurrentClip() == clip; }
  void PlayInTurn(std::initializer_list<std::string_view> clips);
  void TovikAni();
  /// Once through: "idle" four times in ten, "idle2" five times, and the cheer once.
  void RandomIdleAni();
  void OnClipEnd();
  void OnChangeMove(int movesLeft);
  void OnFallFinish();
  void OnGoalAniFinish();
  void OnTryAgain();
  void OnSkillReady();
  void OnSkillThrow();
  void PlayVictory();
  void PlayFail();

  Ref<Animator> ske;
  /// As last announced outside skill mode.
  int moveCount = 45;
  /// A combination of boosters has yet to be admired.
  bool MixItem = false;
  /// It is worried or has failed, and does not idle.
  bool isFinish = false;
  bool isSucced = false;
  // Holds from the skill's preparation to the end of the throw, unless another sequence of clips
  // replaces it first.
  bool isTovikSkill = false;
};

TOVIK_COMPONENT(GameTovikView);

void GameTovikView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("tovik", ske);
}

void GameTovikView::OnFirstFrame() {
  const Ref<GameLevelScene> scene = node->GetInParents<GameLevelScene>();
  // Returning before the listeners are added keeps the mascot still for the whole robot game.
  if (scene->isRobotPlaying) return ske->Stop();
  scene->Topic<BoardTaps>().onStrongMix.Add(this, [this] { MixItem = true; });
  ske->onComplete.Add(this, [this](std::string_view) { OnClipEnd(); });
  Listen(NOTICE_CHANGE_MOVE, &GameTovikView::OnChangeMove);
  Listen(NOTICE_FALL_FINISH, &GameTovikView::OnFallFinish);
  Listen(NOTICE_COLLECTION_ANI_FINISH, &GameTovikView::OnGoalAniFinish);
  Listen(NOTICE_TRY_AGAIN, &GameTovikView::OnTryAgain);
  Listen(NOTICE_PLAY_TOVIK_SKILL_READY_ANI, &GameTovikView::OnSkillReady);
  Listen(NOTICE_PLAY_TOVIK_SKILL_THROW_ANI, &GameTovikView::OnSkillThrow);
  TovikAni();
}

void GameTovikView::PlayInTurn(std::initializer_list<std::string_view> clips) {
  // Any new sequence ends skill mode, so a caller that wants the mode must set it after this call.
  isTovikSkill = false;
  ske->Stop();
  for (const std::string_view clip : clips) ske->Queue(clip);
}

// While isFinish is set, OnClipEnd starts nothing new, so the clip has to loop by itself to keep
// the mascot moving.
void GameTovikView::TovikAni() { ske->Play("idle", {.loop = isFinish}); }

void GameTovikView::OnClipEnd() {
  // One clip of a sequence may end with others still queued; idling waits until the animator has
  // nothing left to play.
  if (isTovikSkill || isSucced || isFinish || ske->IsPlaying()) return;
  // The moves are tested first, so with 3 or fewer left the flag is not used up.
  if (moveCount > kWorryingMoves && std::exchange(MixItem, false)) return ske->Play("jing");
  RandomIdleAni();
}

void GameTovikView::RandomIdleAni() {
  const int draw = CosmeticRandom().Int(10);
  ske->Play(draw <= 3 ? "idle" : draw <= 8 ? "idle2" : "cheer_up_tian", kOnce);
}

void GameTovikView::OnChangeMove(int movesLeft) {
  // The bonus counts the moves down after the win.
  if (isTovikSkill || isSucced) return;
  moveCount = movesLeft;
  // Equality starts the worry once on the way down: 4 does nothing, 3 starts it, and 2 and 1 leave
  // the running clips alone.
  if (moveCount != kWorryingMoves) return;
  isFinish = true;
  PlayInTurn({"worried_start", "worried_idle"});
}

void GameTovikView::OnFallFinish() {
  const CollectionManager& goals = *CollectionManager::Instance();
  if (!goals.CheckAniIsFinish()) return;
  if (goals.CheckSuccess()) return PlayVictory();
  if (moveCount == 0) PlayFail();
}

void GameTovikView::OnGoalAniFinish() {
  const CollectionManager& goals = *CollectionManager::Instance();
  if (isTovikSkill || !goals.CheckAniIsFinish()) return;
  if (goals.IsComplete()) return PlayVictory();
  // The failure ends in "fail_idle2", so a goal animation that finishes late does not start the
  // sequence over.
  if (moveCount == 0 && !IsPlaying("fail_idle2")) PlayFail();
}

void GameTovikView::OnTryAgain() {
  if (!IsPlaying("fail_idle2")) return;
  After(kRecoveryDelay, [this] {
    // Cleared before the clip starts, so that its end reaches RandomIdleAni and idling resumes.
    isFinish = false;
    PlayInTurn({"worried_finish"});
  });
}

void GameTovikView::PlayVictory() {
  // Both the end of a fall and the end of a goal animation can report the win; the second report
  // stops here.
  if (std::exchange(isSucced, true)) return;
  if (IsPlaying("worried_idle")) return PlayInTurn({"worried_finish", "chui_start", "chui_idle"});
  PlayInTurn({"chui_start", "chui_idle"});
}

void GameTovikView::PlayFail() {
  isFinish = true;
  PlayInTurn({"fail_start", "fail_idle1", "fail_idle2"});
}

void GameTovikView::OnSkillReady() {
  PlayInTurn({"skill_prepare", CosmeticRandom().Int(2) == 0 ? "skill_idle" : "skill_idle2"});
  // Must follow PlayInTurn, which clears the flag.
  isTovikSkill = true;
}

void GameTovikView::OnSkillThrow() {
  if (!isTovikSkill || IsPlaying("skill_throw")) return;
  ske->Play("skill_throw", this, [this] {
    isTovikSkill = false;
    TovikAni();
  });
}

}  // namespace tovik
