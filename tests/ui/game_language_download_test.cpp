// A language downloaded from the running game's settings window, against a real HTTP server on
// 127.0.0.1: it comes through the update window, which loads unseen and checks the version first.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "app/GameApp.h"
#include "options/ui/OptionsView.h"
#include "platform/qt/Fonts.h"
#include "support/OnModal.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"
#include "windows/ui/FrmUpdateView.h"

using namespace zub;

namespace {

// Answers every message box as a player who wants the language: Yes where it asks, else OK.
class MessageAnswers : public QObject {
 public:
  // The filter is on the whole application, so it sees message boxes from any window. The
  // destructor removes it, so boxes shown after the test are not answered.
  MessageAnswers() { qApp->installEventFilter(this); }
  ~MessageAnswers() override { qApp->removeEventFilter(this); }
  // Each box's text, in the order the boxes appeared.
  QStringList texts;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(object);
    // Only Show events of message boxes count. Returning false lets every event carry on normally.
    if (event->type() != QEvent::Show || !box) return false;
    texts << box->text();
    QAbstractButton* answer = box->button(QMessageBox::Yes);
    if (!answer) answer = box->button(QMessageBox::Ok);
    // The click is deferred to the event loop so that it lands once the box is up, not inside its
    // own Show event.
    if (answer) QTimer::singleShot(0, answer, [answer] { answer->click(); });
    return false;
  }
};

}  // namespace

class GameLanguageDownloadTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void aMissingLanguageComesAfterTheUpdateWindowsHiddenCheck() {
    test::TestHttpServer server;
    // The server offers version 2.1, which the checks below expect to be reported as no update.
    server.serve("/zub/ver.txt", "2.1,none,none\r\n");
    server.serve("/zub/langs/ger_dict.txt", "katze\r\nhund\r\n");
    test::TempFolder folder;
    folder.write("eng_dict.txt", "cat\r\ndog\r\n");
    // No updater factory is given, because nothing is to be installed.
    GameApp app(folder.path(), {server.baseUrl(), nullptr});
    QVERIFY(app.start());
    Brel& brel = app.brel();
    // The game starts in language 0, the only dictionary written to the folder.
    QCOMPARE(brel.settings.LangIndex, std::int16_t(0));

    MessageAnswers answers;
    // Must be queued before the menu triggers, since the options window blocks. Cancel is clicked
    // after the German choice, so the download comes from picking the language, not from
    // confirming the window.
    test::onModal<OptionsView>([](OptionsView* view) {
      auto& options = static_cast<FrmOptions&>(view->form());
      view->option(options.langs, 1)->click();  // German, not installed
      view->button(options.cmdCancel)->click();
    });
    app.brelView().action(brel.mnuOpPage)->trigger();

    // The question comes first and the success message second; the version check itself shows no
    // box.
    QCOMPARE(answers.texts, (QStringList{"You do not have this language installed. Do you want to install it now?",
                                         "File downloaded successfully."}));
    // The version file is fetched before the dictionary, the update window's check running ahead
    // of the download.
    QCOMPARE(server.requests(), (std::vector<std::string>{"/zub/ver.txt", "/zub/langs/ger_dict.txt"}));
    QCOMPARE(folder.read("ger_dict.txt"), std::string("katze\r\nhund\r\n"));
    FrmUpdate& update = app.frmUpdate();
    // The update window was loaded for the check but never shown, and the host made no view for
    // it.
    QVERIFY(update.Loaded);
    QVERIFY(!update.Visible);
    QCOMPARE(update.Label1.Caption, std::string("There is no update available."));
    QVERIFY(!app.host().viewOf(update));
    // No update view may be visible among any of the application's top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets())
      QVERIFY(!(dynamic_cast<FrmUpdateView*>(window) && window->isVisible()));
  }
};

QTEST_MAIN(GameLanguageDownloadTest)
#include "game_language_download_test.moc"
