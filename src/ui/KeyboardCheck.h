#pragma once
// The check a text passes before the formula keyboard hands it back: it must parse, as a
// check and as a symbolic tree, and it must not use the variables its kind forbids (the
// kinds say which).
#include <cstdint>
#include <string>

#include "animate/FormulaKeyboardKinds.h"

// True when the (non-empty) text is accepted for the kind.
bool KeyboardTextAccepted(const std::string& cp932, std::uint8_t kind);

// Where the caret goes after a refusal: the parser's error position, which counts bytes of
// the normalised text, carried back into the typed text, the caret just behind the
// character at which reading failed (behind the whole word or sign when that character
// came from one, such as "sqrt(" from "√").
int ErrorCaretInTypedText(const std::string& cp932, int parseErrorPos);
