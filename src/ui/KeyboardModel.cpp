/*
 * Holds the formula keyboard's text and caret as CP932 bytes and keeps the caret on a character
 * boundary after every change. Every edit goes through Changed, which first lets
 * ReplaceSpelledSymbol rewrite the text and then snaps the caret onto the result. The constructor
 * picks the usable keys and the widths from the kind. Show sets InputCancelled to 1, and only a
 * successful End sets it back to 0. End is also where the text is checked and copied into the
 * global keyboard record.
 */
#include "ui/KeyboardModel.h"

#include <algorithm>

#include "formula/DocumentState.h"
#include "formula/Normalise.h"
#include "platform/Sjis.h"
#include "ui/KeyboardCheck.h"

KeyboardGlobals keyboard;

namespace {

namespace kl = keyboard_layout;

// Byte length of the character that starts at `offset`.
int CharLength(const std::string& s, int offset) {
  // A lead byte counts as a pair only when a second byte follows it, so a lead byte at the very
  // end is one byte and no length ever reaches past the text.
  const bool pair = sjis::IsLeadByte(static_cast<unsigned char>(s[offset])) && offset + 1 < static_cast<int>(s.size());
  return pair ? 2 : 1;
}

// The start of the character that contains `offset`, or `offset` itself on a boundary.
int CharStartAt(const std::string& s, int offset) {
  // The scan starts at 0 because CP932 trail bytes can share values with single-byte characters,
  // so a boundary can only be found by walking forward from a known one. Example: with "a"
  // followed by a pair at bytes 1–2, offset 2 gives 1. An offset at or past the end gives the
  // size.
  int i = 0;
  while (i < static_cast<int>(s.size())) {
    const int next = i + CharLength(s, i);
    if (next > offset) return i;
    i = next;
  }
  return i;
}

// A caret in the text and never inside a double-byte character (it goes behind it).
int OnBoundary(const std::string& s, int caret) {
  // Clamping first puts a caret that is out of range at 0 or at the end. Example: caret 2 in "a"
  // plus a pair at bytes 1–2 finds start 1, so the caret moves to 3, behind the pair.
  caret = std::clamp(caret, 0, static_cast<int>(s.size()));
  const int start = CharStartAt(s, caret);
  return start == caret ? caret : start + CharLength(s, start);
}

bool IsNumberKind(std::uint8_t kind) {
  return kind == keyboard_kind::Number || kind == keyboard_kind::Digits || kind == keyboard_kind::UncheckedNumber;
}

}  // namespace

// Example: two functions and no constants give page 1; four functions give page 0, whatever the
// constant count.
int LowestFunctionPage(int functionCount, int constantCount) {
  if (functionCount > 3 || constantCount > 3) return 0;
  if (functionCount > 0 || constantCount > 0) return 1;
  return 2;
}

KeyboardModel::KeyboardModel(std::uint8_t kind)
    : kind_(kind),
      windowWidth_(kl::DesignWidth()),
      editWidth_(kl::DesignEditWidth()),
      showAllVisible_(kind == keyboard_kind::ValueInTZ) {
  const kl::PanelBox pad = kl::Panel(KeyboardPanel::Pad);
  // Number and UncheckedNumber lose only the operator group; Digits also loses period and minus.
  if (kind == keyboard_kind::Relation) setOperationsEnabled_ = true;
  if (kind == keyboard_kind::Number || kind == keyboard_kind::UncheckedNumber) operatorsEnabled_ = false;
  if (kind == keyboard_kind::Digits) operatorsEnabled_ = periodAndMinusEnabled_ = false;
  // Number kinds shrink the window to the pad panel plus 4 pixels. ValueInT and ValueInTZ keep the
  // pad, parameter and operator panels, and the edit line shrinks by the distance from the
  // function panel's left edge to the design width.
  if (IsNumberKind(kind)) {
    windowWidth_ = pad.left + pad.width + 4;
    editWidth_ = pad.width - 18;
  } else if (kind == keyboard_kind::ValueInTZ || kind == keyboard_kind::ValueInT) {
    const kl::PanelBox functions = kl::Panel(KeyboardPanel::Functions);
    windowWidth_ = pad.left + pad.width + kl::Panel(KeyboardPanel::Parameters).width +
                   kl::Panel(KeyboardPanel::Operators).width + 4;
    editWidth_ = kl::DesignEditWidth() + functions.left - kl::DesignWidth();
  }
}

void KeyboardModel::ShowAll() {
  windowWidth_ = kl::DesignWidth();
  editWidth_ = kl::DesignEditWidth();
  showAllVisible_ = false;
}

bool KeyboardModel::KeyEnabled(const KeyboardKey& key) const {
  const std::string_view name = key.name;
  // The set-operation keys and "funcBt" are tested before the operator group, so they follow only
  // their own flags.
  if (name == "und" || name == "union") return setOperationsEnabled_;
  if (name == "funcBt") return showAllVisible_;
  if (!key.operatorGroup) return true;
  if (name == "piriod" || name == "sub") return periodAndMinusEnabled_;
  return operatorsEnabled_;
}

bool KeyboardModel::KeyEnabled(std::string_view name) const {
  const KeyboardKey* key = FindKeyboardKey(name);
  return key && KeyEnabled(*key);
}

void KeyboardModel::SetText(std::string cp932) {
  text_ = std::move(cp932);
  // The current caret is passed so that a text handed in still gets its spelled symbols replaced
  // and the caret snapped to the new bytes.
  Changed(caret_);
}

