/*
 * Stores sampled curve points in linked lists, wraps each finished list in a segment, and stitches
 * segments end to end when their ends lie within one or two pixels. It also keeps the global
 * value-change and visibility lists, the after-image history that snapshots them, the view history
 * and the label markup tree. Each kind of node has a matching release routine. A segment takes
 * over the point list handed to it, and a join empties the absorbed segment so that
 * JoinCurveSegments can unlink and delete it.
 */
#include "formula/Records.h"

#include <cmath>

// ---- Sampled curves ----------------------------------------------------------------

TCurvePoint* NewCurvePoint(TCurvePoint*& head, Extended x, Extended y, Extended z) {
  // Prepends a node whose next is the old head and whose prev is nil; head itself is not
  // reassigned, so the caller must store the returned node as the new head.
  auto* p = new TCurvePoint{x, y, z, head, nullptr};
  if (head) head->prev = p;
  return p;
}

// Prepending means the list runs newest first, and swapXY stores (b, a). The first sample counted
// is also copied into first; once more samples are prepended, it is the tail node.
void AppendCurvePoint(TCurvePoint*& head, int32_t& count, bool swapXY, TCurveXYZ& first, Extended a,
                      Extended b) {
  ++count;
  const Extended x = swapXY ? b : a;
  const Extended y = swapXY ? a : b;
  head = NewCurvePoint(head, x, y, 0);
  if (count == 1) first = TCurveXYZ{x, y, 0};
}

// Swaps each node's two links in one pass; the old tail, visited last, becomes head, and an empty
// list stays nil.
void ReverseCurvePoints(TCurvePoint*& head) {
  TCurvePoint* last = head;
  for (TCurvePoint* p = head; p;) {
    TCurvePoint* next = p->next;
    std::swap(p->next, p->prev);
    last = p;
    p = next;
  }
  head = last;
}

void LastCurvePoint(TCurvePoint*& p) {
  if (!p) return;
  while (p->next) p = p->next;
}

void DisposeCurvePoints(TCurvePoint*& head) {
  while (head) {
    TCurvePoint* next = head->next;
    delete head;
    head = next;
  }
}

// The segment takes over the whole point list and the caller's pointer is cleared; the list head
// becomes startPt.
TCurveSegment* NewCurveSegment(TCurvePoint*& points, int32_t count, const TCurveXYZ& endPt) {
  if (!points) return nullptr;
  auto* s = new TCurveSegment;
  s->endPt = endPt;
  s->startPt = TCurveXYZ{points->x, points->y, points->z};
  s->points = points;
  s->count = count;
  points = nullptr;
  return s;
}

void DisposeCurveSegments(TCurveSegment*& list) {
  while (list) {
    TCurveSegment* next = list->next;
    DisposeCurvePoints(list->points);
    delete list;
    list = next;
  }
}

// Grades one axis against its pixel size: under one pixel gives 0, two pixels or more gives -10,
// and a gap in between gives 1. With PixelSizeX 0.01, a gap of 0.015 gives 1.
int CompareCoordinate(const TCurveXYZ& p, const TCurveXYZ& q, bool useY) {
  const Extended tolerance = useY ? doc.PixelSizeY : doc.PixelSizeX;
  const Extended d = useY ? std::fabs(p.y - q.y) : std::fabs(p.x - q.x);
  if (d < tolerance) return 0;
  if (d >= 2 * tolerance) return -10;
  return 1;
}

int CompareSegmentEnds(const TCurveXYZ& p, const TCurveXYZ& q) {
  // A -10 outweighs everything else, so the sum is 0 when both axes are within a pixel, 1 or 2
  // when both are within two pixels, and -9 or lower otherwise.
  const int sum = CompareCoordinate(p, q, false) + CompareCoordinate(p, q, true);
  if (sum == 0) return 0;
  if (sum == 1 || sum == 2) return 1;
  return -1;
}

int JoinOrientation(const TCurveSegment& a, const TCurveSegment& b) {
  const TCurveXYZ* pairs[4][2] = {
      {&a.endPt, &b.endPt}, {&a.endPt, &b.startPt}, {&a.startPt, &b.endPt}, {&a.startPt, &b.startPt}};
  // Tries the pairs in this order and takes the first near one. The result is 2k when the ends are
  // within a pixel and 2k+1 when they are within two pixels. Example: a's end one and a half
  // pixels from b's start gives k 1, verdict 1, code 3.
  for (int k = 0; k < 4; ++k) {
    const int verdict = CompareSegmentEnds(*pairs[k][0], *pairs[k][1]);
    if (verdict >= 0) return 2 * k + verdict;
  }
  return 8;
}

