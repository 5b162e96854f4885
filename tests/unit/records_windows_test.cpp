/*
 * Exercises the three windows on their own, without the records. For the entry window it checks
 * the opening sound, the key filters, the dropping of pasted separators and what Cancel gives. It
 * also checks the list window's design values and its reset after unloading, and AskInputBox's
 * answers through a fake host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/FrmHSinfo.h"
#include "records/FrmHighScore.h"
#include "records/InputBox.h"
#include "support/FakeHost.h"

namespace zub {
namespace {

struct Entry {
  // PlaySound is set before Load, so the sound that Load plays on opening is recorded.
  Entry() {
    f.PlaySound = [this](std::int16_t s) { sounds.push_back(s); };
    f.Load();
    f.Visible = true;
  }
  FrmHSinfo f;
  std::vector<std::int16_t> sounds;
};

TEST(HighScoreEntryWindow, OpensWithAnEmptyQuoteAndItsSound) {
  Entry e;
  EXPECT_EQ(e.sounds, std::vector<std::int16_t>{3});
  EXPECT_EQ(e.f.Caption, "Zub!  ...a new High Score!");
  EXPECT_EQ(e.f.Label3.Caption, "You have a High Score!!!");
  EXPECT_EQ(e.f.quote.Caption, "");
  e.f.Load();  // already loaded: no second sound
  EXPECT_EQ(e.sounds.size(), 1u);
}

TEST(HighScoreEntryWindow, KeyFilters) {
  struct Case {
    int key;
    int nameResult, quoteResult;
    bool quoteCloses;
  };
  // A result is the key code left after the handler, and 0 means the key was swallowed. Enter in
  // the quote box closes and unloads the window and keeps what was typed; in the name box it does
  // nothing.
  const std::vector<Case> cases = {
      {':', 0, 0, false}, {';', 0, 0, false}, {'a', 'a', 'a', false}, {' ', ' ', ' ', false},
      {0xE9, 0xE9, 0xE9, false},  // é
      {8, 8, 8, false},           // Backspace edits as usual
      {13, 13, 0, true},          // Enter: nothing in the name box, OK in the quote box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Entry e;
    e.f.namer_Change("Ann");
    e.f.quote_Change("hi");
    int key = c.key;
    e.f.namer_KeyPress(key);
    EXPECT_EQ(key, c.nameResult);
    EXPECT_TRUE(e.f.Visible);
    key = c.key;
    e.f.quote_KeyPress(key);
    EXPECT_EQ(key, c.quoteResult);
    EXPECT_EQ(e.f.Visible, !c.quoteCloses);
    EXPECT_EQ(e.f.Loaded, !c.quoteCloses);
    if (c.quoteCloses) {
      EXPECT_EQ(e.f.EnteredName, "Ann");
      EXPECT_EQ(e.f.EnteredQuote, "hi");
    }
  }
}

// The change handlers drop colons, semicolons, CR and LF from pasted text, so each box's caption
// holds only the rest.
TEST(HighScoreEntryWindow, PastedSeparatorsAndLineEndsAreDropped) {
  Entry e;
  e.f.namer_Change("A:n;n\r\n");
  e.f.quote_Change(";zub:\nzub");
  EXPECT_EQ(e.f.namer.Caption, "Ann");
  EXPECT_EQ(e.f.quote.Caption, "zubzub");
}

TEST(HighScoreEntryWindow, CancelGivesNobodyWhateverWasTyped) {
  Entry e;
  e.f.namer_Change("Ann");
  e.f.quote_Change("hi");
  e.f.CancelButton_Click();
  EXPECT_EQ(e.f.EnteredName, "Nobody");
  EXPECT_EQ(e.f.EnteredQuote, "zub!");
  EXPECT_FALSE(e.f.Visible);
  EXPECT_FALSE(e.f.Loaded);
}

// Rows are numbered from 1: rows 1 to 10 stand 360 apart from a top of 120, and row 11, the High
// Word row, sits at 3960.
TEST(HighScoreListWindow, DesignAndUnload) {
  FrmHighScore f;
  EXPECT_EQ(f.Caption, "Zub! High Scores!");
  EXPECT_EQ(f.Label1[0].Caption, "1.");
  EXPECT_EQ(f.Label1[9].Caption, "10.");
  EXPECT_EQ(f.lblName[10].Top, 120 + 9 * 360);
  EXPECT_EQ(f.lblquote[11].Left, 6600);
  EXPECT_EQ(f.lblName[11].Top, 3960);
  EXPECT_EQ(f.cmdOK.Caption, "Zub!");
  EXPECT_EQ(f.Label3.Caption, "HighWord:");
  EXPECT_EQ(f.Label2.Caption, "by:");
  f.Load();
  f.sizelabel.Caption = "High Scores for Small Board";
  f.lblName[1].Caption = "Ann";
  f.Visible = true;
  f.cmdOK_Click();
  EXPECT_FALSE(f.Visible);
  EXPECT_FALSE(f.Loaded);
  f.Load();  // loaded afresh: no caption, no rows
  EXPECT_EQ(f.sizelabel.Caption, "");
  EXPECT_EQ(f.lblName[1].Caption, "");
}

// AskInputBox returns the typed text on OK and unloads the box. Cancel, or a box closed without a
// button, returns an empty string even after typing.
TEST(InputBoxModel, AnswersOkCancelAndClose) {
  test::FakeHost host;
  InputBox box;
  host.answer<InputBox>([](InputBox& b) {
    EXPECT_EQ(b.Caption, "Title");
    EXPECT_EQ(b.lblPrompt.Caption, "Line 1\r\nLine 2");
    EXPECT_EQ(b.txtAnswer.Caption, "start");
    b.txtAnswer_Change("Ann: the best");
    b.OKButton_Click();
  });
  EXPECT_EQ(AskInputBox(host, box, "Line 1\r\nLine 2", "Title", "start"), "Ann: the best");
  EXPECT_FALSE(box.Loaded);

  host.answer<InputBox>([](InputBox& b) {
    b.txtAnswer_Change("typed");
    b.CancelButton_Click();
  });
  EXPECT_EQ(AskInputBox(host, box, "p", "t", "x"), "");
  EXPECT_TRUE(box.Cancelled);

  host.answer<InputBox>([](InputBox& b) { b.txtAnswer_Change("typed"); });  // closed some other way
  EXPECT_EQ(AskInputBox(host, box, "p", "t"), "");
}

}  // namespace
}  // namespace zub
