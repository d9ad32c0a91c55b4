/*
 * Turns the lines of a macro text into a TMacroProgram. Compiler cleans the lines, finds each
 * "sub" header and its "end sub", and keeps the "on" and "onload" lines aside to read after all
 * procedures are known. It then checks every procedure body (pass 1) before MacroStatementReader
 * builds them (pass 2). Every error is thrown as a MacroCompileError with a code and a line index,
 * and CompileMacroText catches it. The built program is held by a guard that frees it unless it is
 * swapped into settings; the result also sets eng.ParseOK.
 */
#include "animate/MacroCompiler.h"

#include <array>

#include "animate/MacroLanguage.h"
#include "animate/MacroStatementReader.h"
#include "animate/MacroSyntax.h"
#include "formula/DocumentState.h"
#include "formula/Records.h"
#include "platform/Runtime.h"

namespace {

// A program being compiled; freed unless handed over.
struct ProgramUnderConstruction {
  // While compiling, the program grows here; whatever it holds when the guard is destroyed is
  // disposed, including partial records linked before an error.
  TMacroProgram program;
  ~ProgramUnderConstruction() { DisposeMacroProgram(program); }
};

// All compile errors leave through this throw, so a single catch in CompileMacroText reports both
// the code and the line.
[[noreturn]] void Fail(int32_t code, int line) { throw MacroCompileError{code, line}; }

std::string_view AfterWord(std::string_view text) {
  return TextAfterTokens(text.substr(StatementWord(text).size()), 0);
}

// A procedure's header line and the first and last lines of its body; entries are appended in the
// same order as the records in program.procedures.
struct Procedure {
  int header = 0, first = 0, last = 0;
};

class Compiler {
 public:
  explicit Compiler(const std::vector<std::string>& memo) {
    for (const std::string& line : memo) lines_.push_back(CleanMacroLine(line));
    last_ = static_cast<int>(lines_.size()) - 1;
    while (last_ >= 0 && lines_[last_].empty()) --last_;  // trailing empty and comment lines
  }

  // Pass 1 checks everything and builds the onload statement and the handlers; pass 2
  // builds the procedure bodies.
  void Run(TMacroProgram& program) {
    ReadHeaders(program);
    ReadOnload(program);
    ReadHandlers(program);
    // Every body is checked before any is built; names_ already holds every procedure from
    // ReadHeaders, so a call to a procedure defined further down resolves.
    for (const Procedure& p : procedures_) MacroStatementReader(lines_, names_, 1).ReadBody(p.first, p.last);
    Tpromacro* record = program.procedures;
    // Records and procedures_ were appended in the same order, so walking both together gives the
    // k-th record the k-th body; line_ points at the header in case an exception other than
    // MacroCompileError escapes.
    for (const Procedure& p : procedures_) {
      line_ = p.header;
      record->body = MacroStatementReader(lines_, names_, 2).ReadBody(p.first, p.last);
      record = record->next;
    }
  }

  // The line index being read, reported when an exception that is not a MacroCompileError escapes
  // Run.
  int Line() const { return line_; }

 private:
  // The top level: procedures with their bodies' lines; "on" and "onload" lines are read
  // afterwards; any other keyword is an error, any other line is ignored.
  void ReadHeaders(TMacroProgram& program) {
    Tpromacro** tail = &program.procedures;
    // Which tag digits #0..#9 are already taken; a second procedure with the same digit fails with
    // kMacroSyntax.
    std::array<bool, 10> tagged{};
    for (int i = 0; i <= last_; ++i) {
      line_ = i;
      const std::string& text = lines_[i];
      if (text.empty()) continue;
      const uint8_t kind = MacroKeywordIndex(StatementWord(text));
      if (kind == kOn || kind == kOnload) {
        topLevel_.push_back(i);
        continue;
      }
      if (kind == kMacroNoKeyword) continue;
      if (kind != kSub) Fail(kMacroBadProcedure, i);
      // The record is linked in at once, so the guard frees it if a later line fails.
      Tpromacro* record = ReadHeader(AfterWord(text), i, tagged);
      *tail = record;
      tail = &record->next;
      const int end = FindEndSub(i);
      record->firstLine = i + 1;
      record->lastLine = end - 1;
      procedures_.push_back({i, i + 1, end - 1});
      // Resuming after "end sub" keeps body lines out of the top-level scan; for example, a header
      // at 3 and "end sub" at 7 give a body of 4..6, and the scan continues at 8.
      i = end;
    }
  }

