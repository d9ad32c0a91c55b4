/*
 * Keeps the installed StartingModeHost: StartingMode returns it and SetStartingModeHost replaces
 * it.
 */
#include "io/StartingModeHost.h"

#include "platform/InstalledHost.h"

namespace {
InstalledHost<StartingModeHost> host;
}  // namespace

StartingModeHost& StartingMode() { return host.Get(); }

void SetStartingModeHost(StartingModeHost* installed) { host.Install(installed); }
