#include "ui/ProgramWindows.h"

#include <QCoreApplication>

#include "animate/CalculusWindows.h"
#include "animate/MacroRuns.h"
#include "animate/TMacronavi.h"
#include "animate/TValueChange.h"
#include "animate/TimerJobs.h"
#include "formula/DocumentState.h"
#include "ui/GraphWindowLogic.h"
#include "ui/TAboutBox1.h"
#include "ui/Tgraph.h"
#include "ui/Thanni3d.h"
#include "ui/Tlabeleditor.h"
#include "ui/Tlpnavi.h"

ProgramWindows::ProgramWindows(const platform::Screen& screen, std::vector<std::string> arguments)
    : screen_(screen), arguments_(std::move(arguments)) {
  FirstStart = 1;
  Timer1().SetJobAction(job::Startup, [this] {
    if (graph) graph->ContinueStartup(arguments_);
  });

  AboutBox1 = new TAboutBox1(screen_);  // the splash, painted first
  navigator_ = std::make_unique<Tlpnavi>(screen_);
  panel_ = std::make_unique<TValueChange>();
  Enter(panel_.get());
  macronavi_ = std::make_unique<TMacronavi>();
  Enter(macronavi_.get());
  macronavi_->host = &macroEditorHost_;
  labelEditor_ = std::make_unique<Tlabeleditor>();

  Tgraph& graphWindow = navigator_->Graph();
  dialogs_.setParent(&graphWindow);
  graphWindow.dialogs = &dialogs_;
  graphWindow.clipboard = &clipboard_;
  graphWindow.host = &graphHost_;
  navigator_->dialogs = &dialogs_;
  navigator_->host = &navigatorHost_;
  labelEditor_->dialogs = &dialogs_;
  labelEditor_->host = &labelEditorHost_;
}

ProgramWindows::~ProgramWindows() {
  Timer1().SetEnabled(false);
  Timer1().SetJobAction(job::Startup, nullptr);
  FreeCalculusWindow();
  delete hanni3d;
  FreeSplash();
  labelEditor_.reset();
  Leave(macronavi_.get());
  macronavi_.reset();
  Leave(panel_.get());
  panel_.reset();
  dialogs_.setParent(nullptr);
  navigator_.reset();
}

// The loops end without asking the other windows: the parameter panel refuses its first
// close, and a quit through closing every window would stop there. A running macro ends
// first, or its loop would keep the program alive.
void ProgramWindows::Quit() {
  Macros().StopMacro();
  QCoreApplication::exit(0);
}

void ProgramWindows::Show() {
  if (graph) graph->show();
}
