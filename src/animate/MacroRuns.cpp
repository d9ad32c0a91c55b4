/*
 * Starts and finishes every macro run and keeps runs from overlapping. While active_ is set, no
 * entry point starts a run: a button press waits in queuedProcedure_, a compilation in
 * compileQueued_, both also clear MacroRunning, and handler requests are dropped. Run builds one
 * MacroInterpreter on the stack from the installed hosts, pump and clock. AfterRun then carries
 * out what the run deferred: the navigator refresh, the queued compilation, and a requested file
 * load counted in chainedLoads_.
 */
#include "animate/MacroRuns.h"

#include <chrono>

#include "animate/MacroCompiler.h"
#include "formula/DocumentState.h"
#include "formula/Records.h"

namespace {

// Pump used until SetPump installs one: it lets no messages through and returns from sleep at
// once.
class SilentPump final : public platform::EventPump {
 public:
  void pumpMessages() override {}
  void sleep(int) override {}
};
SilentPump silentPump;

// A steady clock, so the intervals the interpreter measures do not jump when the wall clock is
// changed.
int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// True when a variable in vars has the code of a change; both lists are walked in full, and an
// empty list on either side gives false.
bool NamesAny(const TValueNode* vars, const TValueNode* changes) {
  for (const TValueNode* v = vars; v; v = v->next)
    for (const TValueNode* c = changes; c; c = c->next)
      if (v->code == c->code) return true;
  return false;
}

}  // namespace

MacroRuns::MacroRuns() : pump_(&silentPump), clock_(SteadyMilliseconds) {}

void MacroRuns::SetPump(platform::EventPump* pump) { pump_ = pump ? pump : &silentPump; }
void MacroRuns::SetClock(MacroInterpreter::Clock clock) { clock_ = clock ? std::move(clock) : SteadyMilliseconds; }

bool MacroRuns::CompileMacro() {
  // During a run the compilation is only queued and the run stopped; AfterRun compiles once
  // active_ is clear.
  if (active_) {
    compileQueued_ = true;
    settings.MacroRunning = 0;
    return false;
  }
  const MacroCompileResult result = CompileMacroText(doc.MacroLines);
  if (!result.ok) controls_.Get().ShowMessage(MacroErrorMessage(result));
  LoadMacroButtons();
  settings.MacroRunning = 0;
  return result.ok;
}

void MacroRuns::LoadMacroButtons() { controls_.Get().ShowMacroButtons(MacroButtonCaptions(settings.MacroProgram)); }

MacroHosts MacroRuns::Hosts() const {
  return {controls_.Get(), parameters_.Get(), afterImages_.Get(), graph_.Get(),
          files_.Get(), pictures_.Get(), sound_.Get()};
}

// active_ is set first, so a button press or compile request that the pump handles during body is
// queued instead of starting a nested run.
void MacroRuns::Run(bool disableControls, const std::function<void(MacroInterpreter&)>& body) {
  active_ = true;
  settings.MacroRunning = 1;
  controls_.Get().SetDocumentCommandsEnabled(false);
  controls_.Get().ShowStopButton();
  if (disableControls) controls_.Get().SetMacroControlsEnabled(false);
  MacroInterpreter run(settings.MacroProgram, Hosts(), *pump_, clock_);
  try {
    body(run);
  } catch (...) {
    // A failure inside a statement ends the run like any other stop.
  }
  settings.MacroRunning = 0;
  if (disableControls) controls_.Get().SetMacroControlsEnabled(true);
  controls_.Get().SetDocumentCommandsEnabled(true);
  // Cleared before AfterRun, so the queued CompileMacro there compiles instead of queueing itself
  // again.
  active_ = false;
  AfterRun(run);
}

void MacroRuns::AfterRun(const MacroInterpreter& run) {
  // The navigator's rows show the texts the run wrote.
  if (run.EntryTextsChanged()) graph_.Get().RefreshNavigator();
  if (compileQueued_) {
    compileQueued_ = false;
    CompileMacro();
  }
  if (run.RequestedLoad().empty()) return;
  // A load replaces the program, so a procedure pressed during this run is dropped. With
  // kMaxChainedMacroLoads 16, the seventeenth load in a row without a user's action makes the
  // count 17 and is skipped.
  queuedProcedure_ = 0;
  if (++chainedLoads_ > kMaxChainedMacroLoads) return;
  // Tells RunMacroOnload that this load came from a macro, so it keeps chainedLoads_ instead of
  // resetting it.
  loadFromMacro_ = true;
  files_.Get().LoadEquationFile(run.RequestedLoad());
}

const Tpromacro* MacroRuns::FindProcedure(int number) {
  const Tpromacro* procedure = settings.MacroProgram.procedures;
  while (procedure && procedure->number != number) procedure = procedure->next;
  return procedure;
}

void MacroRuns::RunThenPressed(bool disableControls, const std::function<void(MacroInterpreter&)>& body) {
  Run(disableControls, body);
  // A macro button pressed during the run stopped it; its procedure runs now, whatever
  // kind of run it stopped, and nothing stays queued for a later press.
  for (int number = queuedProcedure_; number != 0; number = queuedProcedure_) {
    // Cleared before the run, so a press during it queues the next procedure and the loop picks it
    // up.
    queuedProcedure_ = 0;
    const Tpromacro* procedure = FindProcedure(number);
    if (!procedure) return;
    // A press is a user's action, so the count of chained loads starts again.
    chainedLoads_ = 0;
    Run(true, [procedure](MacroInterpreter& run) { run.ExecuteStatements(procedure->body); });
  }
}

void MacroRuns::RunMacroProcedureByNumber(int number) {
  if (active_) {
    // A later press before the run ends replaces an earlier one.
    queuedProcedure_ = number;
    settings.MacroRunning = 0;
    return;
  }
  const Tpromacro* procedure = FindProcedure(number);
  if (!procedure) return;
  chainedLoads_ = 0;
  RunThenPressed(true, [procedure](MacroInterpreter& run) { run.ExecuteStatements(procedure->body); });
}

void MacroRuns::RunMacroChangeHandlers(const TValueNode* changes) {
  if (active_ || !changes) return;
  const TMacroHandler* handler = settings.MacroProgram.handlers;
  while (handler && !NamesAny(handler->vars, changes)) handler = handler->next;
  if (!handler) return;
  chainedLoads_ = 0;
  // Only the first handler naming a changed variable runs, and the macro controls stay enabled
  // during it.
  RunThenPressed(false, [handler](MacroInterpreter& run) { run.ExecuteStatements(handler->commands); });
}

void MacroRuns::RunMacroOnload() {
  if (!loadFromMacro_) chainedLoads_ = 0;
  loadFromMacro_ = false;
  if (active_ || !settings.MacroProgram.onload) return;
  RunThenPressed(true, [](MacroInterpreter& run) { run.ExecuteStatements(settings.MacroProgram.onload); });
}

void MacroRuns::StopMacro() {
  queuedProcedure_ = 0;
  settings.MacroRunning = 0;
}

MacroRuns& Macros() {
  static MacroRuns macros;
  return macros;
}
