// Json to and from text. The only file that includes the JSON library, which is slow to compile; it now only escapes
// texts for writing.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/core/json.h"
#include "engine/core/json_body.h"

namespace tovik {

Json Json::Parse(std::string_view text) {
  /// Reads strict JSON straight into the tree: one value, with blanks around it and a UTF-8 byte order mark before
  /// it. The members of the open containers wait on two stacks, so that each container gets its lists at their final
  /// size when it closes.
  class Reader {
   public:
    explicit Reader(std::string_view text) : start(text.data()), at(text.data()), end(text.data() + text.size()) {}

    Json Read() {
      if (at != end && *at == '\xEF') {
        if (end - at < 3 || at[1] != '\xBB' || at[2] != '\xBF') Malformed();
        at += 3;
      }
      Json root = Value(0);
      SkipBlanks();
      if (at != end) Malformed();
      return root;
    }

   private:
    [[noreturn]] void Malformed() const {
      throw JsonError(fmt::format("malformed JSON at byte {}", at - start + (at != end)));
    }

    void SkipBlanks() {
      while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
    }

    /// Steps over `c` after blanks, or fails.
    void Expect(char c) {
      SkipBlanks();
      if (at == end || *at != c) Malformed();
      ++at;
    }

    /// After a member or an item: whether another follows, or the container ends with `close`.
    bool HasNext(char close) {
      SkipBlanks();
      const bool isNext = at != end && *at == ',';
      if (!isNext && (at == end || *at != close)) Malformed();
      ++at;
      return isNext;
    }

    Json Value(int depth) {
      SkipBlanks();
      if (at == end) Malformed();
      switch (*at) {
        case '{':
          return Object(depth);
        case '[':
          return Array(depth);
        case '"':
          return Json(String());
        case 't':
          return Word("true", true);
        case 'f':
          return Word("false", false);
        case 'n':
          return Word("null", Null());
        default:
          return Number();
      }
    }

    Json Word(std::string_view word, Json value) {
      if (static_cast<size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word) Malformed();
      at += word.size();
      return value;
    }

    Json Open(int depth, Kind kind) const {
      if (depth >= kMaxDepth) throw JsonError("JSON is nested too deeply");
      return WithBody(kind);
    }

    Json Array(int depth) {
      Json array = Open(depth, Kind::Array);
      ++at;
      SkipBlanks();
      if (at != end && *at == ']') {
        ++at;
        return array;
      }
      const size_t first = items.size();
      do {
        items.push_back(Value(depth + 1));
      } while (HasNext(']'));
      array.body->values.assign(std::make_move_iterator(items.begin() + static_cast<ptrdiff_t>(first)),
                                std::make_move_iterator(items.end()));
      items.resize(first);
      return array;
    }

    Json Object(int depth) {
      Json object = Open(depth, Kind::Object);
      ++at;
      SkipBlanks();
      if (at != end && *at == '}') {
        ++at;
        return object;
      }
      const size_t first = items.size(), firstName = names.size();
      do {
        SkipBlanks();
        if (at == end || *at != '"') Malformed();
        names.push_back(String());
        Expect(':');
        items.push_back(Value(depth + 1));
      } while (HasNext('}'));
      Body& body = *object.body;
      body.keys.assign(std::make_move_iterator(names.begin() + static_cast<ptrdiff_t>(firstName)),
                       std::make_move_iterator(names.end()));
      body.values.assign(std::make_move_iterator(items.begin() + static_cast<ptrdiff_t>(first)),
                         std::make_move_iterator(items.end()));
      names.resize(firstName);
      items.resize(first);
      body.IndexGivenMembers();
      return object;
    }

    /// From the opening quote to past the closing one.
    std::string String() {
      const char* run = ++at;
      SkipPlain();
      // Most texts are plain ASCII, and are made in one step.
      if (at != end && *at == '"') return {run, at++};
      std::string text(run, at);
      for (;;) {
        if (at == end) Malformed();
        if (*at == '"') {
          ++at;
          return text;
        }
        if (*at == '\\') {
          Escape(text);
        } else {
          Character(text);
        }
        run = at;
        SkipPlain();
        text.append(run, static_cast<size_t>(at - run));
      }
    }

    /// Over printable ASCII but the quote and the backslash.
    void SkipPlain() {
      while (at != end && static_cast<unsigned char>(*at) - 0x20u < 0x60u && *at != '"' && *at != '\\') ++at;
    }

    /// One character of two to four bytes, which must be well-formed UTF-8 of a scalar value.
    void Character(std::string& text) {
      const auto lead = static_cast<unsigned char>(*at);
      int length = 0;
      unsigned char low = 0x80, high = 0xBF;
      if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
      } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
      } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
      } else {
        Malformed();
      }
      for (int i = 1; i < length; ++i) {
        ++at;
        const auto next = static_cast<unsigned char>(at != end ? *at : 0);
        if (at == end || next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) Malformed();
      }
      ++at;
      text.append(at - length, at);
    }

    void Escape(std::string& text) {
      if (++at == end) Malformed();
      constexpr std::string_view kEscapes = "\"\"\\\\//b\bf\fn\nr\rt\t";
      for (size_t i = 0; i < kEscapes.size(); i += 2) {
        if (*at == kEscapes[i]) {
          text += kEscapes[i + 1];
          ++at;
          return;
        }
      }
      if (*at != 'u') Malformed();
      ++at;
      uint32_t code = Hex();
      if (code >= 0xDC00 && code <= 0xDFFF) Malformed();
      if (code >= 0xD800 && code <= 0xDBFF) {
        if (end - at < 2 || at[0] != '\\' || at[1] != 'u') Malformed();
        at += 2;
        const uint32_t trail = Hex();
        if (trail < 0xDC00 || trail > 0xDFFF) Malformed();
        code = 0x10000 + ((code - 0xD800) << 10) + (trail - 0xDC00);
      }
      if (code < 0x80) {
        text += static_cast<char>(code);
      } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
      } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
      } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
      }
    }

    /// Four hexadecimal digits.
    uint32_t Hex() {
      uint32_t code = 0;
      for (int i = 0; i < 4; ++i, ++at) {
        if (at == end) Malformed();
        const char c = *at;
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) Malformed();
        code = code * 16 + static_cast<uint32_t>(digit);
      }
      return code;
    }

    void Digits() {
      if (at == end || !IsDigit(*at)) Malformed();
      while (at != end && IsDigit(*at)) ++at;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    /// A whole number is an integer while it fits in 64 bits, and a fraction beyond; a fraction must be finite.
    Json Number() {
      const char* const first = at;
      if (*at == '-') ++at;
      if (at == end || !IsDigit(*at)) Malformed();
      if (*at == '0') {
        ++at;
      } else {
        Digits();
      }
      bool isWhole = true;
      if (at != end && *at == '.') {
        isWhole = false;
        ++at;
        Digits();
      }
      if (at != end && (*at == 'e' || *at == 'E')) {
        isWhole = false;
        ++at;
        if (at != end && (*at == '+' || *at == '-')) ++at;
        Digits();
      }
      if (isWhole && *first == '-') {
        int64_t value = 0;
        if (std::from_chars(first, at, value).ec == std::errc()) return Json(value, false);
      } else if (isWhole) {
        uint64_t value = 0;
        if (std::from_chars(first, at, value).ec == std::errc()) {
          return std::in_range<int64_t>(value) ? Json(static_cast<int64_t>(value), false)
                                               : Json(static_cast<double>(value));
        }
      }
      double value = 0;
      if (std::from_chars(first, at, value).ec != std::errc()) {
        // Out of range: too small reads as the nearest fraction, too large is refused.
        value = std::strtod(std::string(first, at).c_str(), nullptr);
        if (!std::isfinite(value)) Malformed();
      }
      return value;
    }

    const char* start;
    const char* at;
    const char* end;
    std::vector<Json> items;
    std::vector<std::string> names;
  };

  return Reader(text).Read();
}

