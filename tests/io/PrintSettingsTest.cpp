// The print settings window's logic: the default width, the paper texts, the changes it
// refuses, the title font, the printer setup, and the preview's pixels.
#include <gtest/gtest.h>

#include <array>

#include "PrintFixture.h"
#include "formula/FormulaHost.h"
#include "io/PrintSettingsModel.h"
#include "platform/Sjis.h"
#include "support/FakeDialogs.h"
#include "support/FakePrinterService.h"

namespace {

// Counts how often the settings window stops the animation timer, so the tests can tell whether an
// opening is treated as the first.
class CountingShell final : public FormulaHost {
 public:
  void StopAnimationTimer() override { ++timerStops; }
  int timerStops = 0;
};

class PrintSettingsTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    // The shell must be the formula host while the window opens; TearDown removes it again before
    // the fixture and its shell are destroyed.
    SetFormulaHost(&shell);
  }
  void TearDown() override {
    SetFormulaHost(nullptr);
    PrintTest::TearDown();
  }
  // The fake printer's page size in pixels, which the next opening or setup reads.
  void Page(int width, int height) {
    printer.width = width;
    printer.height = height;
  }
  // The window opened: created and shown.
  const PrintControls& Open() {
    // Creation comes before showing, and the controls are read only after both, as the window
    // would show them.
    model.FormCreate();
    model.FormShow();
    return model.Controls();
  }
  gfx::Color PreviewPixel(int x, int y) const { return model.Preview().Pixel(x, y); }

  CountingShell shell;
  platform::FakePrinterService printer;
  PrintSettingsModel model{printer};
};

// The cases fit the shorter side less 500, rounded down to a multiple of 500: 2480 gives 1980 and
// so 1500, 1499 gives 999 and so 500. For 999 the function gives 0, but the window shows 500, its
// smallest width.
TEST_F(PrintSettingsTest, TheFirstOpeningTakesTheShorterSideLess500) {
  struct Case {
    int shorter, width, shown;
  };
  for (const Case c : {Case{1000, 500, 500}, {1499, 500, 500}, {2480, 1500, 1500}, {4960, 4000, 4000},
                       {999, 0, 500}}) {
    SCOPED_TRACE(c.shorter);
    EXPECT_EQ(DefaultPictureWidthFor(c.shorter, c.shorter + 1000), c.width);
    EXPECT_EQ(DefaultPictureWidthFor(c.shorter + 1000, c.shorter), c.width);
    // Each case sets the flag again, so every opening in the loop counts as a first one, and the
    // opening clears it.
    settings.PrintFormFirstShow = 1;
    Page(c.shorter, 2 * c.shorter);
    EXPECT_EQ(Open().pictureWidth, c.shown);
    EXPECT_EQ(settings.PrintFormFirstShow, 0);
  }
  // One timer stop per first opening; the two later openings below add none.
  EXPECT_EQ(shell.timerStops, 5);
  // Later openings keep the width chosen.
  Page(2480, 3508);
  Open();
  model.PsizeChange(1200);
  EXPECT_EQ(Open().pictureWidth, 1200);
  EXPECT_EQ(shell.timerStops, 5);
}

TEST_F(PrintSettingsTest, PaperNameOrientationAndSizes) {
  struct Case {
    platform::PaperKind paper;
    platform::Orientation orientation;
    const char* text;
  };
  using platform::Orientation;
  using platform::PaperKind;
  for (const Case c : {Case{PaperKind::A4, Orientation::Portrait, "A4 縦"},
                       {PaperKind::B4, Orientation::Landscape, "B4 横"},
                       {PaperKind::A6, Orientation::Portrait, "A6 縦"},
                       {PaperKind::Other, Orientation::Landscape, "その他 横"}}) {
    printer.paperKind = c.paper;
    printer.orient = c.orientation;
    EXPECT_EQ(Open().paper, c.text);
  }
  // The graph is 400 x 300, so a width of 1000 prints 750 high; the largest width is the page
  // width less 10, and the position limits are the page's own sides.
  Page(4960, 7016);
  settings.PrintSettings.PictureWidth = 1000;
  const PrintControls& c = Open();
  EXPECT_EQ(c.pageSize, "4960×7016ﾋﾟｸｾﾙ");
  EXPECT_EQ(c.printedHeight, "×750ﾋﾟｸｾﾙ");  // the graph is 400 x 300
  EXPECT_EQ(c.pictureWidthMax, 4950);
  EXPECT_EQ(c.leftMax, 4960);
  EXPECT_EQ(c.topMax, 7016);
  EXPECT_EQ(c.copies, 1);
}

