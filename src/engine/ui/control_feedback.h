#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace tovik {

/// With the node of any button that was clicked or toggle that went on, after the template's handler: the one place to
/// give all controls a sound.
inline Event<Ref<Node>>& OnAnyControlUsed() {
  static auto& event = *new Event<Ref<Node>>;
  return event;
}

}  // namespace tovik
