#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tovik {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A handle to a JSON value. Copies of a handle share one object or array, so an edit through any of them (even a
/// const one) is seen by all; `Clone` makes an independent tree. Objects keep insertion order.
///
/// A default handle is *none*, the answer for "missing", which is not JSON null. `if (json)` asks "not none", never
/// "true". There are two ways to read: `[]` and `As…` throw `JsonError` on a missing key or a wrong kind, while `Find`
/// and `Get…` take a path and never throw.
///
///     Json player = Json::Object({{"coins", 5}, {"bag", Json::Array({1, 2})}});
///     player.Ensure("stats", "today").Set("wins", player.GetInt("stats", "today", "wins") + 1);
class Json {
 public:
  enum class Kind : uint8_t { None, Null, Bool, Int, Long, Double, String, Array, Object };
  struct Member;

  /// One step of a path. A number is a position in an array, or the member of an object named by its decimal text.
  struct Key {
    Key(const char* name) : name(name) {}
    Key(std::string_view name) : name(name) {}
    Key(const std::string& name) : name(name) {}
    template <std::integral T>
    Key(T index) : index(static_cast<int64_t>(index)), isIndex(true) {}

    std::string_view name;
    int64_t index = 0;
    bool isIndex = false;
  };

  static constexpr int kMaxDepth = 128;

  Json() = default;
  template <std::same_as<bool> T>
  Json(T value) : kind(Kind::Bool), integer(value) {}
  template <class T>
  requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) Json(T value)
      : Json(static_cast<int64_t>(value), std::same_as<T, int64_t> || std::same_as<T, long long>) {}
  Json(double value) : kind(Kind::Double), fraction(value) {}
  /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
  Json(float value);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(std::nullptr_t) = delete;

  Json(const Json&);
  Json(Json&&) noexcept;
  // Only a named handle can be assigned to: `json["key"] = 1` would change nothing, so it does not compile. Use Set.
  Json& operator=(const Json&) &;
  Json& operator=(Json&&) & noexcept;
  ~Json();

  static Json Null();
  static Json Object();
  static Json Object(std::initializer_list<Member> members);
  static Json Array(std::initializer_list<Json> items = {});
  template <class Range>
  static Json ArrayOf(const Range& range) {
    Json array = Array();
    for (const auto& item : range) array.Add(item);
    return array;
  }

  /// Throws on malformed text and on nesting beyond `kMaxDepth`; `TryParse` gives none instead.
  static Json Parse(std::string_view text);
  static Json TryParse(std::string_view text);
  /// Compact text, or one member a line with `indent` blanks a level. Always valid JSON: none and non-finite numbers
  /// become null, and bad UTF-8 is replaced.
  std::string Dump(int indent = 0) const;
  Json Clone() const;

  Kind GetKind() const { return kind; }
  explicit operator bool() const { return kind != Kind::None; }
  bool IsNone() const { return kind == Kind::None; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsInt() const { return kind == Kind::Int; }
  bool IsLong() const { return kind == Kind::Long; }
  bool IsDouble() const { return kind == Kind::Double; }
  bool IsNumber() const { return IsInt() || IsLong() || IsDouble(); }
  bool IsString() const { return kind == Kind::String; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  // Strict reading. A whole number may be read as any type that holds it.
  Json operator[](Key key) const;
  int AsInt() const;
  int64_t AsLong() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  bool AsBool() const;
  std::string AsString() const;

  // These four are safe on every kind, and give nothing for the wrong one. The lists are snapshots, so a loop over
  // one may edit the container.
  int Size() const;
  std::vector<std::string> Keys() const;
  std::vector<Json> Items() const;
  std::vector<Member> Members() const;
  /// True also for a member whose value is null.
  bool Has(Key key) const;
  /// Whether an array holds an equal item.
  bool Contains(const Json& item) const;

  /// The value at a path; none if a step is missing or the value is null. An empty path gives this value.
  template <std::convertible_to<Key>... Keys>
  Json Find(const Keys&... path) const {
    return FindPath({Key(path)...});
  }
  Json FindPath(std::initializer_list<Key> path) const;
  Json FindPath(std::span<const std::string> path) const;

  // Lenient reading at a path: 0, false or "" for what is missing or does not convert. Numbers convert to each other
  // (fractions are cut toward zero, 64 bits wrap to 32) and to and from text; only true and "true" are true.
  int GetInt(const auto&... path) const { return Find(path...).ToInt(); }
  int64_t GetLong(const auto&... path) const { return Find(path...).ToLong(); }
  double GetDouble(const auto&... path) const { return Find(path...).ToDouble(); }
  float GetFloat(const auto&... path) const { return static_cast<float>(GetDouble(path...)); }
  bool GetBool(const auto&... path) const { return Find(path...).ToBool(); }
  std::string GetString(const auto&... path) const { return Find(path...).ToString(); }
  /// The items of the array at a path, each read like `GetInt` or `GetString`.
  std::vector<int> GetInts(const auto&... path) const { return Find(path...).ToInts(); }
  std::vector<std::string> GetStrings(const auto&... path) const { return Find(path...).ToStrings(); }

  // Editing throws on the wrong kind. A container is stored by reference, not copied; none is stored as null.
  /// Replaces a member in its place or appends it; in an array, replaces an existing item.
  const Json& Set(Key key, Json value) const;
  const Json& Add(Json item) const;
  void Insert(int index, Json item) const;
  /// Sets every member of `other`, in its order. Nothing happens if that is not an object.
  const Json& Merge(const Json& other) const;
  /// Returns whether there was such a member or item.
  bool Remove(Key key) const;
  void Clear() const;
  /// The object at a path; whatever is missing or not a container on the way becomes an empty object.
  Json Ensure(const auto&... path) const { return EnsurePath({Key(path)...}, Kind::Object); }
  /// Like `Ensure`, but the last step is an array.
  Json EnsureArray(const auto&... path) const { return EnsurePath({Key(path)...}, Kind::Array); }

  /// Deep comparison: numbers by value, objects in any order.
  bool operator==(const Json& other) const;
  /// Whether both handles share one object or array.
  bool IsSame(const Json& other) const { return body && body == other.body; }

 private:
  struct Body;

  Json(int64_t value, bool wide);
  static Json WithBody(Kind kind);
  [[noreturn]] void Fail(std::string_view expected) const;
  Json* Slot(Key key) const;
  Json EnsurePath(std::initializer_list<Key> path, Kind last) const;
  Json CloneAt(int depth) const;
  int ToInt() const;
  int64_t ToLong() const;
  double ToDouble() const;
  bool ToBool() const;
  std::string ToString() const;
  std::vector<int> ToInts() const;
  std::vector<std::string> ToStrings() const;

  Kind kind = Kind::None;
  union {
    int64_t integer = 0;
    double fraction;
  };
  std::shared_ptr<Body> body;
};

struct Json::Member {
  std::string key;
  Json value;
};

/// How GoogleTest prints a value.
void PrintTo(const Json& json, std::ostream* stream);

}  // namespace tovik
