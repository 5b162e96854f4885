// What the main window of the running game paints: a bordered label keeps its dark border
// whatever the colour of its text (the clock's digits turn red in the last seconds, not its box),
// and the background picture is rendered once per picture and size, however often a pause
// repaints the window.
#include <QPainter>
#include <QtTest>

#include "app/GameApp.h"
#include "game/ui/Backgrounds.h"
#include "platform/Twips.h"
#include "platform/qt/ControlLabel.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/VbColors.h"
#include "support/TempFolder.h"

using namespace zub;

namespace {

struct RunningGame {
  RunningGame() {
    folder.write("eng_dict.txt", "cat\r\ndog\r\n");
    started = app.start();
  }
  test::TempFolder folder;
  GameApp app{folder.path()};
  bool started = false;
};

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 90;
}

}  // namespace

class MainWindowPaintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void aBorderKeepsItsColourWhateverTheText_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<uint>("foreColor");
    QTest::addColumn<QString>("caption");
    QTest::newRow("clock, last seconds") << "timeplace" << uint(0x0000FF) << "0:05";
    QTest::newRow("clock, black") << "timeplace" << uint(0x000000) << "0:30";
    QTest::newRow("last word, red") << "lastword" << uint(0x0000FF) << "WWWWWW";
    QTest::newRow("score, green") << "scoreboard" << uint(0x00C000) << "8888";
  }
  void aBorderKeepsItsColourWhateverTheText() {
    QFETCH(QString, control);
    QFETCH(uint, foreColor);
    QFETCH(QString, caption);
    RunningGame g;
    QVERIFY(g.started);
    Brel& brel = g.app.brel();
    Label& model = control == "timeplace" ? brel.timeplace : control == "lastword" ? brel.lastword : brel.scoreboard;
    model.Visible = true;
    model.ForeColor = foreColor;
    model.Caption = caption.toStdString();
    g.app.host().pause(0);

    const QImage image = g.app.brelView().label(model)->grab().toImage();
    const QColor text = toQColor(foreColor);
    int offBorder = 0;
    for (int x = 0; x < image.width(); ++x)
      for (int y : {0, image.height() - 1}) offBorder += image.pixelColor(x, y) != ControlLabel::borderColour();
    for (int y = 0; y < image.height(); ++y)
      for (int x : {0, image.width() - 1}) offBorder += image.pixelColor(x, y) != ControlLabel::borderColour();
    QCOMPARE(offBorder, 0);
    int inText = 0;
    for (int y = 1; y < image.height() - 1; ++y)
      for (int x = 1; x < image.width() - 1; ++x) inText += near(image.pixelColor(x, y), text);
    QVERIFY2(inText >= 10, qPrintable(QString("%1 pixels in the text colour").arg(inText)));
  }

  void theBackgroundIsRenderedOncePerPictureAndSize() {
    RunningGame g;
    QVERIFY(g.started);
    Brel& brel = g.app.brel();
    const BoardCanvas& canvas = *g.app.brelView().canvas();
    const auto rendersOver = [&](int pauses) {
      const int before = canvas.pictureRenders();
      for (int i = 0; i < pauses; ++i) g.app.host().pause(0);
      return canvas.pictureRenders() - before;
    };
    g.app.host().pause(0);
    QCOMPARE(canvas.paintedPicture(), brel.game.BackIndex);
    QCOMPARE(rendersOver(5), 0);  // every pause repaints the window, from the picture kept

    brel.game.BackIndex = (brel.game.BackIndex + 1) % 10;
    QCOMPARE(rendersOver(5), 1);
    QCOMPARE(canvas.paintedPicture(), brel.game.BackIndex);

    brel.Width += 300;  // the picture is stretched to the window's outer size
    QCOMPARE(rendersOver(5), 1);
    QCOMPARE(canvas.width(), g.app.brelView().width());
  }

  // A pause paints the picture part by part around the opaque tiles and labels; every part on
  // screen shows the picture as it lies there.
  void aPausePaintsThePictureInPlace() {
    RunningGame g;
    QVERIFY(g.started);
    const Brel& brel = g.app.brel();
    BrelView& view = g.app.brelView();
    const BoardCanvas& canvas = *view.canvas();
    g.app.host().pause(0);
    const QImage screen = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);

    QImage picture(QSize(twipsToPixels(brel.Width), twipsToPixels(brel.Height)), QImage::Format_RGB32);
    picture.fill(toQColor(kButtonFace));
    QPainter painter(&picture);
    const Backgrounds backgrounds;
    backgrounds.picture(brel.game.BackIndex)->render(&painter);
    painter.end();
    int compared = 0, differ = 0;
    for (int y = 0; y < canvas.height(); y += 2) {
      for (int x = 0; x < canvas.width(); x += 2) {
        if (canvas.childAt(x, y)) continue;  // a tile, a label or a button over the picture
        ++compared;
        differ += screen.pixel(canvas.mapTo(&view, QPoint(x, y))) != picture.pixel(x, y);
      }
    }
    QVERIFY(compared > 1000);
    QCOMPARE(differ, 0);
  }
};

QTEST_MAIN(MainWindowPaintTest)
#include "main_window_paint_test.moc"
