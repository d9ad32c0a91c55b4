#include "platform/KeepOnScreen.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

// Frameless windows and pop-ups get no frame from the window manager.
bool Framed(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return !(window.windowFlags() & Qt::FramelessWindowHint) && type != Qt::Popup && type != Qt::ToolTip &&
         type != Qt::SplashScreen;
}

// The frame as Qt knows it: none before the window manager has framed the window.
QMargins KnownFrame(const QWidget& window) {
  const QRect frame = window.frameGeometry(), client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// A frame not known yet is taken to be like that of a shown window of the program, one of
// the same type when there is one.
QMargins LikelyFrame(const QWidget& window) {
  if (!Framed(window)) return {};
  QMargins any;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window || !other->isVisible()) continue;
    const QMargins frame = KnownFrame(*other);
    if (frame.isNull()) continue;
    if (other->windowType() == window.windowType()) return frame;
    if (any.isNull()) any = frame;
  }
  return any;
}

// Qt moves a window that has its native window by its client area, offset by the frame it
// knows; one that has none yet by its frame, but only until it is resized before it is
// framed. Every placed window therefore gets its native window first and is placed by its
// client area.
void MakeNative(QWidget& window) {
  if (!window.testAttribute(Qt::WA_WState_Created)) window.winId();
}

// Places the window again once the window manager has framed it, and keeps the frame
// assumed until then. A window that stays unframed a while after it shows (no window
// manager) is left where it is.
class PlaceWhenFramed final : public QObject {
 public:
  static constexpr const char* kName = "placeWhenFramed";

  static PlaceWhenFramed* Of(const QWidget& window) {
    return window.findChild<PlaceWhenFramed*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
  }
  static PlaceWhenFramed& For(QWidget& window) {
    PlaceWhenFramed* pending = Of(window);
    return pending ? *pending : *new PlaceWhenFramed(window);
  }

  // The frame the window was last moved by.
  QMargins assumed;

  void SetCorner(const FrameCorner& corner) {
    corner_ = corner;
    polls_ = 0;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Show) {
      polls_ = 0;
      poll_.start();
    }
    return false;
  }

 private:
  static constexpr int kPollMs = 20, kMaxPolls = 50;

  explicit PlaceWhenFramed(QWidget& window) : QObject(&window) {
    setObjectName(QLatin1String(kName));
    window.installEventFilter(this);
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { Check(); });
    if (window.isVisible()) poll_.start();
  }

  void Check() {
    QWidget& window = *static_cast<QWidget*>(parent());
    if (!window.isVisible()) {
      poll_.stop();  // until it shows again
      return;
    }
    const bool framed = !KnownFrame(window).isNull();
    if (!framed && ++polls_ < kMaxPolls) return;
    const FrameCorner corner = corner_;
    Finish(window);
    if (!framed || !corner) return;
    PlaceOnScreen(window, corner);
    // Its position, that of its frame, has changed even where its client area stayed:
    // windows that keep their position learn it as from a move.
    QMoveEvent moved(window.pos(), window.pos());
    QCoreApplication::sendEvent(&window, &moved);
  }

  void Finish(QWidget& window) {
    poll_.stop();
    window.removeEventFilter(this);
    setObjectName(QString());
    deleteLater();
  }

  FrameCorner corner_;
  QTimer poll_;
  int polls_ = 0;
};

// How far the point lies outside the rectangle, squared; 0 inside.
qint64 DistanceSquared(QPoint p, const QRect& r) {
  const qint64 dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
  const qint64 dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
  return dx * dx + dy * dy;
}

// The screen the point is on, else the one nearest to it: a window asked beside another
// one, just past the edge of a second screen, stays on that screen (the primary one first
// where two are as near).
const QScreen* ScreenNearest(QPoint p) {
  if (const QScreen* under = QGuiApplication::screenAt(p)) return under;
  const QScreen* nearest = QGuiApplication::primaryScreen();
  if (!nearest) return nullptr;
  qint64 best = DistanceSquared(p, nearest->geometry());
  for (const QScreen* screen : QGuiApplication::screens()) {
    const qint64 d = DistanceSquared(p, screen->geometry());
    if (d < best) {
      best = d;
      nearest = screen;
    }
  }
  return nearest;
}

// Moves the window's frame to the corner, inside the work area of the screen nearest to
// it. False while the frame is not known: the window is then waiting for it.
bool MoveInside(QWidget& window, const FrameCorner& corner) {
  MakeNative(window);
  QMargins frame = KnownFrame(window);
  const bool known = !frame.isNull() || !Framed(window);
  if (!known) frame = LikelyFrame(window);
  const QSize size = window.size().grownBy(frame);
  QPoint place = corner(size);
  if (const QScreen* screen = ScreenNearest(QRect(place, size).center())) {
    const QRect work = screen->availableGeometry();
    const ScreenRect kept = KeptInside({place.x(), place.y(), size.width(), size.height()},
                                       {work.x(), work.y(), work.width(), work.height()});
    place = QPoint(kept.left, kept.top);
  }
  if (!known) {
    place += QPoint(frame.left(), frame.top());
    PlaceWhenFramed::For(window).assumed = frame;
  }
  if (window.pos() != place) window.move(place);
  return known;
}

}  // namespace

ScreenRect KeptInside(const ScreenRect& window, const ScreenRect& area) {
  ScreenRect kept = window;
  kept.left = std::max(std::min(window.left, area.right() - window.width), area.left);
  kept.top = std::max(std::min(window.top, area.bottom() - window.height), area.top);
  return kept;
}

void PlaceOnScreen(QWidget& window, const FrameCorner& corner) {
  if (!MoveInside(window, corner))
    PlaceWhenFramed::For(window).SetCorner(corner);
  else if (PlaceWhenFramed* pending = PlaceWhenFramed::Of(window))
    pending->SetCorner(corner);  // the frame got known before the check: this placement wins
}

void PlaceOnScreen(QWidget& window, int left, int top) {
  PlaceOnScreen(window, [left, top](QSize) { return QPoint(left, top); });
}

void CentreOnScreen(QWidget& window) {
  PlaceOnScreen(window, [](QSize frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint centre = screen ? screen->availableGeometry().center() : QPoint();
    return centre - QPoint(frame.width() / 2, frame.height() / 2);
  });
}

QPoint FrameTopLeft(const QWidget& window) {
  // A window without its native window yet is where it was moved to, by its frame.
  if (!window.testAttribute(Qt::WA_WState_Created) || !KnownFrame(window).isNull()) return window.pos();
  const PlaceWhenFramed* pending = PlaceWhenFramed::Of(window);
  const QMargins frame = pending ? pending->assumed : LikelyFrame(window);
  return window.pos() - QPoint(frame.left(), frame.top());
}

void KeepOnScreen(QWidget& window) {
  const QPoint corner = FrameTopLeft(window);
  const FrameCorner here = [corner](QSize) { return corner; };
  // A placement waiting for the frame keeps its own corner.
  const bool waiting = PlaceWhenFramed::Of(window);
  if (!MoveInside(window, here) && !waiting) PlaceWhenFramed::For(window).SetCorner(here);
}

}  // namespace platform
