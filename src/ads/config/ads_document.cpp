/*
 * Builds the first advertisement document and brings older ones up to date. Seed creates the
 * counters, then adds the shipped rewards and display rules. FixDataForOldPlayer runs Migrate,
 * which takes the presence of certain keys as a sign that a step was already done, so a repeated
 * run leaves those parts alone. Both share the same helpers, and these write straight into the
 * document through Json handles; saving is left to the caller.
 */
#include "ads/config/ads_document.h"

#include "framework/constants/ad_codes.h"
#include "rules/resources/resource_manager.h"

namespace tovik::AdsDocument {
namespace {

using namespace KvConst::ADBtnPos;
using namespace KvConst::ADInfo;
using namespace KvConst::ADSwitch;
using Names = std::initializer_list<const char*>;

// The placements, by the version that brought them.
const Names kFirstPlacements = {MainStartWindow, MainSuccessWindow, MainFailWindow, MainAddMovesWindow,
                                MainSurpriseBox, MainLivesWindow,   MainDailyGift};
// Migrate sets these to zero on each run, without first looking for a marker key.
const Names kResetAtLaunch = {MainSuccessWindowInfo, SideLevelSuccessWindowInfo, RedBagWindowInfo,
                              SideLevelSurpriseBox};
// Day counts are kept for these three, while the next list adds SideLevelLastFive for show counts,
// start levels and caps.
const Names kMainDoubling = {MainChestDouble, MainDailyDouble, MainLastFive};
const Names kDoubling = {MainChestDouble, MainDailyDouble, MainLastFive, SideLevelLastFive};
const Names kFirstMove = {MainFirstMove, SideLevelFirstMove};
/// A document that lacks the first of a group lacks all of it.
const Names kLaterCounts[] = {
    {OpenScreen},
    {MainTovikSkill},
    {MainLittlePlane, SideLittlePlane},
    {MainBannerStart, MainBannerFail, MainBannerSuccess, SideBannerStart, SideBannerFail, SideBannerSuccess},
    {MainBannerMoves, SideBannerMoves},
    {RedpaperBannerHW}};

/// Every placement that is counted from the first launch, in the order of the stored document.
const Names kSeedCounts = {SideStartWindow_Past,
                           SideAddMovesWindow,
                           SideLevelLastFive,
                           SideLevelFirstMove,
                           SideLevelSurpriseBox,
                           SideLittlePlane,
                           MainStartWindow,
                           MainSuccessWindow,
                           MainFailWindow,
                           MainAddMovesWindow,
                           MainSurpriseBox,
                           MainLivesWindow,
                           MainDailyGift,
                           MainChestDouble,
                           MainDailyDouble,
                           MainLastFive,
                           MainFirstMove,
                           MainTovikSkill,
                           MainLittlePlane,
                           MainSuccessWindowInfo,
                           SideLevelSuccessWindowInfo,
                           RedBagWindowInfo,
                           OpenScreen,
                           MainBannerStart,
                           MainBannerFail,
                           MainBannerSuccess,
                           SideBannerStart,
                           SideBannerFail,
                           SideBannerSuccess,
                           MainBannerMoves,
                           SideBannerMoves,
                           RedpaperBannerHW};

constexpr int kOpenLevel = 10, kDailyCap = 10, kSurpriseBoxCap = 5, kFirstMoveHoldSeconds = 2;

/// Both do nothing without an object.
void SetAll(const Json& object, Names names, int value = 0) {
  // Lets callers pass the result of a failed Find: a missing table is skipped, not created.
  if (!object) return;
  // Overwrites what is there, so a step that must keep a player's counts has to test for a marker
  // key first.
  for (const char* name : names) object.Set(name, value);
}

// Keeps an existing value, even 0, which makes it fit to run at each load.
void AddIfMissing(const Json& object, const char* name, Json value = 0) {
  if (object && !object.Has(name)) object.Set(name, std::move(value));
}

void AddSurpriseBox(const Json& document) {
  AddIfMissing(document, "SurprisedBox", Json::Object({{"isad", 1}, {"id", 1}, {"count", 20}, {"multiple", 1}}));
  // Done apart from the box itself, so that a stored box without seconds gains it and keeps its
  // other values.
  AddIfMissing(document["SurprisedBox"], "seconds");
}

// Needs hasPlayTimes to exist already. It replaces both day tables with new ones, so it must run
// before SetDayCounts adds further placements to them.
void AddRewards(const Json& document) {
  document.Set("mainADRewardVersion", "0").Set("mainAdOpenLevel", kOpenLevel);
  SetAll(document["hasPlayTimes"], kFirstPlacements);
  for (const char* table : {"mainDayTimes", "mainOpenDays"}) {
    document.Set(table, Json::Object());
    SetAll(document[table], kFirstPlacements);
  }
  const Json shipped = Shipped();
  document.Set("mainADRewardConfig", shipped["reward"]).Set("displayConfig", shipped["display"]["noad_free"]);
}

void SetDayCounts(const Json& document, Names placements) {
  SetAll(document["mainDayTimes"], placements);
  SetAll(document.Find("mainOpenDays"), placements);
}

// Gives a placement a count of 0, a start level of 10 and a cap of 10. For MainFirstMove that
// means three entries in three tables, and a table that is missing is passed over.
void OpenPlacements(const Json& document, Names placements) {
  SetAll(document.Find("hasPlayTimes"), placements);
  SetAll(document.Find("displayConfig", "startLevel"), placements, kOpenLevel);
  SetAll(document.Find("displayConfig", "maxAdsTimes"), placements, kDailyCap);
}

void AddLaterCounts(const Json& counts) {
  for (const Names group : kLaterCounts) {
    // The first name stands for its group. Without MainLittlePlane, both it and SideLittlePlane
    // become 0; with it, neither is touched.
    if (!counts.Has(*group.begin())) SetAll(counts, group);
  }
}

void Migrate(const Json& document) {
  AddIfMissing(document, "ad_sn", "");
  AddSurpriseBox(document);
  // The missing key marks a document from before rewards. This has to precede the steps below,
  // which rely on the tables it creates.
  if (!document.Has("mainAdOpenLevel")) AddRewards(document);

  // Taken after AddRewards, which may put new objects in place; handles fetched earlier would miss
  // them.
  const Json days = document["mainDayTimes"];
  const Json display = document.Find("displayConfig");
  if (!days.Has(SideStartWindow_Past)) SetDayCounts(document, {SideStartWindow_Past, SideStartWindow_Today});
  for (const char* name : {MainInfoSwitch, MasterInfoSwitch, SideInfoSwitch})
    AddIfMissing(display.Find("switch"), name);
  SetAll(document.Find("hasPlayTimes"), kResetAtLaunch);
  // SetDayCounts adds the marker key itself, so this block opens the placements once and later
  // runs keep the counts.
  if (!days.Has(MainChestDouble)) {
    SetDayCounts(document, kMainDoubling);
    OpenPlacements(document, kDoubling);
    AddIfMissing(display.Find("maxAdsTimes"), SideLevelSurpriseBox, kSurpriseBoxCap);
  }
  if (!days.Has(MainFirstMove)) {
    SetDayCounts(document, kFirstMove);
    OpenPlacements(document, kFirstMove);
    for (const char* placement : kFirstMove) {
      // Ensure creates the placement's own section if needed; hold_time becomes 2 in it. Without a
      // display configuration there is nowhere to put it.
      if (display) display.Ensure(placement).Set("hold_time", kFirstMoveHoldSeconds);
    }
  }
  AddLaterCounts(document.Find("hasPlayTimes"));
}

}  // namespace

Json Shipped() { return ResourceManager::LoadConfig("Configs/ADRewardConfig"); }

Json Seed() {
  const Json counts = Json::Object();
  const Json document = Json::Object({{"ad_sn", ""}, {"hasPlayTimes", counts}, {"todayTime", 0}});
  // Fills the table after it was placed in the document, which works because both handles refer to
  // one object.
  SetAll(counts, kSeedCounts);
  AddRewards(document);
  // Must follow AddRewards, which creates the day tables. With MainChestDouble and MainFirstMove
  // present, a later Migrate skips their blocks, so the shipped start levels and caps aren't
  // overwritten by the fixed 10.
  SetDayCounts(document, kMainDoubling);
  SetDayCounts(document, {MainFirstMove});
  AddSurpriseBox(document);
  return document;
}

void FixDataForOldPlayer(const Json& document) {
  try {
    // Migrate changes the document in place, so steps finished before an error are kept. Errors of
    // other types pass on to the caller.
    Migrate(document);
  } catch (const JsonError&) {
    // Every reader takes what is missing as 0.
  }
}

}  // namespace tovik::AdsDocument
