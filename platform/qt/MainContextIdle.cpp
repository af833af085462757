#include "platform/qt/MainContextIdle.h"

#include <glib.h>

namespace platform::qt {

bool MainContextIdle() {
  GMainContext* context = g_main_context_default();
  // Qt's dispatcher holds the main context from its start; a thread that
  // does not may not look into it.
  if (!g_main_context_is_owner(context)) return false;
  // The steps of an iteration, without the poll: every source looks at its
  // own state (posted events, queued window-system events, timers due).
  // Whoever wakes the loop from outside also leaves such state, so the
  // context's wake-up descriptor tells nothing more; any other descriptor
  // (a socket notifier) would, and then the real iteration must poll it.
  // Sources found ready stay marked so, and the processEvents that the
  // caller runs next dispatches them.
  gint priority = 0;
  const gboolean ready = g_main_context_prepare(context, &priority);
  constexpr gint kRoom = 4;
  GPollFD fds[kRoom];
  gint timeout = -1;
  const gint n = g_main_context_query(context, priority, &timeout, fds, kRoom);
  const gint held = n < kRoom ? n : kRoom;
  for (gint i = 0; i < held; ++i) fds[i].revents = 0;
  const gboolean due = g_main_context_check(context, priority, fds, held);
  return !ready && !due && n == 1 && timeout != 0;
}

}  // namespace platform::qt
