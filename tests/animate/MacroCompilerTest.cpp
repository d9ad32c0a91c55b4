/*
 * Exercises the macro compiler through the fixture's Compile, which leaves the program in
 * settings.MacroProgram and reports success, an error code and a 0-based error line. The cases
 * cover each error code with the line it is reported on, the message built from a code and a line,
 * and what a failed compile clears. They also cover button captions from tagged procedures and the
 * linked records built for handlers, the onload command and procedure bodies. Procedure names are
 * matched without case for duplicates and calls alike, graph ids follow the document's dimension,
 * and nesting beyond kMaxMacroNesting is refused.
 */
#include "MacroFixture.h"
#include "animate/MacroLanguage.h"
#include "formula/Evaluator.h"

namespace {

struct CompileCase {
  const char* source;
  int code;  // -1: compiles
  int line;  // 1-based; 0: not checked
};

TEST_F(MacroTest, CompilesOrReportsTheFirstErrorWithItsLine) {
  // A tag of #12 is refused as missing, while #0 is accepted. Two procedures tagged #1 fail at the
  // second header. end on its own, end followed by other words, or end sub inside a comment does
  // not close a procedure. A sub or handler header inside a procedure counts as a duplicate. A For
  // error is reported at the for line, not at the wrong or missing Next. A call with more
  // arguments than parameters is a syntax error.
  const CompileCase cases[] = {
      {"// only a comment", -1, 0},
      {"sub go() #1\na=a+1\nend sub", -1, 0},
      {"sub go() #0\nend sub", -1, 0},
      {"a=1\nsub go()\nEnd Sub", -1, 0},  // a plain line at the top level is ignored
      {"sub go() #12\nend sub", kMacroMissing, 1},
      {"sub f() #1\nend sub\nsub g() #1\nend sub", kMacroSyntax, 3},
      {"sub (a)\nend sub", kMacroNoName, 1},
      {"sub go(a\nend sub", kMacroBadProcedure, 1},
      {"sub go\nend sub", kMacroBadProcedure, 1},
      {"sub go(1)\nend sub", kMacroBadVariable, 1},
      {"sub go()\nend", kMacroNoEndSub, 2},
      {"sub go()\nend here", kMacroNoEndSub, 2},
      {"sub go()\n// end sub", kMacroNoEndSub, 1},
      {"sub go()\nsub h()\nend sub", kMacroDuplicate, 2},
      {"sub go()\non a change draw\nend sub", kMacroDuplicate, 2},
      {"sub f()\nend sub\nsub F()\nend sub", kMacroDuplicate, 3},
      {"sub go()\nfor i=0 to 1\nNext j\nend sub", kMacroForWithoutNext, 2},
      {"sub go()\nfor i=0 to 1\nend sub", kMacroForWithoutNext, 2},
      {"sub go()\nfor i 0 to 1\nNext i\nend sub", kMacroBadFor, 2},
      {"sub go()\nfor i=0 till 1\nNext i\nend sub", kMacroBadFor, 2},
      {"sub go()\nfor i=0 to (1\nNext i\nend sub", kMacroBadFor, 2},
      {"sub go()\nif a>1 a=0\nend sub", kMacroIfWithoutThen, 2},
      {"sub go()\nif (a>1 then a=0\nend sub", kMacroIfCondition, 2},
      {"sub go()\nif a>1 then\na=0\nend sub", kMacroIfWithoutEndif, 2},
      {"sub go()\nif a>1 then\na=0\nelse b\nendif\nend sub", kMacroSyntax, 4},
      {"sub go()\nif a>1 then a=0 b=1\nend sub", kMacroSyntax, 2},
      {"sub go()\nif a>1 then a=0 else b=1 c=2\nend sub", kMacroSyntax, 2},
      {"sub go()\nwhile a<1\na=a+1\nend sub", kMacroWhileWithoutWend, 2},
      {"sub go()\nwhile a<1\nwend now\nend sub", kMacroSyntax, 3},
      {"sub go()\n1=2\nend sub", kMacroBadVariable, 2},
      {"sub go()\nabc=2\nend sub", kMacroBadVariable, 2},
      {"sub go()\nax=1\nend sub", kMacroBadPoint, 2},
      {"sub go()\nAw=1\nend sub", kMacroBadPoint, 2},
      {"sub go()\nCx=1\nend sub", kMacroBadPoint, 2},  // there is no point C
      {"sub go()\na=\nend sub", kMacroMissing, 2},
      {"sub go()\na=(1\nend sub", kMacroSyntax, 2},
      {"sub go()\nload\nend sub", kMacroBadFile, 2},
      {"sub go()\nload a.lpw b\nend sub", kMacroBadFile, 2},
      {"sub go()\nwait\nend sub", kMacroMissing, 2},
      {"sub go()\nshowgraph y3\nend sub", kMacroMissing, 2},
      {"sub go()\nshowgraph z1\nend sub", kMacroMissing, 2},  // no relation in the document
      {"sub go()\nshowgraph y'1\nend sub", kMacroMissing, 2},  // y1 has no derivative entry
      {"sub go()\nshowgraph\nend sub", kMacroMissing, 2},
      {"sub go()\nshowgraph y1.5\nend sub", kMacroBadProcedure, 2},
      {"sub go()\nshowgraph q1\nend sub", kMacroBadProcedure, 2},
      {"sub go()\nwink C\nend sub", kMacroBadProcedure, 2},
      {"sub go()\nplay 11\nend sub", kMacroBadProcedure, 2},
      {"sub go()\nplay 0\nend sub", kMacroBadProcedure, 2},
      {"sub go()\nshowlabel 2\nend sub", kMacroBadProcedure, 2},
      {"sub go()\ncenter(1,2) 3\nend sub", kMacroMissing, 2},
      {"sub go()\ncenter(1)\nend sub", kMacroMissing, 2},
      {"sub go()\nmakewave(N,1,2)\nend sub", kMacroMissing, 2},
      {"sub go()\nnosuch(1)\nend sub", kMacroSyntax, 2},
      {"sub f(a)\nend sub\nsub go()\nf(1,2)\nend sub", kMacroSyntax, 4},
      {"on a change", kMacroMissing, 1},
      {"on a,b draw", kMacroMissing, 1},
      {"on abc change draw", kMacroBadVariable, 1},
      {"on q1 change draw", kMacroBadPoint, 1},
      {"onload draw\nonload show", kMacroSyntax, 2},
      {"onload", kMacroMissing, 1},
      {"draw", kMacroBadProcedure, 1},
  };
  for (const CompileCase& c : cases) {
    SCOPED_TRACE(c.source);
    const MacroCompileResult r = Compile(c.source);
    // ok and ParseOK both follow whether the expected code is -1.
    EXPECT_EQ(r.ok, c.code < 0);
    EXPECT_EQ(eng.ParseOK, c.code < 0 ? 1 : 0);
    if (c.code < 0) continue;
    EXPECT_EQ(r.MacroErrorCode, c.code);
    if (c.line) {
      // The result's line is 0-based.
      EXPECT_EQ(r.MacroErrorLine + 1, c.line);
    }
  }
}

TEST_F(MacroTest, TheMessageNamesTheErrorAndItsLineCountingSkippedLines) {
  const MacroCompileResult r = Compile("// x\n\nsub go(a");
  EXPECT_EQ(MacroErrorMessage(r), "ﾌﾟﾛｼｰｼﾞｬの記述間違い:3行");
  EXPECT_EQ(MacroErrorText(99), "記述間違い");
}

TEST_F(MacroTest, AFailedCompilationLeavesNoProgramAndSaysWhy) {
  // The first compile succeeds and puts go on button slot 0; the second source fails, and the
  // failure undoes all of that.
  SetMacro("sub go() #1\nend sub\nonload draw\non a change draw");
  ASSERT_TRUE(macros.CompileMacro());
  EXPECT_EQ(host.buttons[0], "go");
  settings.MacroRunning = 1;
  SetMacro("sub go() #1\nfor i=0 to 1\nend sub");
  EXPECT_FALSE(macros.CompileMacro());
  EXPECT_EQ(settings.MacroProgram.procedures, nullptr);
  EXPECT_EQ(settings.MacroProgram.handlers, nullptr);
  EXPECT_EQ(settings.MacroProgram.onload, nullptr);
  EXPECT_EQ(settings.MacroRunning, 0);
  EXPECT_EQ(host.buttons[0], "");
  EXPECT_EQ(host.messages, std::vector<std::string>{"forに対応するNextがない:2行"});
}

// Tag #1 fills slot 0 and #3 fills slot 2; the untagged procedure and the one tagged #0 make no
// button.
TEST_F(MacroTest, ButtonsComeFromTheTaggedProceduresOnly) {
  ASSERT_TRUE(Compile("sub go() #3\nend sub\nsub helper()\nend sub\nsub zero() #0\nend sub\nsub one() #1\nend sub").ok);
  const std::array<std::string, 9> captions = MacroButtonCaptions(settings.MacroProgram);
  EXPECT_EQ(captions, (std::array<std::string, 9>{"one", "", "go", "", "", "", "", "", ""}));
  const Tpromacro* go = settings.MacroProgram.procedures;
  EXPECT_EQ(go->number, 3);
  EXPECT_EQ(go->firstLine, 1);
  EXPECT_EQ(go->lastLine, 0);  // an empty body
  // Procedures are linked in source order, and the untagged helper has number -1.
  EXPECT_EQ(go->next->number, -1);
}

// The list of codes of a value list.
std::vector<int> Codes(const TValueNode* list) {
  // A null list gives an empty vector.
  std::vector<int> codes;
  for (; list; list = list->next) codes.push_back(list->code);
  return codes;
}
// Collects one command's integer arguments in order, such as the graph ids of wink or hidegraph.
std::vector<int> Ints(const Tcommand* c) {
  std::vector<int> values;
  for (const TIntListNode* n = c->ints; n; n = n->next) values.push_back(n->value);
  return values;
}

// Keywords and the loop variable are matched without case (CHANGE, Next I), and a handler's
// variables keep the order they are written in.
TEST_F(MacroTest, HandlersOnloadAndProceduresCompileToTheirRecords) {
  ASSERT_TRUE(Compile("on Ax,b change draw\n"
                      "onload call f(1,2)\n"
                      "on o,n CHANGE wink y2 p1 A\n"
                      "sub f(a,By)\n"
                      "for i=0 to 1 step 0.5\n"
                      "if i>0 then show else hidegraph y1\n"
                      "Next I\n"
                      "end sub")
                  .ok);
  const TMacroHandler* h = settings.MacroProgram.handlers;
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Codes(h->vars), (std::vector<int>{101, 2}));
  EXPECT_EQ(h->commands->kind, kDraw);
  ASSERT_NE(h->next, nullptr);
  EXPECT_EQ(Codes(h->next->vars), (std::vector<int>{15, 14}));
  EXPECT_EQ(h->next->commands->kind, kWink);
  // The wink ids for y2, p1 and A are 2, 3 and 4, the plane numbering checked further down.
  EXPECT_EQ(Ints(h->next->commands), (std::vector<int>{2, 3, 4}));

