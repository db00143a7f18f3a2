#pragma once

#include <string>
#include <string_view>

#include "player/red_paper/red_paper_config_model.h"

/// What the red envelope's button and windows share.
namespace tovik::RedEnvelope {

inline RedPaperConfigModel& Model() { return RedPaperConfigModel::Instance(); }

/// An amount or a balance, with two decimals.
std::string Amount(float amount);
/// The target, in its shortest form: "20", "20.5".
std::string Number(float amount);
/// The balance that can be withdrawn, and the amount of each withdrawal.
float Target();
/// Whether the envelope after a win at `wonLevel` is opened here rather than drawn by the server.
bool IsLocal(int wonLevel);
/// The line that counts the wins until the next envelope; empty when there is none to count.
std::string NextEnvelopeLine();

void ShowTip(std::string_view word);
/// A withdraw button of the envelope or balance window: opens the withdrawal when `balance` reaches the window's
/// `target`, and returns whether it did.
bool TryWithdraw(std::string_view window, std::string_view platform, float balance, float target);

}  // namespace tovik::RedEnvelope
