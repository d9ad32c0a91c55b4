/*
 * Turns the cleaned macro lines into Tcommand lists by recursive descent. ReadList walks the lines
 * and hands each to ReadStatementAt. For, while and if blocks recurse into ReadList with their
 * closing keyword as a stop. One-line statements go through ReadSimple, which returns the text it
 * left unread so ReadStrict can reject leftovers. CommandChain or OwnedCommand holds partial
 * results, so a Fail thrown midway frees them, and NestingScope keeps depth_ in step with the
 * recursion. Every builder tolerates a null command, so the same path also serves check mode,
 * where nothing is built.
 */
#include "animate/MacroStatementReader.h"

#include <algorithm>
#include <memory>

#include "animate/MacroLanguage.h"
#include "animate/MacroSyntax.h"
#include "formula/DocumentState.h"
#include "formula/Parser.h"
#include "formula/Records.h"
#include "formula/TreeKernel.h"
#include "platform/Runtime.h"

namespace {

struct CommandDeleter {
  void operator()(Tcommand* c) const { DisposeCommandTree(c); }
};
using OwnedCommand = std::unique_ptr<Tcommand, CommandDeleter>;

// A statement list being built; freed unless released.
class CommandChain {
 public:
  CommandChain() = default;
  CommandChain(const CommandChain&) = delete;
  CommandChain& operator=(const CommandChain&) = delete;
  ~CommandChain() { DisposeCommandTree(head_); }
  // A null command (nothing built) is skipped; tail_ always points at the last next field, so
  // appending takes constant time.
  void Append(Tcommand* c) {
    if (!c) return;
    *tail_ = c;
    tail_ = &c->next;
  }
  // Hands the list to the caller and resets the chain, so the destructor frees nothing.
  Tcommand* Release() {
    Tcommand* head = head_;
    head_ = nullptr;
    tail_ = &head_;
    return head;
  }

 private:
  Tcommand* head_ = nullptr;
  Tcommand** tail_ = &head_;
};

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

std::string Trimmed(std::string_view s) { return rtl::Trim(s); }

// Compares the whole token in any case: "Then" matches "then", "then," does not.
bool IsWord(std::string_view token, std::string_view lowerWord) { return rtl::LowerCase(token) == lowerWord; }

uint8_t KindOfLine(std::string_view text) { return MacroKeywordIndex(StatementWord(text)); }

// Tokens from..to-1 joined by single blanks: Join({"a","b","c"}, 1, 3) gives "b c".
std::string Join(const std::vector<std::string>& tokens, size_t from, size_t to) {
  std::string text;
  for (size_t k = from; k < to; ++k) {
    if (!text.empty()) text += ' ';
    text += tokens[k];
  }
  return text;
}

// The position of the ")" that closes the "(" at `open`; npos when none does.
size_t ClosingParenthesis(std::string_view text, size_t open) {
  // Example: in "f(a(b),c) x" with open 1 the depth goes 1, 2, 1, 0 and the result is 8.
  int depth = 0;
  for (size_t k = open; k < text.size(); ++k) {
    if (text[k] == '(') ++depth;
    if (text[k] == ')' && --depth == 0) return k;
  }
  return std::string_view::npos;
}

std::vector<std::string> TrimmedArguments(std::string_view inner) {
  std::vector<std::string> items = SplitMacroArguments(Trimmed(inner));
  for (std::string& item : items) item = Trimmed(item);
  return items;
}

int ParameterCount(const Tpromacro& p) {
  int n = 0;
  for (const TValueNode* v = p.params; v; v = v->next) ++n;
  return n;
}

// Counts one level of block nesting for its lifetime.
class NestingScope {
 public:
  // Increments at construction and decrements at destruction, so a Fail thrown inside a block
  // still restores depth_.
  explicit NestingScope(int& depth) : depth_(depth) { ++depth_; }
  ~NestingScope() { --depth_; }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;

 private:
  int& depth_;
};

}  // namespace

