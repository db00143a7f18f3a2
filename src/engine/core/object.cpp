#include "engine/core/object.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovik {
namespace {

struct Registry {
  std::deque<detail::Life> lives;
  std::vector<detail::Life*> unused;
  std::vector<Object*> released;
  uint64_t lastSerial = 0;
};

// Never destructed: references and holds in other statics may be looked at until the process ends.
Registry& TheRegistry() {
  static auto& registry = *new Registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& registry = TheRegistry();
  if (registry.unused.empty()) {
    life = &registry.lives.emplace_back();
  } else {
    life = registry.unused.back();
    registry.unused.pop_back();
  }
  *life = {.object = this, .serial = ++registry.lastSerial};
}

Object::~Object() {
  *life = {};
  TheRegistry().unused.push_back(life);
}

void Object::FreeReleased() {
  std::vector<Object*>& queue = TheRegistry().released;
  while (!queue.empty()) {
    Object* object = queue.back();
    queue.pop_back();
    object->released = false;
    if (object->holds == 0) delete object;
  }
}

size_t Object::CountInMemory() { return TheRegistry().lives.size() - TheRegistry().unused.size(); }

void AnyRef::ThrowMissing(const char* function) const {
  // The compiler's name of the calling function ends in "[with T = tovik::Image]"; typeid would need a complete T.
  const std::string_view name = function;
  const size_t start = name.rfind("T = ") + 4;
  const std::string type(name.substr(start, name.size() - start - 1));
  throw std::logic_error(life ? "use of a freed " + type : "use of an empty reference to " + type);
}

Hold::Hold(Object* object) : kept(object ? object->keeper : nullptr) {
  if (kept) ++kept->holds;
}

Hold::~Hold() {
  if (!kept || --kept->holds > 0 || kept->released) return;
  kept->released = true;
  TheRegistry().released.push_back(kept);
}

}  // namespace tovik