void KeyboardModel::Show() {
  uiFlags.InputCancelled = 1;
  lowestPage_ = LowestFunctionPage(doc.DefinedFunctionCount, doc.DefinedConstantCount);
  page_ = 2;
  // The message depends on eng.EvalOK as the last evaluation left it.
  message_ = eng.EvalOK ? "" : "違う値を入力してください";
  caret_ = 0;
}

void KeyboardModel::Changed(int caret) {
  // The replacement runs before the snap, so the boundary is taken on the final text.
  ReplaceSpelledSymbol(text_, caret);
  caret_ = OnBoundary(text_, caret);
}

void KeyboardModel::SetCaret(int caret) { caret_ = OnBoundary(text_, caret); }

void KeyboardModel::Edited(std::string cp932, int caret) {
  text_ = std::move(cp932);
  Changed(caret);
}

void KeyboardModel::KeyboardInsertText(std::string_view cp932, int move) {
  text_.insert(static_cast<size_t>(caret_), cp932);
  // The move counts from the caret before the insert. Example: a 6-byte token with move 5 leaves
  // the caret in front of its last byte.
  Changed(caret_ + move);
}

void KeyboardModel::Press(const KeyboardKey& key) {
  if (!KeyEnabled(key)) return;
  switch (key.action) {
    // Key tokens are converted by sj before they are inserted into the CP932 text.
    case KeyAction::Insert: KeyboardInsertText(sj(key.inserts), key.move); break;
    case KeyAction::Left: MoveLeft(); break;
    case KeyAction::Right: MoveRight(); break;
    case KeyAction::Backspace: Backspace(); break;
    case KeyAction::Delete: DeleteForward(); break;
    case KeyAction::Clear: ClearAll(); break;
    case KeyAction::ShowAll: ShowAll(); break;
    default: break;
  }
}

void KeyboardModel::MoveLeft() {
  // CharStartAt of caret−1 lands on the start of the previous character, so the caret steps over a
  // pair in one move.
  if (caret_ > 0) caret_ = CharStartAt(text_, caret_ - 1);
}

void KeyboardModel::MoveRight() {
  if (caret_ < static_cast<int>(text_.size())) caret_ += CharLength(text_, caret_);
}

void KeyboardModel::Backspace() {
  if (caret_ == 0) return;
  // The whole previous character is removed, both bytes of a pair, and the caret lands where it
  // started.
  const int start = CharStartAt(text_, caret_ - 1);
  text_.erase(static_cast<size_t>(start), static_cast<size_t>(caret_ - start));
  Changed(start);
}

void KeyboardModel::DeleteForward() {
  if (caret_ >= static_cast<int>(text_.size())) return;
  text_.erase(static_cast<size_t>(caret_), static_cast<size_t>(CharLength(text_, caret_)));
  Changed(caret_);
}

void KeyboardModel::ClearAll() {
  // Changed is not needed here: an empty text has nothing to rewrite, and 0 is a boundary.
  text_.clear();
  caret_ = 0;
  message_.clear();
}

void KeyboardModel::SetPage(int page) { page_ = std::clamp(page, lowestPage_, kFunctionPages - 1); }

bool KeyboardModel::FunctionKeyEnabled(int key) const {
  if (!FunctionKeyVisible(key, page_)) return false;
  // Page 4 allows keys 1–4 only. Pages 2 and 3 allow every visible key.
  if (page_ == 4) return key <= 4;
  if (page_ >= 2) return true;
  // Pages 0 and 1: only the definitions that exist (F4..F6, Q4..Q6 on page 0).
  const int first = page_ == 0 ? 3 : 0;
  // Keys 1–9 go three to a function and later keys one to a constant. Example: on page 0, key 5
  // needs 3+1+1 = 5 functions and key 11 needs 3+2 = 5 constants.
  if (key <= 9) return doc.DefinedFunctionCount >= first + (key - 1) / 3 + 1;
  return doc.DefinedConstantCount >= first + key - 9;
}

void KeyboardModel::PressFunctionKey(int key) {
  std::string_view utf8;
  int move = 0;
  // Nothing is inserted unless the key is enabled and FunctionKeyInsertion supplies its token.
  if (!FunctionKeyEnabled(key) || !FunctionKeyInsertion(key, page_, utf8, move)) return;
  KeyboardInsertText(sj(utf8), move);
}

bool KeyboardModel::End() {
  uiFlags.InputCancelled = 0;
  // The text is stored even when it is refused, so a later cancel hands back the text as it was
  // left.
  keyboard.KeyboardText = text_;
  // An empty text skips the parse; KeyboardResultText later turns it into "0".
  if (text_.empty() || KeyboardTextAccepted(text_, kind_)) return true;
  uiFlags.InputCancelled = 1;
  message_ = "式が間違っています";
  // eng.ParseErrorPos is the position left by the parse inside KeyboardTextAccepted. Its mapped
  // caret is snapped again before use.
  caret_ = OnBoundary(text_, ErrorCaretInTypedText(text_, eng.ParseErrorPos));
  return false;
}

void KeyboardModel::Cancel() {
  uiFlags.InputCancelled = 1;
  keyboard.KeyboardText = text_;
}

std::string KeyboardResultText(const std::string& cp932, std::uint8_t kind) {
  return cp932.empty() && kind != keyboard_kind::Text ? std::string("0") : cp932;
}
