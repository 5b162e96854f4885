/*
 * Checks the options window through its Qt view. It covers drawing a filled model, clicks, typing
 * and slider and list keys reaching the model, OK applying and closing, Escape and the close box
 * changing nothing, and the menu command showing the window modally. Fixture opens the form from a
 * test options fixture whose settings are set off their defaults, builds the view on it, and hooks
 * the form's changed callback to sync the view. The fixture's calls list records which host
 * actions OK ran, in order, while its shell and folder record opened and removed files.
 */
#include <QApplication>
#include <QtTest>

#include "options/ui/OptionsView.h"
#include "platform/Twips.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtHost.h"
#include "unit/options_fixture.h"

using namespace zub;

// With ZUB_SCREENSHOTS set to a folder, the tests leave pictures of the window there.
static void saveScreenshot(QWidget& w, const QString& name) {
  // Pictures are saved only when the variable names a folder.
  const QByteArray dir = qgetenv("ZUB_SCREENSHOTS");
  if (!dir.isEmpty()) w.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

class OptionsWindowTest : public QObject {
  Q_OBJECT

  // A window filled from settings that show every kind of control in a non-default state.
  struct Fixture {
    Fixture() {
      // Written before the form opens, this dictionary file is already in the folder when the form
      // is filled.
      f.folder.write("ger_dict.txt", "katze\r\n");
      f.settings.FontChoice = 1;
      f.settings.SoundChoice = 0;
      f.settings.TimedGame = 1;
      f.settings.VowelAdjust = 7;
      f.settings.BackChoice = 4;
      f.settings.SaveDezez = 1;
      f.settings.TurnLength = 45;
      f.game.TwoPlayer = true;
      // The form must exist before the view that takes it. Members are destroyed in reverse order,
      // so the view goes before the form it refers to.
      form = f.open();
      view = std::make_unique<OptionsView>(*form);
      form->changed = [this] { view->sync(); };
      view->show();
    }
    test::OptionsFixture f;
    std::unique_ptr<FrmOptions> form;
    std::unique_ptr<OptionsView> view;
  };

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void drawsTheModel() {
    Fixture x;
    OptionsView& v = *x.view;
    FrmOptions& m = *x.form;
    QCOMPARE(v.windowTitle(), QString("Zub! Options!"));
    QCOMPARE(v.size(), QSize(287, 374));
    QCOMPARE(v.frame(m.frmSaveDezez)->title(), QString("Save Dezez to File"));
    // 144 and 120 pixels are 2160 and 1800 twips at fifteen to a pixel.
    QCOMPARE(v.frame(m.Frame5)->geometry().topLeft(), QPoint(144, 120));
    for (int i = 0; i < 10; ++i) {
      // Only the first two languages are bold, and only the first is checked.
      QCOMPARE(v.option(m.langs, i)->font().bold(), i <= 1);
      QCOMPARE(v.option(m.langs, i)->isChecked(), i == 0);
    }
    QCOMPARE(v.option(m.langs, 8)->text(), QString("Old English"));
    QCOMPARE(v.group(m.fontop)->checkedId(), 1);
    QCOMPARE(v.group(m.soundop)->checkedId(), 0);
    QCOMPARE(v.group(m.playop)->checkedId(), 1);
    QCOMPARE(v.group(m.timeop)->checkedId(), 1);
    QCOMPARE(v.option(m.timeop, 1)->text(), QString("On"));
    QCOMPARE(v.group(m.opSW)->checkedId(), 1);
    QCOMPARE(v.vslider()->minimum(), 0);
    QCOMPARE(v.vslider()->maximum(), 10);
    QCOMPARE(v.vslider()->value(), 7);
    // Eleven backgrounds are listed, and BackChoice 4 selects "Ice Climbers".
    QCOMPARE(v.backcombo()->count(), 11);
    // 120 and 360 twips place the list at 8, 24 pixels.
    QCOMPARE(v.backcombo()->geometry().topLeft(), QPoint(twipsToPixels(120), twipsToPixels(360)));
    QCOMPARE(v.backcombo()->width(), twipsToPixels(1935));
    QCOMPARE(v.backcombo()->currentText(), QString("Ice Climbers"));
    QVERIFY(v.text1()->isVisible());
    QCOMPARE(v.text1()->text(), QString("45"));
    QVERIFY(v.label(m.Label1)->isVisible());
    QCOMPARE(v.button(m.cmdViewDezez)->toolTip(), QString("View Word File"));
    QCOMPARE(v.button(m.cmdCancel)->text(), QString("Cancel"));
    saveScreenshot(v, "options");

    // One player: the turn seconds go; an Attack game in play greys the players and timed options.
    m.playop.Click(0);
    // These flags are written directly, so the view is synced by hand before the checks.
    m.timeop[0].Enabled = m.playop[1].Enabled = false;
    v.sync();
    QVERIFY(!v.text1()->isVisible());
    QVERIFY(!v.label(m.Label1)->isVisible());
    QVERIFY(!v.option(m.timeop, 0)->isEnabled());
    QVERIFY(!v.option(m.playop, 1)->isEnabled());
    QVERIFY(v.option(m.playop, 0)->isEnabled());
  }

  void anUnfilledWindowShowsNoOptionSelected() {
    test::OptionsFixture f;
    FrmOptions form(f.context());
    OptionsView view(form);
    // Built without the fixture's open, the form has no selection and no changed hook; checkedId
    // -1 means no button in the group is checked.
    for (const OptionGroup* g : {&form.langs, &form.fontop, &form.soundop, &form.playop, &form.timeop, &form.opSW})
      QCOMPARE(view.group(*g)->checkedId(), -1);
    // A selection made by code shows once the view redraws.
    form.fontop.Select(2);
    view.sync();
    QCOMPARE(view.group(form.fontop)->checkedId(), 2);
  }

  void forwardsClicksTypingAndChoices() {
    Fixture x;
    OptionsView& v = *x.view;
    FrmOptions& m = *x.form;
    QTest::mouseClick(v.option(m.fontop, 2), Qt::LeftButton);
    QCOMPARE(m.FontPick, 2);
    v.option(m.soundop, 1)->click();
    QCOMPARE(m.SoundPick, 1);
    v.option(m.opSW, 0)->click();
    QCOMPARE(m.SaveDezezPick, 0);
    v.option(m.langs, 1)->click();  // installed
    QCOMPARE(m.LangPick, 1);
    // The fake host answers the next message box with No.
    x.f.host.answers = {MsgResult::No};
    v.option(m.langs, 3)->click();  // not installed: the question, answered No
    QCOMPARE(x.f.host.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(x.f.host.messages[0].title), QString("Download Language?"));
    // The view leaves the clicked language checked, yet the model's pick stays on the installed
    // one.
    QVERIFY(v.option(m.langs, 3)->isChecked());
    QCOMPARE(m.LangPick, 1);

    v.text1()->clear();
    QTest::keyClicks(v.text1(), "120");
    // The typed seconds reach the settings at once, before OK.
    QCOMPARE(x.f.settings.TurnLength, 120);
    // Right moves the slider one step, from 7 to 8; Down below moves the background list from 4 to
    // 5.
    QTest::keyClick(v.vslider(), Qt::Key_Right);
    QCOMPARE(m.Vslider.Value, 8);
    v.backcombo()->setFocus();
    QTest::keyClick(v.backcombo(), Qt::Key_Down);
    QCOMPARE(m.backcombo.ListIndex, 5);

    v.option(m.timeop, 0)->click();
    QVERIFY(!v.text1()->isVisible());  // redrawn after the handler

    v.button(m.cmdReloadDict)->click();  // German picked: reload, then OK is accepted
    QTest::mouseClick(v.button(m.cmdOK), Qt::LeftButton);
    QVERIFY(!m.Loaded);
    QVERIFY(!v.isVisible());
    // OK runs the host actions in this order, starting with the dictionary load for the language
    // picked, and writes the new picks into the settings.
    QCOMPARE(x.f.calls, (std::vector<std::string>{"LoadDezez(LangIndex=1)", "PaintBackground", "SaveSettings",
                                                  "ApplyTimedMode", "LayoutBoard"}));
    QCOMPARE(x.f.settings.BackChoice, short(5));
    QCOMPARE(x.f.settings.FontChoice, short(2));
    QCOMPARE(x.f.settings.VowelAdjust, short(8));
    QCOMPARE(x.f.settings.TimedGame, short(0));
  }

  void theOtherButtonsReachTheModel() {
    Fixture x;
    OptionsView& v = *x.view;
    FrmOptions& m = *x.form;
    x.f.folder.write("wordsfound.txt", "zub\r\n");
    v.button(m.cmdEditDict)->click();
    v.button(m.cmdViewDezez)->click();
    QCOMPARE(x.f.shell.opened.size(), std::size_t(2));
    QCOMPARE(x.f.shell.opened[1], x.f.folder / "wordsfound.txt");
    v.button(m.cmdClearDezez)->click();
    QVERIFY(!x.f.folder.exists("wordsfound.txt"));
    // The hourglass shows while the dictionary reloads.
    Qt::CursorShape during = Qt::ArrowCursor;
    // The reload callback records the cursor while it runs and reports success.
    x.f.reload = [&] {
      during = v.cursor().shape();
      return true;
    };
    v.button(m.cmdReloadDict)->click();
    QCOMPARE(during, Qt::WaitCursor);
    // The arrow returns once the reload is done, and the window stays open.
    QCOMPARE(v.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(m.Visible);
  }

  void escAndTheCloseBoxCancel() {
    for (bool esc : {true, false}) {
      Fixture x;
      x.view->option(x.form->fontop, 0)->click();
      // Activated so that the Escape key press reaches the window.
      x.view->activateWindow();
      if (esc) QTest::keyClick(x.view.get(), Qt::Key_Escape);
      else QVERIFY(x.view->close());
      QVERIFY(!x.form->Loaded);
      QVERIFY(!x.view->isVisible());
      // Cancelling keeps font 1 although 0 was clicked, and no host action runs.
      QCOMPARE(x.f.settings.FontChoice, short(1));
      QVERIFY(x.f.calls.empty());
    }
  }

  void theMenuCommandShowsTheWindowModally() {
    QtHost host;
    registerOptionsView(host);
    test::OptionsFixture f;
    f.settings.VowelAdjust = 4;
    OptionsContext ctx{host, f.settings, f.game, f.folder.path(), "http://zub.example", {}, f.shell};
    bool seen = false;
    // mnuOpPage_Click returns only once the window closes, so the checks are queued on a zero
    // timer that fires inside its modal loop. seen is set only after the view is found, so a
    // missing window makes the check after the call fail.
    QTimer::singleShot(0, [&] {
      auto* view = dynamic_cast<OptionsView*>(QApplication::activeModalWidget());
      QVERIFY(view);
      seen = true;
      QCOMPARE(view->vslider()->value(), 4);
      QCOMPARE(view->windowModality(), Qt::ApplicationModal);
      // The slider moved to 6 and then OK is what the settings must show once the call returns.
      view->vslider()->setValue(6);
      view->button(static_cast<FrmOptions&>(view->form()).cmdOK)->click();
    });
    mnuOpPage_Click(ctx);
    QVERIFY(seen);
    QCOMPARE(f.settings.VowelAdjust, short(6));
  }
};

QTEST_MAIN(OptionsWindowTest)
#include "options_window_test.moc"
