// The services of a real session: Qt's event loop, message boxes, screen,
// picture codecs, and a view for every window that is shown.
#pragma once

#include "platform/Services.h"

namespace platform::qt {

class QtServices : public Services {
 public:
  void yield() override;
  int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
  double screenWidth() override;
  double screenHeight() override;
};

}  // namespace platform::qt
