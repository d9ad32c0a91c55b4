// The navigator's document commands: new document, open, save, the plane/space switch,
// pictures (clipboard, file, serial saving, background), sounds, help, the file
// association, the memo and the buttons that open other windows.
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>

#include "animate/CalculusWindows.h"
#include "animate/MacroRuns.h"
#include "animate/Tdtangent.h"
#include "animate/Tintegnavi.h"
#include "animate/TimerJobs.h"
#include "formula/DocumentState.h"
#include "formula/FigureClassify.h"
#include "formula/Records.h"
#include "formula/TableServices.h"
#include "io/EquationFileCommands.h"
#include "io/EquationWriter.h"
#include "io/SoundSlots.h"
#include "io/Tprinnavi.h"
#include "platform/Dialogs.h"
#include "platform/FileAssociation.h"
#include "platform/FontMap.h"
#include "platform/ProgramFolder.h"
#include "platform/Sjis.h"
#include "render/DrawToolkitOutput.h"
#include "render/RedrawPipeline.h"
#include "render/ViewZoom2D.h"
#include "ui/GraphWindowLogic.h"
#include "ui/ManualPages.h"
#include "ui/PictureFiles.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"
#include "ui/Twarning.h"

// Passes the animation mode straight to StartingModeOfAnimationMode; equationsaveClick uses the
// result as the starting mode written into the file.
int SaveStartingMode(int animationMode) { return StartingModeOfAnimationMode(animationMode); }

// --- documents ---

void Tlpnavi::alldeleteClick() {
  // The reset runs only when the warning is accepted, but UpdateDimensionButton runs either way,
  // so the captions match doc.Dimension even after a cancel.
  if (ShowWarning(WarningCode::NewDocument)) {
    // The tangent window is closed only while the animation mode is the tangent mode.
    if (modes.AnimationMode == kAnimationTangent) CloseTangentNavi();
    graph_->RestoreStartSize();
    ResetParameterInterval();
    modes.OutputColorMode = kOutputColour;
    doc.CoordinateSystem = kCartesian;
    // The navigator's part (leaving 3D, clearing the file name, list, macros and after-images)
    // runs before ResetAllSettings.
    ResetForNewFile();
    ResetAllSettings(1);
    if (host) host->HideParameterPanel();
    // The graph's 3D controls follow doc.Dimension as the resets left it.
    graph_->SetUI3D(doc.Dimension == kSpace);
    graph_->ShowLineWidthButton();
    RedrawAll();
  }
  UpdateDimensionButton();
}

void Tlpnavi::ResetForNewFile() {
  // A space document is switched back to the plane before anything is cleared; Axes3DShown is set
  // back to 1 for the next switch to space.
  if (doc.Dimension == kSpace) {
    graph_->SwitchTo2D();
    doc.Dimension = kPlane;
    doc.Axes3DShown = 1;
  }
  // The background picture is cleared only while one is shown.
  if (settings.BackgroundShown) graph_->ClearBackgroundPicture();
  settings.CurrentFileName.clear();
  ResetDocument();
  ResetViewRange();
  ClearAfterImages(settings.AfterImageHistory);
  modes.AfterImageOn = 0;
  modes.LocusOn = 0;
  doc.MacroLines.clear();
  // Recompiling right after MacroLines is cleared keeps the compiled macro in step with the now
  // empty macro text.
  Macros().CompileMacro();
  // The list scrolls back to its first row.
  scrollBox_->verticalScrollBar()->setValue(0);
  // A maximized graph window is brought back to its normal size.
  if (graph_->isMaximized()) graph_->showNormal();
}

void Tlpnavi::equationLoadClick(bool fromDemo) {
  // Serial saving is switched off before another document can be opened.
  StopSerialSaving();
  // A demo load starts in the program folder's "demo" subfolder; a plain load starts in
  // GraphFolders.Demo.
  OpenEquationFile(fromDemo ? GraphFolders.Program / "demo" : GraphFolders.Demo);
}

void Tlpnavi::OpenEquationFile(const std::filesystem::path& folder) {
  // Without the dialog service the command does nothing.
  if (!dialogs) return;
  platform::FileDialogRequest request;
  request.title = "読み込む数式ファイル名の設定";
  request.filter = "数式|*.lpw";
  request.defaultExtension = "lpw";
  request.folder = folder;
  const std::optional<std::filesystem::path> name = dialogs->openFile(request);
  // A cancelled dialog leaves the document untouched.
  if (!name) return;
  // The replace warning is asked only when the document has been changed; declining it keeps the
  // current document.
  if (!DocumentIsUntouched() && !ShowWarning(WarningCode::ReplaceDocument)) return;
  // The calculus and tangent windows are closed and the parameter interval reset before the file
  // is read, since they work on the document being replaced.
  CloseCalculusWindow();
  CloseTangentNavi();
  ResetParameterInterval();
  const EquationFileResult result = LoadEquationFile(*name);
  // A failed load is reported only when it carries a message; a failure with empty text stays
  // silent.
  if (!result.ok && !result.message.empty()) dialogs->showMessage(result.message);
}

