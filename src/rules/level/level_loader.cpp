#include "rules/level/level_loader.h"

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/levels.h"
#include "framework/framework.h"
#include "framework/helpers/aes.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/master_match/master_match_model.h"

namespace tovik {
namespace {

Json testLevel;
/// A side level has the number of a main level, so the number alone does not say that the right one is loaded.
bool holdsMainLevel = false;

std::string FileName(int levelIndex, bool isSideLevel) {
  return fmt::format("{}{}.txt", isSideLevel ? "b" : "", GlobalFunc::PrefixInt(levelIndex, 4));
}

std::optional<std::string> Deciphered(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return AES::AESDecrypt(text);
}

Json Parsed(const std::optional<std::string>& text) { return text ? Json::Parse(*text) : Json(); }

std::string_view LastLine(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.ends_with('\r')) text.remove_suffix(1);
  return text.substr(text.find_last_of("\r\n") + 1);
}

/// Replaces the current level only by one that has loaded completely. A level that came over the network must ask for
/// something, or it could never end; the boards of tests and tools need not.
bool TryLoad(int levelIndex, std::string_view source, const std::function<Json()>& read) {
  bool loaded = false;
  const std::string refused =
      source == "server's test" ? "load test level error" : fmt::format("{} level {} is refused", source, levelIndex);
  Guarded(refused, [&] {
    const Json document = read();
    if (!document) return;
    Level candidate(levelIndex);
    candidate.Load(document);
    if (source == "downloaded" || source == "server's test") candidate.Document().RequireGoal();
    LevelLoader::level = std::move(candidate);
    loaded = true;
  });
  return loaded;
}

}  // namespace

bool LevelLoader::LoadLevel() {
  const bool isSide = MonthActivityHelper::IsInSideLevel() && !forcedMainLevel;
  const int index = isSide ? MonthActivityHelper::SideLevelIndex()
                           : forcedMainLevel.value_or(MasterMatchModel::Instance().GetStageLevelIndex());

  if (isSide || !holdsMainLevel || level.GetLevelIndex() != index) {
    const bool loaded = testLevel
                            ? TryLoad(index, "test", [] { return testLevel; })
                            : TryLoad(index, "downloaded", [&] { return Parsed(GetServerLevelData(index, isSide)); }) ||
                                  TryLoad(index, "shipped", [&] { return ShippedLevelData(index, isSide); });
    if (!loaded) {
      // A player who has finished the game has no next level until the master match is joined.
      if (index <= MasterMatchModel::kLastMainLevel) Errors::Record("cannot load " + FileName(index, isSide));
      return false;
    }
    holdsMainLevel = !isSide;
  }
  SendNotification(NOTICE_LOAD_LEVEL_DATA_SUCCESS);
  return true;
}

Json LevelLoader::PreloadLevelData(int levelIndex, bool isSideLevel) {
  if (const std::optional<std::string> downloaded = GetServerLevelData(levelIndex, isSideLevel)) {
    return Json::Parse(*downloaded);
  }
  return Parsed(GetJiaMiLevelData(levelIndex, isSideLevel));
}

std::optional<std::string> LevelLoader::GetServerLevelData(int levelIndex, bool isSideLevel) {
  if (KvConst::ServerLevelDataDir.empty()) return std::nullopt;
  const std::optional<std::string> file = ReadFile(KvConst::ServerLevelDataDir + FileName(levelIndex, isSideLevel));
  return Deciphered(LastLine(file.value_or("")));
}

std::optional<std::string> LevelLoader::GetJiaMiLevelData(int levelIndex, bool isSideLevel) {
  const std::string path = "Skin1/LevelJiaMi/" + FileName(levelIndex, isSideLevel);
  const std::optional<std::string> text = Assets::Read(path);
  // Past the last level this is the normal answer, so it is only the developer's line.
  if (!text) DevLog::Write("Resources Load Error::" + path);
  return Deciphered(text.value_or(""));
}

Json LevelLoader::ShippedLevelData(int levelIndex, bool isSideLevel) {
  return Parsed(GetJiaMiLevelData(levelIndex, isSideLevel));
}

Json LevelLoader::ReadDownloaded(std::string_view fileText) { return Parsed(Deciphered(LastLine(fileText))); }

std::optional<std::string> LevelLoader::GetTestLevelData(int levelIndex, bool isSideLevel) {
  return Assets::Read("Skin1/Levelsnew/" + FileName(levelIndex, isSideLevel));
}

void LevelLoader::OnServerTestLevelData(const Json& reply) {
  if (reply.GetInt("code") != 0) return;
  const int index = UserInfoModel::Instance().currentLevel();
  if (!TryLoad(index, "server's test", [&] { return Json::Parse(reply.GetString("data")); })) return;
  holdsMainLevel = true;
  SendNotification(NOTICE_LOAD_LEVEL_DATA_SUCCESS);
}

void LevelLoader::SetTestLevel(Json document) {
  testLevel = std::move(document);
  holdsMainLevel = false;
}

}  // namespace tovik
