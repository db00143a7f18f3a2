#pragma once

// The types of the codes that headers name in their declarations. A header includes this and not the codes, so that a
// new code rebuilds only the files that use it.
namespace tovik::KvConst {

enum class AccountReturnStatus;
enum class LuckySpinType;
enum class PageType;
enum class PROP_FROM;
enum class UpdateRewardStatus;

}  // namespace tovik::KvConst