void Tlpnavi::equationsaveClick() {
  if (!dialogs) return;
  // The graph takes no input while the file is written; a running macro keeps it
  // disabled afterwards.
  const bool enabled = graph_->isEnabled();
  graph_->setEnabled(false);
  // The file gets the starting mode derived from the current animation mode.
  SaveEquationFile(SaveStartingMode(modes.AnimationMode), *dialogs);
  // The earlier enabled state comes back rather than true.
  graph_->setEnabled(enabled);
}

void Tlpnavi::dimentionClick() {
  // The warning asked depends on the direction of the switch; declining leaves the dimension as it
  // is.
  if (!ShowWarning(doc.Dimension == kSpace ? WarningCode::SwitchToPlane : WarningCode::SwitchToSpace)) return;
  // After-images are erased and the figures common to both dimensions kept before doc.Dimension
  // changes.
  EraseAfterImages();
  KeepCommonFigures();
  if (doc.Dimension != kSpace) {
    doc.Dimension = kSpace;
    // The "N1" separator above the exit item is hidden in space and shown again in the plane.
    menuItems_.at("N1")->setVisible(false);
    // Entering space starts with the range box off.
    doc.RangeBoxShown = 0;
    graph_->SwitchTo3D();
  } else {
    doc.Dimension = kPlane;
    menuItems_.at("N1")->setVisible(true);
    graph_->SwitchTo2D();
    // A redraw follows only the switch to the plane.
    RedrawAll();
  }
  host->RefreshParametersInUse();
  UpdateDimensionButton();
}

void Tlpnavi::UpdateDimensionButton() {
  const bool space = doc.Dimension == kSpace;
  // The caption names the dimension a click switches to: in space it reads " Plot2Dに変更" and the
  // button shows "2D".
  const char* caption = space ? " Plot2Dに変更" : " Plot3Dに変更";
  menuItems_.at("dimtran1")->setText(QString::fromUtf8(caption));
  QToolButton* button = buttons_.at("dimention");
  button->setText(space ? QStringLiteral("2D") : QStringLiteral("3D"));
  // The tooltip is the same caption without its leading space.
  button->setToolTip(QString::fromUtf8(caption).trimmed());
}

void Tlpnavi::SetSpaceControls(bool space) {
  // In space the calculus menu and the background button are hidden; LayoutParts then lays the
  // buttons out again.
  difMenu_->menuAction()->setVisible(!space);
  buttons_.at("loadpicture")->setVisible(!space);
  LayoutParts();
}

// --- pictures ---

void Tlpnavi::ClipboardCopy(bool blackAndWhite) {
  if (host) host->CloseViewSettings();
  StopSerialSaving();
  // The output colour mode is overridden only for this copy and put back afterwards, so a
  // black-and-white copy leaves the document's colour mode unchanged.
  const std::uint8_t kept = modes.OutputColorMode;
  modes.OutputColorMode = blackAndWhite ? kOutputBlackAndWhite : kOutputColour;
  graph_->CopyGraphAsMetafile();
  modes.OutputColorMode = kept;
}

void Tlpnavi::graphsaveClick() {
  // The view settings panel is closed before the graph's save command runs.
  if (host) host->CloseViewSettings();
  graph_->savepicturer2Click();
}

void Tlpnavi::SetSerialSavingAllowed(bool allowed) {
  if (host) host->CloseViewSettings();
  // The two items sit in one exclusive action group, so checking one unchecks the other.
  menuItems_.at(allowed ? "cansave" : "notsave")->setChecked(true);
  if (!allowed) StopSerialSaving();
  // The serial-saving button exists only while saving is allowed; turning it off also stops any
  // saving in progress.
  buttons_.at("gsaveBT")->setVisible(allowed);
  LayoutParts();
}

