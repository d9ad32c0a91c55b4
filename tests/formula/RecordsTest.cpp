/*
 * Tests the linked record helpers: curve point lists and segments, value-change lists, figure
 * value nodes chosen by drag class, the after-image and view histories, and the release of markup
 * trees and compiled macro records. Curve tests build pieces with Piece (append, then
 * NewCurveSegment), may join them with JoinCurveSegments, read them back with Walk and free them
 * with DisposeCurveSegments. Several helpers work on the fixture's program-wide structs rather
 * than on arguments alone: AppendValueNode starts and grows settings.ValueChangeList, and
 * PushAfterImage reads that list, settings.VisibilityChangeList and modes. Each Dispose function
 * takes the caller's pointer by reference and leaves it null, which the tests check after every
 * release.
 */
#include <gtest/gtest.h>

#include <vector>

#include "formula/Parser.h"
#include "formula/Records.h"
#include "support/StateFixture.h"

namespace {

using RecordsTest = StateTest;

// A piece made by appending the given x values in order (y = 0).
TCurveSegment* Piece(std::vector<Extended> xs) {
  // Each append puts the new point at the head, so {1, 2, 3} yields the list 3, 2, 1, and first
  // keeps the first point appended.
  TCurvePoint* head = nullptr;
  int32_t count = 0;
  TCurveXYZ first;
  for (Extended x : xs) AppendCurvePoint(head, count, false, first, x, 0);
  // The segment is built from the list as it stands, so its startPt is the last x appended and its
  // endPt the first.
  return NewCurveSegment(head, count, first);
}

// x values from head to tail, checking the prev links on the way back.
std::vector<Extended> Walk(const TCurveSegment& s) {
  std::vector<Extended> xs;
  const TCurvePoint* last = nullptr;
  for (const TCurvePoint* p = s.points; p; p = p->next) {
    // The head must have a null prev, and each later node must point back at the node visited just
    // before it.
    EXPECT_EQ(p->prev, last);
    xs.push_back(p->x);
    last = p;
  }
  return xs;
}

// Appending 1, 2, 3 gives a head of 3, so startPt.x is 3 and endPt.x is 1, and an empty list with
// count 0 yields no segment at all.
TEST_F(RecordsTest, AppendedPointsRunFromTheLastToTheFirst) {
  TCurveSegment* s = Piece({1, 2, 3});
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->count, 3);
  EXPECT_EQ(s->endPt.x, 1);
  EXPECT_EQ(s->startPt.x, 3);
  EXPECT_EQ(Walk(*s), (std::vector<Extended>{3, 2, 1}));
  TCurvePoint* none = nullptr;
  EXPECT_EQ(NewCurveSegment(none, 0, TCurveXYZ{}), nullptr);

  TCurvePoint* head = nullptr;
  int32_t count = 0;
  TCurveXYZ first;
  // With the flag set, the pair (5, 7) is stored as x = 7 and y = 5, and first records the swapped
  // values too.
  AppendCurvePoint(head, count, true, first, 5, 7);  // x = f(y) curves swap
  EXPECT_EQ(head->x, 7);
  EXPECT_EQ(head->y, 5);
  EXPECT_EQ(first.x, 7);
  DisposeCurvePoints(head);
  EXPECT_EQ(head, nullptr);
  DisposeCurveSegments(s);
  EXPECT_EQ(s, nullptr);
}

