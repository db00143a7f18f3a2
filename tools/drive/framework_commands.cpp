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

const bool kRegistered = Driver::Register({
    {"popup CLASS [JSON, …]", Popup},
    {"notice NAME [JSON, …]", Notice},
});

}  // namespace
}  // namespace tovik
