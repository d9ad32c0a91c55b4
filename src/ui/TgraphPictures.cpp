// The graph window's pictures: the drawing saved as BMP, JPEG or PNG, numbered frames
// while serial saving is on, the clipboard copy, the background picture, and the pop-up
// menu on the drawing with "点をプロット".
#include "formula/DocumentState.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/RasterCanvas.h"
#include "render/MetafileRecording.h"
#include "render/RedrawPipeline.h"
#include "render/RenderState.h"
#include "render/SpaceScene.h"
#include "ui/GraphPopupMenu.h"
#include "ui/GraphPopupModel.h"
#include "ui/GraphWindowLogic.h"
#include "ui/PictureFiles.h"
#include "ui/PlotPoint.h"
#include "ui/Tclpanel.h"
#include "ui/Tgraph.h"
#include "ui/Tlpnavi.h"

namespace {

// Every message goes through here, so a window without a dialog service (null) shows nothing.
void ShowMessage(platform::Dialogs* dialogs, const std::string& text) {
  if (dialogs) dialogs->showMessage(text);
}

}  // namespace

void Tgraph::savepicturer2Click() {
  if (!dialogs) return;
  // The output colour mode is forced to colour for the dialog and the save, and the kept mode is
  // put back at the end of the method.
  const std::uint8_t keptColors = modes.OutputColorMode;
  modes.OutputColorMode = kOutputColour;
  platform::FileDialogRequest request;
  request.title = "保存する画像ファイル名の設定";
  request.filter = "PNGイメージ|*.png|JPEGイメージ|*.jpg|ビットマップ(BMP)|*.bmp";
  request.defaultExtension = "png|jpg|bmp|wmf|emf";
  request.folder = GraphFolders.Picture;
  if (const std::optional<std::filesystem::path> name = dialogs->saveFile(request)) {
    // The chosen name becomes the base name of the numbered frames that SaveContinuousFrame
    // writes, even when its extension is refused below. The picture folder is remembered in that
    // case too.
    SerialSave.name = name->string();
    GraphFolders.Picture = name->parent_path();
    // PictureFormatOf gives no format for an extension it does not know; then only a message is
    // shown and nothing is written.
    if (const std::optional<std::uint8_t> format = PictureFormatOf(*name)) SaveGraphPicture(*name, *format);
    else ShowMessage(dialogs, name->filename().string() + ": 画像は .png, .jpg, .bmp の名前で保存して下さい。");
  }
  modes.OutputColorMode = keptColors;
}

// Only the top-left GraphWidth × GraphHeight part of the image is saved, so a 640×480 drawing
// gives a 640×480 file however large the backing image is. A throw from SavePictureAs becomes a
// message and a false result, which SaveContinuousFrame uses to stop the series.
bool Tgraph::SaveGraphPicture(const std::filesystem::path& name, std::uint8_t format) {
  const QImage picture = image_.Image().copy(0, 0, doc.GraphWidth, doc.GraphHeight);
  try {
    SavePictureAs(picture, name, format);
    return true;
  } catch (const std::exception& e) {
    ShowMessage(dialogs, name.string() + " に画像を保存できませんでした: " + e.what());
    return false;
  }
}

void Tgraph::SaveContinuousFrame() {
  // No frame is written while the drawing is hidden or is going to a metafile.
  if (uiFlags.HideDrawActive || settings.DrawToMetafile) return;
  if (SerialSave.counter >= kLastSerialFrame) navigator_.StopSerialSaving();
  // A counter of 0 means no series is running. The counter is raised before the name is built, so
  // a counter of 1 on entry writes frame 2.
  if (SerialSave.counter == 0) return;
  ++SerialSave.counter;
  // A frame that cannot be written ends the series rather than failing on every change.
  if (!SaveGraphPicture(SerialFrameName(SerialSave.name, SerialSave.counter), settings.SerialSaveFormat))
    navigator_.StopSerialSaving();
}

// The canvas sizes are clamped to at least 1, so a zero-sized graph still gives a valid canvas.
void Tgraph::CopyGraphAsMetafile() {
  gfx::RasterCanvas paper(std::max(1, doc.GraphWidth), std::max(1, doc.GraphHeight));
  {
    // The recording lives only inside the braces, so it has ended before the image goes to the
    // clipboard.
    const MetafileRecording recording(paper);
    RedrawAll();
  }
  if (clipboard) clipboard->setImage(paper.Image());
}

