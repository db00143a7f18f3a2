#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "ads/analytics/bi_value.h"

namespace tovik {

namespace detail {

/// A string literal of blank-separated words, as a template argument.
template <size_t N>
struct BIWords {
  constexpr BIWords(const char (&words)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = words[i];
  }
  constexpr size_t Count() const {
    size_t count = N > 1;
    for (const char letter : text) count += letter == ' ';
    return count;
  }
  constexpr size_t Required() const { return Count() - std::string_view(text).ends_with('?'); }

  char text[N];
};

/// The words of a `BIWords` text.
std::vector<std::string_view> WordsOf(std::string_view text);

void SendBIEvent(int id, std::span<const std::string_view> arguments, std::span<const std::string_view> keys,
                 std::initializer_list<BIValue> values);

}  // namespace detail

/// One row of the analytics catalogue, called like a function: `BIClientLog::GAME_HELLO(true, 200)`.
///
/// `arguments` names what the caller passes, in order; a wrong number does not compile. Each is recorded under its own
/// name, unless `keys` lists the record's keys differently:
///
///     goal*           a map: one key for each entry, "goal" followed by the entry's id
///     count?          left out when empty; as the last argument it need not be passed
///     key=argument    another name for an argument
///     [argument]=…    a key that the caller names
///     key=@fact       something read from the game as the record is built
///     #               all arguments, as "param_0", "param_1" and so on
template <int id, detail::BIWords arguments = "", detail::BIWords keys = arguments>
struct BIEvent {
  template <class... Values>
  void operator()(const Values&... values) const {
    static_assert(sizeof...(Values) >= arguments.Required() && sizeof...(Values) <= arguments.Count(),
                  "The event takes another number of arguments");
    // The words point into the template arguments, which last as long as the program.
    static const std::vector<std::string_view> argumentWords = detail::WordsOf(arguments.text),
                                               keyWords = detail::WordsOf(keys.text);
    detail::SendBIEvent(id, argumentWords, keyWords, {BIValue(values)...});
  }
};

}  // namespace tovik
