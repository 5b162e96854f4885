/*
 * Drives HighScores end to end against a temporary program folder and a fake host. Each test
 * builds a Records and registers answers for the windows it expects with host.answer before the
 * call that opens them. It then calls CheckHighScore or ShowCurrentHighScores and checks three
 * things: the list file's bytes, the windows shown and their order, and what the list window
 * displayed. The list window's answer copies its rows and then presses OK, so every test can see
 * the rows as they were shown.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/HighScores.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

// Copy of one list window's caption and of its eleven rows; index 10 holds the High Word row.
struct Shown {
  std::string caption;
  std::vector<std::string> names, scores, quotes;  // rows 1 to 11 at 0 to 10
};

// The records of one program folder, with a game on the large untimed board by default.
struct Records {
  // Slot 0 of PlayerNames stays empty; the entry window's prefilled name comes from slots 1 and 2,
  // and a one-player game opens with Player2.
  Records() {
    game.PlayerNames = {"", "Player1", "Player2"};
    // The rows are read before cmdOK_Click, because that unloads the window, and a later Load
    // starts with no caption and no rows (see the window tests).
    host.answer<FrmHighScore>([this](FrmHighScore& f) {
      Shown s{f.sizelabel.Caption, {}, {}, {}};
      for (std::size_t i = 1; i <= 11; ++i) {
        s.names.push_back(f.lblName[i].Caption);
        s.scores.push_back(f.lblScore[i].Caption);
        s.quotes.push_back(f.lblquote[i].Caption);
      }
      lists.push_back(s);
      f.cmdOK_Click();
    });
  }
  // The entry window is answered with this name and quote, typed over what it shows.
  void answerEntry(std::string name, std::string quote) {
    // Types through the change handlers rather than setting captions, so the window's filtering of
    // separators applies to the answer just as it would to typing.
    host.answer<FrmHSinfo>([this, name, quote](FrmHSinfo& f) {
      prefilled.push_back(f.namer.Caption);
      EXPECT_EQ(f.quote.Caption, "");
      f.namer_Change(name);
      f.quote_Change(quote);
      f.OKButton_Click();
    });
  }
  // Each InputBox is copied into asked before the answer runs, so asked keeps the prompt, caption
  // and answer box as they were when the box opened.
  void answerHighWord(std::function<void(InputBox&)> answer) {
    host.answer<InputBox>([this, answer](InputBox& box) {
      asked.push_back(box);
      answer(box);
    });
  }
  // True only when the score took a top-ten place; earning the High Word alone still gives false.
  bool check(std::int16_t score) { return records.CheckHighScore(score, game); }
  // Defaults to scores.zub, the list of the large untimed board that a default HighScoreGame
  // plays.
  std::string file(const char* name = "scores.zub") const { return folder.read(name); }

  // Members are built in declaration order, so folder, host and sounds exist before records is
  // built from them, and records is destroyed before the sounds its callback fills.
  test::TempFolder folder;
  test::FakeHost host;
  std::vector<std::int16_t> sounds;
  // The callback receives each sound number the records play; the entry window plays 3 when it
  // opens.
  HighScores records{host, folder.path(), [this](std::int16_t s) { sounds.push_back(s); }};
  HighScoreGame game;
  std::vector<Shown> lists;
  std::vector<std::string> prefilled;
  std::vector<InputBox> asked;
};

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One list line in the name:score;quote CR LF form that the list file uses.
std::string line(const std::string& name, int score, const std::string& quote) {
  return name + ":" + std::to_string(score) + ";" + quote + "\r\n";
}

// A list whose top ten score 100, 90, ... 10 (names N1 to N10) and whose High Word is worth 20.
std::string tenthsList() {
  // Entry i scores 110 - 10 * i, so N1 has 100 and N10 has 10, below the High Word's 20.
  std::string text;
  for (int i = 1; i <= 10; ++i) text += line("N" + std::to_string(i), 110 - 10 * i, "q" + std::to_string(i));
  return text + line("W", 20, "word");
}

// A score of 0 does not even beat a list of zeros. Reading a missing file still creates it with
// the new-file text, and no scores.zub.tmp is left beside it.
TEST(HighScores, ZeroOnAFreshListEntersNowhereAndShowsNothing) {
  Records r;
  EXPECT_FALSE(r.check(0));
  EXPECT_TRUE(r.host.shown.empty());
  EXPECT_EQ(r.file(), std::string(kNewHighScoreFile));  // the list's file comes into being
  EXPECT_FALSE(r.folder.exists("scores.zub.tmp"));
}

// On a fresh list a score of 1 takes place 1 and the other None entries move down one, so the
// tenth drops out. The High Word line is untouched, and the entry window is shown before the list
// window.
TEST(HighScores, FirstScoreTakesTheTopAndWritesTheElevenLines) {
  Records r;
  r.answerEntry("Ann", "Zub rules");
  EXPECT_TRUE(r.check(1));
  std::string want = line("Ann", 1, "Zub rules");
  for (int i = 2; i <= 10; ++i) want += line("None", 0, "zub!");
  want += line("None", 4, "zub");
  EXPECT_EQ(r.file(), want);
  EXPECT_EQ(r.sounds, std::vector<std::int16_t>{3});  // the entry window opens with its sound
  ASSERT_EQ(r.host.shown.size(), 2u);
  EXPECT_EQ(r.host.shown[0], std::type_index(typeid(FrmHSinfo)));
  EXPECT_EQ(r.host.shown[1], std::type_index(typeid(FrmHighScore)));
  ASSERT_EQ(r.lists.size(), 1u);
  EXPECT_EQ(r.lists[0].caption, "High Scores for Large Board");
  EXPECT_EQ(r.lists[0].names[0], "Ann");
  EXPECT_EQ(r.lists[0].scores[0], "1");
  EXPECT_EQ(r.lists[0].quotes[0], "Zub rules");
  EXPECT_EQ(r.lists[0].names[10], "None");  // the High Word row of a fresh list
  EXPECT_EQ(r.lists[0].scores[10], "4");
  EXPECT_EQ(r.lists[0].quotes[10], "zub");
}

// Ties go below: 100 against N1's 100 lands at place 2, and 20 against N10's 20 lands at 10. A
// score of 10 only equals the lowest entry, so it enters nowhere and the file is left as it was.
TEST(HighScores, ScoreGoesBelowEqualScoresAndTheTenthDropsOut) {
  struct Case {
    std::int16_t score;
    int place;  // 0: enters nowhere
  };
  const std::vector<Case> cases = {{101, 1}, {100, 2}, {95, 2}, {91, 2}, {90, 3}, {81, 3}, {80, 4},
                                   {21, 9},  {20, 10}, {11, 10}, {10, 0}, {5, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    Records r;
    r.folder.write("scores.zub", tenthsList());
    r.answerEntry("New", "hello");
    EXPECT_EQ(r.check(c.score), c.place > 0);
    if (c.place == 0) {
      EXPECT_TRUE(r.host.shown.empty());
      EXPECT_EQ(r.file(), tenthsList());
      continue;
    }
    std::string want;
    // old counts the original entries: from the new place on it lags i by one, so N10 is the one
    // lost.
    for (int i = 1, old = 1; i <= 10; ++i) {
      if (i == c.place) want += line("New", c.score, "hello");
      else { want += line("N" + std::to_string(old), 110 - 10 * old, "q" + std::to_string(old)); ++old; }
    }
    want += line("W", 20, "word");  // the High Word stays where it was
    EXPECT_EQ(r.file(), want);
  }
}

// A fresh list's High Word is worth 4, so a BestWordScore of 4 leaves it and 5 replaces it. The
// name for a High Word alone is asked through an InputBox, not the entry window, and the ten
// entries keep their lines.
TEST(HighScores, BestWordMustBeatTheStoredHighWord) {
  for (std::int16_t best : {4, 5}) {
    Records r;
    r.game.BestWord = "quiz";
    r.game.BestWordScore = best;
    r.answerHighWord([](InputBox& box) {
      box.txtAnswer_Change("Bob");
      box.OKButton_Click();
    });
    EXPECT_FALSE(r.check(0));  // no top-ten place: the next bonus word is not earned
    if (best == 4) {
      EXPECT_TRUE(r.host.shown.empty());
      continue;
    }
    ASSERT_EQ(r.asked.size(), 1u);
    EXPECT_EQ(r.asked[0].Caption, "Zub!Dezez");
    EXPECT_EQ(r.asked[0].lblPrompt.Caption, "Zub!\r\nYou got a High Word!\r\nEnter your name:");
    EXPECT_EQ(r.asked[0].txtAnswer.Caption, "");
    EXPECT_EQ(r.host.timesShown<FrmHSinfo>(), 0);
    EXPECT_EQ(r.host.timesShown<FrmHighScore>(), 1);
    EXPECT_TRUE(endsWith(r.file(), "\r\nBob:5;quiz\r\n")) << r.file();
    EXPECT_EQ(r.file().substr(0, 13), "None:0;zub!\r\n");  // the top ten is kept
  }
}

// Cancelling the name box, or closing it without a button, writes an empty name into the High Word
// line. A name typed with separators or line ends is written without them, and the list window
// shows the same name.
TEST(HighScores, HighWordNameCancelledOrHoldingSeparators) {
  struct Case {
    std::function<void(InputBox&)> answer;
    std::string lastLine;
    std::string shownName;
  };
  const std::vector<Case> cases = {
      {[](InputBox& b) { b.txtAnswer_Change("Bob"); b.CancelButton_Click(); }, ":7;quiz\r\n", ""},
      {[](InputBox&) {}, ":7;quiz\r\n", ""},  // closed some other way
      {[](InputBox& b) { b.txtAnswer_Change("B:o;b\r\nX"); b.OKButton_Click(); }, "BobX:7;quiz\r\n", "BobX"},
  };
  for (const auto& c : cases) {
    Records r;
    r.game.BestWord = "quiz";
    r.game.BestWordScore = 7;
    r.answerHighWord(c.answer);
    r.check(0);
    EXPECT_TRUE(endsWith(r.file(), "zub!\r\n" + c.lastLine)) << r.file();
    ASSERT_EQ(r.lists.size(), 1u);
    EXPECT_EQ(r.lists[0].names[10], c.shownName);  // the list shows what the file holds
  }
}

// When one call earns both a top-ten place and the High Word, the entry window's name is used for
// both lines and no InputBox is asked.
TEST(HighScores, TopTenAndHighWordTogetherTakeTheOneName) {
  Records r;
  r.game.BestWord = "zubwords";
  r.game.BestWordScore = 36;
  r.answerEntry("Cy", "yes");
  r.answerHighWord([](InputBox& b) { b.OKButton_Click(); });
  EXPECT_TRUE(r.check(50));
  EXPECT_TRUE(r.asked.empty());
  const std::string text = r.file();
  EXPECT_EQ(text.substr(0, 11), "Cy:50;yes\r\n");
  EXPECT_TRUE(endsWith(text, "\r\nCy:36;zubwords\r\n")) << text;
}

// Cancel, or a window left without OK, gives Nobody with the quote zub!. OK alone keeps the
// prefilled Player2 with an empty quote, and Enter in the quote box confirms like OK. In every
// case the list is shown once.
TEST(HighScores, EntryWindowAnswers) {
  struct Case {
    std::function<void(FrmHSinfo&)> answer;
    std::string want;
  };
  const std::vector<Case> cases = {
      {[](FrmHSinfo& f) { f.namer_Change("Dee"); f.quote_Change("typed"); f.CancelButton_Click(); },
       "Nobody:9;zub!\r\n"},
      {[](FrmHSinfo&) {}, "Nobody:9;zub!\r\n"},  // closed without OK or Cancel
      {[](FrmHSinfo& f) { f.OKButton_Click(); }, "Player2:9;\r\n"},  // the name it opened with
      {[](FrmHSinfo& f) {
         // KeyPress takes the key code by reference, so it needs a variable.
         int enter = 13;
         f.quote_Change("done");
         f.quote_KeyPress(enter);
       },
       "Player2:9;done\r\n"},
  };
  for (const auto& c : cases) {
    Records r;
    r.host.answer<FrmHSinfo>(c.answer);
    EXPECT_TRUE(r.check(9));
    EXPECT_EQ(r.file().substr(0, c.want.size()), c.want);
    EXPECT_EQ(r.host.timesShown<FrmHighScore>(), 1);
  }
}

// The second window gets no OK, so its entry is Nobody with zub!, not the earlier quote. Each
// opening plays sound 3 again, and the quote box starts empty both times.
TEST(HighScores, EntryWindowStartsAfreshEachTime) {
  Records r;
  r.host.answer<FrmHSinfo>([&r](FrmHSinfo& f) {
    EXPECT_EQ(f.quote.Caption, "");
    f.quote_Change("first");
    f.OKButton_Click();
  });
  r.check(30);
  r.host.answer<FrmHSinfo>([&r](FrmHSinfo& f) {
    EXPECT_EQ(f.quote.Caption, "");
    r.prefilled.push_back(f.namer.Caption);
  });  // left open: the Cancel answers, not the last ones
  r.check(20);
  EXPECT_EQ(r.sounds, (std::vector<std::int16_t>{3, 3}));
  // 30 sits above 20, and both sit above the None lines of the fresh list.
  EXPECT_EQ(r.file().substr(0, 40), "Player2:30;first\r\nNobody:20;zub!\r\nNone:0");
}

// The two-player timed small board still writes score2p.zub, and tsscore.zub is never created. The
// score that equals game.Score is entered under player 1's name, and the other one under player
// 2's. Player 1's name A:nn is prefilled as Ann, without its colon.
TEST(HighScores, TwoPlayerGamesUseTheirOwnListAndNames) {
  Records r;
  r.game.TwoPlayer = true;
  r.game.TimedGame = 1;
  r.game.BoardMode = 1;
  r.game.PlayerNames = {"", "A:nn", "Bob"};
  r.game.Score = 30;  // player 1; player 2 scored 20
  r.host.answer<FrmHSinfo>([&r](FrmHSinfo& f) {
    r.prefilled.push_back(f.namer.Caption);
    f.OKButton_Click();
  });
  r.check(20);  // player 2 first, as the end of a game does
  r.check(30);
  EXPECT_EQ(r.prefilled, (std::vector<std::string>{"Bob", "Ann"}));
  // Ann's 30 went above Bob's 20, so the second check read the file that the first one wrote.
  EXPECT_EQ(r.file("score2p.zub").substr(0, 22), "Ann:30;\r\nBob:20;\r\nNone");  // the second call saw the first
  EXPECT_FALSE(r.folder.exists("tsscore.zub"));
  ASSERT_EQ(r.lists.size(), 2u);
  EXPECT_EQ(r.lists[1].caption, "High Scores for Two Player Games");
}

// For each mode, the menu shows that mode's list once and creates its file with the new-file text.
// It asks nothing even though a BestWordScore of 99 would beat the stored High Word.
TEST(HighScores, MenuShowsTheListOfTheGameInPlayOnce) {
  struct Case {
    bool twoPlayer;
    std::int16_t timed, board;
    const char* file;
    const char* caption;
  };
  const std::vector<Case> cases = {
      {false, 0, 1, "sscore.zub", "High Scores for Small Board"},
      {false, 0, 2, "mscore.zub", "High Scores for Medium Board"},
      {false, 0, 3, "scores.zub", "High Scores for Large Board"},
      {false, 1, 1, "tsscore.zub", "Timed High Scores for Small Board"},
      {false, 1, 2, "tmscore.zub", "Timed High Scores for Medium Board"},
      {false, 1, 3, "tscores.zub", "Timed High Scores for Large Board"},
      {false, 1, 4, "abscore.zub", "High Scores for Zub! Attack Games"},
      {true, 0, 3, "score2p.zub", "High Scores for Two Player Games"},
  };
  for (const auto& c : cases) {
    Records r;
    r.game.TwoPlayer = c.twoPlayer;
    r.game.TimedGame = c.timed;
    r.game.BoardMode = c.board;
    r.game.BestWord = "quixotic";
    r.game.BestWordScore = 99;  // beats the High Word, yet the menu asks nothing
    r.records.ShowCurrentHighScores(r.game);
    ASSERT_EQ(r.host.shown.size(), 1u);
    ASSERT_EQ(r.lists.size(), 1u);
    EXPECT_EQ(r.lists[0].caption, c.caption);
    EXPECT_EQ(r.file(c.file), std::string(kNewHighScoreFile));
    EXPECT_EQ(r.lists[0].quotes[0], "zub!");
  }
}

// Even negative scores in the file bring up neither the entry window nor the name box from the
// menu, and the file keeps every byte.
TEST(HighScores, MenuAsksNothingWhateverTheFileHolds) {
  Records r;
  std::string negative;
  for (int i = 0; i < 10; ++i) negative += line("Neg", -5, "");
  negative += line("W", -9, "w");
  r.folder.write("scores.zub", negative);
  r.records.ShowCurrentHighScores(r.game);
  EXPECT_EQ(r.host.timesShown<FrmHSinfo>(), 0);
  EXPECT_EQ(r.host.timesShown<InputBox>(), 0);
  EXPECT_EQ(r.host.timesShown<FrmHighScore>(), 1);
  EXPECT_EQ(r.file(), negative);
}

TEST(HighScores, ShortOrCorruptFilesKeepTheRecordsTheyHold) {
  Records r;
  const std::string stale(300, 'x');
  r.folder.write("scores.zub", line("A", 50, "a") + "garbage\r\n" + line("C", 99999, "c") + line("D", 30, "d") +
                                   line("Old", 1, "left over from a longer file") + stale);
  r.answerEntry("New", "n");
  EXPECT_TRUE(r.check(40));
  // Line 2 reads as a missing line and sorts as such, and so does the unended line 6; line 3's
  // score beyond 16 bits takes the cap and keeps its name and quote; the records the file holds
  // are kept, and nothing follows the eleven lines.
  const std::string want = line("A", 50, "a") + line("New", 40, "n") + line("None", 0, "") + line("C", 32767, "c") + line("D", 30, "d") +
         line("Old", 1, "left over from a longer file") + line("None", 0, "") + line("None", 0, "") +
         line("None", 0, "") + line("None", 0, "") + line("None", 4, "zub");
  EXPECT_EQ(r.file(), want);
}

// Ten extra lines in the old file are dropped on rewrite. 15 takes place 10 below N9's 20, pushing
// out N10's 10, and W stays the High Word.
TEST(HighScores, ALongerOldFileLeavesNoTail) {
  Records r;
  std::string old = tenthsList();
  for (int i = 0; i < 10; ++i) old += line("Tail", 1, std::string(50, 't'));
  r.folder.write("scores.zub", old);
  r.answerEntry("Z", "");
  r.check(15);
  const std::string text = r.file();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
  EXPECT_TRUE(endsWith(text, "\r\nW:20;word\r\n")) << text;
  EXPECT_EQ(text.find("Tail"), std::string::npos);
}

// The program folder does not exist and is never created. The entry is still taken and shown with
// Eve on row 1, and a null sound callback is accepted.
TEST(HighScores, AFolderThatTakesNoFilesStillPlays) {
  test::FakeHost host;
  test::TempFolder folder;
  HighScores records{host, folder / "gone", nullptr};
  HighScoreGame game;
  host.answer<FrmHSinfo>([](FrmHSinfo& f) {
    f.namer_Change("Eve");
    f.OKButton_Click();
  });
  std::string shownName;
  host.answer<FrmHighScore>([&](FrmHighScore& f) { shownName = f.lblName[1].Caption; });
  EXPECT_TRUE(records.CheckHighScore(12, game));
  EXPECT_EQ(shownName, "Eve");
  EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

// A directory stands where the file should be. The list is still built and shown with Eve on top,
// and the directory is left in place.
TEST(HighScores, AFileThatCannotBeReadIsNotWrittenOver) {
  Records r;
  std::filesystem::create_directory(r.folder / "scores.zub");  // in the file's place
  r.answerEntry("Eve", "");
  EXPECT_TRUE(r.check(12));
  EXPECT_TRUE(std::filesystem::is_directory(r.folder / "scores.zub"));
  EXPECT_EQ(r.lists.at(0).names[0], "Eve");
}

TEST(HighScores, AFileWithoutReadAccessIsNotWrittenOver) {
  // Root is skipped because permission bits do not stop it reading the file.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads anything";
  Records locked;
  locked.folder.write("scores.zub", tenthsList());
  ::chmod((locked.folder / "scores.zub").c_str(), 0);
  locked.answerEntry("Eve", "");
  locked.check(500);
  ::chmod((locked.folder / "scores.zub").c_str(), 0644);
  // Read access is restored first so the fixture can read the file; the 500 entry must not have
  // been written into it.
  EXPECT_EQ(locked.file(), tenthsList());
}

}  // namespace
}  // namespace zub
