/*
 * A file-wide count of live ModalDialogScope objects; any count above zero reports a dialog open.
 */
#include "platform/ModalDialog.h"

namespace platform {

namespace {
int openDialogs = 0;
}  // namespace

ModalDialogScope::ModalDialogScope() { ++openDialogs; }

ModalDialogScope::~ModalDialogScope() { --openDialogs; }

bool ModalDialogOpen() { return openDialogs > 0; }

}  // namespace platform
