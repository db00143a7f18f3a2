#pragma once

namespace tovik {

/// Connects the lower layers' calls upward to the subsystems that answer them.
void InstallHooks();

}  // namespace tovik
