#pragma once

#include <optional>

#include "framework/views/view_component.h"

namespace tovik {

/// The root of the idle builder's scene: it loads the building on show, and starts and stops the work on it.
class IdleMainScene final : public ViewComponent {
 public:
  static constexpr std::string_view resourceFile = "idle_scene";

  /// `finish` runs when the building is ready, just before the work starts.
  void LoadLevelAfter(float seconds, Callback<> finish);
  /// Ends the work and clears the site.
  void StopIdle();

  /// Where that part of the building is seen, as a screen point; none if there is no such part.
  std::optional<Vec2> PartOnScreen(int index) const;

 private:
  void OnCreate() override;
};

}  // namespace tovik
