/*
 * Checks placeholder formatting and the parsing of inline tags into plain text plus spans. In
 * both, whatever is not understood stays in the text as written. Span bounds are offsets into the
 * stripped text, with the end exclusive.
 */
#include "engine/text/format.h"

#include "engine/text/markup.h"

namespace tovik {
namespace {

TEST(Format, FillsPlacesAndLeavesTheRestAlone) {
  // Zero padding counts digits without the sign, so -7 under D3 gives -007. The last case shows
  // that an inserted value is not scanned for places again.
  const std::pair<std::string, std::string_view> cases[] = {
      {Format("{1} {0} {1}", "a", std::string("b")), "b a b"},
      {Format("{0:D2}:{1:00} {2:D3}", 5, 123, -7), "05:123 -007"},
      {Format("{0:N0} {1:N0} {2:F1} {3}", 1234567, -123, 2.26, 0.1f), "1,234,567 -123 2.3 0.1"},
      {Format("{{0}} {1} {x} {0:Q} {0:D999} {", 1), "{0} {1} {x} {0:Q} {0:D999} {"},
      {Format("{0}{1}", "{1}", 2), "{1}2"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Markup, TakesOutOnlyTheTagsItKnows) {
  const Markup markup = Markup::Parse("a<color=#ff0000>b<size=40>c</color><material=2>d</material> 1<2 <size=x></b>");
  EXPECT_EQ(markup.text, "abcd 1<2 <size=x></b>");
  EXPECT_EQ(markup.spans[0].color, Color::Hex(0xff0000));
  EXPECT_EQ(std::pair(markup.spans[0].begin, markup.spans[0].end), std::pair(1ul, 3ul));
  // The size tag is never closed, so its span runs from the c to the end of the text.
  EXPECT_EQ(std::pair(markup.spans[1].begin, markup.spans[1].end), std::pair(2ul, markup.text.size()));
}

TEST(Markup, ClosesTheLastTagOfTheNameAndReadsNoTagAcrossABracket) {
  // Long enough that searching the rest of the text anew from each bracket would take billions of
  // steps.
  const std::string brackets(100000, '<');
  const struct {
    std::string source, text;
    std::vector<std::pair<size_t, size_t>> spans;
  } cases[] = {
      {"<b><b>a</b>b</b>", "ab", {{0, 2}, {0, 1}}},
      {"<b><i>a</b>b</i>c", "abc", {{0, 1}, {0, 2}}},
      {"<<b>x> <size=<b>>", "<x> <size=>", {{1, 11}, {10, 11}}},
      {brackets + "<b>x</b>" + brackets + "u>",
       brackets + "x" + brackets + "u>",
       {{brackets.size(), brackets.size() + 1}}},
  };
  for (const auto& [source, text, spans] : cases) {
    const Markup markup = Markup::Parse(source);
    EXPECT_EQ(markup.text, text) << source.substr(0, 20);
    std::vector<std::pair<size_t, size_t>> parsed;
    // Spans come in the order their tags open, not the order they close.
    for (const Markup::Span& span : markup.spans) parsed.emplace_back(span.begin, span.end);
    EXPECT_EQ(parsed, spans) << source.substr(0, 20);
  }
}

}  // namespace
}  // namespace tovik
