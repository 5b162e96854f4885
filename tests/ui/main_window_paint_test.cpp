// What the main window of the running game paints: a bordered label keeps its dark border
// whatever the colour of its text (the clock's digits turn red in the last seconds, not its box),
// and the background picture is rendered once per picture, size and pixel ratio, however often a
// pause repaints the window. The program runs again on scaled screens and on two screens of
// different pixel ratios (tests/ui/CMakeLists.txt).
#include <QPainter>
#include <QtTest>

#include "game/ui/Backgrounds.h"
#include "platform/Twips.h"
#include "platform/qt/ControlLabel.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/VbColors.h"
#include "support/BorderLine.h"
#include "support/RunningGame.h"

using namespace zub;
using test::RunningGame;

namespace {

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 90;
}

const std::pair<Qt::Edge, const char*> kSides[] = {
    {Qt::TopEdge, "top"}, {Qt::BottomEdge, "bottom"}, {Qt::LeftEdge, "left"}, {Qt::RightEdge, "right"}};

struct Comparison {
  int compared = 0, differ = 0;
};

// The window as the screen shows it, device pixel for device pixel, against the picture rendered
// at the window's outer size in device pixels, wherever no tile, label or button lies over it. At
// a fractional ratio the canvas begins inside a device pixel, and a pixel may show its neighbour.
Comparison comparedWithThePicture(BrelView& view, const Brel& brel) {
  const BoardCanvas& canvas = *view.canvas();
  const qreal ratio = view.devicePixelRatioF();
  // A grab of the window on a scaled offscreen screen keeps only its top left part.
  const QImage screen = test::onTheScreen(view);
  if (screen.isNull()) return {};
  const QSize outer(twipsToPixels(brel.Width), twipsToPixels(brel.Height));
  QImage picture((QSizeF(outer) * ratio).toSize(), QImage::Format_RGB32);
  picture.fill(toQColor(kButtonFace));
  QPainter painter(&picture);
  const Backgrounds backgrounds;
  backgrounds.picture(brel.game.BackIndex)->render(&painter);
  painter.end();
  const QPointF origin = QPointF(canvas.mapTo(&view, QPoint(0, 0))) * ratio;
  const int slack = ratio == std::floor(ratio) ? 0 : 1;
  const QList<QWidget*> over = canvas.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  Comparison c;
  for (int y = 1; y < canvas.height() - 1; y += 2) {
    for (int x = 1; x < canvas.width() - 1; x += 2) {
      // At a fractional ratio a child's edge shares device pixels with the picture beside it.
      const QRect around(x - slack, y - slack, 1 + 2 * slack, 1 + 2 * slack);
      if (std::any_of(over.begin(), over.end(), [&](QWidget* w) { return w->isVisible() && w->geometry().intersects(around); }))
        continue;
      const QPointF middle = (QPointF(x, y) + QPointF(0.5, 0.5)) * ratio;
      const QRgb shown = screen.pixel(int(origin.x() + middle.x()), int(origin.y() + middle.y()));
      bool same = false;
      for (int dy = -slack; dy <= slack; ++dy)
        for (int dx = -slack; dx <= slack; ++dx) same = same || shown == picture.pixel(int(middle.x()) + dx, int(middle.y()) + dy);
      ++c.compared;
      c.differ += !same;
    }
  }
  return c;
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
    QVERIFY(g.shownAsAsked());
    Brel& brel = g.app.brel();
    Label& model = control == "timeplace" ? brel.timeplace : control == "lastword" ? brel.lastword : brel.scoreboard;
    model.Visible = true;
    model.ForeColor = foreColor;
    model.Caption = caption.toStdString();
    g.app.host().pause(0);

    const QImage image = g.app.brelView().label(model)->grab().toImage();
    const QColor text = toQColor(foreColor);
    int outer = 0, offBorder = 0, inTextColour = 0;
    const auto count = [&](int x, int y) {
      ++outer;
      offBorder += image.pixelColor(x, y) != ControlLabel::borderColour();
      inTextColour += image.pixelColor(x, y) == text;
    };
    for (int x = 0; x < image.width(); ++x)
      for (int y : {0, image.height() - 1}) count(x, y);
    for (int y = 1; y < image.height() - 1; ++y)
      for (int x : {0, image.width() - 1}) count(x, y);
    QVERIFY2(offBorder == 0, qPrintable(QString("%1 of %2 outer pixels off the border colour, %3 in the text colour")
                                            .arg(offBorder).arg(outer).arg(inTextColour)));
    int inText = 0;
    for (int y = 1; y < image.height() - 1; ++y)
      for (int x = 1; x < image.width() - 1; ++x) inText += near(image.pixelColor(x, y), text);
    QVERIFY2(inText >= 10, qPrintable(QString("%1 pixels in the text colour").arg(inText)));
  }

  // Every bordered label of the window on screen, tiles and side panel alike, wherever its edges
  // fall inside device pixels: its line takes the outermost device pixels it covers, on each side
  // as thick as the ratio rounds to.
  void everyBorderOnTheScreenIsWhole_data() {
    QTest::addColumn<int>("fontChoice");  // the font size scales the window, and so where edges fall
    QTest::newRow("normal font") << 0;
    QTest::newRow("large font") << 1;
    QTest::newRow("extra large font") << 2;
  }
  void everyBorderOnTheScreenIsWhole() {
    QFETCH(int, fontChoice);
    Settings settings;
    settings.FontChoice = static_cast<std::int16_t>(fontChoice);
    RunningGame g(settings);
    QVERIFY(g.shownAsAsked());
    BrelView& view = g.app.brelView();
    Brel& brel = g.app.brel();
    for (Label* model : {&brel.timeplace, &brel.lastword, &brel.scoreboard}) model->Visible = true;
    g.app.host().pause(0);
    // A label just shown is painted once the events its showing posted have run.
    QCoreApplication::processEvents();
    view.repaint();
    const qreal ratio = view.devicePixelRatioF();
    const int line = std::max(1, qRound(ratio));
    const QImage screen = test::onTheScreen(view);
    QVERIFY(!screen.isNull());
    QStringList broken;
    int checked = 0;
    for (ControlLabel* label : view.findChildren<ControlLabel*>()) {
      if (!label->isVisible() || !label->singleBorder()) continue;
      const QRect place(label->mapTo(&view, QPoint(0, 0)), label->size());
      const QRect device = test::devicePlace(*label);
      QStringList faults;
      for (const auto& [side, name] : kSides) {
        if (!label->drawsSide(side)) continue;  // a neighbour's line; board_lines_test measures it
        const int thick = test::lineThickness(screen, device, side, ControlLabel::borderColour());
        const int off = test::offColour(screen, device, side, ControlLabel::borderColour());
        if (thick != line || off != 0) faults << QString("%1 %2 thick, %3 pixels off").arg(name).arg(thick).arg(off);
      }
      ++checked;
      if (!faults.isEmpty())
        broken << QString("\"%1\" at %2,%3 %4x%5: %6")
                      .arg(label->text())
                      .arg(place.x())
                      .arg(place.y())
                      .arg(place.width())
                      .arg(place.height())
                      .arg(faults.join(", "));
    }
    QVERIFY(checked >= 3);
    QVERIFY2(broken.isEmpty(), qPrintable(QString("%1 of %2 bordered labels not whole, line %3 wanted: %4")
                                              .arg(broken.size()).arg(checked).arg(line).arg(broken.mid(0, 6).join("; "))));
  }

  void theBackgroundIsRenderedOncePerPictureAndSize() {
    RunningGame g;
    QVERIFY(g.shownAsAsked());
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
    QVERIFY(g.shownAsAsked());
    const Comparison c = comparedWithThePicture(g.app.brelView(), g.app.brel());
    QVERIFY(c.compared > 1000);
    QCOMPARE(c.differ, 0);
  }

  // Moved to a screen of another pixel ratio while the game stands still (no handler runs, the
  // model stays as it was), the window shows the picture rendered anew at the new ratio.
  void aScreenOfAnotherRatioGetsThePictureAtItsRatio() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
      QSKIP("needs two screens of different pixel ratios: the run on two screens");
    RunningGame g;
    QVERIFY(g.started);
    BrelView& view = g.app.brelView();
    const BoardCanvas& canvas = *view.canvas();
    g.app.host().pause(0);
    QScreen* other = view.screen() == screens[0] ? screens[1] : screens[0];
    const int renders = canvas.pictureRenders();

    view.windowHandle()->setScreen(other);
    QCoreApplication::processEvents();
    QCOMPARE(view.devicePixelRatioF(), other->devicePixelRatio());
    QCOMPARE(canvas.pictureRenders(), renders + 1);
    const Comparison c = comparedWithThePicture(view, g.app.brel());
    QVERIFY(c.compared > 1000);
    QCOMPARE(c.differ, 0);
  }
};

QTEST_MAIN(MainWindowPaintTest)
#include "main_window_paint_test.moc"
