/*
 * Saves the document and loads equation files, sharing the global settings, doc and modes state
 * with the reader and writer. A save plans the background picture beside the target and builds the
 * file's bytes. It then stages the picture and the document in PendingFiles and commits them
 * together, and updates the remembered file names only after that succeeds. A load first waits for
 * any nested message loop to close and checks the header line. Only then does it reset the
 * document and read the sections, catching a ReadError that stops it part-way. In every case it
 * runs the closing steps, which rebuild the plane or space windows, restore the starting mode and
 * compile the macro.
 */
#include "io/EquationFileCommands.h"

#include <fstream>
#include <functional>
#include <iterator>

#include "formula/DocumentState.h"
#include "formula/FigureClassify.h"
#include "formula/Records.h"
#include "formula/FormulaHost.h"
#include "formula/TableServices.h"
#include "io/BackgroundJpeg.h"
#include "io/EquationFile.h"
#include "io/CurrentFileHost.h"
#include "io/EquationLoadHost.h"
#include "io/EquationReader.h"
#include "io/EquationSaveHost.h"
#include "io/EquationWriter.h"
#include "io/LoadedMacroHost.h"
#include "io/PendingFiles.h"
#include "io/StartingModeHost.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/Runtime.h"
#include "render/RedrawHost.h"
#include "render/RedrawPipeline.h"
#include "render/SpaceView.h"

namespace {

std::string DisplayName(const std::filesystem::path& path) { return path.filename().string(); }

// ok and cancelled are both false, so SaveEquationFile shows the message; the reason follows the
// fixed save-failure sentence.
EquationFileResult SaveFailure(const std::string& reason) {
  return {false, false, "数式ファイルを保存できませんでした。" + reason};
}

// An empty path on either side counts as a different file. The error_code overload yields false
// when either file is missing, so a target that does not exist yet never matches.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec);
}

// What a save does with the background picture beside the file.
struct CompanionPicture {
  std::filesystem::path file;    // empty: no picture is shown
  bool write = false;            // the file does not hold the picture shown
  bool replacesForeign = false;  // writing replaces a file that is not the document's own
};

// With no background shown the plan stays empty, and nothing is written or asked. Example: a
// picture read from a.jpg and a save to a.lpw gives write false. A save to b.lpw gives write true,
// and replacesForeign is also true if some b.jpg already exists and is not the document's own.
CompanionPicture PlanCompanionPicture(const std::filesystem::path& fileName) {
  CompanionPicture plan;
  if (!settings.BackgroundShown) return plan;
  plan.file = eqfile::CompanionPictureName(fileName);
  // The picture was read from that file or last written to it: the file is the picture.
  plan.write = !SameFile(settings.BackgroundPictureFile, plan.file);
  // The document's own picture is the one it read or wrote beside its current file.
  const bool own = SameFile(settings.OwnCompanionPicture, plan.file) && !settings.CurrentFileName.empty() &&
                   SameFile(eqfile::CompanionPictureName(settings.CurrentFileName), plan.file);
  std::error_code ec;
  // Only an existing file is replaced; writing a new picture file needs no question.
  plan.replacesForeign = plan.write && std::filesystem::exists(plan.file, ec) && !own;
  return plan;
}

// Shared by the after-images start of both plane and space documents.
void ParameterModeRestart() {
  modes.AnimationMode = kAnimationNormal;
  StartingMode().SavePointPositions();
  RedrawAll();
  doc.BackgroundDirty = 0;
  StartingMode().ShowParameterValues();
  EngineHost().ShowParameterPanel();
}

