/*
 * Builds and drives the label editor tool window. Each Build* helper places one group of controls
 * at fixed pixel positions and connects its signals to a LabelEditorModel setter. The model calls
 * back through ModelChanged, which runs Sync to copy the current label into the controls. loading_
 * is raised during construction and during Sync, so values written into the controls are not sent
 * back to the model as edits. typing_ is raised while memo text goes to the model, so Sync leaves
 * the memo alone. Position texts and colours are edited through modal helpers and then stored
 * through the model.
 */
#include "ui/Tlabeleditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <functional>

#include "formula/DocumentState.h"
#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/FontMap.h"
#include "platform/KeepOnScreen.h"
#include "platform/SjisQt.h"
#include "render/DrawToolkitOutput.h"
#include "render/LabelDrawing.h"
#include "render/LfontDialog.h"
#include "platform/ClickLabel.h"
#include "ui/FormulaKeyboardAsk.h"
#include "ui/ManualPages.h"
#include "ui/ProgramWindowSet.h"


namespace {

// kWidth is the window width and the basis for the right-aligned parts: the help button and the
// offset and background boxes. kMinHeight is the smallest height and also the floor for the host's
// maximum height in showEvent.
constexpr int kWidth = 310, kMinHeight = 330;
// The memo fills the window from this y down to 4 pixels above the bottom, and resizeEvent
// recomputes it, so every fixed control must stay above this line.
constexpr int kMemoTop = 190;
// A position panel shows this colour while its text is being asked for, and goes back to white
// afterwards.
constexpr gfx::Color kEditedPanel = 0xFFFF00;
// Captions for the formula keyboard, indexed by axis 0, 1 and 2, as in AskPosition.
const char* const kPositionCaptions[3] = {"ラベル左上のｘ座標", "ラベル左上のｙ座標", "ラベル左上のｚ座標"};
const char* const kClickHint = "クリックすると変更できます";
const char* const kColorHint = "クリックして色を変更します";

QString Utf8(const char* s) { return QString::fromUtf8(s); }

QFont UiFont(int pixels) {
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPixelSize(pixels);
  return f;
}

// Sets the palette's Window role from a gfx::Color converted by gfx::ToArgb. It shows only on
// widgets that fill their background, which MakePanel turns on.
void Paint(QWidget* w, gfx::Color bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, QColor::fromRgb(gfx::ToArgb(bgr)));
  w->setPalette(p);
}

// Returns a sunken, white, clickable panel with a tooltip; callers set its clicked callback
// afterwards.
ClickLabel* MakePanel(QWidget* parent, const char* name, int x, int y, int w, int h, const char* hint) {
  auto* panel = new ClickLabel(parent);
  panel->setObjectName(QString::fromUtf8(name));
  panel->setGeometry(x, y, w, h);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAutoFillBackground(true);
  panel->setToolTip(Utf8(hint));
  Paint(panel, gfx::kWhite);
  return panel;
}

// Tool buttons take no focus, so clicking one leaves keyboard focus in the memo or in a spin box.
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromUtf8(name));
  b->setText(caption);
  b->setGeometry(x, y, w, h);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The picture of a background style: a plain box, a framed box, a frame.
QIcon BackStyleIcon(int style) {
  // Style 0 draws no outline, style 2 no fill and style 1 both. The transparent fill keeps the
  // icon's corners clear.
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(style == 0 ? Qt::NoPen : QPen(Qt::black));
  p.setBrush(style == 2 ? QBrush() : QBrush(QColor(0xC0, 0xC0, 0xC0)));
  p.drawRect(2, 3, 11, 9);
  return QIcon(pixmap);
}

QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w, int h) {
  auto* label = new QLabel(Utf8(text), parent);
  label->setGeometry(x, y, w, h);
  return label;
}

// Every spin box is 22 pixels high. QSpinBox clamps values outside lo..hi, including values Sync
// copies from the model.
QSpinBox* MakeSpin(QWidget* parent, const char* name, int x, int y, int w, int lo, int hi) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromUtf8(name));
  spin->setGeometry(x, y, w, 22);
  spin->setRange(lo, hi);
  return spin;
}

