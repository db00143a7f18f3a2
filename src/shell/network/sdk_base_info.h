#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "engine/core/json.h"

namespace tovik {

/// Who this client is and who is logged in, for the whole run. Everybody reads and writes the fields directly.
class SDKBaseInfo {
 public:
  struct SystemInfo {
    static constexpr const char* clientId = "Android_5.0_kvGuest,facebook.googleplay.0-hall20249.googleplay.kvDudur";
    /// The "gameId" of server frames.
    static constexpr int appId = 20249;
    /// The "gameId" of the native charge command.
    static constexpr int gameId = 20249;
    /// The hello endpoint, which names the server's socket: the setting "hello_url" when the identity is made, until
    /// `SetServer` replaces it.
    static inline std::string hello;
    /// The native layer's login and analytics servers: the settings "sdk_login_url" and "bi_log_url".
    static std::string loginUrl();
    static std::string biJsonLogServer();

    // The advertisement slots, which the server's rules may replace.
    static inline std::string vexraRewardVideoId;
    static inline std::string vexraIntersitialId;
    static inline std::string vexraBannerId;
    static inline std::string vexraNativeFeedId;
  };

  struct UserInfo {
    /// 0 while nobody is logged in.
    static inline int userId = 0;
    static inline std::string userName;
    static inline std::string userPicUrl;
    /// A secret: never logged.
    static inline std::string authorCode;
    /// The native layer's last login answer.
    static inline Json sourceRet;
  };

  struct CertificationInfo {
    static inline int login_limited_code = 0;
    static inline int charge_limited_code = 0;
  };

  /// Made once, at start-up, when it fills in `SystemInfo::hello`; the other fields are the class's own and start as
  /// they should.
  static SDKBaseInfo& Instance();

  /// `SystemInfo::hello`.
  static std::string GetServer();
  static void SetServer(std::string url);

 private:
  static inline std::atomic<SDKBaseInfo*> _instance = nullptr;
  static inline std::mutex _lock;
};

/// Where the client identity stands, beside the bridge's own object.
namespace sdkMediaInterface {
using tovik::SDKBaseInfo;
}

}  // namespace tovik