// With one-unit pixels, a gap of 0.5 joins into 3 + 3 - 1 = 5 points, so the near end is merged
// away; a gap of 1.5 joins and keeps all 6; a gap of 2.5 leaves two segments and the first keeps
// its 3 points.
TEST_F(RecordsTest, JoiningByEndsWithinOneOrTwoPixels) {
  doc.PixelSizeX = doc.PixelSizeY = 1;
  // b runs from 3 + gap onwards; every pairing of ends is tried by reversing the pieces.
  struct Row {
    Extended gap;
    int pieces, count;
  } rows[] = {{0.5L, 1, 5}, {1.5L, 1, 6}, {2.5L, 2, 3}};
  for (const Row& r : rows) {
    // Bit 1 reverses a and bit 2 reverses b, so across the four passes each end of a meets each
    // end of b.
    for (int pairing = 0; pairing < 4; ++pairing) {
      std::vector<Extended> a = {1, 2, 3}, b = {3 + r.gap, 4 + r.gap, 5 + r.gap};
      if (pairing & 1) std::reverse(a.begin(), a.end());
      if (pairing & 2) std::reverse(b.begin(), b.end());
      TCurveSegment* list = Piece(a);
      TCurveSegment* second = Piece(b);
      // The two segments are linked both ways by hand, as JoinCurveSegments expects a doubly
      // linked list.
      list->next = second;
      second->prev = list;
      JoinCurveSegments(list);
      int pieces = 0;
      for (TCurveSegment* s = list; s; s = s->next) ++pieces;
      EXPECT_EQ(pieces, r.pieces) << r.gap << " pairing " << pairing;
      EXPECT_EQ(list->count, r.count) << r.gap << " pairing " << pairing;
      if (r.pieces == 1) {
        std::vector<Extended> xs = Walk(*list);
        ASSERT_EQ(xs.size(), static_cast<size_t>(r.count));
        const bool rising = xs.front() < xs.back();
        // A joined piece must run one way from head to tail, so the join has to turn a piece round
        // whenever the ends that meet face the same way.
        for (size_t k = 1; k < xs.size(); ++k) EXPECT_EQ(xs[k] > xs[k - 1], rising) << pairing;
        // After a join, startPt and endPt must match the new head and tail.
        EXPECT_EQ(list->startPt.x, xs.front());
        EXPECT_EQ(list->endPt.x, xs.back());
      }
      DisposeCurveSegments(list);
    }
  }
}

// The list order is c, a, b, but only b touches a (at 3) and c (at 5), so the join has to look
// past neighbours: 2 + 3 + 3 points less two shared ends leaves 6.
TEST_F(RecordsTest, PiecesOutOfOrderJoinIntoOne) {
  doc.PixelSizeX = doc.PixelSizeY = 0.1L;
  TCurveSegment* c = Piece({5, 6});
  TCurveSegment* a = Piece({1, 2, 3});
  TCurveSegment* b = Piece({3, 4, 5});
  c->next = a;
  a->prev = c;
  a->next = b;
  b->prev = a;
  TCurveSegment* list = c;
  JoinCurveSegments(list);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->next, nullptr);
  EXPECT_EQ(list->count, 6);
  std::vector<Extended> xs = Walk(*list);
  // The direction of the joined piece is not fixed, so only the set of x values is compared.
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<Extended>{1, 2, 3, 4, 5, 6}));
  DisposeCurveSegments(list);
}

TEST_F(RecordsTest, ValueNodes) {
  // ParseOK is set first so the check can see NewValueNode clear it when given code 0 and
  // returning null.
  eng.ParseOK = 1;
  EXPECT_EQ(NewValueNode(0, 1), nullptr);
  EXPECT_EQ(eng.ParseOK, 0);

  TValueNode* tail = nullptr;
  // A null tail makes the first node the head of settings.ValueChangeList, and each append moves
  // tail to the node just added.
  AppendValueNode(tail, 1, 0.5L);
  AppendValueNode(tail, 0, 9);  // refused; the list stays whole
  AppendValueNode(tail, 2, 1.5L);
  ASSERT_NE(settings.ValueChangeList, nullptr);
  EXPECT_EQ(settings.ValueChangeList->code, 1);
  ASSERT_NE(settings.ValueChangeList->next, nullptr);
  EXPECT_EQ(settings.ValueChangeList->next->code, 2);
  EXPECT_EQ(tail, settings.ValueChangeList->next);

  // CopyValueList makes new nodes: changing the copy's value leaves the original at 0.5.
  TValueNode* copy = CopyValueList(settings.ValueChangeList);
  copy->value = 99;
  EXPECT_EQ(settings.ValueChangeList->value, 0.5L);
  DisposeValueList(copy);
  EXPECT_EQ(copy, nullptr);
}

