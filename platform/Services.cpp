/*
 * Holds the one current Services pointer that services() hands out, and the base behaviour that
 * applies until setServices installs another object. Here questions answer themselves, while
 * pictures, printing and starting programs fail with a vb::Error. Posted tasks wait in posted_
 * until runPosted drains it.
 */
#include "platform/Services.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/Numeric.h"

namespace platform {

namespace {
Services defaultServices;
Services* current = &defaultServices;
}  // namespace

Services& services() { return *current; }
void setServices(Services* s) { current = s ? s : &defaultServices; }

int Services::msgBox(const std::string&, int buttons, const std::string&) {
  return buttons == YesNo ? ResultYes : ResultOk;
}

double Services::rnd() {
  // xorshift64*: fast, good enough for figures, and never returns 1.
  seed_ ^= seed_ >> 12;
  seed_ ^= seed_ << 25;
  seed_ ^= seed_ >> 27;
  unsigned long long r = seed_ * 2685821657736338717ULL;
  // The shift keeps the top 53 bits, which a double holds exactly; the largest result is (2^53 -
  // 1) / 2^53, still below 1.
  return static_cast<double>(r >> 11) * (1.0 / 9007199254740992.0);
}

void Services::randomize() {
  auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  seed_ = static_cast<unsigned long long>(now) ^ 0x9E3779B97F4A7C15ULL;
  // Shifts and xors turn a zero state into zero again, so rnd would return 0 forever.
  if (seed_ == 0) seed_ = 1;
}

std::string Services::appPath() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

void Services::savePicture(const Bitmap&, const std::string&) { vb::Raise(vb::ErrPathNotFound); }

Bitmap Services::loadPicture(const std::string&) { vb::Raise(vb::ErrFileNotFound); }

void Services::printPicture(const Bitmap&) {
  vb::Raise(ErrPrinterError, "Printer error: no printer is available");
}

void Services::startCommand(const std::string& commandLine, const std::vector<std::string>&) {
  vb::Raise(vb::ErrFileNotFound,
            "Cannot start '" + commandLine + "': no programs can be started here");
}

void Services::endProcess() { std::_Exit(0); }

void Services::post(std::function<void()> task) { posted_.push_back(std::move(task)); }

void Services::runPosted() {
  while (!posted_.empty()) {
    // The task leaves the list before it runs, because it may post more and so reallocate posted_,
    // and one that throws is not run again.
    std::function<void()> task = std::move(posted_.front());
    posted_.erase(posted_.begin());
    task();
  }
}

std::string JoinPath(const std::string& folder, const std::string& file) {
  // An absolute file replaces the folder: "/a" and "/b" give "/b".
  return (std::filesystem::path(folder) / file).string();
}

}  // namespace platform
