/*
 * On an iPad screen this scales the target node and then, by `type`, sets its offsets or its
 * place, or scales a second node.
 */
#include "framework/screen/set_adaptation.h"

#include "framework/screen/camera_helper.h"

namespace tovik {
namespace {

void Multiply(Ref<Node> node, float x, float y) { node->SetScale(node->Scale().Scaled({x, y, 1})); }

}  // namespace

TOVIK_COMPONENT(SetAdaptation);

void SetAdaptation::Bind(Binder& bind) {
  bind.Optional("rectWindow", rectWindow);
  bind.Optional("loadingWindow", loadingWindow);
  bind("rectWindowRate", rectWindowRate);
  bind("rectWindowRateOut", rectWindowRateOut);
  bind("XoffsetMax", XoffsetMax);
  bind("XoffsetMin", XoffsetMin);
  bind.Enum("type", type, {"scrollview", "scrollviewChat", "Window", "HomeLive", "guide", "loading", "blueBg"});
  bind("manual", manual);
}

void SetAdaptation::ApplyOnInit() {
  if (!manual) SetPosition();
}

void SetAdaptation::SetPosition() {
  if (!CameraHelper::IsIpad()) return;
  const Ref<Node> target = rectWindow ? rectWindow : node;
  // A guide is only moved, and `blueBg` is scaled in x alone: at the rate 0.8 a scale of (1, 1)
  // becomes (0.8, 1), for other types (0.8, 0.8).
  if (type != ChangeType::guide) Multiply(target, rectWindowRate, type == ChangeType::blueBg ? 1 : rectWindowRate);

  if (type == ChangeType::scrollview || type == ChangeType::scrollviewChat) {
    // The two X fields set the bottom and top offsets here; the left and right ones are put back
    // as they were.
    target->SetOffsets({target->OffsetMin().x, XoffsetMin}, {target->OffsetMax().x, XoffsetMax});
  } else if (type == ChangeType::HomeLive || type == ChangeType::guide) {
    target->SetAnchoredPosition({XoffsetMax, XoffsetMin});
  } else if (type == ChangeType::loading && loadingWindow) {
    Multiply(loadingWindow, rectWindowRateOut, rectWindowRateOut);
  }
}

}  // namespace tovik
