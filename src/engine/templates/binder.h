#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/templates/values.h"

namespace tovik {

struct Attribute;

/// A call that a template wires up by name: `click="OnClickBuy"`, or with a constant, `click="OnClickTab(2)"`. It goes
/// to the nearest component, on the same node or above it, that binds a handler of that name.
class Handler {
 public:
  Handler() = default;
  /// Records an error and gives an empty handler when nothing at or above `from` binds the name.
  static Handler Find(Ref<Node> from, std::string_view call);

  explicit operator bool() const { return static_cast<bool>(target); }
  /// `value` is what the widget reports ("true", "0.5", the typed text); the template's constant takes its place.
  void operator()(std::string_view value = {}) const;

 private:
  friend class Binder;

  Ref<Component> target;
  std::function<void(std::string_view)> function;
  std::optional<std::string> constant;
};

/// Ties a component's members to its template. A class lists them once:
///
///     void BuyPropWindow::Bind(Binder& bind) {
///       BaseWindow::Bind(bind);
///       bind("icon", icon);                              // Ref<Image>: the descendant named "icon"
///       bind("moveInTime", moveInTime);                  // float: the attribute, if the template has it
///       bind("OnClickBuy", &BuyPropWindow::OnClickBuy);  // a handler for click="OnClickBuy"
///     }
///
/// `Bind` also runs when a handler is looked for or one attribute is set, so it must do nothing but list.
class Binder {
 public:
  /// The nearest descendant of that name or path ("buy/label"; "." is the node itself), or its `T`. An attribute of
  /// that name points elsewhere: `sprite="body"`; it may also name a node outside the subtree. A miss is a recorded
  /// error.
  template <class T>
  void operator()(std::string_view name, Ref<T>& field) {
    Link(name, field, true);
  }
  /// The same, but the template need not have it.
  template <class T>
  void Optional(std::string_view name, Ref<T>& field) {
    Link(name, field, false);
  }
  /// The `T` on the component's own node.
  template <class T>
  void Own(Ref<T>& field) {
    Link(".", field, true);
  }
  /// Every descendant of that name, in tree order.
  template <class T>
  void All(std::string_view name, std::vector<Ref<T>>& fields) {
    if (mode == Mode::Fill) Collect(name, FindAll(name), fields);
  }
  /// The children of the descendant of that name.
  template <class T>
  void Children(std::string_view name, std::vector<Ref<T>>& fields) {
    if (const Ref<Node> holder = FindNode(name, true)) Collect(name, holder->Children(), fields);
  }

  /// An attribute; the field keeps its value when the template has none.
  template <class T>
  requires requires(std::string_view text, T& value) { ParseValue(text, value); }
  void operator()(std::string_view name, T& field) {
    if (const std::string* text = Take(name)) ParseValue(*text, field);
  }
  /// An attribute that names a member of an enumeration whose values count from 0.
  template <class E>
  void Enum(std::string_view name, E& field, std::initializer_list<std::string_view> names) {
    if (const std::string* text = Take(name)) field = static_cast<E>(ParseChoice(*text, names));
  }
  /// An attribute that goes through a setter: `bind.Setter<Color>("color", [&](Color c) { SetColor(c); })`.
  template <class T, class Function>
  void Setter(std::string_view name, Function&& set) {
    if (const std::string* text = Take(name)) set(Parse<T>(*text));
  }
  /// An attribute that names a handler.
  void operator()(std::string_view name, Handler& field);

  /// A handler without a parameter, or with one of any attribute type.
  template <class C, class... Parameter>
  requires(sizeof...(Parameter) <= 1) void operator()(std::string_view name, void (C::*method)(Parameter...)) {
    if (mode != Mode::FindHandler || name != wanted) return;
    found = [self = static_cast<C*>(&component), method]([[maybe_unused]] std::string_view text) {
      (self->*method)(Argument<std::decay_t<Parameter>>(text)...);
    };
  }

 private:
  friend class Component;
  friend class Handler;
  friend class TemplateBuilder;

  enum class Mode { Fill, SetOne, FindHandler };

  Binder(Component& component, Mode mode) : component(component), mode(mode) {}

  /// Binds everything, and marks the attributes that were used.
  static void Fill(Component& component, const std::vector<Attribute>& attributes, std::vector<bool>& used);
  static bool Set(Component& component, std::string_view name, std::string_view value);
  static std::function<void(std::string_view)> HandlerOf(Component& component, std::string_view name);

  template <class T>
  static T Argument(std::string_view text) {
    // Typed text must arrive as it is, not be read as "@key".
    if constexpr (std::is_convertible_v<std::string, T>) {
      return T(text);
    } else {
      return Parse<T>(text);
    }
  }

  template <class T>
  static Ref<T> Pick(Ref<Node> node) {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      return node->Get<T>();
    }
  }

  template <class T>
  void Link(std::string_view name, Ref<T>& field, bool required) {
    const Ref<Node> node = FindNode(name, required);
    if (node && !(field = Pick<T>(node)) && required) ReportWrongKind(name, typeid(T));
  }

  template <class T>
  void Collect(std::string_view name, const std::vector<Ref<Node>>& nodes, std::vector<Ref<T>>& fields) {
    fields.clear();
    for (const Ref<Node> node : nodes) {
      if (!fields.emplace_back(Pick<T>(node))) ReportWrongKind(name, typeid(T));
    }
  }

  const Attribute* TakeAttribute(std::string_view name);
  const std::string* Take(std::string_view name);
  Ref<Node> FindNode(std::string_view name, bool required);
  std::vector<Ref<Node>> FindAll(std::string_view name) const;
  void Report(std::string_view problem) const;
  void ReportWrongKind(std::string_view name, const std::type_info& type) const;

  Component& component;
  Mode mode;
  const std::vector<Attribute>* attributes = nullptr;
  std::vector<bool>* used = nullptr;
  std::string_view wanted;
  std::function<void(std::string_view)> found;
};

}  // namespace tovik
