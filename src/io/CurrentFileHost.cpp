/*
 * Keeps the installed CurrentFileHost, which CurrentFile returns and SetCurrentFileHost replaces.
 */
#include "io/CurrentFileHost.h"

#include "platform/InstalledHost.h"

namespace {
InstalledHost<CurrentFileHost> host;
}  // namespace

CurrentFileHost& CurrentFile() { return host.Get(); }

void SetCurrentFileHost(CurrentFileHost* installed) { host.Install(installed); }
