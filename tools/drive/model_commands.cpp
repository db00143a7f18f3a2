/*
 * Reads, changes and checks the game's models by name and dotted path, as in `items.2.id`. All
 * three commands take the model first, then the path, and walk down its JSON step by step; values
 * are parsed from the rest of the line, so they may contain spaces.
 */
#include "framework/models/model_manager.h"
#include "player/document/user_info_model.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

Json ModelData(Words& words) {
  const std::string name = words.Word();
  if (!GetModel(name)) throw std::runtime_error("there is no model " + name);
  return GetModelData(name);
}

/// In an array a step is a position.
Json::Key KeyIn(const Json& container, std::string_view step) {
  // A step that is no number becomes position -1 in an array.
  return container.IsArray() ? Json::Key(ToInteger(step).value_or(-1)) : Json::Key(step);
}

Json Lookup(Words& words) {
  Json value = ModelData(words);
  const std::string path = words.IsEmpty() ? "" : words.Word();
  for (const std::string_view step : Split(path, ".")) value = value.Find(KeyIn(value, step));
  // A missing key reads as null, so `expect` with null also holds for a key that is not there.
  return value ? value : Json::Null();
}

void Set(Driver&, Words& words) {
  Json container = ModelData(words);
  const std::string path = words.Word();
  const std::vector<std::string_view> steps = Split(path, ".");
  if (steps.empty()) throw std::invalid_argument("no key");
  // Goes down to the container of the last step, which is set below.
  for (size_t i = 0; i + 1 < steps.size(); ++i) container = container.Ensure(KeyIn(container, steps[i]));
  container.Set(KeyIn(container, steps.back()), Json::Parse(words.Rest()));
  if (UserInfoModel* user = FindModel<UserInfoModel>()) user->Save();
}

void Expect(Driver&, Words& words) {
  const Json actual = Lookup(words);
  if (actual != Json::Parse(words.Rest())) throw std::runtime_error("it is " + actual.Dump());
}

const bool kRegistered = Driver::Register({
    {"get MODEL [KEY.PATH]", [](Driver& driver, Words& words) { driver.out << Lookup(words).Dump() << '\n'; }},
    {"set MODEL KEY.PATH JSON", Set},
    {"expect MODEL KEY.PATH JSON", Expect},
});

}  // namespace
}  // namespace tovik
