#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of the app, the device and the day. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NAME(NOTICE_APP_PAUSE);
TOVIK_NAME(NOTICE_APP_QUIT);
TOVIK_NAME(NOTICE_CHECK_NOTIFICATION_AUTH);
TOVIK_NAME(NOTICE_CERTIFICATION_SUCCESS);
TOVIK_NAME(NOTICE_SHOW_FORCE_UPDATE_WINDOW);
TOVIK_NAME(NOTICE_USERLAYER_CHANGE);
TOVIK_NAME(NOTICE_TODAY_TIME_CHANGE);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
