/*
 * The calculus window for one of three sets: the mean rate between two points, Riemann sums, or
 * the definite integral. The constructor builds only the chosen set's panels plus the shared
 * operation panel, registering each widget by name so that Component and Sync can find it again.
 * User input goes to a CalculusWindowModel, and Sync rewrites every panel from the model whenever
 * it reports a change. Value panels are plain labels made clickable through eventFilter. Show and
 * move events keep the model's Top and Right at the window's frame.
 */
#include "animate/Tintegnavi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "animate/CalculusTexts.h"
#include "animate/CalculusWindows.h"
#include "animate/RiemannSums.h"
#include "formula/AnimationState.h"
#include "platform/Color.h"
#include "platform/Sjis.h"
#include "render/RedrawPipeline.h"

namespace {

QString Utf8(const char* s) { return QString::fromUtf8(s); }
// Model texts are Shift-JIS bytes, converted to UTF-8 before they become a QString.
QString Cp932(const std::string& s) { return QString::fromUtf8(sjis::ToUtf8(s).c_str()); }
// Colours are kept in BGR order; gfx::ToArgb reorders them, and name() gives the "#rrggbb" form
// used in style sheets.
QString ColourName(uint32_t bgr) { return QColor::fromRgb(gfx::ToArgb(bgr)).name(); }

QFont UiFont(int pixels) {
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPixelSize(pixels);
  return f;
}

QLabel* Caption(const char* text) { return new QLabel(Utf8(text)); }

// A value panel wide enough for the longest number the window writes, in fixed or in
// exponent form and with its widest digit everywhere, so that none is shown cut.
void FitLongestNumber(QLabel* label) {
  const QFontMetrics metrics(label->font());
  // Finds the widest digit in this font; on a tie the earlier digit is kept, starting from '0'.
  QChar digit = u'0';
  for (QChar d : QStringLiteral("123456789"))
    if (metrics.horizontalAdvance(d) > metrics.horizontalAdvance(digit)) digit = d;
  const int n = static_cast<int>(kMaxValueTextLength);
  const QString shown = label->text();
  int widest = 0;
  // Fixed form: sign, n-2 digits and a point, n characters in all; for n = 20 that is "-" plus 18
  // digits plus ".".
  const QString fixed = QStringLiteral("-") + QString(n - 2, digit) + u'.';
  // Exponent form, also n characters: sign, digit, point, n-9 digits, "E+" and 4 digits; for n =
  // 20 it has 11 digits after the point.
  const QString exponent = QStringLiteral("-") + digit + u'.' + QString(n - 9, digit) + "E+" + QString(4, digit);
  for (const QString& longest : {fixed, exponent}) {
    // Measured through the label's own sizeHint, so its frame and margins are counted as well.
    label->setText(longest);
    widest = std::max(widest, label->sizeHint().width());
  }
  // The real text comes back; only the minimum width is kept from the trial.
  label->setText(shown);
  label->setMinimumWidth(widest);
}

// The colour through the palette: a style sheet would give the panel a font of its own,
// other than the window's that its width is measured in.
void ShowPanel(QLabel* label, const CalculusWindowModel::Panel& panel) {
  label->setText(Cp932(panel.text));
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(gfx::ToArgb(panel.colour)));
  label->setPalette(palette);
  // Without auto-fill the label does not paint its Window colour, and the panel colour would not
  // show.
  label->setAutoFillBackground(true);
}

// Index 0 is unused, so sum kinds 1..kSumKinds index these arrays directly, as the loops from 1
// do.
constexpr const char* kSumButtons[kSumKinds + 1] = {"",           "MaxButton",  "minButton",  "polizButton",
                                                    "sympButton", "lsumButton", "rsumButton", "msumButton"};
constexpr const char* kSumPanels[kSumKinds + 1] = {"",      "SumMax",  "sumMin",   "polizoid",
                                                   "shymp", "leftsum", "rightsum", "midlesum"};
// The panels of computed numbers (the others show what was typed, or a count).
constexpr const char* kNumberPanels[] = {
    "Axvalue",       "Ayvalue", "Bxvalue",   "Byvalue",   "xvalue",   "yvalue",   "heilabel",  // mean rate
    "SumMax",        "sumMin",  "polizoid",  "shymp",     "leftsum",  "rightsum", "midlesum",  // sums
    "integralvalue", "valuh",   "integmean", "maxyvalue", "minyvalue"};                        // integral