void Tlpnavi::gsaveBTClick(bool down) {
  // Releasing the button, or having no dialog service, ends serial saving.
  if (!down || !dialogs) {
    StopSerialSaving();
    return;
  }
  // Numbering starts at 1; a cancelled dialog resets the counter to 0 through StopSerialSaving.
  SerialSave.counter = 1;
  platform::FileDialogRequest request;
  request.title = "連続保存するファイル名の設定";
  request.filter = "PNGイメージ|*.png|JPEGイメージ|*.jpg|ビットマップ|*.bmp";
  request.defaultExtension = "png|jpg|bmp";
  request.folder = GraphFolders.Picture;
  const std::optional<std::filesystem::path> name = dialogs->saveFile(request);
  if (!name) {
    StopSerialSaving();
    return;
  }
  SerialSave.name = name->string();
  // The chosen folder becomes the start folder for the next picture dialog.
  GraphFolders.Picture = name->parent_path();
  buttons_.at("gsaveBT")->setToolTip(QString::fromUtf8("グラフの連続保存解除"));
  // Another extension keeps the format chosen before.
  if (const std::optional<std::uint8_t> format = PictureFormatOf(*name)) settings.SerialSaveFormat = *format;
  // The first frame, numbered 1, is saved at once; if it cannot be written, serial saving stops
  // and the button is released.
  if (!graph_->SaveGraphPicture(SerialFrameName(SerialSave.name, SerialSave.counter), settings.SerialSaveFormat))
    StopSerialSaving();
}

// A counter of 0 marks serial saving as off; calling this again when already off changes nothing.
void Tlpnavi::StopSerialSaving() {
  QToolButton* button = buttons_.at("gsaveBT");
  button->setChecked(false);
  SerialSave.counter = 0;
  button->setToolTip(QString::fromUtf8("グラフの連続保存"));
}

void Tlpnavi::loadpictureClick(bool down) {
  // In space no background can be loaded, so the button is released at once.
  if (doc.Dimension == kSpace) {
    ReleaseBackgroundButton();
    return;
  }
  if (!down) {
    graph_->ClearBackgroundPicture();
    RedrawAll();
    return;
  }
  // A cancelled choice sets the button back from settings.BackgroundShown, so a picture shown
  // before keeps the button pressed.
  if (graph_->ChooseBackgroundPicture()) PressBackgroundButton();
  else buttons_.at("loadpicture")->setChecked(settings.BackgroundShown);
}

void Tlpnavi::ReleaseBackgroundButton() {
  QToolButton* button = buttons_.at("loadpicture");
  button->setChecked(false);
  // The tooltip offers loading while the button is up and removal while it is down.
  button->setToolTip(QString::fromUtf8("背景画像の読み込み"));
}

void Tlpnavi::PressBackgroundButton() {
  QToolButton* button = buttons_.at("loadpicture");
  button->setChecked(true);
  button->setToolTip(QString::fromUtf8("背景画像の削除"));
}

// --- sounds ---

void Tlpnavi::wplayClick(int slot) { PlaySoundCommand(slot); }

// Saving a sound slot is left to SaveSoundCommand.
void Tlpnavi::wvClick(int slot) { SaveSoundCommand(slot); }

// --- other windows ---

void Tlpnavi::labelenterClick() {
  // The label editor comes from the host; without a host nothing opens.
  if (host) host->ShowLabelEditor();
}

void Tlpnavi::paraBTClick() {
  if (!host) return;
  // The panel is restored and macros recompiled before the mode goes back to normal and the panel
  // is shown.
  host->RestoreParameterPanel();
  Macros().CompileMacro();
  modes.AnimationMode = kAnimationNormal;
  host->ShowParameterPanel();
}

void Tlpnavi::intervalBTClick() {
  if (!host) return;
  host->RestoreParameterPanel();
  // The current animation mode is kept in PreviousAnimationMode before the interval mode replaces
  // it.
  modes.PreviousAnimationMode = modes.AnimationMode;
  host->HideParameterPanel();
  EraseAfterImages();
  // The background is marked dirty before RedrawAll.
  doc.BackgroundDirty = 1;
  modes.AnimationMode = kAnimationInterval;
  RedrawAll();
  host->ShowIntervalPanel();
}

void Tlpnavi::CalculusItemClick(int item) {
  // The table's order matches the item numbers 0 to 3; the tangent window alone needs the graph
  // window, hence its lambda.
  const std::function<void()> windows[] = {OpenMeanRateNavi, [this] { OpenTangentNavi(graph_.get()); },
                                           OpenRiemannSumNavi, OpenIntegralTheoremNavi};
  // Nothing opens while another sub-form is open or for an item outside 0 to 3.
  if (uiFlags.SubFormOpen || item < 0 || item > 3) return;
  // An open animation window works on the document as it is: it is only brought forward.
  QWidget* open = CalculusWindowOpen() ? static_cast<QWidget*>(CalculusWindow()) : OpenTangentWindow();
  if (open) {
    open->raise();
    open->activateWindow();
    return;
  }
  // The timer is stopped and CalculusActive set before the window opens.
  Timer1().SetEnabled(false);
  modes.CalculusActive = 1;
  windows[item]();
}

