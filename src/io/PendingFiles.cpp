/*
 * Add writes each file's bytes into its own QSaveFile, which holds them in a temporary until
 * commit. CommitAll then commits the entries in the order they were added. Before any commit, it
 * reads every target except the last into a Previous record. So when commit i fails, targets 0 to
 * i-1 can be written back, or removed, newest first.
 */
#include "io/PendingFiles.h"

#include <QFile>
#include <optional>

namespace {

QString ToQString(const std::filesystem::path& path) { return QFile::decodeName(path.native().c_str()); }

std::string DisplayName(const std::filesystem::path& path) { return path.filename().string(); }

// What a target held before it was replaced: its bytes, or nothing when it did not exist.
struct Previous {
  std::filesystem::path target;
  std::optional<QByteArray> bytes;
};

bool ReadPrevious(const std::filesystem::path& target, Previous& previous) {
  previous.target = target;
  std::error_code ec;
  // A missing target is not an error. It is recorded with no bytes, so undoing removes the new
  // file; only a failing existence check fails.
  if (!std::filesystem::exists(target, ec)) return !ec;
  QFile file(ToQString(target));
  if (!file.open(QIODevice::ReadOnly)) return false;
  previous.bytes = file.readAll();
  return file.error() == QFileDevice::NoError;
}

bool PutBack(const Previous& previous) {
  if (!previous.bytes) {
    std::error_code ec;
    // remove returns false without an error when the file is already gone, and that also counts as
    // restored.
    return std::filesystem::remove(previous.target, ec) || !ec;
  }
  QSaveFile file(ToQString(previous.target));
  return file.open(QIODevice::WriteOnly) && file.write(*previous.bytes) == previous.bytes->size() && file.commit();
}

}  // namespace

bool PendingFiles::Add(const std::filesystem::path& target, const QByteArray& bytes, std::string& error) {
  auto file = std::make_unique<QSaveFile>(ToQString(target));
  if (!file->open(QIODevice::WriteOnly)) {
    error = DisplayName(target) + " を作成できません";
    return false;
  }
  if (file->write(bytes) != bytes.size()) {
    error = DisplayName(target) + " に書き込めません";
    file->cancelWriting();
    return false;
  }
  files_.push_back({target, std::move(file)});
  return true;
}

bool PendingFiles::CommitAll(std::string& error) {
  // Kept before anything is replaced; the last target needs none, nothing follows it.
  std::vector<Previous> previous(files_.empty() ? 0 : files_.size() - 1);
  for (size_t i = 0; i < previous.size(); ++i) {
    if (!ReadPrevious(files_[i].target, previous[i])) {
      error = DisplayName(files_[i].target) + " を読めないため置き換えられません";
      return false;
    }
  }
  for (size_t i = 0; i < files_.size(); ++i) {
    if (files_[i].file->commit()) continue;
    error = DisplayName(files_[i].target) + " に書き込めません";
    // k runs from i-1 down to 0, undoing the replacements newest first. Each failure is appended
    // to the error rather than stopping the loop.
    for (size_t k = i; k-- > 0;)
      if (!PutBack(previous[k])) error += "。" + DisplayName(previous[k].target) + " を元に戻せませんでした";
    return false;
  }
  return true;
}
