/*
 * Keeps the jigsaw activity's settings and progress inside the player's "server" block, and
 * answers whether the activity shows and brushes may be collected. `Init` points `data` at the
 * "jigsaw" block and repairs unacceptable values from the bundled configuration; `SetServerData`
 * puts new settings through the same check. The setters go through `Write`, which leaves the
 * saving to `UserInfoModel`.
 */
#include "player/jigsaw/jigsaw_model.h"

#include "framework/constants/notices/device.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

constexpr int kDefaultBrushes = 20;

bool HasRewardsForAllPieces(const Json& rewards) {
  for (int piece = 1; piece <= JigsawModel::kPieces; ++piece) {
    if (!rewards.Find(piece, 0).IsArray()) return false;
  }
  return rewards.IsObject();
}

bool IsAcceptable(std::string_view key, const Json& value) {
  if (key == "puzzle") return value.IsArray() && value.Size() == JigsawModel::kPieces;
  if (key == "puzzle_count") return value.GetInt() >= 0 && value.GetInt() <= JigsawModel::kPieces;
  if (key == "brush_collect_reward") return HasRewardsForAllPieces(value);
  if (key == "brush_count_max") {
    // Zero is refused because a piece needing 0 brushes could never satisfy `BrushCount() <
    // BrushCountMax()`. An empty list passes, and `BrushCountMax` then falls back to its default.
    return value.IsArray() && std::ranges::all_of(value.GetInts(), [](int brushes) { return brushes > 0; });
  }
  return value.IsBool() || value.IsString() || (value.IsNumber() && value.GetDouble() >= 0);
}

}  // namespace

TOVIK_MODEL(JigsawModel);

JigsawModel::JigsawModel() : BaseModel(kName) {
  Init();
  // `data` is a handle into the block, so after a replacement it must be fetched anew, or changes
  // would go to a block that is no longer saved.
  UserInfoModel::Instance().onServerBlockReplaced.Add(kNoOwner, [this] { Init(); });
  Listen(NOTICE_TODAY_TIME_CHANGE, &JigsawModel::OnTodayTimeChange);
}

void JigsawModel::Init() {
  data = UserInfoModel::Instance().Server()[kName];
  for (const auto& [key, value] : ResourceManager::LoadConfig("Configs/JigsawConfig").Members()) {
    if (!IsAcceptable(key, data.Find(key))) data.Set(key, value);
  }
  jigsawMultiple = 1;
}

bool JigsawModel::CheckCanShowJigsaw() const {
  // `EndTime` is 0 while no cycle runs, so this comparison also hides the activity between cycles.
  return IsOpen() && !IsFinish() && UserInfoModel::Instance().currentLevel() >= StartLevel() &&
         EndTime() > GlobalFunc::CurrentTimeMillis();
}

bool JigsawModel::CheckCanShowBrush() const {
  return CheckCanShowJigsaw() && !MonthActivityHelper::IsInSideLevel() && PassLevel() < PassLevelMax() &&
         BrushCount() < BrushCountMax();
}

bool JigsawModel::CheckCanCollectBrush(std::string_view source) const {
  // Only wins meet the daily cap. At 5 of 5 levels `kFromLevel` is refused, while the daily gift
  // can still fill the current piece.
  if (source == kFromLevel && PassLevel() >= PassLevelMax()) return false;
  return BrushCount() < BrushCountMax() && PuzzleCount() < kPieces;
}

int JigsawModel::BrushCountMax() const {
  // The number of revealed pieces is the index of the next one. With [10, 15], one revealed piece
  // gives 15, and two run past the list and give 20.
  const Json brushes = GetValue("brush_count_max", PuzzleCount());
  return brushes ? brushes.GetInt() : kDefaultBrushes;
}

void JigsawModel::Reset() {
  // Whoever still holds the old pieces sees them go.
  if (const Json old = PuzzleState(); old.IsArray()) old.Clear();
  SetPuzzleState(Json::ArrayOf(std::array<int, kPieces>{}));
  SetPuzzleCount(0);
  SetBrushCount(0);
  SetBrushCountLast(0);
  SetIsFinish(false);
  // A new cycle also starts with an unused daily cap and a waiting gift.
  OnTodayTimeChange();
}

void JigsawModel::OnTodayTimeChange() {
  SetPassLevel(0);
  SetPassLevelAd(0);
  SetDailyLogin(true);
}

void JigsawModel::SetServerData(const Json& section) {
  for (const auto& [key, value] : section.Members()) {
    // Keys that the block lacks are ignored, and a bad value leaves the old one: [10, 0] for
    // "brush_count_max" is refused whole.
    if (data.Has(key) && IsAcceptable(key, value)) data.Set(key, value.Clone());
  }
}

void JigsawModel::Write(std::string_view key, Json value) {
  data.Set(key, std::move(value));
  Save();
}

void JigsawModel::Save() const { UserInfoModel::Instance().Save(); }

}  // namespace tovik
