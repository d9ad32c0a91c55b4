#pragma once
// A dialog that waits for the user's answer: the file, colour, font and print dialogs, the
// message boxes, the warning and the other windows that ask and close. While one is open
// the program's timer holds its ticks, so an animation running behind it pauses and goes on
// as it was once the dialog closes: nothing the animation shows (a message of its own) takes
// the keyboard from the dialog, and nothing changes under it.
//
// The program's working windows that run modally (the entry window, the formula keyboard,
// the palette, the macro editor) are not such dialogs: the entry window's questions come
// from the timer.
#include "platform/EventPump.h"

namespace platform {

// Counts one open dialog for its lifetime, and one nested loop; the dialog's exec() runs
// inside it.
class ModalDialogScope {
 public:
  ModalDialogScope();
  ~ModalDialogScope();
  ModalDialogScope(const ModalDialogScope&) = delete;
  ModalDialogScope& operator=(const ModalDialogScope&) = delete;

 private:
  NestedLoopScope nested_;
};

// A dialog is open now.
bool ModalDialogOpen();

}  // namespace platform
