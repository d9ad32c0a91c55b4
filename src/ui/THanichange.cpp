/*
 * Builds the plane view-settings tool window over a RangeFormModel, in three tab pages, and turns
 * its clicks into model calls. Buttons and check boxes are registered by object name in controls_,
 * the same names the model's choice table uses, so SyncRangeFormButtons can set each of them from
 * the document. While syncing_ is set, value-change signals from spin boxes, sliders and combo
 * boxes are ignored, so refreshing the widgets never writes back into the document. Showing the
 * window hides the parameter panel and holds the navigator through host; closing applies pending
 * bounds, may be refused, and hands the window's deletion to the timer.
 */
#include "ui/THanichange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "animate/TimerJobs.h"
#include "formula/DocumentState.h"
#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/KeepOnScreen.h"
#include "platform/Screen.h"
#include "platform/Sjis.h"
#include "ui/CanvasView.h"
#include "platform/ClickLabel.h"
#include "ui/CoordinateSelector.h"
#include "ui/FormulaKeyboardAsk.h"
#include "ui/ProgramWindowSet.h"


namespace {

constexpr const char* kPanelHint = "クリックすることで値を変えられます";
// Indexed by hit test result minus one, in the order of coordinate systems 0..4.
constexpr const char* kSystemHints[5] = {"直交座標", "極座標", "縦片対数目盛", "両対数目盛", "横片対数目盛"};

QString Utf8(const char* s) { return QString::fromUtf8(s); }

// A white, sunken, right-aligned value label; the caller sets its clicked callback.
ClickLabel* Panel(const char* name, const char* hint) {
  auto* panel = new ClickLabel;
  panel->setObjectName(Utf8(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAutoFillBackground(true);
  panel->setMinimumWidth(64);
  panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, Qt::white);
  panel->setPalette(p);
  if (hint) panel->setToolTip(Utf8(hint));
  return panel;
}

QGroupBox* Group(const char* title, QLayout* layout) {
  auto* box = new QGroupBox(Utf8(title));
  box->setLayout(layout);
  return box;
}

// Converts between the document's font, whose name is SJIS, and the dialog's choice, whose face is
// UTF-8.
platform::FontChoice ChoiceOf(const Tlfont& f) { return {sjis::ToUtf8(f.name), f.size, f.color, f.style}; }
Tlfont LfontOf(const platform::FontChoice& c) { return {sjis::FromUtf8(c.face), c.size, c.color, c.style}; }

}  // namespace

THanichange::THanichange(platform::Dialogs* dialogs, QWidget* parent)
    : QWidget(parent, Qt::Tool), model_(Timer1()), dialogs_(dialogs),
      selectorImage_(kCoordTypeSelectorWidth, kCoordTypeSelectorHeight) {
  setObjectName(QStringLiteral("Hanichange"));
  setWindowTitle(QString::fromUtf8("画面設定２D"));
  const platform::ScreenRect screen = platform::QtScreen().geometry();
  model_.MaxWidth = screen.width;
  model_.MaxHeight = screen.height;

  pages_ = new QTabWidget;
  pages_->addTab(BuildSelectorPage(), Utf8("座標選択"));
  pages_->addTab(BuildRangePage(), Utf8("範囲/フォント"));
  pages_->addTab(BuildAxisPage(), Utf8("軸の設定"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QToolButton* update = Button("henkousin", "更新");
  connect(update, &QToolButton::clicked, this, [this] { henkousinClick(); });
  QToolButton* close = Button("syuuryou", "終了");
  close->setToolTip(Utf8("範囲の変更を終了します"));
  connect(close, &QToolButton::clicked, this, [this] { syuuryouClick(); });
  buttons->addWidget(update);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addLayout(buttons);
  // Registered with ProgramWindowSet here and removed again in the destructor.
  ProgramWindowSet::Enter(this);
}

THanichange::~THanichange() {
  ProgramWindowSet::Leave(this);
}

// --- building ---------------------------------------------------------------------------

QToolButton* THanichange::Button(const char* name, const char* caption) {
  auto* b = new QToolButton;
  b->setObjectName(Utf8(name));
  b->setText(Utf8(caption));
  b->setFocusPolicy(Qt::NoFocus);
  b->setMinimumWidth(30);
  // Registered under its name for Control; a later button given the same name would replace this
  // one in the map.
  controls_[name] = b;
  return b;
}

QWidget* THanichange::ChoiceRow(std::initializer_list<std::pair<const char*, const char*>> items) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // The group makes the row exclusive; it is parented to row and freed with it.
  auto* group = new QButtonGroup(row);
  for (const auto& [name, caption] : items) {
    QToolButton* b = Button(name, caption);
    b->setCheckable(true);
    group->addButton(b);
    const std::string n = name;
    // After Choose the whole window is resynced from the document, so every checked state shows
    // what the model stored.
    connect(b, &QToolButton::clicked, this, [this, n] {
      model_.Choose(n);
      SyncRangeFormButtons();
    });
    layout->addWidget(b);
  }
  layout->addStretch(1);
  return row;
}

QWidget* THanichange::BuildSelectorPage() {
  selector_ = new CanvasView;
  selector_->setObjectName(QStringLiteral("coodiselect"));
  selector_->pressed = [this](int x, int y) { Selected(x, y); };
  // Hovering shows the hint of the coordinate system under the mouse; hit 0 means none and clears
  // the tooltip.
  selector_->moved = [this](int x, int y) {
    const int hit = HitTestCoordTypeSelector(x, y);
    selector_->setToolTip(hit ? Utf8(kSystemHints[hit - 1]) : QString());
  };
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(selector_, 0, Qt::AlignCenter);
  return page;
}

QWidget* THanichange::BuildRangePage() {
  auto* bounds = new QGridLayout;
  const char* names[4] = {"Panel1", "Panel2", "Panel3", "Panel4"};
  for (int i = 0; i < 4; ++i) {
    panels_[i] = Panel(names[i], kPanelHint);
    panels_[i]->clicked = [this, i] { AskBound(i); };
    // Panels 0 and 1 go to row 0 and panels 2 and 3 to row 1, in columns 0 and 2, e.g. i = 3 gives
    // row 1, column 2; column 1 holds the ≦ labels.
    bounds->addWidget(panels_[i], i / 2, i % 2 * 2);
  }
  bounds->addWidget(new QLabel(Utf8("≦ｘ≦")), 0, 1);
  bounds->addWidget(new QLabel(Utf8("≦ｙ≦")), 1, 1);
  auto* keep = new QCheckBox(Utf8("縦座標保持"));
  keep->setObjectName(QStringLiteral("hirituhoji"));
  controls_["hirituhoji"] = keep;
  // Writes the hirituhoji setting as 1 or 0 directly; no resync follows.
  connect(keep, &QCheckBox::clicked, this, [this](bool on) { model_.Check("hirituhoji", on); });
  bounds->addWidget(keep, 2, 0, 1, 3);

  auto* size = new QHBoxLayout;
  const char* sizeNames[2] = {"xEdit", "yedit"};
  const char* sizeCaptions[2] = {"横", "縦"};
  for (int i = 0; i < 2; ++i) {
    sizes_[i] = Panel(sizeNames[i], nullptr);
    const RangeAxis axis = i == 0 ? RangeAxis::X : RangeAxis::Y;
    sizes_[i]->clicked = [this, axis] { AskSize(axis); };
    size->addWidget(new QLabel(Utf8(sizeCaptions[i])));
    size->addWidget(sizes_[i]);
  }

  auto* grid = new QVBoxLayout;
  grid->addWidget(ChoiceRow({{"jituline", "実線"}, {"dashline", "点線"}}));
  grid->addWidget(ChoiceRow({{"lwidth", "細"}, {"dwidth", "太"}}));
  grid->addWidget(ChoiceRow({{"kousi0", "なし"}, {"kousi1", "粗"}, {"kousi2", "密"}}));
  QToolButton* color = Button("lcolor", "色");
  connect(color, &QToolButton::clicked, this, [this] {
    if (!dialogs_) return;
    // Without a dialogs object nothing happens; a cancelled dialog leaves the grid colour as it
    // was.
    if (const std::optional<int32_t> c = dialogs_->chooseColor(doc.GridSettings.color)) model_.SetGridColor(*c);
  });
  grid->addWidget(color);

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Group("範囲", bounds));
  layout->addWidget(Group("画面サイズ", size));
  layout->addWidget(Group("格子", grid));
  layout->addWidget(FontGroup(RangeFont::Axis));
  layout->addWidget(FontGroup(RangeFont::PointLabel));
  layout->addStretch(1);
  return page;
}

QWidget* THanichange::FontGroup(RangeFont which) {
  const bool axis = which == RangeFont::Axis;
  const int slot = axis ? 0 : 1;
  auto* row = new QHBoxLayout;
  // The object names differ in case ("potfntBt"), and SyncRangeFormButtons looks them up by
  // exactly these strings.
  QToolButton* standard = Button(axis ? "mnrfntBT" : "pnrfntBT", "標準");
  QToolButton* other = Button(axis ? "motfntBT" : "potfntBt", "その他");
  for (QToolButton* b : {standard, other}) b->setCheckable(true);
  auto* group = new QButtonGroup(row);
  group->addButton(standard);
  group->addButton(other);
  connect(standard, &QToolButton::clicked, this, [this, which] {
    model_.SetStandardFont(which);
    SyncRangeFormButtons();
  });
  // "その他" goes through ChooseFont, which resyncs even after a cancel, so the checked button snaps
  // back to what the document says.
  connect(other, &QToolButton::clicked, this, [this, which] { ChooseFont(which); });
  fontSizes_[slot] = new QSpinBox;
  fontSizes_[slot]->setObjectName(Utf8(axis ? "mfontsize" : "pfontsize"));
  fontSizes_[slot]->setRange(5, 100);
  // Skipped while syncing, so setting the spin box from the document writes nothing back.
  connect(fontSizes_[slot], &QSpinBox::valueChanged, this, [this, which](int size) {
    if (!syncing_) model_.SetFontSize(which, size);
  });
  row->addWidget(standard);
  row->addWidget(other);
  row->addWidget(fontSizes_[slot]);
  row->addStretch(1);
  return Group(axis ? "軸目盛り" : "点のラベル", row);
}

QWidget* THanichange::AxisGroup(RangeAxis axis) {
  const bool x = axis == RangeAxis::X;
  const int slot = x ? 0 : 1;
  auto* layout = new QVBoxLayout;
  auto* top = new QHBoxLayout;
  axisColors_[slot] = Button(x ? "xcoodicolor" : "ycoodicolor", x ? "→" : "↑");
  connect(axisColors_[slot], &QToolButton::clicked, this, [this, axis] { ChooseAxisColor(axis); });
  const char* showName = x ? "xcoodishow" : "ycoodishow";
  auto* show = new QCheckBox(Utf8("表示"));
  show->setObjectName(Utf8(showName));
  controls_[showName] = show;
  connect(show, &QCheckBox::clicked, this, [this, showName](bool on) { model_.Check(showName, on); });
  names_[slot] = new QComboBox;
  names_[slot]->setObjectName(Utf8(x ? "xcoodistr" : "ycoodistr"));
  names_[slot]->setEditable(true);
  for (const char* item : kAxisNameItems) names_[slot]->addItem(Utf8(item));
  connect(names_[slot], &QComboBox::currentTextChanged, this, [this, axis](const QString& text) {
    // toStdString yields UTF-8, the form SetAxisName expects.
    if (!syncing_) model_.SetAxisName(axis, text.toStdString());
  });
  top->addWidget(axisColors_[slot]);
  top->addWidget(show);
  top->addWidget(names_[slot]);
  top->addStretch(1);

  auto* dense = new QHBoxLayout;
  density_[slot] = new QSlider(Qt::Horizontal);
  density_[slot]->setObjectName(Utf8(x ? "xmitudoTrack" : "ymitudotrack"));
  // The range -2..2 matches the clamp in SetTickDensity.
  density_[slot]->setRange(-2, 2);
  density_[slot]->setPageStep(1);
  density_[slot]->setTickPosition(QSlider::TicksBelow);
  connect(density_[slot], &QSlider::valueChanged, this, [this, axis](int v) {
    if (!syncing_) model_.SetTickDensity(axis, v);
  });
  dense->addWidget(new QLabel(Utf8("密")));
  dense->addWidget(density_[slot]);
  dense->addWidget(new QLabel(Utf8("粗")));

  layout->addLayout(top);
  layout->addLayout(dense);
  if (x)
    layout->addWidget(ChoiceRow({{"xnon", "1"}, {"xradi", "π"}, {"xdeg", " 90°"}, {"xdeg2", " 60°"}}));
  else
    layout->addWidget(ChoiceRow({{"ynon", "1"}, {"yradi", "π"}, {"ydeg", " 90°"}, {"ydeg2", " 60°"}}));
  return Group(x ? "ｘ軸" : "y軸", layout);
}

QWidget* THanichange::BuildAxisPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(AxisGroup(RangeAxis::X));
  layout->addWidget(AxisGroup(RangeAxis::Y));
  // Wraps one row in its own layout, because Group takes a layout.
  auto single = [](QWidget* row) {
    auto* l = new QVBoxLayout;
    l->addWidget(row);
    return l;
  };
  layout->addWidget(
      Group("目盛り/数値", single(ChoiceRow({{"memori0", "なし"}, {"memori1", "目盛り"}, {"memori2", "目盛りと数値"}}))));
  layout->addWidget(Group("軸の太さ", single(ChoiceRow({{"jikuwidth1", "1"}, {"jikuwidth2", "2"}, {"jikuwidth3", "3"}}))));
  layout->addWidget(Group("文字位置", single(ChoiceRow({{"mojileft", "左"}, {"mojicenter", "中央"}, {"mojiright", "右"}}))));
  layout->addWidget(
      Group("矢印の種類", single(ChoiceRow({{"arrowsingle", "→"}, {"arrowsharp", "⇒"}, {"arrownon", "なし"}}))));
  layout->addStretch(1);
  return page;
}

