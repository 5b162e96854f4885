/*
 * Checks the help window: its two topic lists, the exact text each topic number shows, which list
 * keeps a selection, its centred placement and its reset on each showing, and the hotkeys card it
 * opens. The fixture marks the window loaded and runs Form_Load itself. The click helpers set a
 * list's index before calling its click handler, as a real click would.
 */
#include <gtest/gtest.h>

#include "support/FakeHost.h"
#include "windows/FrmHelp.h"
#include "windows/HelpTopics.h"

namespace zub {
namespace {

// 15360 by 11520 twips with no frame.
const ScreenTwips kScreen{1024 * 15, 768 * 15, 0, 0};

struct HelpWindow : ::testing::Test {
  test::FakeHost host;
  FrmHelp help{host, [] { return kScreen; }};

  HelpWindow() {
    help.Loaded = true;
    help.Form_Load();
  }
  void clickList1(int row) {
    help.List1.ListIndex = row;
    help.List1_Click();
  }
  void clickList2(int row) {
    help.List2.ListIndex = row;
    help.List2_Click();
  }
};

TEST_F(HelpWindow, ListsHoldTheTopicsInOrder) {
  EXPECT_EQ(help.List1.List, (std::vector<std::string>{"How to Play", "  Difficulty Levels", "  Zub! Attack", "  Scoring",
                                                       "  Bonus", "  Two Player Mode", "  Bonus Word", "  High Scores"}));
  EXPECT_EQ(help.List2.List,
            (std::vector<std::string>{"Options/Settings", "  Languages", "  Font Size", "  Timed Game", "  Players",
                                      "  Backgrounds", "  Sounds", "  Vowels", "  Dictionary", "  Latest Version!"}));
  // Neither list starts with a selection, and the text starts empty.
  EXPECT_EQ(help.List1.ListIndex, -1);
  EXPECT_EQ(help.List2.ListIndex, -1);
  EXPECT_EQ(help.Text1.Caption, "");
  EXPECT_EQ(help.Caption, "Zub! Instructions!");
}

TEST_F(HelpWindow, TextsReadExactly) {
  // A few whole texts, spelling and spacing as the game has always shown them.
  help.helper(3);
  EXPECT_EQ(help.Text1.Caption,
            "Scoring is designed to reward long words and using hard letters. Each purple letter is worth 3 black "
            "letters, and each Blue letter is worth 2 black letters. For Example, these two words are equivalent: zub = "
            "3+1+2 = 6 =  1+1+1+1+1+1 = sounds. The score of the word is the calculated thusly, a 6 point word gives a "
            "score of (6-2)^2 = 4^2 = 16. The least a word can be worth is 1 point but the most is unlimited.");
  help.helper(5);
  EXPECT_EQ(help.Text1.Caption,
            "The players take turns with the starting player randomly assigned.\r\nThe current player, who's name is "
            "highlighted in green, finds and plays a word. If the player cannot find any words, he or she passes. The "
            "game is over when there are no more letters or When both players pass consecutively.");
  help.helper(6);
  EXPECT_EQ(help.Text1.Caption,
            "When a High Score is achieved, a bonus word (worth triple points) will be generated for the very next new "
            "game started. The word is indicated below the board when you start the new game. If you forget the bonus "
            "word, just click where the last word is displayed.");
  help.helper(17);
  // Longer texts are checked by one telling piece only.
  EXPECT_NE(help.Text1.Caption.find("This will helpy correct differences"), std::string::npos);
  help.helper(2);
  EXPECT_NE(help.Text1.Caption.find("when the board is completly cleared of letters.\r\nA bonus is given"),
            std::string::npos);
}

TEST_F(HelpWindow, ParagraphsAndEmptyTopics) {
  // Topics 0 to 7 and 11 to 19 have text; every other number, including those out of range, clears
  // Text1, and exactly six topics hold a CRLF paragraph break.
  for (std::int16_t topic = -2; topic <= 21; ++topic) {
    help.Text1.Caption = "stale";
    help.helper(topic);
    const bool hasText = (topic >= 0 && topic <= 7) || (topic >= 11 && topic <= 19);
    EXPECT_EQ(!help.Text1.Caption.empty(), hasText) << topic;
    const bool twoParagraphs = topic == 2 || topic == 4 || topic == 5 || topic == 11 || topic == 13 || topic == 14;
    EXPECT_EQ(help.Text1.Caption.find("\r\n") != std::string::npos, twoParagraphs) << topic;
  }
  // Each stored topic text uses only CR, LF and printable ASCII, so none of it depends on a code
  // page.
  for (const HelpTopic& t : helpTopics())
    for (char c : std::string(t.text)) EXPECT_TRUE(c == '\r' || c == '\n' || (c >= ' ' && c <= '~')) << t.number;
}

TEST_F(HelpWindow, OneListSelectedAtATime) {
  clickList1(2);
  EXPECT_EQ(help.Text1.Caption.substr(0, 24), "Zub! Attack is a possibl");
  // Clicking one list shows that list's topic and clears the other list's selection.
  clickList2(1);
  EXPECT_EQ(help.Text1.Caption.substr(0, 27), "10 Languages are available.");
  EXPECT_EQ(help.List1.ListIndex, -1);
  EXPECT_EQ(help.List2.ListIndex, 1);
  clickList1(0);
  EXPECT_EQ(help.Text1.Caption.substr(0, 15), "Connect letters");
  EXPECT_EQ(help.List2.ListIndex, -1);
  clickList2(0);  // Options/Settings has no text of its own
  EXPECT_EQ(help.Text1.Caption, "");
  EXPECT_EQ(help.List1.ListIndex, -1);
}

TEST_F(HelpWindow, OpensCentredAndAfreshEachTime) {
  // (15360 - 6180) / 2 = 4590 and (11520 - 6900) / 2 = 2310.
  EXPECT_EQ(help.Left, (1024 * 15 - 6180) / 2);
  EXPECT_EQ(help.Top, (768 * 15 - 6900) / 2);
  clickList1(4);
  // Showing again clears the selection and text left by the earlier click.
  help.ShowModal();  // the fake desktop closes it again at once
  EXPECT_EQ(help.List1.ListIndex, -1);
  EXPECT_EQ(help.Text1.Caption, "");
  EXPECT_EQ(host.timesShown<FrmHelp>(), 1);
}

TEST_F(HelpWindow, HotKeysPutsTheCardWhereTheWindowStood) {
  // The scripted answer runs while the window is shown, moving it before pressing the hotkeys
  // button.
  host.answer<FrmHelp>([](FrmHelp& h) {
    h.Left = 1234;  // moved by the player
    h.Top = 567;
    h.Command1_Click();
  });
  help.ShowModal();
  // The hotkeys button closes the help window and opens the card where the help window stood at
  // that moment.
  EXPECT_FALSE(help.Loaded);
  EXPECT_FALSE(help.Visible);
  FrmHotkeys& card = help.frmHotkeys;
  EXPECT_TRUE(card.Visible);
  EXPECT_EQ(host.timesShown<FrmHotkeys>(), 1);
  EXPECT_EQ(card.Left, 1234);
  EXPECT_EQ(card.Top, 567);

  help.Left = 3000;
  help.Top = 2000;
  // Once the card is closed, pressing the button again takes the help window's new position
  // instead of keeping the old one.
  card.cmdOK_Click();
  EXPECT_FALSE(card.Loaded);
  help.Command1_Click();
  EXPECT_EQ(card.Left, 3000);
  EXPECT_EQ(card.Top, 2000);
}

TEST(HotkeysCard, RowsColoursAndCentredButton) {
  test::FakeHost host;
  // A 90 by 450 frame is given so the card's button placement must count the outer width.
  FrmHelp help(host, [] { return ScreenTwips{15360, 11520, 90, 450}; });
  FrmHotkeys& card = help.frmHotkeys;
  EXPECT_EQ(card.Caption, "Hotkeys and Commands");
  const char* keys[] = {"Enter Word", "Clear Word", "   Give   Up", "Back Up", "  F8  Key",
                        "Save Game",  " F2  Key",   "  Esc  Key",   "Two Players"};
  const VbColor colours[] = {0x000000, 0xFF0000, 0xFF00FF};
  // Each row owns two labels, the key at 2*row and its description at 2*row+1, rows 600 twips
  // apart from 840, with colours cycling by row % 3.
  for (int row = 0; row < FrmHotkeys::kRows; ++row) {
    const Label& key = card.scorelet[static_cast<std::size_t>(2 * row)];
    const Label& text = card.scorelet[static_cast<std::size_t>(2 * row + 1)];
    EXPECT_EQ(key.Caption, keys[row]);
    EXPECT_EQ(key.ForeColor, colours[row % 3]) << row;
    EXPECT_EQ(key.Top, 840 + 600 * row);
    EXPECT_EQ(text.Top, key.Top);
    EXPECT_EQ(key.Left, 120);
    EXPECT_EQ(text.Left, 960);
    EXPECT_EQ(key.BackColor, 0xE0E0E0u);
  }
  // Index 11 is the description of row 5, Save Game.
  EXPECT_EQ(card.scorelet[11].Caption, "Saves the game to a file.  Only one game can be saved at any time.");
  card.Show();
  EXPECT_EQ(card.cmdOK.Caption, "Zub!");
  // (5085 + 90 - 1095) / 2 = 2040.
  EXPECT_EQ(card.cmdOK.Left, (5085 + 90 - 1095) / 2);  // centred across the card's outer width
}

}  // namespace
}  // namespace zub
