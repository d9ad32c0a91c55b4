/*
 * Holds the one installed load host, which LoadHost returns and SetEquationLoadHost replaces.
 */
#include "io/EquationLoadHost.h"

#include "platform/InstalledHost.h"

namespace {
InstalledHost<EquationLoadHost> host;
}  // namespace

EquationLoadHost& LoadHost() { return host.Get(); }

void SetEquationLoadHost(EquationLoadHost* installed) { host.Install(installed); }
