#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tovik {

/// One statement of a pack's text, with those that it governs. It points into the text. Whatever is missing or
/// unreadable throws `Pack::Error`.
struct PackStatement {
  /// The statements of the outermost level.
  static std::vector<PackStatement> ReadAll(std::string_view text);

  [[noreturn]] void Fail(const std::string& fault) const;

  std::string_view Word(size_t index) const;
  float Number(size_t index) const { return ToFloat(Word(index)); }
  Vec3 Vector(size_t first) const { return {Number(first), Number(first + 1), Number(first + 2)}; }
  int Count(size_t index) const;

  std::optional<std::string_view> Option(std::string_view key) const;
  float NumberOr(std::string_view key, float fallback) const;
  /// "a,b,c", where the last number given also stands for those left out.
  Vec3 VectorOr(std::string_view key, Vec3 fallback) const;

  int line = 0;
  std::string_view keyword;
  std::vector<std::string_view> words;
  std::vector<std::pair<std::string_view, std::string_view>> options;
  std::vector<PackStatement> body;

 private:
  float ToFloat(std::string_view text) const;
};

}  // namespace tovik