  const Tcommand* onload = settings.MacroProgram.onload;
  ASSERT_NE(onload, nullptr);
  // call f(1,2) compiles to a call record whose arg is f's 1-based place among the procedures.
  EXPECT_EQ(onload->kind, kCall);
  EXPECT_EQ(onload->arg, 1);

  const Tpromacro* f = settings.MacroProgram.procedures;
  EXPECT_EQ(Codes(f->params), (std::vector<int>{1, 202}));
  // The for record holds the if as its body, and the if keeps its then and else commands apart.
  const Tcommand* loop = f->body;
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->kind, kFor);
  EXPECT_EQ(loop->arg, 9);
  const Tcommand* branch = loop->body;
  EXPECT_EQ(branch->kind, kIf);
  EXPECT_EQ(branch->body->kind, kShow);
  EXPECT_EQ(branch->elseBody->kind, kHideGraph);
  EXPECT_EQ(Ints(branch->elseBody), (std::vector<int>{1}));
}

// Procedure names are compared without case, after trimming, against every earlier
// header however far back; the parameters do not count.
TEST_F(MacroTest, AProcedureNameIsTakenOnceWhateverItsCase) {
  std::string many;
  for (int i = 0; i < 2000; ++i) many += "sub Step" + std::to_string(i) + "(a)\nend sub\n";
  // Names that share a prefix are different. A space before the parenthesis is trimmed, and the
  // parameter list is not part of the name. The duplicate is found before the #12 tag, which would
  // be refused on its own.
  const CompileCase cases[] = {
      {"sub go1()\nend sub\nsub go2()\nend sub\nsub Go10()\nend sub\nsub go_1()\nend sub", -1, 0},
      {"sub 開始()\nend sub\nsub 終了()\nend sub", -1, 0},
      {"sub Go()\nend sub\nsub other()\nend sub\nsub gO()\nend sub", kMacroDuplicate, 5},
      {"sub go ()\nend sub\nsub go()\nend sub", kMacroDuplicate, 3},
      {"sub f(a)\nend sub\nsub F(a,b)\nend sub", kMacroDuplicate, 3},
      {"sub f()\nend sub\nsub F() #12\nend sub", kMacroDuplicate, 3},  // before the tag is read
      {"sub 開始()\nend sub\nsub 開始()\nend sub", kMacroDuplicate, 3},
  };
  for (const CompileCase& c : cases) {
    SCOPED_TRACE(c.source);
    const MacroCompileResult r = Compile(c.source);
    EXPECT_EQ(r.ok, c.code < 0);
    if (c.code < 0) continue;
    EXPECT_EQ(r.MacroErrorCode, c.code);
    EXPECT_EQ(r.MacroErrorLine + 1, c.line);
  }
  // A new name after them still compiles, while STEP1234 matches Step1234 from far back, case
  // aside.
  EXPECT_TRUE(Compile(many + "sub last()\nend sub").ok);
  const MacroCompileResult r = Compile(many + "sub STEP1234()\nend sub");
  EXPECT_EQ(r.MacroErrorCode, kMacroDuplicate);
  EXPECT_EQ(r.MacroErrorLine + 1, 4001);
}