// Example: TextAfterTokens("5  x", 1) finds the blank at 1 and returns "x"; with fewer than n
// tokens the result is empty.
std::string_view TextAfterTokens(std::string_view text, int n) {
  text = TrimLeft(text);
  for (int k = 0; k < n && !text.empty(); ++k) {
    const size_t end = text.find(' ');
    text = end == std::string_view::npos ? std::string_view() : TrimLeft(text.substr(end));
  }
  return text;
}

MacroStatementReader::MacroStatementReader(const std::vector<std::string>& lines,
                                           const MacroProcedureNames& procedures, int mode)
    : lines_(lines), procedures_(procedures), mode_(mode) {}

void MacroStatementReader::Fail(int32_t code, int line) const { throw MacroCompileError{code, line}; }

void MacroStatementReader::AddExpression(Tcommand* command, const std::string& text, int32_t code, int line) {
  if (text.empty()) Fail(code, line);
  // Check mode parses with mode 1; any other mode parses with 2, where a missing tree also fails.
  TreePtr tree = ParseExpression(text, mode_ == 1 ? 1 : 2);
  if (!eng.ParseOK || (mode_ != 1 && !tree)) Fail(code, line);
  if (!command) return;
  const bool expands = TreeContainsCode(tree.get(), node::SumForm) || TreeContainsCode(tree.get(), node::ProductForm);
  TExprListNode* item = NewExprListNode(tree, mode_);
  item->hasSum = expands ? 1 : 0;
  // Appended at the end, so the expressions keep the order of the text: a for loop's start, end
  // and step.
  TExprListNode** tail = &command->exprs;
  while (*tail) tail = &(*tail)->next;
  *tail = item;
}

void MacroStatementReader::AddInt(Tcommand* command, int32_t value) {
  if (!command) return;
  TIntListNode** tail = &command->ints;
  while (*tail) tail = &(*tail)->next;
  *tail = NewIntListNode(value, mode_);
}

Tcommand* MacroStatementReader::ReadBody(int first, int last) {
  // An empty stop list reads every line up to last.
  int i = first;
  return ReadList(i, last, {});
}

Tcommand* MacroStatementReader::ReadLineStatement(std::string_view text, int line) {
  std::string unread;
  return ReadSimple(text, line, unread);
}

Tcommand* MacroStatementReader::ReadList(int& i, int last, std::initializer_list<uint8_t> stops) {
  CommandChain chain;
  while (i <= last) {
    const std::string& text = lines_[i];
    if (text.empty()) {
      ++i;
      continue;
    }
    // A stop line is not consumed; i stays on it so the block reader can check its closing word.
    if (std::find(stops.begin(), stops.end(), KindOfLine(text)) != stops.end()) break;
    // ReadStatementAt always moves i past at least one line or throws, so the loop ends.
    chain.Append(ReadStatementAt(i, last));
  }
  return chain.Release();
}

Tcommand* MacroStatementReader::ReadStatementAt(int& i, int last) {
  const int line = i;
  const std::string& text = lines_[i];
  const std::string word = StatementWord(text);
  const std::string_view rest = TrimLeft(std::string_view(text).substr(word.size()));
  // Sub and on headers inside a body are reported as duplicates.
  switch (MacroKeywordIndex(word)) {
    case kSub:
    case kOn:
      Fail(kMacroDuplicate, line);
    case kFor:
      return ReadFor(rest, i, last);
    case kWhile:
      return ReadWhile(rest, i, last);
    case kIf:
      return ReadIf(rest, i, last, false);
    default: {
      std::string unread;
      Tcommand* c = ReadSimple(text, line, unread);
      ++i;
      return c;
    }
  }
}

