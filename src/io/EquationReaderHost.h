#pragma once
// What reading an equation file sets in the windows as its sections come: the background
// picture, the memo's font, the line-width button and the navigator's scroll position.
// The document state itself is written directly. Until the program installs its
// implementation every request is a no-op and no picture loads.
#include <filesystem>

class EquationReaderHost {
 public:
  virtual ~EquationReaderHost() = default;

  // Loads the file as the background picture (button held down, picture folder set,
  // settings.BackgroundPictureFile naming the file); false when it cannot be read.
  // ClearBackgroundPicture removes a shown one.
  virtual bool LoadBackgroundPicture(const std::filesystem::path& fileName) { return false; }
  virtual void ClearBackgroundPicture() {}
  // The memo's font from doc.MemoFont at the current output scale and line width.
  virtual void ApplyMemoFont() {}
  virtual void ShowLineWidthButton() {}
  virtual void SetNavigatorScrollPosition(int position) {}
};

// Never null; the no-op host until SetEquationReaderHost installs another.
EquationReaderHost& ReaderHost();
// Installs a host (nullptr restores the no-op one); the caller keeps ownership.
void SetEquationReaderHost(EquationReaderHost* host);
