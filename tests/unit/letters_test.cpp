/*
 * Tests the per-language letter tables and how tiles are dealt from them. Scripted draws drive a
 * single tile's letter through the rare, middle and common branches, and the tests check each
 * tile's tag and colour. They also cover the rare-letter quotas per board and difficulty, the
 * top-up of rare letters, and tile colouring. A second fixture uses a seeded clock random source
 * to deal whole boards and check their layout and rare counts. Board indices are column * 13 +
 * row, so i % 13 is the row.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Brel.h"
#include "game/LetterTables.h"
#include "platform/Cp1252.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

TEST(LetterTables, EveryLanguageRarestFirst) {
  struct Row {
    std::int16_t lang;
    const char* letters;  // UTF-8
    std::int16_t rare, middle, common;
  };
  // Each table lists its letters rarest first; the first rare letters form the rare class, the
  // next middle letters form the middle class, and the rest are common. Language 12 shares
  // language 0's table.
  const Row rows[] = {
      {0, "jqxwkzvfybhgcpudmlotnrsaie", 7, 7, 12},
      {1, "qxjßöyüävwzpfkmbdocguhlatirsne", 8, 7, 15},
      {2, "v-p'éóúfbámígdoluctrehsnia", 7, 7, 12},
      {3, "küúyxéñáqíjzhófgvbpmudlctnoisrea", 8, 7, 17},
      {4, "ûôwîçêïâkzjxèyqvfhbgdpméculontrsaie", 8, 8, 19},
      {5, "qxwzcbfgödjyhpvrmäoluknestia", 7, 7, 14},
      {6, "wzéxcjyåhöbäupfvmokdgltiansre", 8, 7, 14},
      {7, "wkzjyqxhfgvbdplmnocturseai", 7, 7, 12},
      {8, "xýóþúíðépybhwumæfástocdilrgaen", 8, 8, 14},
      {9, "cvrjfdbgzpyhlotwmenkuia", 6, 6, 11},
      {12, "jqxwkzvfybhgcpudmlotnrsaie", 7, 7, 12},
  };
  for (const Row& r : rows) {
    const LetterTable& t = letterTableOf(r.lang);
    EXPECT_EQ(t.letters, cp1252::fromUtf8Lossy(r.letters)) << r.lang;
    EXPECT_EQ(t.rare, r.rare);
    EXPECT_EQ(t.middle, r.middle);
    // The common class is whatever is left: for English, 26 - 7 - 7 = 12 (u, d, m, l, o, t, n, r,
    // s, a, i, e).
    EXPECT_EQ(static_cast<int>(t.letters.size()) - t.rare - t.middle, r.common) << r.lang;
  }
}

class Letters : public ::testing::Test {
 protected:
  // Sets language, difficulty and board, then prepares a game so the quotas and draw ranges follow
  // from them.
  void prepare(std::int16_t lang, std::int16_t difficulty = 1, std::int16_t board = 3) {
    brel.settings.BackChoice = 1;  // no random background draw
    brel.settings.LangIndex = lang;
    brel.settings.DiffChoice = difficulty;
    brel.settings.BoardChoice = board;
    brel.PrepareGame();
  }
  // Deals tile 0 from these draws; returns its caption in UTF-8.
  std::string deal(std::initializer_list<test::ScriptedDraw> draws) {
    source.draws = draws;
    brel.NewLetter(0);
    // A leftover draw means the branch took fewer draws than the case scripted.
    EXPECT_TRUE(source.draws.empty()) << "draws left over";
    return cp1252::toUtf8(brel.Col[0].Caption);
  }
  const Tile& tile0() const { return brel.Col[0]; }

  test::TempFolder folder;
  test::FakeHost host;
  test::ScriptedRandom source;
  Randomizer randomizer{source};
  Brel brel{host, randomizer, folder.path()};
};

TEST_F(Letters, EachBranchMapsItsDraws) {
  prepare(0);  // English, Easy, vowel slider at 5: R = 72
  struct Case {
    std::initializer_list<test::ScriptedDraw> draws;
    const char* letter;
    const char* tag;
    VbColor colour;
  };
  // The first draw is v out of 100 and the second is the middle test out of 30; on Easy the
  // threshold is 1 + 3 = 4, so 3 passes while 4 and 29 fail. Rare v = 1 draws over 49 and takes
  // the square root: 48 gives 6 (v), 4 gives 2 (x), 3 gives 1 (q), 0 gives 0 (j). Common picks 0
  // to 4 give e, 5 and 6 give i, 7 and 8 give a, 9 gives s, and 10 gives r.
  const Case cases[] = {
      // Middle test passes (pick < d + 3): uniform over the middle class.
      {{test::pick(50, 100), test::pick(3, 30), test::pick(2, 7)}, "b", "2", kBlue},
      // Rare at v = 0: uniform over the rare class.
      {{test::pick(0, 100), test::pick(4, 30), test::pick(5, 7)}, "z", "3", kPurple},
      // Rare at v = 1: j = integer square root of a pick over 49.
      {{test::pick(1, 100), test::pick(29, 30), test::pick(48, 49)}, "v", "3", kPurple},
      {{test::pick(1, 100), test::pick(29, 30), test::pick(4, 49)}, "x", "3", kPurple},
      {{test::pick(1, 100), test::pick(29, 30), test::pick(3, 49)}, "q", "3", kPurple},
      {{test::pick(1, 100), test::pick(29, 30), test::pick(0, 49)}, "j", "3", kPurple},
      // Common: the favoured five, weighted 5, 2, 2, 1, 1.
      {{test::pick(50, 100), test::pick(29, 30), test::pick(0, 72)}, "e", "1", kButtonText},
      {{test::pick(50, 100), test::pick(29, 30), test::pick(4, 72)}, "e", "1", kButtonText},
      {{test::pick(50, 100), test::pick(29, 30), test::pick(5, 72)}, "i", "1", kButtonText},
      {{test::pick(50, 100), test::pick(29, 30), test::pick(8, 72)}, "a", "1", kButtonText},
      {{test::pick(50, 100), test::pick(29, 30), test::pick(9, 72)}, "s", "1", kButtonText},
      {{test::pick(50, 100), test::pick(29, 30), test::pick(10, 72)}, "r", "1", kButtonText},
      // Common above 10: uniform over the whole common class.
      {{test::pick(50, 100), test::pick(29, 30), test::pick(11, 72), test::pick(0, 12)}, "u", "1", kButtonText},
      {{test::pick(50, 100), test::pick(29, 30), test::pick(71, 72), test::pick(11, 12)}, "e", "1", kButtonText},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(deal(c.draws), c.letter);
    EXPECT_EQ(tile0().Tag, c.tag);
    EXPECT_EQ(tile0().ForeColor, c.colour);
    EXPECT_TRUE(tile0().Visible);
    EXPECT_EQ(tile0().BackStyle, 1);
  }
  // The five rare cases above each added one to the count.
  EXPECT_EQ(brel.RareCount, 5);
}

TEST_F(Letters, RareTestDependsOnLanguageDifficultyAndTheCap) {
  prepare(1);  // German: v doubles, so v = 1 becomes 2, above Easy's 1
  // With v at 2 the rare test fails, and the middle pick of 29 fails too; common pick 11 leads to
  // a uniform pick over German's 15 common letters, where index 0 is b.
  EXPECT_EQ(deal({test::pick(1, 100), test::pick(29, 30), test::pick(11, 72), test::pick(0, 15)}), "b");
  prepare(0, 4);  // Kill Me: middle below 7, rare up to v = 16, R = 66
  // The middle threshold is 4 + 3 = 7, so pick 6 passes and middle index 0 gives f; next, v = 16
  // is still rare and pick 48 over 49 gives index 6, v.
  EXPECT_EQ(deal({test::pick(90, 100), test::pick(6, 30), test::pick(0, 7)}), "f");
  EXPECT_EQ(deal({test::pick(16, 100), test::pick(7, 30), test::pick(48, 49)}), "v");
  brel.RareCount = brel.RareMax;  // the cap is full: common instead
  EXPECT_EQ(deal({test::pick(0, 100), test::pick(29, 30), test::pick(0, 66)}), "e");
}

TEST_F(Letters, GaelicPunctuationTilesAreRare) {
  prepare(2);
  // Gaelic's rare class is v, -, p, ', é, ó and ú, so indices 1 and 3 give the punctuation tiles.
  EXPECT_EQ(deal({test::pick(0, 100), test::pick(29, 30), test::pick(1, 7)}), "-");
  EXPECT_EQ(tile0().Tag, "3");
  EXPECT_EQ(deal({test::pick(0, 100), test::pick(29, 30), test::pick(3, 7)}), "'");
}

TEST_F(Letters, QuotasByBoardAndDifficulty) {
  // The expected values follow RareMax = 2 * board * difficulty squared (board 3 on Kill Me: 2 * 3
  // * 16 = 96) and RareMin = board * difficulty - 1, with board 4 taking board 2's minimums.
  const int rareMax[4][4] = {{2, 8, 18, 32}, {4, 16, 36, 64}, {6, 24, 54, 96}, {8, 32, 72, 128}};
  const int rareMin[4][4] = {{0, 1, 2, 3}, {1, 3, 5, 7}, {2, 5, 8, 11}, {1, 3, 5, 7}};
  for (std::int16_t m = 1; m <= 4; ++m)
    for (std::int16_t d = 1; d <= 4; ++d) {
      prepare(0, d, m);
      EXPECT_EQ(brel.RareMax, rareMax[m - 1][d - 1]) << m << "/" << d;
      EXPECT_EQ(brel.RareMin, rareMin[m - 1][d - 1]) << m << "/" << d;
    }
}

TEST_F(Letters, AddRareLettersSkipsRareTilesAndTilesOffTheBoard) {
  prepare(0, 1, 1);  // Small board
  for (Tile& t : brel.Col) t = Tile{};
  brel.Col[0].Caption = "j";
  brel.Col[0].Tag = "3";
  brel.Col[1].Caption = "e";
  brel.Col[1].Tag = "1";
  brel.RareCount = 0;
  brel.RareMin = 1;
  // The draws land on tile 0 (already rare, so it is skipped), tile 100 (column 7, row 9) and tile
  // 7 (row 7), both off the Small board, then tile 1, whose common e becomes rare index 2, x. The
  // count then meets RareMin, so no further draws are taken.
  source.draws = {test::pick(0, 130), test::pick(100, 130), test::pick(7, 130), test::pick(1, 130), test::pick(2, 7)};
  brel.AddRareLetters();
  EXPECT_EQ(brel.Col[0].Caption, "j");
  EXPECT_EQ(brel.Col[100].Caption, "");  // column 7 is off the Small board
  EXPECT_EQ(brel.Col[7].Caption, "");    // row 7 is off the Small board
  EXPECT_EQ(brel.Col[1].Caption, "x");
  EXPECT_EQ(brel.Col[1].Tag, "3");
  EXPECT_EQ(brel.Col[1].ForeColor, kPurple);
  EXPECT_EQ(brel.RareCount, 1);
  EXPECT_TRUE(source.draws.empty());
}

TEST_F(Letters, AddRareLettersCanGiveEveryLanguageItsLastRareLetter) {
  // German, Spanish and Swedish have one rare letter more than middle ones.
  const struct {
    std::int16_t lang;
    int rare;
    const char* last;  // UTF-8
  } cases[] = {{0, 7, "v"}, {1, 8, "ä"}, {2, 7, "ú"}, {3, 8, "á"}, {4, 8, "â"},
               {5, 7, "f"}, {6, 8, "å"}, {7, 7, "x"}, {8, 8, "é"}, {9, 6, "d"}};
  for (const auto& c : cases) {
    prepare(c.lang);
    brel.Col[14].Caption = "e";
    brel.Col[14].Tag = "1";
    brel.RareCount = 0;
    brel.RareMin = 1;
    // The position draw picks tile 14, and the letter draw is the highest index of the rare class,
    // so a rare letter is chosen uniformly across the whole class size.
    source.draws = {test::pick(14, 130), test::pick(c.rare - 1, c.rare)};
    brel.AddRareLetters();
    EXPECT_EQ(cp1252::toUtf8(brel.Col[14].Caption), c.last) << "language " << c.lang;
    EXPECT_EQ(brel.Col[14].Tag, "3");
    EXPECT_EQ(brel.Col[14].ForeColor, kPurple);
    EXPECT_TRUE(source.draws.empty());
  }
}

TEST_F(Letters, AddRareLettersGivesUpAfterItsTries) {
  prepare(0, 1, 1);
  brel.RareCount = 0;
  brel.RareMin = 5;
  // Index 129 is column 9, row 12, off the Small board on every try, so nothing is placed; the
  // call still returns, which shows its tries are bounded.
  source.fallback = test::pick(129, 130).value;  // always off the board
  brel.AddRareLetters();
  EXPECT_EQ(brel.RareCount, 0);
}

TEST_F(Letters, ColourTileGivesAKnownLetterItsClassAndLeavesOthersAlone) {
  prepare(0);
  Tile& t = brel.Col[3];
  t.Tag = "1";
  t.ForeColor = kButtonText;
  t.Caption = "q";
  // q is in English's rare class and g is in its middle class; é matches no letter, so the tag and
  // colour from g stay as they were.
  brel.ColourTile(3);
  EXPECT_EQ(t.Tag, "3");
  EXPECT_EQ(t.ForeColor, kPurple);
  t.Caption = "g";
  brel.ColourTile(3);
  EXPECT_EQ(t.Tag, "2");
  t.Caption = "\xE9";  // é: not an English tile
  const int before = host.eventPasses;
  brel.ColourTile(3);
  EXPECT_EQ(t.Tag, "2");
  EXPECT_EQ(t.ForeColor, kBlue);
  // English has 26 letters, so a caption that matches none makes 26 comparisons.
  EXPECT_EQ(host.eventPasses - before, 26);  // events run after every comparison
}

class Dealing : public Letters {
 protected:
  // A fixed seed makes the dealt boards repeat from run to run, while still going through the real
  // randomizer.
  Dealing() : seeded{} { seeded.seed(4242); }
  ClockSeededRandom seeded;
  Randomizer real{seeded};
  Brel board{host, real, folder.path()};

  void deal(std::int16_t boardChoice, std::int16_t difficulty) {
    board.settings.BackChoice = 1;
    board.settings.BoardChoice = boardChoice;
    board.settings.DiffChoice = difficulty;
    board.PrepareGame();
    board.FillBoard();
  }
  int count(const char* tag) const {
    int n = 0;
    for (const Tile& t : board.Col) n += t.Tag == tag;
    return n;
  }
};

TEST_F(Dealing, AttackBoardDealsSevenRowsWithVisibleEmptySlotsAbove) {
  deal(4, 2);
  for (int i = 0; i < 130; ++i) {
    const Tile& t = board.Col[static_cast<std::size_t>(i)];
    EXPECT_TRUE(t.Visible);
    // On the attack board, rows 0 to 6 of each column hold a dealt letter, and rows 7 to 12 are
    // visible fillers with no caption and BackStyle 0.
    if (i % 13 < 7) {
      EXPECT_NE(t.Tag, "0");
      EXPECT_EQ(t.Caption.size(), 1u);
    } else {
      EXPECT_TRUE(t.isFiller());
      EXPECT_EQ(t.Caption, "");
      EXPECT_EQ(t.BackStyle, 0);
    }
  }
}

TEST_F(Dealing, OtherBoardsHideEverySlotOutsideThem) {
  deal(2, 1);
  int letters = 0;
  for (int i = 0; i < 130; ++i) {
    const Tile& t = board.Col[static_cast<std::size_t>(i)];
    // Board 2 covers 8 columns of 10 rows, giving the 80 letters counted below; every other slot
    // is hidden.
    const bool inside = i / 13 < 8 && i % 13 < 10;
    EXPECT_EQ(t.Visible, inside) << i;
    letters += !t.Caption.empty();
  }
  EXPECT_EQ(letters, 80);
}

TEST_F(Dealing, RareLettersStayWithinTheirQuotas) {
  for (int game = 0; game < 40; ++game) {
    // Each pass continues the same seeded sequence, so the 40 games are dealt differently; the
    // bounds come from the quota table (Small Easy: 0 to 2, Large Kill Me: 11 to 96).
    deal(1, 1);  // Small on Easy: at most 2, no top-up
    EXPECT_LE(count("3"), 2);
    deal(3, 4);  // Large on Kill Me: topped up to 11, at most 96
    EXPECT_GE(count("3"), 11);
    EXPECT_LE(count("3"), 96);
  }
}

}  // namespace
}  // namespace zub
