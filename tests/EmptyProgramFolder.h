// The program's folder for tests that have no files of their own there: an
// empty folder of this process, so that a defaults file or a snapshot left
// beside the test binaries by a developer's own run never reaches a test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

inline const std::string& EmptyProgramFolder() {
  struct Folder {
    std::filesystem::path path;
    Folder() {
      path = std::filesystem::temp_directory_path() / ("cyclo-empty-" + std::to_string(::getpid()));
      std::filesystem::remove_all(path);
      std::filesystem::create_directories(path);
    }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder;
  static const std::string text = folder.path.string();
  return text;
}
