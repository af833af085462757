// Which pen styles let the user choose a fill pattern and an ink colour:
// only those that draw closed shapes show them.
#pragma once

enum class PatternInkState { Disabled, Enabled, Unchanged };

// The state that a pen-style code gives the pattern list, its label and the
// Ink button. Codes far outside the plotter's range change nothing.
PatternInkState PatternInkStateFor(long penStyleCode);
