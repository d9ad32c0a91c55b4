/*
 * Runs a compiled macro program statement by statement against the document and the hosts. The run
 * lasts while settings.MacroRunning is set; Stop clears it, and every loop checks it.
 * MacroBreakFlag ends the innermost loop or procedure, and each loop and call clears it once it is
 * consumed. Perform returns false to end the current statement list. Loops, waits and drawing pump
 * the event queue so the window, including its stop button, keeps responding.
 */
#include "animate/MacroInterpreter.h"

#include <algorithm>
#include <climits>
#include <random>

#include "animate/MacroCompiler.h"
#include "animate/MacroFilePath.h"
#include "animate/MacroLanguage.h"
#include "animate/MacroVariables.h"
#include "formula/DocumentState.h"
#include "formula/Evaluator.h"
#include "formula/Parser.h"
#include "formula/Records.h"
#include "platform/Runtime.h"
#include "render/RedrawPipeline.h"

namespace {

// The index-th expression of the statement, or null when the list is shorter.
TExprListNode* Expression(const Tcommand& c, int index) {
  TExprListNode* e = c.exprs;
  for (int k = 0; k < index && e; ++k) e = e->next;
  return e;
}

// The whole-number value of a count or a duration, kept within the int range.
int ClampedInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

MacroInterpreter::MacroInterpreter(const TMacroProgram& program, const MacroHosts& hosts, platform::EventPump& pump,
                                   Clock clock)
    : program_(program), hosts_(hosts), pump_(pump), clock_(std::move(clock)) {
  // Starting the pump clock here makes the first BackEdge wait a full interval.
  lastPump_ = clock_();
}

bool MacroInterpreter::Running() const { return settings.MacroRunning != 0; }

void MacroInterpreter::Stop() { settings.MacroRunning = 0; }

void MacroInterpreter::Pump() {
  pump_.pumpMessages();
  lastPump_ = clock_();
}

void MacroInterpreter::BackEdge() {
  // Loops call this on each pass, but the queue is pumped only once kMacroPumpInterval has passed
  // since the last pump.
  if (clock_() - lastPump_ >= kMacroPumpInterval) Pump();
}

// --- values -----------------------------------------------------------------------------

MacroInterpreter::Value MacroInterpreter::Evaluate(TExprListNode* e) {
  Value result;
  // No expression yields a default Value; otherwise EvalOK is reset first, so an earlier failure
  // is not taken for this one.
  if (!e || !e->expr) return result;
  const TVariableValues& v = doc.VariableValues;
  const Extended x = v.X, y = v.Y, z = v.Z;
  eng.EvalOK = 1;
  if (!e->hasSum) {
    result.value = EvaluateTree(e->expr, x, y, z);
    result.valid = eng.EvalDrawable != 0;
    return result;
  }
  // A sum or product is unrolled with the values of now, on a copy.
  TreePtr copy = CloneTree(e->expr, 2);
  if (ExpandSumProduct(InPlace(copy), 1)) {
    result.value = EvaluateTree(copy.get(), x, y, z);
    result.valid = eng.EvalDrawable != 0;
  } else {
    eng.EvalOK = 0;
  }
  return result;
}

bool MacroInterpreter::Condition(TExprListNode* e) {
  // A condition holds when the value is drawable (defined), not by its number; EvalOK is reset so
  // a false condition never stops the run.
  const bool holds = Evaluate(e).valid;
  eng.EvalOK = 1;
  return holds;
}

void MacroInterpreter::Write(int32_t code, Extended value) {
  if (!eng.EvalOK) Stop();
  try {
    // A write that throws stops the run; a true result marks that entry texts need refreshing.
    if (WriteMacroVariable(code, value)) entryTextsChanged_ = true;
  } catch (...) {
    Stop();
  }
}

// --- statement lists ----------------------------------------------------------------------

void MacroInterpreter::ExecuteStatements(Tcommand* list) {
  // Running and the break flag are checked before every statement, so Stop or break inside a
  // nested list also ends the enclosing lists.
  for (Tcommand* c = list; c && Running() && !MacroBreakFlag; c = c->next) {
    if (!Perform(*c)) break;
    hosts_.afterImages.UpdateEraseButton();
  }
}

bool MacroInterpreter::Perform(Tcommand& c) {
  switch (c.kind) {
    case kLoad: {
      const std::optional<std::filesystem::path> file = ResolveMacroFile(hosts_.files.DemoFolder(), c.text);
      if (file && hosts_.files.FileExists(*file)) {
        // The file is only remembered and the run stopped; either way false ends the list, even
        // when the file is not found.
        requestedLoad_ = *file;
        Stop();
      }
      return false;
    }
    case kPictureLoad: {
      hosts_.controls.ReleaseMacroButtons();
      const std::optional<std::filesystem::path> file = ResolveMacroFile(hosts_.files.DemoFolder(), c.text);
      if (file && hosts_.files.FileExists(*file)) {
        hosts_.pictures.LoadBackgroundPicture(*file);
        Stop();
      }
      return false;
    }
    case kPictureDelete:
      if (settings.BackgroundShown) hosts_.pictures.ClearBackgroundPicture();
      return true;
    case kFor:
      return ForLoop(c);
    case kIf:
      ExecuteStatements(Condition(c.exprs) ? c.body : c.elseBody);
      return true;
    case kWhile:
      return WhileLoop(c);
    case kBreak:
      // The flag ends every list up to the loop or call that clears it.
      MacroBreakFlag = true;
      return false;
    case kWait:
      Wait(Evaluate(c.exprs).value);
      return true;
    case kWink:
      Wink(c);
      return true;
    case kPlay:
      for (const TIntListNode* n = c.ints; n; n = n->next) hosts_.sound.PlaySoundSlot(n->value);
      return true;
    case kMakeWave:
      return MakeWave(c);
    case kLet: {
      const Value v = Evaluate(c.exprs);
      if (!eng.EvalOK) {
        Stop();
        return false;
      }
      Write(c.arg, v.value);
      return true;
    }
    case kAfImageOn:
    case kAfImageOff:
      hosts_.afterImages.SetAfterImage(c.kind == kAfImageOn);
      return true;
    case kLocusOn:
    case kLocusOff:
      hosts_.afterImages.SetLocus(c.kind == kLocusOn);
      return true;
    case kRandomize:
      SeedRandom(std::random_device{}());
      return true;
    case kShowGraph:
    case kHideGraph:
      SetEntriesShown(c, c.kind == kShowGraph);
      return true;
    case kShowLabel:
    case kHideLabel:
      SetLabelsShown(c, c.kind == kShowLabel);
      return true;
    case kHideDraw:
      // The flag is set only for this single drawing step.
      uiFlags.HideDrawActive = 1;
      MacroDrawStep();
      uiFlags.HideDrawActive = 0;
      return true;
    case kDraw:
      MacroDrawStep();
      Pump();
      return true;
    case kShow:
      hosts_.parameters.ShowParameterValues();
      hosts_.parameters.RepaintGraphs();
      Pump();
      return true;
    case kCall:
      return Call(c);
    case kCls:
      hosts_.afterImages.EraseAfterImages();
      return true;
    case kLarge: return ViewSteps(c, 5);
    case kSmall: return ViewSteps(c, 4);
    case kLeftShift: return ViewSteps(c, 0);
    case kRightShift: return ViewSteps(c, 1);
    case kUpShift: return ViewSteps(c, 2);
    case kDownShift: return ViewSteps(c, 3);
    case kCenter:
      if (doc.Dimension != kSpace) {
        const Extended x = Evaluate(Expression(c, 0)).value;
        const Extended y = Evaluate(Expression(c, 1)).value;
        hosts_.graph.CentreView(x, y);
      }
      Pump();
      return true;
    case kCalc:
      PrepareRedraw();
      return true;
    default:  // integ and the words that do nothing as statements
      return true;
  }
}

// for v = start to end step s: the step in single precision; the last run is at exactly
// the end value unless the body moves v there itself.
bool MacroInterpreter::ForLoop(Tcommand& c) {
  // The start, end and step are each evaluated with their own EvalOK checked, and any failure
  // stops the run.
  hosts_.parameters.StopTimer();
  const Extended start = Evaluate(Expression(c, 0)).value;
  const bool startOk = eng.EvalOK;
  const Extended end = Evaluate(Expression(c, 1)).value;
  const bool endOk = eng.EvalOK;
  const float step = static_cast<float>(Evaluate(Expression(c, 2)).value);
  if (!startOk || !endOk || !eng.EvalOK) {
    Stop();
    return false;
  }
  // A zero step skips the loop, and the list goes on.
  if (step == 0) return true;
  const int32_t v = c.arg;
  // The start is already at or past the end in the step's direction: the body runs once only when
  // they are equal; for v=5 to 1 step 1, it does not run.
  if (step * (start - end) >= 0) {
    if (start == end) {
      Write(v, start);
      ExecuteStatements(c.body);
    }
    MacroBreakFlag = false;
    return true;
  }
  Extended counter = start;
  for (;;) {
    if ((counter - end) * step > 0) break;
    if (!Running()) return false;
    Write(v, counter);
    ExecuteStatements(c.body);
    if (!Running() || MacroBreakFlag) break;
    // The counter is read back, so a body that moves v changes the next value; if v is at or past
    // the end, no extra run follows.
    counter = ReadMacroVariable(v);
    if ((counter - end) * step >= 0) break;
    // For example, from 0 to 0.25 step 0.1 (body leaving v alone): runs at 0, 0.1 and 0.2, then
    // the next value of about 0.3 passes the end, so a last run is at exactly 0.25.
    const float next = static_cast<float>(counter) + step;
    // A counter that no longer moves in single precision ends the loop the same way.
    if (next == static_cast<float>(counter) || step * (next - end) > 0) {
      Write(v, end);
      ExecuteStatements(c.body);
      break;
    }
    counter = next;
    BackEdge();
  }
  MacroBreakFlag = false;
  return true;
}

bool MacroInterpreter::WhileLoop(Tcommand& c) {
  // An empty body ends the loop before the condition is evaluated.
  while (c.body && Condition(c.exprs)) {
    ExecuteStatements(c.body);
    if (!Running()) return false;
    if (MacroBreakFlag) break;
    BackEdge();
  }
  MacroBreakFlag = false;
  return true;
}

// The procedure's parameters are global variables: they take the arguments for the call
// and get their values back afterwards, unless the run was stopped inside.
bool MacroInterpreter::Call(Tcommand& c) {
  const Tpromacro* called = program_.procedures;
  // c.arg is the 1-based position that ReadHeader stored; a position past the list does nothing
  // and the list goes on.
  for (int position = 1; called && position < c.arg; ++position) called = called->next;
  if (!called) return true;
  if (callDepth_ >= kMaxMacroCallDepth) {
    Stop();
    return false;
  }
  std::vector<std::pair<int32_t, Extended>> saved, arguments;
  TExprListNode* e = c.exprs;
  // A parameter without an argument gets what Evaluate gives for no expression.
  for (const TValueNode* p = called->params; p; p = p->next, e = e ? e->next : nullptr) {
    saved.emplace_back(p->code, ReadMacroVariable(p->code));
    const Value v = Evaluate(e);
    if (!eng.EvalOK) {
      Stop();
      return false;
    }
    arguments.emplace_back(p->code, v.value);
  }
  // All arguments are evaluated before any is written, so f(a+1) with parameter a uses a's value
  // from before the call.
  for (const auto& [code, value] : arguments) Write(code, value);
  ++callDepth_;
  ExecuteStatements(called->body);
  --callDepth_;
  MacroBreakFlag = false;  // a break outside any loop ends only the procedure
  if (!Running()) return false;
  for (const auto& [code, value] : saved) Write(code, value);
  return true;
}

void MacroInterpreter::MacroDrawStep() {
  if (!eng.EvalOK) Stop();
  if (!Running()) return;
  // The document's variable values are restored after drawing, so the step leaves x, y and z as
  // they were.
  const TVariableValues saved = doc.VariableValues;
  hosts_.parameters.ApplyParameterValues(settings.AfterImageHistory ? 0 : 1);
  TValueNode** tail = &settings.ValueChangeList;
  while (*tail) tail = &(*tail)->next;
  *tail = CopyValueList(settings.MacroFrameList);
  hosts_.parameters.RedrawForParameters();
  DisposeValueList(settings.MacroFrameList);
  doc.VariableValues = saved;
}

void MacroInterpreter::Wait(Extended ms) {
  // The rounded milliseconds are slept in slices of kMacroWaitSlice, with a pump between slices so
  // that Stop is seen; if the slice were 100, a wait of 250 would sleep 100, 100 and 50 and pump
  // twice.
  int remaining = ClampedInt(rtl::Round(ms));
  while (remaining > 0 && Running()) {
    const int slice = std::min(remaining, kMacroWaitSlice);
    pump_.sleep(slice);
    remaining -= slice;
    if (remaining > 0) Pump();
  }
}

void MacroInterpreter::Wink(Tcommand& c) {
  auto invert = [&] {
    for (const TIntListNode* n = c.ints; n; n = n->next)
      if (n->value >= 1 && n->value <= doc.EntryCount) doc.FigureTable[n->value].shown ^= 1;
    hosts_.graph.RedrawGraphs();
    pump_.sleep(100);
  };
  // Each blink inverts twice, so the shown flags end as they began; ten redraws with 100 ms each
  // take at least a second.
  for (int blink = 0; blink < 5; ++blink) {
    invert();
    invert();
  }
  MacroDrawStep();
  Pump();
}

void MacroInterpreter::SetEntriesShown(Tcommand& c, bool shown) {
  // Visibility changes are queued for replay only while after-images or the locus are on.
  const bool recorded = modes.AfterImageOn || modes.LocusOn;
  TVisibilityChange** tail = &settings.VisibilityChangeList;
  while (*tail) tail = &(*tail)->next;
  for (const TIntListNode* n = c.ints; n; n = n->next) {
    if (n->value < 1 || n->value > doc.EntryCount) continue;  // the document changed since the compilation
    doc.FigureTable[n->value].shown = shown ? 1 : 0;
    if (recorded) {
      *tail = NewVisibilityChange(n->value, shown ? 1 : 0);
      tail = &(*tail)->next;
    }
  }
  hosts_.graph.RefreshNavigator();
  hosts_.graph.RedrawGraphs();
}

void MacroInterpreter::SetLabelsShown(Tcommand& c, bool shown) {
  for (const TIntListNode* n = c.ints; n; n = n->next) {
    // Label 0 stands for all labels; numbers above LabelCount are ignored.
    const int first = n->value == 0 ? 1 : n->value;
    const int last = n->value == 0 ? doc.LabelCount : n->value;
    for (int label = first; label <= last && label <= doc.LabelCount; ++label)
      doc.LabelTable[label].shown = shown ? 1 : 0;
  }
  hosts_.graph.RefreshLabels();
}

bool MacroInterpreter::ViewSteps(Tcommand& c, int code) {
  const int count = ClampedInt(rtl::Trunc(Evaluate(c.exprs).value));
  // A count of zero or less ends the statement list.
  if (count <= 0) return false;
  for (int k = 0; k < count && Running(); ++k) {
    if (k > 0) Pump();
    hosts_.graph.ViewStep(code);
  }
  Pump();
  return true;
}

bool MacroInterpreter::MakeWave(Tcommand& c) {
  hosts_.controls.SetMacroButtonsEnabled(false);
  const int64_t mode = rtl::Round(Evaluate(Expression(c, 0)).value);
  const int64_t slot = rtl::Round(Evaluate(Expression(c, 1)).value);
  const float seconds = static_cast<float>(Evaluate(Expression(c, 2)).value);
  const bool slotOk = slot >= 1 && slot <= kSoundSlots;
  // An invalid mode or duration skips recording quietly, but false is returned only for a bad
  // slot, so only that ends the list.
  if (slotOk && (mode == 0 || mode == 1) && seconds > 0 && seconds <= kMaxMacroWaveSeconds) {
    hosts_.controls.ShowMacroStatus(true, "データ" + rtl::IntToStr(slot) + " に録音中");
    Pump();
    TExprListNode* formula = Expression(c, 3);
    hosts_.sound.MakeWave(formula ? formula->expr : nullptr, mode == 1, static_cast<int>(slot), seconds);
    hosts_.controls.ShowMacroStatus(false, {});
    Pump();
  }
  // The buttons turned off at the start are shown again from the program's captions.
  hosts_.controls.ShowMacroButtons(MacroButtonCaptions(program_));
  return slotOk;
}
