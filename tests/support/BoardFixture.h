#pragma once
// A main window with a hand-made board and dictionary, for tests of play.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "dictionary/WordSort.h"
#include "game/Brel.h"
#include "platform/Cp1252.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace zub::test {

class BoardFixture : public ::testing::Test {
 protected:
  BoardFixture() {
    brel.settings.BackChoice = 1;
    brel.settings.BoardChoice = 3;
    brel.PrepareGame();
    dictionary({"cat", "act", "tac", "zub", "zubwords", "sighing", "dog", "aa", "ox", "bee", "nab"});
    // The tiles as they flash, in the order they are taken.
    brel.changed = [this] {
      for (int i = 0; i < 130; ++i)
        if (brel.Col[static_cast<std::size_t>(i)].Caption == "*" && (taken.empty() || taken.back() != i)) taken.push_back(i);
    };
  }

  void dictionary(std::initializer_list<std::string> words) {
    brel.Dezez.clear();
    for (const auto& w : words) brel.Dezez.add(cp1252::fromUtf8Lossy(w));
    mdlArray::SortDezez(brel.Dezez);
    mdlArray::BuildWordHash(brel.Dezez, brel.WordHash);
  }

  // Columns from the left, each written bottom to top; an upper-case letter is worth 2, a digit
  // after a letter sets its value ("a3"). Everything else on the board becomes filler.
  void board(const std::vector<std::string>& columns) {
    for (Tile& t : brel.Col) {
      t.Caption.clear();
      t.Tag = "0";
      t.BackStyle = 0;
      t.ForeColor = kButtonText;
      t.BackColor = kButtonFace;
    }
    int count = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      int row = 0;
      const std::string& col = columns[c];
      for (std::size_t i = 0; i < col.size(); ++i) {
        if (col[i] == '.') { ++row; continue; }
        Tile& t = brel.Col[c * 13 + static_cast<std::size_t>(row)];
        t.Caption = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(col[i]))));
        int value = std::isupper(static_cast<unsigned char>(col[i])) ? 2 : 1;
        if (i + 1 < col.size() && std::isdigit(static_cast<unsigned char>(col[i + 1]))) value = col[++i] - '0';
        t.Tag = std::to_string(value);
        t.BackStyle = 1;
        ++count;
        ++row;
      }
    }
    brel.game.TileCount = static_cast<std::int16_t>(count);
  }

  void type(const std::string& text) {
    for (char c : text) brel.txtInputWord_KeyPress(static_cast<unsigned char>(c));
  }
  void enter() { brel.txtInputWord_KeyPress(13); }
  void play(const std::string& word) {
    type(word);
    enter();
  }

  // Each column bottom to top, "." for an empty slot.
  std::vector<std::string> columns(int count = 10) const {
    std::vector<std::string> out;
    for (int c = 0; c < count; ++c) {
      std::string col;
      for (int r = 0; r < 13; ++r) {
        const Tile& t = brel.Col[static_cast<std::size_t>(c * 13 + r)];
        col += t.Caption.empty() ? "." : t.Caption;
      }
      while (!col.empty() && col.back() == '.') col.pop_back();
      out.push_back(col);
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  }

  std::vector<int> taken;

  TempFolder folder;
  FakeHost host;
  ScriptedRandom source;
  Randomizer randomizer{source};
  Brel brel{host, randomizer, folder.path()};
};

}  // namespace zub::test
