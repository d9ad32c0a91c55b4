/*
 * Tests the dialog layer: filter strings parsed into descriptions and patterns, suffix choice, the
 * scripted FakeDialogs that hands out queued answers, and the Qt-backed QtDialogs and
 * QtPrinterService. Each Qt test registers a callback with WhenShown before asking. The callback
 * runs on the dialog of that type once it shows, inside the dialog's own loop, and plays the user
 * there by typing, choosing, accepting or rejecting. EveryDialog bundles one ask per dialog so
 * that the last two tests can check each dialog's parent window and that timer ticks wait while it
 * is open.
 */
#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "AnswerDialog.h"
#include "support/FakeDialogs.h"
#include "support/FakeTimerBackend.h"
#include "support/GuiApp.h"
#include "platform/EventPump.h"
#include "platform/PrinterService.h"

using namespace platform;

namespace {

// --- filters ------------------------------------------------------------------------

TEST(FileFilter, SplitsDescriptionsAndPatterns) {
  // Each filter alternates description and pattern fields split at |, and ; splits one field into
  // several patterns. An empty string gives no entries, and a description left without a pattern
  // is dropped. A pair whose pattern is empty ("empty" with "") is skipped, while the pair after
  // it is kept.
  struct Row {
    const char* filter;
    std::vector<FileFilterEntry> entries;
  } rows[] = {
      {"数式|*.lpw", {{"数式", {"*.lpw"}}}},
      {"PNGイメージ|*.png|JPEGイメージ|*.jpg|ビットマップ|*.bmp",
       {{"PNGイメージ", {"*.png"}}, {"JPEGイメージ", {"*.jpg"}}, {"ビットマップ", {"*.bmp"}}}},
      {"画像ファイル(BMP,JPEG,PNG)|*.BMP;*.jpg;*.png",
       {{"画像ファイル(BMP,JPEG,PNG)", {"*.BMP", "*.jpg", "*.png"}}}},
      {"", {}},
      {"wav|*.wav|dangling", {{"wav", {"*.wav"}}}},
      {"empty||csv|*.csv", {{"csv", {"*.csv"}}}},
  };
  for (const Row& r : rows) {
    const std::vector<FileFilterEntry> got = ParseFileFilter(r.filter);
    ASSERT_EQ(got.size(), r.entries.size()) << r.filter;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].description, r.entries[i].description) << r.filter;
      EXPECT_EQ(got[i].patterns, r.entries[i].patterns) << r.filter;
    }
  }
}

TEST(FileFilter, SuffixesFromDefaultExtensionsAndEntries) {
  // DefaultSuffix drops a leading dot and takes the first name of a |-separated list;
  // SuffixOfEntry gives none for *.* and passes over a bare * to the next pattern.
  EXPECT_EQ(DefaultSuffix("lpw"), "lpw");
  EXPECT_EQ(DefaultSuffix(".wav"), "wav");
  EXPECT_EQ(DefaultSuffix("png|jpg|bmp|wmf|emf"), "png");
  EXPECT_EQ(DefaultSuffix(""), "");
  EXPECT_EQ(SuffixOfEntry({"PNG", {"*.png"}}), "png");
  EXPECT_EQ(SuffixOfEntry({"all", {"*.*"}}), "");
  EXPECT_EQ(SuffixOfEntry({"all", {"*", "*.jpg"}}), "jpg");
}

// --- the scripted fake --------------------------------------------------------------

