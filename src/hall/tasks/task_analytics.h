#pragma once

#include "ads/analytics/bi_client_log.h"

namespace tovik {

/// Records a press on the tasks page that claims nothing.
inline void LogTaskPress(const char* what) {
  constexpr int kPressEvent = 202491133;
  BIClientLog::BI_COMMON(kPressEvent, {what});
}

}  // namespace tovik
