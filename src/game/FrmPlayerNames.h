#pragma once
// The window that asks two players for their names when two-player mode is switched on.
#include <array>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace zub {

class FrmPlayerNames : public Form {
 public:
  // Stores the names into names[1] and names[2] when it closes by OK, Cancel or Enter.
  explicit FrmPlayerNames(std::array<std::string, 3>& names);

  void OKButton_Click();
  void CancelButton_Click() { OKButton_Click(); }
  // Esc or the close box: the earlier names stay; with none yet, the boxes' names are stored as
  // Cancel stores them, so a two-player game never starts with nameless players.
  void Form_QueryUnload();
  void playernames_GotFocus(int index);
  void playernames_KeyPress(int index, int keyAscii);

  Label OKButton, CancelButton, Label1;
  std::array<Label, 2> playernames;

 private:
  std::array<std::string, 3>& names_;
};

}  // namespace zub
