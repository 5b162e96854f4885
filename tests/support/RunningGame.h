#pragma once
// The game as the program starts it, over a folder with a small English dictionary and the given
// settings, its main window shown on the platform the run asked for.
#include "app/GameApp.h"
#include "records/SettingsFile.h"
#include "support/OnTheScreen.h"
#include "support/TempFolder.h"

namespace zub::test {

struct RunningGame {
  explicit RunningGame(const Settings& settings = {}) {
    folder.write("eng_dict.txt", "cat\r\ndog\r\n");
    folder.write("zubwords.ini", SettingsText(settings, settings.DiffChoice));
    started = app.start();
  }
  // Started, and shown at the ratio asked for: a run meant for a scaled screen must not pass unscaled.
  bool shownAsAsked() {
    if (!started) return false;
    app.host().pause(0);
    return app.brelView().devicePixelRatioF() == askedRatio();
  }
  TempFolder folder;
  GameApp app{folder.path()};
  bool started = false;
};

}  // namespace zub::test
