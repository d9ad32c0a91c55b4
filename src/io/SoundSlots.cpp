/*
 * Plays and saves the sounds kept in the document's numbered slots, 1 to kSoundSlots. The output
 * device and the dialogs are file-wide pointers that SetSoundServices installs. Until then,
 * playing reports NoDevice and the commands show nothing. PlaySoundSlot and SaveSoundSlot return
 * their outcome to the caller. PlaySoundCommand and SaveSoundCommand turn outcomes into messages
 * or file dialogs.
 */
#include "io/SoundSlots.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

#include "formula/DocumentState.h"
#include "io/CurrentFileHost.h"
#include "platform/Dialogs.h"
#include "platform/SoundOut.h"

namespace {

platform::SoundOut* soundOut = nullptr;
platform::Dialogs* soundDialogs = nullptr;
// The user has been told that sounds cannot be played: once is enough.
bool noDeviceReported = false;

constexpr const char* kNoDevice = "音を鳴らせません。音声の出力装置が見つかりません。";

}  // namespace

void SetSoundServices(platform::SoundOut* out, platform::Dialogs* dialogs) {
  soundOut = out;
  soundDialogs = dialogs;
  // Installing services again lets a missing device be reported once more.
  noDeviceReported = false;
}

bool SoundSlotHoldsSound(int slot) {
  // The range check comes first, so the arrays are indexed only for valid slots. A slot also needs
  // both its present flag and some bytes.
  return slot >= 1 && slot <= kSoundSlots && doc.SoundPresent[slot] && !doc.SoundStreams[slot].empty();
}

SoundPlay PlaySoundSlot(int slot) {
  if (!SoundSlotHoldsSound(slot)) return SoundPlay::EmptySlot;
  // Without an installed output, or when play fails, the result is NoDevice.
  if (soundOut && soundOut->play(doc.SoundStreams[slot])) return SoundPlay::Played;
  return SoundPlay::NoDevice;
}

bool SaveSoundSlot(int slot, const std::filesystem::path& file, std::string& error) {
  const std::string name = file.filename().string();
  if (!SoundSlotHoldsSound(slot)) {
    error = "音データ" + std::to_string(slot) + " は空です";
    return false;
  }
  const std::vector<uint8_t>& image = doc.SoundStreams[slot];
  QSaveFile out(QFile::decodeName(file.native().c_str()));
  if (!out.open(QIODevice::WriteOnly)) {
    error = name + " を作成できません";
    return false;
  }
  const auto size = static_cast<qint64>(image.size());
  // QSaveFile writes to a temporary and replaces the target only when commit succeeds;
  // cancelWriting discards the temporary.
  if (out.write(reinterpret_cast<const char*>(image.data()), size) != size || !out.commit()) {
    out.cancelWriting();
    error = name + " に書き込めません";
    return false;
  }
  return true;
}

void PlaySoundCommand(int slot) {
  // Empty slots stay silent. The flag is set even when no dialogs are installed, so the message is
  // never shown later.
  if (PlaySoundSlot(slot) != SoundPlay::NoDevice || noDeviceReported) return;
  noDeviceReported = true;
  if (soundDialogs) soundDialogs->showMessage(kNoDevice);
}

void SaveSoundCommand(int slot) {
  // With no dialogs or an empty slot there is nothing to ask or save, and the command does
  // nothing.
  if (!soundDialogs || !SoundSlotHoldsSound(slot)) return;
  platform::FileDialogRequest request;
  request.title = "保存するファイル名の設定";
  request.filter = "wav|*.wav";
  request.defaultExtension = ".wav";
  request.folder = CurrentFile().DemoFolder();
  const std::optional<std::filesystem::path> file = soundDialogs->saveFile(request);
  // A cancelled dialog saves nothing and shows no message.
  if (!file) return;
  std::string error;
  if (!SaveSoundSlot(slot, *file, error)) soundDialogs->showMessage("音を保存できませんでした。" + error);
}
