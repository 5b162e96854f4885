/*
 * Sizes and places the board and side panel from the chosen board and the window scale. resizer
 * copies the board's row, column, tile and bonus-tile counts from kGeometry and then calls
 * LayoutBoard. LayoutBoard sets the tile pitch and window size from the scale, paints the
 * background, places the panel and lays out every slot of the board. Slots are indexed column ×
 * TileStride + row, with row 0 at the bottom.
 */
#include "game/Brel.h"
#include "platform/VbMath.h"

namespace zub {
namespace {

struct Geometry {
  // Sizes are counted in tiles; the board's left edge and bottom row position are given at scale
  // 1.
  std::int16_t cols, rows, tiles, bonusTiles, left, bottom;
};
// Small, Medium, Large, Attack.
constexpr std::array<Geometry, 4> kGeometry = {{
    {6, 7, 42, 5, 860, 3820},
    {8, 10, 80, 10, 480, 4180},
    {10, 13, 130, 20, 0, 4440},
    {10, 13, 70, 20, 0, 4440},
}};

int scaled(double twips, double s) { return static_cast<int>(roundHalfEven(twips * s)); }

void place(Label& l, int left, int top, int width, int height, double fontSize) {
  l.Left = left;
  l.Top = top;
  l.Width = width;
  l.Height = height;
  l.FontSize = fontSize;
}

}  // namespace

void Brel::resizer() {
  // A board choice only a hand-edited file can hold plays the Large board.
  if (settings.BoardChoice < 1 || settings.BoardChoice > 4) settings.BoardChoice = 3;
  const Geometry& g = kGeometry[static_cast<std::size_t>(settings.BoardChoice - 1)];
  BoardRows = g.rows;
  BoardCols = g.cols;
  game.TileCount = g.tiles;
  BonusTiles = g.bonusTiles;
  game.BoardMode = settings.BoardChoice;
  BaseLeft = g.left;
  BaseBottom = g.bottom;
  if (game.BoardMode == 4) DropCount = 5;
  LayoutBoard();
}

void Brel::LayoutBoard() {
  const double s = settings.WinScale();
  // Example: scale 1.0 gives a pitch of 360 and tiles 375 wide, so neighbouring tiles overlap by
  // 15; scale 1.4 gives a pitch of 510.
  TilePitch = static_cast<std::int16_t>(roundHalfEven(s * 375 - 15));
  // Only scale 1.0, scale 1.4 and scales above 1.4 set the window size; any other scale keeps the
  // current size.
  if (s == 1.4) {
    Height = 8920;
    Width = 6800;
    FontStep = 1;
  } else if (s == 1.0) {
    Height = 6500;
    Width = 4875;
    FontStep = 0;
  } else if (s > 1.4) {
    Height = 10000;
    Width = 7800;
    FontStep = 2;
  } else {
    FontStep = 0;
  }
  BoardLeft = static_cast<std::int16_t>(roundHalfEven(BaseLeft * s));
  // Each font step moves the board's bottom row down by 30.
  BoardBottom = static_cast<std::int16_t>(roundHalfEven(BaseBottom * s + 30 * FontStep));
  PaintBackground();
  LayoutPanel();
  // Every slot is hidden first, so slots outside the current board stay hidden.
  for (Tile& t : Col) {
    t.Visible = false;
    t.FontSize = fsize[static_cast<std::size_t>(FontStep)];
  }
  const int size = TilePitch + 15;
  for (int c = 0; c < BoardCols; ++c)
    for (int r = 0; r < BoardRows; ++r) {
      Tile& t = Col[static_cast<std::size_t>(c * TileStride + r)];
      t.Width = size;
      t.Height = size;
      t.Left = BoardLeft + c * TilePitch;
      t.Top = BoardBottom - r * TilePitch;
      t.Visible = true;
    }
  notify();
}

void Brel::LayoutPanel() {
  const double s = settings.WinScale();
  // Example: at scale 1.4 the panel column starts at 5208 and is 1365 wide.
  const int X = scaled(3720, s), W = scaled(975, s), Y0 = scaled(5040, s), Y1 = scaled(5520, s);
  const int H0 = scaled(255, s), H1 = scaled(355, s), H2 = scaled(375, s), H3 = scaled(615, s);
  const double font = 9 * s;
  place(endscore, X, 120, W, H3, font);
  place(scorelabel, X, scaled(840, s), W, H0, font);
  place(scoreboard, X, scaled(1200, s), W, H1, font);
  place(bonuslabel, X, scaled(1800, s), W, H0, font);
  place(bonuswin, X, scaled(2160, s), W, H1, font);
  place(enter, X, scaled(2640, s), W, scaled(1455, s), font);
  place(clearword, X, scaled(4200, s), W, H3, font);
  place(txtInputWord, scaled(1210, s), Y0, scaled(2175, s), H2, font);
  place(lastword, scaled(3600, s), Y0, W, H2, font);
  place(blahplace, scaled(1090, s), Y1 - 15, scaled(2110, s), 2 * H0, font);
  place(Label1, scaled(3620, s), Y1, W + 30, H0, font);
  place(Label2, scaled(30, s), Y1, W, H0, font);
  place(timeplace, scaled(30, s), Y0, W, H2, font);
}

void Brel::PaintBackground() {
  game.BackIndex = settings.BackChoice;
  if (settings.BackChoice == 0) game.BackIndex = random_.RandomInt(10);
  // "Grey Bricks!" (list entry 10) is picture 0; anything else outside the pictures shows it too.
  if (game.BackIndex < 0 || game.BackIndex > 9) game.BackIndex = 0;
  // Picture 0 gets black text and every other picture gets white.
  const VbColor text = game.BackIndex == 0 ? 0x000000 : 0xFFFFFF;
  for (Label* l : {&scorelabel, &bonuslabel, &Label1, &blahplace, &Label2}) l->ForeColor = text;
  notify();
}

}  // namespace zub
