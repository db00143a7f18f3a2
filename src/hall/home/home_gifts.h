#pragma once

#include "framework/views/view_component.h"

namespace tovik {

/// The home page's part in everything that is handed over on entering the hall: it fetches the gifts that wait on the
/// server, and answers the popup queue's notices about gifts, daily rewards and the surprise box. A gift whose
/// confirmation got lost is confirmed again instead of being shown.
class HomeGifts final : public ViewComponent {
 public:
  /// The gifts' blocks in the player's document.
  static constexpr char kReturningGift[] = "returningGift", kServiceGift[] = "customerServiceGift";

  /// Returns whether the gift has been granted already and only its confirmation was owed.
  static bool ConfirmIfOwed(const char* gift);

  void Init(const Args& args = {}) override;
};

}  // namespace tovik
