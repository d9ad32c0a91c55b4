#pragma once
// Files a save writes together (an equation file and its background picture): each is
// written to a temporary beside its target first, and the targets are replaced only after
// every one was written completely. Replacing is all or nothing: when a target cannot
// take its new file, those already replaced get their previous contents back (or go,
// when there were none).
#include <QByteArray>
#include <QSaveFile>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class PendingFiles {
 public:
  // Writes the bytes to a temporary beside the target; false, with the reason in `error`
  // (UTF-8), when that fails.
  bool Add(const std::filesystem::path& target, const QByteArray& bytes, std::string& error);
  // Replaces the targets in the order they were added; false, with the reason, when one
  // could not be replaced, and then every target holds what it held before.
  bool CommitAll(std::string& error);

 private:
  struct Entry {
    std::filesystem::path target;
    std::unique_ptr<QSaveFile> file;
  };
  std::vector<Entry> files_;
};