TEST_F(PrintSettingsTest, ChangesThatWouldLeaveThePageAreRefused) {
  // A square graph makes the printed height equal the width, so the sums in this test are simple.
  View(-5, 5, -5, 5, 400, 400);
  Page(2000, 3000);
  settings.PrintFormFirstShow = 0;
  settings.PrintSettings.PictureWidth = 1000;
  settings.PrintSettings.PictureTop = 200;
  Open();
  model.gamenleftChange(1000);
  EXPECT_EQ(model.Controls().left, 1000);
  EXPECT_EQ(settings.PrintSettings.PictureLeft, 1000);
  // Left 1001 plus width 1000 passes the 2000-pixel page, so both the box and the setting keep
  // 1000.
  model.gamenleftChange(1001);
  EXPECT_EQ(model.Controls().left, 1000);
  EXPECT_EQ(settings.PrintSettings.PictureLeft, 1000);

  model.PsizeChange(1010);  // 1000 + 1010 > 2000
  EXPECT_EQ(model.Controls().pictureWidth, 1000);
  model.gamenleftChange(0);
  model.PsizeChange(1500);
  EXPECT_EQ(model.Controls().pictureWidth, 1500);
  EXPECT_EQ(model.Controls().printedHeight, "×1500ﾋﾟｸｾﾙ");
  model.PsizeChange(100);  // held at the smallest width
  EXPECT_EQ(settings.PrintSettings.PictureWidth, 500);

  model.gamentopChange(2500);  // 2500 + 500 = 3000 still fits
  EXPECT_EQ(model.Controls().top, 2500);
  // At top 2500, a width of 510 would end at 3010, past the 3000-pixel page, so 500 stays.
  model.PsizeChange(510);
  EXPECT_EQ(model.Controls().pictureWidth, 500);
}

TEST_F(PrintSettingsTest, TheTitleFontChangesOnlyWhenTheDialogIsConfirmed) {
  platform::FakeDialogs dialogs;
  const Tlfont before = settings.PrintSettings.TitleFont;
  Open();
  // With no font answer queued, the fake dialog counts as cancelled; it was still opened with the
  // current title font.
  model.Button4Click(dialogs);  // cancelled
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].font.face, "ＭＳ 明朝");
  EXPECT_EQ(dialogs.calls[0].font.size, 12);
  EXPECT_EQ(settings.PrintSettings.TitleFont, before);

  dialogs.fontAnswers.push_back(platform::FontChoice{"ＭＳ ゴシック", 20, 0x0000FF, 1});
  model.Button4Click(dialogs);
  // The chosen face is stored in its Shift JIS form, together with size, colour and style.
  EXPECT_EQ(settings.PrintSettings.TitleFont, (Tlfont{sj("ＭＳ ゴシック"), 20, 0x0000FF, 1}));
}