// Japanese fonts draw the backslash as a yen sign and Japanese keyboards type one, so in
// the memo the yen sign and the full-width backslash stand for the markup's backslash.
QString WithMarkupBackslashes(QString text) {
  // The text is taken by value, so these in-place replacements leave the caller's string
  // unchanged.
  text.replace(QChar(0x00A5), QLatin1Char('\\'));
  text.replace(QChar(0xFF3C), QLatin1Char('\\'));
  return text;
}

}  // namespace

// Qt::Tool makes this a tool window of its parent. loading_ stays true for the whole construction,
// so controls that receive initial values while being built send nothing to the model.
Tlabeleditor::Tlabeleditor(QWidget* parent) : QWidget(parent, Qt::Tool) {
  loading_ = true;
  setObjectName(QStringLiteral("labeleditor"));
  setWindowTitle(QString::fromUtf8("ラベル"));
  setFont(UiFont(12));
  setMinimumSize(kWidth, kMinHeight);
  resize(kWidth, 420);
  BuildControls();
  // The model is attached only after BuildControls, because its callbacks run Sync, which uses
  // every control pointer.
  model_.SetWindow(this);
  loading_ = false;
  ProgramWindowSet::Enter(this);
}

void Tlabeleditor::ModelChanged() { Sync(); }

Tlabeleditor::~Tlabeleditor() {
  // Detaching first keeps the model from calling into a window that is being destroyed.
  model_.SetWindow(nullptr);
  ProgramWindowSet::Leave(this);
}

// Positions are absolute, so no builder depends on another's sizes; creation order sets the
// default tab order.
void Tlabeleditor::BuildControls() {
  BuildNumberRow();
  BuildCoordKindBox();
  BuildOffsetBox();
  BuildPositionPanel();
  BuildFontBox();
  BuildBackBox();
  BuildShownCheck();
  BuildMemo();
}

// The label number with the previous and next buttons, add, delete, help.
void Tlabeleditor::BuildNumberRow() {
  down_ = MakeButton(this, "Bdown", QString(), 4, 4, 22, 22);
  down_->setArrowType(Qt::LeftArrow);
  // The navigation buttons change nothing in the window themselves; what they show is written by
  // Sync.
  connect(down_, &QToolButton::clicked, this, [this] { model_.Previous(); });
  number_ = new QLabel(this);
  number_->setObjectName(QStringLiteral("acnvalue"));
  number_->setGeometry(28, 4, 36, 22);
  number_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  number_->setAlignment(Qt::AlignCenter);
  up_ = MakeButton(this, "Bup", QString(), 66, 4, 22, 22);
  up_->setArrowType(Qt::RightArrow);
  connect(up_, &QToolButton::clicked, this, [this] { model_.Next(); });
  add_ = MakeButton(this, "add", QString::fromUtf8("追加"), 100, 4, 56, 22);
  connect(add_, &QToolButton::clicked, this, [this] { model_.Add(); });
  delete_ = MakeButton(this, "delete", QString::fromUtf8("削除"), 160, 4, 56, 22);
  connect(delete_, &QToolButton::clicked, this, [this] { model_.Delete(); });
  QToolButton* help = MakeButton(this, "toolhp", QStringLiteral("?"), kWidth - 28, 4, 22, 22);
  connect(help, &QToolButton::clicked, this, [] { OpenManualPage("label.html"); });
}

// Kind of position: absolute or by a point of the graph.
void Tlabeleditor::BuildCoordKindBox() {
  auto* kind = new QGroupBox(Utf8("座標種類"), this);
  kind->setObjectName(QStringLiteral("zahyougroup"));
  kind->setGeometry(4, 30, 130, 44);
  absolute_ = new QRadioButton(Utf8("絶対"), kind);
  absolute_->setGeometry(8, 18, 56, 20);
  graphCoords_ = new QRadioButton(Utf8("グラフ"), kind);
  graphCoords_->setGeometry(64, 18, 62, 20);
  // Only the graph button is watched. In the exclusive pair it toggles on or off whenever the kind
  // changes, giving 1 for graph and 0 for absolute.
  connect(graphCoords_, &QRadioButton::toggled, this, [this](bool on) {
    if (!loading_) model_.SetCoordKind(on ? 1 : 0);
  });
}

