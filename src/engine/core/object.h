#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace tovik {

class Object;

namespace detail {

/// What references look at to learn an object's fate. Records are reused but never freed, so a look is always safe.
struct Life {
  Object* object = nullptr;
  uint64_t serial = 0;
  bool destroyed = false;
};

}  // namespace detail

/// The base of nodes and components: something that is first *destroyed* (references to it turn false) and later
/// *freed* (at the end of a frame in which nothing holds it any more).
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsDestroyed() const { return life->destroyed; }

  /// Frees the objects that nothing holds. The loop calls it at the end of each frame.
  static void FreeReleased();
  /// How many objects are in memory; for finding leaks.
  static size_t CountInMemory();

 protected:
  Object();
  void MarkDestroyed() { life->destroyed = true; }
  /// Makes a hold on this object a hold on `owner`, which frees it in turn.
  void SetKeeper(Object& owner) { keeper = &owner; }

 private:
  friend class AnyRef;
  friend class Hold;

  detail::Life* life;
  Object* keeper = this;
  int holds = 0;
  bool released = false;
};

/// A weak reference to an object of any class; see `Ref`.
class AnyRef {
 public:
  constexpr AnyRef() = default;
  AnyRef(const Object* object) : life(object ? object->life : nullptr), serial(object ? life->serial : 0) {}

  /// True until the target is destroyed.
  // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): InMemory() has checked it.
  explicit operator bool() const { return InMemory() && !life->destroyed; }
  /// True while the target's fields can be read, which may be after its destruction.
  bool InMemory() const { return life && life->serial == serial; }
  /// Whether this was ever given a target.
  bool WasSet() const { return life != nullptr; }
  /// Unique for the whole run, and the same in every run with the same input. 0 without a target.
  uint64_t Id() const { return serial; }
  /// The target while its memory lasts, else null; for naming it in a record. Never store it.
  const Object* Target() const { return Peek(); }

  bool operator==(const AnyRef& other) const { return serial == other.serial; }
  std::strong_ordering operator<=>(const AnyRef& other) const { return serial <=> other.serial; }

 protected:
  friend class Hold;
  Object* Peek() const { return InMemory() ? life->object : nullptr; }
  Object* Require(const char* function) const {
    if (!InMemory()) ThrowMissing(function);
    return life->object;
  }

 private:
  [[noreturn]] void ThrowMissing(const char* function) const;

  detail::Life* life = nullptr;
  uint64_t serial = 0;
};

/// The way to point at a node or a component. It is false once its target is destroyed; using it without a target, or
/// after the target's memory has gone, throws. It is as cheap to copy as a pointer and needs only a declared `T`.
template <class T>
class Ref : public AnyRef {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* object) : AnyRef(object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : AnyRef(other) {}

  T* operator->() const { return static_cast<T*>(Require(__PRETTY_FUNCTION__)); }
  T& operator*() const { return *operator->(); }
  /// The target, or null once it is destroyed. Never store the result.
  T* Get() const { return *this ? operator->() : nullptr; }

  /// The target as a `U`, or none when it is of another class.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Peek());
  }
};

/// Keeps an object, with its node's subtree, in memory. It does not keep it from being destroyed.
class Hold {
 public:
  Hold() = default;
  explicit Hold(AnyRef target) : Hold(target.Peek()) {}
  Hold(const Hold& other) : Hold(other.kept) {}
  Hold(Hold&& other) noexcept : kept(other.kept) { other.kept = nullptr; }
  Hold& operator=(Hold other) noexcept {
    std::swap(kept, other.kept);
    return *this;
  }
  ~Hold();

 private:
  explicit Hold(Object* object);

  Object* kept = nullptr;
};

/// A `Ref` that also keeps its target readable after destruction. For captures of deferred callbacks and for work
/// lists; a `Held` field that points at its own node or an ancestor would keep both in memory for good.
template <class T>
class Held : public Ref<T> {
 public:
  Held() = default;
  Held(Ref<T> target) : Ref<T>(target), hold(AnyRef(target)) {}
  Held(T* target) : Held(Ref<T>(target)) {}

 private:
  Hold hold;
};

}  // namespace tovik

template <class T>
struct std::hash<tovik::Ref<T>> {
  size_t operator()(const tovik::Ref<T>& ref) const noexcept { return ref.Id(); }
};
