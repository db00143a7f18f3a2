/*
 * Sorts template copies by the components in them and by a zero size, so that a canvas inside a
 * sized copy does not make it a scene.
 */
#include "tools/drive/staging.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/views/base_window.h"

namespace tovik {

bool IsScene(Ref<Node> copy) {
  return copy->GetInChildren<Camera>() || (copy->GetInChildren<Canvas>() && copy->Size() == Vec2());
}

bool BelongsInWorld(Ref<Node> copy) {
  return IsScene(copy) || !copy->GetInChildren<Graphic>() || copy->GetInChildren<WorldText>();
}

void SpreadIfWindow(Ref<Node> copy) {
  if (copy->Get<BaseWindow>() && copy->Size() == Vec2()) copy->Stretch();
}

}  // namespace tovik
