/*
 * Runs the palette model `clpanel` inside a dialog. Prepare sizes the picture and the OK/ｷｬﾝｾﾙ row
 * from the model's state. Presses and releases in the canvas go to the model, and its outcome
 * decides whether to redraw, hand over a letter or close. OK commits through clpanel.Ok; any other
 * dismissal goes through clpanel.Cancel unless the dialog was already finished. ShowClpanelPlaced
 * runs the dialog modally under the dialog owner, and PickNewPointName sets up the point-name mode
 * and returns the result the model keeps.
 */
#include "ui/Tclpanel.h"

#include <QPushButton>
#include <QToolTip>

#include "formula/DocumentState.h"
#include "platform/Color.h"
#include "platform/DialogOwner.h"
#include "platform/EventPump.h"
#include "platform/KeepOnScreen.h"
#include "ui/CanvasView.h"
#include "ui/PaletteModel.h"
#include "ui/PalettePainter.h"

namespace {
constexpr int kInset = 6, kButtonHeight = 26, kButtonWidth = 80;
}

Tclpanel::Tclpanel(QWidget* parent) : QDialog(parent) {
  view_ = new CanvasView(this);
  view_->move(kInset, kInset);
  ok_ = new QPushButton(QString::fromUtf8("OK"), this);
  cancel_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  for (QPushButton* b : {ok_, cancel_}) {
    b->setAutoDefault(false);
    b->setFont(QFont(QStringLiteral("IPAPGothic"), 10));
  }
  connect(ok_, &QPushButton::clicked, this, [this] {
    clpanel.Ok();
    Finish(true);
  });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });

  // Only a press that the model reacts to costs a redraw.
  view_->pressed = [this](int x, int y) {
    if (clpanel.MouseDown(x, y) != PaletteModel::Outcome::None) Redraw();
  };
  view_->released = [this](int x, int y) {
    switch (clpanel.MouseUp(x, y)) {
      case PaletteModel::Outcome::InsertLetter:
        if (letterPicked) letterPicked(clpanel.LetterToInsert());
        break;
      // A release that completes the choice draws the final state, then closes as accepted without
      // calling clpanel.Ok.
      case PaletteModel::Outcome::Close:
        Redraw();
        Finish(true);
        break;
      case PaletteModel::Outcome::Redraw: Redraw(); break;
      case PaletteModel::Outcome::None: break;
    }
  };
  // The tooltip follows the tool under the pointer only while the model shows tools; a tool of 0
  // clears it.
  view_->moved = [this](int x, int y) {
    const int tool = clpanel.ShowsTools() ? clpanel.ToolAt(x, y) : 0;
    view_->setToolTip(tool ? QString::fromUtf8(ToolButtonCaption(tool)) : QString());
  };
}

// Clearing finished_ lets a later rejection reach clpanel.Cancel again.
void Tclpanel::Prepare() {
  finished_ = false;
  clpanel.Show();
  setWindowTitle(QString::fromUtf8(clpanel.Caption()));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(gfx::ToArgb(clpanel.FrameColor)));
  setPalette(pal);
  setAutoFillBackground(true);
  const gfx::Point size = ClpanelPictureSize(clpanel);
  picture_.Resize(size.x, size.y, gfx::kBtnFace);
  Redraw();
  const bool okShown = clpanel.OkVisible();
  ok_->setVisible(okShown);
  // The buttons sit one inset below the picture and are right-aligned. For a picture 200 wide the
  // window is 212 wide, with ｷｬﾝｾﾙ at x 126 and OK at x 40.
  const int buttonsTop = kInset + size.y + kInset;
  const int width = size.x + 2 * kInset;
  cancel_->setGeometry(width - kInset - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
  ok_->setGeometry(width - 2 * (kInset + kButtonWidth), buttonsTop, kButtonWidth, kButtonHeight);
  setFixedSize(width, buttonsTop + kButtonHeight + kInset);
}

void Tclpanel::Redraw() {
  DrawClpanel(picture_, clpanel);
  setWindowTitle(QString::fromUtf8(clpanel.Caption()));
  view_->SetPicture(picture_.Image());
}

// finished_ is set before closing, so a reject() arriving afterwards does not cancel a choice that
// was already closed.
void Tclpanel::Finish(bool accepted) {
  finished_ = true;
  if (accepted) accept();
  else QDialog::reject();
}

// ｷｬﾝｾﾙ, Escape and the title bar all come here. The model is cancelled at most once;
// Finish(false) then calls the base reject directly, so this method is not entered again.
void Tclpanel::reject() {
  if (!finished_) clpanel.Cancel();
  Finish(false);
}

void ShowClpanelModal(int left, int top) {
  ShowClpanelPlaced([left, top](QSize) { return QPoint(left, top); });
}

void ShowClpanelPlaced(const std::function<QPoint(QSize size)>& place) {
  QWidget* parent = platform::DialogOwner();
  // The dialog lives on the stack only for the duration of exec.
  Tclpanel panel(parent);
  panel.Prepare();
  platform::PlaceOnScreen(panel, place);
  panel.exec();
}

int PickNewPointName(int preset, const std::function<QPoint(QSize size)>& place) {
  // Marks the names of entries 0 to doc.EntryCount as taken, so the picker offers only free
  // letters.
  MarkUsedPointNames(PointMarks::FreeNames, 0, doc.EntryCount);
  clpanel.ClpanelMode = PaletteMode::PointName;
  clpanel.ClpanelResult = static_cast<std::uint8_t>(preset);
  {
    // The scope ends before the result is read back from the model.
    platform::NestedLoopScope modal;
    ShowClpanelPlaced(place);
  }
  // A picker closed without a choice leaves no result.
  return clpanel.ClpanelResult;
}
