/*
 * Checks the geometry, in twips, that resizer and LayoutBoard give for each board and font size,
 * and the panel beside the board. It also covers the fallback for an unknown board choice,
 * background pictures with their label colours, and how a tile's Tag marks a gap or filler. Tiles
 * are stored column by column, 13 per column, as Col[column*13 + row] with row 0 at the bottom.
 * The fixture's layout() sets the two choices and runs resizer, which also sets the game's tile
 * count.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "game/Brel.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

class BoardLayout : public ::testing::Test {
 protected:
  void layout(std::int16_t board, std::int16_t font) {
    brel.settings.BoardChoice = board;
    brel.settings.FontChoice = font;
    brel.resizer();
  }
  // Left, top, width and height as one tuple, so a whole box compares in one EXPECT.
  std::tuple<int, int, int, int> box(const Tile& t) const { return {t.Left, t.Top, t.Width, t.Height}; }
  std::tuple<int, int, int, int> box(const Label& l) const { return {l.Left, l.Top, l.Width, l.Height}; }

  test::TempFolder folder;
  test::FakeHost host;
  test::ScriptedRandom source;
  Randomizer randomizer{source};
  Brel brel{host, randomizer, folder.path()};
};

TEST_F(BoardLayout, SmallBoardAtNormalSize) {
  layout(1, 0);
  EXPECT_EQ(brel.TilePitch, 360);
  // Col[0] is the bottom-left tile, at BoardLeft and BoardBottom; tiles are 375 wide on a 360
  // pitch, so neighbours overlap by 15.
  EXPECT_EQ(box(brel.Col[0]), std::make_tuple(860, 3820, 375, 375));
  // Column 5, row 6: left 860 + 5*360 = 2660, top 3820 - 6*360 = 1660.
  EXPECT_EQ(box(brel.Col[5 * 13 + 6]), std::make_tuple(2660, 1660, 375, 375));
  // Column 6 and row 7 fall outside the small board, which leaves 6 columns by 7 rows, 42 tiles.
  EXPECT_FALSE(brel.Col[6 * 13 + 5].Visible);
  EXPECT_FALSE(brel.Col[5 * 13 + 7].Visible);
  int visible = 0;
  for (const Tile& t : brel.Col) visible += t.Visible;
  EXPECT_EQ(visible, 42);
  EXPECT_EQ(brel.game.TileCount, 42);
  EXPECT_EQ(brel.BonusTiles, 5);
  EXPECT_EQ(std::make_pair(brel.Width, brel.Height), std::make_pair(4875, 6500));
  EXPECT_EQ(brel.Col[0].FontSize, 12);
}

TEST_F(BoardLayout, LargeBoardAtExtraLargeSize) {
  layout(3, 2);
  EXPECT_EQ(brel.TilePitch, 585);
  // Col[129] is column 9, row 12, the top-right tile: left 0 + 9*585 = 5265.
  EXPECT_EQ(box(brel.Col[129]), std::make_tuple(5265, 144, 600, 600));
  EXPECT_EQ(brel.endscore.Left, 5952);
  EXPECT_EQ(std::make_pair(brel.Width, brel.Height), std::make_pair(7800, 10000));
  // 21.75 is exact in binary, so plain equality holds.
  EXPECT_EQ(brel.Col[0].FontSize, 21.75);
}

TEST_F(BoardLayout, BoardOriginsAtEveryScale) {
  struct Case {
    std::int16_t board, font, left, bottom;
  };
  const Case cases[] = {{1, 0, 860, 3820},  {1, 1, 1204, 5378}, {1, 2, 1376, 6172}, {2, 0, 480, 4180},
                        {2, 1, 672, 5882},  {2, 2, 768, 6748},  {3, 0, 0, 4440},    {3, 1, 0, 6246},
                        {3, 2, 0, 7164},    {4, 1, 0, 6246}};
  for (const Case& c : cases) {
    layout(c.board, c.font);
    EXPECT_EQ(std::make_pair(brel.BoardLeft, brel.BoardBottom), std::make_pair(c.left, c.bottom))
        << c.board << "/" << c.font;
  }
  // The top row of the Large board sits 120, 126 and 144 twips from the top.
  for (auto [font, top] : {std::pair{0, 120}, std::pair{1, 126}, std::pair{2, 144}}) {
    layout(3, static_cast<std::int16_t>(font));
    EXPECT_EQ(brel.Col[12].Top, top);
  }
}

TEST_F(BoardLayout, PanelAtLargeSize) {
  layout(3, 1);
  EXPECT_EQ(box(brel.endscore), std::make_tuple(5208, 120, 1365, 861));
  EXPECT_EQ(box(brel.scorelabel), std::make_tuple(5208, 1176, 1365, 357));
  EXPECT_EQ(box(brel.scoreboard), std::make_tuple(5208, 1680, 1365, 497));
  EXPECT_EQ(box(brel.bonuslabel), std::make_tuple(5208, 2520, 1365, 357));
  EXPECT_EQ(box(brel.bonuswin), std::make_tuple(5208, 3024, 1365, 497));
  EXPECT_EQ(box(brel.enter), std::make_tuple(5208, 3696, 1365, 2037));
  EXPECT_EQ(box(brel.clearword), std::make_tuple(5208, 5880, 1365, 861));
  EXPECT_EQ(box(brel.txtInputWord), std::make_tuple(1694, 7056, 3045, 525));
  EXPECT_EQ(box(brel.lastword), std::make_tuple(5040, 7056, 1365, 525));
  EXPECT_EQ(box(brel.blahplace), std::make_tuple(1526, 7713, 2954, 714));
  EXPECT_EQ(box(brel.Label1), std::make_tuple(5068, 7728, 1395, 357));
  EXPECT_EQ(box(brel.Label2), std::make_tuple(42, 7728, 1365, 357));
  EXPECT_EQ(box(brel.timeplace), std::make_tuple(42, 7056, 1365, 525));
  // 12.6 is not exact in binary, so the comparison allows for rounding.
  for (const Label* l : {&brel.endscore, &brel.timeplace, &brel.blahplace}) EXPECT_DOUBLE_EQ(l->FontSize, 12.6);
  EXPECT_EQ(std::make_pair(brel.Width, brel.Height), std::make_pair(6800, 8920));
}

TEST_F(BoardLayout, AnUnknownBoardChoicePlaysLarge) {
  // Each of these choices is rewritten to 3, the 10 by 13 board of 130 tiles.
  for (std::int16_t choice : {0, 5, -3}) {
    layout(choice, 0);
    EXPECT_EQ(brel.settings.BoardChoice, 3);
    EXPECT_EQ(brel.game.BoardMode, 3);
    EXPECT_EQ(brel.game.TileCount, 130);
  }
}

TEST_F(BoardLayout, AttackBoardLaysOutTheWholeGridAndArmsTheDropCounter) {
  // A stale counter is replaced when the Attack board is laid out.
  brel.DropCount = 1;
  layout(4, 0);
  EXPECT_EQ(brel.game.TileCount, 70);
  EXPECT_EQ(brel.DropCount, 5);
  EXPECT_TRUE(brel.Col[12].Visible);
  EXPECT_TRUE(brel.Col[129].Visible);
}

TEST_F(BoardLayout, BackgroundsAndTheirLabelColours) {
  struct Case {
    std::int16_t choice;
    float draw;
    std::int16_t picture;
    VbColor text;
  };
  const Case cases[] = {
      {10, 0, 0, 0x000000},       // "Grey Bricks!" is picture 0, black labels
      {1, 0, 1, 0xFFFFFF},        {9, 0, 9, 0xFFFFFF},
      {0, 0.35f, 3, 0xFFFFFF},    // random: RandomInt(10)
      {0, 0.05f, 0, 0x000000},    // a random pick can land on picture 0
      {-2, 0, 0, 0x000000},       // outside the list: picture 0
  };
  for (const Case& c : cases) {
    brel.settings.BackChoice = c.choice;
    // Only a random choice uses the scripted draw.
    source.draws = {c.draw};
    brel.PaintBackground();
    EXPECT_EQ(brel.game.BackIndex, c.picture) << c.choice;
    for (const Label* l : {&brel.scorelabel, &brel.bonuslabel, &brel.Label1, &brel.blahplace, &brel.Label2})
      EXPECT_EQ(l->ForeColor, c.text) << c.choice;
  }
}

TEST_F(BoardLayout, AFontChangeKeepsTheGameInPlay) {
  layout(2, 0);
  brel.Col[0].Caption = "q";
  brel.Col[0].Tag = "3";
  brel.game.TileCount = 50;
  brel.settings.FontChoice = 2;
  // LayoutBoard only moves and resizes the tiles: the tile count, captions and tags stay, and
  // Col[0] lands at board 2's font-2 origin with 600-twip tiles.
  brel.LayoutBoard();
  EXPECT_EQ(brel.game.TileCount, 50);
  EXPECT_EQ(brel.Col[0].Caption, "q");
  EXPECT_EQ(box(brel.Col[0]), std::make_tuple(768, 6748, 600, 600));
}

// A Tag of "2" marks a gap, while a default-constructed tile is filler and not a gap.
TEST(TileStates, GapsAndFillerAreToldApartByTheirTag) {
  Tile gap;
  gap.Tag = "2";
  Tile filler;
  EXPECT_TRUE(gap.isGap());
  EXPECT_FALSE(filler.isGap());
  EXPECT_TRUE(filler.isFiller());
}

}  // namespace
}  // namespace zub