// The offsets of the label from its position.
void Tlabeleditor::BuildOffsetBox() {
  auto* offsets = new QGroupBox(Utf8("位置"), this);
  offsets->setObjectName(QStringLiteral("abscoodi"));
  offsets->setGeometry(138, 30, kWidth - 142, 44);
  Caption(offsets, "横", 6, 18, 14, 22);
  leftShift_ = MakeSpin(offsets, "leftshift", 20, 18, 62, -10000, 10000);
  Caption(offsets, "縦", 86, 18, 14, 22);
  topShift_ = MakeSpin(offsets, "topshift", 100, 18, 62, -10000, 10000);
  // Either spin box sends both values, so the model always receives the full pair of offsets even
  // when only one changed.
  for (QSpinBox* spin : {leftShift_, topShift_})
    connect(spin, &QSpinBox::valueChanged, this, [this] {
      if (!loading_) model_.SetOffsets(leftShift_->value(), topShift_->value());
    });
}

// The point of the graph, shown only for graph coordinates.
void Tlabeleditor::BuildPositionPanel() {
  coordPanel_ = new QWidget(this);
  coordPanel_->setObjectName(QStringLiteral("coodipanel"));
  coordPanel_->setGeometry(4, 78, kWidth - 8, 26);
  const char* names[3] = {"equ3", "equ4", "equ5"};
  Caption(coordPanel_, "（", 0, 2, 14, 22);
  // Panels sit 96 pixels apart: x at 14, y at 110 and z at 206, each 82 wide, with commas at 98
  // and 194. Only the second comma is kept, because it must hide together with the z panel.
  for (int axis = 0; axis < 3; ++axis) {
    ClickLabel* panel = MakePanel(coordPanel_, names[axis], 14 + axis * 96, 2, 82, 22, kClickHint);
    panel->clicked = [this, axis] { AskPosition(axis); };
    positions_[axis] = panel;
    if (axis < 2) {
      QLabel* comma = Caption(coordPanel_, "，", 98 + axis * 96, 2, 12, 22);
      if (axis == 1) zComma_ = comma;
    }
  }
  // The closing bracket starts at x 0; Sync moves it to just right of the last visible panel.
  closing_ = Caption(coordPanel_, "）", 0, 2, 12, 22);
}

void Tlabeleditor::BuildFontBox() {
  auto* font = new QGroupBox(Utf8("font設定"), this);
  font->setGeometry(4, 108, 130, 50);
  Caption(font, "サイズ", 6, 20, 40, 22);
  // Sizes run from 9 to 100. A stored size outside that range is shown clamped, and since Sync
  // holds loading_, the clamped value is not stored back.
  fontSize_ = MakeSpin(font, "lfontsize", 44, 20, 48, 9, 100);
  connect(fontSize_, &QSpinBox::valueChanged, this, [this](int size) {
    if (!loading_) model_.SetFontSize(size);
  });
  Caption(font, "色", 96, 20, 14, 22);
  ClickLabel* fontColor = MakePanel(font, "lcolorchange", 110, 21, 16, 20, kColorHint);
  fontColor->clicked = [this] { ChooseColor(false); };
  fontColor_ = fontColor;
}