  // Reads "name(params) #d": the name is the trimmed text before '(', the optional tag is exactly
  // '#' plus one digit, and every parameter must be a variable with a nonzero code.
  Tpromacro* ReadHeader(std::string_view rest, int line, std::array<bool, 10>& tagged) {
    const size_t open = rest.find('(');
    if (open == std::string_view::npos) Fail(kMacroBadProcedure, line);
    const std::string name = rtl::Trim(rest.substr(0, open));
    if (name.empty()) Fail(kMacroNoName, line);
    const size_t close = rest.find(')', open);
    if (close == std::string_view::npos) Fail(kMacroBadProcedure, line);
    // Names compare without case; each is lowered once, not again at every later header
    // or call.
    const auto named = names_.try_emplace(rtl::LowerCase(name));
    if (!named.second) Fail(kMacroDuplicate, line);
    const std::string tag = rtl::Trim(rest.substr(close + 1));
    int32_t number = -1;
    if (!tag.empty()) {
      if (tag.size() != 2 || tag[0] != '#' || tag[1] < '0' || tag[1] > '9') Fail(kMacroMissing, line);
      number = tag[1] - '0';
      if (tagged[number]) Fail(kMacroSyntax, line);
      tagged[number] = true;
    }
    Tpromacro* record = NewProcedure(name, number, 0, 0);
    TValueNode** params = &record->params;
    for (const std::string& item : SplitMacroArguments(rest.substr(open + 1, close - open - 1))) {
      const MacroName v = MacroVariableCode(rtl::Trim(item));
      // -1 marks an accepted parameter; otherwise it holds the reader's error, or
      // kMacroBadVariable for code 0.
      const int32_t error = !v.ok() ? v.error : v.value == 0 ? kMacroBadVariable : -1;
      if (error >= 0) {
        // The record is not yet linked into the program, so the guard would not free it; it is
        // disposed here before failing.
        Tpromacro* unused = record;
        DisposeProcedureList(unused);
        Fail(error, line);
      }
      *params = NewValueNode(v.value, 0);
      params = &(*params)->next;
    }
    // The stored position is 1-based because this procedure is pushed to procedures_ only after
    // this returns: the first procedure gets 1. Call walks the procedure list to this position.
    named.first->second = {static_cast<int32_t>(procedures_.size()) + 1, record};
    return record;
  }

  // The line "end sub" that closes the procedure whose header is at `header`.
  int FindEndSub(int header) {
    // A first token "end" must be followed by "sub", and a nested "sub" or "on" fails as
    // kMacroDuplicate. Reaching the last line without "end sub" reports the header's line.
    for (int j = header + 1; j <= last_; ++j) {
      const std::string& text = lines_[j];
      if (text.empty()) continue;
      const std::vector<std::string> t = MacroTokens(text);
      const std::string first = rtl::LowerCase(t[0]);
      if (first == "end") {
        if (rtl::LowerCase(TextAfterTokens(text, 1)) == "sub") return j;
        Fail(kMacroNoEndSub, j);
      }
      const uint8_t kind = MacroKeywordIndex(StatementWord(text));
      if (kind == kSub || kind == kOn) Fail(kMacroDuplicate, j);
    }
    Fail(kMacroNoEndSub, header);
  }

