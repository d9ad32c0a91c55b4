/*
 * The main graph window. The constructor builds the tool strip, a white panel holding a widget
 * that paints image_, and a status bar, then connects their signals. Sizes flow one way: the
 * client size gives doc.GraphWidth and doc.GraphHeight, and RecreateBufferBitmaps grows image_
 * until it holds them. Resizes the program asks for go through ResizeClient, so resizeEvent skips
 * FormResize for them. Any other resize recomputes the drawing, redraws while redrawOnResize_ is
 * on, and runs the view-settings bookkeeping. renderState.WindowImage points at image_ from
 * FormCreate until destruction.
 */
#include "ui/Tgraph.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "animate/MacroRuns.h"
#include "animate/TimerJobs.h"
#include "formula/DocumentState.h"
#include "formula/FigureClassify.h"
#include "formula/TableServices.h"
#include "io/EquationFileCommands.h"
#include "platform/Dialogs.h"
#include "platform/KeepOnScreen.h"
#include "platform/ProgramFolder.h"
#include "platform/Runtime.h"
#include "platform/Sjis.h"
#include "render/Axes.h"
#include "render/DrawToolkitMapping.h"
#include "render/PointEntries.h"
#include "render/LabelDrawing.h"
#include "render/RedrawPipeline.h"
#include "render/RenderState.h"
#include "render/SpaceView.h"
#include "render/TickSteps.h"
#include "render/ViewZoom2D.h"
#include "ui/GraphPopupMenu.h"
#include "ui/GraphToolStrip.h"
#include "ui/GraphViewButtons.h"
#include "ui/LabelDrag.h"
#include "ui/ManualPages.h"
#include "ui/ProgramWindowSet.h"
#include "ui/StartupLayout.h"
#include "ui/StatusPanels.h"
#include "ui/Tlpnavi.h"
#include "ui/Twarning.h"

// The single global folder set. FormCreate fills every folder from the program folder, and
// SetCaptionFileName later moves Demo to the folder of a loaded file.
TGraphFolders GraphFolders;

namespace {

// Shows the window's picture; where the widget reaches beyond it, white.
class GraphPicture : public QWidget {
 public:
  // The widget keeps a reference to the canvas, not a copy, so it always paints whatever image_
  // holds at that moment.
  GraphPicture(const gfx::RasterCanvas& image, QWidget* parent) : QWidget(parent), image_(image) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    // The damaged rectangle is filled white first and then the same rectangle of the image is
    // drawn at the same place. If the image is 640 wide and the widget 800, columns 640 to 799
    // stay white.
    p.fillRect(event->rect(), Qt::white);
    p.drawImage(event->rect().topLeft(), image_.Image(), event->rect());
  }

 private:
  const gfx::RasterCanvas& image_;
};

// The final 2 is the one-pixel border on each side, because LayoutParts places the picture at (1,
// 1) with its size reduced by 2.
int DrawingHeightOf(int clientHeight) { return clientHeight - kToolStripHeight - kStatusBarHeight - 2; }

}  // namespace

