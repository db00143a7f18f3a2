#pragma once

#include "framework/framework.h"

namespace tovik {

/// The spinner that a view shows while it waits for the server; see `ViewComponent::ShowLoading`.
class NetworkWaiting final : public ViewComponent {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/WaitNetwork";

  /// Whether it stops taps.
  void SetMask(bool masked);

 private:
  void Bind(Binder& bind) override;
  void OnFirstFrame() override;

  Ref<Node> loadIcon, maskNode;
};

}  // namespace tovik
