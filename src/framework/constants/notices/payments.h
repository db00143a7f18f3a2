#pragma once

#include <string>

#include "framework/bus/notice.h"

namespace tovik {

struct PayObject;

/// The notices of payments. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

/// Whether the purchase succeeded.
TOVIK_NOTICE(NOTICE_CHAGRE_RESULT_CONFIRM, bool);
/// The purchase, through its chosen channel.
TOVIK_NOTICE(NOTICE_METHOD_PAYMENT, PayObject);
/// The product's id.
TOVIK_NOTICE(NOTICE_PAYMENT_SUCCESS_RESULT, std::string);
TOVIK_NOTICE(NOTICE_PRODUCT_ORDER_CONFIG_BACK);
TOVIK_NOTICE(NOTICE_PRODUCT_ORDER_CONFIG_CHANGE);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
