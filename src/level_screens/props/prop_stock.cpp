/*
 * Keeps a button's marks in step with `PropHelper`. Enabling the component registers for
 * `NOTICE_PROPS_CHANGE` and disabling it removes the listener, so `OnEnable` also refreshes at
 * once to catch changes made while it was off.
 */
#include "level_screens/props/prop_stock.h"

#include "framework/constants/notices/props.h"
#include "framework/framework.h"
#include "level_screens/props/level_props.h"
#include "player/props/prop_helper.h"
#include "player/widgets/count_down_timer.h"

namespace tovik {
namespace {

// A count of 3 gives "3"; zero or less gives "+".
std::string CountText(int propId) {
  const int count = PropHelper::GetPropCount(propId);
  return count > 0 ? std::to_string(count) : "+";
}

}  // namespace

TOVIK_COMPONENT(PropStock);

void PropStock::Bind(Binder& bind) {
  bind("prop", prop);
  bind("owned", ownedNode);
  bind("owned/label", propsCountLabel);
  bind("free", freeNode);
  bind("freeCount/label", freeBoostersCountLabel);
  bind("freeCountDown", freeCountDown);
  bind("HideFreeNode", &PropStock::SetFreeItem);
}

void PropStock::OnEnable() {
  RegisterListener(NOTICE_PROPS_CHANGE, this, &PropStock::SetPropCount);
  SetPropCount();
}

void PropStock::OnDisable() { RemoveListener(this); }

void PropStock::SetPropCount() {
  propsCountLabel->SetText(CountText(kLevelProps.at(prop).id));
  SetFreeItem();
}

void PropStock::SetFreeItem() {
  const LevelProp& kind = kLevelProps.at(prop);
  // An end time of 0 stands for no timed one, so exactly one of the two nodes is active
  // afterwards.
  const int64_t endTime = PropHelper::GetRecentFreeItemEndTime(kind.freeId);
  ownedNode->SetActive(endTime == 0);
  freeNode->SetActive(endTime != 0);
  if (endTime != 0) {
    freeCountDown->SetEndTime(endTime);
    freeBoostersCountLabel->SetText(CountText(kind.freeId));
  } else {
    propsCountLabel->SetText(CountText(kind.id));
  }
}

}  // namespace tovik