Json Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return {};
  }
}

std::string Json::Dump(int indent) const {
  constexpr size_t kFirstRoom = 256;
  /// Walks the tree's own lists. The text grows in a buffer of the writer's own, which takes each piece without the
  /// string's checks and calls: a new player's first save writes a megabyte of tables.
  class Writer {
   public:
    explicit Writer(int indent) : indent(indent) {}

    void Write(const Json& json, int depth) {
      switch (json.kind) {
        case Kind::Array:
        case Kind::Object:
          return WriteContainer(json, depth);
        case Kind::String:
          return WriteString(json.body->text);
        case Kind::Double:
          return WriteFraction(json.fraction);
        case Kind::Int:
        case Kind::Long: {
          constexpr size_t kDigits = 20;
          out = std::to_chars(Room(kDigits), out + kDigits, json.integer).ptr;
          return;
        }
        case Kind::Bool:
          return Put(json.AsBool() ? "true" : "false");
        default:
          return Put("null");
      }
    }

    std::string Take() const { return {buffer.get(), out}; }

   private:
    void WriteContainer(const Json& json, int depth) {
      if (depth >= Json::kMaxDepth) throw JsonError("JSON is nested too deeply, or holds itself");
      const Body& body = *json.body;
      const bool isObject = json.IsObject();
      Put(isObject ? '{' : '[');
      for (size_t i = 0; i < body.values.size(); ++i) {
        if (i > 0) Put(',');
        BreakLine(depth + 1);
        if (isObject) {
          WriteString(body.keys[i]);
          indent > 0 ? Put(": ") : Put(':');
        }
        Write(body.values[i], depth + 1);
      }
      if (!body.values.empty()) BreakLine(depth);
      Put(isObject ? '}' : ']');
    }

    void WriteString(const std::string& value) {
      // Bytes that stand for themselves: printable ASCII but the quote and the backslash.
      static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = ' '; c <= '~'; ++c) plain[c] = c != '"' && c != '\\';
        return plain;
      }();
      // Copied as it is checked; the rare string with other bytes is written again over the same place.
      char* at = Room(value.size() + 2);
      *at++ = '"';
      for (const char c : value) {
        if (!kPlain[static_cast<unsigned char>(c)]) {
          return Put(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
        *at++ = c;
      }
      *at++ = '"';
      out = at;
    }

    void WriteFraction(double value) {
      const std::string digits = std::isfinite(value) ? fmt::format("{}", value) : "null";
      Put(digits);
      // Without a point it would be read back as an integer.
      if (digits.find_first_not_of("-0123456789") == std::string::npos) Put(".0");
    }

    void BreakLine(int depth) {
      if (indent <= 0) return;
      const size_t blanks = static_cast<size_t>(depth) * indent;
      char* at = Room(1 + blanks);
      *at++ = '\n';
      out = std::fill_n(at, blanks, ' ');
    }

    void Put(char c) { *Room(1) = c, ++out; }
    void Put(std::string_view piece) { out = std::ranges::copy(piece, Room(piece.size())).out; }

    /// Where `size` more bytes go.
    char* Room(size_t size) {
      if (static_cast<size_t>(limit - out) >= size) return out;
      const size_t used = out - buffer.get();
      const size_t capacity = std::max(2 * static_cast<size_t>(limit - buffer.get()), used + size);
      auto larger = std::make_unique_for_overwrite<char[]>(capacity);
      std::copy_n(buffer.get(), used, larger.get());
      buffer = std::move(larger);
      out = buffer.get() + used;
      limit = buffer.get() + capacity;
      return out;
    }

    int indent;
    std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(kFirstRoom);
    char* out = buffer.get();
    char* limit = out + kFirstRoom;
  };

  Writer writer(indent);
  writer.Write(*this, 0);
  return writer.Take();
}

void PrintTo(const Json& json, std::ostream* stream) { *stream << (json ? json.Dump() : "none"); }

}  // namespace tovik
