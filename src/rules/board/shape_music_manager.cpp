#include "rules/board/shape_music_manager.h"

#include "framework/sound/game_setting.h"

namespace tovik {

TOVIK_COMPONENT(ShapeMusicManager);

void ShapeMusicManager::PlayEffect(std::string_view name) {
  if (!instance) return;
  std::vector<std::string>& queue = instance->WaitPlayQueue;
  if (std::ranges::find(queue, name) == queue.end()) queue.emplace_back(name);
}

void ShapeMusicManager::OnLateUpdate() {
  // The queue keeps its room from frame to frame.
  for (const std::string& name : WaitPlayQueue) GameSetting::PlayEffect(name);
  WaitPlayQueue.clear();
}

}  // namespace tovik
