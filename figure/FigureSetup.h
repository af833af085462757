// What the figure set-up tells its callers beyond drawing: it handles its own
// failures and returns normally, so a caller that runs many drawings in a row
// learns of a reported failure only through this count.
#pragma once

// How many failures figure set-ups have reported to the user in a message
// since the program started (previews fail silently and are not counted).
unsigned long ReportedSetupFailures();
