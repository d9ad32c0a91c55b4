#include "platform/WindowGroup.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// The root window as a foreign window: a window transient for it is transient for its
// whole group. Null where there is no X11 connection.
QWindow* RootWindow() {
  static QWindow* root = []() -> QWindow* {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return nullptr;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data;
    if (!screen) return nullptr;
    QWindow* window = QWindow::fromWinId(screen->root);
    if (window) static_cast<QObject*>(window)->setParent(qApp);  // gone with the application
    return window;
  }();
  return root;
}

// The graph window and the navigator: plain windows, owned by no other.
bool IsMainWindow(const QWidget& window) { return window.isWindow() && window.windowType() == Qt::Window; }

bool BelongsToMainWindows(const QWidget& widget) {
  const Qt::WindowType type = widget.windowType();
  return widget.isWindow() && (type == Qt::Dialog || type == Qt::Tool || type == Qt::SplashScreen);
}

// Qt writes the transient parent to the window manager when it maps the window, after
// the show event: set here, it is the one the window manager reads.
class GroupFilter final : public QObject {
 public:
  explicit GroupFilter(QWindow& root) : QObject(qApp), root_(root) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!BelongsToMainWindows(*widget)) return false;
    QWindow* handle = widget->windowHandle();
    if (!handle) return false;
    // One opened from another of the program's windows stands above that one.
    const QWidget* owner = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
    if (owner && !IsMainWindow(*owner)) return false;
    handle->setTransientParent(&root_);
    return false;
  }

 private:
  QWindow& root_;
};

}  // namespace

void GroupProgramWindows() {
  static bool installed = false;
  if (installed || !qApp) return;
  QWindow* root = RootWindow();
  if (!root) return;
  installed = true;
  qApp->installEventFilter(new GroupFilter(*root));
}

}  // namespace platform