// Returns false when there is no dialog service, when the dialog is cancelled, or when the picture
// cannot be loaded. Only on success is the folder remembered and everything redrawn.
bool Tgraph::ChooseBackgroundPicture() {
  if (!dialogs) return false;
  platform::FileDialogRequest request;
  request.title = "背景に読込む画像ファイル名の設定";
  request.filter = "画像ファイル(BMP,JPEG,PNG)|*.BMP;*.jpg;*.png";
  request.folder = GraphFolders.Background;
  const std::optional<std::filesystem::path> name = dialogs->openFile(request);
  if (!name) return false;
  std::string error;
  if (!LoadBackgroundPicture(*name, &error)) {
    ShowMessage(dialogs, name->filename().string() + " を背景に読み込めません: " + error);
    return false;
  }
  GraphFolders.Background = name->parent_path();
  RedrawAll();
  return true;
}

// The picture is loaded first, so a failed load changes no setting and keeps the old file name.
// The error text is written only when a place for it is given.
bool Tgraph::LoadBackgroundPicture(const std::filesystem::path& name, std::string* error) {
  try {
    ::renderState.BackgroundPicture = LoadPictureFile(name);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  settings.BackgroundShown = 1;
  settings.BackgroundPictureFile = name.string();
  doc.BackgroundDirty = 1;
  return true;
}

// Undoes each setting that LoadBackgroundPicture made, empties the picture and releases the
// navigator's background button.
void Tgraph::ClearBackgroundPicture() {
  settings.BackgroundShown = 0;
  ::renderState.BackgroundPicture = TBitmap();
  settings.BackgroundPictureFile.clear();
  doc.BackgroundDirty = 1;
  navigator_.ReleaseBackgroundButton();
}

// --- the pop-up menu ---

void Tgraph::ShowPopupMenu(const QPoint& globalPos, int px, int py) {
  if (!popupMenuEnabled_) return;
  // The press position is kept for pplotClick, which plots the point there.
  MouseDownX = px;
  MouseDownY = py;
  popupMenu1_->Prepare();
  popupMenu1_->popup(globalPos);
}

void Tgraph::PopupItemChosen(const std::string& name) {
  // ChooseGraphPopupItem maps the item's name to what has to follow it; None needs nothing
  // further.
  switch (ChooseGraphPopupItem(name)) {
    case PopupEffect::RedrawAll:
      // A setting the view settings show changed.
      if (host) host->SyncViewSettings();
      RedrawAll();
      break;
    case PopupEffect::RedrawSpaceScene:
      RedrawSpaceScene();
      break;
    case PopupEffect::PlotPoint: pplotClick(); break;
    case PopupEffect::SavePicture: savepicturer2Click(); break;
    case PopupEffect::None: break;
  }
}

// PlotPointAt drives the two steps. pickName asks for a new point name, with the picker placed
// near the pressed pixel. openEntryWindow opens the entry window for the new entry and counts only
// an accepted window. After a successful plot, the equation list is rebuilt and the view for the
// document's dimension is redrawn.
void Tgraph::pplotClick() {
  TPlotPointSteps steps;
  steps.pickName = [this] {
    const QPoint at = graphpaint_->mapToGlobal(QPoint(MouseDownX, MouseDownY));
    const platform::ScreenRect area = screen_.geometry();
    return PickNewPointName(0, [&](QSize size) {
      // The last two arguments are the screen's right and bottom edges, which the picker must stay
      // inside.
      const TPickerPlace p = PickerNearPixel(at.x(), at.y(), MouseDownX, size.width(), size.height(),
                                             area.left + area.width, area.top + area.height);
      return QPoint(p.left, p.top);
    });
  };
  steps.openEntryWindow = [this](int entry, EntryMode mode) {
    // The same entry is passed as first and last. The window goes 4 pixels right of the
    // navigator's left edge.
    return navigator_.OpenEntryWindow(entry, entry, mode, navigator_.Place().left + 4) == EntryWindowResult::Accepted;
  };
  // The mouse's current x, y and z readout texts go with the point.
  const TSpaceReadout readout{mouse_->ReadoutXText, mouse_->ReadoutYText, mouse_->ReadoutZText};
  if (!PlotPointAt(MouseDownX, MouseDownY, readout, steps)) return;
  navigator_.RebuildEquationList();
  if (doc.Dimension == kSpace) {
    RedrawSpaceScene();
  } else {
    RedrawGraph();
  }
}
