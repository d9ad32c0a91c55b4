// The entry window cancelled leaves the document as it was, whichever way the window was
// opened (a new row, a correction, the point menu, 点をプロット) and whichever way it was
// cancelled (中止, Escape, the close box): the file the writer makes is the same, byte for
// byte. A delete that does not happen backs out too: the window stays with its edits. The
// program's own windows on both sides.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <sstream>

#include "ProgramWindowsFixture.h"
#include "WhenModal.h"
#include "formula/FigureTable.h"
#include "io/EquationFileCommands.h"
#include "io/EquationWriter.h"
#include "ui/CanvasView.h"
#include "ui/GraphPopupMenu.h"
#include "ui/PaletteModel.h"
#include "ui/Tclpanel.h"
#include "ui/Tcorrectform.h"
#include "ui/Twarning.h"

namespace {

const std::filesystem::path kDemoFolder = std::filesystem::path(LP_SOURCE_DIR) / "data" / "demo";

enum class CancelBy { CancelButton, Escape, CloseBox };

const char* Name(CancelBy way) {
  switch (way) {
    case CancelBy::CancelButton: return "中止";
    case CancelBy::Escape: return "Escape";
    case CancelBy::CloseBox: return "close box";
  }
  return "";
}

// The first line where the two files part, for a readable failure; empty when they agree.
std::string FirstDifference(const std::string& before, const std::string& after) {
  std::istringstream a(before), b(after);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) return "";
    if (la != lb || moreA != moreB)
      return "line " + std::to_string(line) + ": \"" + sjis::ToUtf8(la) + "\" became \"" + sjis::ToUtf8(lb) + "\"";
  }
}

void ClickRow(const TListRow& row) {
  QTest::mouseClick(ProgramWindowsTest::Navigator()->TextImage(), Qt::LeftButton, {}, QPoint(40, (row.top + row.bottom) / 2));
}

// The "未登録" row of the kind, or the row of the first entry of the kind.
TListRow AddRowOf(int kind) {
  for (const TListAddRow& add : ProgramWindowsTest::Navigator()->Model().List().adds)
    if (add.row.kind == kind) return add.row;
  ADD_FAILURE() << "no add row of kind " << kind;
  return {};
}

TListRow EntryRowOf(int kind) {
  for (const TListEntryRow& entry : ProgramWindowsTest::Navigator()->Model().List().entries)
    if (entry.row.kind == kind && entry.row.entry >= 1) return entry.row;
  ADD_FAILURE() << "no entry of kind " << kind;
  return {};
}

// The picker names the new point with the first letter still free.
void PickFreeLetter() {
  WhenModal<Tclpanel>([](Tclpanel& w) {
    for (int i = 1; i < kLetterButtons; ++i) {
      if (!clpanel.Letter(i).available) continue;
      const gfx::Rect r = LetterButtonRect(i);
      QTest::mouseClick(w.Picture(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
      return;
    }
    ADD_FAILURE() << "no free letter";
  });
}

struct OpenCase {
  const char* name;
  const char* demo;
  // What the document gets beyond the demo's entries.
  std::function<void()> prepare;
  // Opens the entry window; returns once it has closed again.
  std::function<void()> open;
  // A correction: something is changed in the window before it is cancelled.
  bool edits;
};

// A helix beside the demo's figures.
void AddSpaceCurve() {
  Tfuncprop curve;
  InitFuncprop(curve, kKindParametric);
  curve.texts = {"cos(t)", "sin(t)", "t/5", "0", "6"};
  ASSERT_TRUE(InsertEntry(curve));
  ++doc.EntryCount;
}

OpenCase NewRow(const char* name, const char* demo, int kind) {
  return {name, demo, nullptr, [kind] {
            if (kind == kKindPoint) PickFreeLetter();
            ClickRow(AddRowOf(kind));
          },
          false};
}

OpenCase Correction(const char* name, const char* demo, int kind, std::function<void()> prepare = nullptr) {
  return {name, demo, std::move(prepare), [kind] { ClickRow(EntryRowOf(kind)); }, true};
}

// The navigator's point menu on an existing point: the window opens on it prepared for
// the construction chosen.
OpenCase PointMenu(const char* name, const char* demo, const char* item) {
  return {name, demo, nullptr, [item] {
            const TListRow row = EntryRowOf(kKindPoint);
            ASSERT_NE(ProgramWindowsTest::Navigator()->PreparePointMenu(40, (row.top + row.bottom) / 2), nullptr);
            ProgramWindowsTest::Navigator()->MenuItem(std::string("PopupMenu2.") + item)->trigger();
          },
          false};
}

// "点をプロット" at the middle of the graph.
OpenCase PlotPoint(const char* name, const char* demo) {
  return {name, demo, nullptr, [] {
            ProgramWindowsTest::Graph()->MouseDownX = doc.GraphWidth / 2;
            ProgramWindowsTest::Graph()->MouseDownY = doc.GraphHeight / 2;
            PickFreeLetter();
            ProgramWindowsTest::Graph()->PopupMenu1()->Item("pplot")->trigger();
          },
          false};
}

class EntryCancelTest : public ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    Start();
    ShowAndTick();
  }
};

