/*
 * Rolls chest rewards from tables that map a chest kind to slots, a slot to bands by level, and a
 * band to weighted candidates. A roll picks one band per slot, draws one candidate from it and
 * keeps it if it is a valid reward. The tables come from the store, or from the built-in
 * configuration when the stored text doesn't pass the checks. A new version from the server
 * replaces the stored text, which the next roll then reads.
 */
#include "player/chests/chest_helper.h"

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/storage/store.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/props/prop_helper.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

// The bound used when no smaller one lies above the level, so a band under 99999 also serves
// levels beyond it.
constexpr int kLastBound = 99999;
constexpr int kFullInbox = 20;
constexpr int kMaxSeconds = 30 * 86400;

Json Seed() { return ResourceManager::LoadConfig("Configs/ChestConfig"); }

bool IsBand(const Json& band) {
  // Negative or non-integer weights make the whole document unsound. An empty band passes, and
  // then gives nothing.
  const auto isCandidate = [](const Json& entry) {
    return entry.Find("weight").IsInt() && entry.GetInt("weight") >= 0;
  };
  return band.IsArray() && std::ranges::all_of(band.Items(), isCandidate);
}

bool IsSlot(const Json& slot) {
  // Members whose key is no integer are not checked, as `GetFitLevelReward` passes over them too.
  const auto isSound = [](const Json::Member& band) { return !ToInteger(band.key) || IsBand(band.value); };
  return slot.IsObject() && std::ranges::all_of(slot.Members(), isSound);
}

bool IsTable(const Json& table) { return table.IsArray() && std::ranges::all_of(table.Items(), IsSlot); }

bool IsDocument(const Json& document) {
  return document.IsObject() && document.Size() > 0 &&
         std::ranges::all_of(document.Members(), IsTable, &Json::Member::value);
}

void AddIfValid(std::vector<PropInfo>& rewards, PropInfo prop) {
  // Held to 0 to 2592000 seconds before the check, so an overlong duration is shortened rather
  // than refused.
  prop.seconds = std::clamp(prop.seconds, 0, kMaxSeconds);
  if (prop.IsValidReward()) rewards.push_back(prop);
}

void StoreTables(const Json& reply) {
  const std::string text = reply.GetString("rule");
  // Checked before storing, so an unsound reply leaves the tables in use untouched.
  if (!IsDocument(Json::TryParse(text))) return;
  Store::SetString(ChestHelper::keyData, text);
  Store::Flush();
}

}  // namespace

Json ChestHelper::GetConfig() {
  const std::string text = Store::GetString(keyData);
  // Checked again at each read, since the text in the store may have been damaged since it was
  // written.
  if (const Json stored = Json::TryParse(text); IsDocument(stored)) return stored;
  const Json seed = Seed();
  Store::SetString(keyData, seed.Dump());
  // Damaged tables are asked for again at the next announcement, whatever its version.
  if (!text.empty()) Store::Delete(keyVersion);
  return seed.Clone();
}

std::vector<PropInfo> ChestHelper::GetChestReward(KvConst::PROP_FROM kind) {
  const std::string_view name = PropHelper::SourceName(kind);
  Json table = GetConfig().Find(name);
  // A sound document may still lack this kind of chest; the built-in table then stands in.
  if (!table) table = Seed().Find(name);

  std::vector<PropInfo> rewards;
  for (const Json& slot : table.Items()) {
    const Json band = GetFitLevelReward(slot, UserInfoModel::Instance().currentLevel());
    if (!band) Errors::Record(fmt::format("chest Config wrong: {} has a slot without a band for the level", name));
    const Json drawn = GetRandomReward(band);
    // Later slots are still drawn once the limit is reached, but their rewards are dropped.
    if (std::ssize(rewards) < kMaxRewards) AddIfValid(rewards, PropInfo::FromJson(drawn));
  }
  return rewards;
}

Json ChestHelper::GetFitLevelReward(const Json& slot, int level) {
  int64_t bound = kLastBound;
  for (const std::string& key : slot.Keys()) {
    // The bound is exclusive: with bounds 10, 20 and 50, level 9 takes the band under 10 and level
    // 10 the one under 20.
    if (const auto number = ToInteger(key); number && *number > level) bound = std::min<int64_t>(bound, *number);
  }
  return slot.Find(bound);
}

Json ChestHelper::GetRandomReward(const Json& candidates) {
  std::vector<Json> left = candidates.Items();
  const bool isInboxFull = UserInfoModel::Instance().LiveList().Size() >= kFullInbox;
  // Lives that the inbox has no room for are put back out of the draw, which starts again.
  while (!left.empty()) {
    std::vector<int> weights;
    weights.reserve(left.size());
    for (const Json& entry : left) weights.push_back(entry.GetInt("weight"));
    // A negative result from the draw falls back to the first candidate.
    const auto chosen = left.begin() + std::max(Random().Weighted(weights), 0);
    if (!isInboxFull || chosen->GetInt("id") != KvConst::PROP_ID::HEART) return *chosen;
    // One candidate goes in each further round, so the loop ends even if lives are all there is.
    left.erase(chosen);
  }
  return {};
}

std::vector<PropInfo> ChestHelper::GetServiceChestReward(const Json& config) {
  std::vector<PropInfo> rewards;
  for (const auto& [key, count] : config.Members()) {
    const auto id = ToInteger(key);
    // The range is checked before the cast, which would otherwise turn a huge key into some other
    // id.
    if (id && std::in_range<int>(*id)) AddIfValid(rewards, {static_cast<int>(*id), count.GetInt()});
  }
  return rewards;
}

void ChestHelper::CheckChestConfigVersion(std::string_view version) {
  // The version is kept before asking, so a lost or unsound reply leaves the old tables in use until
  // the server announces another version.
  if (version == Store::GetString(keyVersion)) return;
  Store::SetString(keyVersion, std::string(version));
  Request("level_chest_rule", {}, {kNoOwner, StoreTables});
}

}  // namespace tovik
