#pragma once
// The about window, the help menu's "バージョン情報" (no title bar). On the first start it is
// the splash screen, painted before the navigator (which creates the graph window) is
// made; later the version command shows a fresh one modally.
#include <QDialog>
#include <cstdint>

namespace platform {
class Screen;
}

// Set by the program block before any window exists; the first about window clears it.
extern std::uint8_t FirstStart;

class TAboutBox1 : public QDialog {
 public:
  explicit TAboutBox1(const platform::Screen& screen, QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// The version command: a fresh about window, modal, freed afterwards.
void ShowVersionWindow(const platform::Screen& screen);
