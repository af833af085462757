/*
 * Runs the file, colour and printer dialogs through services() and keeps the confirmed file name
 * and colour in the object's own properties. A show method stores an answer only after the service
 * reports success; otherwise it ends in cancelled(), which throws or yields false, so the earlier
 * values stay for the next show. The free functions work on text alone.
 */
#include "platform/CommonDialog.h"

#include "platform/Numeric.h"
#include "platform/Services.h"

namespace platform {

namespace {

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> Split(const std::string& s, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = s.find(separator, start);
    // Empty parts are kept, which keeps descriptions and patterns paired: "a||b" gives "a", "",
    // "b", and an empty text gives one empty part.
    parts.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

bool CommonDialog::cancelled() {
  if (cancelError) vb::Raise(vb::ErrCancel);
  return false;
}

bool CommonDialog::showFile(bool save) {
  FileRequest request;
  request.save = save;
  request.title = dialogTitle;
  request.filter = filter;
  request.defaultExt = defaultExt;
  request.initDir = initDir;
  request.fileName = fileName;
  request.flags = flags;
  std::string chosen;
  if (!services().chooseFile(request, chosen)) return cancelled();
  // Window systems differ in whether their dialogs add the extension
  // themselves; adding it here gives every one of them the same names.
  fileName = WithDefaultExtension(chosen, defaultExt);
  return true;
}

bool CommonDialog::showOpen() { return showFile(false); }
bool CommonDialog::showSave() { return showFile(true); }

bool CommonDialog::showColor() {
  Color chosen = color;
  if (!services().chooseColor(color, dialogTitle, chosen)) return cancelled();
  color = chosen & 0xffffffu;
  return true;
}

bool CommonDialog::showPrinter() {
  if (!services().choosePrinter(dialogTitle, flags)) return cancelled();
  return true;
}

std::vector<FilterEntry> ParseFilter(const std::string& filter) {
  std::vector<FilterEntry> entries;
  if (filter.empty()) return entries;
  const auto parts = Split(filter, '|');
  // Stepping by pairs needs both halves: with three parts, i = 0 is taken and i = 2 stops the
  // loop, since 3 < 3 fails.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FilterEntry e;
    e.description = parts[i];
    for (const auto& glob : Split(parts[i + 1], ';')) {
      std::string g = Trimmed(glob);
      if (!g.empty()) e.patterns.push_back(std::move(g));
    }
    // An entry whose globs were all blank is still added, with no patterns.
    entries.push_back(std::move(e));
  }
  return entries;
}

std::string WithDefaultExtension(const std::string& name, const std::string& ext) {
  const std::string bare = !ext.empty() && ext.front() == '.' ? ext.substr(1) : ext;
  if (name.empty() || bare.empty()) return name;
  const auto slash = name.find_last_of('/');
  const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
  // Any dot in the last component counts as an extension, so "run." stays as it is, while
  // "/a.b/run" with ".txt" becomes "/a.b/run.txt".
  if (last.empty() || last.find('.') != std::string::npos) return name;
  return name + "." + bare;
}

}  // namespace platform
