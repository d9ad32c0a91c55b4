#pragma once
// The program's windows while they exist, each null before it is made and after it goes.
// Only the program's own windows and hosts reach them here: a window enters and leaves
// itself (or ProgramWindows, which makes it, enters it), and only what derives from this
// class reads them, that is ProgramWindows, the program's hosts (src/ui/Program*Host)
// and the tests' fixture for the program. Every other part reaches a window through the
// host it asks.
//
// A host is asked while the windows are still being made and while they go, so each of
// its answers checks the window it needs.
#include <cstdint>
#include <optional>
#include <string>

class TAboutBox1;
class THanichange;
class TMacronavi;
class TValueChange;
class Tgraph;
class Thanni3d;
class Tlabeleditor;
class Tlpnavi;

class ProgramWindowSet {
 public:
  // The first window of its kind enters; it leaves only itself.
  template <class Window>
  static void Enter(Window* window) {
    if (!Slot(window)) Slot(window) = window;
  }
  template <class Window>
  static void Leave(Window* window) {
    if (Slot(window) == window) Slot(window) = nullptr;
  }

 protected:
  static inline TAboutBox1* AboutBox1 = nullptr;  // the splash
  static inline Tgraph* graph = nullptr;
  static inline Tlpnavi* lpnavi = nullptr;
  static inline TValueChange* ValueChange = nullptr;  // the parameter panel
  static inline TMacronavi* Macronavi = nullptr;      // the macro editor
  static inline Tlabeleditor* labeleditor = nullptr;
  static inline THanichange* Hanichange = nullptr;  // the plane view settings
  static inline Thanni3d* hanni3d = nullptr;        // the space view settings

  // The splash freed (it has done its work once the graph window shows).
  static void FreeSplash();
  // The plane view-settings window while it is open.
  static THanichange* OpenRangeForm();
  static void CloseRangeForm();
  // The shared questions, answered by the graph window's colour dialog and message box.
  static std::optional<int32_t> ChooseColorOnGraph(int32_t initial);
  static void ShowMessageOnGraph(const std::string& utf8);

 private:
  static TAboutBox1*& Slot(TAboutBox1*) { return AboutBox1; }
  static Tgraph*& Slot(Tgraph*) { return graph; }
  static Tlpnavi*& Slot(Tlpnavi*) { return lpnavi; }
  static TValueChange*& Slot(TValueChange*) { return ValueChange; }
  static TMacronavi*& Slot(TMacronavi*) { return Macronavi; }
  static Tlabeleditor*& Slot(Tlabeleditor*) { return labeleditor; }
  static THanichange*& Slot(THanichange*) { return Hanichange; }
  static Thanni3d*& Slot(Thanni3d*) { return hanni3d; }
};
