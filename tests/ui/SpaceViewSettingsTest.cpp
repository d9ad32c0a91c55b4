/*
 * Tests the space view settings in two layers. SpaceViewSettingsModel is driven directly over a
 * space document with one surface, and a RedrawHost counts the redraws it causes. The Thanni3d
 * window is opened as the running program opens it, from the navigator's screen-settings button,
 * and its named child controls are driven. The model tests check that reading the controls changes
 * nothing, that each switch writes its field with a whole redraw, and that divisions and draw mode
 * resample and repaint the surface. The window tests check when and where it opens, that the
 * navigator waits while it is open, and that closing frees it and stops the timer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>

#include "platform/Sjis.h"
#include "render/RedrawHost.h"
#include "render/SpaceFixture.h"
#include "render/SurfaceGrid.h"
#include "support/FakeDialogs.h"
#include "ui/ProgramWindowsFixture.h"
#include "ui/SpaceViewSettingsModel.h"
#include "ui/Thanni3d.h"

namespace {

// The model over a space document with a surface, its redraws counted.
class SpaceViewSettings : public SpaceTest {
 protected:
  void SetUp() override {
    SpaceTest::SetUp();
    AddSurface("x*y/3", 0xFF0000);
    // The host goes in last, so the counters start at zero when each test body begins.
    SetRedrawHost(&redraws);
  }
  // Every whole redraw asks the view-settings window for its texts; every redraw, whole
  // or of the graph, ends with the composite copied to the window.
  struct Redraws : RedrawHost {
    // A whole redraw bumps both counters and a graph-only redraw bumps copies alone.
    int all = 0, copies = 0;
    void RefreshRangeForm() override { ++all; }
    void CopyBufferToGraph(gfx::CopyMode) override { ++copies; }
  } redraws;
  SpaceViewSettingsModel model;
  const int& allRedraws = redraws.all;
  // Copies minus whole redraws: for example, 14 whole redraws give 14 copies and 14 refreshes, so
  // 0 graph-only redraws.
  int GraphRedraws() const { return redraws.copies - redraws.all; }
};

TEST_F(SpaceViewSettings, ControlsShowTheSettingsWithoutChangingThem) {
  // The control shows 20 for a stored 25, and reading the controls leaves the document at 25.
  doc.SurfaceGridN = 25;  // as a file may hold it
  doc.AxisWidth = 3;
  modes.OutputColorMode = kOutputBlackAndWhite;
  doc.SpaceColorsNotInverted = 0;
  doc.PointLabelFontCustom = 1;
  doc.PointLabelFont.size = 14;
  const SpaceViewSettingsControls c = SpaceViewSettingsModel::Controls(1024);
  EXPECT_EQ(c.divisions, 20);
  EXPECT_EQ(doc.SurfaceGridN, 25);
  EXPECT_TRUE(c.thickAxes);   // anything but 1
  EXPECT_FALSE(c.grey);       // black and white is not grey
  // Shown as inverted because SpaceColorsNotInverted is 0.
  EXPECT_TRUE(c.inverted);
  EXPECT_TRUE(c.pointFontCustom);
  EXPECT_EQ(c.pointFontSize, 14);
  EXPECT_EQ(c.drawingSize, kSide);
  EXPECT_EQ(c.drawingSizeMax, 1024);
  // The maximum drawing size is the size passed in, capped at 2000: 1024 gives 1024, and 3000
  // gives 2000.
  EXPECT_EQ(SpaceViewSettingsModel::Controls(3000).drawingSizeMax, 2000);
  EXPECT_EQ(GraphRedraws() + allRedraws, 0);
}

TEST_F(SpaceViewSettings, EachSwitchWritesItsSettingAndRedrawsEverything) {
  using S = SpaceViewSwitch;
  // Each row is a switch, a getter for the field it writes, and that field's values when on and
  // off. Inverted stores 0 when on because the field says "not inverted", ThickAxes turns into
  // width 2 or 1, and Grey turns into grey or colour output.
  struct Row {
    S which;
    std::function<int()> setting;
    int on, off;
  } rows[] = {
      {S::RangeBox, [] { return doc.RangeBoxShown; }, 1, 0},
      {S::Inverted, [] { return doc.SpaceColorsNotInverted; }, 0, 1},
      {S::FrontBack, [] { return settings.DistinguishFrontBack; }, 1, 0},
      {S::Perpendiculars, [] { return doc.PointPerpendicularsShown; }, 1, 0},
      {S::Axes, [] { return doc.Axes3DShown; }, 1, 0},
      {S::ThickAxes, [] { return doc.AxisWidth; }, 2, 1},
      {S::Grey, [] { return modes.OutputColorMode; }, kOutputGrey, kOutputColour},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.which));
    model.SetSwitch(r.which, true);
    EXPECT_EQ(r.setting(), r.on);
    // The array follows the order of SpaceViewSwitch, so the switch's integer value indexes its
    // control.
    const bool controlShowsIt = [&] {
      const SpaceViewSettingsControls c = SpaceViewSettingsModel::Controls(1024);
      const bool shown[] = {c.rangeBox, c.inverted, c.frontBack, c.perpendiculars, c.axesShown, c.thickAxes, c.grey};
      return shown[static_cast<int>(r.which)];
    }();
    EXPECT_TRUE(controlShowsIt);
    model.SetSwitch(r.which, false);
    EXPECT_EQ(r.setting(), r.off);
  }
  // Seven switches, each set on and then off, make 14 whole redraws and no graph-only ones.
  EXPECT_EQ(allRedraws, 14);
  EXPECT_EQ(GraphRedraws(), 0);
  // Asking 50 for the axis font stores 40; each font size change adds one whole redraw, giving 16.
  model.SetAxisFontSize(50);
  model.SetPointFontSize(20);
  EXPECT_EQ(doc.GraphFont.size, 40);
  EXPECT_EQ(doc.PointLabelFont.size, 20);
  EXPECT_EQ(allRedraws, 16);
}

TEST_F(SpaceViewSettings, DivisionsAndDrawingStyleResampleTheSurfaces) {
  // The first redraw samples the surface at the default 20 divisions.
  RedrawAll();
  EXPECT_EQ(doc.SurfaceGrid1.n, 20);
  model.SetDivisions(200);
  EXPECT_EQ(doc.SurfaceGridN, 200);
  EXPECT_EQ(doc.SurfaceGrid1.n, 200);
  // Divisions 200 resample at once into a grid of (200+1)^2 = 40401 points.
  EXPECT_EQ(doc.SurfaceGrid1.points.size(), 201u * 201u);
  // A deep copy, so the comparison below is against the picture from before the draw mode changed.
  const QImage painted = CompositeCanvas().Image().copy();
  model.SetDrawMode(0);
  EXPECT_EQ(doc.SurfaceDrawMode, 0);
  EXPECT_NE(CompositeCanvas().Image(), painted);
  model.SetDrawMode(2);
  EXPECT_EQ(doc.SurfaceDrawMode, 2);
}

TEST_F(SpaceViewSettings, PointNamesInTheStandardOrAChosenFont) {
  platform::FakeDialogs dialogs;
  doc.PointLabelFont = Tlfont{"Arial", 12, 0, 0};
  dialogs.fontAnswers.push_back(std::nullopt);
  // A cancelled font dialog returns false, keeps the standard font and causes no redraw.
  EXPECT_FALSE(model.ChoosePointFont(dialogs));
  EXPECT_EQ(doc.PointLabelFontCustom, 0);
  EXPECT_EQ(allRedraws, 0);
  dialogs.fontAnswers.push_back(platform::FontChoice{"ＭＳ 明朝", 18, 0, 1});
  EXPECT_TRUE(model.ChoosePointFont(dialogs));
  // The dialog opened on the current font, and the chosen face is stored in Shift JIS.
  EXPECT_EQ(dialogs.calls.back().font.face, "Arial");
  EXPECT_EQ(doc.PointLabelFont.size, 18);
  EXPECT_EQ(doc.PointLabelFont.name, sj("ＭＳ 明朝"));
  EXPECT_EQ(doc.PointLabelFontCustom, 1);
  EXPECT_TRUE(SpaceViewSettingsModel::Controls(1024).pointFontCustom);
  model.UseStandardPointFont();
  EXPECT_EQ(doc.PointLabelFontCustom, 0);
  // Two whole redraws: one for the chosen font and one for the return to the standard font.
  EXPECT_EQ(allRedraws, 2);
}

// The window in the running program: opened by the navigator's screen settings in space.
class Thanni3dWindow : public ProgramWindowsTest {
 protected:
  // The document is set to space and the graph to 3D before the navigator button is clicked.
  // Processing events between these steps lets queued work finish first.
  void OpenInSpace() {
    Start();
    ShowAndTick();
    doc.Dimension = kSpace;
    Graph()->SwitchTo3D();
    QApplication::processEvents();
    Navigator()->zahyouClick();
    QApplication::processEvents();
    ASSERT_TRUE(SpaceViewSettings());
  }
  template <typename T>
  T* Control(const char* name) {
    // Looks a child up by object name and yields null when no such child exists.
    return SpaceViewSettings()->findChild<T*>(QString::fromUtf8(name));
  }
};

TEST_F(Thanni3dWindow, OpensInSpaceOnlyAndShowsTheSettings) {
  Start();
  ShowAndTick();
  Navigator()->zahyouClick();
  // In the plane, the navigator's button opens no space settings window.
  EXPECT_FALSE(SpaceViewSettings());  // the plane's own window is another
  doc.Dimension = kSpace;
  Graph()->SwitchTo3D();
  doc.SurfaceGridN = 25;
  doc.RangeBoxShown = 1;
  Navigator()->zahyouClick();
  ASSERT_TRUE(SpaceViewSettings());
  EXPECT_TRUE(SpaceViewSettings()->isVisible());
  EXPECT_EQ(SpaceViewSettings()->windowTitle(), QString::fromUtf8("画面設定３Ｄ"));
  QApplication::processEvents();
  // Placed 40 pixels below the navigator's top-left corner, adjusted to the test screen.
  EXPECT_EQ(SpaceViewSettings()->pos(), PlacedOnTestScreen(*SpaceViewSettings(), QPoint(Navigator()->x(), Navigator()->y() + 40)));
  EXPECT_EQ(SpaceViewSettings()->size(), QSize(285, 351));
  EXPECT_EQ(Control<QSpinBox>("bunkatusuu")->value(), 20);
  EXPECT_EQ(doc.SurfaceGridN, 25);
  EXPECT_TRUE(Control<QCheckBox>("sotowaku")->isChecked());
  EXPECT_EQ(Control<QSpinBox>("gsize")->value(), doc.GraphWidth);
  EXPECT_EQ(Control<QSpinBox>("gsize")->maximum(), 1024);
  // Opening the window sets the timer's job to the 3D view step.
  EXPECT_EQ(Timer1().JobCode, job::View3DStep);
  // Asked again, the same window.
  Thanni3d* first = SpaceViewSettings();
  Navigator()->zahyouClick();
  EXPECT_EQ(SpaceViewSettings(), first);
}

TEST_F(Thanni3dWindow, TheNavigatorWaitsWhileItIsOpenAndEscapeClosesIt) {
  OpenInSpace();
  // The navigator stays disabled while the window is open.
  EXPECT_FALSE(Navigator()->isEnabled());
  QTest::keyClick(SpaceViewSettings(), Qt::Key_Escape);
  EXPECT_TRUE(Navigator()->isEnabled());
  // The window is freed by a deferred delete, so its lookup reads null only after those events are
  // delivered.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(SpaceViewSettings());
}

TEST_F(Thanni3dWindow, ControlsChangeTheStyleDivisionsAndColours) {
  OpenInSpace();
  // Each click flips one setting from the state OpenInSpace leaves: grey output, inverted colours,
  // and axis width 2.
  Control<QCheckBox>("grayexpress")->click();
  EXPECT_EQ(modes.OutputColorMode, kOutputGrey);
  Control<QCheckBox>("colorchange")->click();
  EXPECT_EQ(doc.SpaceColorsNotInverted, 0);
  Control<QCheckBox>("zahyouwidth")->click();
  EXPECT_EQ(doc.AxisWidth, 2);
  QSpinBox* divisions = Control<QSpinBox>("bunkatusuu");
  // One step moves the divisions from 20 to 30.
  divisions->stepUp();
  EXPECT_EQ(doc.SurfaceGridN, 30);
  // The first radio button selects draw mode 0.
  SpaceViewSettings()->findChildren<QRadioButton*>()[0]->click();
  EXPECT_EQ(doc.SurfaceDrawMode, 0);
  Control<QSpinBox>("pfontsize")->setValue(16);
  EXPECT_EQ(doc.PointLabelFont.size, 16);
  // "その他" cancelled leaves the standard font down.
  Control<QToolButton>("potfntBt")->click();
  EXPECT_TRUE(Control<QToolButton>("pnrfntBT")->isChecked());
  EXPECT_EQ(doc.PointLabelFontCustom, 0);
}

TEST_F(Thanni3dWindow, SetMakesTheDrawingSquareAndTheFieldFollowsTheWindow) {
  OpenInSpace();
  Control<QSpinBox>("gsize")->setValue(500);
  // The set button makes both sides of the drawing 500. The graph window then becomes 502 wide,
  // while the composite is 500.
  Control<QPushButton>("resize")->click();
  QApplication::processEvents();
  EXPECT_EQ(doc.GraphWidth, 500);
  EXPECT_EQ(doc.GraphHeight, 500);
  EXPECT_EQ(Graph()->width(), 502);
  EXPECT_EQ(CompositeCanvas().Width(), 500);
  // The graph window resized by hand: the field shows the new side.
  Graph()->resize(452, 700);
  QApplication::processEvents();
  EXPECT_EQ(Control<QSpinBox>("gsize")->value(), doc.GraphWidth);
  EXPECT_NE(doc.GraphWidth, 500);
  // Closed, it is freed; the timer is off.
  Timer1().SetEnabled(true);
  SpaceViewSettings()->close();
  EXPECT_FALSE(Timer1().Enabled());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(SpaceViewSettings());
}

}  // namespace
