#pragma once
// The program block's windows, created in the program's order: the about window (which,
// on the first start, is the splash and creates the navigator, which creates the graph
// window, the main form), then the parameter panel, the macro editor and the label
// editor. The hosts that the windows and the libraries below them ask through are
// installed before the windows are made and removed after they go, each by a binding. The
// graph window is shown at the end, as the main form is; its first show places both
// windows and arms the start-up timer job, whose tick opens the equation file named by
// the arguments.
#include <memory>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/HelpPages.h"
#include "platform/HostBinding.h"
#include "platform/PrinterService.h"
#include "platform/Screen.h"
#include "platform/SoundOut.h"
#include "animate/CalculusWindows.h"
#include "animate/MacroRuns.h"
#include "animate/ParameterPanelModel.h"
#include "animate/TangentModel.h"
#include "io/SoundSlots.h"
#include "io/Tprinnavi.h"
#include "ui/ManualPages.h"
#include "ui/ProgramCalculusHost.h"
#include "ui/ProgramCurrentFileHost.h"
#include "ui/ProgramEntryFormHost.h"
#include "ui/ProgramEquationLoadHost.h"
#include "ui/ProgramEquationReaderHost.h"
#include "ui/ProgramEquationSaveHost.h"
#include "ui/ProgramFormulaHost.h"
#include "ui/ProgramGraphWindowHost.h"
#include "ui/ProgramLabelEditorHost.h"
#include "ui/ProgramLoadedMacroHost.h"
#include "ui/ProgramMacroAfterImageHost.h"
#include "ui/ProgramMacroControlsHost.h"
#include "ui/ProgramMacroEditorHost.h"
#include "ui/ProgramMacroFileHost.h"
#include "ui/ProgramMacroGraphHost.h"
#include "ui/ProgramMacroParameterHost.h"
#include "ui/ProgramMacroPictureHost.h"
#include "ui/ProgramMacroSoundHost.h"
#include "ui/ProgramNavigatorWindowHost.h"
#include "ui/ProgramParameterPanelHost.h"
#include "ui/ProgramRedrawHost.h"
#include "ui/ProgramStartingModeHost.h"

class TMacronavi;
class TValueChange;
class Tlabeleditor;
class Tlpnavi;

// Derived from the window set, which it fills with the windows it makes.
class ProgramWindows : ProgramWindowSet {
 public:
  // `arguments`: the command line without the program's own name.
  ProgramWindows(const platform::Screen& screen, std::vector<std::string> arguments);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // The graph window shown (the application's main form).
  void Show();
  // Ends the program's event loop whatever is open or running; the windows go when this
  // object does.
  static void Quit();

 private:
  const platform::Screen& screen_;
  std::vector<std::string> arguments_;
  ProgramFormulaHost formulaHost_;
  ProgramCurrentFileHost currentFileHost_;
  ProgramEquationSaveHost saveHost_;
  ProgramEquationReaderHost readerHost_;
  ProgramEquationLoadHost loadHost_;
  ProgramStartingModeHost startingModeHost_;
  ProgramLoadedMacroHost loadedMacroHost_;
  ProgramEntryFormHost entryHost_;
  ProgramCalculusHost calculusHost_;
  ProgramParameterPanelHost panelHost_;
  ProgramRedrawHost redrawHost_;
  ProgramMacroControlsHost macroControlsHost_;
  ProgramMacroParameterHost macroParameterHost_;
  ProgramMacroAfterImageHost macroAfterImageHost_;
  ProgramMacroGraphHost macroGraphHost_;
  ProgramMacroFileHost macroFileHost_;
  ProgramMacroPictureHost macroPictureHost_;
  ProgramMacroSoundHost macroSoundHost_;
  ProgramGraphWindowHost graphHost_;
  ProgramMacroEditorHost macroEditorHost_;
  ProgramNavigatorWindowHost navigatorHost_;
  ProgramLabelEditorHost labelEditorHost_;
  platform::QtEventPump macroPump_;
  platform::QtEventPump tangentPump_;
  platform::QtDialogs dialogs_;
  platform::QtHelpPages helpPages_;
  platform::QtClipboard clipboard_;
  platform::QtSoundOut soundOut_;
  platform::QtPrinterService printer_;