void Tlpnavi::zahyouClick() {
  // The timer stops even when no host is installed.
  Timer1().SetEnabled(false);
  if (!host) return;
  // The plane or space settings panel opens at the navigator's left edge, 40 pixels below its top.
  if (doc.Dimension != kSpace)
    host->ShowPlaneViewSettings(x(), y() + 40);
  else
    host->ShowSpaceViewSettings(x(), y() + 40);
}

void Tlpnavi::printbtClick() { ShowPrintSettings(); }

// --- help and the file association ---

void Tlpnavi::ShowHelpPage(const char* page) { OpenManualPage(page); }

// The input help page depends on the dimension: "tourokusp.html" in space, "touroku.html" in the
// plane.
void Tlpnavi::FhlpBTClick() { ShowHelpPage(doc.Dimension == kSpace ? "tourokusp.html" : "touroku.html"); }

void Tlpnavi::N4Click() {
  std::string error;
  // A failure is reported with the returned error text appended, and only when a dialog service
  // exists.
  if (!platform::AssociateEquationFiles(platform::ProgramFile(), &error) && dialogs)
    dialogs->showMessage("ファイルの関連付けができませんでした。" + error);
}

// --- the memo ---

void Tlpnavi::memoBTClick(bool down) {
  // The flag is stored as 1 or 0, the tooltip switches between show and close, and LayoutParts
  // shares the room between memo and list again.
  uiFlags.MemoShown = down ? 1 : 0;
  buttons_.at("memoBT")->setToolTip(QString::fromUtf8(down ? "メモの終了" : "メモの表示"));
  LayoutParts();
}

void Tlpnavi::LayoutMemoPanel() {
  QStringList lines;
  // The document keeps memo lines in CP932; they are converted to UTF-8 for the editor.
  for (const std::string& line : doc.MemoLines) lines << QString::fromStdString(sjis::ToUtf8(line));
  // memoLoading_ makes MemoChanged ignore the edit caused by loading, so loading does not write
  // the lines back.
  memoLoading_ = true;
  // The text is replaced only when it differs, so an unchanged memo keeps its editor state.
  if (memo_->toPlainText() != lines.join('\n')) memo_->setPlainText(lines.join('\n'));
  memoLoading_ = false;
  buttons_.at("memoBT")->setChecked(uiFlags.MemoShown);
  buttons_.at("memoBT")->setToolTip(QString::fromUtf8(uiFlags.MemoShown ? "メモの終了" : "メモの表示"));
  LayoutParts();
}

void Tlpnavi::ApplyMemoFont() {
  const Tlfont& f = doc.MemoFont;
  QFont font(gfx::FontFamilyFor(f.name));
  // A size of 0 or less falls back to 11 before scaling; std::max keeps the point size at least 1.
  font.setPointSize(std::max(1, ScaleForThickness(f.size > 0 ? f.size : 11)));
  // Style bit 1 gives bold and bit 2 italic; for example style 3 gives both.
  font.setBold(f.style & 1);
  font.setItalic(f.style & 2);
  memo_->setFont(font);
}

// The memo's lines as the document keeps them: one per line of the text, CP932.
void Tlpnavi::MemoChanged() {
  // Edits caused by LayoutMemoPanel are not copied back.
  if (memoLoading_) return;
  doc.MemoLines.clear();
  for (QTextBlock b = memo_->document()->begin(); b.isValid(); b = b.next())
    doc.MemoLines.push_back(sjis::FromUtf8(b.text().toStdString()));
  while (!doc.MemoLines.empty() && doc.MemoLines.back().empty()) doc.MemoLines.pop_back();
}

bool Tlpnavi::eventFilter(QObject* watched, QEvent* event) {
  // A double click on the memo's viewport opens the font dialog.
  if (watched == memo_->viewport() && event->type() == QEvent::MouseButtonDblClick && dialogs) {
    platform::FontChoice initial;
    initial.face = sjis::ToUtf8(doc.MemoFont.name);
    initial.size = doc.MemoFont.size;
    initial.color = doc.MemoFont.color;
    initial.style = doc.MemoFont.style;
    if (const std::optional<platform::FontChoice> chosen = dialogs->chooseFont(initial)) {
      doc.MemoFont.name = sjis::FromUtf8(chosen->face);
      doc.MemoFont.size = chosen->size;
      doc.MemoFont.style = chosen->style;
      ApplyMemoFont();
    }
    // The double click is consumed even when the dialog is cancelled.
    return true;
  }
  // Every other event goes on to the base class.
  return QWidget::eventFilter(watched, event);
}
