#pragma once

#include "engine/core/json.h"

/// How the document of `AdsConfigModel` begins, and how an older one catches up.
namespace tovik::AdsDocument {

/// A fresh copy of "Configs/ADRewardConfig".
Json Shipped();
Json Seed();
/// Adds what later versions brought. A document of an unexpected shape stays as far as it got.
void FixDataForOldPlayer(const Json& document);

}  // namespace tovik::AdsDocument
