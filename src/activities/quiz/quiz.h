#pragma once

/// What the quiz's button and windows share.
namespace tovik::Quiz {

/// Whether the server has invited the player to the survey.
bool IsInvited();
/// Ends the invitation, once the reward has been granted.
void EndInvitation();

}  // namespace tovik::Quiz
