// Services for tests: scripted random draws, recorded message boxes and
// hooks that run inside every yield and every message box.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "tests/EmptyProgramFolder.h"

class ScriptedServices : public platform::Services {
 public:
  ScriptedServices() { platform::setServices(this); }
  ~ScriptedServices() override { platform::setServices(nullptr); }

  void yield() override {
    ++yields;
    if (onYield) onYield();
  }
  double rnd() override {
    ++draws;
    if (randoms.empty()) return 0.5;
    double r = randoms.front();
    randoms.pop_front();
    return r;
  }
  void randomize() override {}
  int msgBox(const std::string& prompt, int buttons, const std::string& title) override {
    messages.push_back(prompt);
    titles.push_back(title);
    if (onMessage) onMessage();
    if (buttons == platform::YesNo) return answerYes ? platform::ResultYes : platform::ResultNo;
    return platform::ResultOk;
  }
  std::string appPath() override { return EmptyProgramFolder(); }
  double screenWidth() override { return screenW; }
  double screenHeight() override { return screenH; }

  int yields = 0;
  int draws = 0;
  std::deque<double> randoms;
  std::vector<std::string> messages, titles;
  bool answerYes = true;
  double screenW = 1920 * 15.0, screenH = 1080 * 15.0;
  std::function<void()> onYield;
  // Runs inside every message box, as the user's actions while it is up.
  std::function<void()> onMessage;
};
