/*
 * Gives a running macro the demo folder, a file test and equation-file loading; loading is handed
 * to the top level, and any failure message appears on the graph window.
 */
#include "ui/ProgramMacroFileHost.h"

#include <system_error>

#include "io/EquationFileCommands.h"
#include "platform/EventPump.h"
#include "ui/Tgraph.h"

std::filesystem::path ProgramMacroFileHost::DemoFolder() { return GraphFolders.Demo; }

// A missing file, a directory or a file-system error all give false; the error_code overload
// reports errors through `error` instead of throwing.
bool ProgramMacroFileHost::FileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

// From the main loop, once the handler that ran the macro has returned.
void ProgramMacroFileHost::LoadEquationFile(const std::filesystem::path& file) {
  // The path is captured by value, so the deferred job keeps its own copy after the caller's
  // reference has gone.
  platform::DeferToTopLevel([file] {
    const EquationFileResult result = ::LoadEquationFile(file);
    // A failed load with an empty message shows nothing.
    if (!result.ok && !result.message.empty()) ShowMessageOnGraph(result.message);
  });
}
