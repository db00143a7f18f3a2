#pragma once

#include <string>
#include <string_view>

#include "engine/core/strings.h"

namespace tovik {

using Variables = StringMap<std::string>;

/// Replaces `$name`, `${name}` and `$(arithmetic)` in an attribute; `$$` is a plain "$". In arithmetic a variable is
/// written bare, and `name.x`, `name.y` are its first and second number. Throws `std::invalid_argument`.
std::string Substitute(std::string_view text, const Variables& variables);

}  // namespace tovik
