// Enter, from the main keyboard or the keypad, presses the button that has the focus in every
// window, running that button's click handler once; Enter in a box does what that box does with it.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Brel.h"
#include "game/FrmPlayerNames.h"
#include "game/ui/BrelView.h"
#include "game/ui/PlayerNamesView.h"
#include "options/ui/OptionsView.h"
#include "platform/qt/Fonts.h"
#include "records/FrmHSinfo.h"
#include "records/FrmHighScore.h"
#include "records/InputBox.h"
#include "records/ui/HSInfoView.h"
#include "records/ui/HighScoreView.h"
#include "records/ui/InputBoxView.h"
#include "support/FakeHost.h"
#include "support/FakeHttpClient.h"
#include "support/MainWindowRig.h"
#include "support/TempFolder.h"
#include "unit/options_fixture.h"
#include "windows/FrmAbout.h"
#include "windows/FrmHelp.h"
#include "windows/FrmUpdate.h"
#include "windows/ui/FrmAboutView.h"
#include "windows/ui/FrmHelpView.h"
#include "windows/ui/FrmHotkeysView.h"
#include "windows/ui/FrmUpdateView.h"

using namespace zub;

namespace {

// The About and Help windows and the hot-keys card are all built with this one screen, given as a
// callable that returns a fixed size, so every case lays them out the same way.
const ScreenInfo kScreen = [] { return ScreenTwips{15360, 11520, 0, 0}; };

// A window model with its view, redrawn on every change as the host does it.
template <class Model, class View>
struct Shown {
  // The model is marked loaded and visible before any change, and each later change redraws the
  // view at once, so a key's effect is on screen before the checks run.
  Shown() {
    model.Loaded = model.Visible = true;
    model.changed = [this] { view.sync(); };
  }
  // Members are destroyed in reverse order, view before model, so the callback is dropped first;
  // otherwise a change during teardown would sync a view that no longer exists.
  ~Shown() { model.changed = nullptr; }
  // Must stay declared before view, because view is built from it.
  Model model;
  View view{model};
};

// The same wiring as Shown, but the model is bound to a names array that must be declared first so
// it exists when the model is built.
struct NamesWindow {
  NamesWindow() {
    model.Loaded = model.Visible = true;
    model.changed = [this] { view.sync(); };
  }
  ~NamesWindow() { model.changed = nullptr; }
  // Slots 1 and 2 are the ones the rows check; an OK or Cancel with nothing typed leaves Player1
  // and Player2 in them.
  std::array<std::string, 3> names;
  FrmPlayerNames model{names};
  PlayerNamesView view{model};
};

// Two players in timed games, so the turn-seconds box shows; a found-words file to clear.
struct OptionsWindow {
  // The found-words file lets View open something and Clear delete something.
  OptionsWindow() {
    f.folder.write("wordsfound.txt", "cat\r\n");
    f.game.TwoPlayer = true;
    f.settings.TimedGame = 1;
    form = f.open();
    // The view needs the opened form, and changed is hooked only after the view exists; hooking it
    // earlier would let a change call sync through an empty pointer.
    view = std::make_unique<OptionsView>(*form);
    form->changed = [this] { view->sync(); };
  }
  // Drops the callback before view, form and fixture are destroyed in that order.
  ~OptionsWindow() { form->changed = nullptr; }
  // Counts exact matches among the calls the fixture recorded, e.g. "SaveSettings" is 1 after OK
  // and 0 after Cancel.
  int calls(const std::string& call) const {
    return static_cast<int>(std::count(f.calls.begin(), f.calls.end(), call));
  }
  QPushButton* button(const Label& model) const { return view->button(model); }
  test::OptionsFixture f;
  std::unique_ptr<FrmOptions> form;
  std::unique_ptr<OptionsView> view;
};

// The check found a newer version: every button is shown and enabled.
struct UpdateWindow {
  // Served before Form_Load so the check it runs finds the newer version.
  UpdateWindow() {
    inet.serve(FrmUpdate::kVersionPath, "2.2,none,none\r\n");
    // Hooked before Form_Load so the buttons it shows and enables are drawn.
    update.changed = [this] { view.sync(); };
    update.Loaded = update.Visible = true;
    update.Form_Load();
  }
  ~UpdateWindow() { update.changed = nullptr; }
  // Counts requests for the full program address: Get Latest Version must make exactly one, Cancel
  // none.
  int programRequests() const {
    const std::string program = inet.base + FrmUpdate::kProgramPath;
    return static_cast<int>(std::count(inet.requests.begin(), inet.requests.end(), program));
  }
  test::TempFolder folder;
  test::FakeHost host;
  test::FakeHttpClient inet;
  FrmUpdate update{host, inet, folder.path(), 2, 1, nullptr, [] {}};
  FrmUpdateView view{update};
};

// Every link opened through it is dropped, so no About row reaches a browser.
class NoLinks : public LinkOpener {
 public:
  void openUrl(const std::string&) override {}
};

// update is declared before about because about holds a reference to it; Form_Load runs after
// changed is hooked so its first state is drawn.
struct AboutWindow {
  AboutWindow() {
    about.changed = [this] { view.sync(); };
    about.Loaded = about.Visible = true;
    about.Form_Load();
  }
  ~AboutWindow() { about.changed = nullptr; }
  test::TempFolder folder;
  test::FakeHost host;
  test::FakeHttpClient inet;
  NoLinks links;
  // About's OK must also unload this window, as the row checks.
  FrmUpdate update{host, inet, folder.path(), 2, 1, nullptr, [] {}};
  FrmAbout about{host, links, update, kScreen, "https://home.test/"};
  FrmAboutView view{about};
};

// Wired like the About window, without a link opener or update window.
struct HelpWindow {
  HelpWindow() {
    help.changed = [this] { view.sync(); };
    help.Loaded = help.Visible = true;
    help.Form_Load();
  }
  ~HelpWindow() { help.changed = nullptr; }
  test::FakeHost host;
  FrmHelp help{host, kScreen};
  FrmHelpView view{help};
};

// The main window on a fresh game, with a word in its box that the dictionary does not know.
struct MainWindow : test::MainWindowRig {
  // The dictionary knows zub and cat but not the zzz typed into the box, so Enter Word and the
  // word box both end in "Not a valid word".
  MainWindow() : MainWindowRig("zub\r\ncat\r\n") {
    brel.Form_Load();
    brel.txtInputWord_Change("zzz");
  }
  QPushButton* button(const Label& model) const { return view.button(model); }
};

// Opens the hot-keys card alone through Show; its view wraps the card the help model owns, not a
// separate one.
struct HotkeysCard {
  HotkeysCard() {
    help.frmHotkeys.changed = [this] { view.sync(); };
    help.frmHotkeys.Show();
  }
  ~HotkeysCard() { help.frmHotkeys.changed = nullptr; }
  test::FakeHost host;
  FrmHelp help{host, kScreen};
  FrmHotkeysView view{help.frmHotkeys};
};

// Shows the window of `target`, puts the focus on `target` as a Tab does, presses the key there
// and checks that it clicked `pressed` once and no other button (none at all for a box).
void enterOn(QWidget* target, QPushButton* pressed, Qt::Key key) {
  // The window must be shown and active before focus can be set and a key delivered to it.
  QWidget* window = target->window();
  window->show();
  QVERIFY(QTest::qWaitForWindowActive(window));
  // Tab as the reason gives focus as a keyboard user would, not through a mouse click.
  target->setFocus(Qt::TabFocusReason);
  // Fails here, before any key, if the control cannot take focus.
  QVERIFY(target->hasFocus());
  // QSignalSpy can be neither copied nor moved, so each is held through a unique_ptr to fit in the
  // vector.
  std::vector<std::pair<QPushButton*, std::unique_ptr<QSignalSpy>>> clicks;
  // Spies go on every push button in the window, so a stray click on any other button fails the
  // case too.
  for (QPushButton* b : window->findChildren<QPushButton*>())
    clicks.emplace_back(b, std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
  // Keypad Enter is sent with the keypad modifier, as a real keypad key arrives; Return is sent
  // bare.
  QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  for (const auto& [button, spy] : clicks) {
    const QString clicked = button->text() + " clicked " + QString::number(spy->count()) + " times";
    // The pressed button must report exactly one click, each other button zero; with pressed null
    // no button may click, e.g. the failure reads "OK clicked 2 times".
    QVERIFY2(spy->count() == (button == pressed ? 1 : 0), qPrintable(clicked));
  }
}

using Row = std::function<void(Qt::Key)>;

// Each row opens its window, presses the key on one control and checks what the handler did.
const std::vector<std::pair<const char*, Row>> kRows = {
    {"player names: OK", [](Qt::Key key) {
       NamesWindow w;
       enterOn(w.view.okButton(), w.view.okButton(), key);
       QVERIFY(!w.model.Loaded);
       QCOMPARE(w.names[1], std::string("Player1"));
     }},
    {"player names: Cancel", [](Qt::Key key) {
       NamesWindow w;
       enterOn(w.view.cancelButton(), w.view.cancelButton(), key);
       QVERIFY(!w.model.Loaded);
       QCOMPARE(w.names[2], std::string("Player2"));
     }},
    {"player names: first box", [](Qt::Key key) {
       NamesWindow w;
       // Enter in the first name box presses nothing: the window stays up and the name stays
       // empty.
       enterOn(w.view.nameBox(0), nullptr, key);
       QVERIFY(w.model.Loaded);
       QVERIFY(w.view.isVisible());
       QCOMPARE(w.names[1], std::string());
     }},
    {"player names: second box", [](Qt::Key key) {
       NamesWindow w;
       // No button reports a click, yet the window closes with the default first name, so the box
       // runs OK's work itself.
       enterOn(w.view.nameBox(1), nullptr, key);  // OK's handler, through the box
       QVERIFY(!w.model.Loaded);
       QCOMPARE(w.names[1], std::string("Player1"));
       QCOMPARE(w.names[2], std::string("Zub!2"));
     }},
    {"settings: Edit", [](Qt::Key key) {
       OptionsWindow w;
       enterOn(w.button(w.form->cmdEditDict), w.button(w.form->cmdEditDict), key);
       // Edit hands the dictionary file to the fixture's shell and nothing else.
       QCOMPARE(w.f.shell.opened, std::vector<std::filesystem::path>{w.f.folder.path() / "eng_dict.txt"});
     }},
    {"settings: Reload", [](Qt::Key key) {
       OptionsWindow w;
       enterOn(w.button(w.form->cmdReloadDict), w.button(w.form->cmdReloadDict), key);
       // Reload asks for the dictionary of language 0 exactly once.
       QCOMPARE(w.calls("LoadDezez(LangIndex=0)"), 1);
       QVERIFY(w.form->DictReloaded);
     }},
    {"settings: View", [](Qt::Key key) {
       OptionsWindow w;
       enterOn(w.button(w.form->cmdViewDezez), w.button(w.form->cmdViewDezez), key);
       QCOMPARE(w.f.shell.opened, std::vector<std::filesystem::path>{w.f.folder.path() / "wordsfound.txt"});
     }},
    {"settings: Clear", [](Qt::Key key) {
       OptionsWindow w;
       enterOn(w.button(w.form->cmdClearDezez), w.button(w.form->cmdClearDezez), key);
       QVERIFY(!std::filesystem::exists(w.f.folder.path() / "wordsfound.txt"));
     }},
    {"settings: OK", [](Qt::Key key) {
       OptionsWindow w;
       enterOn(w.button(w.form->cmdOK), w.button(w.form->cmdOK), key);
       QCOMPARE(w.calls("SaveSettings"), 1);
       QVERIFY(!w.form->Loaded);
     }},
    {"settings: Cancel", [](Qt::Key key) {
       OptionsWindow w;
       enterOn(w.button(w.form->cmdCancel), w.button(w.form->cmdCancel), key);
       QCOMPARE(w.calls("SaveSettings"), 0);
       QVERIFY(!w.form->Loaded);
     }},
    {"settings: turn-seconds box", [](Qt::Key key) {
       OptionsWindow w;
       // Enter in this box presses nothing, leaves the window open and makes no recorded call.
       enterOn(w.view->text1(), nullptr, key);
       QVERIFY(w.form->Loaded);
       QVERIFY(w.view->isVisible());
       QVERIFY(w.f.calls.empty());
     }},
    {"about: OK", [](Qt::Key key) {
       AboutWindow w;
       enterOn(w.view.okButton(), w.view.okButton(), key);
       QVERIFY(!w.about.Loaded);
       QVERIFY(!w.update.Loaded);
     }},
    {"update: OK", [](Qt::Key key) {
       UpdateWindow w;
       enterOn(w.view.okButton(), w.view.okButton(), key);
       QVERIFY(!w.update.Loaded);
     }},
    {"update: Get Latest Version", [](Qt::Key key) {
       UpdateWindow w;
       enterOn(w.view.getNewButton(), w.view.getNewButton(), key);
       QCOMPARE(w.programRequests(), 1);
     }},
    {"update: Cancel", [](Qt::Key key) {
       UpdateWindow w;
       enterOn(w.view.cancelButton(), w.view.cancelButton(), key);
       QVERIFY(!w.update.Loaded);
       QCOMPARE(w.programRequests(), 0);
     }},
    {"instructions: OK", [](Qt::Key key) {
       HelpWindow w;
       enterOn(w.view.okButton(), w.view.okButton(), key);
       QVERIFY(!w.help.Loaded);
       // Closing the instructions also leaves the hot-keys card hidden; HotKeys below closes them
       // but shows it.
       QVERIFY(!w.help.frmHotkeys.Visible);
     }},
    {"instructions: HotKeys", [](Qt::Key key) {
       HelpWindow w;
       enterOn(w.view.hotKeysButton(), w.view.hotKeysButton(), key);
       QVERIFY(!w.help.Loaded);
       QVERIFY(w.help.frmHotkeys.Visible);
     }},
    {"hot-keys: Zub!", [](Qt::Key key) {
       HotkeysCard w;
       enterOn(w.view.okButton(), w.view.okButton(), key);
       QVERIFY(!w.help.frmHotkeys.Loaded);
     }},
    {"high-score list: Zub!", [](Qt::Key key) {
       Shown<FrmHighScore, HighScoreView> w;
       enterOn(w.view.okButton(), w.view.okButton(), key);
       QVERIFY(!w.model.Loaded);
     }},
    {"high-score entry: OK", [](Qt::Key key) {
       Shown<FrmHSinfo, HSInfoView> w;
       w.model.namer_Change("Pat");
       enterOn(w.view.okButton(), w.view.okButton(), key);
       QCOMPARE(w.model.EnteredName, std::string("Pat"));
       QVERIFY(!w.model.Loaded);
     }},
    {"high-score entry: Cancel", [](Qt::Key key) {
       Shown<FrmHSinfo, HSInfoView> w;
       w.model.namer_Change("Pat");
       enterOn(w.view.cancelButton(), w.view.cancelButton(), key);
       // Cancel throws away the typed name and records Nobody instead.
       QCOMPARE(w.model.EnteredName, std::string("Nobody"));
       QVERIFY(!w.model.Loaded);
     }},
    {"high-score entry: name box", [](Qt::Key key) {
       Shown<FrmHSinfo, HSInfoView> w;
       // With no name typed, Enter in the name box neither presses a button nor closes the window.
       enterOn(w.view.nameBox(), nullptr, key);
       QVERIFY(w.model.Loaded);
       QVERIFY(w.view.isVisible());
     }},
    {"high-score entry: quote box", [](Qt::Key key) {
       Shown<FrmHSinfo, HSInfoView> w;
       w.model.namer_Change("Pat");
       w.model.quote_Change("hi");
       enterOn(w.view.quoteBox(), nullptr, key);  // OK's handler, through the box
       QCOMPARE(w.model.EnteredName, std::string("Pat"));
       QCOMPARE(w.model.EnteredQuote, std::string("hi"));
       QVERIFY(!w.model.Loaded);
     }},
    {"main window: Enter Word", [](Qt::Key key) {
       MainWindow w;
       enterOn(w.button(w.brel.enter), w.button(w.brel.enter), key);
       QCOMPARE(w.brel.blahplace.Caption, std::string("Not a valid word"));
     }},
    {"main window: Clear Word", [](Qt::Key key) {
       MainWindow w;
       enterOn(w.button(w.brel.clearword), w.button(w.brel.clearword), key);
       QCOMPARE(w.brel.txtInputWord.Caption, std::string());
       QVERIFY(!w.brel.game.GameOver);
     }},
    {"main window: Give Up", [](Qt::Key key) {
       MainWindow w;
       enterOn(w.button(w.brel.endscore), w.button(w.brel.endscore), key);
       QVERIFY(w.brel.game.GameOver);
     }},
    {"main window: word box", [](Qt::Key key) {
       MainWindow w;
       // No button reports a click; the box checks the word itself and the game goes on.
       enterOn(w.view.entryBox(), nullptr, key);  // the box submits the word itself
       QCOMPARE(w.brel.blahplace.Caption, std::string("Not a valid word"));
       QVERIFY(!w.brel.game.GameOver);
     }},
    {"input box: OK", [](Qt::Key key) {
       Shown<InputBox, InputBoxView> w;
       w.model.txtAnswer_Change("zub");
       enterOn(w.view.okButton(), w.view.okButton(), key);
       QVERIFY(!w.model.Cancelled);
       QCOMPARE(w.model.Result, std::string("zub"));
     }},
    {"input box: Cancel", [](Qt::Key key) {
       Shown<InputBox, InputBoxView> w;
       w.model.txtAnswer_Change("zub");
       enterOn(w.view.cancelButton(), w.view.cancelButton(), key);
       QVERIFY(w.model.Cancelled);
       QVERIFY(!w.model.Loaded);
     }},
    {"input box: answer box", [](Qt::Key key) {
       Shown<InputBox, InputBoxView> w;
       w.model.txtAnswer_Change("zub");
       // Unlike the other boxes, Enter here must show as one click on OK.
       enterOn(w.view.answerBox(), w.view.okButton(), key);  // the box's Enter is OK
       QVERIFY(!w.model.Cancelled);
       QCOMPARE(w.model.Result, std::string("zub"));
     }},
};

}  // namespace

// Registers the row type so QTest::addColumn and QFETCH can carry a std::function in the test
// data.
Q_DECLARE_METATYPE(Row)

class EnterKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  // Each of the 30 rows is added twice, once for Return and once for keypad Enter, giving 60
  // cases.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<Row>("row");
    QTest::addColumn<Qt::Key>("key");
    for (const auto& [name, row] : kRows) {
      QTest::addRow("%s, Return", name) << row << Qt::Key_Return;
      QTest::addRow("%s, keypad Enter", name) << row << Qt::Key_Enter;
    }
  }

  // The row builds its own window and destroys it when it returns, so nothing carries from one
  // case to the next.
  void enterPressesTheFocusedButton() {
    QFETCH(Row, row);
    QFETCH(Qt::Key, key);
    row(key);
  }
};

QTEST_MAIN(EnterKeyTest)
#include "enter_key_test.moc"
