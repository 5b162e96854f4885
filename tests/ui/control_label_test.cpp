// How a label shown from a model paints at the pixel ratios of common screens: a single border
// takes every device pixel along each edge in its own dark colour (no box in the text colour
// showing past it or inside it), a whole number of them thick wherever the label lies in its
// window, the text keeps its inset, and a label without a border gets none.
#include <QPainter>
#include <QtTest>

#include "platform/qt/ControlLabel.h"
#include "platform/qt/Fonts.h"
#include "support/BorderLine.h"
#include "support/OnTheScreen.h"

using namespace zub;

namespace {

const QColor kText(255, 0, 0);
const QColor kBack(255, 255, 255);
const QColor kUnder(0, 128, 0);  // what lies under the label

// The label as a screen of this pixel ratio shows it: its device pixels, rounded as Qt rounds a
// widget's size, over a colour of their own.
QImage painted(ControlLabel& label, qreal ratio) {
  QImage image((QSizeF(label.size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kUnder);
  label.render(&image);
  return image;
}

struct Ring {
  int pixels = 0, border = 0, text = 0, back = 0;
};

// The outermost device pixels: how many, and how many of them in the border's, the text's and the
// background's colour.
Ring outerRing(const QImage& image) {
  Ring ring;
  const auto count = [&](int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    ++ring.pixels;
    ring.border += colour == ControlLabel::borderColour();
    ring.text += colour == kText;
    ring.back += colour == kBack;
  };
  const int right = image.width() - 1, bottom = image.height() - 1;
  for (int x = 0; x <= right; ++x) {
    count(x, 0);
    count(x, bottom);
  }
  for (int y = 1; y < bottom; ++y) {
    count(0, y);
    count(right, y);
  }
  return ring;
}

// A window holding the label at a place of its own, as the screen shows it: the window's device
// pixels over a colour of their own. Qt rounds each edge of a child to device pixels on its own,
// from the window's origin, so at a fractional ratio the label's device size depends on its place.
QImage paintedIn(QWidget& window, qreal ratio) {
  QImage image((QSizeF(window.size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kUnder);
  window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);  // the window's own back left out
  return image;
}

// The device pixels differing from what lies under the label: where the label paints.
QRect paintedArea(const QImage& image) {
  QRect area;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != kUnder) area |= QRect(x, y, 1, 1);
  return area;
}

int textPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == kText;
  return n;
}

}  // namespace

class ControlLabelTest : public QObject {
  Q_OBJECT

