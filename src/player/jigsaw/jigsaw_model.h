#pragma once

#include <string>
#include <string_view>

#include "framework/models/model_manager.h"

namespace tovik {

/// The jigsaw activity: brushes from won levels and a daily gift reveal the nine pieces of a picture. The document is
/// the block "jigsaw" of the player's. Every setter saves; times are milliseconds since 1970.
class JigsawModel final : public BaseModel {
 public:
  static constexpr std::string_view kName = ModelName::kJigsaw;
  static constexpr int kPieces = 9;
  /// The one source of brushes that has a daily cap.
  static constexpr std::string_view kFromLevel = "passLevel";
  static JigsawModel& Instance() { return GetModel<JigsawModel>(); }

  JigsawModel();

  /// A cycle is running for this player.
  bool CheckCanShowJigsaw() const;
  /// Winning the present level would give brushes.
  bool CheckCanShowBrush() const;
  bool CheckCanCollectBrush(std::string_view source) const;
  bool CanCollect() const { return CheckCanCollectBrush("") && !IsFinish(); }

  // What the server sets.

  bool IsOpen() const { return GetBool("is_open"); }
  int StartLevel() const { return GetInt("start_level"); }
  /// Names the cycle, and the chapter that it unlocks.
  std::string Sn() const { return GetString("sn"); }
  /// In days.
  int64_t StayTime() const { return GetLong("stay_time"); }
  /// The brushes that the next piece needs.
  int BrushCountMax() const;
  int PassLevelMax() const { return GetInt("pass_level_max"); }
  int PassLevelMaxAd() const { return GetInt("pass_level_max_ad"); }
  int BrushAddPassLevel() const { return GetInt("brush_add_pass_level"); }
  int BrushPassLevelMultiple() const { return GetInt("brush_pass_level_multiple"); }
  int FirstTryCount() const { return GetInt("first_try_count"); }
  int FirstTryMultiple() const { return GetInt("first_try_multiple"); }
  int BrushAddDaily() const { return GetInt("brush_add_daily"); }
  int BrushDailyMultiple() const { return GetInt("brush_daily_multiple"); }
  /// By piece number from "1": a list of alternatives, each a list of props.
  Json BrushCollectReward() const { return GetValue("brush_collect_reward"); }

  // The player's cycle.

  /// The cycle that the progress belongs to.
  std::string CurrentSn() const { return GetString("current_sn"); }
  void SetCurrentSn(std::string_view sn) { Write("current_sn", sn); }
  /// Both are 0 while no cycle runs. Their setters do not save: the cycle's other changes that come with them do.
  int64_t StartTime() const { return GetLong("start_time"); }
  int64_t EndTime() const { return GetLong("end_time"); }
  void SetStartTime(int64_t time) { data.Set("start_time", time); }
  void SetEndTime(int64_t time) { data.Set("end_time", time); }
  bool IsFinish() const { return GetBool("is_finish"); }
  void SetIsFinish(bool value) { Write("is_finish", value); }
  bool HasGuide() const { return GetBool("has_guide"); }
  void SetHasGuide(bool value) { Write("has_guide", value); }

  /// Nine entries: 0 for a hidden piece, 1 for a revealed one, as numbers or texts.
  Json PuzzleState() const { return GetValue("puzzle"); }
  void SetPuzzleState(const Json& pieces) { Write("puzzle", pieces); }
  int PuzzleCount() const { return GetInt("puzzle_count"); }
  void SetPuzzleCount(int count) { Write("puzzle_count", count); }
  /// Toward the next piece.
  int BrushCount() const { return GetInt("brush_count"); }
  void SetBrushCount(int count) { Write("brush_count", count); }
  /// The count that was last shown, to animate from.
  int BrushCountLast() const { return GetInt("brush_count_last"); }
  void SetBrushCountLast(int count) { Write("brush_count_last", count); }

  /// Today's levels that gave brushes, and those whose brushes an advertisement multiplied.
  int PassLevel() const { return GetInt("pass_level"); }
  int PassLevelAd() const { return GetInt("pass_level_ad"); }
  void SetPassLevel(int count) { Write("pass_level", count); }
  void SetPassLevelAd(int count) { Write("pass_level_ad", count); }
  /// Today's gift is waiting.
  bool DailyLogin() const { return GetBool("daily_login"); }
  void SetDailyLogin(bool value) { Write("daily_login", value); }
  /// No level has been lost since the last win.
  bool IsFirstTry() const { return GetBool("is_first_try"); }
  void SetIsFirstTry(bool value) { Write("is_first_try", value); }

  /// Clears the progress for a new cycle.
  void Reset();
  void OnTodayTimeChange();
  /// Takes the "jigsaw_config" section of the setup reply, less any value of the wrong shape. Does not save.
  void SetServerData(const Json& section);
  void Save() const;

  /// What the daily gift is multiplied by. Not stored.
  int jigsawMultiple = 1;
  /// The reward drawn for the next piece, until it is collected. Not stored.
  Json currentReward;

 private:
  void Init();
  void Write(std::string_view key, Json value);
};

}  // namespace tovik