Tgraph::Tgraph(const platform::Screen& screen, Tlpnavi& navigator)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      screen_(screen),
      navigator_(navigator) {
  // ProgramWindowSet::Enter registers the window; the destructor calls Leave.
  ProgramWindowSet::Enter(this);
  toolbar1_ = new GraphToolStrip(this);
  panel1_ = new QWidget(this);
  panel1_->setAutoFillBackground(true);
  QPalette white = panel1_->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel1_->setPalette(white);
  graphpaint_ = new GraphPicture(image_, panel1_);
  popupMenu1_ = new GraphPopupMenu(this);
  // Items chosen in the pop-up menu are handled by PopupItemChosen.
  popupMenu1_->chosen = [this](const std::string& name) { PopupItemChosen(name); };
  label6_ = new QLabel(QString::fromUtf8("ドラッグで移動出来ます"), panel1_);
  label7_ = new QLabel(panel1_);
  // Both labels start hidden. They are transparent to the mouse, so presses over them still reach
  // the picture underneath and its event filter.
  for (QLabel* label : {label6_, label7_}) {
    label->hide();
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // Panel 0 shows the picture size, panel 1 the range, and panel 2 the mouse readout.
  statusBar_ = new StatusPanels({100, 50, 50}, this);
  statusBar_->setToolTip(QString::fromUtf8("クリックで整列・ダブルクリックで起動時のスタイル"));
  statusBar_->clicked = [this](int) { navigator_.ToolBar1Click(); };
  statusBar_->doubleClicked = [this](int) { navigator_.ToolBar1DblClick(); };
  statusBar_->moved = [this](int) { ClearStatusReadout(); };
  // Releasing the mouse on the status bar disables Timer1.
  statusBar_->released = [](int) { Timer1().SetEnabled(false); };
  connect(toolbar1_->Button("contBT"), &QToolButton::clicked, this, [this] { contBTClick(); });
  connect(toolbar1_->Button("hlpBt"), &QToolButton::clicked, this, [this] { hlpBtClick(); });
  const char* widths[] = {"emphates", "emphatem", "emphatel"};
  // The three width buttons give line-width settings 1, 2 and 3 (i + 1).
  for (int i = 0; i < 3; ++i)
    connect(toolbar1_->Button(widths[i]), &QToolButton::clicked, this, [this, i] { SetLineWidth(i + 1); });
  setMinimumSize(kMinClientWidth, kMinClientHeight);
  // ConnectMouse creates mouse_ before FormCreate runs, and this order is required:
  // ResetGraphForNewDocument writes fields of mouse_.
  ConnectMouse();
  FormCreate();
}

Tgraph::~Tgraph() {
  // The global is cleared only while it still points at this window's image.
  if (::renderState.WindowImage && ::renderState.WindowImage == &image_) ::renderState.WindowImage = nullptr;
  ProgramWindowSet::Leave(this);
}

void Tgraph::FormCreate() {
  ResetMiscSettings();
  GraphFolders.Program = platform::ProgramFolder();
  GraphFolders.Background = GraphFolders.Program;
  GraphFolders.Picture = GraphFolders.Program;
  GraphFolders.Demo = GraphFolders.Program / "demo";
  GraphFolders.Manual = GraphFolders.Program / "manual";
  SetUI3D(false);
  UpdateArrowHints();
  setWindowTitle(QString::fromUtf8(kWindowTitle));
  reopenRangeForm_ = false;
  settings.DrawToMetafile = 0;
  modes.OutputColorMode = kOutputColour;

  const platform::ScreenRect area = screen_.geometry();
  // image_ starts at the full screen size, so a window up to that size never needs to grow it. The
  // max(1, …) calls guard against a zero-sized screen.
  image_.Resize(std::max(1, area.width), std::max(1, area.height));
  const int clientHeight = GraphWindowHeightAtStart(area);
  remembered_ = {SquareClientWidth(clientHeight), clientHeight};
  settings.GraphWindowMode = 1;
  redrawOnResize_ = true;
  // The drawing is the client size minus the border, the tool strip and the status bar. For
  // example, a client 802 wide gives a drawing 800 wide.
  doc.GraphWidth = remembered_.width - 2;
  doc.GraphHeight = DrawingHeightOf(remembered_.height);
  // initialDrawing_ and remembered_ stay fixed after this point. RestoreCreationSize,
  // RefreshGraphWindowMode and RangeFormBookkeeping compare against them.
  initialDrawing_ = {doc.GraphWidth, doc.GraphHeight};
  ReferenceHeight = doc.GraphHeight;
  // ResizeClient marks this resize as the program's own, so FormResize does not recompute the view
  // before the document exists. LayoutParts then places the parts at once.
  ResizeClient(remembered_);
  LayoutParts();

  ::renderState.WindowImage = &image_;
  RecreateBufferBitmaps();
  ResetGraphForNewDocument(0);
}

void Tgraph::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // shown_ makes FormShow run only on the first show; later shows, such as restoring from
  // minimized, skip it.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void Tgraph::FormShow() {
  // Arms the job::Startup timer job, which continues start-up through ContinueStartup.
  Timer1().Arm(job::Startup);
  ShowLineWidthButton();
  // By the frames, placed again once the window manager has framed this window.
  platform::PlaceOnScreen(*this, [this](QSize frame) { return PlacePair(frame); });
  navigator_.show();
  // The new document's picture: grid and axes.
  RedrawAll();
}