namespace {

TCurvePoint* TailOf(TCurvePoint* head) {
  LastCurvePoint(head);
  return head;
}

// Frees the first node of a list; returns the rest.
TCurvePoint* DropHead(TCurvePoint* head) {
  TCurvePoint* rest = head->next;
  if (rest) rest->prev = nullptr;
  delete head;
  return rest;
}

// Frees the last node of a list; returns the list (nil when it was the only node).
TCurvePoint* DropTail(TCurvePoint* head) {
  TCurvePoint* tail = TailOf(head);
  if (tail == head) {
    delete head;
    return nullptr;
  }
  tail->prev->next = nullptr;
  delete tail;
  return head;
}

// Hangs `second` after the last node of `first`; either may be nil.
TCurvePoint* Concatenate(TCurvePoint* first, TCurvePoint* second) {
  if (!first) return second;
  if (second) {
    TCurvePoint* tail = TailOf(first);
    tail->next = second;
    second->prev = tail;
  }
  return first;
}

}  // namespace

void JoinTwoSegments(TCurveSegment*& a, TCurveSegment*& b, int orientation) {
  if (!a || !b || orientation < 0 || orientation > 7) return;
  const bool dropJoin = orientation % 2 == 0;  // the ends coincide: b's joining point goes
  TCurvePoint* bList = b->points;
  int32_t added = b->count;
  if (dropJoin && bList) --added;
  // b's list runs from its start to its end, so it is reversed whenever its joining end would face
  // away from a. The node dropped is the one at the seam: b's head when b goes after a, and b's
  // tail when b goes before a.
  switch (orientation / 2) {
    case 0:  // a's end meets b's end
      ReverseCurvePoints(bList);
      if (dropJoin) bList = DropHead(bList);
      a->points = Concatenate(a->points, bList);
      a->endPt = b->startPt;
      break;
    case 1:  // a's end meets b's start
      if (dropJoin) bList = DropHead(bList);
      a->points = Concatenate(a->points, bList);
      a->endPt = b->endPt;
      break;
    case 2:  // a's start meets b's end
      if (dropJoin) bList = DropTail(bList);
      a->points = Concatenate(bList, a->points);
      a->startPt = b->startPt;
      break;
    case 3:  // a's start meets b's start
      ReverseCurvePoints(bList);
      if (dropJoin) bList = DropTail(bList);
      a->points = Concatenate(bList, a->points);
      a->startPt = b->endPt;
      break;
  }
  a->count += added;
  // An empty b is the sign JoinCurveSegments uses to unlink and delete it.
  b->points = nullptr;
  b->count = 0;
}

void JoinCurveSegments(TCurveSegment*& list) {
  // After a merge, the scan restarts from the head, because a's new ends may now meet segments
  // that were already passed. It stops after a full pass with no merge. b always lies after a, so
  // the head segment is never deleted and list never changes.
  bool restart = true;
  while (restart) {
    restart = false;
    for (TCurveSegment* a = list; a && !restart; a = a->next) {
      for (TCurveSegment* b = a->next; b; b = b->next) {
        if (b->points) JoinTwoSegments(a, b, JoinOrientation(*a, *b));
        if (!b->points) {
          if (b->prev) b->prev->next = b->next;
          if (b->next) b->next->prev = b->prev;
          delete b;
          restart = true;
          // b is already freed, so b->next must not be read.
          break;
        }
      }
    }
  }
}

// ---- Change lists and histories ----------------------------------------------------

TValueNode* NewValueNode(int32_t code, Extended value) {
  if (code == 0) {
    eng.ParseOK = 0;
    return nullptr;
  }
  return new TValueNode{code, value, nullptr};
}

void AppendValueNode(TValueNode*& tail, int32_t code, Extended value) {
  TValueNode* node = NewValueNode(code, value);
  if (!node) return;
  // tail must be nil or the current last node of settings.ValueChangeList. A nil tail costs a walk
  // to the end, while passing the updated tail back keeps later appends constant time.
  if (!settings.ValueChangeList) {
    settings.ValueChangeList = node;
  } else {
    TValueNode* last = tail;
    if (!last) {  // no tail given: find it
      last = settings.ValueChangeList;
      while (last->next) last = last->next;
    }
    last->next = node;
  }
  tail = node;
}

