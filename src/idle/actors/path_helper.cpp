/*
 * Moves a node along a stored road with one tween, and turns that tween's start and end into
 * notices bearing the road's name.
 */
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
  // Kills the earlier run, so that two tweens don't pull the node at once.
  Stop();
  node->SetPosition(path.points.front());
  run = tween::Path(node, path.points, path.seconds)
            .SetEase(ease)
            .OnStart(this, [this] { onPathTweenStart(name); })
            .OnComplete(this, [this] { onPathTweenComplete(name); });
}

void PathHelper::onPathTweenStart(const std::string& pathName) { SendNotification(IDLE_PATH_EVENT, kStart, pathName); }

void PathHelper::onPathTweenComplete(const std::string& pathName) {
  SendNotification(IDLE_PATH_EVENT, kComplete, pathName);
}

}  // namespace tovik