void Tlabeleditor::BuildBackBox() {
  auto* back = new QGroupBox(Utf8("背景の設定"), this);
  back->setGeometry(138, 108, kWidth - 142, 50);
  backStyles_ = new QButtonGroup(this);
  // The exclusive group makes the three buttons behave as radio buttons. Their ids are the style
  // numbers 0 to 2, which Sync uses to select one.
  backStyles_->setExclusive(true);
  const char* styleNames[3] = {"Bsstyle0", "Bsstyle1", "Bsstyle2"};
  for (int style = 0; style < 3; ++style) {
    QToolButton* b = MakeButton(back, styleNames[style], QString(), 6 + style * 24, 20, 22, 22);
    b->setCheckable(true);
    b->setIcon(BackStyleIcon(style));
    backStyles_->addButton(b, style);
  }
  // idToggled fires for the button turned off as well as the one turned on; only the "on" edge
  // reaches the model.
  connect(backStyles_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on && !loading_) model_.SetBackStyle(static_cast<std::uint8_t>(id));
  });
  transparent_ = new QCheckBox(Utf8("透過"), back);
  transparent_->setObjectName(QStringLiteral("backclear"));
  transparent_->setGeometry(78, 20, 52, 22);
  connect(transparent_, &QCheckBox::toggled, this, [this](bool on) {
    if (!loading_) model_.SetTransparent(on);
  });
  Caption(back, "色", 132, 20, 14, 22);
  ClickLabel* backColor = MakePanel(back, "Bcolorchange", 146, 21, 16, 20, kColorHint);
  backColor->clicked = [this] { ChooseColor(true); };
  backColor_ = backColor;
}

void Tlabeleditor::BuildShownCheck() {
  shown_ = new QCheckBox(Utf8("画面表示"), this);
  shown_->setObjectName(QStringLiteral("ghyouji"));
  shown_->setGeometry(8, 164, 100, 22);
  connect(shown_, &QCheckBox::toggled, this, [this](bool on) {
    if (!loading_) model_.SetShown(on);
  });
}

void Tlabeleditor::BuildMemo() {
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Labelmemo"));
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Double clicks on the memo viewport are caught in eventFilter and open the memo font dialog
  // instead.
  memo_->viewport()->installEventFilter(this);
  // Empty text gives no lines rather than one empty line. Otherwise each newline-separated line,
  // with its backslash substitutes mapped, goes through sjis::FromQString. typing_ brackets
  // SetLines so that a Sync triggered by it does not rewrite the memo under the cursor.
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    if (loading_) return;
    std::vector<std::string> lines;
    const QString text = WithMarkupBackslashes(memo_->toPlainText());
    if (!text.isEmpty())
      for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(sjis::FromQString(line));
    typing_ = true;
    model_.SetLines(std::move(lines));
    typing_ = false;
  });
  ApplyMemoFont();
}

void Tlabeleditor::Sync() {
  // The previous flag is restored rather than cleared, so a Sync that runs while loading_ is
  // already true keeps it true until its caller clears it.
  const bool wasLoading = loading_;
  loading_ = true;
  const Tlabelrec& label = model_.Label();
  const int n = model_.Current();
  number_->setText(QString::number(n));
  add_->setEnabled(model_.CanAdd());
  (label.coordKind == 1 ? graphCoords_ : absolute_)->setChecked(true);
  // The point panel appears only for graph coordinates (kind 1).
  coordPanel_->setVisible(label.coordKind == 1);
  const bool space = doc.Dimension == kSpace;
  positions_[2]->setVisible(space);
  zComma_->setVisible(space);
  // In the plane, panel y's right edge is 110+82-1 = 191, so the bracket goes to 193. In space it
  // follows the z panel's right edge of 287 and goes to 289.
  closing_->move(positions_[space ? 2 : 1]->geometry().right() + 2, 2);
  const std::string* texts[3] = {&label.xText, &label.yText, &label.zText};
  for (int axis = 0; axis < 3; ++axis) positions_[axis]->setText(sjis::ToQString(*texts[axis]));
  leftShift_->setValue(label.shiftLeft);
  topShift_->setValue(label.shiftTop);
  fontSize_->setValue(label.font.size);
  Paint(fontColor_, static_cast<gfx::Color>(label.font.color));
  // button() returns null for a style outside 0 to 2; the previous selection then stays.
  if (QAbstractButton* style = backStyles_->button(label.backStyle)) style->setChecked(true);
  transparent_->setChecked(label.transparent != 0);
  Paint(backColor_, static_cast<gfx::Color>(label.backColor));
  shown_->setChecked(label.shown != 0);
  // While it is typed in, the memo is what the label holds.
  if (!typing_) {
    QStringList lines;
    for (const std::string& line : label.lines) lines.push_back(sjis::ToQString(line));
    const QString text = lines.join(QLatin1Char('\n'));
    // Comparing first avoids setPlainText, which resets the cursor and the undo history, when
    // nothing changed.
    if (memo_->toPlainText() != text) memo_->setPlainText(text);
  }
  loading_ = wasLoading;
}