TEST_F(PrintSettingsTest, AnotherPageSizeFromTheSetupStartsOverWithItsDefaultWidth) {
  Page(4960, 7016);
  Open();
  model.PsizeChange(1200);
  printer.setupAnswers.push_back({true, 4960, 7016, platform::PaperKind::A4, platform::Orientation::Portrait});
  // The same page size keeps the width the user chose.
  model.prinsetupClick();
  EXPECT_EQ(model.Controls().pictureWidth, 1200);
  printer.setupAnswers.push_back({true, 7016, 4960, platform::PaperKind::A4, platform::Orientation::Landscape});
  // A landscape page of another size starts over: its shorter side 4960 gives a default of 4000,
  // and the left limit becomes the new width, 7016.
  model.prinsetupClick();
  EXPECT_EQ(model.Controls().pictureWidth, 4000);
  EXPECT_EQ(model.Controls().paper, "A4 横");
  EXPECT_EQ(model.Controls().leftMax, 7016);
  // No setup answer is queued, so the setup counts as cancelled and nothing changes.
  model.prinsetupClick();  // cancelled
  EXPECT_EQ(model.Controls().pictureWidth, 4000);
}

// A picture placed for A4 portrait is brought back onto a smaller landscape page, as the
// position boxes' own check keeps it, and so is the title; the job prints what is shown.
TEST_F(PrintSettingsTest, AfterAChangeOfPaperThePictureIsBroughtBackOntoThePage) {
  View(-5, 5, -5, 5, 400, 400);
  Page(4960, 7016);
  Open();
  model.PsizeChange(2500);
  model.gamenleftChange(2400);
  model.gamentopChange(1000);
  model.TitleleftChange(4900);
  model.TitleTopChange(5000);
  ASSERT_EQ(model.Controls().left + model.Controls().pictureWidth, 4900);

  printer.setupAnswers.push_back({true, 4760, 3334, platform::PaperKind::A5, platform::Orientation::Landscape});
  // The A5 landscape page is 4760 x 3334. Its default width is 3334 - 500 = 2834, rounded down to
  // 2500. The picture is then moved back to 4760 - 2500 = 2260 and 3334 - 2500 = 834, and the
  // title is held at the page's far edges.
  model.prinsetupClick();
  const PrintControls& c = model.Controls();
  EXPECT_EQ(c.pictureWidth, 2500);  // the new page's default width
  EXPECT_EQ(c.left, 4760 - 2500);
  EXPECT_EQ(c.top, 3334 - 2500);
  EXPECT_EQ(c.titleLeft, 4760);
  EXPECT_EQ(c.titleTop, 3334);
  const TPrintSettings& p = settings.PrintSettings;
  EXPECT_EQ((std::array{p.PictureLeft, p.PictureTop, p.TitleLeft, p.TitleTop}), (std::array{2260, 834, 4760, 3334}));
  // The job request uses the positions brought back onto the page, not the ones set for A4.
  const PrintJobRequest job = model.JobRequest();
  EXPECT_EQ((std::array{job.left, job.top}), (std::array{2260, 834}));
  // In the preview the picture ends on the page's last row (3334 / 4760 * 200 = 140).
  EXPECT_EQ(PreviewPixel(100, 139), 0u);
  int below = 0;
  for (int y = 140; y < kPreviewSize; ++y)
    for (int x = 0; x < kPreviewSize; ++x) below += PreviewPixel(x, y) != 8421504u;
  EXPECT_EQ(below, 0);
}