void RestorePlaneDocument(int startingMode) {
  EquationLoadHost& host = LoadHost();
  host.SetUI3D(false);
  eng.UseFigureFormulas = 0;
  doc.BackgroundDirty = 1;
  host.LayoutMemoPanel();
  host.RebuildEquationList();
  // Entries are numbered from 1 to EntryCount, so slot 0 is never visited.
  for (int i = 1; i <= doc.EntryCount; ++i) {
    Tfuncprop& e = doc.FigureTable[i];
    if (e.kind == kKindFigure || e.kind == kKindPoint) ClassifyFigure(e);
  }
  host.EnableCalculusMenu(doc.EntryCount > 0);
  host.EnableGraphWindow();
  PipelineHost().ShowRangeInStatusBar();
  PrepareRedraw();
  doc.IncrementalDisplay = 1;
  PrepareRedraw();
  host.PlaceParameterPanel();
  // On a read that stopped part-way, RunClosingSteps passes kStartPlain, so no animation window
  // opens; modes not listed do nothing further.
  switch (startingMode) {
    case kStartMeanRate:
      modes.AnimationMode = kAnimationMeanRate;
      modes.MeanRateStarted = 1;
      StartingMode().OpenMeanRateNavi();
      break;
    case kStartTangent:
      modes.AnimationMode = kAnimationTangent;
      StartingMode().OpenTangentNavi();
      break;
    case kStartRiemann:
      modes.AnimationMode = kAnimationRiemann;
      modes.RiemannStarted = 1;
      StartingMode().OpenRiemannSumNavi();
      break;
    case kStartIntegral:
      modes.AnimationMode = kAnimationIntegral;
      modes.IntegralStarted = 1;
      StartingMode().OpenIntegralTheoremNavi();
      break;
    case kStartAfterImages:
      ParameterModeRestart();
      break;
    case kStartParameters:
      modes.AnimationMode = kAnimationInterval;
      RedrawAll();
      EngineHost().ShowParameterPanel();
      break;
    case kStartPlain:
      RedrawAndShowValueForm();
      break;
    default:
      break;
  }
}

void RestoreSpaceDocument(int startingMode) {
  EquationLoadHost& host = LoadHost();
  // The per-kind counts are rebuilt from scratch: every entry is counted, but only points are
  // reclassified. Each entry's kind indexes KindCounts.
  doc.KindCounts.fill(0);
  for (int i = 1; i <= doc.EntryCount; ++i) {
    Tfuncprop& e = doc.FigureTable[i];
    if (e.kind == kKindPoint) ClassifyFigure(e);
    ++doc.KindCounts[e.kind];
  }
  host.SetUI3D(true);
  host.LayoutMemoPanel();
  UpdateArrowHints();
  host.RebuildEquationList();
  UpdateCamera();
  PipelineHost().ShowRangeInStatusBar();
  host.PlaceParameterPanel();
  // In space only the after-images mode is restored; every other mode redraws plainly.
  if (startingMode == kStartAfterImages) {
    ParameterModeRestart();
  } else {
    RedrawAndShowValueForm();
  }
}

// After a read, also one that stopped part-way (which restores no running animation
// and starts no macro), and after a file that does not exist.
void RunClosingSteps(const EquationReadContext& c, int dimension, bool complete) {
  // The size is seeded from the document's current size in NewReadContext, so it stays unchanged
  // unless the read set another.
  LoadHost().RestoreGraphWindow(c.graphWidth, c.graphHeight);
  doc.Dimension = static_cast<uint8_t>(dimension);
  const int startingMode = complete ? c.startingMode : kStartPlain;
  dimension == kSpace ? RestoreSpaceDocument(startingMode) : RestorePlaneDocument(startingMode);
  LoadHost().RefreshGraphControls();
  doc.IncrementalDisplay = 0;
  // The macro is compiled even after a failed read, but its onload runs only after a complete one.
  LoadedMacro().CompileMacro();
  if (complete) LoadedMacro().RunMacroOnload();
}

