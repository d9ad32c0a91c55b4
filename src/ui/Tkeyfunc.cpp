/*
 * Builds the formula keyboard dialog in code over a KeyboardModel that holds the text in CP932.
 * Each key, function key and page button changes the model, and Sync or SyncText then copies the
 * model back to the widgets. Typing in the edit line goes the other way, with the caret converted
 * from a character index to a byte index. Finish accepts only when the model's End succeeds, and
 * any other close goes through reject, which cancels the model. EditWithFormulaKeyboard runs the
 * dialog modally and reads the result from the shared keyboard state afterwards.
 */
#include "ui/Tkeyfunc.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

#include "formula/DocumentState.h"
#include "platform/DialogOwner.h"
#include "platform/KeepOnScreen.h"
#include "platform/Sjis.h"
#include "platform/SjisQt.h"
#include "ui/ManualPages.h"
#include "ui/PaletteModel.h"
#include "ui/PointPickerPlace.h"
#include "ui/Tclpanel.h"

namespace {

namespace kl = keyboard_layout;

QFont UiFont(int pixels) {
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPixelSize(pixels);
  return f;
}

// The picker's frame colour while it picks point names for the keyboard; ClosePointPicker sets the
// frame back to kBtnFace.
constexpr gfx::Color kPointInputFrame = 0x808000;

// The dialog focuses its edit line as if by the tab key, which would select all of it; the
// caret stays where the keyboard has it instead.
class FormulaLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    const int caret = cursorPosition();
    const bool selected = hasSelectedText();
    QLineEdit::focusInEvent(event);
    // A selection the user already had is kept; only a select-all made by the focus change is
    // undone.
    if (!selected && hasSelectedText()) setCursorPosition(caret);
  }
};

}  // namespace

Tkeyfunc::Tkeyfunc(std::uint8_t kind, QWidget* parent) : QDialog(parent), model_(kind) {
  setFont(UiFont(14));
  edit_ = new FormulaLineEdit(this);
  edit_->setFont(UiFont(16));
  edit_->setGeometry(kl::kMargin, kl::kEditTop, model_.EditWidth(), kl::kEditHeight);
  message_ = new QLabel(this);
  message_->setGeometry(kl::kMargin, kl::kMessageTop, kl::DesignEditWidth(), kl::kMessageHeight);
  message_->setStyleSheet(QStringLiteral("color: #C00000;"));
  BuildKeys();

  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // The caret's character index becomes a byte index in CP932. After "ｘ+1" with the caret at
    // character 3, the byte index is 4, because ｘ takes two bytes.
    const std::string cp932 = sjis::FromQString(text);
    model_.Edited(cp932, sjis::ByteOfCharIndex(cp932, edit_->cursorPosition()));
    SyncText();
  });
  connect(edit_, &QLineEdit::cursorPositionChanged, this, [this] {
    // Moves by mouse or arrow keys; a change of the text comes as an edit of its own.
    if (!syncing_ && edit_->text() == sjis::ToQString(model_.Text()))
      model_.SetCaret(sjis::ByteOfCharIndex(model_.Text(), edit_->cursorPosition()));
  });
  connect(edit_, &QLineEdit::returnPressed, this, [this] { Finish(); });
  // The first Sync sizes the window and sets every key from the model.
  Sync();
}

QToolButton* Tkeyfunc::MakeButton(QWidget* panel, const std::string& name, const QString& caption, int x, int y,
                                  int w, int h) {
  auto* b = new QToolButton(panel);
  b->setText(caption);
  b->setGeometry(x, y, w, h);
  b->setFocusPolicy(Qt::NoFocus);  // the edit line keeps the caret
  b->setAutoRaise(false);
  // Key and Sync look buttons up in keys_ by this name; a repeated name would replace the earlier
  // entry.
  keys_[name] = b;
  return b;
}

