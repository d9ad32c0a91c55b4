#include <gtest/gtest.h>

#include <vector>

#include "TreePrint.h"
#include "formula/Parser.h"
#include "formula/TreeKernel.h"
#include "support/StateFixture.h"

namespace {

using TreeKernelTest = StateTest;

Tfrec* Tree(const char* text) {
  Tfrec* t = ParseExpression(text, 2).release();
  EXPECT_EQ(eng.ParseOK, 1) << text;
  return t;
}

TEST_F(TreeKernelTest, SearchesForCodesAndRelations) {
  Tfrec* t = Tree("a+sin(x*(y>1))");
  EXPECT_TRUE(TreeContainsCode(t, node::VarY));
  EXPECT_TRUE(TreeContainsCode(t, node::Sin));
  EXPECT_FALSE(TreeContainsCode(t, node::VarZ));
  EXPECT_TRUE(TreeHasRelation(t));
  EXPECT_FALSE(t->hasRelation);  // the flag stops at the unary node; the search does not
  EXPECT_EQ(CountCode(t, node::VarX), 1);
  EXPECT_EQ(TreeSize(t), 8);
  EXPECT_EQ(TreeDepth(t), 5);
  EXPECT_FALSE(TreeContainsCode(nullptr, node::VarX));
  EXPECT_FALSE(TreeHasRelation(nullptr));
  DisposeTree(t);
}

// The search keeps its answers on the nodes; they must follow every change of the tree.
TEST_F(TreeKernelTest, TheRelationSearchFollowsChangesToTheTree) {
  Tfrec* t = Tree("a*b*c*d");
  Tfrec* inner = t->left->left;  // a*b
  EXPECT_FALSE(TreeHasRelation(inner));
  EXPECT_FALSE(TreeHasRelation(t));
  // b becomes a relation: the node asked before and every node above it now hold one.
  Tfrec* b = inner->right;
  inner->right = NewBinaryNode(node::Greater, NewLeafNode(node::VarX, 2), NewNumberNode(2, 0), 2);
  DisposeTree(b);
  EXPECT_TRUE(TreeHasRelation(t));
  EXPECT_TRUE(TreeHasRelation(inner));
  EXPECT_TRUE(TreeHasRelation(t->left));
  EXPECT_FALSE(TreeHasRelation(inner->left));
  // And back.
  Tfrec* relation = inner->right;
  inner->right = NewLeafNode(node::VarA, 2);
  DisposeTree(relation);
  EXPECT_FALSE(TreeHasRelation(t->left));
  EXPECT_FALSE(TreeHasRelation(t));
  DisposeTree(t);

  // Asked from the inside out and from the outside in, deep on either side.
  for (const char* text : {"(x>1)*b*c*d", "a*b*sin(x*(y>1))*d", "a*(b*(c*(d<>1)))"}) {
    Tfrec* u = Tree(text);
    std::vector<const Tfrec*> spine;
    for (const Tfrec* n = u; n; n = n->left) spine.push_back(n);
    for (auto n = spine.rbegin(); n != spine.rend(); ++n)
      EXPECT_EQ(TreeHasRelation(*n), TreeContainsCode(*n, node::Greater) || TreeContainsCode(*n, node::NotEqual))
          << text;
    EXPECT_TRUE(TreeHasRelation(u->right) || TreeHasRelation(u->left)) << text;
    DisposeTree(u);
  }
}

TEST_F(TreeKernelTest, RenamingAndShiftingCodes) {
  Tfrec* t = Tree("x+y*z-u/v^w+f*g+a");
  ShiftFunctionVariables(t, 0, 1000);
  EXPECT_FALSE(TreeContainsCode(t, node::VarX));
  EXPECT_TRUE(TreeContainsCode(t, 11024));
  EXPECT_TRUE(TreeContainsCode(t, 11007));
  EXPECT_TRUE(TreeContainsCode(t, node::VarA));  // a is no function variable
  ShiftFunctionVariables(t, 1000, 0);
  EXPECT_EQ(PrefixForm(t), "(+ (+ (+ x (- (* y z) (/ u (^ v w)))) (* f g)) a)");
  ReplaceNodeKind(t, node::VarY, node::VarT);
  EXPECT_EQ(PrefixForm(t), "(+ (+ (+ x (- (* t z) (/ u (^ v w)))) (* f g)) a)");
  DisposeTree(t);
}

TEST_F(TreeKernelTest, SubstitutionGivesEveryOccurrenceItsOwnCopy) {
  Tfrec* t = Tree("x^2+x");
  Tfrec* s = Tree("t+1");
  SubstituteCodeBySubtree(t, s, node::VarX);
  EXPECT_EQ(PrefixForm(t), "(+ (^ (+ t 1) 2) (+ t 1))");
  EXPECT_NE(t->left->left, t->right);
  EXPECT_EQ(PrefixForm(s), "(+ t 1)");  // the subtree itself is not taken
  // A root that is the code is replaced.
  Tfrec* leaf = Tree("x");
  SubstituteCodeBySubtree(leaf, s, node::VarX);
  EXPECT_EQ(PrefixForm(leaf), "(+ t 1)");
  // The inserted copies are not searched again.
  Tfrec* u = Tree("x");
  Tfrec* self = Tree("x*x");
  SubstituteCodeBySubtree(u, self, node::VarX);
  EXPECT_EQ(PrefixForm(u), "(* x x)");
  for (Tfrec* p : {t, s, leaf, u, self}) DisposeTree(p);
}

}  // namespace
