#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Brel.h"
#include "platform/FileIO.h"
#include "records/FoundWords.h"
#include "records/SaveFile.h"
#include "records/SettingsFile.h"
#include "support/FakeHost.h"
#include "support/FinishesWithin.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool isFifo(const fs::path& p) {
  std::error_code ec;
  return fs::is_fifo(fs::symlink_status(p, ec));
}

// A started game in its own folder; the settings differ from the defaults in two values.
struct Game {
  Game() {
    source.varied = true;
    folder.write(kSettingsFile, "0\r\n0\r\n0\r\n0\r\n30\r\n0\r\n5\r\n3\r\n1\r\n1\r\n");
    folder.write("eng_dict.txt", "cat\r\nzub\r\nwords\r\n");
    host.answer<FrmHighScore>([this](FrmHighScore& f) {
      for (std::size_t i = 1; i <= 11; ++i)
        shownList.push_back(f.lblName[i].Caption + ":" + f.lblScore[i].Caption + ";" + f.lblquote[i].Caption);
    });
  }

  test::TempFolder folder;
  test::FakeHost host;
  test::ScriptedRandom source;
  Randomizer randomizer{source};
  Brel brel{host, randomizer, folder.path()};
  std::vector<std::string> shownList;
  std::optional<SaveFileRead> saveRead;
};

// A named pipe where the game reads or appends to a file is taken at once for a file that cannot
// be opened: nothing waits for a writer or a reader that never comes.
TEST(FileRead, ANamedPipeInAFilesPlaceTakesTheRoadOfAnUnopenableFile) {
  struct Case {
    const char* file;
    std::function<void(Game&)> act;  // after the start-up
    std::function<void(const Game&)> check;
  };
  const std::vector<Case> cases = {
      {kSettingsFile, [](Game&) {},
       [](const Game& g) {
         EXPECT_TRUE(g.brel.Visible);
         EXPECT_EQ(g.brel.settings.SoundChoice, 1);  // the defaults
         EXPECT_EQ(g.brel.settings.SaveDezez, 0);
         EXPECT_TRUE(g.host.messages.empty());
       }},
      {"eng_dict.txt", [](Game&) {},
       [](const Game& g) {
         ASSERT_EQ(g.host.messages.size(), 2u);
         EXPECT_EQ(g.host.messages[0].text, "You are missing the required dictionary file :eng_dict.txt");
         EXPECT_EQ(g.host.endCalls, 1);
       }},
      {"scores.zub", [](Game& g) { g.brel.mnuHighScore_Click(); },
       [](const Game& g) {
         std::vector<std::string> defaults(10, "None:0;zub!");
         defaults.push_back("None:4;zub");
         EXPECT_EQ(g.shownList, defaults);
       }},
      {kFoundWordsFile, [](Game& g) { g.brel.LogFoundWord("cat"); },
       [](const Game& g) {
         EXPECT_TRUE(g.brel.Visible);
         EXPECT_TRUE(g.host.messages.empty());
       }},
      {kSaveFile,
       [](Game& g) {
         g.brel.mnuLoadGame_Click();  // only a plain file counts as a saved game
         SavedGame saved;             // the reader, should a pipe turn up after that check
         g.saveRead = ReadSaveFile(g.folder.path(), saved);
       },
       [](const Game& g) {
         EXPECT_TRUE(g.host.messages.empty());
         EXPECT_EQ(g.saveRead, SaveFileRead::Missing);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto game = std::make_shared<Game>();
    fs::remove(game->folder / c.file);
    ASSERT_EQ(::mkfifo((game->folder / c.file).c_str(), 0644), 0);
    if (!test::finishesWithin(5s, [game, act = c.act] {
          game->brel.Form_Load();
          act(*game);
        })) {
      ADD_FAILURE() << "blocked on the pipe";
      continue;
    }
    c.check(*game);
    EXPECT_TRUE(isFifo(game->folder / c.file)) << "the pipe was written over";
  }
}

// The shared reader, the writer and the found-words log refuse whatever is not a plain file,
// however it got there.
TEST(FileRead, OnlyPlainFilesAreReadWrittenOrAppendedTo) {
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> kinds = {
      {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }},
  };
  for (const auto& [kind, make] : kinds) {
    SCOPED_TRACE(kind);
    auto folder = std::make_shared<test::TempFolder>();
    make(*folder / kFoundWordsFile);
    const fs::path path = *folder / kFoundWordsFile;
    const auto before = fs::symlink_status(path).type();
    auto status = std::make_shared<ReadStatus>();
    auto text = std::make_shared<std::string>("stale");
    auto written = std::make_shared<bool>(true);
    if (!test::finishesWithin(5s, [=] {
          *status = readFileHead(path, 64, *text);
          *written = writeFileAtomically(path, "new");
          LogFoundWord(folder->path(), "cat");
        })) {
      ADD_FAILURE() << "blocked";
      continue;
    }
    EXPECT_EQ(*status, ReadStatus::OpenFailed);
    EXPECT_TRUE(text->empty()) << text->size() << " bytes read";
    EXPECT_FALSE(*written);
    EXPECT_EQ(fs::symlink_status(path).type(), before);
    EXPECT_FALSE(folder->exists(std::string(kFoundWordsFile) + ".tmp"));
  }
}

}  // namespace
}  // namespace zub