QPoint Tgraph::PlacePair(QSize frame) {
  // The navigator takes the rest of the pair's width; its frame is taken to be as wide as
  // this one's.
  const int border = frame.width() - width();
  navigator_.SetNavigatorWidth(PairWidth(screen_.geometry()) - frame.width() - border);
  const TPairPlacement p =
      FirstPlacement(screen_.geometry(), screen_.workArea(), frame.width(), navigator_.width() + border);
  // The navigator's dock position is remembered here for its later docking.
  navigator_.DockLeft = p.navigator.left;
  navigator_.DockTop = p.navigator.top;
  platform::PlaceOnScreen(navigator_, p.navigator.left, p.navigator.top);
  return {p.graph.left, p.graph.top};
}

void Tgraph::ContinueStartup(const std::vector<std::string>& arguments) {
  // The manual folder stays beside the program whatever the command line holds.
  if (const std::string* name = CommandLineEquationFile(arguments)) {
    if (host) host->ShowSplash();
    settings.CurrentFileName = *name;
    const EquationFileResult result = LoadEquationFile(std::filesystem::path(*name));
    // A message is shown only for a failed load that has a message and when dialogs is installed.
    if (!result.ok && !result.message.empty() && dialogs) dialogs->showMessage(result.message);
  }
  if (host) host->FreeSplash();
}

void Tgraph::ResetGraphForNewDocument(int freeSounds) {
  setWindowTitle(QString::fromUtf8(std::string(kWindowTitle) + kNewDocumentSuffix));
  doc.CoordinateSystem = kCartesian;
  doc.XAxisColor = 0;
  doc.YAxisColor = 0;
  ResetSpaceView();
  // mouse_ must already exist here, which the constructor's order ensures.
  mouse_->PointGuideShown = 0;
  mouse_->RightButtonDown = 0;
  mouse_->GuideBoxShown = 0;
  ResetAllSettings(freeSounds);
  UpdatePixelSize(1);
  navigator_.UpdateMenuState(1);
  ShowPictureSizeInStatusBar();
  navigator_.RebuildEquationList();
}

void Tgraph::RecreateBufferBitmaps() {
  ::RecreateBufferBitmaps();
  // The buffer only ever grows, and each side is clamped to 1..kMaxBitmapSide. Example: an image
  // of 1920x1080 and a drawing of 2000x900 give 2000x1080 (within the limit).
  if (doc.GraphWidth > image_.Width() || doc.GraphHeight > image_.Height())
    image_.Resize(std::clamp(std::max(doc.GraphWidth, image_.Width()), 1, kMaxBitmapSide),
                  std::clamp(std::max(doc.GraphHeight, image_.Height()), 1, kMaxBitmapSide));
}

void Tgraph::CopyBufferToGraph(gfx::CopyMode mode) {
  // While the print or clipboard picture is recorded, the names and labels below are
  // written on it, and the window keeps the picture it shows.
  const bool recording = settings.DrawToMetafile != 0;
  const gfx::Rect area{0, 0, doc.GraphWidth, doc.GraphHeight};
  if (!recording) image_.CopyRect(area, CompositeCanvas(), area, mode);
  // In space only the composite is copied. In the plane, a second axes pass, the point-list names
  // and the labels are drawn onto image_ over it.
  if (doc.Dimension != kSpace) {
    DrawAxes(image_, 2);
    DrawPointListLabels(image_);
    DrawAllLabels(image_, settings.OutputScale);
  }
  if (!recording) graphpaint_->update();
}

void Tgraph::CopyCanvasToGraph(gfx::Canvas& canvas) {
  const gfx::Rect area{0, 0, doc.GraphWidth, doc.GraphHeight};
  image_.CopyRect(area, canvas, area, gfx::CopyMode::Copy);
  // Painted at once, without letting events run in the middle of the drawing.
  graphpaint_->repaint();
}

void Tgraph::SetUI3D(bool space) {
  toolbar1_->SetSpaceControls(space);
  navigator_.SetSpaceControls(space);
}

