#pragma once

#include <map>
#include <vector>

#include "framework/bus/notice.h"
#include "framework/constants/code_types.h"

namespace tovik {

class Node;
struct PropInfo;
template <class T>
class Ref;

/// The notices of props and the shop. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

/// The changes of one frame, by prop id: a `PropChanges`.
TOVIK_NOTICE(NOTICE_PROPS_CHANGE, std::map<int, std::vector<PropInfo>>);
/// The props' ids, where they came from, and the last target.
TOVIK_NOTICE(NOTICE_ALL_PROP_REACH_END, std::vector<int>, KvConst::PROP_FROM, Ref<Node>);
/// The target that a prop has reached.
TOVIK_NOTICE(NOTICE_PROP_REACH_END, Ref<Node>);
/// The prop's id.
TOVIK_NOTICE(NOTICE_BUY_PROP, int);
/// The prop's id.
TOVIK_NOTICE(NOTICE_CANCEL_BUY_PROP, int);
TOVIK_NOTICE(NOTICE_CLOSE_SHOP);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
