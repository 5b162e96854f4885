/*
 * Provides the fixed table of 18 instruction topics, each a number, a list item and a text. It is
 * built once, as a function-local static on the first call, and every call returns the same array
 * by reference. FrmHelp fills its first list with numbers below 10 and its second with the rest,
 * then looks the text up by number. Sub-items start with two blanks, so they sit indented under
 * the unindented headings 0 and 10.
 */
#include "windows/HelpTopics.h"

namespace zub {

// The numbers run 0 to 7 and 10 to 19, with no 8 or 9, and each run must stay consecutive in array
// order, because FrmHelp turns list index i into topic i or i + 10. The declared size must match
// the entries: too many fails to compile, and too few leaves default entries that FrmHelp's loops
// would still visit. Adjacent literals join at compile time, and "\r\n" starts a new line in the
// multi-line text box. Topic 10's text is empty, so choosing "Options/Settings" clears the text
// box.
const std::array<HelpTopic, 18>& helpTopics() {
  // The texts are the game's own words, kept exactly as they have always read.
  static const std::array<HelpTopic, 18> topics{{
    {0, "How to Play",
     "Connect letters in any direction to form a word. When you find a valid word, the letters are removed with the letters from above falling down. Longer words and use of harder letters results in higher scores. Bonuses are given for removing most or all of the letters. Valid words are 3 letters or longer, except for Old English which has such a small dictionary that 2 letters words are allowed."},
    {1, "  Difficulty Levels",
     "There are 4 difficulty levels. The harder levels have more hard letters and less vowels, but give better bonuses. Zub!KillMe is the most difficult level. It is rare to clear the board on this level."},
    {2, "  Zub! Attack",
     "Zub! Attack is a possibly infinite mode of play. You begin with 7 rows of letters on the large board, with letters falling from above once every 5 seconds, increasing in frequency until a letter is dropped every half-second. Dezez are removed by typing them in box or clicking on them and pressing the <Enter> button, as normal. The game ends when a letter is dropped on a column that is already full, when the <Give Up> button is pressed, or when the board is completly cleared of letters." "\r\n" "A bonus is given for removing a large number of letters, with higher bonuses given based on Difficulty Levels and the number of total letters removed, with an added bonus for clearing the board."},
    {3, "  Scoring",
     "Scoring is designed to reward long words and using hard letters. Each purple letter is worth 3 black letters, and each Blue letter is worth 2 black letters. For Example, these two words are equivalent: zub = 3+1+2 = 6 =  1+1+1+1+1+1 = sounds. The score of the word is the calculated thusly, a 6 point word gives a score of (6-2)^2 = 4^2 = 16. The least a word can be worth is 1 point but the most is unlimited."},
    {4, "  Bonus",
     "Bonuses are given for removing all or almost all of the letters and are scaled for each difficulty level." "\r\n" "Additionally, a timed game gives a bonus based on time, difficulty level, and number of letters removed."},
    {5, "  Two Player Mode",
     "The players take turns with the starting player randomly assigned." "\r\n" "The current player, who's name is highlighted in green, finds and plays a word. If the player cannot find any words, he or she passes. The game is over when there are no more letters or When both players pass consecutively."},
    {6, "  Bonus Word",
     "When a High Score is achieved, a bonus word (worth triple points) will be generated for the very next new game started." " " "The word is indicated below the board when you start the new game. If you forget the bonus word, just click where the last word is displayed."},
    {7, "  High Scores",
     "High Score Lists are kept for each board size for both timed and untimed games. And one High score list is kept for two player games."},
    {10, "Options/Settings",
     ""},
    {11, "  Languages",
     "10 Languages are available. To load a language, set the language to the desired one and press <Reload Dictionary>." "\r\n" "All installed dictionaries appear in bold. If a selected dictionary is not installed, you will be prompted with the option of downloading it from the internet."},
    {12, "  Font Size",
     "There are 3 Font Sizes, that also include larger sizing of the board. If you're having trouble reading the letters, just use a larger font size."},
    {13, "  Timed Game",
     "In single player mode, this enables a timer that keeps track of how long a game lasts." "\r\n" "In two player mode, this enables a timer that limits how long each player can take on a turn. The turnlength is set in the text box below the Players selection."},
    {14, "  Players",
     "One or two player games may be selected." "\r\n" "A time limit can be set for two player turn times if 'Timed Game' is also turned on."},
    {15, "  Backgrounds",
     "There are 10 backgrounds from which to choose, or you may select for a Random background to be chosen when each new game is started."},
    {16, "  Sounds",
     "This enables all sounds for the game. Sounds can make game play more interesting, as there are certain words that cause sounds to be played."},
    {17, "  Vowels",
     "The number of vowels can be adjusted up or down slightly using the Vowels Slider on the Settings Page. This will helpy correct differences in the Random Number Generators on different systems that cause too few or too many vowels to be displayed."},
    {18, "  Dictionary",
     "The currently used dictionary can be modified by clicking <Edit Dictionary> on the Settings page. Be sure to add words in the correct alphabetical order. Then, you can reload the dictionary by clicking the <Reload> button. It takes a while, so let it finish before you exit that page."},
    {19, "  Latest Version!",
     "You can check for updated versions of Zub!words by selecting 'Info/About' from the Menu and clicking the text that reads 'Check for Updates'. If there is an update, you will be prompted and given the option to download it. After downloading it, Zub!words will close. Simply restart Zub!words to begin playing with the updated version."},
  }};
  // The reference stays valid for the rest of the program, so callers such as FrmHelp loop over it
  // directly without copying.
  return topics;
}

}  // namespace zub
