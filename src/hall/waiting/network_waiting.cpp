/*
 * Turns an icon through -360 degrees per loop, evenly and without end, and lets the bound "masked"
 * value switch the mask node.
 */
#include "hall/waiting/network_waiting.h"

namespace tovik {

TOVIK_COMPONENT(NetworkWaiting);

void NetworkWaiting::Bind(Binder& bind) {
  bind("loadIcon", loadIcon);
  bind("maskNode", maskNode);
  bind.Setter<bool>("masked", [this](bool masked) { SetMask(masked); });
}

void NetworkWaiting::SetMask(bool masked) { maskNode->SetActive(masked); }

void NetworkWaiting::OnFirstFrame() { tween::Spin(loadIcon, -360, 2).SetEase(Ease::Linear).SetLoops(Tween::kForever); }

}  // namespace tovik