// --- state --------------------------------------------------------------------------------

QAbstractButton* THanichange::Control(const std::string& name) const {
  // Returns nullptr for a name no control was registered under.
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

void THanichange::ShowBounds() {
  // Panel texts are kept in CP932 and converted to UTF-8 only for display.
  for (int i = 0; i < 4; ++i) panels_[i]->setText(QString::fromStdString(sjis::ToUtf8(model_.BoundTexts[i])));
  sizes_[0]->setText(QString::number(model_.DrawingWidth));
  sizes_[1]->setText(QString::number(model_.DrawingHeight));
}

void THanichange::SyncRangeFormButtons() {
  // setChecked does not emit clicked, so only the value-change signals need the syncing_ guard.
  syncing_ = true;
  for (const TRangeChoice& c : RangeFormChoices())
    if (QAbstractButton* b = Control(c.name)) b->setChecked(RangeFormModel::Chosen(c.name));
  for (RangeFont which : {RangeFont::Axis, RangeFont::PointLabel}) {
    const bool axis = which == RangeFont::Axis;
    const bool custom = RangeFormModel::FontIsCustom(which);
    Control(axis ? "mnrfntBT" : "pnrfntBT")->setChecked(!custom);
    Control(axis ? "motfntBT" : "potfntBt")->setChecked(custom);
    fontSizes_[axis ? 0 : 1]->setValue(RangeFormModel::Font(which).size);
  }
  const Tlfont& pointFont = RangeFormModel::Font(RangeFont::PointLabel);
  // The tooltip names the custom point font and is empty while the standard one is used.
  Control("potfntBt")->setToolTip(doc.PointLabelFontCustom ? QString::fromStdString(sjis::ToUtf8(pointFont.name))
                                                           : QString());
  for (int slot = 0; slot < 2; ++slot) {
    const bool x = slot == 0;
    density_[slot]->setValue(x ? settings.XTickDensity : settings.YTickDensity);
    names_[slot]->setCurrentText(QString::fromStdString(sjis::ToUtf8(x ? doc.XAxisName : doc.YAxisName)));
    const QColor colour = QColor::fromRgb(gfx::ToArgb(x ? doc.XAxisColor : doc.YAxisColor));
    // The axis colour is shown as the colour of the arrow button's text.
    axisColors_[slot]->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
  }
  DrawSelector();
  syncing_ = false;
}

void THanichange::DrawSelector() {
  // Redraws the selector into selectorImage_ for the current system, then hands the image to the
  // canvas.
  DrawCoordTypeSelector(selectorImage_, doc.CoordinateSystem);
  selector_->SetPicture(selectorImage_.Image());
}

// --- events -------------------------------------------------------------------------------

void THanichange::Selected(int x, int y) {
  const int hit = HitTestCoordTypeSelector(x, y);
  if (!hit) return;
  // The hit test counts systems from 1, so hit 1 selects system 0; the navigator's menus are
  // refreshed because they follow the coordinate system.
  model_.SelectCoordinateSystem(hit - 1);
  DrawSelector();
  if (host) host->RefreshNavigatorMenus();
}

void THanichange::AskBound(int i) {
  const QPoint corner = frameGeometry().topLeft();
  // The keyboard is placed at the window's top-left corner, passed as top then left.
  const RangeFormModel::AskText ask = [corner](const char* caption, std::uint8_t kind, std::string& text) {
    return AskOnFormulaKeyboard(caption, kind, text, corner.y(), corner.x());
  };
  const RangeFormModel::Tell tell = [this](const char* utf8) {
    if (dialogs_) dialogs_->showMessage(utf8);
  };
  // The panels are refreshed only when a value was accepted; a cancel leaves them unchanged.
  if (model_.EditBound(i, ask, tell)) ShowBounds();
}

void THanichange::AskSize(RangeAxis axis) {
  const QPoint corner = frameGeometry().topLeft();
  const RangeFormModel::AskText ask = [corner](const char* caption, std::uint8_t kind, std::string& text) {
    return AskOnFormulaKeyboard(caption, kind, text, corner.y(), corner.x());
  };
  if (model_.EditDrawingSize(axis, ask)) ShowBounds();
}

void THanichange::ChooseFont(RangeFont which) {
  if (dialogs_)
    if (const std::optional<platform::FontChoice> chosen = dialogs_->chooseFont(ChoiceOf(RangeFormModel::Font(which))))
      model_.SetCustomFont(which, LfontOf(*chosen));
  SyncRangeFormButtons();
}

void THanichange::ChooseAxisColor(RangeAxis axis) {
  if (!dialogs_) return;
  const int32_t initial = axis == RangeAxis::X ? doc.XAxisColor : doc.YAxisColor;
  // Only a chosen colour updates the model and the arrow's colour.
  if (const std::optional<int32_t> c = dialogs_->chooseColor(initial)) {
    model_.SetAxisColor(axis, *c);
    SyncRangeFormButtons();
  }
}

void THanichange::henkousinClick() {
  // A refusal is reported; ShowBounds runs anyway, so the panels go on showing the refused texts
  // for correction before the graph is repainted.
  Report(model_.ApplySizeAndBounds([this](int width, int height) {
    if (host) host->SetDrawingSize(width, height);
  }));
  ShowBounds();
  if (host) host->RepaintGraph();
}

void THanichange::Report(BoundsResult result) {
  if (result != BoundsResult::Applied && dialogs_) dialogs_->showMessage(model_.RefusalMessage(result));
}

void THanichange::syuuryouClick() {
  // The memo is laid out again only while it is shown.
  if (host && uiFlags.MemoShown) host->LayoutNavigatorMemo();
  // close() runs closeEvent before returning, so the flag tells closeEvent this close came from
  // the "終了" button.
  closingByUser_ = true;
  close();
  closingByUser_ = false;
}

void THanichange::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Widgets are synced first, then the range page is selected, the other windows are put aside,
  // and the model refreshes; ShowBounds comes last because FormShow rewrites BoundTexts.
  SyncRangeFormButtons();
  pages_->setCurrentIndex(1);
  if (host) {
    host->HideParameterPanel();
    host->EnableNavigator(false);
  }
  model_.FormShow();
  ShowBounds();
}

