#pragma once

namespace tovik {

/// Passes on what the native layer says of the device: its ids, its permission to notify, its certification codes.
void ListenForDeviceReports();

}  // namespace tovik
