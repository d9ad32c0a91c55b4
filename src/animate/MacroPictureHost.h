#pragma once
// The background picture a macro shows or removes. Every call is a no-op until the
// program installs an implementation.
#include <filesystem>

class MacroPictureHost {
 public:
  virtual ~MacroPictureHost() = default;

  // The picture becomes the background (the navigator's button follows), then a redraw.
  virtual void LoadBackgroundPicture(const std::filesystem::path& file) {}
  // A shown background picture removed, then a redraw.
  virtual void ClearBackgroundPicture() {}
};
