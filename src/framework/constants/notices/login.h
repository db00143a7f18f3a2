#pragma once

#include "framework/bus/notice.h"

namespace tovik {

/// The notices of start-up, login and account. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

/// Whether the account was created by this login.
TOVIK_NOTICE(NOTICE_ON_BINDUSER_FINISH, bool);
TOVIK_NOTICE(NOTICE_GOTO_HALLSCENE_FROM_LOGIN);
TOVIK_NOTICE(NOTICE_LOADING_FINISH);
/// Whether an account is linked now.
TOVIK_NOTICE(NOTICE_ACCOUNT_LOGIN_STATUS_CHANGE, bool);
TOVIK_NOTICE(NOTICE_FK_LOGIN_STATUS_CHANGE);
TOVIK_NOTICE(NOTICE_WT_LOGIN_STATUS_CHANGE);
TOVIK_NOTICE(NOTICE_CHANGE_USER);
TOVIK_NOTICE(NOTICE_NEWBINDUSER_DATA);
TOVIK_NOTICE(NOTICE_FK_LOGOUT);
TOVIK_NOTICE(NOTICE_LOGIN_FK_FIRST);
TOVIK_NOTICE_AS(NOTICE_SDK_WAITTING_BACK, "NOTICE_SDK_RESPONSE");
TOVIK_NOTICE(NOTICE_CONNECTON_CLOSE);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
