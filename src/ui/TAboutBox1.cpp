/*
 * Builds the frameless about window from centred labels laid over a sunken panel, centres it on
 * the screen and doubles as the splash screen. The constructor alone decides which: while
 * FirstStart is set it shows itself at once, clears the flag and paints without taking user input;
 * otherwise the caller runs it, as ShowVersionWindow does modally. A mouse release anywhere on it
 * closes it.
 */
#include "ui/TAboutBox1.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "platform/ModalDialog.h"
#include "platform/FontMap.h"
#include "platform/ProgramIcon.h"
#include "platform/Screen.h"
#include "platform/Sjis.h"

// Nonzero only until the first TAboutBox1 is built; every later one skips the splash path.
std::uint8_t FirstStart = 0;

namespace {
constexpr int kClientWidth = 313, kClientHeight = 198;
constexpr int kIconSize = 48;

// The label spans the client width less an 8-pixel margin on each side and belongs to parent,
// which frees it.
QLabel* AddLabel(QWidget* parent, const char* utf8, const QFont& font, const QColor& color, int top, int height) {
  auto* label = new QLabel(QString::fromUtf8(utf8), parent);
  label->setFont(font);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, color);
  label->setPalette(pal);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(8, top, kClientWidth - 16, height);
  return label;
}
}  // namespace

TAboutBox1::TAboutBox1(const platform::Screen& screen, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setFixedSize(kClientWidth, kClientHeight);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(pal);
  auto* panel = new QLabel(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setGeometry(8, 8, kClientWidth - 16, kClientHeight - 16);

  QFont title(gfx::FontFamilyFor("Times New Roman"), 26);
  title.setBold(true);
  title.setItalic(true);
  const QFont plain(gfx::FontFamilyFor(sj("ＭＳ Ｐゴシック")), 11);
  const QColor teal(0x00, 0x80, 0x80);
  AddLabel(this, "Lumenplotter", title, Qt::black, 22, 44);
  AddLabel(this, "ver 6.30", plain, Qt::black, 70, 20);
  AddLabel(this, "for Linux", plain, Qt::black, 92, 20);
  AddLabel(this, "関数グラフ・平面・空間", plain, teal, 124, 22);
  AddLabel(this, "シミュレーション", plain, teal, 150, 22);
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setPixmap(platform::ProgramIcon().pixmap(kIconSize, kIconSize));
  icon->setGeometry(24, 70, kIconSize, kIconSize);

  const platform::ScreenRect area = screen.geometry();
  // Centred in the screen area: an area 1920 wide starting at 0 gives x = (1920 - 313) / 2 = 803.
  move(area.left + (area.width - kClientWidth) / 2, area.top + (area.height - kClientHeight) / 2);

  if (!FirstStart) return;
  // Cleared before show, so a box built later is never treated as the splash.
  FirstStart = 0;
  show();
  // Paints the splash; the user's clicks wait until the windows exist.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Accepting the press keeps the following release on this window.
void TAboutBox1::mousePressEvent(QMouseEvent* event) { event->accept(); }

// A click anywhere on the window (its labels pass the mouse on) closes it.
void TAboutBox1::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  close();
}

// The box lives on the stack and is destroyed when exec returns; its parent is whatever window is
// active, possibly none, and ModalDialogScope spans the modal run.
void ShowVersionWindow(const platform::Screen& screen) {
  TAboutBox1 box(screen, QApplication::activeWindow());
  platform::ModalDialogScope open;
  box.exec();
}