void Tgraph::SwitchTo3D() {
  SetUI3D(true);
  ApplyFourThreeShape();
  const TViewRange& v = doc.ViewRange;
  // The space range is 5/18 of the x extent; for example, x from -9 to 9 gives 5 before
  // NormalizeSpaceRange. The camera distance is then 40/3 of the normalized range.
  doc.SpaceRange = (v.XMax - v.XMin) * 5 / 18;
  NormalizeSpaceRange();
  doc.CameraDistance = static_cast<int32_t>(rtl::Round(doc.SpaceRange * 40 / 3));
  ShowRangeInStatusBar();
  UpdatePixelSize(1);
  doc.BackgroundDirty = 1;
  UpdateArrowHints();
  // FigureTable is indexed from 1 to EntryCount. Only figure and point entries are classified
  // again for the new dimension.
  for (int i = 1; i <= doc.EntryCount; ++i) {
    Tfuncprop& e = doc.FigureTable[i];
    if (e.kind == kKindFigure || e.kind == kKindPoint) ClassifyFigure(e);
  }
  navigator_.RebuildEquationList();
  // The plane picture must not stay on show.
  RedrawAll();
}

void Tgraph::SwitchTo2D() {
  SetUI3D(false);
  ShowRangeInStatusBar();
  ResetViewRange();
  doc.BackgroundDirty = 1;
  UpdateArrowHints();
  navigator_.RebuildEquationList();
  for (int i = 1; i <= doc.EntryCount; ++i) {
    Tfuncprop& e = doc.FigureTable[i];
    if (e.kind == kKindFigure || e.kind == kKindPoint) ClassifyFigure(e);
  }
}

void Tgraph::ApplyFourThreeShape() {
  const QRect frame = frameGeometry();
  // FourThreeShape returns a frame size, so the client changes by the difference. Example: a frame
  // of 820x640 shaped to 820x615 shrinks the client height by 25.
  const TClientSize shaped = FourThreeShape({frame.width(), frame.height()});
  resize(width() + shaped.width - frame.width(), height() + shaped.height - frame.height());
  // Only a window in mode 1 moves to mode 0; it then rebuilds its buffers and redraws at the new
  // size.
  if (settings.GraphWindowMode == 1) {
    settings.GraphWindowMode = 0;
    RecreateBufferBitmaps();
    RedrawAll();
  }
}

void Tgraph::ShowPictureSizeInStatusBar() {
  const std::string text = PictureSizeText();
  // Texts are converted from Shift JIS to UTF-8. Panel 0 takes its width from
  // PictureSizePanelWidth, while panel 1 is fitted to its own text.
  statusBar_->SetPanelText(0, sjis::ToUtf8(text));
  statusBar_->SetPanelWidth(0, PictureSizePanelWidth(text));
}

void Tgraph::ShowRangeInStatusBar() {
  const std::string text = RangeText();
  statusBar_->SetPanelText(1, sjis::ToUtf8(text));
  statusBar_->SetPanelWidth(1, statusBar_->FittingWidth(sjis::ToUtf8(text)));
  // The graph's readout panel is cleared only in space, but the navigator's readout is cleared in
  // every case.
  if (doc.Dimension == kSpace) statusBar_->SetPanelText(2, "");
  navigator_.StatusBar()->SetPanelText(2, "");
}

void Tgraph::ClearStatusReadout() {
  statusBar_->SetPanelText(2, "");
  navigator_.StatusBar()->SetPanelText(2, "");
  navigator_.StatusBar()->SetPanelRaised(0, true);
}

void Tgraph::SetCaptionFileName(const std::filesystem::path& fileName) {
  // A bare file name leaves the Demo folder as it was.
  if (fileName.has_parent_path()) GraphFolders.Demo = fileName.parent_path();
  const std::u8string name = fileName.filename().u8string();
  setWindowTitle(QString::fromUtf8(CaptionForFile(std::string(name.begin(), name.end()))));
}

void Tgraph::SetArrowHints(const std::string (&hints)[4]) { toolbar1_->SetArrowHints(hints); }

