/*
 * Counts what the player collects in a level towards the daily challenge and floats an icon up for
 * each item that asks for one. OnCreate reads the challenge and the activity once, and CanCollect
 * then gates each call to Collect. Icons come from a pool that grows on demand, and each returns
 * to it through RemoveOneCell when its animation ends.
 */
#include "rules/daily_collect/daily_collect_manager.h"

#include <map>

#include "framework/constants/activity_codes.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "rules/board/level_manager.h"
#include "rules/daily_collect/daily_collect_cell.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

namespace Type = KvConst::DailyCollectType;

/// The icon that floats up, by kind.
const std::map<int, std::string_view> imageRes = {
    {Type::rocket, "DC_levelrocket"},     {Type::bomb, "DC_levelbomb"},
    {Type::disco, "DC_leveldisco"},       {Type::rocketBomb, "DC_levelrocketbomb"},
    {Type::bombBomb, "DC_levelbombbomb"}, {Type::discoDisco, "DC_leveldiscodisco"},
};

}  // namespace

TOVIK_COMPONENT(DailyCollectManager);

void DailyCollectManager::Bind(Binder& bind) { bind("cellPre", cellPre); }

void DailyCollectManager::OnCreate() {
  Instance = this;
  collectNum = 0;
  const Json challenge = GetModelData(ModelName::kUserInfo).Find("server", "dailyCollectData");
  // Without challenge data the rest is skipped, and those fields keep the values they were
  // declared with.
  if (!challenge) return;
  collectType = challenge.GetInt("collectType");
  endTime = challenge.GetLong("endTime");
  // Decided once, so a challenge that runs out during the level still counts to its end;
  // HasProgressToLose asks the clock again.
  isOpen = GlobalFunc::CurrentTimeMillis() <= endTime;
  actiInfo = GetModelData(ModelName::kActivityInfo).Find(KvConst::ActivityKey::dailyCollect);
  isInSideLevel = MonthActivityHelper::IsInSideLevel();
}

bool DailyCollectManager::CanCollect() const {
  if (isInSideLevel || !actiInfo || actiInfo.GetInt("status") != 1) return false;
  return isOpen;
}

void DailyCollectManager::Collect(int type, Vec3 pos, bool needAni) {
  if (!CanCollect()) return;
  if (type == Type::moveCount) {
    // The moves left replace the count and are not added to it: a count of 3 with 12 moves left
    // becomes 12.
    collectNum = LevelManager::MovesLeft();
    return;
  }
  // The type is not compared with collectType here; it only picks the icon.
  ++collectNum;
  if (!needAni) return;
  const Ref<DailyCollectCell> cell = CreateOneCell();
  cell->node->SetParent(node);
  if (const auto icon = imageRes.find(type); icon != imageRes.end()) {
    cell->image->SetSprite(ResourceManager::GetFrame(icon->second, "Skin1/"));
  }
  cell->PlayCollectAni(pos);
}

void DailyCollectManager::CollectMoveCount() { Collect(Type::moveCount, {}, false); }

void DailyCollectManager::TryCollect(const std::array<double, 4>& value) {
  // The four numbers are the type, then x, y and z of the place.
  Collect(static_cast<int>(value[0]), {value[1], value[2], value[3]}, true);
}

bool DailyCollectManager::HasProgressToLose() const {
  // The range test relies on the booster kinds being numbered without a gap from rocket to
  // discoDisco.
  return collectType >= Type::rocket && collectType <= Type::discoDisco && collectNum > 0 &&
         GlobalFunc::CurrentTimeMillis() < endTime;
}

Ref<DailyCollectCell> DailyCollectManager::CreateOneCell() {
  Ref<DailyCollectCell> cell;
  if (cellPool.empty()) {
    cell = cellPre->Clone()->Get<DailyCollectCell>();
  } else {
    // The cell that has been idle longest goes first.
    cell = cellPool.front();
    cellPool.erase(cellPool.begin());
  }
  cell->SetActive(true);
  return cell;
}

void DailyCollectManager::RemoveOneCell(Ref<DailyCollectCell> cell) {
  cell->SetActive(false);
  // A cell must come back once per showing; filed twice, it would be given to two callers at the
  // same time.
  cellPool.push_back(cell);
}

}  // namespace tovik
