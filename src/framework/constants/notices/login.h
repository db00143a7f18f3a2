#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of start-up, login and account. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NAME(NOTICE_ON_BINDUSER_FINISH);
TOVIK_NAME(NOTICE_GOTO_HALLSCENE_FROM_LOGIN);
TOVIK_NAME(NOTICE_LOADING_FINISH);
TOVIK_NAME(NOTICE_ACCOUNT_LOGIN_STATUS_CHANGE);
TOVIK_NAME(NOTICE_FK_LOGIN_STATUS_CHANGE);
TOVIK_NAME(NOTICE_WT_LOGIN_STATUS_CHANGE);
TOVIK_NAME(NOTICE_CHANGE_USER);
TOVIK_NAME(NOTICE_NEWBINDUSER_DATA);
TOVIK_NAME(NOTICE_FK_LOGOUT);
TOVIK_NAME(NOTICE_LOGIN_FK_FIRST);
inline constexpr char NOTICE_SDK_WAITTING_BACK[] = "NOTICE_SDK_RESPONSE";
TOVIK_NAME(NOTICE_CONNECTON_CLOSE);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
