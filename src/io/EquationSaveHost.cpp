/*
 * Keeps the installed save host in one file-local slot, which SaveHost returns and
 * SetEquationSaveHost replaces.
 */
#include "io/EquationSaveHost.h"

#include "platform/InstalledHost.h"

namespace {
InstalledHost<EquationSaveHost> host;
}  // namespace

EquationSaveHost& SaveHost() { return host.Get(); }

void SetEquationSaveHost(EquationSaveHost* installed) { host.Install(installed); }
