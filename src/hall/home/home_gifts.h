#pragma once

#include "framework/views/view_component.h"

namespace tovik {

/// The home page's part in everything that is handed over on entering the hall: it fetches the gifts that wait on the
/// server, and answers the popup queue's notices about gifts, daily rewards and the surprise box. A gift whose
/// confirmation got lost is confirmed again instead of being shown.
class HomeGifts final : public ViewComponent {
 public:
  void Init(const Args& args = {}) override;
};

}  // namespace tovik