void Tgraph::RestoreGraphWindow(int width, int height) {
  // redrawOnResize_ stays off after this method returns; only SetRedrawOnResize turns it back on.
  redrawOnResize_ = false;
  if (isMaximized()) showNormal();
  // Mode 0 restores the creation size and then becomes mode 1. Mode 1 fits the client to the given
  // drawing size. Mode 2 maximizes the window, and in unit-size mode it also recomputes the range.
  switch (settings.GraphWindowMode) {
    case 0:
      RestoreCreationSize();
      settings.GraphWindowMode = 1;
      break;
    case 1: {
      const platform::ScreenRect work = screen_.workArea();
      // The client is the drawing plus border, tool strip and status bar, clamped between the
      // minimum and the work area. The inner max keeps the range valid when the work area is
      // smaller than the minimum; for example, a drawing 640 wide gives a client 642 wide.
      const TClientSize client{std::clamp(width + 2, kMinClientWidth, std::max(kMinClientWidth, work.width)),
                               std::clamp(height + kToolStripHeight + kStatusBarHeight + 2, kMinClientHeight,
                                          std::max(kMinClientHeight, work.height))};
      ResizeClient(client);
      doc.GraphWidth = client.width - 2;
      doc.GraphHeight = DrawingHeightOf(client.height);
      break;
    }
    case 2:
      showMaximized();
      if (settings.UnitSizeMode) RangeFromUnitSize();
      break;
    default: break;
  }
  RecreateBufferBitmaps();
  ShowPictureSizeInStatusBar();
  ShowRangeInStatusBar();
  DockGraphLeftOfNavigator();
}

void Tgraph::SetDrawingSize(int width, int height) {
  // This calls resize directly, not ResizeClient, so the resize is not the program's own and
  // FormResize runs.
  resize(width + 2, height + kToolStripHeight + kStatusBarHeight + 2);
}

void Tgraph::RestoreCreationSize() {
  ResizeClient(remembered_);
  // The drawing size is taken from initialDrawing_ rather than derived from the client size.
  doc.GraphWidth = initialDrawing_.width;
  doc.GraphHeight = initialDrawing_.height;
}

void Tgraph::RestoreStartSize() {
  if (isMaximized() || isMinimized()) showNormal();
  RestoreCreationSize();
  RecreateBufferBitmaps();
  UpdatePixelSize(1);
  ShowPictureSizeInStatusBar();
  DockGraphLeftOfNavigator();
}

void Tgraph::SetRedrawOnResize(bool redraw) { redrawOnResize_ = redraw; }

void Tgraph::RefreshGraphWindowMode() {
  // Maximized gives mode 2, the creation client size gives 0, and any other size gives 1. A
  // minimized window keeps its mode.
  if (isMaximized())
    settings.GraphWindowMode = 2;
  else if (!isMinimized())
    settings.GraphWindowMode = TClientSize{width(), height()} == remembered_ ? 0 : 1;
}

void Tgraph::DockGraphLeftOfNavigator() {
  // Only the horizontal position changes; the window keeps its y.
  move(GraphLeftOfNavigator({navigator_.x(), navigator_.y()}, frameGeometry().width()).left, y());
}

int Tgraph::GetAnimationFormTop() const { return y() + navigator_.MemoHeight(); }

void Tgraph::EnableGraphEditing(bool enable) {
  navigator_.UpdateMenuState(enable ? 1 : 0);
  navigator_.EnableNavigatorText(enable);
  // CalculusActive is the inverse of enable.
  modes.CalculusActive = enable ? 0 : 1;
  popupMenuEnabled_ = enable;
}

void Tgraph::ShowLineWidthButton() {
  toolbar1_->PressLineWidth(doc.LineWidthSetting);
  navigator_.ApplyLineWidth();
}

void Tgraph::SetLineWidth(int setting) {
  // Settings come as 1 to 3 from the tool-strip buttons.
  doc.LineWidthSetting = static_cast<uint8_t>(setting);
  toolbar1_->PressLineWidth(setting);
  navigator_.ApplyLineWidth();
  RedrawAll();
}

void Tgraph::contBTClick() {
  navigator_.showNormal();
  navigator_.DockNavigator();
  navigator_.raise();
}

void Tgraph::hlpBtClick() { OpenManualPage("gamen.html"); }