bool ReadFileBytes(const std::filesystem::path& fileName, std::string& bytes) {
  // Binary mode keeps the CR LF line ends for the LineReader. Reaching the end is normal, and only
  // bad() counts as a failure.
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

// The line is the 1-based line of the ReadError. The message says the content read before that
// line was kept.
std::string LoadFailureMessage(const std::filesystem::path& fileName, const eqfile::ReadError& e) {
  return DisplayName(fileName) + " の " + rtl::IntToStr(e.line()) + " 行目で読み込みを中止しました: " +
         e.what() + "。それまでの内容を読み込みました。";
}

EquationReadContext NewReadContext(const std::filesystem::path& fileName) {
  EquationReadContext c;
  c.fileName = fileName;
  c.graphWidth = doc.GraphWidth;
  c.graphHeight = doc.GraphHeight;
  return c;
}

EquationFileResult LoadFromBytes(const std::filesystem::path& fileName, std::string_view bytes) {
  EquationLoadHost& host = LoadHost();
  eqfile::LineReader in(bytes);
  // The header is checked before anything is reset, so a file that is not an equation file leaves
  // the document untouched.
  const std::optional<FileGeneration> generation = GenerationOfHeader(in.Current());
  if (!generation) return {false, false, DisplayName(fileName) + " は数式ファイルではありません。"};
  in.Skip();
  EquationReadContext c = NewReadContext(fileName);
  c.generation = *generation;

  host.ShowGraphWindow();
  // From here on the document is replaced; a failure later keeps whatever was read up to it.
  host.ResetDocument();
  ClearAfterImages(settings.AfterImageHistory);
  doc.MacroLines.clear();
  uiFlags.DocumentUntouched = 0;

  EquationFileResult result{true, false, {}};
  try {
    ReadEquationSections(in, c);
  } catch (const eqfile::ReadError& e) {
    result = {false, false, LoadFailureMessage(fileName, e)};
  } catch (const std::exception& e) {
    result = {false, false, DisplayName(fileName) + " を読み込めません: " + e.what()};
  }
  // The name is taken before the macro runs: its onload may itself load a file.
  settings.CurrentFileName = result.ok ? fileName.string() : std::string();
  CurrentFile().SetCaptionFileName(result.ok ? fileName : std::filesystem::path());
  // Runs on success and on failure alike, so the windows always match the document that was left.
  RunClosingSteps(c, c.dimension(), result.ok);
  return result;
}

// A load replaces the document under whatever handler is still on the stack below a
// nested message loop, so from inside one it waits until the loop has closed.
// True when the load was deferred.
bool DeferWhileNested(std::function<EquationFileResult()> load) {
  // Depth 0 means the top-level loop, so the load runs at once.
  if (platform::PumpDepth() == 0) return false;
  platform::DeferToTopLevel([load = std::move(load)] {
    const EquationFileResult later = load();
    // The original caller already got Deferred, so a later failure is reported through the load
    // host; a success says nothing.
    if (!later.ok && !later.message.empty()) LoadHost().ReportDeferredLoadFailure(later.message);
  });
  return true;
}

// ok is false and the message is empty, so a caller that shows messages on failure shows nothing;
// the deferred flag tells this apart from a real failure.
EquationFileResult Deferred() {
  EquationFileResult result;
  result.deferred = true;
  return result;
}

}  // namespace

EquationFileResult SaveEquationFile(int startingMode, platform::Dialogs& dialogs) {
  platform::FileDialogRequest request;
  request.title = "保存する数式ファイル名の設定";
  request.filter = "数式|*.lpw";
  request.defaultExtension = ".lpw";
  request.folder = CurrentFile().DemoFolder();
  // Only the bare name of the current file is proposed; the folder comes from DemoFolder.
  request.fileName = std::filesystem::path(settings.CurrentFileName).filename().string();
  const std::optional<std::filesystem::path> fileName = dialogs.saveFile(request);
  // A dismissed dialog is a cancellation, with no message.
  if (!fileName) return {false, true, {}};
  EquationFileResult result = SaveEquationFileAs(*fileName, startingMode, [&dialogs](const std::filesystem::path& p) {
    return dialogs.ask(DisplayName(p) + " は既にあります。背景画像で置き換えますか?");
  });
  // Cancellations, including a declined picture replacement, show nothing.
  if (!result.ok && !result.cancelled) dialogs.showMessage(result.message);
  return result;
}

