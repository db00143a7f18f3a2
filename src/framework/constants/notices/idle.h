#pragma once

#include <cstdint>
#include <optional>

#include "framework/bus/notice.h"

namespace tovik {

template <class... Values>
class Callback;
struct Vec3;

/// The notices of the idle builder. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NOTICE(NOTICE_BUILD_BTN_COLLECT_ANI);
TOVIK_NOTICE(NOTICE_BUILD_BTN_COLLECT_DIAMOND_ANI);
TOVIK_NOTICE(NOTICE_BUILD_STATE_CHANGE);
/// Where idle coins start to fly, how many, and perhaps what to do when they land.
TOVIK_NOTICE(NOTICE_IDLE_FLY_COIN, Vec3, int64_t, std::optional<Callback<>>);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