// Indexed by the CalculusSet value cast to int, so the order must follow that enum.
constexpr const char* kCaptions[3] = {"平均変化率の意味", "区分求積", "定積分・基本定理"};

}  // namespace

Tintegnavi::Tintegnavi(CalculusSet set, TimerJobs& timer, platform::EventPump& pump, CalculusHost* host)
    : QWidget(nullptr, Qt::Tool), model_(std::make_unique<CalculusWindowModel>(set, timer, pump)) {
  setObjectName(QStringLiteral("integnavi"));
  setWindowTitle(Utf8(kCaptions[static_cast<int>(set)]));
  setFont(UiFont(12));
  model_->SetHost(host);
  // Lets the model reach this window; the destructor sets it back to null.
  model_->SetWindow(this);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(4);
  // Only the chosen set's panel exists, so Component returns null for the other sets' names.
  switch (set) {
    case CalculusSet::MeanRate: column->addWidget(BuildMeanRatePanel()); break;
    case CalculusSet::Riemann: column->addWidget(BuildRiemannPanel()); break;
    case CalculusSet::Integral: column->addWidget(BuildIntegralPanels()); break;
  }
  column->addWidget(BuildOperationPanel());
  // The checkbox sits inside the "suutext" container, which is itself registered by name.
  auto* text = Check("texthyouji", "数値を画面に表示");
  connect(text, &QCheckBox::clicked, this, [this](bool on) { model_->TextShownClick(on); });
  auto* suutext = new QWidget;
  Register("suutext", suutext);
  auto* row = new QHBoxLayout(suutext);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(text);
  column->addWidget(suutext);
  column->addStretch();
  // Panels belonging to other sets are not built; Component returns null for them and they are
  // skipped.
  for (const char* name : kNumberPanels)
    if (auto* panel = static_cast<QLabel*>(Component(name))) FitLongestNumber(panel);
  // Wider only when the panels need it.
  setFixedWidth(std::max(set == CalculusSet::Riemann ? 264 : 240, minimumSizeHint().width()));
  // Fills the panels from the model before the first show.
  Sync();
}

// The model no longer reaches this window once it is being destroyed.
Tintegnavi::~Tintegnavi() { model_->SetWindow(nullptr); }

void Tintegnavi::ModelChanged() { Sync(); }

// close() runs closeEvent, which passes the close on to the model.
void Tintegnavi::CloseWindow() { close(); }

TimerJobs::Action Tintegnavi::FreeAction() {
  // QPointer becomes null if the window was deleted first. A window shown again before the free
  // ran is kept.
  return [window = QPointer<Tintegnavi>(this)] {
    if (window && !window->isVisible()) delete window;
  };
}

void Tintegnavi::Register(const std::string& name, QWidget* widget) {
  widget->setObjectName(QString::fromStdString(name));
  // A second registration under the same name replaces the first entry.
  components_[name] = widget;
}

QGridLayout* Tintegnavi::GridPanel(const std::string& name) {
  auto* panel = new QWidget;
  Register(name, panel);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  // The caller gets the grid; grid->parentWidget() returns the registered panel.
  return grid;
}

QWidget* Tintegnavi::Component(const std::string& name) const {
  const auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second;
}

QLabel* Tintegnavi::ValuePanel(const std::string& name, std::function<void()> clicked, const char* hint) {
  auto* label = new QLabel;
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumHeight(20);
  if (hint) label->setToolTip(Utf8(hint));
  // Only panels with a click action get the hand cursor, the event filter and an entry in clicks_.
  if (clicked) {
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    clicks_[label] = std::move(clicked);
  }
  Register(name, label);
  return label;
}

QToolButton* Tintegnavi::Button(const std::string& name, const QString& caption, const char* hint) {
  auto* b = new QToolButton;
  b->setText(caption);
  b->setFocusPolicy(Qt::NoFocus);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (hint) b->setToolTip(Utf8(hint));
  Register(name, b);
  return b;
}

QCheckBox* Tintegnavi::Check(const std::string& name, const char* caption, const char* hint) {
  auto* c = new QCheckBox(Utf8(caption));
  c->setFocusPolicy(Qt::NoFocus);
  if (hint) c->setToolTip(Utf8(hint));
  Register(name, c);
  return c;
}

