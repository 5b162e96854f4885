// The lines of the board where the screen shows them. Neighbouring tiles overlap by a pixel and
// share the line there; wherever their edges fall inside device pixels, every line between two
// tiles is as thick as the line at the board's edge, the ratio rounded, also after tiles were
// hidden, shown, moved or lost their border and only what changed was painted again. The program runs again on
// scaled screens (tests/ui/CMakeLists.txt).
#include <QtTest>

#include "platform/qt/ControlLabel.h"
#include "platform/qt/Fonts.h"
#include "support/BorderLine.h"
#include "support/RunningGame.h"

using namespace zub;
using test::RunningGame;

namespace {

const char* const kBoards[] = {"small", "medium", "large"};       // board choices 1 to 3
const char* const kFonts[] = {"normal", "large", "extra large"};  // font choices 0 to 2

Settings settingsFor(int boardChoice, int fontChoice) {
  Settings settings;
  settings.BoardChoice = static_cast<std::int16_t>(boardChoice);
  settings.FontChoice = static_cast<std::int16_t>(fontChoice);  // scales the board, and so where lines fall
  settings.BackChoice = 1;  // one picture shows through blank tiles in every run
  return settings;
}

// Every tile of the board the same: an opaque wide letter, so where letters come near a line does
// not change from run to run, or a blank slot such as a removed word leaves, transparent in its line.
void deal(Brel& brel, bool blanks) {
  for (int c = 0; c < brel.BoardCols; ++c)
    for (int r = 0; r < brel.BoardRows; ++r) {
      Tile& t = brel.Col[static_cast<std::size_t>(c * brel.TileStride + r)];
      t.Caption = blanks ? "" : "W";
      t.Tag = blanks ? "0" : "1";
      t.ForeColor = kButtonText;
      t.BackStyle = blanks ? 0 : 1;
    }
}

// The game shown at the asked ratio, its board dealt and painted.
bool dealtAndShown(RunningGame& g, bool blanks) {
  if (!g.shownAsAsked()) return false;
  deal(g.app.brel(), blanks);
  g.app.host().pause(0);
  return true;
}

// How many of the board's lines show each thickness in device pixels, a line counted once across
// the whole board; one that is not the same all along counts under its thicknesses joined. Each
// should be `line` thick: the ratio rounded.
struct GridLines {
  QMap<QString, int> rows, columns, edges;
  int line = 0;
  bool even() const {
    const QString want = QString::number(line);
    for (const QMap<QString, int>* m : {&rows, &columns, &edges})
      if (m->size() != 1 || m->firstKey() != want) return false;
    return true;
  }
  QString text() const {
    const auto listed = [](const QMap<QString, int>& m) {
      QStringList parts;
      for (auto i = m.begin(); i != m.end(); ++i) parts << QString("%1 x %2 px").arg(i.value()).arg(i.key());
      return parts.join(", ");
    };
    return QString("line %1 wanted: between rows %2; between columns %3; at the edge %4")
        .arg(QString::number(line), listed(rows), listed(columns), listed(edges));
  }
};

int lineFor(const QWidget& window) { return std::max(1, qRound(window.devicePixelRatioF())); }

GridLines gridLines(BrelView& view, const Brel& brel) {
  const QImage screen = test::onTheScreen(view);
  const QColor colour = ControlLabel::borderColour();
  const auto shown = [&](int c, int r) -> const QWidget* {
    if (c >= brel.BoardCols || r >= brel.BoardRows) return nullptr;
    const QWidget* t = view.tile(c * brel.TileStride + r);
    return t->isVisible() ? t : nullptr;
  };
  // Each line by where it lies in the window, with the thicknesses it shows along its length.
  QMap<int, QSet<QString>> rows, columns, edges;
  for (int c = 0; c < brel.BoardCols; ++c)
    for (int r = 0; r < brel.BoardRows; ++r) {
      const QWidget* t = shown(c, r);
      if (!t) continue;
      const QRect place = test::devicePlace(*t);
      const QPoint at = t->mapTo(&view, QPoint(0, 0));
      if (const QWidget* above = shown(c, r + 1))  // row 0 lies at the bottom
        rows[at.y()] << test::lineBetween(screen, place, test::devicePlace(*above), Qt::TopEdge, colour).text();
      if (const QWidget* right = shown(c + 1, r))
        columns[at.x()] << test::lineBetween(screen, place, test::devicePlace(*right), Qt::RightEdge, colour).text();
      const auto edge = [&](Qt::Edge side) { edges[side] << QString::number(test::lineThickness(screen, place, side, colour)); };
      if (r == 0) edge(Qt::BottomEdge);
      if (r == brel.BoardRows - 1) edge(Qt::TopEdge);
      if (c == 0) edge(Qt::LeftEdge);
      if (c == brel.BoardCols - 1) edge(Qt::RightEdge);
    }
  const auto counted = [](const QMap<int, QSet<QString>>& lines) {
    QMap<QString, int> m;
    for (const QSet<QString>& thick : lines) {
      QStringList all(thick.begin(), thick.end());
      all.sort();
      ++m[all.join("/")];
    }
    return m;
  };
  return {counted(rows), counted(columns), counted(edges), lineFor(view)};
}

}  // namespace

class BoardLinesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutes(); }

  void theLinesBetweenTilesAreAsThickAsAtTheEdge_data() {
    QTest::addColumn<int>("boardChoice");
    QTest::addColumn<int>("fontChoice");
    QTest::addColumn<bool>("blanks");
    for (int board = 1; board <= 3; ++board)
      for (int font = 0; font <= 2; ++font)
        for (const bool blanks : {false, true})
          QTest::addRow("%s board, %s font, %s", kBoards[board - 1], kFonts[font], blanks ? "blanks" : "letters")
              << board << font << blanks;
  }
  void theLinesBetweenTilesAreAsThickAsAtTheEdge() {
    QFETCH(int, boardChoice);
    QFETCH(int, fontChoice);
    QFETCH(bool, blanks);
    RunningGame g(settingsFor(boardChoice, fontChoice));
    QVERIFY(dealtAndShown(g, blanks));
    const GridLines lines = gridLines(g.app.brelView(), g.app.brel());
    QVERIFY2(lines.even(), qPrintable(lines.text()));
  }

  // A tile hidden, or without its border, gives the sides it covered back to the tile under it, and
  // shown again, or bordered again, takes them: the event loop's next pass paints only what changed.
  void aTileHiddenOrShownLeavesTheLinesAroundItWhole_data() {
    QTest::addColumn<int>("boardChoice");
    QTest::addColumn<int>("fontChoice");
    QTest::addColumn<bool>("hidden");  // else its border goes
    for (int board = 1; board <= 3; ++board)
      for (int font = 0; font <= 2; ++font) {
        QTest::addRow("%s board, %s font, hidden", kBoards[board - 1], kFonts[font]) << board << font << true;
        QTest::addRow("%s board, %s font, no border", kBoards[board - 1], kFonts[font]) << board << font << false;
      }
  }
  void aTileHiddenOrShownLeavesTheLinesAroundItWhole() {
    QFETCH(int, boardChoice);
    QFETCH(int, fontChoice);
    QFETCH(bool, hidden);
    RunningGame g(settingsFor(boardChoice, fontChoice));
    // Blank slots where a border goes: an opaque tile hides what lies under it, border or not.
    QVERIFY(dealtAndShown(g, !hidden));
    Brel& brel = g.app.brel();
    BrelView& view = g.app.brelView();
    const int line = lineFor(view);
    // A tile in the middle of the board, and the tiles over its top and its right side.
    const int under = (brel.BoardCols / 2 - 1) * brel.TileStride + brel.BoardRows / 2 - 1;
    const int over[] = {under + 1, under + brel.TileStride};
    const auto passWith = [&](bool shown) {
      for (int i : over) {
        if (hidden) brel.Col[static_cast<std::size_t>(i)].Visible = shown;
        else dynamic_cast<ControlLabel&>(*view.tile(i)).setSingleBorder(shown);
      }
      if (hidden) view.sync();
      QCoreApplication::processEvents();
    };

    passWith(false);
    QCOMPARE(view.tile(over[0])->isVisible(), !hidden);
    const QImage screen = test::onTheScreen(view);
    // Whole along its length; a corner may lie under the tile across it, stacked above.
    const test::Thickness thick = test::lineThickness(screen, test::devicePlace(*view.tile(under)), ControlLabel::borderColour());
    QVERIFY2(thick.all(line), qPrintable(QString("line thickness %1; want %2").arg(thick.text()).arg(line)));
    const GridLines without = gridLines(view, brel);
    QVERIFY2(without.even(), qPrintable(without.text()));

    passWith(true);
    const GridLines again = gridLines(view, brel);
    QVERIFY2(again.even(), qPrintable(again.text()));
  }

  // Another board size moves the tiles and hides some or shows more, all in one pass.
  void anotherBoardSizeHasEvenLinesToo_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("fontChoice");
    QTest::newRow("large to small board, normal font") << 3 << 1 << 0;
    QTest::newRow("small to medium board, large font") << 1 << 2 << 1;
    QTest::newRow("medium to large board, extra large font") << 2 << 3 << 2;
  }
  void anotherBoardSizeHasEvenLinesToo() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, fontChoice);
    RunningGame g(settingsFor(from, fontChoice));
    QVERIFY(dealtAndShown(g, false));
    Brel& brel = g.app.brel();
    BrelView& view = g.app.brelView();
    brel.settings.BoardChoice = static_cast<std::int16_t>(to);
    brel.resizer();
    deal(brel, false);
    view.sync();
    QCoreApplication::processEvents();
    const GridLines lines = gridLines(view, brel);
    QVERIFY2(lines.even(), qPrintable(lines.text()));
  }
};

QTEST_MAIN(BoardLinesTest)
#include "board_lines_test.moc"