  // A statement checked, then built.
  Tcommand* ReadStatement(std::string_view text, int line) {
    // A single-line statement goes through the checking pass before the building pass, just as
    // bodies do.
    MacroStatementReader(lines_, names_, 1).ReadLineStatement(text, line);
    return MacroStatementReader(lines_, names_, 2).ReadLineStatement(text, line);
  }

  void ReadOnload(TMacroProgram& program) {
    for (int i : topLevel_) {
      line_ = i;
      if (MacroKeywordIndex(StatementWord(lines_[i])) != kOnload) continue;
      // Only one onload line is allowed, and it must carry a statement after the keyword.
      if (program.onload) Fail(kMacroSyntax, i);
      const std::string_view statement = AfterWord(lines_[i]);
      if (statement.empty()) Fail(kMacroMissing, i);
      program.onload = ReadStatement(statement, i);
    }
  }

  // on a,b,... change statement
  void ReadHandlers(TMacroProgram& program) {
    TMacroHandler** tail = &program.handlers;
    for (int i : topLevel_) {
      line_ = i;
      if (MacroKeywordIndex(StatementWord(lines_[i])) != kOn) continue;
      const std::string_view rest = AfterWord(lines_[i]);
      const std::vector<std::string> t = MacroTokens(rest);
      // Form: variable list, "change", then a statement; so at least three tokens are needed, and
      // the statement is the text after the first two.
      if (t.size() < 3 || rtl::LowerCase(t[1]) != "change") Fail(kMacroMissing, i);
      // The handler is linked before its variables are read, so the guard frees it if one of them
      // fails.
      auto* handler = new TMacroHandler;
      *tail = handler;
      tail = &handler->next;
      TValueNode** vars = &handler->vars;
      for (const std::string& name : SplitMacroArguments(t[0])) {
        const MacroName v = MacroVariableCode(name);
        if (!v.ok()) Fail(v.error, i);
        if (v.value == 0) Fail(kMacroBadVariable, i);
        *vars = NewValueNode(v.value, 0);
        vars = &(*vars)->next;
      }
      handler->commands = ReadStatement(TextAfterTokens(rest, 2), i);
    }
  }

  std::vector<std::string> lines_;
  int last_ = -1;
  int line_ = 0;
  std::vector<int> topLevel_;
  std::vector<Procedure> procedures_;
  MacroProcedureNames names_;  // the procedures read so far
};

}  // namespace

MacroCompileResult CompileMacroText(const std::vector<std::string>& lines) {
  // The installed program is disposed before compiling, whatever the outcome.
  DisposeMacroProgram(settings.MacroProgram);
  MacroCompileResult result;
  ProgramUnderConstruction built;
  Compiler compiler(lines);
  try {
    compiler.Run(built.program);
  } catch (const MacroCompileError& e) {
    result = {false, e.code, e.line};
  } catch (...) {
    // Any other exception is reported as kMacroSyntax at the line being read when it was thrown.
    result = {false, kMacroSyntax, compiler.Line()};
  }
  // On success the built program goes to settings, and the guard disposes what was swapped out.
  if (result.ok) std::swap(settings.MacroProgram, built.program);
  eng.ParseOK = result.ok ? 1 : 0;
  return result;
}

std::string MacroErrorMessage(const MacroCompileResult& result) {
  // Line indexes are 0-based, so index 4 is shown as "5行" after the error text and a colon.
  return MacroErrorText(result.MacroErrorCode) + ":" + rtl::IntToStr(result.MacroErrorLine + 1) + "行";
}

// Each caption slot is the tag digit minus one; tag 0 and untagged procedures (-1) get no button,
// and the first procedure with a given tag wins.
std::array<std::string, 9> MacroButtonCaptions(const TMacroProgram& program) {
  std::array<std::string, 9> captions;
  std::array<bool, 9> named{};
  for (const Tpromacro* p = program.procedures; p; p = p->next)
    if (p->number >= 1 && p->number <= 9 && !named[p->number - 1]) {
      named[p->number - 1] = true;
      captions[p->number - 1] = p->name;
    }
  return captions;
}