TEST(FakeDialogsTest, HandsOutQueuedAnswersAndCancelsWhenOutOfThem) {
  FakeDialogs dialogs;
  // openFile and saveFile draw from one queue: the path goes to the first open, the nullopt to the
  // save, and the second open finds the queue empty.
  dialogs.fileAnswers = {std::filesystem::path("/tmp/a.lpw"), std::nullopt};
  dialogs.colorAnswers = {0x0000FF};
  dialogs.askAnswers = {true};
  const FileDialogRequest open{"読み込む数式ファイル名の設定", "数式|*.lpw", "lpw", "/demo", ""};

  EXPECT_EQ(dialogs.openFile(open), std::filesystem::path("/tmp/a.lpw"));
  EXPECT_EQ(dialogs.saveFile(open), std::nullopt);
  EXPECT_EQ(dialogs.openFile(open), std::nullopt);  // queue empty: cancelled
  EXPECT_EQ(dialogs.chooseColor(0xFFFFFF), 0x0000FF);
  EXPECT_EQ(dialogs.chooseFont({"ＭＳ 明朝", 12}), std::nullopt);
  dialogs.showMessage("印刷エラー");
  EXPECT_TRUE(dialogs.ask("Lumenplotterを終了します"));
  EXPECT_FALSE(dialogs.ask("Lumenplotterを終了します"));

  // Three asks went unanswered: the open on an empty queue, the font with no answer queued and the
  // second ask. showMessage needs no answer and is not counted, yet all eight requests are logged
  // in order.
  EXPECT_EQ(dialogs.unanswered, 3);
  ASSERT_EQ(dialogs.calls.size(), 8u);
  EXPECT_EQ(dialogs.calls[0].kind, FakeDialogs::Kind::OpenFile);
  EXPECT_EQ(dialogs.calls[0].file.title, "読み込む数式ファイル名の設定");
  EXPECT_EQ(dialogs.calls[1].kind, FakeDialogs::Kind::SaveFile);
  EXPECT_EQ(dialogs.calls[3].color, 0xFFFFFF);
  EXPECT_EQ(dialogs.calls[4].font.face, "ＭＳ 明朝");
  EXPECT_EQ(dialogs.calls[5].kind, FakeDialogs::Kind::Message);
  EXPECT_EQ(dialogs.calls[5].text, "印刷エラー");
}

// --- the Qt dialogs, answered from inside their own loop ----------------------------

// The user picks a file type from the dialog's list.
void ChooseType(QFileDialog* d, int index) {
  // findChild gives null if no child has that name. setCurrentIndex alone sends no activated
  // signal, since only user interaction sends one, so both are emitted here by hand.
  auto* types = d->findChild<QComboBox*>("fileTypeCombo");
  types->setCurrentIndex(index);
  emit types->activated(index);
  emit types->textActivated(types->itemText(index));
}

// What the user types into a file dialog's name box.
void Type(QFileDialog* d, const char* name) {
  d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromUtf8(name));
}

std::filesystem::path P(const QString& s) { return s.toStdString(); }
// QFileDialog hides accept(); through its base it still is the dialog's own.
void Accept(QDialog* d) { d->accept(); }

TEST(QtDialogsTest, SaveGivesATypedNameTheSuffixOfTheChosenType) {
  QTemporaryDir dir;
  QtDialogs dialogs;
  const FileDialogRequest request{"保存する画像ファイル名の設定",
                                  "PNGイメージ|*.png|JPEGイメージ|*.jpg|ビットマップ(BMP)|*.bmp",
                                  "png|jpg|bmp|wmf|emf", P(dir.path()), ""};
  int depthInside = -1;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    // PumpDepth is 1 here: the dialog runs inside one level of the platform's event pump.
    depthInside = PumpDepth();
    Type(d, "graph");
    Accept(d);
  });
  // A typed name without a suffix gets png, the first type's, when no type is chosen. After
  // choosing the second type it gets jpg, a typed suffix is kept, and a rejected dialog gives
  // nullopt.
  EXPECT_EQ(dialogs.saveFile(request), P(dir.path()) / "graph.png");
  EXPECT_EQ(depthInside, 1);

  WhenShown<QFileDialog>([](QFileDialog* d) {
    ChooseType(d, 1);
    Type(d, "graph");
    Accept(d);
  });
  EXPECT_EQ(dialogs.saveFile(request), P(dir.path()) / "graph.jpg");

  WhenShown<QFileDialog>([](QFileDialog* d) {
    Type(d, "frames.bmp");
    Accept(d);
  });
  EXPECT_EQ(dialogs.saveFile(request), P(dir.path()) / "frames.bmp");

  WhenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_EQ(dialogs.saveFile(request), std::nullopt);
}