TEST_F(PrintSettingsTest, PreviewShowsThePageThePictureAndTheTitle) {
  // The longer side of 4000 maps to the 200-pixel preview. The picture is 1000 x 750 at (0, 200),
  // which gives (0, 10) to (50, 47.5). The title at (1400, 3000) gives (70, 150).
  Page(2000, 4000);  // 1/20 of the page
  settings.PrintSettings.PictureWidth = 1000;  // (0, 10) to (50, 48) in the preview
  settings.PrintSettings.PictureLeft = 0;
  settings.PrintSettings.PictureTop = 200;
  settings.PrintSettings.TitleLeft = 1400;
  settings.PrintSettings.TitleTop = 3000;
  Open();
  EXPECT_EQ(PreviewPixel(150, 10), 8421504u);  // beside the page
  EXPECT_EQ(PreviewPixel(80, 190), 0xFFFFFFu);  // on the page
  EXPECT_EQ(PreviewPixel(0, 10), 0u);            // the picture's border
  int hatch = 0;
  for (int y = 11; y < 47; ++y)
    for (int x = 1; x < 49; ++x) hatch += PreviewPixel(x, y) == 0xFF0000;
  EXPECT_GT(hatch, 100);
  EXPECT_NE(PreviewPixel(71, 151), 0x0000FFu);  // no title

  // Only a title with text draws its box in the preview.
  model.titleChange("Title");
  EXPECT_EQ(PreviewPixel(71, 151), 0x0000FFu);  // the title's box from (70, 150)
  EXPECT_EQ(PreviewPixel(69, 151), 0xFFFFFFu);

  // After ShowPrinting, the test counts pixels of that colour in the band just below the picture.
  model.ShowPrinting();
  int red = 0;
  for (int y = 50; y < 70; ++y)
    for (int x = 30; x < 80; ++x) red += PreviewPixel(x, y) == 0x0000FF;
  EXPECT_GT(red, 20);
}

TEST_F(PrintSettingsTest, APdfIsAskedForAtEveryJobFromTheLastOne) {
  platform::FakeDialogs dialogs;
  Open();
  // When the output goes to a printer, ChooseOutputFile succeeds without a dialog.
  EXPECT_TRUE(model.ChooseOutputFile(dialogs));  // a printer: nothing to ask
  EXPECT_TRUE(dialogs.calls.empty());
  printer.toFile = true;
  // With no answer queued the file dialog counts as cancelled, so the job must not go on; the
  // first dialog starts with an empty name.
  EXPECT_FALSE(model.ChooseOutputFile(dialogs));
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].file.title, "印刷するPDFファイル名の設定");
  EXPECT_EQ(dialogs.calls[0].file.filter, "PDF|*.pdf");
  EXPECT_EQ(dialogs.calls[0].file.fileName, "");
  dialogs.fileAnswers.push_back(std::filesystem::path("/tmp/graph.pdf"));
  EXPECT_TRUE(model.ChooseOutputFile(dialogs));
  EXPECT_EQ(printer.pdfFile, "/tmp/graph.pdf");
  EXPECT_FALSE(model.ChooseOutputFile(dialogs));  // asked again, and cancelled
  ASSERT_EQ(dialogs.calls.size(), 3u);
  // The next dialog starts from the folder and name of the last file chosen.
  EXPECT_EQ(dialogs.calls[2].file.folder, "/tmp");
  EXPECT_EQ(dialogs.calls[2].file.fileName, "graph.pdf");
}

TEST_F(PrintSettingsTest, TheJobTakesTheControlsAndTheChoicesAreKept) {
  Open();
  model.subsegClick(2);
  model.rangedensityClick(0);
  model.printcolorClick(1);
  model.wakuCheckClick(false);
  // 5000 copies are held at kMaxCopies.
  model.maisuuChange(5000);
  model.titleChange("T");
  const PrintJobRequest r = model.JobRequest();
  EXPECT_EQ(r.thickness, 2);
  EXPECT_EQ(r.density, 0);
  EXPECT_EQ(r.colorMode, 1);
  EXPECT_FALSE(r.frame);
  EXPECT_EQ(r.copies, kMaxCopies);
  EXPECT_EQ(r.title, "T");
  EXPECT_EQ(r.pictureWidth, settings.PrintSettings.PictureWidth);
  // The next opening starts from them.
  PrintSettingsModel next(printer);
  next.FormCreate();
  next.FormShow();
  EXPECT_EQ(next.Controls().thickness, 2);
  EXPECT_EQ(next.Controls().density, 0);
  EXPECT_EQ(next.Controls().colorMode, 1);
  EXPECT_FALSE(next.Controls().frame);
  EXPECT_EQ(next.Controls().copies, 1);
}

}  // namespace
