/*
 * Implements the window set's shared helpers: freeing the splash, finding and closing the visible
 * plane view-settings window, and routing colour and message requests to the graph window's
 * dialogs.
 */
#include "ui/ProgramWindowSet.h"

#include "platform/Dialogs.h"
#include "ui/TAboutBox1.h"
#include "ui/THanichange.h"
#include "ui/Tgraph.h"

void ProgramWindowSet::FreeSplash() {
  delete AboutBox1;
  // Nulling the pointer makes a second call delete null, which does nothing.
  AboutBox1 = nullptr;
}

// A plane window that exists but is hidden counts as not open.
THanichange* ProgramWindowSet::OpenRangeForm() { return Hanichange && Hanichange->isVisible() ? Hanichange : nullptr; }

void ProgramWindowSet::CloseRangeForm() {
  if (THanichange* window = OpenRangeForm()) window->close();
}

std::optional<int32_t> ProgramWindowSet::ChooseColorOnGraph(int32_t initial) {
  // With no graph window or dialogs, no colour is returned.
  if (!graph || !graph->dialogs) return std::nullopt;
  return graph->dialogs->chooseColor(initial);
}

void ProgramWindowSet::ShowMessageOnGraph(const std::string& utf8) {
  // The message is dropped when the graph window or its dialogs are absent.
  if (graph && graph->dialogs) graph->dialogs->showMessage(utf8);
}
