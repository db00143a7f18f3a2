/*
 * Passes the application's life cycle on, first as an analytics event and then as a notice.
 * NOTICE_APP_PAUSE carries true on pause and false on resume, and a resume also cancels the
 * pending reminders before its notice goes out.
 */
#include "shell/background/app_listener.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/storage/store.h"
#include "framework/constants/notices/device.h"
#include "framework/framework.h"
#include "shell/background/local_reminders.h"

namespace tovik {

TOVIK_COMPONENT(AppListener);

void AppListener::OnPause() {
  BIClientLog::GAME_APPLICATION_PAUSE();
  SendNotification(NOTICE_APP_PAUSE, true);
  // A paused game may never be resumed.
  Store::Flush();
}

void AppListener::OnResume() {
  BIClientLog::GAME_APPLICATION_RESUME();
  CancelReminders();
  SendNotification(NOTICE_APP_PAUSE, false);
}

void AppListener::OnQuit() {
  BIClientLog::GAME_APPLICATION_QUIT();
  SendNotification(NOTICE_APP_QUIT, true);
}

}  // namespace tovik