Tcommand* MacroStatementReader::ReadFor(std::string_view rest, int& i, int last) {
  const int line = i;
  NestingScope nesting(depth_);
  // NestingScope has already counted this block, so with kMaxMacroNesting 100 the 101st nested
  // block fails.
  if (depth_ > kMaxMacroNesting) Fail(kMacroSyntax, line);
  const size_t eq = rest.find('=');
  if (eq == std::string_view::npos) Fail(kMacroBadFor, line);
  const std::string variable = Trimmed(rest.substr(0, eq));
  const MacroName v = MacroVariableCode(variable);
  if (!v.ok()) Fail(v.error, line);
  if (v.value == 0) Fail(kMacroBadFor, line);
  const std::vector<std::string> t = MacroTokens(rest.substr(eq + 1));
  // Accepted shapes: start to end, or start to end step amount, three or five tokens; a missing
  // step becomes "1".
  if ((t.size() != 3 && t.size() != 5) || !IsWord(t[1], "to") || (t.size() == 5 && !IsWord(t[3], "step")))
    Fail(kMacroBadFor, line);
  OwnedCommand command(NewCommand(kFor, mode_));
  if (command) command->arg = v.value;
  AddExpression(command.get(), t[0], kMacroBadFor, line);
  AddExpression(command.get(), t[2], kMacroBadFor, line);
  AddExpression(command.get(), t.size() == 5 ? t[4] : "1", kMacroBadFor, line);
  ++i;
  Tcommand* body = ReadList(i, last, {kNext});
  // The body is attached at once, so the owned command frees it if the Next check below fails.
  if (command) command->body = body;
  if (i > last) Fail(kMacroForWithoutNext, line);
  const std::vector<std::string> next = MacroTokens(lines_[i]);
  // The Next line's second token must repeat the loop variable, in any case; a bare Next fails.
  if (next.size() < 2 || rtl::LowerCase(next[1]) != rtl::LowerCase(variable)) Fail(kMacroForWithoutNext, line);
  ++i;
  return command.release();
}

Tcommand* MacroStatementReader::ReadWhile(std::string_view rest, int& i, int last) {
  const int line = i;
  NestingScope nesting(depth_);
  if (depth_ > kMaxMacroNesting) Fail(kMacroSyntax, line);
  const std::vector<std::string> t = MacroTokens(rest);
  OwnedCommand command(NewCommand(kWhile, mode_));
  AddExpression(command.get(), t.empty() ? std::string() : t[0], kMacroSyntax, line);
  ++i;
  Tcommand* body = ReadList(i, last, {kWend});
  if (command) command->body = body;
  if (i > last) Fail(kMacroWhileWithoutWend, line);
  // The closing line must be the word wend alone, and its own line number is reported.
  if (!IsWord(lines_[i], "wend")) Fail(kMacroSyntax, i);
  ++i;
  return command.release();
}

Tcommand* MacroStatementReader::ReadIf(std::string_view rest, int& i, int last, bool oneLineOnly) {
  const int line = i;
  NestingScope nesting(depth_);
  if (depth_ > kMaxMacroNesting) Fail(kMacroSyntax, line);
  const std::vector<std::string> t = MacroTokens(rest);
  OwnedCommand command(NewCommand(kIf, mode_));
  AddExpression(command.get(), t.empty() ? std::string() : t[0], kMacroIfCondition, line);
  if (t.size() < 2 || !IsWord(t[1], "then")) Fail(kMacroIfWithoutThen, line);
  // Tokens after then make a one-line if. Those before an else token form the then statement and
  // the rest the else statement, each read by ReadStrict, so nothing may be left over. Example:
  // with t[3] being else, t[2] is the then statement and t[4] onwards the else statement.
  if (t.size() > 2) {
    size_t elseAt = 2;
    while (elseAt < t.size() && !IsWord(t[elseAt], "else")) ++elseAt;
    Tcommand* then = ReadStrict(Join(t, 2, elseAt), line);
    if (command) command->body = then;
    if (elseAt < t.size()) {
      Tcommand* otherwise = ReadStrict(Join(t, elseAt + 1, t.size()), line);
      if (command) command->elseBody = otherwise;
    }
    // A one-line if called from ReadSimple leaves i to that caller.
    if (!oneLineOnly) ++i;
    return command.release();
  }
  // A line statement cannot open a block if, because that would need more lines.
  if (oneLineOnly) Fail(kMacroIfWithoutEndif, line);
  ++i;
  Tcommand* then = ReadList(i, last, {kElse, kEndif});
  if (command) command->body = then;
  if (i > last) Fail(kMacroIfWithoutEndif, line);
  // The stop was else or endif; an else line must hold the word alone.
  if (KindOfLine(lines_[i]) == kElse) {
    if (!IsWord(lines_[i], "else")) Fail(kMacroSyntax, i);
    ++i;
    Tcommand* otherwise = ReadList(i, last, {kEndif});
    if (command) command->elseBody = otherwise;
    if (i > last) Fail(kMacroIfWithoutEndif, line);
  }
  // Reached both after the then list and after the else list; anything but a bare endif is a
  // syntax error at that line.
  if (!IsWord(lines_[i], "endif")) Fail(kMacroSyntax, i);
  ++i;
  return command.release();
}

