#pragma once
// The program's windows as one group for the window manager. The graph window and the
// navigator are its main windows; every other window (the calculus, tangent and settings
// windows, the parameter panel, palettes, keyboard, editors and every question) belongs to
// them and must stand above both while it is open, whichever of the two the user clicks.
//
// A window manager keeps a window above the window it is transient for. A window opened
// from a main window, or from none, is therefore made transient for the whole group (the
// root window, as the desktop protocols have it); one opened from another of the program's
// windows stays transient for that one, and so stands above it and, through it, above
// the main windows.

namespace platform {

// From now on every dialog and tool window of the program is shown so. Only on X11; other
// platforms (the off-screen one of the tests) have no window manager to tell.
void GroupProgramWindows();

}  // namespace platform
