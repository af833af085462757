// What the panel, parameter-file and defaults-file tests share: a machine
// whose program folder is a folder of the test's own, whose message boxes
// are recorded, whose pictures live in memory and on which ending the
// process throws instead of ending the tests; and a fixture that installs
// that machine and reads and writes files in the folder.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "TestWindows.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

namespace machinetest {

struct ProcessEnded {};

struct ShownBox {
  std::string prompt;
  int buttons = 0;
  std::string title;
};

class MachineServices : public platform::Services {
 public:
  std::string folder;
  std::vector<ShownBox> boxes;
  std::map<std::string, platform::Bitmap> pictures;
  int randomizes = 0;
  // Runs whenever the program asks for its folder: a test may throw there.
  std::function<void()> onAppPath;

  void randomize() override { ++randomizes; }
  std::string appPath() override {
    if (onAppPath) onAppPath();
    return folder;
  }
  void savePicture(const platform::Bitmap& picture, const std::string& path) override {
    pictures[path] = picture;
  }
  platform::Bitmap loadPicture(const std::string& path) override {
    auto it = pictures.find(path);
    if (it == pictures.end()) vb::Raise(vb::ErrFileNotFound);
    return it->second;
  }
  [[noreturn]] void endProcess() override { throw ProcessEnded{}; }

  std::vector<std::string> prompts() const {
    std::vector<std::string> r;
    for (const auto& b : boxes) r.push_back(b.prompt);
    return r;
  }
};

// Installs `Machine` (a MachineServices) with a fresh folder for each test.
// The windows are left to the fixtures built on this one, which make them in
// the order their tests need; TearDown closes them before the machine goes.
template <class Machine>
class MachineFixture : public ::testing::Test, protected TestWindows {
 protected:
  // `kind` keeps the folders of different fixtures apart.
  explicit MachineFixture(std::string kind) : kind_(std::move(kind)) {}

 private:
  std::filesystem::path ownFolder_;

 protected:

  Machine svc;

  void SetUp() override {
    // Parameterised tests are named "Name/0": one folder, not a nested one.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    auto dir = std::filesystem::temp_directory_path() /
               ("cyclo-" + kind_ + "-" + std::to_string(::getpid()) + "-" + test);
    // A folder left by an earlier process with the same id would show its
    // files to this test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ownFolder_ = dir;
    svc.folder = dir.string();
    platform::setServices(&svc);
  }

  void TearDown() override {
    CloseWindows();
    platform::setServices(nullptr);
    // Only the folder made here goes: a test may point the program's folder
    // elsewhere, and that place is not the test's to delete.
    std::error_code ec;
    std::filesystem::remove_all(ownFolder_, ec);
  }

  std::string PathOf(const std::string& name) const {
    return (std::filesystem::path(svc.folder) / name).string();
  }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }
  // Each line followed by CR LF, as the program writes them.
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    WriteFile(name, bytes);
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The names in the test's folder, sorted, for spotting files left behind.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(svc.folder))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string kind_;
};

}  // namespace machinetest
