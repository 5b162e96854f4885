#pragma once
// The main window's model and view over a folder with an English dictionary of the given words,
// on a fake desktop; the view follows every change of the model.
#include <string>

#include "game/Brel.h"
#include "game/Random.h"
#include "game/ui/BrelView.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace zub::test {

struct MainWindowRig {
  explicit MainWindowRig(const std::string& words) {
    folder.write("eng_dict.txt", words);
    source.varied = true;
    brel.changed = [this] { view.sync(); };
  }
  ~MainWindowRig() { brel.changed = nullptr; }
  MainWindowRig(const MainWindowRig&) = delete;
  MainWindowRig& operator=(const MainWindowRig&) = delete;

  TempFolder folder;
  FakeHost host;
  ScriptedRandom source;
  Randomizer random{source};
  Brel brel{host, random, folder.path()};
  BrelView view{brel};
};

}  // namespace zub::test