// The called procedure's 1-based place is stored whatever the case of its name or of CALL, in
// onload too: Go is 1 and Other is 2.
TEST_F(MacroTest, ACallFindsItsProcedureWhateverTheCase) {
  ASSERT_TRUE(Compile("sub Go(a)\nend sub\nsub Other()\nend sub\nsub main()\nGO(1)\ncall other()\nCALL go(2)\nend sub\n"
                      "onload OTHER()")
                  .ok);
  // main is the third procedure in source order.
  const Tpromacro* main = settings.MacroProgram.procedures->next->next;
  std::vector<int> called;
  for (const Tcommand* c = main->body; c; c = c->next) {
    EXPECT_EQ(c->kind, kCall);
    called.push_back(c->arg);
  }
  EXPECT_EQ(called, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(settings.MacroProgram.onload->arg, 2);
}

// Only the 2 of 2 + 3 becomes the expression, so it evaluates to 2; the let keyword is accepted,
// and a Sum expression is flagged.
TEST_F(MacroTest, AnAssignmentTakesTheOneTokenAfterTheEqualsSign) {
  ASSERT_TRUE(Compile("sub go()\na = 2 + 3\nlet b=Sum(i=[1,3],i)\nend sub").ok);
  Tcommand* let = settings.MacroProgram.procedures->body;
  ASSERT_EQ(let->kind, kLet);
  EXPECT_EQ(let->arg, 1);
  EXPECT_EQ(EvaluateTree(let->exprs->expr, 0, 0, 0), 2);
  EXPECT_EQ(let->exprs->hasSum, 0);
  EXPECT_EQ(let->next->exprs->hasSum, 1);  // unrolled at each evaluation
}

// In the plane y1, y2, p1, A and B are numbered 1 to 5; in space z2 is 2 and y1 is refused.
TEST_F(MacroTest, GraphIdsFollowTheModeOfTheDocument) {
  ASSERT_TRUE(Compile("sub go()\nhidegraph y1 y2 p1 A B\nend sub").ok);
  EXPECT_EQ(Ints(settings.MacroProgram.procedures->body), (std::vector<int>{1, 2, 3, 4, 5}));
  doc.Dimension = kSpace;  // z n counts surfaces (explicit entries); y and r do not exist
  ASSERT_TRUE(Compile("sub go()\nhidegraph z2\nend sub").ok);
  EXPECT_EQ(Ints(settings.MacroProgram.procedures->body), (std::vector<int>{2}));
  EXPECT_EQ(Compile("sub go()\nhidegraph y1\nend sub").MacroErrorCode, kMacroBadProcedure);
}

TEST_F(MacroTest, DeepBlocksAreRefusedNotFollowed) {
  std::string deep = "sub go()\n";
  for (int i = 0; i < kMaxMacroNesting + 1; ++i) deep += "while 1>0\n";
  for (int i = 0; i < kMaxMacroNesting + 1; ++i) deep += "wend\n";
  const MacroCompileResult r = Compile(deep + "end sub");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.MacroErrorLine + 1, kMaxMacroNesting + 2);
  std::string oneLine = "sub go()\n";
  // The same limit holds for ifs nested on one line.
  for (int i = 0; i < kMaxMacroNesting + 1; ++i) oneLine += "if 1>0 then ";
  EXPECT_FALSE(Compile(oneLine + "draw\nend sub").ok);
}

}  // namespace
