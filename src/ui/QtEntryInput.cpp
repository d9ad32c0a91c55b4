/*
 * Passes entry-input requests on to the program's own routines: text editing goes to the formula
 * keyboard, the palette to a modal panel, and colour choice and messages to the dialogs object.
 */
#include "ui/QtEntryInput.h"

#include "formula/DocumentState.h"
#include "ui/Tclpanel.h"
#include "ui/Tkeyfunc.h"

bool QtEntryInput::EditText(const std::string& text, const std::string& caption, std::uint8_t kind, int top,
                            int right, std::string& result) {
  EditWithFormulaKeyboard(text, caption, kind, result, top, right);
  // Success is read from uiFlags.InputCancelled after the keyboard returns, not from a return
  // value; any nonzero flag counts as cancelled.
  return uiFlags.InputCancelled == 0;
}

void QtEntryInput::ShowPalette(int left, int top) { ShowClpanelModal(left, top); }

std::optional<std::int32_t> QtEntryInput::ChooseColor(std::int32_t initial) { return dialogs_.chooseColor(initial); }

void QtEntryInput::ShowMessage(const std::string& text) { dialogs_.showMessage(text); }