void Tlabeleditor::AskPosition(int axis) {
  const Tlabelrec& label = model_.Label();
  // The keyboard edits a copy. The label changes only if the ask returns true.
  std::string text = axis == 0 ? label.xText : axis == 1 ? label.yText : label.zText;
  Paint(positions_[axis], kEditedPanel);
  // The keyboard opens 40 pixels below the position panel's top on screen, with its right edge at
  // the window's x plus 290.
  const int top = coordPanel_->mapToGlobal(QPoint(0, 0)).y() + 40;
  if (AskOnFormulaKeyboard(kPositionCaptions[axis], keyboard_kind::ValueInTZ, text, top, x() + 290)) model_.SetPositionText(axis, text);
  Paint(positions_[axis], gfx::kWhite);
}

void Tlabeleditor::ChooseColor(bool background) {
  if (!dialogs) return;
  const Tlabelrec& label = model_.Label();
  // The dialog starts at the current colour. Cancelling returns no value and stores nothing.
  const std::optional<std::int32_t> color = dialogs->chooseColor(background ? label.backColor : label.font.color);
  if (!color) return;
  if (background)
    model_.SetBackColor(*color);
  else
    model_.SetFontColor(*color);
}

void Tlabeleditor::ChooseMemoFont() {
  if (!dialogs) return;
  // doc.MemoFont is changed in place by ChooseLfont; the memo is refreshed only when that call
  // returns true.
  if (ChooseLfont(*dialogs, doc.MemoFont)) ApplyMemoFont();
}

void Tlabeleditor::ApplyMemoFont() {
  const Tlfont& f = doc.MemoFont;
  QFont font(gfx::FontFamilyFor(f.name));
  // A size of zero or less falls back to 11 before scaling, and the result is kept at 1 point or
  // more. For example, size 0 becomes ScaleForThickness(11).
  font.setPointSize(std::max(1, ScaleForThickness(f.size > 0 ? f.size : 11)));
  font.setBold(f.style & gfx::fontstyle::kBold);
  font.setItalic(f.style & gfx::fontstyle::kItalic);
  memo_->setFont(font);
}

void Tlabeleditor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Without a host, or when it gives no place, the window keeps its current geometry. Otherwise
  // the maximum height is never below kMinHeight.
  if (const std::optional<TLabelEditorPlace> place = host ? host->EditorPlace() : std::nullopt) {
    setMaximumHeight(std::max(kMinHeight, place->maxHeight));
    platform::PlaceOnScreen(*this, place->left, place->top);
  }
  ApplyMemoFont();
  // The model is opened on every show, after the memo font is applied.
  model_.Open();
}

void Tlabeleditor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // At the default height of 420 the memo is 420-190-4 = 226 pixels high; at the minimum of 330 it
  // is 136. The height never goes below 0.
  memo_->setGeometry(4, kMemoTop, width() - 8, std::max(0, height() - kMemoTop - 4));
}

void Tlabeleditor::closeEvent(QCloseEvent* event) {
  // The model is closed before the widget itself handles the close.
  model_.Close();
  QWidget::closeEvent(event);
}

void Tlabeleditor::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A file read while the editor was open brings other labels.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) model_.Refresh();
}

bool Tlabeleditor::eventFilter(QObject* watched, QEvent* event) {
  // Only memo double clicks are handled here. Returning true swallows them, so the double click
  // selects no word.
  if (watched == memo_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    ChooseMemoFont();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Tlabeleditor::Open() {
  // Labels are counted from 1: a document without labels gets entry 1 initialised and a count of
  // one before the window shows.
  if (doc.LabelCount == 0) {
    doc.LabelCount = 1;
    InitLabelrec(doc.LabelTable[1]);
  }
  show();
  raise();
  activateWindow();
}
