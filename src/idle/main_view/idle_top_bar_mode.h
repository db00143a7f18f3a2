#pragma once

namespace tovik {

/// Which coins the builder's top bar counts. IDLE_SET_TOPBAR carries this, and whether the bar lies above the windows.
enum class IdleTopBarMode { IdleCoins = 1, HallCoins = 2 };

}  // namespace tovik
