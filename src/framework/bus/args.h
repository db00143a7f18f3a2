#pragma once

#include <any>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/object.h"

namespace tovik {

class Args;

namespace detail {

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

template <class T>
concept Whole = std::is_enum_v<T> ||(std::is_integral_v<T> && !std::is_same_v<T, bool>);

}  // namespace detail

/// One value of any type. Flags, numbers, enumerations, texts and `Json` are all kept as JSON, so each can be read as
/// any type that holds it. A node or component is kept weakly and is read as any `Ref<T>` that fits. Anything else is
/// copied and must be read as exactly its own type.
class Arg {
 public:
  Arg() = default;
  Arg(std::nullptr_t) {}
  template <class T>
  requires(!std::is_same_v<T, Arg> && !std::is_same_v<T, Args>) Arg(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
      json = static_cast<double>(value);
    } else if constexpr (std::is_convertible_v<const T&, Json>) {
      json = Json(value);
    } else if constexpr (std::is_convertible_v<const T&, AnyRef>) {
      object = value;
    } else {
      static_assert(std::is_copy_assignable_v<T>, "pass a function as Callback<>(this, lambda)");
      other = value;
    }
  }

  /// No value, or a reference that never had a target.
  bool IsNone() const { return !json && !object.WasSet() && !other.has_value(); }

  /// Nothing when the value is not a `T`. None reads as an empty `Json`, `Ref` or pointer.
  template <class T>
  std::optional<T> TryGet() const {
    if constexpr (std::is_same_v<T, bool>) {
      if (json.IsBool()) return json.AsBool();
    } else if constexpr (detail::Whole<T>) {
      if (json.IsInt() || json.IsLong()) return static_cast<T>(json.AsLong());
    } else if constexpr (std::is_floating_point_v<T>) {
      if (json.IsNumber()) return static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (json.IsString()) return json.AsString();
    } else if constexpr (std::is_same_v<T, Json>) {
      if (json || IsNone()) return json;
    } else if constexpr (detail::kIsRef<T>) {
      if (json || other.has_value()) return std::nullopt;
      const T ref = object.As<std::remove_reference_t<decltype(*T())>>();
      if (ref.WasSet() || !object.InMemory()) return ref;
    } else {
      static_assert(!std::is_same_v<T, std::string_view>, "read a text as std::string");
      if (const T* value = std::any_cast<T>(&other)) return *value;
      if (std::is_pointer_v<T> && IsNone()) return T{};
    }
    return std::nullopt;
  }

  /// The text form of a flag, number, text or JSON value; empty for anything else.
  std::string Text() const { return json.GetString(); }

 private:
  friend class Args;

  Json json;
  Ref<Object> object;
  std::any other;
};

/// The body of a notice and the arguments of a window: nothing, one value, or a list such as `{id, count}`.
class Args {
 public:
  Args() = default;
  Args(std::initializer_list<Arg> values) : values(values) {}
  template <class T>
  requires(!std::is_same_v<T, Args>) Args(const T& value) : values{Arg(value)} {}

  int Size() const { return static_cast<int>(values.size()); }
  bool Has(int index) const { return !(*this)[index].IsNone(); }
  /// None past the end.
  const Arg& operator[](int index) const;
  void Add(Arg value) { values.push_back(std::move(value)); }

  template <class T>
  bool Is(int index = 0) const {
    return Has(index) && (*this)[index].TryGet<T>().has_value();
  }

  /// A missing value or one of another type is a recorded error, and reads as `T{}`.
  template <class T>
  T Get(int index = 0) const {
    if (std::optional<T> value = (*this)[index].TryGet<T>()) return std::move(*value);
    ReportWrongType(index, typeid(T));
    return T{};
  }

  /// For a value that may be left out.
  template <class T>
  T GetOr(int index, T fallback) const {
    return Has(index) ? Get<T>(index) : std::move(fallback);
  }

 private:
  void ReportWrongType(int index, const std::type_info& wanted) const;

  std::vector<Arg> values;
};

}  // namespace tovik
