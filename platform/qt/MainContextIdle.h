// Whether the GLib main context that Qt's event loop runs on has nothing to
// do: no source ready, none due at once, and no descriptor to watch but the
// context's own wake-up.
#pragma once

namespace platform::qt {

// True only when an iteration of the context now would dispatch nothing;
// false as well on a thread that does not own the context.
bool MainContextIdle();

}  // namespace platform::qt