  // Installed in this order, removed in the reverse one.
  HostBinding<FormulaHost> formulaBinding_{SetFormulaHost, formulaHost_};
  HostBinding<CurrentFileHost> currentFileBinding_{SetCurrentFileHost, currentFileHost_};
  HostBinding<EquationSaveHost> saveBinding_{SetEquationSaveHost, saveHost_};
  HostBinding<EquationReaderHost> readerBinding_{SetEquationReaderHost, readerHost_};
  HostBinding<EquationLoadHost> loadBinding_{SetEquationLoadHost, loadHost_};
  HostBinding<StartingModeHost> startingModeBinding_{SetStartingModeHost, startingModeHost_};
  HostBinding<LoadedMacroHost> loadedMacroBinding_{SetLoadedMacroHost, loadedMacroHost_};
  HostBinding<EntryFormHost> entryBinding_{SetEntryFormHost, entryHost_};
  HostBinding<CalculusHost> calculusBinding_{SetCalculusWindowHost, calculusHost_};
  HostBinding<ParameterPanelHost> panelBinding_{[](ParameterPanelHost* h) { ParameterPanel().SetHost(h); },
                                                panelHost_};
  HostBinding<RedrawHost> redrawBinding_{SetRedrawHost, redrawHost_};
  HostBinding<MacroControlsHost> macroControlsBinding_{[](MacroControlsHost* h) { Macros().SetControlsHost(h); },
                                                       macroControlsHost_};
  HostBinding<MacroParameterHost> macroParameterBinding_{
      [](MacroParameterHost* h) { Macros().SetParameterHost(h); }, macroParameterHost_};
  HostBinding<MacroAfterImageHost> macroAfterImageBinding_{
      [](MacroAfterImageHost* h) { Macros().SetAfterImageHost(h); }, macroAfterImageHost_};
  HostBinding<MacroGraphHost> macroGraphBinding_{[](MacroGraphHost* h) { Macros().SetGraphHost(h); },
                                                 macroGraphHost_};
  HostBinding<MacroFileHost> macroFileBinding_{[](MacroFileHost* h) { Macros().SetFileHost(h); }, macroFileHost_};
  HostBinding<MacroPictureHost> macroPictureBinding_{[](MacroPictureHost* h) { Macros().SetPictureHost(h); },
                                                     macroPictureHost_};
  HostBinding<MacroSoundHost> macroSoundBinding_{[](MacroSoundHost* h) { Macros().SetSoundHost(h); },
                                                 macroSoundHost_};
  HostBinding<platform::EventPump> macroPumpBinding_{[](platform::EventPump* p) { Macros().SetPump(p); },
                                                     macroPump_};
  HostBinding<CalculusHost> tangentBinding_{[](CalculusHost* h) { Tangent().SetHost(h); }, calculusHost_};
  HostBinding<platform::EventPump> tangentPumpBinding_{[](platform::EventPump* p) { Tangent().SetPump(p); },
                                                       tangentPump_};
  HostBinding<platform::HelpPages, platform::Dialogs> manualBinding_{SetManualPageServices, helpPages_, dialogs_};
  HostBinding<platform::SoundOut, platform::Dialogs> soundBinding_{SetSoundServices, soundOut_, dialogs_};
  HostBinding<platform::PrinterService, platform::Dialogs> printBinding_{SetPrintServices, printer_, dialogs_};

  std::unique_ptr<Tlpnavi> navigator_;  // which owns the graph window
  std::unique_ptr<TValueChange> panel_;
  std::unique_ptr<TMacronavi> macronavi_;
  std::unique_ptr<Tlabeleditor> labelEditor_;
};
