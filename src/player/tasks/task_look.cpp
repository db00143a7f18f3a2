/*
 * Turns a kind of task into a sprite name and a text; `at` throws if the kind's index lies outside
 * `kIcons`.
 */
#include "player/tasks/task_look.h"

#include "framework/constants/kv_const.h"
#include "player/words/word.h"

namespace tovik::TaskLook {

const char* Icon(const std::string& type) {
  const auto index = KvConst::TaskToImage.find(type);
  return index == KvConst::TaskToImage.end() ? "icon_gift" : kIcons.at(index->second);
}

std::string Description(const std::string& type, int target) { return Word::Format(type, target); }

}  // namespace tovik::TaskLook
