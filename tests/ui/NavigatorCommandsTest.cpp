/*
 * Drives the navigator's commands end to end and checks what each one does to the document, to
 * files in a temporary folder and to the graph's picture. SetUp registers VexPNG, starts the
 * program and shows it. File dialogs take their answers from a queue filled by Answer, and one
 * with nothing queued behaves as cancelled. A Warnings object, while it lives, clicks through each
 * modal warning and records its code. Pictures are compared through Drawing, files through Read,
 * and messages through the fake dialogs' call log. TearDown clears the serial-saving state before
 * the fixture's own teardown runs.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

#include "NavigatorFixture.h"
#include "ProgramWindowsFixture.h"
#include "WhenModal.h"
#include "animate/CalculusWindows.h"
#include "animate/TValueChange.h"
#include "animate/Tdtangent.h"
#include "animate/Tintegnavi.h"
#include "formula/FigureClassify.h"
#include "formula/FigureTable.h"
#include "formula/FigureTableOperands.h"
#include "formula/Records.h"
#include "io/EquationFileCommands.h"
#include "io/EquationWriter.h"
#include "io/WaveSynthesis.h"
#include "platform/FileAssociation.h"
#include "platform/Picture.h"
#include "platform/ProgramFolder.h"
#include "png/VexPNG.h"
#include "render/DrawToolkitMapping.h"
#include "render/RedrawPipeline.h"
#include "support/FakeDialogs.h"
#include "ui/CanvasView.h"
#include "ui/GraphPopupMenu.h"
#include "ui/PalettePainter.h"
#include "ui/PictureFiles.h"
#include "ui/StatusPanels.h"
#include "ui/Tclpanel.h"
#include "ui/Tcorrectform.h"
#include "ui/Twarning.h"

namespace {

// The demo documents as they sit in the source tree. The demo command's own starting folder is
// checked separately, against ProgramFolder() / "demo".
const std::filesystem::path kDemoFolder = std::filesystem::path(LP_SOURCE_DIR) / "data" / "demo";

// Reads the whole file in binary mode, so line endings and multibyte text compare byte for byte. A
// file that cannot be opened inserts nothing, so the result is an empty string.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Answers every warning that opens while it lives, in order ("no" once the answers run
// out), and records the warnings' codes.
class Warnings {
 public:
  // The timer starts at once and polls every 5 ms. A warning shown by a blocking call runs its own
  // event loop, and the timer fires inside that loop, which is how the click reaches it.
  explicit Warnings(std::deque<bool> answers = {}) : answers_(std::move(answers)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      // Only a visible Twarning counts. Any other modal window is left to its own handler, such as
      // WhenModal.
      auto* w = dynamic_cast<Twarning*>(QApplication::activeModalWidget());
      if (!w || !w->isVisible()) return;
      codes.push_back(w->MessageCode);
      // An exhausted or empty queue answers no. The front answer is popped only when one exists,
      // so extra warnings keep getting no.
      const bool yes = !answers_.empty() && answers_.front();
      if (!answers_.empty()) answers_.pop_front();
      // The click closes the warning. A later warning is then caught on a following tick.
      QTest::mouseClick(yes ? w->YesButton() : w->NoButton(), Qt::LeftButton);
    });
    poll_.start(5);
  }
  std::vector<int> codes;

 private:
  std::deque<bool> answers_;
  // It is declared last, so it is destroyed first. The timer therefore stops before the answers
  // and codes its lambda touches go away.
  QTimer poll_;
};

class NavigatorCommandsTest : public ProgramWindowsTest {
 protected:
  // The program is started and shown only after the base fixture is set up and the PNG format is
  // registered, so pictures can be written and read in every test.
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    RegisterVexPNG();
    Start();
    ShowAndTick();
  }
  void TearDown() override {
    // SerialSave is program-wide. Without this reset, a series left running by one test would go
    // on writing frames during the next test.
    SerialSave = TSerialSaving{};
    ProgramWindowsTest::TearDown();
  }
  std::filesystem::path Path(const std::string& name) const {
    return std::filesystem::path(dir.path().toStdString()) / name;
  }
  // Queued paths are used in order by the next file dialogs.
  void Answer(const std::filesystem::path& file) { dialogs.fileAnswers.push_back(file); }
  // Keeps only the message boxes, in the order they were shown. File dialogs and other calls are
  // skipped.
  std::vector<std::string> Messages() const {
    std::vector<std::string> m;
    for (const auto& c : dialogs.calls)
      if (c.kind == platform::FakeDialogs::Kind::Message) m.push_back(c.text);
    return m;
  }
  const platform::FakeDialogs::Call& LastFileDialog() const {
    // Walks the call log from the newest entry back, so the most recent open or save dialog wins.
    // With none at all it records a failure and returns a static empty call, so the caller can
    // still read its fields.
    for (auto it = dialogs.calls.rbegin(); it != dialogs.calls.rend(); ++it)
      if (it->kind == platform::FakeDialogs::Kind::OpenFile || it->kind == platform::FakeDialogs::Kind::SaveFile)
        return *it;
    static platform::FakeDialogs::Call none;
    ADD_FAILURE() << "no file dialog";
    return none;
  }
  // Cuts the window picture to GraphWidth × GraphHeight from its top-left corner, so comparisons
  // cover only the graph's area.
  QImage Drawing() const { return Graph()->WindowImage().Image().copy(0, 0, doc.GraphWidth, doc.GraphHeight); }
  // The letters of the parameter panel's rows ("hidden" while the panel is).
  std::string PanelRows() const {
    // A row is checked with isVisibleTo the panel rather than isVisible, so the letters are read
    // even while the panel is hidden. A hidden panel still reports "hidden". For example, rows a
    // and c shown give "ac".
    const TValueChange& panel = *Panel();
    std::string shown;
    for (const ParameterRow& row : kParameterRows)
      if (panel.Component(row.panelName)->isVisibleTo(&panel)) shown += row.name;
    return panel.isVisible() ? shown : "hidden";
  }
  // The plane/space switch, confirmed.
  static void SwitchDimension() {
    // Answers yes to the confirmation, so the switch always happens.
    Warnings w({true});
    Navigator()->dimentionClick();
  }
  // A left-button mouse event on the graph's picture, with the buttons held after it.
  static void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QWidget* picture = Graph()->PictureWidget();
    // A move carries no button of its own, as Qt expects, while press and release carry the left
    // button. held is the state after the event, which is why a release passes NoButton.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), picture->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(picture, &event);
  }

  // A fresh folder for each test, removed with the fixture.
  QTemporaryDir dir;
};

// --- documents ---

TEST_F(NavigatorCommandsTest, SavedDocumentsReopenAsTheyWereAndACancelWritesNothing) {
  AddTestEntry(kKindExplicit, {"x^2-1"});
  doc.MemoLines = {sj("メモ")};
  Navigator()->LayoutMemoPanel();
  Navigator()->RebuildEquationList();
  // Taken before any save, so the file written later is compared with the writer's own output for
  // this document.
  const std::string before = WriteEquationFile(0);

  // Nothing is queued, so the dialog is cancelled. The dialog still opens with its title, but the
  // folder stays empty.
  Navigator()->equationsaveClick();  // cancelled
  EXPECT_EQ(LastFileDialog().file.title, "保存する数式ファイル名の設定");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path().toStdString()));

  Answer(Path("one.lpw"));
  Navigator()->equationsaveClick();
  EXPECT_TRUE(Graph()->isEnabled());
  EXPECT_EQ(Read(Path("one.lpw")), before);
  // After a save, the title carries the file's name.
  EXPECT_EQ(Graph()->windowTitle(), QString::fromUtf8("Lumenplotter   [one.lpw]"));

  {
    Warnings w({true});
    // Code 3, answered yes, clears the entries, the memo lines and the memo box. The title returns
    // to the new-document form.
    Navigator()->alldeleteClick();
    EXPECT_EQ(w.codes, std::vector<int>{3});
  }
  EXPECT_EQ(doc.EntryCount, 0);
  EXPECT_TRUE(doc.MemoLines.empty());
  EXPECT_TRUE(Navigator()->Memo()->toPlainText().isEmpty());
  EXPECT_EQ(Graph()->windowTitle(), QString::fromUtf8("Lumenplotter  [新規]"));

  Answer(Path("one.lpw"));
  {
    Warnings w;
    // A new document has nothing to lose, so no warning appears.
    Navigator()->equationLoadClick(false);  // over a new document: no question
    EXPECT_TRUE(w.codes.empty());
  }
  ASSERT_EQ(doc.EntryCount, 1);
  EXPECT_EQ(doc.MemoLines.at(0), sj("メモ"));
  // The open dialog starts in the folder of the last file saved.
  EXPECT_EQ(LastFileDialog().file.folder, std::filesystem::path(dir.path().toStdString()));  // the last file's folder
  Answer(Path("two.lpw"));
  Navigator()->equationsaveClick();
  // Reopening and saving again gives a byte-identical file, so loading loses nothing that saving
  // writes.
  EXPECT_EQ(Read(Path("two.lpw")), Read(Path("one.lpw")));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(NavigatorCommandsTest, OpeningOverAnEditedDocumentAsksFirst) {
  // Copies a demo into the temporary folder, so the test writes only there.
  std::ofstream(Path("other.lpw"), std::ios::binary) << Read(kDemoFolder / "explicit.lpw");
  // Typing in the memo alone marks the document edited.
  QTest::keyClicks(Navigator()->Memo(), "note");  // an edit outside the list
  EXPECT_EQ(doc.MemoLines, std::vector<std::string>{"note"});

  Answer(Path("other.lpw"));
  {
    // Answering no to code 12 leaves the document untouched, with no entries loaded and the memo
    // kept.
    Warnings w({false});
    Navigator()->equationLoadClick(false);
    EXPECT_EQ(w.codes, std::vector<int>{12});
  }
  EXPECT_EQ(doc.EntryCount, 0);
  EXPECT_EQ(doc.MemoLines, std::vector<std::string>{"note"});

  Answer(Path("other.lpw"));
  {
    // Answering yes loads the file's three entries.
    Warnings w({true});
    Navigator()->equationLoadClick(false);
    EXPECT_EQ(w.codes, std::vector<int>{12});
  }
  EXPECT_EQ(doc.EntryCount, 3);
  // A loaded document counts as edited.
  Answer(Path("other.lpw"));
  // Opening again asks again, because the loaded document already counts as edited.
  Warnings w({false});
  Navigator()->equationLoadClick(false);
  EXPECT_EQ(w.codes, std::vector<int>{12});
}

TEST_F(NavigatorCommandsTest, TheDemoCommandStartsInTheDemoFolderBesideTheProgram) {
  // The demo command ignores this folder. The plain open command starts in it, as the last check
  // shows.
  GraphFolders.Demo = "/somewhere/else";
  Navigator()->equationLoadClick(true);
  const platform::FileDialogRequest& r = LastFileDialog().file;
  EXPECT_EQ(r.folder, platform::ProgramFolder() / "demo");
  EXPECT_EQ(r.title, "読み込む数式ファイル名の設定");
  EXPECT_EQ(r.filter, "数式|*.lpw");
  Navigator()->equationLoadClick(false);
  EXPECT_EQ(LastFileDialog().file.folder, "/somewhere/else");
}

// The demos double as fixtures: each opens without a message (its macro compiles), every
// entry it shows is seen on the graph at the program's own size (hiding it changes the
// picture), and the demo folder's page lists it.
TEST_F(NavigatorCommandsTest, EveryDemoDocumentLoadsWithoutAMessageAndEachEntryDraws) {
  // Each demo's file name must appear in bold on this page.
  const std::string demoPage = Read(kDemoFolder / "external.html");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kDemoFolder)) {
    if (entry.path().extension() != ".lpw") continue;
    ++files;
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_NE(demoPage.find("<b>" + entry.path().filename().string() + "</b>"), std::string::npos);
    // Loaded directly, with no dialog and no question asked.
    const EquationFileResult result = LoadEquationFile(entry.path());
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(result.message.empty());
    EXPECT_GT(doc.EntryCount, 0);
    EXPECT_FALSE(doc.MemoLines.empty());
    const QImage whole = Drawing();
    // Entries are numbered from 1 to EntryCount. Each shown entry is hidden in turn and the graph
    // redrawn in full, and the picture must then differ from the whole.
    for (int i = 1; i <= doc.EntryCount; ++i) {
      Tfuncprop& e = doc.FigureTable[i];
      if (!e.shown) continue;
      e.shown = 0;
      // Forces the background to be drawn again as well, so the hidden entry cannot stay behind on
      // it.
      doc.BackgroundDirty = 1;
      RedrawAll();
      EXPECT_TRUE(Drawing() != whole) << "entry " << i << ": " << sjis::ToUtf8(e.texts[0]);
      // Restored without a redraw. The next hide redraws with this entry back in place.
      e.shown = 1;
    }
    // A document saved during a calculus animation opens its window; the next opens alone,
    // as the navigator's open command closes it first.
    CloseCalculusWindow();
    CloseTangentNavi();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Guards against the loop passing trivially on a missing or emptied folder.
  EXPECT_GE(files, 16);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(NavigatorCommandsTest, SwitchingBetweenPlaneAndSpaceAsksAndKeepsTheCommonEntries) {
  AddTestEntry(kKindExplicit, {"x"});
  AddTestEntry(kKindParametric, {"t", "t", "0", "1"});
  Navigator()->RebuildEquationList();
  // One button serves both directions. Its label names the dimension it will switch to.
  QToolButton* button = Navigator()->ToolButton("dimention");
  {
    // Answering no to code 13 keeps the plane and both entries.
    Warnings w({false});
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(w.codes, std::vector<int>{13});
  }
  EXPECT_EQ(doc.Dimension, kPlane);
  EXPECT_EQ(doc.EntryCount, 2);
  {
    // Answering yes moves to space. Only the parametric entry survives, so the table holds one
    // entry.
    Warnings w({true});
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(w.codes, std::vector<int>{13});
  }
  EXPECT_EQ(doc.Dimension, kSpace);
  ASSERT_EQ(doc.EntryCount, 1);
  EXPECT_EQ(doc.FigureTable[1].kind, kKindParametric);
  EXPECT_EQ(button->text(), "2D");
  EXPECT_EQ(Navigator()->MenuItem("dimtran1")->text(), QString::fromUtf8(" Plot2Dに変更"));
  // In space, the menu item and the buttons that serve only the plane are hidden.
  EXPECT_FALSE(Navigator()->MenuItem("dif")->isVisible());
  EXPECT_FALSE(Navigator()->ToolButton("loadpicture")->isVisibleTo(Navigator()));
  EXPECT_FALSE(Navigator()->ToolButton("intervalBT")->isVisibleTo(Navigator()));
  {
    Warnings w({true});
    // The way back asks with code 14. The interval button then returns.
    Navigator()->dimentionClick();
    EXPECT_EQ(w.codes, std::vector<int>{14});
  }
  EXPECT_EQ(doc.Dimension, kPlane);
  EXPECT_EQ(button->text(), "3D");
  EXPECT_TRUE(Navigator()->ToolButton("intervalBT")->isVisibleTo(Navigator()));
}

// The sphere goes with the switch and leaves its centre alone in the plane, drawn as a
// hollow marker whose middle stays white: there the point is picked and dragged.
TEST_F(NavigatorCommandsTest, ASphereCentreDraggedInSpaceIsPickedAndDraggedInThePlane) {
  // The point and the sphere are made in space, and the drag happens there.
  SwitchDimension();
  ASSERT_EQ(doc.Dimension, kSpace);
  AddTestPoint('B', {"1", "1", "B", "0"});
  AddTestFigure(kSphere, {"B", "1"});
  const int letter = 2;  // B
  // Looks the entry up through the letter each time, because the switch rebuilds the table and the
  // point's entry number can change.
  auto point = [letter]() -> Tfuncprop& { return doc.FigureTable[doc.PointLetterEntry[letter]]; };
  point().option64 = 2;  // hollow, as the navigator adds points
  // Reclassifies the point after its option changes.
  ClassifyFigure(point());
  Navigator()->RebuildEquationList();
  RedrawAll();
  // Projects a space point to window pixels. ProjectRecordPoint gives world u and v, which
  // WorldToScreenX and WorldToScreenY then map to the screen.
  auto seen = [](Extended x, Extended y, Extended z) {
    TSpacePoint p;
    p.x = x, p.y = y, p.z = z;
    Extended u = 0, v = 0;
    EXPECT_TRUE(ProjectRecordPoint(p, u, v));
    return QPoint(WorldToScreenX(u), WorldToScreenY(v));
  };
  const QPoint from = seen(1, 1, 0), to = seen(1.5L, -1.5L, 0);
  // A move with no button first, so the point is under the cursor before the press. It is then
  // dragged from (1, 1, 0) to (1.5, -1.5, 0).
  SendMouse(QEvent::MouseMove, from, Qt::NoButton);
  SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
  SendMouse(QEvent::MouseMove, to, Qt::LeftButton);
  SendMouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
  // The dragged coordinates are written back as text with two decimals.
  ASSERT_EQ(point().texts[0], "1.50");
  ASSERT_EQ(point().texts[1], "-1.50");

  // Back in the plane, the sphere is gone and only its centre remains.
  SwitchDimension();
  ASSERT_EQ(doc.EntryCount, 1);
  // The marker's box leaves out its right and bottom edge: its middle is up and left of
  // the point's pixel, and nothing is drawn about it.
  const QPoint at(WorldToScreenX(1.5L) - 1, WorldToScreenY(-1.5L) - 1);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) ASSERT_EQ(CompositeCanvas().Pixel(at.x() + dx, at.y() + dy), gfx::kWhite);
  SendMouse(QEvent::MouseMove, at, Qt::NoButton);
  // Hovering the white middle still finds the point. The hover label shows, and the drag target is
  // the point's entry.
  EXPECT_TRUE(Graph()->Label6()->isVisible());
  EXPECT_EQ(uiFlags.DragTarget[0], doc.PointLetterEntry[letter]);
  SendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
  // Dragging 50 pixels straight up changes y and leaves x at 1.50.
  SendMouse(QEvent::MouseMove, at + QPoint(0, -50), Qt::LeftButton);
  SendMouse(QEvent::MouseButtonRelease, at + QPoint(0, -50), Qt::NoButton);
  EXPECT_EQ(point().texts[0], "1.50");
  EXPECT_NE(point().texts[1], "-1.50");
}

// The switch removes the entries the other dimension cannot show, and with them maybe the
// uses of parameters: the panel keeps the rows of those still in use and goes without any.
TEST_F(NavigatorCommandsTest, AfterTheSwitchTheParameterPanelListsTheParametersStillInUse) {
  TValueChange& panel = *Panel();
  // Reads the rows through the fixture, so each check sees the panel as it is now.
  auto rows = [this] { return PanelRows(); };
  // As after an entry: the entry window hid the panel, the navigator shows it.
  auto entered = [&panel](int kind, std::initializer_list<const char*> texts) {
    AddTestEntry(kind, texts);
    Navigator()->RebuildEquationList();
    panel.hide();
    panel.ShowParameterForm();
  };
  entered(kKindExplicit, {"b*x"});
  entered(kKindParametric, {"t", "a*t", "0", "1"});
  // b comes from the plane line and a from the parametric curve.
  ASSERT_EQ(rows(), "ab");
  SwitchDimension();  // y = b*x has no place in space
  EXPECT_EQ(rows(), "a");
  // In space, c*x*y is a surface, so c joins a.
  entered(kKindExplicit, {"c*x*y"});
  ASSERT_EQ(rows(), "ac");
  SwitchDimension();  // nor the surface in the plane
  EXPECT_EQ(rows(), "a");

  // Rewriting the parametric's second text drops its only use of a.
  doc.FigureTable[KindGroupStart(kKindParametric)].texts[1] = "t";
  entered(kKindExplicit, {"d*x"});
  ASSERT_EQ(rows(), "d");
  // d*x leaves with the plane and the parametric uses no parameter, so the panel closes.
  SwitchDimension();
  EXPECT_EQ(rows(), "hidden");
  // The busy flag of the value timer is clear after the switch.
  EXPECT_EQ(uiFlags.ValueTimerBusy, 0);  // closing the view settings brings back nothing
  entered(kKindExplicit, {"d*x*y"});
  ASSERT_EQ(rows(), "d");
  SwitchDimension();
  EXPECT_EQ(rows(), "hidden");
}

// A deletion, or a new document, can take the last uses of parameters: the panel lists the
// parameters still in use and goes without any, and "P" shows exactly those.
TEST_F(NavigatorCommandsTest, AfterADeletionOrANewDocumentTheParameterPanelListsTheParametersInUse) {
  // Clicks the delete button of the given 1-based entry, 9 pixels in from its left edge and 10
  // down from the row's top. Warning code 5 is answered yes.
  auto deleteRow = [](int entry) {
    Warnings w({true});
    const TListRow row = Navigator()->Model().List().entries.at(static_cast<size_t>(entry - 1)).row;
    const int left = Navigator()->Model().Layout.DeleteButtonLeft();
    QTest::mouseClick(Navigator()->TextImage(), Qt::LeftButton, {}, QPoint(left + 9, row.top + 10));
    EXPECT_EQ(w.codes, std::vector<int>{5});
  };
  // The last use deleted: the panel closes, and "P" shows it without rows.
  auto deleteLastUse = [&](int entry) {
    deleteRow(entry);
    EXPECT_EQ(PanelRows(), "hidden");
    Navigator()->paraBTClick();
    EXPECT_EQ(PanelRows(), "");
  };
  AddTestEntry(kKindExplicit, {"a*x"});
  AddTestEntry(kKindExplicit, {"b*x+c"});
  Navigator()->RefreshAfterEdit();
  // a*x and b*x+c use a, b and c.
  ASSERT_EQ(PanelRows(), "abc");
  // Deleting a*x leaves "bc". The remaining entry then becomes entry 1, and deleting it takes the
  // last uses.
  deleteRow(1);
  EXPECT_EQ(PanelRows(), "bc");
  deleteLastUse(1);

  // The demo's parabola y = ax², the only use of a, deleted with the panel up.
  ASSERT_TRUE(LoadEquationFile(kDemoFolder / "points.lpw").ok);
  Navigator()->paraBTClick();
  ASSERT_EQ(PanelRows(), "a");
  ASSERT_EQ(doc.FigureTable[1].texts[0], "ax^2");
  deleteLastUse(1);

  // A new document: a point uses no parameter; the next entry's parameter has its new value.
  ASSERT_TRUE(LoadEquationFile(kDemoFolder / "parameter.lpw").ok);
  Navigator()->paraBTClick();
  ASSERT_EQ(PanelRows(), "apq");
  {
    // The new document closes the panel, and a plain point brings no parameter back.
    Warnings w({true});
    Navigator()->alldeleteClick();
  }
  EXPECT_EQ(PanelRows(), "hidden");
  AddTestPoint('A', {"1", "1"});
  Navigator()->RefreshAfterEdit();
  EXPECT_EQ(PanelRows(), "hidden");
  Navigator()->paraBTClick();
  EXPECT_EQ(PanelRows(), "");
  // The first entry that uses p brings its row back.
  AddTestEntry(kKindExplicit, {"p*x"});
  Navigator()->RefreshAfterEdit();
  EXPECT_EQ(PanelRows(), "p");
  // The panel's values are indexed by a parameter's position in kParameterRows, so p's index is
  // found first.
  const auto p =
      std::find_if(kParameterRows.begin(), kParameterRows.end(), [](const ParameterRow& r) { return r.letter == 'p'; });
  EXPECT_EQ(Panel()->Model().ValueText(static_cast<int>(p - kParameterRows.begin())), "1.000");
}

TEST_F(NavigatorCommandsTest, SaveStartingModesFollowTheAnimation) {
  // Maps each animation mode from 0 to 6 to the starting mode written on save. For example, mode 0
  // saves as 5 and mode 6 as 0.
  const int expected[] = {5, 6, 3, 1, 4, 2, 0};
  for (int mode = 0; mode <= 6; ++mode) EXPECT_EQ(SaveStartingMode(mode), expected[mode]) << mode;
}

// --- pictures ---

TEST_F(NavigatorCommandsTest, TheGraphIsSavedInTheFormatOfItsName) {
  AddTestEntry(kKindExplicit, {"x^2/4-3"});
  RedrawAll();
  const QImage shown = Drawing();
  // The dot in the folder's name must not be taken as the picture's extension.
  std::filesystem::create_directories(Path("pics.v2"));
  // Grey output is set beforehand. Each saved picture still equals the window's picture, and the
  // mode stays grey afterwards.
  modes.OutputColorMode = kOutputGrey;
  // The extension chooses the format, and its case does not matter, as "g.BMP" shows.
  for (const char* name : {"pics.v2/g.png", "pics.v2/g.BMP", "pics.v2/g.jpg"}) {
    Answer(Path(name));
    Navigator()->graphsaveClick();
    TPicture back;
    back.LoadFromFile(QFile::decodeName(Path(name).c_str()));
    const QImage image = back.Graphic()->Image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(doc.GraphWidth, doc.GraphHeight)) << name;
    // JPEG is lossy, so only its size is checked.
    if (std::string(name).find(".jpg") == std::string::npos) {
      EXPECT_TRUE(image == shown) << name;
    }
  }
  EXPECT_EQ(modes.OutputColorMode, kOutputGrey);
  EXPECT_EQ(LastFileDialog().file.folder, Path("pics.v2"));
  EXPECT_EQ(LastFileDialog().file.filter, "PNGイメージ|*.png|JPEGイメージ|*.jpg|ビットマップ(BMP)|*.bmp");
  EXPECT_TRUE(Messages().empty());

  Answer(Path("g.jpeg"));
  // The save route on the graph window writes no file for a ".jpeg" name and shows one message.
  Graph()->savepicturer2Click();
  EXPECT_FALSE(std::filesystem::exists(Path("g.jpeg")));
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(NavigatorCommandsTest, SerialSavingWritesANumberedFrameOnEveryChange) {
  // The serial-save button appears only after the "cansave" item is triggered.
  EXPECT_FALSE(Navigator()->ToolButton("gsaveBT")->isVisibleTo(Navigator()));
  Navigator()->MenuItem("cansave")->trigger();
  QToolButton* button = Navigator()->ToolButton("gsaveBT");
  ASSERT_TRUE(button->isVisibleTo(Navigator()));
  std::filesystem::create_directories(Path("a.b"));

  // A cancelled dialog leaves the button unchecked and the counter at 0.
  QTest::mouseClick(button, Qt::LeftButton);  // cancelled
  EXPECT_FALSE(button->isChecked());
  EXPECT_EQ(SerialSave.counter, 0);

  // In normal animation mode, every redraw ends a change and so writes a frame.
  modes.AnimationMode = kAnimationNormal;  // parameter work: every redraw ends a change
  Answer(Path("a.b/frame.bmp"));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(button->isChecked());
  EXPECT_EQ(settings.SerialSaveFormat, kPictureBmp);
  // Starting the series writes the first frame at once. Its number is appended to the file's stem,
  // which gives frame10001.bmp.
  EXPECT_TRUE(std::filesystem::exists(Path("a.b/frame10001.bmp")));
  EXPECT_EQ(button->toolTip(), QString::fromUtf8("グラフの連続保存解除"));
  RedrawAll();
  RedrawAll();
  EXPECT_TRUE(std::filesystem::exists(Path("a.b/frame10002.bmp")));
  EXPECT_TRUE(std::filesystem::exists(Path("a.b/frame10003.bmp")));
  // The clipboard's drawing is no change of the graph; it also ends the series.
  Navigator()->ClipboardCopy(false);
  EXPECT_EQ(SerialSave.counter, 0);
  EXPECT_FALSE(std::filesystem::exists(Path("a.b/frame10004.bmp")));

  // With the counter one below kLastSerialFrame, the next redraw writes last19999.png. The redraw
  // after that ends the series instead of writing last20000.png.
  SerialSave = {Path("last.png").string(), kLastSerialFrame - 1};
  RedrawAll();
  EXPECT_TRUE(std::filesystem::exists(Path("last19999.png")));
  RedrawAll();
  EXPECT_EQ(SerialSave.counter, 0);
  EXPECT_FALSE(std::filesystem::exists(Path("last20000.png")));

  Navigator()->MenuItem("notsave")->trigger();
  EXPECT_FALSE(button->isVisibleTo(Navigator()));
}

TEST_F(NavigatorCommandsTest, TheClipboardGetsTheGraphInColourOrBlackAndWhite) {
  AddTestEntry(kKindExplicit, {"x"});
  // The colour value 0x0000FF appears on screen as pure red (255, 0, 0), so its lowest byte is the
  // red one.
  doc.FigureTable[1].color = 0x0000FF;
  RedrawAll();
  const QImage shown = Drawing();
  Navigator()->MenuItem("colorEclip")->trigger();
  ASSERT_EQ(clipboard.copies, 1);
  EXPECT_EQ(clipboard.image.size(), QSize(doc.GraphWidth, doc.GraphHeight));
  // The graph drawn anew: the same picture but for the odd end pixel of a line.
  const QImage copy = clipboard.image.convertToFormat(QImage::Format_RGB32);
  // Fewer than 100 differing pixels allows for line ends drawn slightly differently, while still
  // catching a different picture.
  int differing = 0;
  for (int y = 0; y < copy.height(); ++y)
    for (int x = 0; x < copy.width(); ++x) differing += copy.pixel(x, y) != shown.pixel(x, y);
  EXPECT_LT(differing, 100);
  bool red = false;  // the line y = x, beside (0.15, 0.15)
  // Searches five pixels vertically around the expected spot, so a one-pixel shift of the line
  // still passes.
  for (int dy = -2; dy <= 2; ++dy) red = red || copy.pixel(470, 442 + dy) == qRgb(255, 0, 0);
  EXPECT_TRUE(red);

  modes.OutputColorMode = kOutputGrey;
  // The black-and-white copy has equal red, green and blue at every third pixel in both
  // directions. The output mode and the window's picture are left as they were.
  Navigator()->MenuItem("BlackEclip2")->trigger();
  EXPECT_EQ(modes.OutputColorMode, kOutputGrey);
  ASSERT_EQ(clipboard.copies, 2);
  bool coloured = false;
  for (int y = 0; y < clipboard.image.height(); y += 3)
    for (int x = 0; x < clipboard.image.width(); x += 3) {
      const QRgb p = clipboard.image.pixel(x, y);
      coloured = coloured || qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
    }
  EXPECT_FALSE(coloured);
  EXPECT_TRUE(Drawing() == shown);  // the window's picture stays
}

// A named point and a label on the graph, both copies to the clipboard, and the
// window's picture after each.
class ClipboardCopyTest : public NavigatorCommandsTest {
 protected:
  void CopyAndCompare() {
    // Labels are numbered from 1, so the count is raised before the new slot is filled.
    Tlabelrec& label = doc.LabelTable[++doc.LabelCount];
    InitLabelrec(label);
    label.lines = {sj("ラベル")};
    label.shiftLeft = label.shiftTop = 40;
    RedrawAll();
    const QImage shown = Drawing();
    // The point's name and the label are written on the window only.
    EXPECT_FALSE(shown == CompositeCanvas().Image().copy(0, 0, doc.GraphWidth, doc.GraphHeight));
    for (const char* item : {"colorEclip", "BlackEclip2"}) {
      SCOPED_TRACE(item);
      Navigator()->MenuItem(item)->trigger();
      EXPECT_TRUE(Drawing() == shown);
      // The first copy is the colour one. Only that copy is compared with the window's picture,
      // within the same 100-pixel allowance.
      if (clipboard.copies == 1) {
        // The colour copy is the window's picture, names and label included, but for the
        // odd end pixel of a line.
        const QImage copy = clipboard.image.convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < copy.height(); ++y)
          for (int x = 0; x < copy.width(); ++x) differing += copy.pixel(x, y) != shown.pixel(x, y);
        EXPECT_LT(differing, 100);
      }
    }
    EXPECT_EQ(clipboard.copies, 2);
  }
};

TEST_F(ClipboardCopyTest, InThePlaneTheWindowKeepsItsPicture) {
  AddTestPoint('A', {"1", "1"});
  CopyAndCompare();
}

TEST_F(ClipboardCopyTest, InSpaceTheWindowKeepsItsPicture) {
  doc.Dimension = kSpace;
  Graph()->SwitchTo3D();
  AddTestPoint('A', {"1", "1", "1"});
  CopyAndCompare();
}

// A window picture whose text measure fails: in space the point names are measured on it
// while the clipboard's copy is drawn.
class FailingCanvas final : public gfx::Canvas {
 public:
  // A fixed 800 × 600 canvas. Its text measures throw, its drawing calls do nothing and every
  // pixel reads white.
  int Width() const override { return 800; }
  int Height() const override { return 600; }
  int TextWidth(std::string_view) override { throw std::runtime_error("no font"); }
  int TextHeight(std::string_view) override { throw std::runtime_error("no font"); }
  gfx::Color Pixel(int, int) const override { return gfx::kWhite; }
  void SetPixel(int, int, gfx::Color) override {}
  void FloodFill(int, int, gfx::Color, gfx::FloodMode) override {}
  void CopyRect(const gfx::Rect&, const gfx::Canvas&, const gfx::Rect&, gfx::CopyMode) override {}

 protected:
  void DoLine(gfx::Point, gfx::Point) override {}
  void DoPolyline(std::span<const gfx::Point>) override {}
  void DoPolygon(std::span<const gfx::Point>) override {}
  void DoPolyBezier(std::span<const gfx::Point>) override {}
  void DoEllipse(const gfx::Rect&) override {}
  void DoArc(const gfx::Rect&, gfx::Point, gfx::Point) override {}
  void DoRectangle(const gfx::Rect&) override {}
  void DoRoundRect(const gfx::Rect&, int, int) override {}
  void DoFillRect(const gfx::Rect&) override {}
  void DoTextOut(int, int, std::string_view) override {}
  void DoStrokePath(const std::vector<gfx::Figure>&) override {}
  void DoFillPath(const std::vector<gfx::Figure>&) override {}
};

TEST_F(NavigatorCommandsTest, AClipboardCopyWhoseDrawingFailsLeavesNoPictureBehind) {
  doc.Dimension = kSpace;
  Graph()->SwitchTo3D();
  // labelPos 5 puts the point's name right below the point, so drawing the copy must measure that
  // name.
  doc.FigureTable[AddTestPoint('A', {"0", "0", "0"})].labelPos = 5;  // the name right below
  FailingCanvas failing;
  ::renderState.WindowImage = &failing;
  EXPECT_THROW(Navigator()->ClipboardCopy(false), std::runtime_error);
  ::renderState.WindowImage = &Graph()->WindowImage();
  // After the throw, drawing to a metafile is switched off and its canvas released, and nothing
  // reaches the clipboard.
  EXPECT_EQ(settings.DrawToMetafile, 0);
  EXPECT_EQ(settings.MetafileCanvas, nullptr);
  EXPECT_EQ(clipboard.copies, 0);
  // The next copy draws as ever.
  Navigator()->ClipboardCopy(false);
  EXPECT_EQ(clipboard.copies, 1);
  EXPECT_EQ(settings.MetafileCanvas, nullptr);
}

TEST_F(NavigatorCommandsTest, ABackgroundPictureIsShownKeptOnFailureAndRemovedAgain) {
  QImage green(40, 40, QImage::Format_RGB32);
  green.fill(QColor(0, 200, 0));
  // A 40×40 solid green BMP to use as the background.
  SavePictureAs(green, Path("bg.bmp"), kPictureBmp);
  QToolButton* button = Navigator()->ToolButton("loadpicture");

  Answer(Path("bg.bmp"));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(LastFileDialog().file.filter, "画像ファイル(BMP,JPEG,PNG)|*.BMP;*.jpg;*.png");
  EXPECT_EQ(settings.BackgroundShown, 1);
  EXPECT_TRUE(button->isChecked());
  EXPECT_EQ(button->toolTip(), QString::fromUtf8("背景画像の削除"));
  EXPECT_EQ(GraphFolders.Background, std::filesystem::path(dir.path().toStdString()));
  // A point inside the graph shows the picture's green.
  EXPECT_EQ(Drawing().pixel(doc.GraphWidth / 4, doc.GraphHeight / 3), qRgb(0, 200, 0));

  // A picture that cannot be read keeps the one shown, and says why.
  std::ofstream(Path("broken.png"), std::ios::binary) << "\x89PNG not really";
  // While a picture is shown, the button removes it instead of asking for a file.
  QTest::mouseClick(button, Qt::LeftButton);  // removes it
  EXPECT_EQ(settings.BackgroundShown, 0);
  EXPECT_EQ(button->toolTip(), QString::fromUtf8("背景画像の読み込み"));
  EXPECT_EQ(Drawing().pixel(doc.GraphWidth / 4, doc.GraphHeight / 3), qRgb(255, 255, 255));
  Answer(Path("bg.bmp"));
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(settings.BackgroundShown, 1);
  // With no answer queued, choosing a picture returns false.
  EXPECT_TRUE(Graph()->ChooseBackgroundPicture() == false);  // cancelled
  Answer(Path("broken.png"));
  // An unreadable file also returns false and shows one message. The green picture stays on the
  // graph.
  EXPECT_FALSE(Graph()->ChooseBackgroundPicture());
  EXPECT_EQ(settings.BackgroundShown, 1);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Drawing().pixel(doc.GraphWidth / 4, doc.GraphHeight / 3), qRgb(0, 200, 0));

  // A new document takes it away.
  Warnings w({true});
  // Clearing everything for a new document also removes the background and unchecks its button.
  Navigator()->alldeleteClick();
  EXPECT_EQ(settings.BackgroundShown, 0);
  EXPECT_FALSE(button->isChecked());
}

// --- the graph's pop-up menu ---

TEST_F(NavigatorCommandsTest, ThePopupMenuChangesTheGraphAndPlotsAPoint) {
  // Counts the graph's non-white pixels with the grid drawn. Removing the grid must cut that count
  // by more than half.
  const int before = NonWhite(Graph()->WindowImage(), doc.GraphWidth, doc.GraphHeight);
  Graph()->PopupMenu1()->Item("nkousi")->trigger();
  EXPECT_EQ(doc.GridSettings.kind, kGridNone);
  EXPECT_LT(NonWhite(Graph()->WindowImage(), doc.GraphWidth, doc.GraphHeight), before / 2);

  // "点をプロット" at the pixel the menu was opened on: B, then the entry window finished.
  Graph()->MouseDownX = doc.GraphWidth / 2 + doc.GraphWidth / 10;  // x = 1
  Graph()->MouseDownY = doc.GraphHeight / 2;                       // y = 0
  // Both handlers are registered before the trigger, because plotting the point blocks in these
  // windows. Letter button 2 is picked in the letter panel, and the entry window is then finished
  // with its End button.
  WhenModal<Tclpanel>([](Tclpanel& w) {
    const gfx::Rect r = LetterButtonRect(2);
    QTest::mouseClick(w.Picture(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  });
  WhenShown<Tcorrectform>(nullptr, [](Tcorrectform& w) { QTest::mouseClick(w.EndButton(), Qt::LeftButton); });
  Graph()->PopupMenu1()->Item("pplot")->trigger();
  ASSERT_EQ(doc.EntryCount, 1);
  EXPECT_EQ(doc.FigureTable[1].texts[2], "B");
  // The new entry's first list line begins with its x coordinate, "( 1.00".
  EXPECT_EQ(sjis::ToUtf8(Navigator()->Model().List().entries.at(0).lines.at(0).text).substr(0, 6), "( 1.00");

  // While the entry window is open the menu stays shut.
  Graph()->SetPopupMenuEnabled(false);
  // With the menu disabled, the request neither opens the menu nor stores the click's position.
  Graph()->ShowPopupMenu(QPoint(10, 10), 5, 5);
  EXPECT_FALSE(Graph()->PopupMenu1()->isVisible());
  EXPECT_NE(Graph()->MouseDownX, 5);
}

// --- the entry list ---

TEST_F(NavigatorCommandsTest, ACsvFileBecomesAPointSequence) {
  // CRLF line ends are accepted, and a third column gives z. The second point's z is therefore 5.
  std::ofstream(Path("p.csv"), std::ios::binary) << "1,2\r\n3,4,5\r\n";
  std::ofstream(Path("bad.csv"), std::ios::binary) << "1,2\nx,4\n";
  Answer(Path("p.csv"));
  // Returns the number of points read.
  EXPECT_EQ(Navigator()->ImportCsvPoints(4), 2);
  ASSERT_EQ(doc.PointSequences[4].size(), 2u);
  EXPECT_EQ(doc.PointSequences[4][1].z, 5);
  EXPECT_EQ(LastFileDialog().file.title, "csv形式のファイルのファイル名の設定");

  const auto kept = doc.PointSequences[4];
  Answer(Path("bad.csv"));
  // A bad line gives -1, leaves sequence 4 as it was and names the bad line in the message.
  EXPECT_EQ(Navigator()->ImportCsvPoints(4), -1);
  EXPECT_EQ(doc.PointSequences[4], kept);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("2 行目"), std::string::npos);
  uiFlags.InputCancelled = 0;
  // With no file queued, the dialog is cancelled: the call returns -1 and sets InputCancelled.
  EXPECT_EQ(Navigator()->ImportCsvPoints(4), -1);  // cancelled
  EXPECT_EQ(uiFlags.InputCancelled, 1);

  // Through the menu: a bad file leaves no half-made point.
  TListAddRow add;
  // Finds the list's "add" row for points. The last match wins.
  for (const TListAddRow& a : Navigator()->Model().List().adds)
    if (a.row.kind == kKindPoint) add = a;
  ASSERT_EQ(add.row.kind, kKindPoint);
  // Opened on that row, the menu offers point sequences and hides delete.
  QMenu* menu = Navigator()->PreparePointMenu(40, (add.row.top + add.row.bottom) / 2);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(Navigator()->MenuItem("PopupMenu2.pntseq")->isVisible());
  EXPECT_FALSE(Navigator()->MenuItem("PopupMenu2.delete")->isVisible());
  // Letter A is picked when the letter panel opens. The bad file then fails, and no point entry is
  // left behind.
  WhenModal<Tclpanel>([](Tclpanel& w) {
    const gfx::Rect r = LetterButtonRect(1);
    QTest::mouseClick(w.Picture(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  });
  Answer(Path("bad.csv"));
  Navigator()->MenuItem("PopupMenu2.pntseq")->trigger();
  EXPECT_EQ(doc.EntryCount, 0);
  EXPECT_EQ(doc.KindCounts[kKindPoint], 0);
  EXPECT_EQ(uiFlags.PendingPointConstruction, 255);
}

TEST_F(NavigatorCommandsTest, TheDeleteButtonsStandAtTheListsVisibleEdge) {
  AddTestEntry(kKindExplicit, {"x"});
  AddTestEntry(kKindExplicit, {"2x"});
  Navigator()->RebuildEquationList();
  const TListLayout& layout = Navigator()->Model().Layout;
  // For example, a viewport 300 wide with an indent of 10 gives a visible width of 290. The button
  // then sits at 290 - 10 + 10 = 290.
  const int visible = Navigator()->ScrollBox()->viewport()->width() - layout.listIndent;
  EXPECT_EQ(layout.DeleteButtonLeft(), visible - layout.listIndent + 10);
  const TListEntryRow row = Navigator()->Model().List().entries.at(1);
  // The button's face is painted there.
  EXPECT_NE(Navigator()->TextCanvas().Pixel(layout.DeleteButtonLeft() + 9, row.row.top + 10), gfx::kWhite);
  {
    Warnings w({true});
    // Clicks entry 2's button and answers code 5 with yes, so "2x" goes and "x" stays.
    QTest::mouseClick(Navigator()->TextImage(), Qt::LeftButton, {}, QPoint(layout.DeleteButtonLeft() + 9, row.row.top + 10));
    EXPECT_EQ(w.codes, std::vector<int>{5});
  }
  ASSERT_EQ(doc.EntryCount, 1);
  EXPECT_EQ(doc.FigureTable[1].texts[0], "x");
}

// --- help, association, memo and the windows of other work ---

TEST_F(NavigatorCommandsTest, HelpPagesOpenFromTheManualFolderWithTheirWholePath) {
  // A long manual path, so the whole path has to reach the help opener.
  GraphFolders.Manual =
      std::filesystem::path("/a/folder/deep/enough/to/pass/seventy/nine/characters/of/path/text") / "manual";
  // The menu item and the two buttons open manual.html, tool.html and touroku.html. The same
  // button in space opens tourokusp.html instead.
  Navigator()->MenuItem("manualhtm1")->trigger();
  QTest::mouseClick(Navigator()->ToolButton("toolhp"), Qt::LeftButton);
  QTest::mouseClick(Navigator()->ToolButton("FhlpBT"), Qt::LeftButton);
  doc.Dimension = kSpace;
  Navigator()->FhlpBTClick();
  const std::filesystem::path m = GraphFolders.Manual;
  EXPECT_EQ(help.opened, (std::vector<std::filesystem::path>{m / "manual.html", m / "tool.html", m / "touroku.html",
                                                             m / "tourokusp.html"}));
  // Every page the program opens is there.
  for (const char* page : {"manual.html", "tool.html", "label.html", "macro.html", "mouse.html", "gamen.html",
                           "touroku.html", "tourokusp.html"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(LP_SOURCE_DIR) / "data" / "manual" / page)) << page;
  EXPECT_TRUE(std::filesystem::exists(kDemoFolder / "external.html"));
}

TEST_F(NavigatorCommandsTest, TheAssociationNamesThisProgram) {
  // Saves both XDG variables, so they can be restored or unset at the end.
  const std::string oldData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  const std::string oldConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  // Points both variables into the temporary folder, so the desktop entry and the MIME package are
  // written there.
  setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
  Navigator()->MenuItem("N4")->trigger();
  const std::string entry = Read(Path("data/applications/lumenplotter.desktop"));
  // The Exec line names this program's file, followed by " %f" for the opened document.
  EXPECT_NE(entry.find("Exec=" + platform::DesktopExecArgument(platform::ProgramFile().string()) + " %f"),
            std::string::npos)
      << entry;
  EXPECT_TRUE(std::filesystem::exists(Path("data/mime/packages/lumenplotter-lpw.xml")));
  EXPECT_TRUE(Messages().empty());
  oldData.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", oldData.c_str(), 1);
  oldConfig.empty() ? unsetenv("XDG_CONFIG_HOME") : setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
}

TEST_F(NavigatorCommandsTest, TheMemoSharesTheRoomWithTheListAndChangesPlace) {
  const int listHeight = Navigator()->ScrollBox()->height();
  // The memo takes 158 pixels from the list, sits above it, and adds the status panel for moving
  // it.
  QTest::mouseClick(Navigator()->ToolButton("memoBT"), Qt::LeftButton);
  EXPECT_EQ(uiFlags.MemoShown, 1);
  EXPECT_EQ(Navigator()->Memo()->height(), 158);
  EXPECT_EQ(Navigator()->ScrollBox()->height(), listHeight - 158);
  EXPECT_LT(Navigator()->Memo()->y(), Navigator()->ScrollBox()->y());
  EXPECT_EQ(Navigator()->StatusBar()->PanelText(1), QString::fromUtf8("メモ位置変更"));
  EXPECT_EQ(Navigator()->ToolButton("memoBT")->toolTip(), QString::fromUtf8("メモの終了"));
  // Clicking the status bar at x 50 sets MemoOnTop to 0 and moves the memo below the list.
  Navigator()->StatusBar()->clicked(50);
  EXPECT_EQ(settings.MemoOnTop, 0);
  EXPECT_GT(Navigator()->Memo()->y(), Navigator()->ScrollBox()->y());
  // Closing the memo gives the list back its full height and shrinks status panel 1 to zero width.
  QTest::mouseClick(Navigator()->ToolButton("memoBT"), Qt::LeftButton);
  EXPECT_FALSE(Navigator()->Memo()->isVisible());
  EXPECT_EQ(Navigator()->ScrollBox()->height(), listHeight);
  EXPECT_EQ(Navigator()->StatusBar()->PanelWidth(1), 0);
}

TEST_F(NavigatorCommandsTest, TheIntervalButtonShowsThePanelInIntervalMode) {
  // Fills a value list and an afterimage history, with afterimages on, so the switch to interval
  // mode has something to clear.
  TValueNode* tail = nullptr;
  AppendValueNode(tail, 1, 2);
  settings.AfterImageHistory = PushAfterImage(nullptr, 0);
  modes.AfterImageOn = 1;
  QTest::mouseClick(Navigator()->ToolButton("intervalBT"), Qt::LeftButton);
  EXPECT_EQ(settings.AfterImageHistory, nullptr);
  EXPECT_EQ(modes.AfterImageOn, 0);
  EXPECT_EQ(modes.AnimationMode, kAnimationInterval);
  EXPECT_TRUE(Panel()->isVisible());
  EXPECT_EQ(Panel()->windowTitle(), QString::fromUtf8("区間設定"));
  EXPECT_EQ(doc.IntervalMode, 1);
  // The bounds are not asked yet. The timer holds the interval-entry job for its next tick.
  EXPECT_EQ(Timer1().JobCode, job::IntervalEntry);  // the bounds are asked on the next tick
}

TEST_F(NavigatorCommandsTest, TheCalculusMenuOpensTheMeanRateOfChange) {
  AddTestEntry(kKindExplicit, {"x^2"});
  Navigator()->RebuildEquationList();
  // Saved so the view can be checked as restored once the window closes.
  const TViewRange view = doc.ViewRange;
  Navigator()->MenuItem("henkaritu")->trigger();
  ASSERT_TRUE(CalculusWindowOpen());
  EXPECT_EQ(modes.AnimationMode, kAnimationMeanRate);
  EXPECT_EQ(modes.CalculusActive, 1);
  // Lets the window settle, so its position is final. It must sit just right of the graph, as
  // placed on the test screen.
  QApplication::processEvents();
  const QPoint besideGraph(Graph()->x() + Graph()->frameGeometry().width(), CalculusWindow()->y());
  EXPECT_EQ(CalculusWindow()->x(), PlacedOnTestScreen(*CalculusWindow(), besideGraph).x());
  // Answers for the two keyboard prompts, in the order they come. With x from 1 to 2 on y = x^2,
  // the mean rate is (4 - 1) / (2 - 1) = 3.
  AnswerKeyboard("点Ａのｘ座標の入力", "1");
  AnswerKeyboard("点Ｂのｘ座標の入力", "2");
  // The calculation runs on the next timer tick.
  ASSERT_TRUE(timer->advanceToNextTick());
  EXPECT_EQ(static_cast<QLabel*>(CalculusWindow()->Component("heilabel"))->text(), "3.0000");
  // The value box on the graph: light yellow at its corner.
  EXPECT_EQ(Drawing().pixelColor(7, 20), QColor(0xFF, 0xFF, 0xD2));
  // Closing the window ends the animation, restores the view and removes the value box from the
  // graph.
  CalculusWindow()->close();
  EXPECT_EQ(modes.AnimationMode, kAnimationNone);
  EXPECT_EQ(modes.CalculusActive, 0);
  EXPECT_EQ(doc.ViewRange, view);
  EXPECT_NE(Drawing().pixelColor(7, 20), QColor(0xFF, 0xFF, 0xD2));
}

TEST_F(NavigatorCommandsTest, SoundItemsShowForFilledSlotsAndPlayAndSaveTheirImage) {
  QMenu* file = Navigator()->MenuItem("File1")->menu();
  // The menu's visibility is refreshed on aboutToShow. With no sound made, the save item stays
  // hidden.
  emit file->aboutToShow();
  EXPECT_FALSE(Navigator()->MenuItem("wsav")->isVisible());
  // Filling slot 2 shows its item, while slot 1's item stays hidden.
  ASSERT_TRUE(MakeWaveFromText(sj("sin(880πx)"), 0, 2, 0.1f));
  emit file->aboutToShow();
  EXPECT_TRUE(Navigator()->MenuItem("wsav")->isVisible());
  EXPECT_TRUE(Navigator()->MenuItem("wv2")->isVisible());
  EXPECT_FALSE(Navigator()->MenuItem("wv1")->isVisible());
  Answer(Path("s.wav"));
  Navigator()->MenuItem("wv2")->trigger();
  const std::vector<uint8_t>& image = doc.SoundStreams[2];
  // Saving writes the slot's stored bytes exactly.
  EXPECT_EQ(Read(Path("s.wav")), std::string(image.begin(), image.end()));
  Navigator()->MenuItem("wplay2")->trigger();
  ASSERT_EQ(sound.played.size(), 1u);
  // Playing passes the same stored stream to the sound player.
  EXPECT_EQ(sound.played[0], doc.SoundStreams[2]);
}

}  // namespace
