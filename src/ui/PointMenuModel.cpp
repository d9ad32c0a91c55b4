/*
 * Decides which items of the point navigator's pop-up menu are shown for a list row. kItems holds
 * every item with its name, caption, parent group and construction. PointMenuShown collects the
 * names to show from the dimension, the row's kind, whether the row adds an entry, and how many
 * single points there would be. Counts of circle, line and plane figures also decide some items.
 * Groups are then added when a child of theirs shows. "torikesi" is added to every set that is not
 * returned empty.
 */
#include "ui/PointMenuModel.h"

#include "formula/DocumentState.h"
#include "formula/FigureTable.h"
#include "ui/NavigatorList.h"
#include "ui/PaletteModel.h"

namespace {

// An empty parent means a top-level item. Groups, delete, the "N1" separator and cancel carry
// kNoConstruction. "lnlnkot" is itself a child of "kouten".
constexpr TPointMenuItem kItems[] = {
    {"delete", "削除", "", kNoConstruction},
    {"pntseqgroup", "点列の入力", "", kNoConstruction},
    {"pntseq", "CSV(カンマ区切り)ファイルの入力", "pntseqgroup", kPointSequence},
    {"coodipoint", "座標による点", "", kByCoordinates},
    {"senbunten", "線分の分点", "", kDivisionPoint},
    {"kaiten", "点の回転", "", kRotation},
    {"Poncircle", "円周上の点", "", kPointOnCircle},
    {"centres", "三角形の中心", "", kNoConstruction},
    {"jyusin", "重心", "centres", kCentroid},
    {"gaisin", "外心", "centres", kCircumcentre},
    {"naisin", "内心", "centres", kIncentre},
    {"suisin", "垂心", "centres", kOrthocentre},
    {"bousin", "傍心", "centres", kExcentre},
    {"P9csin", "九点円の中心", "centres", kNinePointCentre},
    {"suiasi", "直線への垂線の足", "", kNoConstruction},
    {"suiasi1", "直線の２点指定", "suiasi", kFoot},
    {"suiasi2", "直線の図形指定", "suiasi", kFootOnLineFigure},
    {"sentaisyou", "点の直線に関する対称点", "", kNoConstruction},
    {"sentaisyou1", "直線の２点指定", "sentaisyou", kReflection},
    {"sentaisyou2", "直線の図形指定", "sentaisyou", kReflectionInLineFigure},
    {"kouten", "交点", "", kNoConstruction},
    {"lnlnkot", "２直線の交点", "kouten", kNoConstruction},
    {"lnlnkot1", "直線の２点指定", "lnlnkot", kLineIntersection},
    {"lnlnkot2", "直線の図形指定", "lnlnkot", kLineFigureIntersection},
    {"ciclcross", "２円の交点", "kouten", kCircleIntersection},
    {"circleline", "直線(点指定)と円の交点", "kouten", kLineSphere},
    {"ensetten", "円の外からの接点", "", kNoConstruction},
    {"ensetten1", "円外の点からの接線の接点L", "ensetten", kTangentLeft},
    {"ensetten2", "円外の点からの接線の接点R", "ensetten", kTangentRight},
    {"kyuosetten", "円の共通接線の接点", "", kNoConstruction},
    {"kyuosetten1", "他の円への共通外接線の接点1", "kyuosetten", kOuterTangent1},
    {"kyuosetten2", "他の円への共通外接線の接点2", "kyuosetten", kOuterTangent2},
    {"kyuosetten3", "他の円への共通内接線の接点1", "kyuosetten", kInnerTangent1},
    {"kyuosetten4", "他の円への共通内接線の接点2", "kyuosetten", kInnerTangent2},
    {"housenp", "平面の法線上の点", "", kPointOnNormal},
    {"kaitenln", "直線に関する点の回転", "", kRotationAboutAxis},
    {"centres3d", "四面体の中心", "", kNoConstruction},
    {"jyusi3d", "重心", "centres3d", kTetrahedronCentroid},
    {"gai3d", "外心", "centres3d", kTetrahedronCircumcentre},
    {"nai3d", "内心", "centres3d", kInsphereCentre},
    {"bou3d", "傍心", "centres3d", kExsphereCentre},
    {"suiasi3d", "平面(円)への垂線の足", "", kNoConstruction},
    {"suiasi3D3P", "平面上の3点指定", "suiasi3d", kFootOnPlane},
    {"suiasi3Dsiji", "平面の図形指定", "suiasi3d", kFootOnPlaneFigure},
    {"lnplkoutengroup", "直線と平面の交点", "", kNoConstruction},
    {"lnplkouten", "平面上の3点指定", "lnplkoutengroup", kLinePlane},
    {"lnplkouten2", "平面の図形指定", "lnplkoutengroup", kLinePlaneFigure},
    {"shpoint", "球面上の点", "", kPointOnSphere},
    {"shlnkou", "球面と直線の交点", "", kLineSphereSpace},
    {"N1", "", "", kNoConstruction},
    {"torikesi", "取り消し", "", kNoConstruction},
};

// A row counts as an add row when its action is one of these four.
bool IsAddRow(const TListRow& row) {
  return row.action == rowaction::AddPlane || row.action == rowaction::AddSpace ||
         row.action == rowaction::AddFunction || row.action == rowaction::AddConstant;
}

// The single points there would be with this row's point.
int SinglePoints(const TListRow& row) { return CountSinglePointFigures() + (IsAddRow(row) ? 1 : 0); }

// The triangle's centres, and the foot and the mirror image on a line given by two points:
// offered alike in the plane and in space.
void ShowTriangleItems(std::set<std::string>& s) {
  // These items need three points; the callers offer them at n >= 4 in the plane or n > 3 in
  // space, since n includes the row's new point.
  s.insert({"centres", "jyusin", "gaisin", "naisin", "suisin", "bousin", "P9csin", "suiasi1", "sentaisyou1"});
}

void ShowPlanePoints(std::set<std::string>& s, int n) {
  // In the plane n is existing points + 1, since only add rows come here. So n >= 2 needs one
  // existing point, n >= 3 two, and n >= 5 four (two lines through two points each).
  const int circles = ListCircleFigures(), lines = ListLineFigures();
  s.insert({"pntseqgroup", "pntseq", "coodipoint"});
  if (n >= 2) {
    if (circles) s.insert("Poncircle");
    if (lines) s.insert({"suiasi2", "sentaisyou2"});
  }
  if (n >= 3) {
    s.insert({"senbunten", "kaiten"});
    if (circles) s.insert({"ensetten", "ensetten1", "ensetten2", "circleline"});
    if (circles >= 2) s.insert({"ciclcross", "kyuosetten", "kyuosetten1", "kyuosetten2", "kyuosetten3", "kyuosetten4"});
    if (lines >= 2) s.insert("lnlnkot2");
  }
  if (n >= 4) ShowTriangleItems(s);
  if (n >= 5) s.insert("lnlnkot1");
}

void ShowSpacePoints(std::set<std::string>& s, int n) {
  // Spheres are counted with the circle list, and planes as the figures of kind 1.
  const int spheres = ListCircleFigures(), planes = CollectFiguresOfKind(1);
  if (n > 2) s.insert("senbunten");
  if (n > 3) {
    s.insert({"housenp", "kaitenln"});
    ShowTriangleItems(s);
  }
  if (n > 4) s.insert({"suiasi3D3P", "centres3d", "jyusi3d", "gai3d", "nai3d", "bou3d"});
  if (n > 5) s.insert("lnplkouten");
  if (spheres) {
    s.insert("shpoint");
    if (n > 2) s.insert("shlnkou");
  }
  if (planes) {
    s.insert("suiasi3Dsiji");
    if (n > 2) s.insert("lnplkouten2");
  }
}

// A group shows when one of its items does.
void ShowGroupsOfShownItems(std::set<std::string>& s) {
  // "lnlnkot" is checked before "kouten", so a shown line-intersection item first shows "lnlnkot"
  // and that then shows "kouten".
  for (const char* group : {"lnlnkot", "suiasi", "sentaisyou", "kouten", "suiasi3d", "lnplkoutengroup"})
    for (const TPointMenuItem& item : kItems)
      if (item.parent == std::string_view(group) && s.count(item.name)) s.insert(group);
}

}  // namespace

std::span<const TPointMenuItem> PointMenuItems() { return kItems; }

std::set<std::string> PointMenuShown(const TListRow& row) {
  std::set<std::string> s;
  const bool pointRow = row.kind == kKindPoint;
  // In space only point rows get items, whether or not they add one; other rows get an empty set.
  if (doc.Dimension == kSpace) {
    if (!pointRow) return s;
    s.insert("delete");
    ShowSpacePoints(s, SinglePoints(row));
  } else if (!IsAddRow(row)) {
    s.insert("delete");
  } else if (pointRow) {
    ShowPlanePoints(s, SinglePoints(row));
  } else {
    return s;
  }
  ShowGroupsOfShownItems(s);
  s.insert("torikesi");
  return s;
}
