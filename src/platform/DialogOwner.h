#pragma once
// The window a dialog is asked from. A dialog opens over its owner and stays above it, also
// above a window that stays on top of the others; with no owner a window manager may put it
// beneath the window that asked, where it blocks everything unseen.
class QWidget;

namespace platform {

// The modal window in front, else the active window, else `fallback`.
QWidget* DialogOwner(QWidget* fallback = nullptr);

}  // namespace platform
