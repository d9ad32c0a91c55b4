/*
 * Keeps the installed reader host in one file-local slot, which ReaderHost returns and
 * SetEquationReaderHost replaces.
 */
#include "io/EquationReaderHost.h"

#include "platform/InstalledHost.h"

namespace {
InstalledHost<EquationReaderHost> host;
}  // namespace

EquationReaderHost& ReaderHost() { return host.Get(); }

void SetEquationReaderHost(EquationReaderHost* installed) { host.Install(installed); }
