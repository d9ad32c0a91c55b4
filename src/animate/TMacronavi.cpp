/*
 * Builds and runs the modal macro editor: a tool row with three buttons and a caret-line label,
 * above a memo without line wrap. Showing the dialog loads the document's macro lines into the
 * memo. Each edit writes the whole text back into doc.MacroLines and calls the model's MemoChange.
 * Every close passes through done, which calls the model's FormClose before the dialog ends. The
 * register button closes the dialog only when the model's click handler returns true.
 */
#include "animate/TMacronavi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "animate/MacroRuns.h"
#include "formula/DocumentState.h"
#include "platform/EventPump.h"
#include "platform/FontMap.h"
#include "platform/KeepOnScreen.h"
#include "platform/Sjis.h"

namespace {

constexpr int kWidth = 364, kHeight = 305;

// Converts using the string's size, so the whole byte range is taken rather than stopping at an
// embedded null.
QString Utf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

}  // namespace

TMacronavi::TMacronavi(QWidget* parent)
    : QDialog(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("Macronavi"));
  setWindowTitle(QString::fromUtf8("マクロ編集"));
  setModal(true);
  resize(kWidth, kHeight);
  // Points at the member object, so the default clipboard lives exactly as long as the dialog.
  clipboard = &systemClipboard_;

  panel1_ = new QWidget(this);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  auto* tools = new QHBoxLayout(panel1_);
  tools->setContentsMargins(2, 2, 2, 2);
  auto button = [this, tools](const char* name, const char* caption) {
    auto* b = new QToolButton(panel1_);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    // NoFocus keeps the keyboard focus and caret in the memo when a tool button is clicked.
    b->setFocusPolicy(Qt::NoFocus);
    tools->addWidget(b);
    return b;
  };
  macroentry_ = button("macroentry", "登録");
  macrohelp_ = button("macrohelp", "ヘルプ");
  macrocopy_ = button("macrocopy", "コピー");
  low_ = new QLabel(panel1_);
  low_->setObjectName(QStringLiteral("low"));
  // Stretch 1 gives the label all the width left over, while the buttons keep their natural size.
  tools->addWidget(low_, 1);

  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo"));
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font(gfx::FontFamilyFor(sj("ＭＳ ゴシック")));
  font.setPixelSize(15);
  memo_->setFont(font);

  // The memo fills the width and the height below the tool panel.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(panel1_);
  layout->addWidget(memo_, 1);

  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    // setPlainText in showEvent also fires textChanged; the flag keeps that load from being
    // written back and reported as a user edit.
    if (loading_) return;
    // The entire memo is reparsed on every keystroke, not just the changed line.
    doc.MacroLines = MacroLinesOfText(memo_->toPlainText().toStdString());
    model_.MemoChange();
  });
  connect(memo_, &QPlainTextEdit::cursorPositionChanged, this, [this] { ShowCaretLine(); });
  connect(macroentry_, &QToolButton::clicked, this, [this] {
    if (model_.macroentryClick()) close();
  });
  connect(macrohelp_, &QToolButton::clicked, this, [this] {
    if (host) host->OpenMacroHelp();
  });
  connect(macrocopy_, &QToolButton::clicked, this, [this] {
    // Selecting everything shows the user what was copied; the text copied is the whole memo
    // either way.
    memo_->selectAll();
    if (clipboard) clipboard->setText(memo_->toPlainText().toStdString());
  });
}

QWidget* TMacronavi::Component(const std::string& name) const {
  return findChild<QWidget*>(QString::fromStdString(name));
}

void TMacronavi::ShowEditor() {
  // exec runs its own event loop until the dialog closes, and the scope object is held for that
  // whole time.
  platform::NestedLoopScope nested;
  exec();
}

void TMacronavi::PlaceBeside(int right, int top, int bottomLimit, int maxHeight) {
  // A maxHeight of 0 or less lifts the limit.
  setMaximumHeight(maxHeight > 0 ? maxHeight : QWIDGETSIZE_MAX);
  platform::PlaceOnScreen(*this, [right, top, bottomLimit](QSize frame) {
    // Worked example: top 100, bottomLimit 600 and a frame 550 tall give min(100, 50) = 50; a
    // frame 700 tall gives -100, which the max clamps to 0.
    const int above = std::min(top, bottomLimit - frame.height());
    return QPoint(right - frame.width(), std::max(0, above));
  });
}

void TMacronavi::showEvent(QShowEvent* event) {
  loading_ = true;
  // The text is loaded first, so FormShow and the caret label both see the document's current
  // lines.
  memo_->setPlainText(Utf8(TextOfMacroLines(doc.MacroLines)));
  loading_ = false;
  model_.FormShow();
  ShowCaretLine();
  QDialog::showEvent(event);
}

// Every way of closing (the close box, Escape, the register button) ends here.
void TMacronavi::done(int result) {
  model_.FormClose();
  QDialog::done(result);
}

void TMacronavi::ShowCaretLine() {
  low_->setText(Utf8(MacroEditorModel::LineLabel(memo_->textCursor().blockNumber() + 1)));
}