Tcommand* MacroStatementReader::ReadStrict(std::string_view text, int line) {
  std::string unread;
  OwnedCommand command(ReadSimple(text, line, unread));
  // Leftover text makes the statement fail; OwnedCommand frees what was read before the throw.
  if (!unread.empty()) Fail(kMacroSyntax, line);
  return command.release();
}

Tcommand* MacroStatementReader::ReadSimple(std::string_view text, int line, std::string& unread) {
  const std::string word = StatementWord(text);
  const uint8_t kind = MacroKeywordIndex(word);
  const std::string_view rest = TrimLeft(text.substr(word.size()));
  const std::vector<std::string> t = MacroTokens(rest);
  unread.clear();
  switch (kind) {
    case kSub:
    case kOn:
      Fail(kMacroDuplicate, line);
    // For and while need several lines, so on one line they are reported as missing their closing
    // word.
    case kFor:
      Fail(kMacroForWithoutNext, line);
    case kWhile:
      Fail(kMacroWhileWithoutWend, line);
    case kIf: {
      // The one-line if reads with this line as both its start and its end.
      int at = line;
      return ReadIf(rest, at, at, true);
    }
    case kMacroNoKeyword: {
      // Without a keyword, an = before any ( makes an assignment and anything else a call: "x =
      // f(2)" has = at 2 before ( at 6, while "p(a=1)" has ( at 1 before = at 3.
      const size_t eq = text.find('='), open = text.find('(');
      if (eq != std::string_view::npos && (open == std::string_view::npos || eq < open))
        return ReadAssignment(text, line, unread);
      return ReadCall(text, line, unread);
    }
    case kLet:
      return ReadAssignment(rest, line, unread);
    case kCall:
      return ReadCall(rest, line, unread);
    case kCenter: {
      Tcommand* c = ReadParenthesised(kind, rest, line, unread);
      // Center must end its line; its command is a raw pointer here, so it is freed by hand before
      // the throw.
      if (!unread.empty()) {
        DisposeCommandTree(c);
        Fail(kMacroMissing, line);
      }
      return c;
    }
    case kMakeWave:
      return ReadParenthesised(kind, rest, line, unread);
    default:
      break;
  }
  OwnedCommand command(NewCommand(kind, mode_));
  switch (kind) {
    case kLoad:
    case kPictureLoad:
      // The file name must be exactly one token.
      if (t.size() != 1) Fail(kMacroBadFile, line);
      if (command) command->text = t[0];
      break;
    case kWait:
      if (t.empty()) Fail(kMacroMissing, line);
      AddExpression(command.get(), t[0], kMacroSyntax, line);
      // The first token is the expression; the text after it is handed back as unread.
      unread = TextAfterTokens(rest, 1);
      break;
    case kLarge:
    case kSmall:
    case kLeftShift:
    case kRightShift:
    case kUpShift:
    case kDownShift:
      AddExpression(command.get(), t.empty() ? "1" : t[0], kMacroSyntax, line);
      unread = TextAfterTokens(rest, 1);
      break;
    case kShowGraph:
    case kHideGraph:
    case kWink:
    case kShowLabel:
    case kHideLabel:
    case kPlay:
      if (t.empty()) Fail(kMacroMissing, line);
      // Each token becomes one number, a sound slot, a label or a graph entry depending on the
      // keyword; the first invalid one fails with its own code.
      for (const std::string& token : t) {
        const MacroName n = kind == kPlay                              ? MacroSlotNumber(token)
                            : (kind == kShowLabel || kind == kHideLabel) ? MacroLabelNumber(token)
                                                                         : MacroGraphEntry(token);
        if (!n.ok()) Fail(n.error, line);
        AddInt(command.get(), n.value);
      }
      break;
    default:
      // Other keywords take no argument here; all of rest is returned unread, so ReadStrict
      // refuses any trailing text.
      unread = rest;
      break;
  }
  return command.release();
}

