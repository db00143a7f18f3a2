#include "idle/model/idle_buff_manager.h"

#include "framework/framework.h"
#include "idle/model/idle_notices.h"

namespace tovik {
namespace {

constexpr int64_t kMsPerSecond = 1000;

}  // namespace

void IdleBuffManager::IdleBuff::Set(float newValue, int seconds) {
  value = newValue;
  remainingMs = seconds * kMsPerSecond;
  endMs = Clock::WallMs() + remainingMs;
  expired = false;
}

void IdleBuffManager::IdleBuff::Announce() const {
  SendNotification(IDLE_BUFF_CHANGE, {type, value, static_cast<int>(remainingMs / kMsPerSecond)});
}

void IdleBuffManager::AddBuff(BuffType type, float value, int seconds) {
  IdleBuff& buff = buffs.at(IndexOf(type));
  if (buff.expired || value > buff.value) {
    buff.Set(value, seconds);
  } else if (value < buff.value) {
    return;
  } else {
    buff.endMs += seconds * kMsPerSecond;
    buff.remainingMs = buff.endMs - Clock::WallMs();
  }
  buff.Announce();
}

void IdleBuffManager::ClearBuff() {
  for (IdleBuff& buff : buffs) buff.Set(1, 0);
}

void IdleBuffManager::UpdateBuffTime() {
  for (IdleBuff& buff : buffs) {
    if (buff.expired || (buff.remainingMs = buff.endMs - Clock::WallMs()) > 0) continue;
    buff = {buff.type};
    buff.Announce();
  }
}

std::string IdleBuffManager::GetBuffString() const {
  const Json list = Json::Array();
  for (const IdleBuff& buff : buffs) {
    const auto seconds = static_cast<int>(buff.remainingMs / kMsPerSecond);
    list.Add(Json::Object({{"type", buff.type}, {"value", buff.value}, {"seconds", seconds}}));
  }
  return list.Dump();
}

void IdleBuffManager::Init(std::string_view text) {
  for (IdleBuff& buff : buffs) buff = {buff.type};
  for (const Json& entry : Json::TryParse(text).Items()) {
    const auto type = static_cast<BuffType>(entry.GetInt("type"));
    const float value = entry.GetFloat("value");
    if (IndexOf(type) < buffs.size() && value > 0) AddBuff(type, value, entry.GetInt("seconds"));
  }
}

}  // namespace tovik