  struct Shown {
    explicit Shown(QSize size, bool border, Qt::Alignment align = Qt::AlignCenter) {
      label.setFont(gameFont(QStringLiteral("Bookman Old Style"), 12, false, 600));
      QPalette palette = label.palette();
      palette.setColor(QPalette::WindowText, kText);
      palette.setColor(QPalette::Window, kBack);
      label.setPalette(palette);
      label.setAutoFillBackground(true);
      label.setAlignment(align);
      label.setText(QStringLiteral("0:05"));
      label.setSingleBorder(border);
      label.resize(size);
    }
    ControlLabel label{nullptr};
  };

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void aBorderTakesEveryOuterDevicePixel_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
      // The clock's size, and one whose edges fall inside device pixels at every fractional ratio.
      QTest::addRow("clock at %g", ratio) << ratio << QSize(63, 27);
      QTest::addRow("odd size at %g", ratio) << ratio << QSize(71, 29);
    }
  }
  void aBorderTakesEveryOuterDevicePixel() {
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);
    Shown shown(size, true);
    const QImage image = painted(shown.label, ratio);
    const Ring ring = outerRing(image);
    QVERIFY2(ring.border == ring.pixels, qPrintable(QString("%1 of %2 outer pixels in the border colour, %3 in the text colour")
                                                        .arg(ring.border).arg(ring.pixels).arg(ring.text)));
    // Nor does a box in the text colour show just inside the line: the text never comes that near.
    const int band = int(std::ceil(2 * ratio));
    const QRect inner = image.rect().adjusted(band, band, -band, -band);
    QVERIFY(textPixels(image.copy(inner)) >= 10);
    QCOMPARE(textPixels(image), textPixels(image.copy(inner)));
  }

  // Inside a window, at places whose edges fall inside device pixels, the line lies on the device
  // pixels the label covers: the outermost of them on every side, as thick as the ratio rounds to,
  // and nothing of it outside the label.
  void aBorderIsWholeWhereverTheLabelLies_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("place");
    for (const qreal ratio : {1.25, 1.5, 1.75, 2.0}) {
      for (const QPoint at : {QPoint(3, 5), QPoint(10, 14), QPoint(7, 1)}) {
        QTest::addRow("clock at %d,%d, ratio %g", at.x(), at.y(), ratio) << ratio << QRect(at, QSize(63, 27));
        QTest::addRow("odd size at %d,%d, ratio %g", at.x(), at.y(), ratio) << ratio << QRect(at, QSize(71, 29));
      }
    }
  }
  void aBorderIsWholeWhereverTheLabelLies() {
    QFETCH(qreal, ratio);
    QFETCH(QRect, place);
    QWidget window;
    window.resize(place.right() + 12, place.bottom() + 12);
    // The label's parent lies inside the window too: the rounding is from the window's origin.
    QWidget panel(&window);
    panel.setGeometry(1, 1, window.width() - 1, window.height() - 1);
    Shown shown(place.size(), false);
    shown.label.setParent(&panel);
    shown.label.move(place.topLeft() - panel.pos());
    const QRect area = paintedArea(paintedIn(window, ratio));  // the label's own device pixels
    QVERIFY(!area.isEmpty());

    shown.label.setSingleBorder(true);
    const QImage image = paintedIn(window, ratio);
    QCOMPARE(paintedArea(image), area);  // nothing outside the label
    const int line = std::max(1, qRound(ratio));
    const test::Thickness thick = test::lineThickness(image, area, ControlLabel::borderColour());
    QVERIFY2(thick.all(line), qPrintable(QString("line thickness %1 device pixels; want %2 on %3,%4 %5x%6")
                                             .arg(thick.text()).arg(line).arg(area.x()).arg(area.y())
                                             .arg(area.width()).arg(area.height())));
    // The corners too.
    const int off = test::offColourRing(image, area, ControlLabel::borderColour());
    QVERIFY2(off == 0, qPrintable(QString("%1 outer pixels off the border colour").arg(off)));
  }

  // Two bordered labels that overlap by a pixel, as neighbouring tiles do, show one line there, as
  // thick as either's line elsewhere: the upper label's. A side that another label lies over only
  // at its corner, or in its middle, or that a hidden label or one without a border lies over,
  // keeps its own line.
  void neighboursShareOneLine_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("second");  // from the first label's top left corner
    QTest::addColumn<bool>("above");    // the second is stacked above the first
    QTest::addColumn<bool>("bordered");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("shared");  // the first label's side where the two show one line, if any
    struct Case {
      const char* name;
      QRect second;
      bool above, bordered, opaque, hidden;
      int shared;
    };
    const QRect right(62, 0, 63, 27), below(0, 26, 63, 27), corner(62, 26, 63, 27), overSide(52, 0, 40, 27);
    const Case cases[] = {
        {"right, above", right, true, true, true, false, Qt::RightEdge},
        {"below, above", below, true, true, true, false, Qt::BottomEdge},
        {"right, under", right, false, true, true, false, Qt::RightEdge},
        {"right, above, transparent", right, true, true, false, false, Qt::RightEdge},
        {"below, under, transparent", below, false, true, false, false, Qt::BottomEdge},
        {"across the corner, above", corner, true, true, true, false, 0},
        {"over the side, above, transparent", overSide, true, true, false, false, 0},
        {"right, above, hidden", right, true, true, true, true, 0},
        {"right, above, no border, transparent", right, true, false, false, false, 0},
    };
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
      for (const QPoint at : {QPoint(3, 5), QPoint(10, 14), QPoint(7, 1), QPoint(4, 4)})
        for (const Case& c : cases)
          QTest::addRow("%s at %d,%d, ratio %g", c.name, at.x(), at.y(), ratio)
              << ratio << at << c.second << c.above << c.bordered << c.opaque << c.hidden << c.shared;
  }
  void neighboursShareOneLine() {
    QFETCH(qreal, ratio);
    QFETCH(QPoint, at);
    QFETCH(QRect, second);
    QFETCH(bool, above);
    QFETCH(bool, bordered);
    QFETCH(bool, opaque);
    QFETCH(bool, hidden);
    QFETCH(int, shared);
    QWidget window;
    window.resize(at.x() + 140, at.y() + 70);
    Shown one(QSize(63, 27), true), two(second.size(), bordered);
    one.label.setParent(&window);
    one.label.move(at);
    two.label.setParent(&window);
    two.label.move(at + second.topLeft());
    two.label.clear();  // no text of its own over the first label's line
    two.label.setAutoFillBackground(opaque);
    if (!above) two.label.stackUnder(&one.label);
    two.label.setVisible(!hidden);
    const QImage image = paintedIn(window, ratio);
    const int line = std::max(1, qRound(ratio));
    const QRect first = test::devicePlace(one.label, ratio);
    if (shared) {
      const test::Across between =
          test::lineBetween(image, first, test::devicePlace(two.label, ratio), Qt::Edge(shared), ControlLabel::borderColour());
      QVERIFY2(between.even(line), qPrintable(QString("line between %1 device pixels thick; want %2").arg(between.text()).arg(line)));
    }
    // Every other side of the first label shows its own line whole.
    const test::Thickness thick = test::lineThickness(image, first, ControlLabel::borderColour());
    const std::pair<Qt::Edge, int> sides[] = {
        {Qt::TopEdge, thick.top}, {Qt::LeftEdge, thick.left}, {Qt::RightEdge, thick.right}, {Qt::BottomEdge, thick.bottom}};
    for (const auto& [side, got] : sides)
      QVERIFY2(side == shared || got == line,
               qPrintable(QString("first label's line %1; want %2 on each side but a shared one").arg(thick.text()).arg(line)));
  }

  void aLabelWithoutBorderHasNone_data() { aBorderTakesEveryOuterDevicePixel_data(); }
  void aLabelWithoutBorderHasNone() {
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);
    Shown shown(size, false);
    const Ring ring = outerRing(painted(shown.label, ratio));
    QCOMPARE(ring.back, ring.pixels);  // the label's own background, up to its edges
  }

  // Turned on and off again, as the model's border style changes.
  void theBorderFollowsTheModel() {
    Shown shown(QSize(63, 27), false);
    shown.label.setSingleBorder(true);
    const Ring on = outerRing(painted(shown.label, 1.5));
    QCOMPARE(on.border, on.pixels);
    shown.label.setSingleBorder(false);
    const Ring off = outerRing(painted(shown.label, 1.5));
    QCOMPARE(off.back, off.pixels);
  }

  // Inside the line the label looks as a label framed by the style does: the text keeps the inset
  // the frame gives it, whichever side it is aligned to.
  void theTextKeepsTheInsetOfAFramedLabel_data() {
    QTest::addColumn<int>("align");
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("centre") << int(Qt::AlignCenter);
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignTop);
  }
  void theTextKeepsTheInsetOfAFramedLabel() {
    QFETCH(int, align);
    Shown bordered(QSize(63, 27), true, Qt::Alignment(align));
    QLabel framed;
    framed.setFont(bordered.label.font());
    framed.setPalette(bordered.label.palette());
    framed.setAutoFillBackground(true);
    framed.setAlignment(Qt::Alignment(align));
    framed.setText(bordered.label.text());
    framed.setFrameShape(QFrame::Box);
    framed.resize(bordered.label.size());
    QImage expected(framed.size(), QImage::Format_RGB32);
    framed.render(&expected);
    const QImage image = painted(bordered.label, 1);
    const QRect inside = image.rect().adjusted(1, 1, -1, -1);
    QVERIFY(textPixels(expected) >= 10);
    QCOMPARE(image.copy(inside), expected.copy(inside));
  }
};

QTEST_MAIN(ControlLabelTest)
#include "control_label_test.moc"
