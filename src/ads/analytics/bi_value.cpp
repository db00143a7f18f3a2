/*
 * Brings numbers, texts and JSON to the form that records use: text, null, or an object of texts.
 */
#include "ads/analytics/bi_value.h"

#include <fmt/format.h>

namespace tovik {

BIValue::BIValue(std::nullptr_t) : json(Json::Null()) {}
BIValue::BIValue(const char* text) : json(text ? Json(text) : Json::Null()) {}
BIValue::BIValue(std::string_view text) : json(text) {}
BIValue::BIValue(const std::string& text) : json(text) {}
// Keeps up to seven significant digits and switches to an exponent for large numbers: 4.99 stays
// "4.99", and ten million becomes "1E+07".
BIValue::BIValue(float number) : json(fmt::format("{:.7G}", number)) {}
BIValue::BIValue(double number) : json(fmt::format("{:.15G}", number)) {}

BIValue::BIValue(const Json& value) {
  if (value.IsObject()) {
    json = Json::Object();
    for (const auto& [id, count] : value.Members()) json.Set(id, count.GetString());
  } else if (value.IsBool()) {
    *this = value.AsBool();
  } else if (value.IsDouble()) {
    *this = value.AsDouble();
  } else if (value.IsArray()) {
    // A JSON array keeps its brackets, unlike a C++ list of integers.
    json = value.Dump();
  } else {
    json = value.Find() ? Json(value.GetString()) : Json::Null();
  }
}

}  // namespace tovik
