/*
 * Keeps the installed macro host in a file-local holder and forwards installation to it.
 */
#include "io/LoadedMacroHost.h"

#include "platform/InstalledHost.h"

namespace {
InstalledHost<LoadedMacroHost> host;
}  // namespace

LoadedMacroHost& LoadedMacro() { return host.Get(); }

void SetLoadedMacroHost(LoadedMacroHost* installed) { host.Install(installed); }