void Tgraph::ResizeClient(TClientSize size) {
  // An unchanged size returns before expectedClient_ is set. No resize event would come to clear
  // it, and a stale value could swallow a later user resize of the same size.
  if (TClientSize{width(), height()} == size) return;
  expectedClient_ = size;
  resize(size.width, size.height);
}

void Tgraph::LayoutParts() {
  const int w = width(), h = height();
  // The max(0, …) calls keep geometry non-negative when the window is shorter than the strip and
  // the status bar together.
  const int middle = std::max(0, h - kToolStripHeight - kStatusBarHeight);
  toolbar1_->setGeometry(0, 0, w, kToolStripHeight);
  panel1_->setGeometry(0, kToolStripHeight, w, middle);
  graphpaint_->setGeometry(1, 1, std::max(0, w - 2), std::max(0, middle - 2));
  statusBar_->setGeometry(0, h - kStatusBarHeight, w, kStatusBarHeight);
}

void Tgraph::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutParts();
  const TClientSize client{width(), height()};
  // Every resize event clears the expectation. The parts are laid out in all cases, and
  // SkipNextResize is consumed before the own-resize check.
  const bool ownResize = expectedClient_ && *expectedClient_ == client;
  expectedClient_.reset();
  if (uiFlags.SkipNextResize) {
    uiFlags.SkipNextResize = 0;
    return;
  }
  if (ownResize) return;
  FormResize();
}

void Tgraph::FormResize() {
  const TClientSize client{width(), height()};
  // ResizeDrawing may return a different client size. That size is set through ResizeClient, so
  // the resize it causes does not run FormResize again.
  const TResizeResult r = ResizeDrawing(client, remembered_, resizeRun_);
  if (r.normalState && isMaximized()) showNormal();
  if (!(r.client == client)) ResizeClient(r.client);
  RecreateBufferBitmaps();
  ShowPictureSizeInStatusBar();
  ShowRangeInStatusBar();
  if (redrawOnResize_) RedrawAll();
  navigator_.RebuildEquationList();
  if (doc.Dimension == kSpace && host) host->SpaceDrawingResized();
  RangeFormBookkeeping();
}

void Tgraph::RangeFormBookkeeping() {
  const platform::ScreenRect area = screen_.geometry();
  if (doc.Dimension != kSpace) {
    // The plane graph counts as full size when its frame is at least the screen's width or its
    // client is back at the creation size. Full size closes an open view-settings window and
    // remembers that it did so.
    graphAtFullSize_ = frameGeometry().width() >= area.width || TClientSize{width(), height()} == remembered_;
    if (graphAtFullSize_) {
      reopenRangeForm_ = false;
      if (host && host->ViewSettingsOpen()) {
        rangeFormClosedForFullSize_ = true;
        host->CloseViewSettings();
      }
    }
  }
  // Only the window this closed comes back.
  if (reopenRangeForm_ && rangeFormClosedForFullSize_) {
    rangeFormClosedForFullSize_ = false;
    navigator_.zahyouClick();
  }
  // Once the drawing is back at its creation size, or the graph drops below screen width, the
  // closed view-settings window may open again on the next pass.
  if (TClientSize{doc.GraphWidth, doc.GraphHeight} == initialDrawing_) reopenRangeForm_ = true;
  if (graphAtFullSize_ && width() < area.width) {
    graphAtFullSize_ = false;
    reopenRangeForm_ = true;
  }
}

// A disabled window drops its keys in the base handler, so the key is taken before it.
bool Tgraph::event(QEvent* event) {
  // Escape is consumed only while a macro runs; every other event goes to the base handler.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      settings.MacroRunning) {
    Macros().StopMacro();
    return true;
  }
  return QWidget::event(event);
}

void Tgraph::closeEvent(QCloseEvent* event) {
  // A declined quit warning ignores the close, and the program keeps running. Sound slots are
  // freed only when confirmation was required.
  if (modes.CloseNeedsConfirm && !ShowWarning(WarningCode::QuitProgram)) {
    event->ignore();
    return;
  }
  // Only a close that goes ahead leaves a running animation.
  modes.AnimationMode = kAnimationNone;
  if (modes.CloseNeedsConfirm) FreeSoundSlots(1);
  event->accept();
  if (host) host->QuitProgram();
}
