// Json to and from text. The only file that includes the parsing library, which is slow to compile.

#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/core/json.h"

namespace tovik {
namespace {

/// Builds a tree from the parser's events, whose names the library fixes.
class TreeBuilder {
 public:
  bool null() { return Place(Json::Null()); }
  bool boolean(bool value) { return Place(value); }
  bool number_integer(int64_t value) { return Place(std::in_range<int>(value) ? Json(int(value)) : Json(value)); }
  bool number_unsigned(uint64_t value) {
    return std::in_range<int64_t>(value) ? number_integer(int64_t(value)) : Place(double(value));
  }
  bool number_float(double value, const std::string&) { return Place(value); }
  bool string(std::string& text) { return Place(std::move(text)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Json::Object()); }
  bool start_array(size_t) { return Open(Json::Array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    nextKey = std::move(name);
    return true;
  }
  bool parse_error(size_t position, const std::string&, const std::exception&) {
    fault = fmt::format("malformed JSON at byte {}", position);
    return false;
  }

  Json root;
  std::string fault = "JSON is nested too deeply";

 private:
  bool Place(Json value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().IsArray()) {
      open.back().Add(std::move(value));
    } else {
      open.back().Set(nextKey, std::move(value));
    }
    return true;
  }
  bool Open(const Json& container) {
    Place(container);
    open.push_back(container);
    return open.size() <= Json::kMaxDepth;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  std::vector<Json> open;
  std::string nextKey;
};

class TextWriter {
 public:
  explicit TextWriter(int indent) : indent(indent) {}

  void Write(const Json& json, int depth) {
    if (json.IsArray() || json.IsObject()) return WriteContainer(json, depth);
    if (json.IsString()) return WriteString(json.AsString());
    if (json.IsDouble()) return WriteFraction(json.AsDouble());
    if (json.IsNumber()) {
      text += std::to_string(json.AsLong());
    } else {
      text += !json.IsBool() ? "null" : json.AsBool() ? "true" : "false";
    }
  }

  std::string text;

 private:
  void WriteContainer(const Json& json, int depth) {
    if (depth >= Json::kMaxDepth) throw JsonError("JSON is nested too deeply, or holds itself");
    const std::vector<std::string> keys = json.Keys();
    text += json.IsObject() ? '{' : '[';
    for (int i = 0; i < json.Size(); ++i) {
      if (i > 0) text += ',';
      BreakLine(depth + 1);
      if (json.IsObject()) {
        WriteString(keys[i]);
        text += indent > 0 ? ": " : ":";
      }
      Write(json.IsObject() ? json[keys[i]] : json[i], depth + 1);
    }
    if (json.Size() > 0) BreakLine(depth);
    text += json.IsObject() ? '}' : ']';
  }

  void WriteString(const std::string& value) {
    if (std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
      text.append(1, '"').append(value).append(1, '"');
    } else {
      text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }

  void WriteFraction(double value) {
    const std::string digits = std::isfinite(value) ? fmt::format("{}", value) : "null";
    text += digits;
    // Without a point it would be read back as an integer.
    if (digits.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
  }

  void BreakLine(int depth) {
    if (indent > 0) text.append(1, '\n').append(static_cast<size_t>(depth) * indent, ' ');
  }

  int indent;
};

}  // namespace

Json Json::Parse(std::string_view text) {
  TreeBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) throw JsonError(builder.fault);
  return builder.root;
}

Json Json::TryParse(std::string_view text) {
  TreeBuilder builder;
  return nlohmann::json::sax_parse(text, &builder) ? builder.root : Json();
}

std::string Json::Dump(int indent) const {
  TextWriter writer(indent);
  writer.Write(*this, 0);
  return std::move(writer.text);
}

void PrintTo(const Json& json, std::ostream* stream) { *stream << (json ? json.Dump() : "none"); }

}  // namespace tovik
