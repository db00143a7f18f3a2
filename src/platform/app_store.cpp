/*
 * Takes a purchase from the game's "charge" command to its answer. A sheet with the price asks for
 * the outcome, and an accepted purchase is reported over HTTP to the server whose address was set
 * beforehand; the reply's status then decides between success and failure.
 */
#include "platform/app_store.h"

#include <fmt/format.h>

#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/text/encoding.h"
#include "platform/native_layer.h"
#include "platform/stand_in_sheet.h"

namespace tovik {
namespace {

constexpr float kReportTimeout = 10;

std::function<std::string()> serverAddress;

/// The stand-in server listens on this machine only, and no other host is told of an order.
std::optional<Url> LocalServer() {
  // The address is asked for anew with each order, so a changed server is followed. An unset
  // function or an address that does not parse gives none, which fails the purchase.
  const std::optional<Url> url = serverAddress ? Url::Parse(serverAddress()) : std::nullopt;
  const bool local = url && (url->host == "127.0.0.1" || url->host == "localhost" || url->host == "[::1]");
  return local ? url : std::nullopt;
}

void ReportPayment(const Json& command) {
  const std::optional<Url> server = LocalServer();
  if (!server) return NativeLayer::Answer("charge_fail");
  // Encoded one by one, so that an "&" or "=" inside a value cannot start another parameter.
  const auto field = [&](const char* name) { return UrlEncode(command.GetString(name)); };
  const std::string url =
      fmt::format("{}://{}:{}/stand_in/pay?user_id={}&sn={}&product_id={}&charge={}", server->scheme, server->host,
                  server->port, field("userId"), field("extraData"), field("productId"), field("productPrice"));
  Http::Get({.url = url, .timeout = kReportTimeout},
            {kNoOwner, [](const HttpResponse& response) {
               // Only 200 counts as paid; a 204 would fail too.
               NativeLayer::Answer(response.status == 200 ? "charge_success" : "charge_fail");
             }});
}

}  // namespace

void AppStore::SetServerAddress(std::function<std::string()> address) { serverAddress = std::move(address); }

void AppStore::ListProducts() { NativeLayer::Answer("get_googlePlayList_fail"); }

void AppStore::Charge(const Json& command) {
  const std::string price = "$" + command.GetString("productPrice");
  StandInSheet::Decide(NativeService::Store, "native_store", price, [command](NativeOutcome outcome) {
    if (outcome == NativeOutcome::Accept) return ReportPayment(command);
    NativeLayer::Answer(outcome == NativeOutcome::Cancel ? "charge_cancel" : "charge_fail");
  });
}

}  // namespace tovik
