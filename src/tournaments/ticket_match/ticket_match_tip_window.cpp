#include "framework/framework.h"
#include "framework/views/timed_tip_window.h"

namespace tovik {

/// Shows a text for three seconds.
class TicketMatchTipWindow final : public TimedTipWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ticket_match/ticket_tip";
};
TOVIK_WINDOW(TicketMatchTipWindow);

}  // namespace tovik