void Tkeyfunc::BuildKeys() {
  // One raised frame per panel; the keys are placed in their panel's coordinates.
  std::map<KeyboardPanel, QFrame*> panels;
  for (KeyboardPanel p : {KeyboardPanel::Pad, KeyboardPanel::Parameters, KeyboardPanel::Operators,
                          KeyboardPanel::Functions}) {
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const kl::PanelBox box = kl::PanelFrame(p);
    frame->setGeometry(box.left, kl::kPanelTop, box.width, kl::PanelHeight());
    panels[p] = frame;
  }
  for (const KeyboardKey& key : KeyboardKeys()) {
    const kl::KeyBox c = kl::KeyCell(key.panel, key.column, key.row, key.span);
    QToolButton* b = MakeButton(panels[key.panel], key.name, QString::fromUtf8(key.caption), c.x, c.y, c.width, c.height);
    if (*key.hint) b->setToolTip(QString::fromUtf8(key.hint));
    connect(b, &QToolButton::clicked, this, [this, &key] { KeyClicked(key); });
  }
  QFrame* functions = panels[KeyboardPanel::Functions];
  // The function keys get no caption here; Sync sets their caption, hint and visibility for the
  // current page.
  for (int f = 1; f <= kFunctionKeys; ++f) {
    const kl::KeyBox c = kl::FunctionKeyCell(f);
    QToolButton* b = MakeButton(functions, "f" + std::to_string(f), QString(), c.x, c.y, c.width, c.height);
    connect(b, &QToolButton::clicked, this, [this, f] {
      model_.PressFunctionKey(f);
      SyncText();
    });
  }
  for (bool up : {true, false}) {
    const kl::KeyBox c = kl::PageButtonCell(up);
    QToolButton* b = MakeButton(functions, up ? "UpDown1Up" : "UpDown1Down", QString(), c.x, c.y, c.width, c.height);
    b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    b->setToolTip(QString::fromUtf8("関数を切り替えます"));
    connect(b, &QToolButton::clicked, this, [this, up] {
      // A page change needs a full Sync, because the function keys' captions and enabled states
      // depend on the page.
      model_.SetPage(model_.Page() + (up ? 1 : -1));
      Sync();
    });
  }
}

QToolButton* Tkeyfunc::Key(const std::string& name) const {
  const auto it = keys_.find(name);
  return it == keys_.end() ? nullptr : it->second;
}

// Null when the picker was never made or is hidden.
Tclpanel* Tkeyfunc::Picker() const { return picker_ && picker_->isVisible() ? picker_ : nullptr; }

void Tkeyfunc::SetText(const std::string& cp932) {
  model_.SetText(cp932);
  SyncText();
}

void Tkeyfunc::Place(int top, int right) {
  // Only stored here; showEvent uses the values at the first show.
  top_ = top;
  right_ = right;
  placed_ = true;
}

void Tkeyfunc::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The body runs only at the first show, so showing the window again does not reset the model.
  if (shown_) return;
  shown_ = true;
  finished_ = false;
  model_.Show();
  Sync();
  // The right edge counts the window frame.
  if (placed_)
    platform::PlaceOnScreen(*this, [this](QSize frame) { return QPoint(right_ - frame.width(), top_); });
  else
    platform::KeepOnScreen(*this);
  edit_->setFocus();
}

void Tkeyfunc::KeyClicked(const KeyboardKey& key) {
  // End, Cancel, point input and help are handled by the window. Every other action goes to the
  // model, then a full Sync follows, since a key may change which keys are enabled and how wide
  // the window is.
  switch (key.action) {
    case KeyAction::End: Finish(); return;
    case KeyAction::Cancel: reject(); return;
    case KeyAction::PointInput: OpenPointPicker(); return;
    case KeyAction::Help: OpenManualPage("mouse.html"); return;
    default: break;
  }
  model_.Press(key);
  Sync();
}

void Tkeyfunc::Finish() {
  ClosePointPicker();
  // When End refuses the text, the window stays open, the model's message is shown and the edit
  // line gets the focus back.
  if (model_.End()) {
    finished_ = true;
    accept();
    return;
  }
  SyncText();
  edit_->setFocus();
}

void Tkeyfunc::reject() {
  ClosePointPicker();
  // finished_ keeps a reject after a successful finish, or a second reject, from cancelling the
  // model again. Escape and the close box come here too.
  if (!finished_) model_.Cancel();
  finished_ = true;
  QDialog::reject();
}

