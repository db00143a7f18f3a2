#pragma once

#include "framework/bus/notice.h"

namespace tovik {

/// The notices of the app, the device and the day. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

/// Whether the app goes to the background, or comes back.
TOVIK_NOTICE(NOTICE_APP_PAUSE, bool);
TOVIK_NOTICE(NOTICE_APP_QUIT, bool);
TOVIK_NOTICE(NOTICE_CHECK_NOTIFICATION_AUTH);
TOVIK_NOTICE(NOTICE_CERTIFICATION_SUCCESS);
TOVIK_NOTICE(NOTICE_SHOW_FORCE_UPDATE_WINDOW);
TOVIK_NOTICE(NOTICE_USERLAYER_CHANGE);
TOVIK_NOTICE(NOTICE_TODAY_TIME_CHANGE);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
