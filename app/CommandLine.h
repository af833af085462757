// The program's last start-up step: a parameter file named on the command
// line is loaded into the panel and drawn once.
#pragma once

#include <string>

namespace Module1 {

// `commandLine` is the whole argument text. Only a text whose last four
// characters are exactly ".par" is taken, whole: it is not trimmed, split or
// unquoted, and the comparison minds case.
void OpenCommandLineParameterFile(const std::string& commandLine);

}  // namespace Module1
