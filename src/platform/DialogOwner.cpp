/*
 * Picks the dialog owner from Qt's modal window, then its active window; without a QApplication,
 * it returns the fallback.
 */
#include "platform/DialogOwner.h"

#include <QApplication>

namespace platform {

QWidget* DialogOwner(QWidget* fallback) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return fallback;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return fallback;
}

}  // namespace platform
