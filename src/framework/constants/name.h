#pragma once

/// Declares a text constant whose value is its own name. An array, so that it converts to every kind of text.
#define TOVIK_NAME(name) inline constexpr char name[] = #name