TEST_F(EntryCancelTest, ACancelledEntryWindowLeavesTheSavedFileAsItWas) {
  const std::vector<OpenCase> cases = {
      PlotPoint("点をプロット", "points.lpw"),
      PlotPoint("点をプロット in space", "space_figures.lpw"),
      NewRow("new explicit function", "explicit.lpw", kKindExplicit),
      NewRow("new relation", "regions.lpw", kKindRelation),
      NewRow("new parametric curve", "cycloid.lpw", kKindParametric),
      NewRow("new polar curve", "polar_rose.lpw", kKindPolar),
      NewRow("new figure", "triangle_centers.lpw", kKindFigure),
      NewRow("new point", "points.lpw", kKindPoint),
      NewRow("new space curve", "space_figures.lpw", kKindParametric),
      NewRow("new space figure", "space_figures.lpw", kKindFigure),
      NewRow("new space point", "space_figures.lpw", kKindPoint),
      Correction("explicit function", "explicit.lpw", kKindExplicit),
      Correction("derivative", "derivative.lpw", kKindDerivative),
      Correction("relation", "regions.lpw", kKindRelation),
      Correction("parametric curve", "cycloid.lpw", kKindParametric),
      Correction("polar curve", "polar_rose.lpw", kKindPolar),
      Correction("figure", "triangle_centers.lpw", kKindFigure),
      Correction("point", "triangle_centers.lpw", kKindPoint),
      Correction("point sequence", "points.lpw", kKindPoint),
      Correction("surface", "surfaces.lpw", kKindExplicit),
      Correction("space curve", "space_figures.lpw", kKindParametric, AddSpaceCurve),
      Correction("space figure", "space_figures.lpw", kKindFigure),
      Correction("space point", "space_figures.lpw", kKindPoint),
      PointMenu("point made a centroid", "triangle_centers.lpw", "jyusin"),
  };
  for (const OpenCase& c : cases) {
    for (CancelBy way : {CancelBy::CancelButton, CancelBy::Escape, CancelBy::CloseBox}) {
      SCOPED_TRACE(std::string(c.name) + ", " + Name(way));
      const EquationFileResult loaded = LoadEquationFile(kDemoFolder / c.demo);
      ASSERT_TRUE(loaded.ok) << loaded.message;
      if (way == CancelBy::CancelButton && doc.Dimension == kSpace) continue;  // space has no 中止
      if (c.prepare) {
        c.prepare();
        ProgramWindowsTest::Navigator()->RebuildEquationList();
      }
      const std::string before = WriteEquationFile(kStartPlain);
      bool shown = false;
      WhenShown<Tcorrectform>(nullptr, [&](Tcorrectform& w) {
        shown = true;
        if (c.edits) {
          EntryFormController& form = w.Controller();
          form.SetPenWidth(form.Entry().penWidth == 3 ? 1 : 3);
          form.SetDashed(form.Entry().dashed == 0);
        }
        EXPECT_NE(WriteEquationFile(kStartPlain), before) << "nothing to undo";
        switch (way) {
          case CancelBy::CancelButton: QTest::mouseClick(w.CancelButton(), Qt::LeftButton); break;
          case CancelBy::Escape: QTest::keyClick(&w, Qt::Key_Escape); break;
          case CancelBy::CloseBox: w.close(); break;
        }
        if (w.isVisible()) {
          ADD_FAILURE() << "the window stayed open";
          w.Controller().CancelClicked();
        }
      });
      c.open();
      EXPECT_TRUE(shown);
      EXPECT_EQ(uiFlags.InputCancelled, 1);
      EXPECT_EQ(uiFlags.SubFormOpen, 0);
      EXPECT_EQ(FirstDifference(before, WriteEquationFile(kStartPlain)), "");
      // The window frees itself on the next tick.
      timer->advanceToNextTick();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

enum class EndBy { End, CancelButton, Escape, CloseBox };

// A delete declined (取消し to the warning) or refused (the entry is in use) deletes nothing
// and closes nothing: the edits made before it are still the window's to keep or drop.
TEST_F(EntryCancelTest, ADeleteThatDoesNotDeleteKeepsTheWindowWithItsEdits) {
  struct DeleteCase {
    const char* name;
    const char* demo;
    int kind;
    const char* keyboard;  // the caption of the field's keyboard, and what is typed there
    const char* typed;
    bool inUse;  // refused with the message; else the warning is declined
  };
  const std::vector<DeleteCase> cases = {
      {"explicit function declined", "explicit.lpw", kKindExplicit, "陽関数　ｙ＝f(x) のf(x)", "x^3", false},
      {"surface declined", "surfaces.lpw", kKindExplicit, "3D陽関数　Z＝f(x,y) のf(x,y)", "x*y", false},
      {"point in use refused", "triangle_centers.lpw", kKindPoint, "点Aのｘ座標", "2", true},
      {"space point in use refused", "space_figures.lpw", kKindPoint, "空間の点のｘ座標", "2", true},
  };
  const char* const ends[] = {"終了", "中止", "Escape", "close box"};
  for (const DeleteCase& c : cases) {
    for (EndBy end : {EndBy::End, EndBy::CancelButton, EndBy::Escape, EndBy::CloseBox}) {
      SCOPED_TRACE(std::string(c.name) + ", then " + ends[static_cast<int>(end)]);
      const EquationFileResult loaded = LoadEquationFile(kDemoFolder / c.demo);
      ASSERT_TRUE(loaded.ok) << loaded.message;
      if (end == EndBy::CancelButton && doc.Dimension == kSpace) continue;  // space has no 中止
      const std::string before = WriteEquationFile(kStartPlain);
      const int entries = doc.EntryCount;
      dialogs.calls.clear();
      std::string edited;
      bool shown = false;
      WhenShown<Tcorrectform>(nullptr, [&](Tcorrectform& w) {
        shown = true;
        AnswerKeyboard(c.keyboard, c.typed);
        QTest::mouseClick(w.Field(EntryField::Equ1), Qt::LeftButton);
        edited = WriteEquationFile(kStartPlain);
        EXPECT_NE(edited, before) << "nothing edited";
        if (!c.inUse)  // 取消し
          WhenShown<Twarning>(nullptr, [](Twarning& warning) { QTest::mouseClick(warning.NoButton(), Qt::LeftButton); });
        QTest::mouseClick(w.DeleteButton(), Qt::LeftButton);
        if (c.inUse) {
          ASSERT_FALSE(dialogs.calls.empty());
          EXPECT_EQ(dialogs.calls.back().text, "他の式で使っているので削除できません");
        }
        EXPECT_TRUE(w.isVisible()) << "the window closed";
        EXPECT_EQ(doc.EntryCount, entries);
        EXPECT_EQ(FirstDifference(edited, WriteEquationFile(kStartPlain)), "");
        switch (end) {
          case EndBy::End: QTest::mouseClick(w.EndButton(), Qt::LeftButton); break;
          case EndBy::CancelButton: QTest::mouseClick(w.CancelButton(), Qt::LeftButton); break;
          case EndBy::Escape: QTest::keyClick(&w, Qt::Key_Escape); break;
          case EndBy::CloseBox: w.close(); break;
        }
        if (w.isVisible()) w.Controller().CancelClicked();
      });
      ClickRow(EntryRowOf(c.kind));
      EXPECT_TRUE(shown);
      EXPECT_EQ(uiFlags.SubFormOpen, 0);
      EXPECT_EQ(FirstDifference(end == EndBy::End ? edited : before, WriteEquationFile(kStartPlain)), "");
      timer->advanceToNextTick();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

}  // namespace
