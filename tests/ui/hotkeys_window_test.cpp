/*
 * Checks the hot-keys card that the instructions window opens: its title and its place at the
 * instructions window's position, plus the text, colours, fonts and geometry of its labels, the
 * centred OK button and the logo. It also checks that each key name, as wrapped, stays clear of
 * its explanation and inside its label. Card builds the instructions model on a fake host and a
 * 15360 by 11520 twip screen, shows the card through it, then syncs and shows the view.
 */
#include <QtTest>

#include "platform/Twips.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/VbColors.h"
#include "support/FakeHost.h"
#include "windows/FrmHelp.h"
#include "windows/ui/FrmHotkeysView.h"

using namespace zub;

class HotkeysWindowTest : public QObject {
  Q_OBJECT

  // The card opened from an instructions window that stands at 1500, 900.
  struct Card {
    // At fifteen twips to a pixel, 1500 and 900 twips become the 100, 60 pixel position the first
    // test expects.
    Card() {
      help.Left = 1500;
      help.Top = 900;
      help.frmHotkeys.Show();
      view.sync();
      view.show();
    }
    // Declaration order matters: help is built from host, and the view from help.frmHotkeys, so
    // each is declared after what it uses.
    test::FakeHost host;
    FrmHelp help{host, [] { return ScreenTwips{15360, 11520, 0, 0}; }};
    FrmHotkeysView view{help.frmHotkeys};
  };

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void drawsTheNineRows() {
    Card card;
    FrmHotkeysView& view = card.view;
    QCOMPARE(view.windowTitle(), QString("Hotkeys and Commands"));
    QCOMPARE(view.pos(), QPoint(100, 60));
    QCOMPARE(view.label(4)->text(), QString("   Give   Up"));
    QCOMPARE(view.label(5)->text(), QString("Stops the current game and tests for a new High Score."));
    // Labels come in key and explanation pairs, so label 16 is the key name of the ninth row.
    QCOMPARE(view.label(16)->geometry(), QRect(twipsToPixels(120), twipsToPixels(5640), twipsToPixels(855), twipsToPixels(615)));
    QCOMPARE(view.label(0)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(view.label(2)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(view.label(4)->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    QCOMPARE(view.label(6)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(view.label(1)->palette().color(QPalette::Window), toQColor(0xE0E0E0));
    QCOMPARE(view.label(3)->font().weight(), QFont::Weight(600));
    QCOMPARE(view.label(3)->font().pointSizeF(), 9.75);
    QCOMPARE(view.okButton()->text(), QString("Zub!"));
    // Centred: the button's middle x equals half the card's width.
    QCOMPARE(view.okButton()->geometry().center().x(), view.width() / 2);
    QVERIFY(!view.logo()->picture().isNull());
    const QByteArray dir = qgetenv("ZUB_SCREENSHOTS");
    if (!dir.isEmpty()) view.grab().save(QString::fromLocal8Bit(dir) + "/hotkeys.png");
  }

  // Laid out as each label lays out its text, every key name ends at least a blank before its
  // explanation begins, wrapping where it must, and its lines fit the label's height.
  void everyKeyNameStandsApartFromItsExplanation() {
    Card card;
    FrmHotkeysView& view = card.view;
    // Waits until the card is exposed, so the labels are laid out on screen before they are
    // measured.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QStringList touching, tooTall;
    for (int row = 0; row < FrmHotkeys::kRows; ++row) {
      const QLabel* key = view.label(2 * row);
      const QLabel* explanation = view.label(2 * row + 1);
      const QFontMetrics metrics(key->font());
      // The rectangle a label lays its text in: its contents less its margin on every side.
      const QRect area = key->contentsRect().adjusted(key->margin(), key->margin(), -key->margin(), -key->margin());
      const QRect text = metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, key->text());
      const int explanationStart = explanation->x() + explanation->contentsRect().left() + explanation->margin();
      // QRect::right is the last pixel inside, hence the + 1. With a key at x 8 whose text ends at
      // 50 and a blank 3 pixels wide, an explanation whose text starts before 62 counts as
      // touching.
      if (key->x() + text.right() + 1 + metrics.horizontalAdvance(' ') > explanationStart) touching << key->text();
      // Text taller than the area would be cut off at the label's bottom.
      if (text.height() > area.height()) tooTall << key->text();
    }
    QCOMPARE(touching, QStringList());
    QCOMPARE(tooTall, QStringList());
  }
};

QTEST_MAIN(HotkeysWindowTest)
#include "hotkeys_window_test.moc"
