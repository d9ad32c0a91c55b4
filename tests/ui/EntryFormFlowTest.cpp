// The entry window's field-by-field input through a scripted keyboard and palette: new
// entries of every kind, cancels, and corrections undone.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "EntryFormFixture.h"
#include "render/RedrawHost.h"
#include "ui/EntryDescriptions.h"

namespace {

using F = EntryField;

// Drives the entry window through scripted keyboard and palette answers, then checks what each
// flow leaves in the figure table, the window view and the shared UI flags. Each test builds a
// small document, creates an entry, queues answers in input, and opens the window with Enter, Open
// or Correct. Every queued answer is expected to be consumed, so a flow that asks fewer or more
// questions than were scripted fails. The table-driven tests call ResetUiStateForTest and replace
// input before each case, because doc, uiFlags, modes and form carry over between cases.
// NewEntryCase holds one new-entry scenario: the answers to feed, the prompts expected in order,
// the five resulting texts, the subkind afterwards, whether the window closes by itself, and an
// optional title.
struct NewEntryCase {
  const char* name;
  // dimension goes to BuildDocument. kind and subkind choose the new entry, and kind kKindPoint
  // goes through NewPoint so that letter names the point.
  int dimension, kind, subkind;
  char letter;  // of a new point
  std::vector<ScriptAnswer> answers;
  std::vector<std::pair<const char*, int>> asked;  // keyboard captions and kinds
  // Expected texts[0..4] after input. A nullptr slot means an empty text, so a short list such as
  // {"x^2"} requires texts 2 to 5 to be empty.
  std::array<const char*, 5> texts;
  // Subkind the entry ends with. It can differ from subkind: in the case named "division turned
  // general", kInternalDivision with ratio 2 : -1 ends as kDivisionPoint.
  int subkindAfter;
  // True when the flow closes the window after its last answer. Otherwise the test presses End
  // itself.
  bool closesItself;
  const char* title;  // the title line afterwards (nullptr: not checked)
};

class EntryFormFlowTest : public EntryFormTest {
 protected:
  // Points A (0, 0), B (3, 0), C (0, 3), D (1, 1) and the circle s1 about A through B.
  static void BuildDocument(int dimension) {
    // Dimension is set first so that the same five entries serve both the kPlane and the kSpace
    // cases.
    doc.Dimension = static_cast<uint8_t>(dimension);
    AddPoint('A', "0", "0");
    AddPoint('B', "3", "0");
    AddPoint('C', "0", "3");
    AddPoint('D', "1", "1");
    Add(kKindFigure, kCircle, {"A", "3"});
    // The circle's centre A is also stored as a point number in the letter byte.
    // KindGroupStart(kKindFigure) addresses it because it is the only figure here, and it is the
    // figure that the case "on a circle" calls s1.
    doc.FigureTable[KindGroupStart(kKindFigure)].letter = static_cast<uint8_t>(PointNumber('A'));
    // Refresh runs once every entry is in place and before any window opens.
    Refresh();
  }
  int NewEntry(const NewEntryCase& c) {
    // Points need the case's letter, so they go through NewPoint. Every other kind goes through
    // Add with no texts.
    if (c.kind == kKindPoint) return NewPoint(c.letter, c.subkind);
    return Add(c.kind, c.subkind);
  }
};

TEST_F(EntryFormFlowTest, NewEntriesOfEveryKindAskTheirFieldsInTurn) {
  const std::vector<NewEntryCase> cases = {
      {"explicit", kPlane, kKindExplicit, 255, 0, {Type("x^2")}, {{"陽関数　ｙ＝f(x) のf(x)", 0}}, {"x^2"}, 255, false,
       nullptr},
      {"inequality", kPlane, kKindRelation, 255, 0, {Type("x^2+y^2<4")}, {{"ｘとｙの式の表す図形", 2}}, {"x^2+y^2<4"},
       255, false, "等号や不等号を使った数式"},
      // Curves go on to the range of t, without which they draw nothing.
      {"parametric", kPlane, kKindParametric, 255, 0, {Type("cos(t)"), Type("sin(t)"), Type("0"), Type("6")},
       {{"媒介変数　x=f(t) のf(t)", 3}, {"媒介変数　y=g(t) のg(t)", 3}, {"範囲の下限", 12}, {"範囲の上限", 12}},
       {"cos(t)", "sin(t)", "0", "6"}, 255, true, nullptr},
      {"polar", kPlane, kKindPolar, 255, 0, {Type("1+cos(t)"), Type("-1"), Type("3")},
       {{"極方程式　r=f(t) のf(t)", 3}, {"範囲の下限", 12}, {"範囲の上限", 12}}, {"1+cos(t)", "", "", "-1", "3"}, 255,
       true, nullptr},
      {"segment", kPlane, kKindFigure, 255, 0, {Tool(3), Pick('A'), Pick('B')}, {}, {"A", "B"}, kMarkedSegment, false,
       "線分AB"},
      {"polyline", kPlane, kKindFigure, 255, 0, {Tool(6), Pick('A'), PaletteOk(), Pick('B'), Pick('C'), PaletteOk()},
       {}, {"ABC"}, kPolyline, false, "ABCを結んだ折れ線"},
      {"circle", kPlane, kKindFigure, 255, 0, {Tool(8), Pick('A'), Type("2")}, {{"半径", 0}}, {"A", "2"}, kCircle,
       false, "中心A半径2の円"},
      {"line by direction", kPlane, kKindFigure, 255, 0, {Tool(1), Pick('B'), Type("1"), Type("2")},
       {{"x方向の値", 0}, {"y方向の値", 0}}, {"B", "1", "2"}, kLineByDirection, false, "点Bと方向で決まる直線"},
      {"angle mark", kPlane, kKindFigure, 255, 0, {Tool(12), Pick('A'), Pick('B'), Pick('C')}, {}, {"ABC", "20"},
       kAngleMark, false, "∠ABCの補助線"},
      {"arc", kPlane, kKindFigure, 255, 0, {Tool(11), Pick('B'), Pick('A'), Type("1")}, {{"回転角", 10}},
       {"B", "A", "1"}, kArcAboutCentre, false, "Aを中心としBを始点とする弧"},
      {"point by coordinates", kPlane, kKindPoint, kByCoordinates, 'E', {Type("1"), Type("2")},
       {{"点Eのｘ座標", 11}, {"点Eのｙ座標", 13}}, {"1", "2", "E"}, kByCoordinates, false, "平面の点"},
      {"division turned general", kPlane, kKindPoint, kInternalDivision, 'E',
       {Pick('A'), Pick('B'), Type("2"), Type("-1")}, {{"比率１", 10}, {"比率２", 12}}, {"AB", "2", "E", "-1"},
       kDivisionPoint, false, "線分ABを 2 ： -1 に分ける点"},
      {"internal division", kPlane, kKindPoint, kInternalDivision, 'E', {Pick('A'), Pick('B'), Type("2"), Type("1")},
       {{"比率１", 10}, {"比率２", 12}}, {"AB", "2", "E", "1"}, kInternalDivision, false,
       "線分ABを 2 ： 1 に内分する点"},
      {"excircle side asked again", kPlane, kKindPoint, kExcentre, 'E',
       {Pick('A'), Pick('B'), Pick('C'), Pick('A'), Pick('D'), Pick('B'), Pick('C')}, {}, {"ABC", "BC", "E"}, kExcentre,
       false, "△ABCのBCの外の傍心"},
      {"centroid", kPlane, kKindPoint, kCentroid, 'E', {Pick('A'), Pick('B'), Pick('C')}, {}, {"ABC", "", "E"},
       kCentroid, false, "△ABCの重心"},
      {"foot of a perpendicular", kPlane, kKindPoint, kFoot, 'E', {Pick('D'), Pick('A'), Pick('B')}, {},
       {"D", "AB", "E"}, kFoot, false, "点Dから直線ABに下した垂線の足"},
      {"rotation", kPlane, kKindPoint, kRotation, 'E', {Pick('A'), Pick('B'), Type("1")}, {{"回転角", 10}},
       {"A", "B", "E", "1"}, kRotation, false, nullptr},
      {"on a circle", kPlane, kKindPoint, kPointOnCircle, 'E', {Figure(1), Type("1")}, {{"角位置", 10}},
       {"1", "1", "E"}, kPointOnCircle, false, "円s1上の点"},
      {"surface", kSpace, kKindExplicit, 255, 0, {Type("x^2+y^2")}, {{"3D陽関数　Z＝f(x,y) のf(x,y)", 1}}, {"x^2+y^2"},
       255, false, "３Ｄ陽 関 数 f(x,y)"},
      {"space curve", kSpace, kKindParametric, 255, 0,
       {Type("cos(t)"), Type("sin(t)"), Type("t"), Type("0"), Type("12")},
       {{"媒介変数　f(t)の入力", 3}, {"媒介変数　g(t)の入力", 3}, {"媒介変数　h(t)の入力", 3}, {"範囲の下限", 12},
        {"範囲の上限", 12}}, {"cos(t)", "sin(t)", "0", "12", "t"}, 255, true, nullptr},
      {"space point", kSpace, kKindPoint, kByCoordinates, 'E', {Type("1"), Type("2"), Type("3")},
       {{"空間の点のｘ座標", 1}, {"空間の点のｙ座標", 1}, {"空間の点のz座標", 1}}, {"1", "2", "E", "3"}, kByCoordinates,
       false, "空間の点"},
      {"space circle by a normal", kSpace, kKindFigure, 255, 0,
       {Tool(7), Pick('A'), Type("2"), Type("0"), Type("0"), Type("1")},
       {{"半径", 0}, {"法線のx方向", 0}, {"法線のy方向", 0}, {"法線のz方向", 0}}, {"A", "0", "0", "1", "2"},
       kCircleByNormal, false, nullptr},
      {"space rotation about a line", kSpace, kKindPoint, kRotationAboutAxis, 'E', {Pick('A'), Pick('B'), Pick('C')},
       {}, {"AB", "C", "E"}, kRotationAboutAxis, true, nullptr},
  };
  // Each case starts from reset UI state and an empty ScriptedEntryInput. Without this, the
  // previous case's keyboard calls and leftover answers would leak into this case's expectations.
  for (const NewEntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetUiStateForTest();
    input = ScriptedEntryInput{};
    BuildDocument(c.dimension);
    const int entry = NewEntry(c);
    input.answers.assign(c.answers.begin(), c.answers.end());
    Enter(entry, NewMode());

    // Only the caption and kind of each keyboard call are compared, as std::string pairs and in
    // order. A case with an empty asked list, such as the figure picks, must not open the keyboard
    // at all.
    std::vector<std::pair<std::string, int>> asked;
    for (const auto& call : input.keyboardCalls) asked.emplace_back(call.caption, call.kind);
    std::vector<std::pair<std::string, int>> expected(c.asked.begin(), c.asked.end());
    EXPECT_EQ(asked, expected);
    EXPECT_TRUE(input.answers.empty());
    const Tfuncprop& e = doc.FigureTable[entry];
    // Texts are passed through sjis::ToUtf8 before comparison. Slot positions depend on kind: the
    // parametric case stores its bounds in texts 3 and 4, polar stores them in texts 4 and 5 with
    // 2 and 3 empty, and the space curve stores h(t) in text 5 behind its bounds.
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(sjis::ToUtf8(e.texts[k]), c.texts[k] ? c.texts[k] : "") << "text " << k + 1;
    EXPECT_EQ(e.subkind, c.subkindAfter);
    EXPECT_EQ(form->Closed(), c.closesItself);
    if (c.title) {
      EXPECT_EQ(sjis::ToUtf8(form->View().label7), c.title);
    }
    // Windows still open are closed with End, so the checks below see a normal finish. Neither way
    // of closing may mark the input cancelled or leave an animation mode set.
    if (!form->Closed()) form->EndClicked();
    EXPECT_EQ(uiFlags.InputCancelled, 0);
    EXPECT_EQ(modes.AnimationMode, kAnimationNone);
  }
}

TEST_F(EntryFormFlowTest, FiguresKeepTheirPointsInTheLetterBytes) {
  BuildDocument(kPlane);
  // No subkind is given, so the Tool answer chooses the figure's type.
  const int segment = Add(kKindFigure);
  input.Script({Tool(4), Pick('B'), Pick('C')});
  Enter(segment, EntryMode::NewPlane);
  const Tfuncprop& e = doc.FigureTable[segment];
  // The picked ends are stored as point numbers in letter and letter2. Tool 4 is also expected to
  // set option63 and brushStyle to 1 and to show the arrow kind control.
  EXPECT_EQ(e.letter, PointNumber('B'));
  EXPECT_EQ(e.letter2, PointNumber('C'));
  EXPECT_EQ(e.option63, 1);
  EXPECT_EQ(e.brushStyle, 1);
  EXPECT_TRUE(form->View().Shown(EntryControl::ArrowKind));  // a directed segment
  EXPECT_EQ(form->FigureToolCode, 4);
  // The second end cannot be the first.
  input.refusalsFail = false;
  input.Script({Pick('B')});
  // Picking B, the first end, for the second end is refused. EditField returns false and letter2
  // keeps C.
  EXPECT_FALSE(form->EditField(F::Equ2));
  EXPECT_EQ(input.refusals, std::vector<std::string>{"letter B is not offered"});
  EXPECT_EQ(e.letter2, PointNumber('C'));
}

TEST_F(EntryFormFlowTest, ACancelledStepClosesTheWindowAsCancelled) {
  struct Case {
    const char* name;
    int kind, subkind;
    std::vector<ScriptAnswer> answers;
  };
  const std::vector<Case> cases = {
      {"explicit", 1, 255, {Cancel()}},
      {"parametric, second formula", 5, 255, {Type("t"), Cancel()}},
      {"figure tool", 7, 255, {Cancel()}},
      {"figure point", 7, 255, {Tool(3), Pick('A'), Cancel()}},
      {"division ratio", 8, 20, {Pick('A'), Pick('B'), Cancel()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetUiStateForTest();
    input = ScriptedEntryInput{};
    BuildDocument(kPlane);
    // A point case gets the letter E through NewPoint. Other kinds go to Add with the case's
    // subkind.
    const int entry = c.kind == kKindPoint ? NewPoint('E', c.subkind) : Add(c.kind, c.subkind);
    input.answers.assign(c.answers.begin(), c.answers.end());
    // Whatever step is cancelled, the window must close as cancelled and set InputCancelled to 1.
    // It must also have used every answer, so no question follows the cancel.
    Enter(entry, EntryMode::NewPlane);
    EXPECT_TRUE(form->Closed());
    EXPECT_TRUE(form->Cancelled());
    EXPECT_EQ(uiFlags.InputCancelled, 1);
    EXPECT_TRUE(input.answers.empty());
  }
}

// Unlike the steps above, cancelling a range bound after the formulas keeps the new curve. The
// window closes, but not as cancelled, and the formulas already typed stay.
TEST_F(EntryFormFlowTest, ACancelledBoundKeepsTheNewCurveAsEntered) {
  struct Case {
    const char* name;
    int dimension, kind;
    std::vector<ScriptAnswer> answers;
    std::array<const char*, 5> texts;
  };
  const std::vector<Case> cases = {
      {"parametric, lower bound", kPlane, kKindParametric, {Type("t"), Type("t^2"), Cancel()}, {"t", "t^2"}},
      {"polar, upper bound", kPlane, kKindPolar, {Type("2"), Type("0"), Cancel()}, {"2", "", "", "0"}},
      {"space curve, lower bound", kSpace, kKindParametric, {Type("t"), Type("t"), Type("t"), Cancel()},
       {"t", "t", "", "", "t"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetUiStateForTest();
    input = ScriptedEntryInput{};
    BuildDocument(c.dimension);
    const int entry = Add(c.kind);
    input.answers.assign(c.answers.begin(), c.answers.end());
    Enter(entry, NewMode());
    EXPECT_TRUE(form->Closed());
    EXPECT_FALSE(form->Cancelled());
    EXPECT_EQ(uiFlags.InputCancelled, 0);
    EXPECT_TRUE(input.answers.empty());
    const Tfuncprop& e = doc.FigureTable[entry];
    // Compared directly because the expected texts are ASCII. In the polar case, 2 is the formula
    // and 0 the lower bound, which lands in texts[3], and the cancelled upper bound leaves
    // texts[4] empty.
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(e.texts[k], c.texts[k] ? c.texts[k] : "") << "text " << k + 1;
  }
}

TEST_F(EntryFormFlowTest, OnlyNewEntriesAndChosenConstructionsStartTheInput) {
  BuildDocument(kPlane);
  const int function = Add(kKindExplicit, 255, {"x"});
  // A correction of an ordinary function, and below it a new point sequence, must not schedule the
  // entry input on Timer1.
  Open(function, EntryMode::CorrectPlane);
  EXPECT_NE(Timer1().JobCode, job::EntryInput);
  const int sequence = NewPoint('E', kPointSequence);
  Open(sequence, EntryMode::NewPlane);
  EXPECT_NE(Timer1().JobCode, job::EntryInput);
  // A correction does schedule the input when a point construction was chosen, which is signalled
  // by PendingPointConstruction together with PointConstructionChosen.
  uiFlags.PendingPointConstruction = kCentroid;
  uiFlags.PointConstructionChosen = 1;
  // The entry holding point D is found through PointLetterEntry.
  Correct(doc.PointLetterEntry[PointNumber('D')]);
  EXPECT_EQ(Timer1().JobCode, job::EntryInput);
  EXPECT_TRUE(Timer1().Enabled());
}

TEST_F(EntryFormFlowTest, ATriangleCentreTurnedIntoAnotherKeepsItsVertices) {
  BuildDocument(kPlane);
  const int centre = NewPoint('E', kCentroid);
  doc.FigureTable[centre].texts[0] = "ABC";
  // The navigator's point menu chose the circumcentre.
  uiFlags.PendingPointConstruction = kCircumcentre;
  uiFlags.PointConstructionChosen = 1;
  // The subkind changes to kCircumcentre on Correct already, but the input waits on Timer1. Firing
  // Timer1Timer by hand runs it.
  Correct(centre);
  EXPECT_EQ(doc.FigureTable[centre].subkind, kCircumcentre);
  Timer1().Timer1Timer();
  // The vertices in texts[0] are reused, so neither the keyboard nor the palette is asked, and the
  // title names the circumcentre of the same triangle.
  EXPECT_TRUE(input.keyboardCalls.empty());
  EXPECT_TRUE(input.paletteModes.empty());
  EXPECT_EQ(doc.FigureTable[centre].texts[0], "ABC");
  EXPECT_EQ(sjis::ToUtf8(form->View().label7), "△ABCの外心");
}

TEST_F(EntryFormFlowTest, CorrectionsCancelledGiveTheSavedEntryBack) {
  struct Case {
    const char* name;
    int dimension;
    // entry creates the entry under test in the fresh document. edit makes changes through the
    // controller and uses up the scripted answers.
    std::function<int()> entry;
    std::vector<ScriptAnswer> answers;
    std::function<void(EntryFormController&)> edit;
  };
  const std::vector<Case> cases = {
      {"explicit", kPlane, [] { return Add(kKindExplicit, 255, {"x^2"}); }, {Type("x^3")},
       [](EntryFormController& f) {
         f.EditField(F::Equ1);
         f.SetDashed(true);
         f.SetPenWidth(3);
         f.ChooseColour();
       }},
      {"parametric", kPlane, [] { return Add(kKindParametric, 255, {"t", "t^2", "0", "1"}); }, {Type("-1"), Type("2t")},
       [](EntryFormController& f) {
         f.EditField(F::Min);
         f.EditField(F::Equ2);
         f.SetArrowAtEnd(true);
       }},
      {"segment", 2,
       [] {
         const int e = Add(kKindFigure, kMarkedSegment, {"A", "B"});
         doc.FigureTable[e].letter = static_cast<uint8_t>(PointNumber('A'));
         doc.FigureTable[e].letter2 = static_cast<uint8_t>(PointNumber('B'));
         return e;
       },
       {Pick('C')},
       [](EntryFormController& f) {
         f.EditField(F::Equ2);
         f.SetSegmentMark(5);
       }},
      {"point renamed", kPlane, [] { return AddPoint('E', "1", "1"); }, {Type("7"), Pick('N')},
       [](EntryFormController& f) {
         f.EditField(F::Equ1);
         f.SetLabelText(sj("点"));
         f.SetLabelPosition(9);
         f.ChangePointLetter();
       }},
      {"space point", kSpace, [] { return AddPoint('E', "1", "1"); }, {Type("5")},
       [](EntryFormController& f) { f.EditField(F::Equ22); }},
      // A sequence's points are edited in the sequence itself.
      {"point sequence", kPlane,
       [] {
         const int e = NewPoint('E', kPointSequence);
         doc.PointSequences[PointNumber('E')].resize(3);
         return e;
       },
       {Type("7")},
       [](EntryFormController& f) {
         f.UpDown1Click(2);
         f.EditField(F::Equ1);
         f.SetPenWidth(3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetUiStateForTest();
    input = ScriptedEntryInput{};
    // The single colour answer is for the ChooseColour call of the explicit case.
    input.colours = {0x00FF00};
    BuildDocument(c.dimension);
    // Other entries name the point E, so that a rename reaches them.
    const int user = Add(kKindExplicit, 255, {"Ex+1"});
    doc.DefinedFunctionTexts[1] = "x+Ey";
    doc.DefinedFunctionCount = 1;
    const int entry = c.entry();
    Refresh();
    // Full copies of the document and of the entry are taken before the window opens. After Cancel
    // both must compare equal again, which also covers changes made to other entries.
    const DocumentState before = doc;
    const Tfuncprop kept = doc.FigureTable[entry];
    input.answers.assign(c.answers.begin(), c.answers.end());
    Correct(entry);
    c.edit(*form);
    EXPECT_TRUE(input.answers.empty());
    // Each edit must really change the entry. Otherwise the restore check below would pass without
    // testing anything.
    EXPECT_NE(doc.FigureTable[entry], kept);
    form->CancelClicked();
    EXPECT_EQ(doc.FigureTable[entry], kept);
    EXPECT_EQ(doc.FigureTable[user].texts[0], "Ex+1");
    EXPECT_TRUE(doc == before);
    EXPECT_EQ(uiFlags.InputCancelled, 1);
  }
}

TEST_F(EntryFormFlowTest, EndingAfterACancelledFieldKeepsTheEdits) {
  BuildDocument(kPlane);
  const int curve = Add(kKindParametric, 255, {"t", "t", "0", "1"});
  Correct(curve);
  input.Script({Type("t^2"), Cancel()});
  EXPECT_TRUE(form->EditField(F::Equ1));
  EXPECT_FALSE(form->EditField(F::Equ2));
  // The cancelled second field leaves Equ2 at its old text t.
  EXPECT_EQ(uiFlags.InputCancelled, 1);  // as the keyboard leaves it
  form->EndClicked();
  // End clears the flag and keeps every field confirmed before the cancel, so texts[0] is t^2.
  EXPECT_EQ(uiFlags.InputCancelled, 0);
  EXPECT_EQ(doc.FigureTable[curve].texts[0], "t^2");
  EXPECT_EQ(doc.FigureTable[curve].texts[1], "t");

  // A new entry whose later field edit is cancelled is still entered.
  const int function = Add(kKindExplicit);
  input.Script({Type("x+1"), Cancel()});
  // Enter uses x+1 for the new function. The follow-up edit of Equ1 uses the Cancel, and End still
  // keeps x+1.
  Enter(function, EntryMode::NewPlane);
  EXPECT_FALSE(form->EditField(F::Equ1));
  form->EndClicked();
  EXPECT_EQ(uiFlags.InputCancelled, 0);
  EXPECT_EQ(doc.FigureTable[function].texts[0], "x+1");
}

TEST_F(EntryFormFlowTest, TheBoundaryItemAlreadyChosenForgetsNoEdit) {
  BuildDocument(kPlane);
  const int region = Add(kKindRelation, 255, {"y>x"});
  // The region's option63 is 2 before it opens, and the window is expected to show the Bdvis
  // boundary control.
  doc.FigureTable[region].option63 = 2;
  Correct(region);
  EXPECT_TRUE(form->View().Shown(EntryControl::Bdvis));
  uiFlags.EntryModified = 0;
  form->SetPenWidth(3);
  form->SetBoundaryItem(0);  // "表示", as it was
  // Re-selecting the current item must not drop the change SetPenWidth made just before.
  EXPECT_EQ(uiFlags.EntryModified, 1);
  uiFlags.EntryModified = 0;
  form->SetBoundaryItem(0);
  // Choosing the same item again with nothing else changed leaves EntryModified at 0. Choosing
  // item 1 sets the flag and noBoundary.
  EXPECT_EQ(uiFlags.EntryModified, 0);
  form->SetBoundaryItem(1);
  EXPECT_EQ(uiFlags.EntryModified, 1);
  EXPECT_EQ(doc.FigureTable[region].noBoundary, 1);
}

TEST_F(EntryFormFlowTest, StyleControlsSetTheirFields) {
  // Every whole redraw asks the view-settings window for its texts.
  struct CountingRedraws : RedrawHost {
    int redraws = 0;
    void RefreshRangeForm() override { ++redraws; }
  } shell;
  // The counting host is a local variable. It is detached at the end so that no later code calls
  // into it after this test.
  SetRedrawHost(&shell);
  BuildDocument(kPlane);
  const int curve = Add(kKindParametric, 255, {"t", "t", "0", "1"});
  Correct(curve);
  // Two colour answers: the first ChooseColour takes 0x123456, and the second receives nullopt, a
  // dismissed dialog.
  input.colours = {0x123456, std::nullopt};
  const Tfuncprop& e = doc.FigureTable[curve];
  form->SetDashed(true);
  form->SetPenWidth(3);
  form->SetAfterImage(false);
  form->ChooseColour();
  form->ChooseColour();  // cancelled: unchanged
  form->SetArrowStyle(1);
  form->SetArrowAtEnd(true);
  form->SetContinued(true);
  form->SetAngleWithin180(true);
  form->SetPlaneKind(true);
  form->SetLabelPosition(7);
  EXPECT_EQ(e.dashed, 1);
  EXPECT_EQ(e.penWidth, 3);
  EXPECT_EQ(e.afterImage, 0);
  EXPECT_EQ(e.color, 0x123456);
  EXPECT_EQ(e.arrowStyle, 1);
  EXPECT_EQ(e.arrowAtEnd, 1);
  EXPECT_TRUE(form->View().Shown(EntryControl::ArrowKind));
  EXPECT_EQ(e.continued, 1);
  EXPECT_EQ(e.angleWithin180, 1);
  EXPECT_EQ(e.option32, 1);
  // Across all the setters above, exactly one whole redraw is expected.
  EXPECT_EQ(shell.redraws, 1);
  EXPECT_EQ(e.labelPos, 7);
  SetRedrawHost(nullptr);
}

TEST_F(EntryFormFlowTest, APointSequenceIsEditedInTheSequenceItself) {
  BuildDocument(kPlane);
  const int sequence = NewPoint('E', kPointSequence);
  std::vector<TSpacePoint>& list = doc.PointSequences[PointNumber('E')];
  // 300 points whose x equals their index, so position n shows x = n - 1: position 300 shows 299.
  list.assign(300, TSpacePoint{});
  for (size_t i = 0; i < list.size(); ++i) list[i].x = static_cast<Extended>(i);
  Open(sequence, EntryMode::CorrectPlane, 300);
  EXPECT_EQ(form->View().upDownMax, 300);
  form->UpDown1Click(300);
  EXPECT_EQ(sjis::ToUtf8(form->View().label7), "点列番号  300");
  EXPECT_EQ(form->View().Row(EntryRow::Equ1).texts[0], "299");
  // At position 2, the typed 2*5 is stored as 10 in list[1]. The prompt names the point E2, and
  // the entry's own texts[0] stays empty.
  form->UpDown1Click(2);
  input.Script({Type("2*5")});
  EXPECT_TRUE(form->EditField(F::Equ1));
  EXPECT_EQ(input.keyboardCalls.back().caption, "点列E2のｘ座標");
  EXPECT_EQ(list[1].x, 10);
  EXPECT_EQ(doc.FigureTable[sequence].texts[0], "");
  EXPECT_EQ(form->View().Row(EntryRow::Equ1).texts[0], "10");
  form->UpDown1Click(301);  // wraps
  // One step past the maximum of 300 comes back to position 1.
  EXPECT_EQ(form->View().upDownPosition, 1);
}

TEST_F(EntryFormFlowTest, TheKeyboardOpensBesideTheNavigatorAndTheRangeBesideTheWindow) {
  BuildDocument(kPlane);
  const int curve = Add(kKindParametric, 255, {"t", "t", "0", "1"});
  Correct(curve);
  // With left 10 and top 140, formula fields open the keyboard at right 900 and top 140 + 30 +
  // contTop. Range fields open it beside the window, at right 10 + 278 and top 140 + 200.
  form->geometry = {10, 140, 30};
  input.Script({Type("t"), Type("2")});
  form->EditField(F::Equ1);
  form->EditField(F::Max);
  ASSERT_EQ(input.keyboardCalls.size(), 2u);
  EXPECT_EQ(input.keyboardCalls[0].right, 900);
  EXPECT_EQ(input.keyboardCalls[0].top, 140 + 30 + form->View().contTop);
  EXPECT_EQ(input.keyboardCalls[1].right, 10 + 278);
  EXPECT_EQ(input.keyboardCalls[1].top, 140 + 200);
  EXPECT_EQ(input.keyboardCalls[1].caption, "範囲の上限");
  EXPECT_EQ(doc.FigureTable[curve].texts[3], "2");
}

TEST_F(EntryFormFlowTest, ShowAndCloseTellTheOtherWindows) {
  BuildDocument(kPlane);
  const int point = AddPoint('E', "1", "2");
  Correct(point);
  // Opening a correction disables the file menu and the graph popup menu, hides the parameter
  // panel, updates the menu state and marks a sub form as open.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"EnableFileMenu 0", "HideParameterPanel", "UpdateMenuState 0",
                                                  "EnableGraphPopupMenu 0"}));
  EXPECT_EQ(uiFlags.SubFormOpen, 1);
  EXPECT_EQ(modes.LabelsShown, 1);
  EXPECT_EQ(form->geometry.top, 140);
  host.calls.clear();
  // Dragging snap and a stale drag class are set right before End, so the test can see End reset
  // the one and reclassify the other.
  modes.SnapMode = kSnapDragging;
  doc.FigureTable[point].dragClass = kDragNothing;
  form->EndClicked();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"SetPointGuideShown 0", "EnableFileMenu 1", "UpdateMenuState 1",
                                                  "EnableGraphPopupMenu 1"}));
  EXPECT_EQ(uiFlags.SubFormOpen, 0);
  EXPECT_EQ(modes.SnapMode, kSnapIdle);
  EXPECT_EQ(doc.FigureTable[point].dragClass, kDragXYZ);  // classified again: both coordinates constant
  // After closing, Timer1 is scheduled to release the window.
  EXPECT_EQ(Timer1().JobCode, job::FreeEntryWindow);
  EXPECT_TRUE(Timer1().Enabled());

  // The delete button hands the entry to the navigator, in corrections only.
  host.calls.clear();
  Correct(point);
  host.calls.clear();
  form->DeleteClicked();
  // DeleteEntry is asked with the entry index and 1. The fake host reports a deletion unless
  // deletes is false, so here the window closes.
  EXPECT_EQ(host.calls.front(), "DeleteEntry " + std::to_string(point) + " 1");
  EXPECT_TRUE(form->Closed());
  // Not deleted (in use, or the warning declined): the window stays.
  Correct(point);
  host.deletes = false;
  form->DeleteClicked();
  EXPECT_FALSE(form->Closed());
  EXPECT_EQ(uiFlags.SubFormOpen, 1);
  // For a new entry, the delete button does nothing and the window stays open.
  Open(Add(kKindExplicit), EntryMode::NewPlane);
  form->DeleteClicked();
  EXPECT_FALSE(form->Closed());
  // An index one past EntryCount is refused by Open.
  EXPECT_FALSE(form->Open(doc.EntryCount + 1, 1, EntryMode::CorrectPlane, 0));
}

}  // namespace