TEST_F(RecordsTest, FigureValueNodesFollowTheDragClass) {
  // Figure 1 is a point whose coordinates (1, 2, 3) sit in cell 0 of sequence 1, so codes 101, 102
  // and 103 stand for x, y and z, and each value equals its code modulo 100.
  doc.FigureTable[1].kind = kKindPoint;
  doc.FigureTable[1].letter = 1;
  doc.PointSequences[1][0].x = 1;
  doc.PointSequences[1][0].y = 2;
  doc.PointSequences[1][0].z = 3;
  struct Row {
    uint8_t dragClass;
    std::vector<int> codes;
  } rows[] = {{kDragXYZ, {101, 102, 103}}, {kDragXY, {101, 102}}, {kDragX, {101}},  {kDragY, {102}},
              {kDragXZ, {101, 103}},      {kDragYZ, {102, 103}}, {kDragZ, {103}}, {kDragRatio, {}},
              {kDragNothing, {}}};
  for (const Row& r : rows) {
    // AppendFigureValueNodes adds to settings.ValueChangeList, so the list is emptied before each
    // drag class is tried; kDragRatio and kDragNothing add no nodes.
    DisposeValueList(settings.ValueChangeList);
    doc.FigureTable[1].dragClass = r.dragClass;
    TValueNode* tail = nullptr;
    AppendFigureValueNodes(1, tail);
    std::vector<int> codes;
    for (TValueNode* n = settings.ValueChangeList; n; n = n->next) {
      codes.push_back(n->code);
      EXPECT_EQ(n->value, n->code % 100);
    }
    EXPECT_EQ(codes, r.codes) << int(r.dragClass);
  }
}

TEST_F(RecordsTest, AfterImageHistory) {
  TAfterImageEntry* head = nullptr;
  // With an empty change list, the push yields no entry.
  EXPECT_EQ(PushAfterImage(head, 0), nullptr);  // empty change list: nothing

  TValueNode* tail = nullptr;
  AppendValueNode(tail, 1, 1.0L);
  settings.VisibilityChangeList = NewVisibilityChange(4, 0);
  modes.AfterImageOn = 1;
  modes.LocusOn = 0;
  // The push takes the visibility list, leaving settings.VisibilityChangeList null, copies the
  // value list, and records AfterImageOn and LocusOn as they stand at the time of the call.
  head = PushAfterImage(head, 0);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(settings.VisibilityChangeList, nullptr);
  ASSERT_NE(head->shows, nullptr);
  EXPECT_EQ(head->shows->entry, 4);
  EXPECT_EQ(head->afterImage, 1);
  EXPECT_EQ(head->locus, 0);
  EXPECT_NE(head->values, settings.ValueChangeList);  // a copy
  EXPECT_EQ(head->values->value, 1.0L);

  TAfterImageEntry* first = head;
  head = PushAfterImage(head, 0);
  head = PushAfterImage(head, 0);
  // Each push with direction 0 becomes the new head, with older pointing back and newer pointing
  // forward along the chain.
  EXPECT_EQ(head->older->older, first);
  EXPECT_EQ(first->newer->newer, head);
  // Popping removes the head, and the entry left on top has no newer link.
  PopAfterImage(head);
  EXPECT_EQ(head->newer, nullptr);
  ClearAfterImages(head);
  EXPECT_EQ(head, nullptr);

  // Direction 1 links an older entry with both links kept.
  head = PushAfterImage(nullptr, 0);
  // With direction 1 the new entry is returned and linked behind head, while head stays where it
  // is.
  TAfterImageEntry* older = PushAfterImage(head, 1);
  EXPECT_EQ(head->older, older);
  EXPECT_EQ(older->newer, head);
  ClearAfterImages(head);
  EXPECT_EQ(head, nullptr);
}

