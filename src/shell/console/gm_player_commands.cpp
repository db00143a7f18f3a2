/*
 * Carries out the console commands that change lives, props, tasks, the crown level, the daily
 * challenge and the jigsaw. Arguments come through `GmLine::Whole`, which gives nothing for text
 * that is not an int; some commands then stop, while the two that add jigsaw brushes or pieces
 * count it as 0. Changes go to the shared user document or to the models, and the jigsaw commands
 * finish by saving and pushing it to the server.
 */
#include "shell/console/gm_player_commands.h"

#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/activity_info/crown_helper.h"
#include "player/chests/chest_helper.h"
#include "player/document/user_info_model.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/props/prop_helper.h"
#include "player/tasks/hall_task_model.h"

namespace tovik::gm {
namespace {

// The rolls run in one go inside the command, so this bounds how long a huge count can hold up the
// game.
constexpr int kMaxRolls = 100'000;

UserInfoModel& User() { return UserInfoModel::Instance(); }

void SaveAndPush() {
  User().Save();
  User().SyncLocalDataToServer();
}

// Finds the chapter through the model's current Sn, so that must still be set when this is called.
// A chapter that does not exist is not created.
void LockJigsawChapter(int pieces) {
  const Json chapter = User().GetValue("server", "chapterData", JigsawModel::Instance().CurrentSn());
  if (chapter.IsObject()) chapter.Set("lock", true).Set("bar_count", pieces);
}

}  // namespace

// The third argument may be left out and is then 0: "changeself 3 5" changes prop 3 by 5 with 0
// seconds. If it is present but not a number, nothing changes.
void ChangeSelf(GmLine& line) {
  const std::optional<int> id = line.Whole(0), count = line.Whole(1), seconds = line.Whole(2, "0");
  if (id && count && seconds) PropHelper::ChangePropCount(*id, *count, KvConst::PROP_FROM::GM, *seconds);
}

void ClearLiveList(GmLine&) {
  User().LiveList().Clear();
  SendNotification(NOTICE_GIFT_LIFE_CHANGE);
}

// Adds up the props of many chest rolls and shows the totals. "getChestReward star 100" rolls the
// star chest 100 times; a first word other than "star" means the level chest. Without a valid
// count the label stays as it is, and with a count of 0 it is emptied.
void PreviewChests(GmLine& line) {
  line.status.reset();
  const std::optional<int> rolls = line.Whole(1);
  if (!rolls) return;
  const auto source = line.Text(0) == "star" ? KvConst::PROP_FROM::STAR_CHEST : KvConst::PROP_FROM::LEVEL_CHEST;
  // One list of totals for each of a chest's three slots.
  std::array<std::vector<PropInfo>, 3> slots;
  // Runs on across the rolls. When a chest yields three props, the fourth prop has position 3, and
  // 3 % 3 puts it back into slot 0 as the first of the second chest.
  size_t position = 0;
  for (int roll = 0; roll < std::min(*rolls, kMaxRolls); ++roll) {
    for (const PropInfo& prop : ChestHelper::GetChestReward(source)) {
      std::vector<PropInfo>& totals = slots[position++ % slots.size()];
      const auto total = std::ranges::find(totals, prop.propId, &PropInfo::propId);
      // The first sight of a prop in a slot copies it with its count, and later ones add to that.
      // The cast to void gives both branches the same type.
      total == totals.end() ? totals.push_back(prop) : void(total->count += prop.count);
    }
  }
  // The optional must hold a string before the loop can append to it.
  line.status = "";
  for (const std::vector<PropInfo>& totals : slots) {
    for (const PropInfo& total : totals)
      *line.status += fmt::format("{} : {}\n", PropHelper::GetPropName(total.propId), total.count);
  }
}

// Tops up the first unfinished task in key order and stops there: at 7 of 10 it adds 3. Running it
// again moves on to the next one.
void FinishOneTask(GmLine&) {
  const HallTaskModel& tasks = HallTaskModel::Instance();
  for (const std::string& type : tasks.CurrentTask().Keys()) {
    const int missing = tasks.GetTaskMaxCount(type) - tasks.GetTaskCount(type);
    if (!tasks.GetTaskIsFinish(type) && missing > 0) return void(HallTaskModel::AddTaskCount(type, missing));
  }
}

void ChangeCrownLevel(GmLine& line) {
  if (const std::optional<int> level = line.Whole(0, "0")) {
    User().Game().Ensure("crownData").Set("level", std::clamp(*level, 0, CrownHelper::kMaxLevel));
  }
}

void ResetDailyChallenge(GmLine& line) {
  const std::optional<int> type = line.Whole(0, "0"), count = line.Whole(1, "0");
  // Both numbers are given or neither, which means 0 and 0. A single one is refused here, since
  // the missing count would otherwise pass as 0.
  if (line.Count() == 1 || !type || !count) return;
  User().Server()["dailyCollectData"].Set("collectType", *type).Set("maxCollectNum", *count);
  User().Save();
  SendNotification(NOTICE_GM_RESET_DAILY_COLLECT);
}

void CloseDailyChallenge(GmLine& line) {
  if (const std::optional<int> seconds = line.Whole(0, "0")) SendNotification(NOTICE_GM_CLOSE_DAILY_COLLECT, *seconds);
}

void AddJigsawBrush(GmLine& line) {
  if (line.Count() == 0) return;
  JigsawModel& jigsaw = JigsawModel::Instance();
  // The sum is made in 64 bits so that it cannot overflow before it is clamped: 5 brushes and -8
  // give 0.
  jigsaw.SetBrushCount(std::clamp<int64_t>(int64_t{jigsaw.BrushCount()} + line.Whole(0).value_or(0), 0, INT32_MAX));
  SaveAndPush();
}

void AddJigsawPuzzle(GmLine& line) {
  if (line.Count() == 0) return;
  JigsawModel& jigsaw = JigsawModel::Instance();
  const Json pieces = jigsaw.PuzzleState();
  // Pieces already owned are passed over without using up `wanted`: with states 1, 0, 1, 0, 0 and
  // 2 wanted, pieces 1 and 3 are set. The loop also ends when the pieces run out.
  for (int piece = 0, wanted = line.Whole(0).value_or(0); piece < pieces.Size() && wanted > 0; ++piece) {
    if (pieces.GetInt(piece) == 1) continue;
    pieces.Set(piece, 1);
    jigsaw.SetPuzzleCount(jigsaw.PuzzleCount() + 1);
    LockJigsawChapter(jigsaw.PuzzleCount());
    --wanted;
  }
  SaveAndPush();
}

void ResetJigsawDaily(GmLine&) {
  JigsawModel::Instance().SetDailyLogin(true);
  SaveAndPush();
}

void ResetJigsaw(GmLine&) {
  JigsawModel& jigsaw = JigsawModel::Instance();
  jigsaw.SetStartTime(0);
  jigsaw.SetEndTime(0);
  // Must come before the current Sn is cleared below, because the chapter is looked up by it.
  LockJigsawChapter(0);
  jigsaw.SetHasGuide(false);
  jigsaw.SetCurrentSn("");
  // Null until the hall button has set it. It runs before the save, so what it writes to the
  // player's data is saved too.
  if (jigsawBackHall) jigsawBackHall();
  SaveAndPush();
}

}  // namespace tovik::gm
