/*
 * Tests renaming a point's letter, first in formula text and then across a whole document. The
 * text rewrite changes references to one point and leaves function names, calls, number exponents
 * and multibyte characters alone. The document rename updates the point's own entry and every
 * figure, curve, defined function, constant, label and letter table that names it. It refuses a
 * letter already in use, and renaming back followed by a Refresh restores the document exactly.
 */
#include <gtest/gtest.h>

#include "EntryFormFixture.h"
#include "ui/PointRename.h"

namespace {

TEST(PointRenameReferences, OnlyPointReferencesChange) {
  struct Case {
    const char* text;
    char from, to;
    const char* renamed;
  };
  // Traced cases: in "Max(Mx,1)" only the M before x changes because Max is a name; C(5,2) and
  // P(5,2) stay calls while Cx and PQ are points; the E in 2.5E-3, 2E4 and .5E2 is an exponent,
  // but in 2Ex and 3E no digits follow, so it is point E.
  const Case cases[] = {
      {"Ax+By", 'A', 'N', "Nx+By"},
      {"Max(Ax,1)", 'A', 'N', "Max(Nx,1)"},
      {"Max(Mx,1)+MinV([0,1],x)+Mi", 'M', 'N', "Max(Nx,1)+MinV([0,1],x)+Mi"},
      {"MaxV([0,Vx],x)", 'V', 'N', "MaxV([0,Nx],x)"},
      {"C(5,2)+Cx", 'C', 'N', "C(5,2)+Nx"},
      {"P(5,2)*PQ", 'P', 'N', "P(5,2)*NQ"},
      {"Sum(i=[1,3],Sx)", 'S', 'N', "Sum(i=[1,3],Nx)"},
      {"F1(x)+Fx+F", 'F', 'N', "F1(x)+Nx+N"},
      {"Q2*Qy", 'Q', 'N', "Q2*Ny"},
      {"2.5E-3*Ex+2E4+.5E2", 'E', 'N', "2.5E-3*Nx+2E4+.5E2"},
      {"2Ex+3E", 'E', 'N', "2Nx+3N"},
      {"AB", 'A', 'N', "NB"},
      {"angle(ABC)+arg(AB,CA)", 'A', 'N', "angle(NBC)+arg(NB,CN)"},
      {"X+Ax", 'A', 'N', "X+Nx"},
      {"", 'A', 'N', ""},
  };
  // Each failure message carries the input text, so a broken case can be told apart.
  for (const Case& c : cases) EXPECT_EQ(RenamePointReferences(c.text, c.from, c.to), c.renamed) << c.text;
  // The trail byte of ア (0x83 0x41) is no letter A.
  EXPECT_EQ(RenamePointReferences(sj("アA点A"), 'A', 'N'), sj("アN点N"));
}

using PointRenameTest = EntryFormTest;

TEST_F(PointRenameTest, TheWholeDocumentFollowsAndTheRenameUndoes) {
  // The curve's texts name A in a formula (Ax+t) and as a two-point name (AB), and its step text
  // below does so too, so each text field of an entry is covered.
  const int curve = Add(kKindParametric, 255, {"Ax+t", "t", "0", "AB"});
  doc.FigureTable[curve].stepText = "AB/10";
  const int segment = Add(kKindFigure, kMarkedSegment, {"A", "B"});
  doc.FigureTable[segment].letter = static_cast<uint8_t>(PointNumber('A'));
  doc.FigureTable[segment].letter2 = static_cast<uint8_t>(PointNumber('B'));
  AddPoint('A', "0", "0");
  AddPoint('B', "1", "Ay");
  doc.DefinedFunctionTexts[1] = "x*Ax";
  doc.DefinedFunctionCount = 1;
  doc.DefinedConstantTexts[1] = "AB";
  doc.DefinedConstantCount = 1;
  doc.LabelCount = 1;
  doc.LabelTable[1].xText = "Ax";
  Refresh();
  // Refresh filled PointLetterEntry; a2 is the entry index of point A, which the rename must keep
  // for N.
  const int a2 = doc.PointLetterEntry[PointNumber('A')];
  ASSERT_NE(a2, 0);
  // A full copy of the document, for the exact comparison after renaming back.
  const DocumentState before = doc;

  ASSERT_TRUE(RenamePointLetter(PointNumber('A'), PointNumber('N')));
  const int n = PointNumber('N');
  EXPECT_EQ(doc.FigureTable[a2].letter, n);
  EXPECT_EQ(doc.FigureTable[a2].texts[2], "N");  // the point's own label
  EXPECT_EQ(doc.FigureTable[segment].letter, n);
  EXPECT_EQ(doc.FigureTable[segment].texts[0], "N");
  EXPECT_EQ(doc.FigureTable[curve].texts[0], "Nx+t");
  EXPECT_EQ(doc.FigureTable[curve].texts[3], "NB");
  EXPECT_EQ(doc.FigureTable[curve].stepText, "NB/10");
  EXPECT_EQ(doc.DefinedFunctionTexts[1], "x*Nx");
  EXPECT_EQ(doc.DefinedConstantTexts[1], "NB");
  EXPECT_EQ(doc.LabelTable[1].xText, "Nx");
  EXPECT_EQ(doc.PointLetterEntry[n], a2);
  EXPECT_EQ(doc.PointLetterUsage[n].exists, 1);
  // The exists flag moves from A to N, so A's letter is free again afterwards.
  EXPECT_EQ(doc.PointLetterUsage[PointNumber('A')].exists, 0);
  // The texts still parse: the usage scan finds point N where A was.
  Refresh();
  // A second Refresh rescans the texts; N counted as used shows that the rewritten formulas still
  // parse to the new point.
  EXPECT_EQ(doc.PointLetterUsage[n].used, 1);

  // Never onto a point that exists.
  const DocumentState renamed = doc;
  // B exists, so the rename is refused, and the whole-document comparison shows it changed nothing
  // on the way.
  EXPECT_FALSE(RenamePointLetter(n, PointNumber('B')));
  EXPECT_TRUE(doc == renamed);

  ASSERT_TRUE(RenamePointLetter(n, PointNumber('A')));
  Refresh();
  // Renaming back and refreshing gives the snapshot again, so the rename loses no text and leaves
  // no stray flag.
  EXPECT_TRUE(doc == before);
}

}  // namespace
