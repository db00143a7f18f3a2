#include "idle/actors/path_helper.h"

#include "framework/framework.h"
#include "idle/model/idle_notices.h"

namespace tovik {

void PathHelper::Set(std::string newName, Pack::Path newPath, Ease newEase) {
  name = std::move(newName);
  path = std::move(newPath);
  ease = newEase;
}

void PathHelper::Restart() {
  Stop();
  node->SetPosition(path.points.front());
  const auto announce = [this](const char* phase) {
    return [this, phase] { SendNotification(IDLE_PATH_EVENT, phase, name); };
  };
  run = tween::Path(node, path.points, path.seconds)
            .SetEase(ease)
            .OnStart(this, announce(kStart))
            .OnComplete(this, announce(kComplete));
}

}  // namespace tovik