Tcommand* MacroStatementReader::ReadAssignment(std::string_view text, int line, std::string& unread) {
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) Fail(kMacroSyntax, line);
  const MacroName v = MacroVariableCode(Trimmed(text.substr(0, eq)));
  if (!v.ok()) Fail(v.error, line);
  if (v.value == 0) Fail(kMacroBadVariable, line);
  const std::string_view after = TrimLeft(text.substr(eq + 1));
  const std::vector<std::string> t = MacroTokens(after);
  if (t.empty()) Fail(kMacroMissing, line);
  OwnedCommand command(NewCommand(kLet, mode_));
  if (command) command->arg = v.value;
  // Only the first token after = is the value; the rest is handed back unread.
  AddExpression(command.get(), t[0], kMacroSyntax, line);
  unread = TextAfterTokens(after, 1);
  return command.release();
}

Tcommand* MacroStatementReader::ReadCall(std::string_view text, int line, std::string& unread) {
  const size_t open = text.find('(');
  if (open == std::string_view::npos) Fail(kMacroSyntax, line);
  const size_t close = ClosingParenthesis(text, open);
  if (close == std::string_view::npos) Fail(kMacroSyntax, line);
  // The name before ( is trimmed and lowered to match the keys of procedures_.
  const auto called = procedures_.find(rtl::LowerCase(Trimmed(text.substr(0, open))));
  const std::vector<std::string> args = TrimmedArguments(text.substr(open + 1, close - open - 1));
  // The call needs a known procedure and as many arguments as it has parameters.
  if (called == procedures_.end() || ParameterCount(*called->second.procedure) != static_cast<int>(args.size()))
    Fail(kMacroSyntax, line);
  OwnedCommand command(NewCommand(kCall, mode_));
  // The call keeps the procedure's 1-based position, not a pointer to it.
  if (command) command->arg = called->second.position;
  for (const std::string& arg : args) AddExpression(command.get(), arg, kMacroSyntax, line);
  unread = TrimLeft(text.substr(close + 1));
  return command.release();
}

Tcommand* MacroStatementReader::ReadParenthesised(uint8_t kind, std::string_view rest, int line,
                                                  std::string& after) {
  if (rest.empty() || rest.front() != '(') Fail(kMacroMissing, line);
  const size_t close = ClosingParenthesis(rest, 0);
  if (close == std::string_view::npos) Fail(kMacroMissing, line);
  std::vector<std::string> items = TrimmedArguments(rest.substr(1, close - 1));
  if (items.size() != (kind == kCenter ? 2u : 4u)) Fail(kMacroMissing, line);
  // Only the exact capital letters are replaced, so they parse as the numbers 0 and 1.
  if (kind == kMakeWave && items[0] == "N") items[0] = "0";  // a new recording
  if (kind == kMakeWave && items[0] == "A") items[0] = "1";  // appended to the slot's sound
  OwnedCommand command(NewCommand(kind, mode_));
  for (const std::string& item : items) AddExpression(command.get(), item, kMacroSyntax, line);
  after = TrimLeft(rest.substr(close + 1));
  return command.release();
}
