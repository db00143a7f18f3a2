#include "framework/facade/unity_facade.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

Args ReadArgs(Words& words) {
  Args args;
  for (const Json& value : Json::Parse("[" + words.Rest() + "]").Items()) args.Add(value.IsNull() ? Json() : value);
  return args;
}

void Popup(Driver&, Words& words) {
  const std::string className = words.Word();
  const Args args = ReadArgs(words);
  Driver::EnsureCanvas();
  if (!PopupWindow(className, args)) throw std::runtime_error("the window did not open");
}

void Notice(Driver&, Words& words) {
  const std::string name = words.Word();
  SendNotification(name, ReadArgs(words));
}

/// From now on, prints each notice of those names as a line: its name and the JSON of each part of its body.
void PrintNotices(Driver& driver, Words& words) {
  static const char owner = 0;
  while (!words.IsEmpty()) {
    const std::string name = words.Word();
    RegisterListener(name, &owner, [&out = driver.out, name](const Args& body) {
      out << name;
      for (int index = 0; index < body.Size(); ++index) {
        const std::optional<Json> part = body[index].TryGet<Json>();
        out << ' ' << (part ? part->Dump() : "(an object)");
      }
      out << '\n' << std::flush;
    });
  }
}

const bool kRegistered = Driver::Register({
    {"popup CLASS [JSON, …]", Popup},
    {"notice NAME [JSON, …]", Notice},
    {"print-notices NAME…", PrintNotices},
});

}  // namespace
}  // namespace tovik