void Tkeyfunc::OpenPointPicker() {
  // The picker is made once and reused. Each opening sets the palette to point mode with its frame
  // colour and marks the point names used over entries 0 to doc.EntryCount. It then places the
  // picker from the keyboard's frame, the edit line's screen rectangle and the available screen
  // area.
  if (!picker_) {
    // A tool window of the keyboard, so that the keyboard's modality does not block it.
    picker_ = new Tclpanel(this);
    picker_->setWindowFlags(Qt::Tool);
    picker_->setModal(false);
    picker_->letterPicked = [this](char letter) {
      // A picked letter goes to the model as a one-character text, and the edit line is then
      // refreshed.
      model_.KeyboardInsertText(std::string(1, letter), 1);
      SyncText();
    };
  }
  // The letters the formula may name: the existing points.
  clpanel.ClpanelMode = PaletteMode::KeyboardPoint;
  clpanel.FrameColor = kPointInputFrame;
  MarkUsedPointNames(PointMarks::Points, 0, doc.EntryCount);
  picker_->Prepare();
  platform::PlaceOnScreen(*picker_, [this](QSize picker) {
    return PointPickerCorner(frameGeometry(), QRect(edit_->mapToGlobal(QPoint(0, 0)), edit_->size()), picker,
                             screen()->availableGeometry());
  });
  picker_->show();
  picker_->raise();
}

void Tkeyfunc::ClosePointPicker() {
  // Runs on every finish and every cancel, so the picker is gone by the time the keyboard's input
  // ends.
  if (picker_ && picker_->isVisible()) picker_->reject();
  clpanel.FrameColor = gfx::kBtnFace;
}

void Tkeyfunc::SyncText() {
  // syncing_ keeps the cursorPositionChanged handler from writing back to the model while the line
  // is being set. The text is replaced only when it differs.
  syncing_ = true;
  const QString shown = sjis::ToQString(model_.Text());
  if (edit_->text() != shown) edit_->setText(shown);
  edit_->setCursorPosition(sjis::CharIndexOfByte(model_.Text(), model_.Caret()));
  message_->setText(QString::fromUtf8(model_.Message()));
  syncing_ = false;
}

void Tkeyfunc::Sync() {
  setFixedSize(model_.WindowWidth(), kl::WindowHeight());
  // "全表示" widens the window to the right.
  if (isVisible()) platform::KeepOnScreen(*this);
  edit_->resize(model_.EditWidth(), kl::kEditHeight);
  for (const KeyboardKey& key : KeyboardKeys()) {
    // Every key name in KeyboardKeys() was registered by BuildKeys, so the lookup is expected to
    // find a button.
    QToolButton* b = Key(key.name);
    b->setEnabled(model_.KeyEnabled(key));
    if (key.action == KeyAction::ShowAll) b->setVisible(model_.ShowAllKeyVisible());
  }
  const int page = model_.Page();
  for (int f = 1; f <= kFunctionKeys; ++f) {
    QToolButton* b = Key("f" + std::to_string(f));
    b->setText(QString::fromUtf8(FunctionKeyCaption(f, page)));
    b->setToolTip(QString::fromUtf8(FunctionKeyHint(f, page)));
    b->setVisible(FunctionKeyVisible(f, page));
    b->setEnabled(model_.FunctionKeyEnabled(f));
  }
  Key("UpDown1Up")->setEnabled(page < kFunctionPages - 1);
  // The up button stops at the last page; the down button stops at the model's lowest page.
  Key("UpDown1Down")->setEnabled(page > model_.LowestPage());
  SyncText();
}

void EditWithFormulaKeyboard(const std::string& text, const std::string& caption, std::uint8_t kind,
                             std::string& result, int top, int right) {
  // The kind goes into the shared keyboard state before the window is made. The result is read
  // from keyboard.KeyboardText after exec returns, not from the window.
  keyboard.KeyboardKind = kind;
  QWidget* parent = platform::DialogOwner();
  Tkeyfunc window(kind, parent);
  window.setWindowTitle(QString::fromUtf8(caption));
  window.SetText(text);
  window.Place(top, right);
  window.exec();
  result = KeyboardResultText(keyboard.KeyboardText, kind);
}
