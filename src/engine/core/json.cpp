/*
 * Reads, edits, copies and compares JSON values through handles: scalars live in the handle
 * itself, while texts, arrays and objects hang from a body that its copies share. Slot turns one
 * key into a place in that body, and path reads, Set, Remove and comparison build on it. Strict
 * readers check the kind and throw through Fail; lenient ones walk FindPath, then convert. An
 * object's names and values are parallel lists with an optional hash index, so an edit has to keep
 * all three in step.
 */
#include "engine/core/json.h"

#include <charconv>
#include <limits>

#include "engine/core/json_body.h"
#include "engine/core/strings.h"

namespace tovik {
namespace {

std::string NameOf(const Json::Key& key) { return key.isIndex ? std::to_string(key.index) : std::string(key.name); }

Json Storable(Json value) { return value ? std::move(value) : Json::Null(); }

// The whole trimmed text must be a finite number of this type, or the result is 0: "12px" gives 0,
// and so does "2.5" read as an integer.
template <class Number>
Number NumberIn(std::string_view text) {
  text = Trim(text);
  // from_chars accepts no plus sign, so one is dropped; "+-5" keeps its plus and reads as 0
  // instead of -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) ? number : 0;
}

/// Casting a fraction that does not fit is undefined, so it stops at the ends of the range.
template <class Integer>
Integer Truncated(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  // For 64 bits the largest value rounds up to 2^63 as a double, which no longer fits, so equality
  // must stop here too and not reach the cast.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

}  // namespace

// Without `wide` the value picks the kind: 5 is an Int, 3000000000 a Long. With it, even 5 is a
// Long.
Json::Json(int64_t value, bool wide)
    : kind(wide || !std::in_range<int>(value) ? Kind::Long : Kind::Int), integer(value) {}
Json::Json(float value) : Json(NumberIn<double>(fmt::format("{}", value))) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : Json(WithBody(Kind::String)) { body->text = std::move(text); }
Json::Json(const Json&) = default;
Json::Json(Json&& other) noexcept { *this = std::move(other); }
Json& Json::operator=(const Json&) & = default;
Json::~Json() = default;

Json& Json::operator=(Json&& other) & noexcept {
  kind = std::exchange(other.kind, Kind::None);
  // The kind is already taken over here, so this asks which union member of the other handle is in
  // use.
  if (IsDouble()) {
    fraction = other.fraction;
  } else {
    integer = other.integer;
  }
  body = std::move(other.body);
  return *this;
}

Json Json::WithBody(Kind kind) {
  Json json;
  json.kind = kind;
  json.body = std::make_shared<Body>();
  return json;
}

Json Json::Null() {
  Json json;
  json.kind = Kind::Null;
  return json;
}

Json Json::Object() { return WithBody(Kind::Object); }

Json Json::Object(std::initializer_list<Member> members) {
  Json object = Object();
  for (const Member& member : members) object.Set(member.key, member.value);
  return object;
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array = WithBody(Kind::Array);
  for (const Json& item : items) array.Add(item);
  return array;
}

Json Json::Clone() const { return CloneAt(0); }

// Texts come back sharing their body, as nothing here edits a text in place. The depth limit also
// ends the walk when a container was added to itself.
Json Json::CloneAt(int depth) const {
  if (!IsArray() && !IsObject()) return *this;
  if (depth >= kMaxDepth) throw JsonError("JSON is nested too deeply, or holds itself");
  Json copy = WithBody(kind);
  copy.body->keys = body->keys;
  copy.body->Reindex();
  copy.body->values.reserve(body->values.size());
  for (const Json& value : body->values) copy.body->values.push_back(value.CloneAt(depth + 1));
  return copy;
}

void Json::Fail(std::string_view expected) const {
  // Only the kind is named: the value may be a secret.
  constexpr std::array kNames = {"none",       "null",   "a boolean", "an integer", "a 64-bit integer",
                                 "a fraction", "a text", "an array",  "an object"};
  // The names are picked by the number of the kind, so their order must follow the Kind enum.
  throw JsonError(fmt::format("JSON: expected {}, found {}", expected, kNames[static_cast<size_t>(kind)]));
}

// The pointer leads into the shared list, even from a const handle, and holds only until items are
// added or removed. The number 7 finds the member "7" of an object, but the name "7" finds nothing
// in an array.
Json* Json::Slot(Key key) const {
  if (IsArray()) return key.isIndex && key.index >= 0 && key.index < Size() ? &body->values[key.index] : nullptr;
  if (!IsObject()) return nullptr;
  const auto position = key.isIndex ? body->PositionOf(NameOf(key)) : body->PositionOf(key.name);
  return position ? &body->values[*position] : nullptr;
}

Json Json::operator[](Key key) const {
  if (const Json* slot = Slot(key)) return *slot;
  Fail(fmt::format("a container that holds \"{}\"", NameOf(key)));
}

int Json::AsInt() const {
  if (!std::in_range<int>(AsLong())) Fail("a 32-bit integer");
  return static_cast<int>(integer);
}

int64_t Json::AsLong() const {
  if (!IsInt() && !IsLong()) Fail("an integer");
  return integer;
}

double Json::AsDouble() const {
  if (!IsNumber()) Fail("a number");
  return ToDouble();
}

bool Json::AsBool() const {
  if (!IsBool()) Fail("a boolean");
  return integer != 0;
}

std::string Json::AsString() const {
  if (!IsString()) Fail("a text");
  return body->text;
}

int Json::Size() const { return body ? static_cast<int>(body->values.size()) : 0; }
std::vector<std::string> Json::Keys() const { return IsObject() ? body->keys : std::vector<std::string>(); }
std::vector<Json> Json::Items() const { return IsArray() ? body->values : std::vector<Json>(); }
bool Json::Has(Key key) const { return Slot(key) != nullptr; }
bool Json::Contains(const Json& item) const { return IsArray() && std::ranges::count(body->values, item) > 0; }

std::vector<Json::Member> Json::Members() const {
  std::vector<Member> members;
  if (!IsObject()) return members;
  members.reserve(body->keys.size());
  for (size_t i = 0; i < body->keys.size(); ++i) members.push_back({body->keys[i], body->values[i]});
  return members;
}

Json Json::FindPath(std::initializer_list<Key> path) const {
  const Json* node = this;
  for (const Key& key : path) {
    node = node->Slot(key);
    if (!node) return {};
  }
  return node->IsNull() ? Json() : *node;
}

Json Json::FindPath(std::span<const std::string> path) const {
  Json node = Find();
  for (const std::string& key : path) node = node.Find(key);
  return node;
}

// Out of range, the sources differ: for 3000000000 a text gives 0, a fraction stops at 2147483647
// and a Long wraps to -1294967296.
int Json::ToInt() const {
  if (IsString()) return NumberIn<int>(body->text);
  return IsDouble() ? Truncated<int>(fraction) : static_cast<int>(ToLong());
}

int64_t Json::ToLong() const {
  if (IsString()) return NumberIn<int64_t>(body->text);
  if (IsDouble()) return Truncated<int64_t>(fraction);
  // A boolean also keeps its value in `integer`; the check makes true read as 0, not 1.
  return IsNumber() ? integer : 0;
}

double Json::ToDouble() const {
  if (IsString()) return NumberIn<double>(body->text);
  return IsDouble() ? fraction : static_cast<double>(ToLong());
}

bool Json::ToBool() const { return IsString() ? ToLower(Trim(body->text)) == "true" : IsBool() && integer != 0; }

std::string Json::ToString() const {
  if (IsString()) return body->text;
  if (IsDouble()) return fmt::format("{}", fraction);
  return IsNone() ? "" : Dump();
}

std::vector<int> Json::ToInts() const {
  std::vector<int> numbers;
  for (const Json& item : Items()) numbers.push_back(item.GetInt());
  return numbers;
}

std::vector<std::string> Json::ToStrings() const {
  std::vector<std::string> texts;
  for (const Json& item : Items()) texts.push_back(item.GetString());
  return texts;
}

const Json& Json::Set(Key key, Json value) const {
  if (Json* slot = Slot(key)) {
    *slot = Storable(std::move(value));
  } else if (IsObject()) {
    body->Append(NameOf(key), Storable(std::move(value)));
  } else {
    Fail(fmt::format("a container with a place for \"{}\"", NameOf(key)));
  }
  return *this;
}

const Json& Json::Add(Json item) const {
  Insert(Size(), std::move(item));
  return *this;
}

void Json::Insert(int index, Json item) const {
  if (!IsArray()) Fail("an array");
  if (index < 0 || index > Size()) Fail(fmt::format("an array with a place {}", index));
  body->values.insert(body->values.begin() + index, Storable(std::move(item)));
}

const Json& Json::Merge(const Json& other) const {
  // Members is a snapshot, so an object can be merged into itself. Nested objects are replaced,
  // not merged: {"a": {"x": 1}} with {"a": {"y": 2}} becomes {"a": {"y": 2}}.
  for (auto& [key, value] : other.Members()) Set(key, std::move(value));
  return *this;
}

bool Json::Remove(Key key) const {
  const Json* slot = Slot(key);
  if (!slot) return false;
  const auto position = slot - body->values.data();
  body->values.erase(body->values.begin() + position);
  if (IsObject()) {
    body->keys.erase(body->keys.begin() + position);
    // Every later member has moved up one place, which would leave an index pointing at the wrong
    // values.
    body->Reindex();
  }
  return true;
}

// The body is emptied, not exchanged for a new one, so each handle that shares it sees the empty
// container.
void Json::Clear() const {
  if (!IsArray() && !IsObject()) Fail("a container");
  *body = {};
}

Json Json::EnsurePath(std::initializer_list<Key> path, Kind last) const {
  Json node = *this;
  for (const Key& key : path) {
    const bool isLast = &key == path.end() - 1;
    Json child = node.Find(key);
    // A step on the way may be an object or an array, but the last must be the kind asked for.
    // Anything else is overwritten: Ensure("a", "b") on {"a": 5} leaves {"a": {"b": {}}}.
    if (isLast ? child.kind != last : !child.IsObject() && !child.IsArray()) {
      child = WithBody(isLast ? last : Kind::Object);
      node.Set(key, child);
    }
    node = child;
  }
  return node;
}

bool Json::operator==(const Json& other) const {
  if (IsNumber() && other.IsNumber()) {
    return IsDouble() || other.IsDouble() ? ToDouble() == other.ToDouble() : integer == other.integer;
  }
  if (kind != other.kind) return false;
  if (!body) return integer == other.integer;
  if (body == other.body) return true;
  if (!IsObject()) return body->text == other.body->text && body->values == other.body->values;
  // Names are unique within an object, so equal sizes and a match for each name here leave no
  // extra name on the other side.
  return Size() == other.Size() && std::ranges::all_of(body->keys, [&](const std::string& key) {
           const Json* theirs = other.Slot(key);
           return theirs && *theirs == *Slot(key);
         });
}

}  // namespace tovik