void AppendFigureValueNodes(int entry, TValueNode*& tail) {
  if (!doc.FigureTable.contains(entry)) return;
  const Tfuncprop& e = doc.FigureTable[entry];
  if (e.letter < 1 || e.letter > kMaxPoints || doc.PointSequences[e.letter].empty()) return;
  const TSpacePoint& p = doc.PointSequences[e.letter][0];
  const int base = e.letter * 100;
  // Indexed by dragClass: 0 records x, y and z; 1 records x and y; 2 records x; 3 records y; 4
  // records x and z; 5 records y and z; 6 records z. Example: dragClass 4 on letter 3 appends
  // codes 301 and 303.
  const bool x[] = {true, true, true, false, true, false, false};
  const bool y[] = {true, true, false, true, false, true, false};
  const bool z[] = {true, false, false, false, true, true, true};
  if (e.dragClass > kDragZ) return;
  if (x[e.dragClass]) AppendValueNode(tail, base + 1, p.x);
  if (y[e.dragClass]) AppendValueNode(tail, base + 2, p.y);
  if (z[e.dragClass]) AppendValueNode(tail, base + 3, p.z);
}

TValueNode* CopyValueList(const TValueNode* list) {
  TValueNode* head = nullptr;
  TValueNode** link = &head;
  for (; list; list = list->next) {
    *link = new TValueNode{list->code, list->value, nullptr};
    link = &(*link)->next;
  }
  return head;
}

void DisposeValueList(TValueNode*& list) {
  while (list) {
    TValueNode* next = list->next;
    delete list;
    list = next;
  }
}

TVisibilityChange* NewVisibilityChange(int32_t entry, uint8_t shown) {
  return new TVisibilityChange{entry, shown, nullptr};
}

void DisposeVisibilityList(TVisibilityChange*& list) {
  while (list) {
    TVisibilityChange* next = list->next;
    delete list;
    list = next;
  }
}

TAfterImageEntry* PushAfterImage(TAfterImageEntry* head, int direction) {
  if (!settings.ValueChangeList) return head;
  auto* entry = new TAfterImageEntry;
  // The value list is copied and stays in settings, but the visibility list moves into the entry.
  entry->values = CopyValueList(settings.ValueChangeList);
  entry->shows = settings.VisibilityChangeList;
  settings.VisibilityChangeList = nullptr;
  entry->afterImage = modes.AfterImageOn;
  entry->locus = modes.LocusOn;
  // Direction 0 makes the entry the newest; any other direction slots it in just older than head.
  // The new entry is returned in both cases.
  if (direction == 0) {
    entry->older = head;
    if (head) head->newer = entry;
  } else {
    // Older than head, between head and its older neighbour.
    entry->newer = head;
    if (head) {
      entry->older = head->older;
      if (head->older) head->older->newer = entry;
      head->older = entry;
    }
  }
  return entry;
}

void PopAfterImage(TAfterImageEntry*& head) {
  if (!head) return;
  // A newer neighbour is first relinked to the older entry, which then becomes head with its newer
  // link cleared.
  TAfterImageEntry* older = head->older;
  if (head->newer) head->newer->older = older;
  DisposeValueList(head->values);
  DisposeVisibilityList(head->shows);
  delete head;
  head = older;
  if (head) head->newer = nullptr;
}

void ClearAfterImages(TAfterImageEntry*& head) {
  while (head) PopAfterImage(head);
}

TViewHistoryNode* PushView(TViewHistoryNode* head, Extended value) {
  return new TViewHistoryNode{doc.ViewRange, value, head};
}

void DisposeViewHistory(TViewHistoryNode*& head) {
  while (head) {
    TViewHistoryNode* prev = head->prev;
    delete head;
    head = prev;
  }
}

// ---- Label markup layout -----------------------------------------------------------

Tmojikiroku* NewMarkupNode(uint8_t kind, int32_t x, int32_t y, int32_t width, int32_t height,
                           const std::string& text) {
  auto* node = new Tmojikiroku;
  node->x = x;
  node->y = y;
  node->width = width;
  node->height = height;
  node->kind = kind;
  node->text = text;
  return node;
}

void DisposeMarkupTree(Tmojikiroku*& node) {
  // Siblings are walked in a loop, so recursion depth follows nesting depth, not sibling count.
  while (node) {
    Tmojikiroku* next = node->next;
    DisposeMarkupTree(node->child2);
    DisposeMarkupTree(node->child1);
    delete node;
    node = next;
  }
}