TEST_F(RecordsTest, ViewHistoryKeepsACopyOfTheView) {
  doc.ViewRange = {-1, 1, -2, 2};
  // PushView copies doc.ViewRange at the moment of the call, so changing the range later does not
  // alter the stored entry.
  TViewHistoryNode* views = PushView(nullptr, 3);
  doc.ViewRange = {0, 10, 0, 10};
  views = PushView(views, 4);
  EXPECT_EQ(views->range.XMax, 10);
  EXPECT_EQ(views->prev->range.XMax, 1);
  EXPECT_EQ(views->prev->value, 3);
  DisposeViewHistory(views);
  EXPECT_EQ(views, nullptr);
}

TEST_F(RecordsTest, MarkupTreesAreReleasedWhole) {
  Tmojikiroku* root = NewMarkupNode(1, 0, 0, 10, 10, "a");
  root->child1 = NewMarkupNode(2, 0, 0, 1, 1, "b");
  root->child2 = NewMarkupNode(2, 0, 0, 1, 1, "c");
  root->next = NewMarkupNode(1, 0, 0, 1, 1, "d");
  root->child1->next = NewMarkupNode(3, 0, 0, 1, 1, "e");
  // The tree is freed through child1, child2 and next, and that includes a sibling hanging off a
  // child.
  DisposeMarkupTree(root);  // LeakSanitizer checks the rest
  EXPECT_EQ(root, nullptr);
}

}  // namespace

namespace {

TEST_F(RecordsTest, CompiledMacroRecordsAreReleasedWhole) {
  // These arguments make NewCommand and NewIntListNode return null, and a null tree makes
  // NewExprListNode return null.
  EXPECT_EQ(NewCommand(3, 1), nullptr);
  EXPECT_EQ(NewIntListNode(3, 1), nullptr);
  TreePtr none;
  EXPECT_EQ(NewExprListNode(none, 2), nullptr);

  Tcommand* loop = NewCommand(7, 2);
  loop->body = NewCommand(22, 2);
  loop->elseBody = NewCommand(22, 2);
  TreePtr tree = ParseExpression("x^2+1", 2);
  ASSERT_NE(tree, nullptr);
  // NewExprListNode takes the tree and nulls the caller's TreePtr, so only the list frees it.
  loop->body->exprs = NewExprListNode(tree, 2);
  EXPECT_EQ(tree, nullptr);  // the list took the tree
  loop->ints = NewIntListNode(1, 2);
  loop->ints->next = NewIntListNode(2, 2);
  loop->next = NewCommand(9, 2);

  settings.MacroProgram.procedures = NewProcedure("p", 1, 0, 3);
  settings.MacroProgram.procedures->body = loop;
  settings.MacroProgram.procedures->params = NewValueNode(1, 0);
  settings.MacroProgram.handlers = new TMacroHandler;
  settings.MacroProgram.handlers->commands = NewCommand(22, 2);
  settings.MacroProgram.handlers->vars = NewValueNode(2, 0);
  settings.MacroProgram.onload = NewCommand(1, 2);
  // Disposal runs through procedures, with their bodies, nested bodies, expression and int lists
  // and parameters, through handlers with their commands and vars, and through onload, then nulls
  // all three pointers.
  DisposeMacroProgram(settings.MacroProgram);  // LeakSanitizer checks the rest
  EXPECT_EQ(settings.MacroProgram.procedures, nullptr);
  EXPECT_EQ(settings.MacroProgram.handlers, nullptr);
  EXPECT_EQ(settings.MacroProgram.onload, nullptr);
}

}  // namespace
