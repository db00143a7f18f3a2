#pragma once

#include <string_view>

namespace tovik {

class Args;

/// A notice's name and what its body holds, in order: `Notice<int, std::string>` carries an id and a text, `Notice<>`
/// nothing. A `std::optional<T>` value may be left out by its senders; `Notice<Args>` is a body that the senders shape
/// as they please, for the few notices whose body is truly open. `SendNotification` and `RegisterListener` check a
/// send and a listener against it when they compile. It does not turn into its text by itself: `.name` is the text, for
/// the operations that take a name.
template <class... Payload>
struct Notice {
  std::string_view name;
};

}  // namespace tovik

/// Declares a notice whose value is its own name: `TOVIK_NOTICE(NOTICE_PROP_USE, Const::PropType);`.
#define TOVIK_NOTICE(constant, ...) \
  inline constexpr ::tovik::Notice<__VA_ARGS__> constant { #constant }
/// Declares a notice whose value differs from its name: `TOVIK_NOTICE_AS(NOTICE_X, "NOTICE_Y", int);`.
#define TOVIK_NOTICE_AS(constant, value, ...) \
  inline constexpr ::tovik::Notice<__VA_ARGS__> constant { value }
