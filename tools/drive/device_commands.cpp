/*
 * Gives scripts the commands for what surrounds the game: time, network, native services, pausing
 * and the window. Like the board commands, they are registered by the table at the end during
 * static initialisation.
 */
#include "engine/net/network.h"
#include "engine/render/screen.h"
#include "platform/native_script.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

void SkipTime(Driver&, Words& words) {
  // The skip alone runs no frame; the step after it lets the game meet the new time.
  Clock::Skip(words.Number());
  Loop::Step();
}

void Restart(Driver& driver, Words&) {
  if (!driver.restart) throw std::runtime_error("only a script run by tovik-drive can restart the game");
  driver.restart();
}

void ScriptNativeLayer(Driver&, Words& words) {
  // Taken out first, so that the service is surely read before the outcome.
  const std::string service(words.Word());
  NativeScript::Set(service, words.Word());
}

const bool kRegistered = Driver::Register({
    {"wait SECONDS", [](Driver&, Words& words) { Loop::Run(words.Number()); }},
    {"clock +SECONDS", SkipTime},
    {"net on|off",
     [](Driver&, Words& words) {
       // The order of the choices matters: "off" stands for false and "on" for true.
       Network::SetReachable(ParseChoice(words.Word(), {"off", "on"}));
     }},
    {"native SERVICE OUTCOME", ScriptNativeLayer},
    {"pause", [](Driver&, Words&) { Loop::Pause(); }},
    {"resume", [](Driver&, Words&) { Loop::Resume(); }},
    {"restart", Restart},
    {"view WIDTH HEIGHT", [](Driver&, Words& words) { Screen::SetWindowSize(words.Point()); }},
});

}  // namespace
}  // namespace tovik
