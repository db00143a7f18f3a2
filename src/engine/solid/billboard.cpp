/*
 * Each late update projects the node's position to the solid camera's screen and back into the
 * flat world, for every child.
 */
#include "engine/solid/billboard.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace tovik {

TOVIK_COMPONENT(Billboard);

void Billboard::OnLateUpdate() {
  // Without a camera the children stay where they are, and the search is repeated next time.
  if (!camera && !(camera = Scene::FindComponent<SolidCamera>())) return;
  const Vec3 place = Camera::ScreenToWorld(camera->WorldToScreen(node->Position()));
  for (Node* child : node->ChildList()) child->SetPosition(place);
}

}  // namespace tovik
