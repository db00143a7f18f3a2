#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of payments. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NAME(NOTICE_CHAGRE_RESULT_CONFIRM);
TOVIK_NAME(NOTICE_METHOD_PAYMENT);
TOVIK_NAME(NOTICE_PAYMENT_SUCCESS_RESULT);
TOVIK_NAME(NOTICE_PRODUCT_ORDER_CONFIG_BACK);
TOVIK_NAME(NOTICE_PRODUCT_ORDER_CONFIG_CHANGE);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
