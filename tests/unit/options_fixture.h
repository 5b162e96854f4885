/*
 * Sets up the settings window for tests. The fixture owns the temporary folder, which starts with
 * a one-word English dictionary, and it also owns a fake host, the Settings and GameState the
 * window edits, and a shell that records opened files. context() binds each callback to append its
 * name to calls, some of them with the state they saw. The reload and download hooks let a test
 * choose the outcome.
 */
#pragma once
// A settings window over a temp program folder, with every call back into the main window
// recorded in order.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "options/FrmOptions.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace zub::test {

// Records the paths the window asks to open, in order, instead of opening them.
class RecordingShell : public ShellOpen {
 public:
  void open(const std::filesystem::path& file) override { opened.push_back(file); }
  std::vector<std::filesystem::path> opened;
};

struct OptionsFixture {
  // With the English dictionary present, language 0 counts as installed, so opening the window
  // raises no download question.
  OptionsFixture() { folder.write("eng_dict.txt", "cat\r\n"); }

  OptionsContext context() {
    OptionsCallbacks cb;
    cb.PaintBackground = [this] { calls.push_back("PaintBackground"); };
    // Logs the player mode as the toggle finds it, which is before any change.
    cb.TwoPlayerToggle = [this] {
      calls.push_back(game.TwoPlayer ? "TwoPlayerToggle(TwoPlayer=1)" : "TwoPlayerToggle(TwoPlayer=0)");
    };
    cb.SaveSettings = [this] {
      calls.push_back("SaveSettings");
      // A copy is taken so a test can compare what was saved with the final settings.
      saved = settings;
    };
    cb.ApplyTimedMode = [this] { calls.push_back("ApplyTimedMode"); };
    cb.LayoutBoard = [this] { calls.push_back("LayoutBoard"); };
    cb.LoadDezez = [this] {
      calls.push_back("LoadDezez(LangIndex=" + std::to_string(settings.LangIndex) + ")");
      // The reload returns true unless a hook is set. A hook that returns false stands for a
      // reload after which the window is closed.
      return reload ? reload() : true;
    };
    // Every request is logged, even when there is no hook. Without a hook the download fails.
    cb.DownloadFile = [this](const std::string& url, const std::filesystem::path& into, std::int64_t maxBytes) {
      downloads.push_back({url, into});
      return download ? download(url, into, maxBytes) : false;
    };
    return OptionsContext{host, settings, game, folder.path(), "http://zub.example", std::move(cb), shell};
  }

  // The window as the Settings menu leaves it just before it shows.
  std::unique_ptr<FrmOptions> open() {
    auto form = std::make_unique<FrmOptions>(context());
    form->SetFromSettings();
    form->Form_Activate();
    // Loaded and Visible are set by hand because nothing is shown. Tests read them to see whether
    // OK or Cancel closed the window.
    form->Loaded = form->Visible = true;
    return form;
  }

  TempFolder folder;
  FakeHost host;
  Settings settings;
  GameState game;
  RecordingShell shell;
  std::vector<std::string> calls;
  // Holds default settings until SaveSettings runs.
  Settings saved;  // the settings as SaveSettings saw them
  std::function<bool()> reload;
  std::function<bool(const std::string&, const std::filesystem::path&, std::int64_t maxBytes)> download;
  struct Download {
    std::string url;
    std::filesystem::path folder;
  };
  std::vector<Download> downloads;
};

}  // namespace zub::test
