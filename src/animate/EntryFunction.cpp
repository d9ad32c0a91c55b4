/*
 * Parses one text into an evaluation tree and evaluates that tree at x. It also evaluates typed
 * values on their own. Both paths count a result only when the engine's flags allow it and the
 * value is finite.
 */
#include "animate/EntryFunction.h"

#include <cmath>

#include "formula/DocumentState.h"
#include "formula/EvalHelpers.h"
#include "formula/Evaluator.h"
#include "formula/Parser.h"

namespace {

// Parsed for evaluation: parameters by their values, sums and products unrolled.
constexpr int kEvaluationForm = 3;

std::string FirstExplicitText() {
  // Entry 1 must exist and be explicit; otherwise the empty text leaves the function without a
  // tree.
  if (doc.EntryCount < 1 || doc.FigureTable[1].kind != kKindExplicit) return {};
  return doc.FigureTable[1].texts[0];
}

}  // namespace

EntryFunction::EntryFunction() : EntryFunction(FirstExplicitText()) {}

EntryFunction::EntryFunction(const std::string& text) {
  if (text.empty()) return;
  // ParseOK is set so that only this parse can clear it, and its earlier value is restored
  // afterwards for the caller.
  const uint8_t parseOK = eng.ParseOK;
  eng.ParseOK = 1;
  tree_ = ParseExpression(text, kEvaluationForm);
  if (!eng.ParseOK) tree_.reset();
  eng.ParseOK = parseOK;
}

bool EntryFunction::At(Extended x, Extended& y) {
  if (!tree_) return false;
  y = EvaluateAtX(tree_.get(), 0, x);
  return eng.EvalDrawable && std::isfinite(y);
}

bool EvaluateInputText(const std::string& text, Extended& value) {
  if (text.empty()) return false;
  const TVariableValues& v = doc.VariableValues;
  // Both flags are set first so that only this evaluation can clear them.
  eng.EvalOK = 1;
  eng.EvalDrawable = 1;
  value = EvaluateTextUnrolled(text, v.X, v.Y, v.Z);
  return eng.EvalOK && eng.EvalDrawable && std::isfinite(value);
}
