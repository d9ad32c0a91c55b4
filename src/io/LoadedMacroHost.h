#pragma once
// What a load asks of the macro once the document is in place: its macro compiled, then
// (after a complete read) its onload statement run. Until the program installs its
// implementation both are no-ops.
class LoadedMacroHost {
 public:
  virtual ~LoadedMacroHost() = default;

  virtual void CompileMacro() {}
  virtual void RunMacroOnload() {}
};

// Never null; the no-op host until SetLoadedMacroHost installs another.
LoadedMacroHost& LoadedMacro();
// Installs a host (nullptr restores the no-op one); the caller keeps ownership.
void SetLoadedMacroHost(LoadedMacroHost* host);