// A save never replaces a file the user did not confirm.
TEST(QtDialogsTest, SaveAsksBeforeReplacingAFile) {
  QTemporaryDir dir;
  QFile file(dir.filePath("graph.pdf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QtDialogs dialogs;
  const FileDialogRequest request{"印刷するPDFファイル名の設定", "PDF|*.pdf", ".pdf", P(dir.path()), "graph.pdf"};
  for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    int asked = 0;
    // The message box shows during the accept, so its callback is registered inside the file
    // dialog's callback, before Accept is called.
    WhenShown<QFileDialog>([&](QFileDialog* d) {
      WhenShown<QMessageBox>([&](QMessageBox* box) {
        ++asked;
        box->button(answer)->click();
      });
      Accept(d);
      if (d->isVisible()) d->reject();  // "No" leaves the dialog open
    });
    const auto chosen = dialogs.saveFile(request);
    EXPECT_EQ(asked, 1);
    // No returns nothing and Yes returns the existing file, and the question comes exactly once
    // per save.
    EXPECT_EQ(chosen, answer == QMessageBox::Yes ? std::optional(P(dir.path()) / "graph.pdf") : std::nullopt);
  }
}

TEST(QtDialogsTest, OpenStartsInTheFolderWithTheProposedName) {
  QTemporaryDir dir;
  QFile file(dir.filePath("test.lpw"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QtDialogs dialogs;
  QString shownFolder;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    // The dialog opens in the request's folder with the proposed name in its box, so accepting it
    // untouched returns that file.
    shownFolder = d->directory().absolutePath();
    Accept(d);
  });
  const auto chosen = dialogs.openFile({"読み込む数式ファイル名の設定", "数式|*.lpw", "lpw",
                                        P(dir.path()), "test.lpw"});
  EXPECT_EQ(shownFolder, QDir(dir.path()).absolutePath());
  EXPECT_EQ(chosen, P(dir.path()) / "test.lpw");
}

// Some files block whoever reads them (/proc/kmsg): the list names a file's type from its
// name alone. Two files without a suffix, one holding a PNG picture, are the same type.
TEST(QtDialogsTest, TheFileListReadsNoFileToNameItsType) {
  QTemporaryDir dir;
  const std::pair<const char*, QByteArray> files[] = {{"picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
                                                      {"notes", "plain words\n"}};
  for (const auto& [name, bytes] : files) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QtDialogs dialogs;
  QString picture, notes;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    // Read inside the callback, while the dialog and its icon provider exist; the suffixless file
    // holding PNG bytes must get the same type name as the one holding plain text.
    picture = d->iconProvider()->type(QFileInfo(dir.filePath("picture")));
    notes = d->iconProvider()->type(QFileInfo(dir.filePath("notes")));
    d->reject();
  });
  dialogs.openFile({"読み込む数式ファイル名の設定", "数式|*.lpw", "lpw", P(dir.path()), ""});
  EXPECT_FALSE(picture.isEmpty());
  EXPECT_EQ(picture, notes);
}

TEST(QtDialogsTest, FontDialogKeepsTheStoredFaceNameWhenTheFamilyStays) {
  QtDialogs dialogs;
  const FontChoice stored{"ＭＳ 明朝", 12, 0x0000FF, 1};

  QString shownFamily;
  WhenShown<QFontDialog>([&](QFontDialog* d) {
    shownFamily = d->currentFont().family();
    d->accept();
  });
  // An untouched accept returns the stored choice as it was, face name included, though the dialog
  // showed another family.
  EXPECT_EQ(dialogs.chooseFont(stored), stored);
  EXPECT_EQ(shownFamily, "IPAMincho");  // the face the document's font is drawn with

  WhenShown<QFontDialog>([](QFontDialog* d) {
    QFont f("Liberation Serif", 20);
    f.setItalic(true);
    d->setCurrentFont(f);
    d->accept();
  });
  const std::optional<FontChoice> changed = dialogs.chooseFont(stored);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->face, "Liberation Serif");
  EXPECT_EQ(changed->size, 20);
  // An italic face gives style 2, while size and face come from the dialog.
  EXPECT_EQ(changed->style, 2);
  EXPECT_EQ(changed->color, 0x0000FF);  // Qt's font dialog has no colour to change

  WhenShown<QFontDialog>([](QFontDialog* d) { d->reject(); });
  EXPECT_EQ(dialogs.chooseFont(stored), std::nullopt);
}

TEST(QtDialogsTest, ColourDialogSpeaksBlueGreenRed) {
  QtDialogs dialogs;
  QColor shown;
  WhenShown<QColorDialog>([&](QColorDialog* d) {
    // Colours are stored with red in the low byte: 0x0000FF shows as (255, 0, 0), and a picked (0,
    // 0, 255) comes back as 0xFF0000.
    shown = d->currentColor();
    d->setCurrentColor(QColor(0, 0, 255));
    d->accept();
  });
  EXPECT_EQ(dialogs.chooseColor(0x0000FF), 0xFF0000);
  EXPECT_EQ(shown, QColor(255, 0, 0));
  WhenShown<QColorDialog>([](QColorDialog* d) { d->reject(); });
  EXPECT_EQ(dialogs.chooseColor(0x0000FF), std::nullopt);
}