EquationFileResult SaveEquationFileAs(const std::filesystem::path& fileName, int startingMode,
                                      const MayReplacePicture& mayReplace) {
  const CompanionPicture picture = PlanCompanionPicture(fileName);
  // When no callback is given, a foreign picture file is replaced without asking.
  if (picture.replacesForeign && mayReplace && !mayReplace(picture.file)) return {false, true, {}};
  // The bytes are built before any file is staged, so a failure to build them touches nothing on
  // disk.
  const std::string bytes = WriteEquationFile(startingMode);
  PendingFiles files;
  std::string error;
  // When the target already holds the shown picture it counts as stored, so the settings go on
  // naming it. A null image with write set leaves this false and writes no picture.
  bool pictureStored = !picture.file.empty() && !picture.write;
  if (picture.write) {
    const QImage image = SaveHost().BackgroundPicture();
    if (!image.isNull()) {
      const std::optional<QByteArray> jpeg = EncodeJpeg(image);
      // Returning before CommitAll leaves every target file as it was.
      if (!jpeg) return SaveFailure("背景画像を JPEG にできません。");
      if (!files.Add(picture.file, *jpeg, error)) return SaveFailure(error);
      pictureStored = true;
    }
  }
  // The picture is staged before the document, and CommitAll replaces both targets together.
  if (!files.Add(fileName, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), error) ||
      !files.CommitAll(error))
    return SaveFailure(error);
  // The names change only after the commit, so a failed save keeps the previous file name.
  settings.CurrentFileName = fileName.string();
  // Both names are set, so a later save to the same name finds write false and does not treat the
  // picture as foreign.
  if (pictureStored) settings.BackgroundPictureFile = settings.OwnCompanionPicture = picture.file.string();
  CurrentFile().SetCaptionFileName(fileName);
  return {true, false, {}};
}

EquationFileResult LoadEquationFile(const std::filesystem::path& fileName) {
  // Returns the default result: not ok, not cancelled, no message.
  if (uiFlags.SubFormOpen) return {};
  // The deferred call re-enters this function with a copy of the path, and by then it is at top
  // level.
  if (DeferWhileNested([fileName] { return LoadEquationFile(fileName); })) return Deferred();
  LoadHost().HideParameterPanel();
  std::error_code ec;
  // A missing file does not reset the document or the file name, but the windows are restored with
  // the current dimension as after a load.
  if (!std::filesystem::exists(fileName, ec)) {
    RunClosingSteps(NewReadContext(fileName), doc.Dimension, true);
    return {false, false, DisplayName(fileName) + " が見つかりません。"};
  }
  std::string bytes;
  // A read failure returns before anything is reset.
  if (!ReadFileBytes(fileName, bytes)) return {false, false, DisplayName(fileName) + " を開けません。"};
  return LoadFromBytes(fileName, bytes);
}

EquationFileResult LoadEquationFileBytes(const std::filesystem::path& fileName, std::string_view bytes) {
  if (uiFlags.SubFormOpen) return {};
  // The bytes are copied because the caller's view may not outlive the deferral.
  if (DeferWhileNested([fileName, copy = std::string(bytes)] { return LoadEquationFileBytes(fileName, copy); }))
    return Deferred();
  LoadHost().HideParameterPanel();
  return LoadFromBytes(fileName, bytes);
}

const std::string* CommandLineEquationFile(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return nullptr;
  const std::string& name = arguments.front();
  // Names shorter than the four-character extension are rejected before substr. Only ".lpw" and
  // ".LPW" match, so "a.lpw" is accepted and ".Lpw" is not.
  if (name.size() < 4) return nullptr;
  const std::string_view end = std::string_view(name).substr(name.size() - 4);
  // The pointer refers into arguments and stays valid only while that vector lives.
  return end == ".lpw" || end == ".LPW" ? &name : nullptr;
}

bool OpenCommandLineFile(const std::vector<std::string>& arguments, EquationFileResult* result) {
  const std::string* name = CommandLineEquationFile(arguments);
  // Returns true whenever a file was named, even if its load failed or was deferred.
  if (!name) return false;
  EquationFileResult loaded = LoadEquationFile(std::filesystem::path(*name));
  if (result) *result = std::move(loaded);
  return true;
}
