/*
 * Runs timed multipliers off the wall clock, one for each buff type, and announces their changes
 * and ends. A grant goes from AddBuff to IdleBuff::Update, and UpdateBuffTime must then be called
 * repeatedly to count it down, since nothing here has a timer of its own. GetBuffString and Init
 * carry the buffs through a text that holds the time left but not the moment of the grant.
 */
#include "idle/model/idle_buff_manager.h"

#include "framework/framework.h"
#include "idle/model/idle_notices.h"

namespace tovik {
namespace {

constexpr int64_t kMsPerSecond = 1000;

}  // namespace

void IdleBuff::Set(float value, int seconds) {
  Value = value;
  duration = seconds * kMsPerSecond;
  createtimestamp = Clock::WallMs();
  remainTime = duration;
  expired = false;
}

void IdleBuff::Update(float value, int seconds) {
  if (expired || value > Value) {
    Set(value, seconds);
  } else if (value < Value) {
    return;
  } else {
    // createtimestamp stays as it was, so duration is the sum of the grants: 60 seconds,
    // lengthened by 60 after 20, leave 120000 - 20000 = 100000 ms.
    duration += seconds * kMsPerSecond;
    expired = false;
  }
  remainTime = duration - (Clock::WallMs() - createtimestamp);
  Announce();
}

void IdleBuff::UpdateTime() {
  if (expired) return;
  remainTime = duration - (Clock::WallMs() - createtimestamp);
  if (remainTime > 0) return;
  Value = 1;
  remainTime = 0;
  Announce();
  // From here on the check at the top returns early, so the end is announced once, with value 1
  // and 0 seconds.
  expired = true;
}

void IdleBuff::Announce() const {
  SendNotification(IDLE_BUFF_CHANGE, Type, Value, static_cast<int>(remainTime / kMsPerSecond));
}

IdleBuffManager::IdleBuffManager() {
  for (const BuffType type : {BuffType::SpeedUp, BuffType::BenifitUp})
    addictionMap.emplace(type, IdleBuff{.Type = type});
}

float IdleBuffManager::GetValueOfBuff(BuffType type) const {
  const IdleBuff& buff = addictionMap.at(type);
  return buff.expired ? 1 : buff.Value;
}

void IdleBuffManager::ClearBuff() {
  // RemoveBuff changes the entry in place and neither adds nor erases one, so the loop stays
  // valid.
  for (const auto& [type, buff] : addictionMap) RemoveBuff(type);
}

void IdleBuffManager::UpdateBuffTime() {
  for (auto& [type, buff] : addictionMap) buff.UpdateTime();
}

std::string IdleBuffManager::GetBuffString() const {
  const Json list = Json::Array();
  for (const auto& [type, buff] : addictionMap) {
    // Part seconds are cut: 2900 ms are written as 2.
    const auto seconds = static_cast<int>(buff.remainTime / kMsPerSecond);
    list.Add(Json::Object({{"type", type}, {"value", buff.Value}, {"seconds", seconds}}));
  }
  return list.Dump();
}

void IdleBuffManager::Init(std::string_view text) {
  // A saved buff takes the place of the one in memory, and is not added to it.
  for (auto& [type, buff] : addictionMap) buff = {.Type = type};
  for (const Json& entry : Json::TryParse(text).Items()) {
    const auto type = static_cast<BuffType>(entry.GetInt("type"));
    const float value = entry.GetFloat("value");
    // A multiplier of 0 from a damaged save would stop the workers.
    if (addictionMap.contains(type) && value > 0) AddBuff(type, value, entry.GetInt("seconds"));
  }
}

}  // namespace tovik