void THanichange::closeEvent(QCloseEvent* event) {
  // Pending bounds are applied first, so an accepted close always carries them into the view when
  // they make one.
  const BoundsResult pending = model_.ApplyPendingBounds();
  if (pending != BoundsResult::Applied) {
    Report(pending);
    // The user's own close waits for bounds that make a view; the program's closes drop them.
    if (closingByUser_ || event->spontaneous()) {
      event->ignore();
      return;
    }
    // A program close drops the refused texts by clearing the flag.
    model_.RangeEdited = 0;
  }
  // RangeEdited is 0 by here in every case, because a successful apply clears it, so FormClose
  // only clears SubFormOpen.
  model_.FormClose();
  if (host) {
    host->EnableNavigator(true);
    if (uiFlags.ValueTimerBusy) host->ReshowParameterPanel();
  }
  event->accept();
  // Shown again before the tick, it stays.
  Timer1().FreeAfterClose(job::FreeRangeForm, [window = QPointer<THanichange>(this)] {
    if (window && !window->isVisible()) delete window;
  });
}

void THanichange::Open(int left, int top) {
  // Records that the window was opened from the navigator, then places it on screen, shows it and
  // brings it to the front.
  modes.RangeFormFromNavigator = 1;
  platform::PlaceOnScreen(*this, left, top);
  show();
  raise();
}
