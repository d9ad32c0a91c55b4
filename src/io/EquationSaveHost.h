#pragma once
// What saving an equation file reads from the windows: the few values the file holds
// that live in widgets (the document state itself is read directly), and the background
// picture written beside the file. Until the program installs its implementation every
// question gets the answer of a fresh window.
#include <QImage>
#include <optional>

#include "formula/DocumentViewSettings.h"

class EquationSaveHost {
 public:
  virtual ~EquationSaveHost() = default;

  // The navigator's list scroll position.
  virtual int NavigatorScrollPosition() { return 0; }
  // settings.GraphWindowMode from the graph window's state: 0 normal at its size of
  // creation, 1 normal at another size, 2 maximised; any other state keeps the mode.
  virtual void RefreshGraphWindowMode() {}
  // While a window shows the graph in a view of its own (the calculus window), the
  // document's own view settings it replaced; nullopt otherwise.
  virtual std::optional<DocumentViewSettings> DocumentOwnView() { return std::nullopt; }
  // The background picture while one is shown (null otherwise).
  virtual QImage BackgroundPicture() { return {}; }
};

// Never null; the no-op host until SetEquationSaveHost installs another.
EquationSaveHost& SaveHost();
// Installs a host (nullptr restores the no-op one); the caller keeps ownership.
void SetEquationSaveHost(EquationSaveHost* host);