TEST(QtDialogsTest, AskIsYesOnlyThroughItsYesButton) {
  QtDialogs dialogs;
  // Clicks each button whose text equals the caption.
  auto clickButton = [](const char* caption) {
    return [caption](QMessageBox* box) {
      for (QAbstractButton* b : box->buttons())
        if (b->text() == QString::fromUtf8(caption)) b->click();
    };
  };
  WhenShown<QMessageBox>(clickButton("了解 (&Y)"));
  EXPECT_TRUE(dialogs.ask("Lumenplotterを終了します"));
  WhenShown<QMessageBox>(clickButton("取消し (&N)"));
  EXPECT_FALSE(dialogs.ask("Lumenplotterを終了します"));
  WhenShown<QMessageBox>([](QMessageBox* box) { box->close(); });  // the title bar's close
  // Closing without a button also counts as no.
  EXPECT_FALSE(dialogs.ask("Lumenplotterを終了します"));
}

// Each dialog of the service and the printer's setup dialog, asked with `act` run on it
// once it shows.
std::vector<std::function<void()>> EveryDialog(QtDialogs& dialogs, QtPrinterService& printer,
                                               const std::function<void(QDialog*)>& act) {
  // act is captured by value, so each function keeps its own copy, while dialogs and printer are
  // captured by reference and must outlive the returned list. Every request is default-built, and
  // index 4 is the message.
  return {
      [&dialogs, act] { WhenShown<QFileDialog>(act); dialogs.openFile({}); },
      [&dialogs, act] { WhenShown<QFileDialog>(act); dialogs.saveFile({}); },
      [&dialogs, act] { WhenShown<QColorDialog>(act); dialogs.chooseColor(0); },
      [&dialogs, act] { WhenShown<QFontDialog>(act); dialogs.chooseFont({}); },
      [&dialogs, act] { WhenShown<QMessageBox>(act); dialogs.showMessage("message"); },
      [&dialogs, act] { WhenShown<QMessageBox>(act); dialogs.ask("question"); },
      [&printer, act] { WhenShown<QPrintDialog>(act); printer.setupDialog(); },
  };
}

// A dialog opens over the window it is asked from, also over one that stays on top of the
// others; with no window asking, over the parent the service was given.
TEST(QtDialogsTest, EveryDialogOpensOverTheWindowItIsAskedFrom) {
  QWidget mainWindow;
  QtDialogs dialogs;
  dialogs.setParent(&mainWindow);
  QtPrinterService printer;
  std::vector<QWidget*> owners;
  // Records the parent each dialog was given, then rejects it so that the ask returns.
  auto ownerOf = [&owners](QDialog* d) {
    owners.push_back(d->parentWidget());
    d->reject();
  };
  const std::vector<std::function<void()>> asks = EveryDialog(dialogs, printer, ownerOf);
  // A stay-on-top dialog does the asking. The single shot runs once its exec loop has started, so
  // every ask happens while that dialog is open, and accept then ends the loop.
  QDialog asking(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
  QTimer::singleShot(0, &asking, [&] {
    for (const auto& ask : asks) ask();
    asking.accept();
  });
  asking.exec();
  EXPECT_EQ(owners, std::vector<QWidget*>(asks.size(), &asking));

  // The message again, now with no dialog asking, opens over the main window the service was
  // given.
  asks[4]();
  EXPECT_EQ(owners.back(), &mainWindow);
}

}  // namespace

// An animation on the timer waits behind every dialog, however long it stays open, and goes
// on as it was once the dialog has closed.
TEST(QtDialogsTest, EveryDialogHoldsTheTimersTicksUntilItCloses) {
  QtDialogs dialogs;
  QtPrinterService printer;
  FakeTimerBackend timer;
  int steps = 0, stepsWhileOpen = -1;
  // A 50 ms interval: the 1000 ms advanced while a dialog is open would be 20 ticks, yet none may
  // arrive, and after it closes 100 ms gives 2.
  timer.setTickHandler([&] { ++steps; });
  timer.setInterval(50);
  timer.setEnabled(true);
  auto whileOpen = [&](QDialog* d) {
    const int before = steps;
    timer.advance(1000);
    stepsWhileOpen = steps - before;
    d->reject();
  };
  const std::vector<std::function<void()>> asks = EveryDialog(dialogs, printer, whileOpen);
  for (size_t i = 0; i < asks.size(); ++i) {
    SCOPED_TRACE(i);
    stepsWhileOpen = -1;
    // Each ask must also leave the timer enabled and at its interval, so holding the ticks changes
    // neither.
    asks[i]();
    EXPECT_EQ(stepsWhileOpen, 0);
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 50);
    const int before = steps;
    timer.advance(100);
    EXPECT_EQ(steps - before, 2);
  }
}