bool Tintegnavi::eventFilter(QObject* watched, QEvent* event) {
  // With mouse tracking on "decdiv", a move with no button held reaches here and reports hovering
  // to the model.
  if (event->type() == QEvent::MouseMove && watched == Component("decdiv") &&
      static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
    model_->DecreaseHover();
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto it = clicks_.find(watched);
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    // Like a button, a click counts only for a left release inside the enabled label; releasing
    // outside does nothing.
    if (it != clicks_.end() && mouse->button() == Qt::LeftButton && widget->isEnabled() &&
        widget->rect().contains(mouse->position().toPoint())) {
      // Runs a copy, so the call does not depend on the map entry staying in place while the
      // action runs.
      const std::function<void()> click = it->second;
      click();
      // The release is consumed; other events go on to the base filter.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QWidget* Tintegnavi::BuildMeanRatePanel() {
  QGridLayout* grid = GridPanel("heikinpanel");
  grid->addWidget(Caption("x"), 0, 1, Qt::AlignCenter);
  grid->addWidget(Caption("y"), 0, 2, Qt::AlignCenter);
  grid->addWidget(Caption("A"), 1, 0);
  // Only the x panels of A and B take clicks, and they ask the point; the y panels only show
  // values.
  grid->addWidget(ValuePanel("Axvalue", [this] { model_->AskPointClick(false); }), 1, 1);
  grid->addWidget(ValuePanel("Ayvalue"), 1, 2);
  grid->addWidget(Caption("B"), 2, 0);
  grid->addWidget(ValuePanel("Bxvalue", [this] { model_->AskPointClick(true); }), 2, 1);
  grid->addWidget(ValuePanel("Byvalue"), 2, 2);
  grid->addWidget(Caption("差"), 3, 0);
  grid->addWidget(ValuePanel("xvalue"), 3, 1);
  grid->addWidget(ValuePanel("yvalue"), 3, 2);
  grid->addWidget(Caption("平均変化率"), 4, 0, 1, 2);
  grid->addWidget(ValuePanel("heilabel"), 4, 2);
  grid->addWidget(Caption("直線AB"), 5, 0, 1, 2);
  grid->addWidget(ValuePanel(
                      "linecolor", [this] { model_->LineColourClick(); }, "直線AB変えます"),
                  5, 2);
  auto* moves = new QHBoxLayout;
  const struct {
    const char* name;
    const char* caption;
    const char* hint;
    uint8_t code;
  } buttons[] = {{"Aleft", "◀A", "Aのx座標を小さくする", kMoveALeft},
                 {"aright", "A▶", "Aのx座標を大きくする", kMoveARight},
                 {"Bleft", "◀B", "Bのx座標を小さくする", kMoveBLeft},
                 {"Bright", "B▶", "Bのx座標を大きくする", kMoveBRight}};
  for (const auto& b : buttons) {
    QToolButton* button = Button(b.name, Utf8(b.caption), b.hint);
    const uint8_t code = b.code;
    // Qt emits pressed, then on release emits released and then clicked. The model therefore sees
    // MoveDown, MoveUp and MoveClick in that order.
    connect(button, &QToolButton::pressed, this, [this, code] { model_->MoveDown(code); });
    connect(button, &QToolButton::released, this, [this] { model_->MoveUp(); });
    connect(button, &QToolButton::clicked, this, [this, code] { model_->MoveClick(code); });
    moves->addWidget(button);
  }
  grid->addLayout(moves, 6, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  return grid->parentWidget();
}

QWidget* Tintegnavi::BuildRiemannPanel() {
  QGridLayout* grid = GridPanel("kubunpanel");
  grid->addWidget(ValuePanel("integmin", [this] { model_->AskBoundClick(false); }), 0, 0);
  grid->addWidget(Caption("≦ x ≦"), 0, 1, Qt::AlignCenter);
  grid->addWidget(ValuePanel("integmax", [this] { model_->AskBoundClick(true); }), 0, 2);
  grid->addWidget(Caption("分割数"), 1, 0);
  grid->addWidget(ValuePanel("Panel1"), 1, 1);
  auto* steps = new QHBoxLayout;
  QToolButton* dec = Button("decdiv", Utf8("－"), "分割数を減少");
  QToolButton* inc = Button("incdiv", Utf8("＋"), "分割数を増やす");
  // The decrease and increase buttons use the same pressed, released and clicked sequence, with
  // the direction as the argument.
  for (auto [button, up] : {std::pair{dec, false}, std::pair{inc, true}}) {
    const bool increase = up;
    connect(button, &QToolButton::pressed, this, [this, increase] { model_->DivisionDown(increase); });
    connect(button, &QToolButton::released, this, [this] { model_->DivisionUp(); });
    connect(button, &QToolButton::clicked, this, [this, increase] { model_->DivisionClick(increase); });
    steps->addWidget(button);
  }
  // Hovering over the decrease button stops the repeat.
  dec->setMouseTracking(true);
  dec->installEventFilter(this);
  grid->addLayout(steps, 1, 2);
  auto* group = new QButtonGroup(grid->parentWidget());
  group->setExclusive(true);
  // Each sum button's id in the group is its kind. It spans columns 0 and 1 in row kind+1, and its
  // value panel sits in column 2.
  for (int kind = 1; kind <= kSumKinds; ++kind) {
    QToolButton* button = Button(kSumButtons[kind], Utf8(kSumCaptions[kind]));
    button->setCheckable(true);
    group->addButton(button, kind);
    connect(button, &QToolButton::clicked, this, [this, kind] { model_->SumClick(kind); });
    grid->addWidget(button, kind + 1, 0, 1, 2);
    grid->addWidget(ValuePanel(kSumPanels[kind]), kind + 1, 2);
  }
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  return grid->parentWidget();
}

QWidget* Tintegnavi::BuildIntegralPanels() {
  auto* both = new QWidget;
  auto* column = new QVBoxLayout(both);
  column->setContentsMargins(0, 0, 0, 0);
  QGridLayout* grid = GridPanel("integ2Panel2");
  grid->addWidget(Caption("下限"), 0, 0);
  grid->addWidget(ValuePanel("intega", [this] { model_->AskBoundClick(false); }), 0, 1);
  grid->addWidget(Caption("上限"), 1, 0);
  grid->addWidget(ValuePanel("integb", [this] { model_->AskBoundClick(true); }), 1, 1);
  grid->addWidget(Caption("積分値"), 2, 0);
  grid->addWidget(ValuePanel("integralvalue"), 2, 1);
  QCheckBox* theorem = Check("theorem", "積分法の基本定理");
  connect(theorem, &QCheckBox::clicked, this, [this](bool on) {
    model_->TheoremClick(on);
    // Re-layout follows at once, since the theorem switch shows or hides the lower panels.
    LayoutPanels();
  });
  grid->addWidget(theorem, 3, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  column->addWidget(grid->parentWidget());
  QGridLayout* lines = GridPanel("integ2panel");
  // Each row pairs a caption with the name of its value panel.
  const char* rows[][2] = {{"h = b - a", "valuh"}, {"S / h", "integmean"}, {"max", "maxyvalue"}, {"min", "minyvalue"}};
  for (int i = 0; i < 4; ++i) {
    lines->addWidget(Caption(rows[i][0]), i, 0);
    lines->addWidget(ValuePanel(rows[i][1]), i, 1);
  }
  lines->setColumnStretch(1, 1);
  column->addWidget(lines->parentWidget());
  return both;
}

QWidget* Tintegnavi::BuildOperationPanel() {
  QGridLayout* grid = GridPanel("sousapanel");
  QToolButton* start = Button("lstart", QStringLiteral("Start"));
  start->setCheckable(true);
  // clicked passes the new checked state, so the model learns whether Start is down.
  connect(start, &QToolButton::clicked, this, [this](bool down) { model_->StartClick(down); });
  grid->addWidget(start, 0, 0);
  auto* navi = new QLabel;
  Register("navilabel", navi);
  grid->addWidget(navi, 0, 1, 1, 2);
  QToolButton* redo = Button("redo", Utf8("元に戻す"));
  connect(redo, &QToolButton::clicked, this, [this] { model_->RedoClick(); });
  grid->addWidget(redo, 1, 0);
  QCheckBox* large = Check("autolarge", "自動拡大");
  connect(large, &QCheckBox::clicked, this, [this](bool on) { model_->AutoLargeClick(on); });
  grid->addWidget(large, 1, 1, 1, 2);
  return grid->parentWidget();
}

void Tintegnavi::LayoutPanels() {
  if (model_->Set() == CalculusSet::Integral) {
    // Only the integral set hides panels: without the theorem, both the h/mean/max/min lines and
    // the operation panel are hidden.
    Component("integ2panel")->setVisible(model_->Theorem);
    Component("sousapanel")->setVisible(model_->Theorem);
  }
  // adjustSize lets the window shrink or grow to the panels now visible.
  adjustSize();
}

void Tintegnavi::Sync() {
  // Guards against re-entry: a change reported while Sync runs is not applied halfway through
  // another Sync.
  if (syncing_) return;
  syncing_ = true;
  const CalculusWindowModel& m = *model_;
  auto label = [this](const char* name) { return static_cast<QLabel*>(Component(name)); };
  switch (m.Set()) {
    case CalculusSet::MeanRate:
      ShowPanel(label("Axvalue"), m.Ax);
      ShowPanel(label("Ayvalue"), m.Ay);
      ShowPanel(label("Bxvalue"), m.Bx);
      ShowPanel(label("Byvalue"), m.By);
      label("xvalue")->setText(Cp932(m.DeltaX));
      label("yvalue")->setText(Cp932(m.DeltaY));
      label("heilabel")->setText(Cp932(m.Slope));
      label("linecolor")->setStyleSheet(QStringLiteral("background:%1").arg(ColourName(m.SecantColour)));
      break;
    case CalculusSet::Riemann: {
      ShowPanel(label("integmin"), m.Lower);
      ShowPanel(label("integmax"), m.Upper);
      label("Panel1")->setText(Cp932(m.Divisions));
      // An exclusive group does not let its pressed button come up, and with no sum chosen
      // none stays pressed.
      QButtonGroup* group = static_cast<QToolButton*>(Component(kSumButtons[1]))->group();
      group->setExclusive(false);
      for (int kind = 1; kind <= kSumKinds; ++kind) {
        label(kSumPanels[kind])->setText(Cp932(m.SumText(kind)));
        // Only the button of settings.RiemannSumKind is pressed; a kind outside 1..kSumKinds
        // leaves every button up.
        static_cast<QToolButton*>(Component(kSumButtons[kind]))->setChecked(settings.RiemannSumKind == kind);
      }
      group->setExclusive(true);
      break;
    }
    case CalculusSet::Integral:
      ShowPanel(label("intega"), m.Lower);
      ShowPanel(label("integb"), m.Upper);
      label("integralvalue")->setText(Cp932(m.Integral.S));
      label("valuh")->setText(Cp932(m.Integral.h));
      label("integmean")->setText(Cp932(m.Integral.mean));
      label("maxyvalue")->setText(Cp932(m.Integral.maximum));
      label("minyvalue")->setText(Cp932(m.Integral.minimum));
      static_cast<QCheckBox*>(Component("theorem"))->setChecked(m.Theorem);
      break;
  }
  // The navigation text is already UTF-8, unlike the Shift-JIS panel texts.
  label("navilabel")->setText(QString::fromUtf8(m.NaviLabel.c_str()));
  static_cast<QToolButton*>(Component("lstart"))->setChecked(m.StartDown);
  Component("redo")->setEnabled(m.RedoEnabled);
  static_cast<QCheckBox*>(Component("autolarge"))->setChecked(m.AutoLarge);
  static_cast<QCheckBox*>(Component("texthyouji"))->setChecked(m.TextShown);
  syncing_ = false;
}

void Tintegnavi::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The layout comes first, because adjustSize can change the frame width recorded next.
  LayoutPanels();
  model_->Top = y();
  // Right is the frame's outer right edge; for x = 100 and a frame 250 wide, Right is 350.
  model_->Right = x() + frameGeometry().width();
  model_->FormShow();
}

void Tintegnavi::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Kept current on every move, so the model always has the window's present place.
  model_->Top = y();
  model_->Right = x() + frameGeometry().width();
}

void Tintegnavi::closeEvent(QCloseEvent* event) {
  // The close is always accepted; whatever follows is the model's FormClose.
  event->accept();
  model_->FormClose();
}
