/*
 * Replaces the dollar expressions in a template text by the values of variables. Reader goes
 * through the text once, and its methods take what they read off the front of the shared `rest`,
 * so each starts where the last one stopped. A plain name inserts the variable's text unchanged,
 * while parentheses start a calculation in which Sum calls Product and Product calls Factor, which
 * gives the usual precedence.
 */
#include "engine/templates/substitution.h"

#include <charconv>

#include "engine/templates/values.h"

namespace tovik {
namespace {

class Reader {
 public:
  Reader(std::string_view text, const Variables& variables) : rest(text), variables(variables) {}

  std::string Text() {
    std::string result;
    for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
      result.append(rest.substr(0, dollar));
      rest.remove_prefix(dollar + 1);
      if (Eat('$')) {
        result += '$';
      } else if (rest.starts_with('(')) {
        // The parenthesis is left for `Factor`, which stops behind its partner: "$(2+3)*4" becomes
        // "5*4". The format keeps six significant digits.
        result += fmt::format("{:g}", Factor());
      } else if (Eat('{')) {
        result += Variable();
        Expect('}');
      } else {
        result += Variable();
      }
    }
    return result.append(rest);
  }

 private:
  bool Eat(char c) {
    if (!rest.starts_with(c)) return false;
    rest.remove_prefix(1);
    return true;
  }

  void Expect(char c) {
    if (!Eat(c)) throw std::invalid_argument(fmt::format("expected '{}' before \"{}\"", c, rest));
  }

  void SkipSpaces() {
    while (Eat(' ')) continue;
  }

  const std::string& Variable() {
    // A name runs over letters and digits, so "$ipx" asks for "ipx"; braces as in "${i}px" end it
    // sooner.
    size_t length = 0;
    while (length < rest.size() && std::isalnum(static_cast<unsigned char>(rest[length]))) ++length;
    const auto found = variables.find(rest.substr(0, length));
    if (found == variables.end()) throw std::invalid_argument(fmt::format("unknown ${}", rest.substr(0, length)));
    rest.remove_prefix(length);
    return found->second;
  }

  double Factor() {
    SkipSpaces();
    if (Eat('-')) return -Factor();
    if (Eat('(')) {
      const double value = Sum();
      Expect(')');
      return value;
    }
    double value = 0;
    if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) {
      rest.remove_prefix(std::from_chars(rest.begin(), rest.end(), value).ptr - rest.begin());
      return value;
    }
    const std::string& text = Variable();
    if (!Eat('.')) return Parse<float>(text);
    if (Eat('x')) return Parse<Vec2>(text).x;
    Expect('y');
    return Parse<Vec2>(text).y;
  }

  double Product() {
    for (double value = Factor();;) {
      // Spaces before an operator are skipped here for `Sum` as well, which looks for its own
      // operator right after this returns.
      SkipSpaces();
      if (Eat('*')) {
        value *= Factor();
      } else if (Eat('/')) {
        // A double slash rounds down: 7//2 is 3 and -7//2 is -4. The remainder below keeps the
        // sign of the left side, so -7%4 is -3.
        value = Eat('/') ? std::floor(value / Factor()) : value / Factor();
      } else if (Eat('%')) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Sum() {
    for (double value = Product();;) {
      if (Eat('+')) {
        value += Product();
      } else if (Eat('-')) {
        value -= Product();
      } else {
        return value + 0.0;  // never "-0"
      }
    }
  }

  std::string_view rest;
  const Variables& variables;
};

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables) { return Reader(text, variables).Text(); }

}  // namespace tovik
