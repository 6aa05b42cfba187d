// The game is killed at seeded random moments while it buys and wins. Each time the save opens,
// and every price that it holds as paid is matched by what it bought.
#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/store/store.h"
#include "support/child_game.h"
#include "support/world.h"
#include "world/challenge/event_properties.h"
#include "world/keys.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;
using Reading = std::map<std::string, Json>;
using Commands = std::vector<std::string>;

constexpr int kKillsPerJourney = 100;
constexpr int kCash = 500'000;
constexpr int kDiamonds = 100;
constexpr char kClock[] = "2030-01-15T10:00:00";
/// Seconds in the garage after a kill, to see that it opens and stays up.
constexpr float kReopenSeconds = 0.5f;

/// A saved key as the playtest's `get` shows it: null when missing.
Json Saved(const std::string& key) {
  const SavedValue* value = SystemOf<Store>().Find(key);
  return value ? std::visit([](const auto& v) { return Json(v); }, *value) : Json();
}

/// A saved counter, which is 0 while missing.
int Count(const Json& value) {
  return value.is_null() ? 0 : value.get<int>();
}

Commands operator+(Commands a, const Commands& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

/// Commands for the playtest tool, with readings of some saved keys at the places that matter.
class Journey {
 public:
  Journey(std::string scene, std::vector<std::string> watched)
      : scene(std::move(scene)), watched(std::move(watched)) {}

  void Add(const Commands& more) { lines.insert(lines.end(), more.begin(), more.end()); }

  /// Reads every watched key here, and gives the number of the reading.
  int Look() {
    looks.push_back(lines.size());
    for (const std::string& key : watched) {
      lines.push_back("get " + key);
    }
    return static_cast<int>(looks.size()) - 1;
  }

  bool IsLook(std::size_t line) const { return lines[line].starts_with("get "); }

  /// One reading, from the answers of an uninterrupted run.
  Reading At(const std::vector<Json>& answers, int look) const {
    Reading values;
    for (std::size_t key = 0; key < watched.size(); ++key) {
      values[watched[key]] = answers.at(looks.at(look) + key).at("value");
    }
    return values;
  }

  const std::string scene;
  const std::vector<std::string> watched;
  Commands lines;
  std::vector<std::size_t> looks;  ///< Where each reading begins.
};

class KilledGameTest : public WorldTest {
 protected:
  /// A save with a full wallet, as a visit to the world leaves it; and the starter of a time trial.
  void SetUp() override {
    Enter([] {
      Prefs::SetInt(keys::kCash, kCash);
      Prefs::SetInt(keys::kDiamond, kDiamonds);
    });
    for (const Ref<world::EventProperties>& starter :
         GameObject::FindAll<world::EventProperties>()) {
      if (starter->eventType == world::kTimeTrial && starter->eventNo == "0") {
        starterPose = starter->transform().GetPose();
      }
    }
    session = nullptr;
    fs::copy_file(saveDir.Path() / "save.db", prepared.Path() / "save.db");
  }

  ChildGame Start(const std::string& scene) {
    for (const fs::directory_entry& entry : fs::directory_iterator(saveDir.Path())) {
      fs::remove_all(entry.path());
    }
    fs::copy_file(prepared.Path() / "save.db", saveDir.Path() / "save.db");
    return StartOnSave(scene);
  }

  ChildGame StartOnSave(const std::string& scene) {
    return ChildGame({"--save-dir", saveDir.Path(), "--scene", scene, "--clock", kClock}, gameLog);
  }

  std::string GameLog() const {
    std::stringstream text;
    text << std::ifstream(gameLog).rdbuf();
    return text.str();
  }

  /// Plays the whole journey on the prepared save, and gives the answers and how long each took.
  std::vector<Json> Play(const Journey& journey) {
    ChildGame game = Start(journey.scene);
    std::vector<Json> answers;
    durations.clear();
    for (const std::string& line : journey.lines) {
      const auto start = std::chrono::steady_clock::now();
      answers.push_back(game.Do(line));
      durations.push_back(std::chrono::steady_clock::now() - start);
      EXPECT_TRUE(answers.back().at("ok").get<bool>()) << line << ": " << answers.back();
    }
    EXPECT_TRUE(game.Quit()) << GameLog();
    return answers;
  }

  /// Plays the journey again and again on the prepared save, and kills the game during one of its
  /// commands, chosen at random, at a random moment of the time that the command took in `Play`.
  /// `check` then reads the save as the kill left it, and the game must open it in the garage.
  void KillAtRandom(const Journey& journey, std::uint64_t seed,
                    const std::function<void()>& check) {
    std::vector<std::size_t> moves;
    for (std::size_t line = 0; line < journey.lines.size(); ++line) {
      if (!journey.IsLook(line)) {
        moves.push_back(line);
      }
    }
    Rng rng(seed);
    for (int kill = 0; kill < kKillsPerJourney && !HasFailure(); ++kill) {
      const std::size_t during = rng.Pick(moves);
      const Seconds after(rng.Range(0, static_cast<float>(durations[during].count())));
      SCOPED_TRACE(fmt::format("kill {}, {:.6f} s into \"{}\", line {}", kill, after.count(),
                               journey.lines[during], during + 1));
      {
        ChildGame game = Start(journey.scene);
        for (std::size_t line = 0; line < during; ++line) {
          game.Do(journey.lines[line]);
        }
        game.Send(journey.lines[during]);
        std::this_thread::sleep_for(after);
        ASSERT_TRUE(game.Kill()) << GameLog();
      }
      {
        const Runtime runtime(options.runtime);
        ASSERT_FALSE(fs::exists(saveDir.Path() / "save.db.damaged"));
        ASSERT_EQ(log.warnings, std::vector<std::string>());
        check();
      }
      ChildGame game = StartOnSave("MainGarage");
      game.Do(fmt::format("wait {}", kReopenSeconds));
      const Json state = game.Do("state");
      EXPECT_TRUE(game.Quit());
      EXPECT_EQ(state.at("scene"), "MainGarage");
      EXPECT_EQ(state.at("errors"), 0);
      EXPECT_EQ(GameLog().find("warning: "), std::string::npos) << GameLog();
    }
  }

  Pose starterPose;
  TempDir prepared;
  TempDir scratch;
  const std::string gameLog = scratch.Path() / "log";
  std::vector<Seconds> durations;  ///< Of each command in the last `Play`.
};

/// What a purchase buys, and which wallet pays for it.
struct Purchase {
  Commands commands;
  std::string good;
  std::string wallet;
};

/// Single frames, in which kills fall more often than in longer waits: they follow a purchase or a
/// win, where a price or a prize saved apart from its goods would show.
Commands FrameByFrame() {
  constexpr int kFrames = 8;
  return Commands(kFrames, fmt::format("wait {}", Runtime::kFrameSeconds));
}

Commands Pay() {
  return Commands{"tap ConfirmationAskCustomization", "wait 0.8", "tap ConfirmYes"} +
         FrameByFrame() + Commands{"wait 1"};
}

Commands PickHue(float across) {
  return {fmt::format("press OnSetHueDown {} 0.5", across), "wait 0.05", "release OnSetHueDown",
          "wait 0.1"};
}

TEST_F(KilledGameTest, APurchaseIsSavedWholeOrNotAtAll) {
  const std::string first = kFirstCarID;
  const std::string second = "131";
  const std::string third = "138";  // For diamonds.
  const std::vector<Purchase> purchases = {
      {Commands{"wait 1", "tap OpenUpgrade", "wait 1", "tap UpgradeEngine"} + FrameByFrame() +
           Commands{"wait 0.5"},
       first + car_keys::kCurrentEngineLevel, keys::kCash},
      {Commands{"tap UpgradeEngine"} + FrameByFrame() + Commands{"wait 0.5"},
       first + car_keys::kCurrentEngineLevel, keys::kCash},
      {Commands{"tap UpgradeTurbo"} + FrameByFrame() + Commands{"wait 0.5"},
       first + car_keys::kCurrentTurboLevel, keys::kCash},
      {Commands{"tap BackButton", "wait 1.5", "tap rightArrow", "wait 0.8", "tap BuyCar",
                "wait 0.8", "tap ConfirmYes"} +
           FrameByFrame() + Commands{"wait 0.8"},
       second, keys::kCash},
      {Commands{"tap ClosePurchased", "wait 1", "tap OpenLeds", "wait 1.2"} + PickHue(0.3f) + Pay(),
       second + car_keys::kCarLedEnabled, keys::kCash},
      {Commands{"tap OpenPaint", "wait 1", "tap OpenFullPaint", "wait 1.2"} + PickHue(0.6f) + Pay(),
       second + car_keys::kCurrentBodyColor, keys::kCash},
      {Commands{"tap BackButton", "wait 1", "tap BackButton", "wait 1.5"} +
           Commands(7, "tap rightArrow") +
           Commands{"wait 0.8", "tap BuyCar", "wait 0.8", "tap ConfirmYes"} + FrameByFrame(),
       third, keys::kDiamond},
  };
  const std::vector<std::string> wallets = {keys::kCash, keys::kDiamond};
  std::vector<std::string> watched = wallets;
  for (const Purchase& purchase : purchases) {
    if (std::ranges::find(watched, purchase.good) == watched.end()) {
      watched.push_back(purchase.good);
    }
  }
  Journey journey("MainGarage", watched);
  journey.Look();
  for (const Purchase& purchase : purchases) {
    journey.Add(purchase.commands);
    journey.Look();
  }

  // An uninterrupted run makes each purchase, and so tells what each value of a good has cost.
  const std::vector<Json> answers = Play(journey);
  ASSERT_FALSE(HasFailure());
  struct Worth {
    Json value;
    std::map<std::string, int> paid;  ///< By wallet.
  };
  std::map<std::string, std::vector<Worth>> worths;
  std::map<std::string, std::map<std::string, int>> paid;  // By good, then by wallet.
  const auto note = [&](const Reading& reading) {
    for (const auto& [key, value] : reading) {
      std::vector<Worth>& known = worths[key];
      const auto same = std::ranges::find(known, value, &Worth::value);
      if (same == known.end()) {
        known.push_back({value, paid[key]});
      } else {
        EXPECT_EQ(same->paid, paid[key]) << key << " came back to " << value;
      }
    }
  };
  const Reading start = journey.At(answers, 0);
  Reading before = start;
  note(before);
  for (std::size_t step = 0; step < purchases.size(); ++step) {
    const Purchase& purchase = purchases[step];
    SCOPED_TRACE(fmt::format("purchase {} of {}", step + 1, purchase.good));
    const Reading after = journey.At(answers, static_cast<int>(step) + 1);
    ASSERT_NE(after.at(purchase.good), before.at(purchase.good));
    for (const std::string& wallet : wallets) {
      const int price = before.at(wallet).get<int>() - after.at(wallet).get<int>();
      if (wallet == purchase.wallet) {
        ASSERT_GT(price, 0);
        paid[purchase.good][wallet] += price;
      } else {
        ASSERT_EQ(price, 0);
      }
    }
    note(after);
    before = after;
  }

  KillAtRandom(journey, 11, [&] {
    std::map<std::string, int> left;
    for (const std::string& wallet : wallets) {
      left[wallet] = start.at(wallet).get<int>();
    }
    for (const auto& [key, known] : worths) {
      if (std::ranges::find(wallets, key) != wallets.end()) {
        continue;
      }
      const Json value = Saved(key);
      const auto found = std::ranges::find(known, value, &Worth::value);
      ASSERT_NE(found, known.end()) << key << " holds " << value << ", which no purchase leaves";
      for (const auto& [wallet, amount] : found->paid) {
        left[wallet] -= amount;
      }
    }
    for (const std::string& wallet : wallets) {
      EXPECT_EQ(Saved(wallet), left[wallet]) << wallet << " against what it has bought";
    }
  });
}

TEST_F(KilledGameTest, AWonPrizeIsPaidOnceOrNotAtAll) {
  const std::string level = world::saved::StarterLevel(world::kTimeTrial, "0");
  Journey journey("Freeroam",
                  {keys::kCash, level, world::saved::kTotalWin, keys::kCountMissionFinish});
  journey.Look();
  const Vec3 at = starterPose.position + kUp * 0.3f;
  journey.Add({"wait 1", fmt::format("place {} {} {} 0", at.x, at.y, at.z), "wait 0.7",
               "tap ButtonStartEvent", "wait 4"});
  const std::size_t started = journey.lines.size();
  journey.Add(Commands{"state", "autopilot 120"} + FrameByFrame());
  const int won = journey.Look();
  // In steps, so that as many kills fall while the results count up as during the drive.
  journey.Add(Commands(14, "wait 0.5"));
  const int counted = journey.Look();
  journey.Add({"tap FinishedContinue", "wait 2"});

  // An uninterrupted run wins, and shows the fee and the prize.
  const std::vector<Json> answers = Play(journey);
  ASSERT_FALSE(HasFailure());
  const Json& challenge = answers.at(started).at("challenge");
  ASSERT_TRUE(challenge.is_object()) << "no challenge started";
  ASSERT_EQ(answers.at(started + 1).at("result"), "won");
  const int fee = challenge.at("loseCash").get<int>();
  const int prize = challenge.at("winCash").get<int>();
  ASSERT_GT(prize, 0);
  const Reading start = journey.At(answers, 0);
  const int cash = start.at(keys::kCash).get<int>();
  const auto rise = [&start](const std::string& key, const Json& value) {
    return Count(value) - Count(start.at(key));
  };
  // The prize is paid at the win, and once more as the league bonus when the count-up ends.
  const Reading atWin = journey.At(answers, won);
  ASSERT_EQ(rise(level, atWin.at(level)), 1);
  ASSERT_EQ(rise(keys::kCountMissionFinish, atWin.at(keys::kCountMissionFinish)), 0);
  ASSERT_EQ(atWin.at(keys::kCash), cash - fee + prize);
  const Reading atCount = journey.At(answers, counted);
  ASSERT_EQ(rise(keys::kCountMissionFinish, atCount.at(keys::kCountMissionFinish)), 1);
  ASSERT_EQ(atCount.at(keys::kCash), cash - fee + 2 * prize);

  KillAtRandom(journey, 12, [&] {
    const int wins = rise(level, Saved(level));
    const int bonuses = rise(keys::kCountMissionFinish, Saved(keys::kCountMissionFinish));
    ASSERT_TRUE(wins == 0 || wins == 1) << wins;
    EXPECT_EQ(rise(world::saved::kTotalWin, Saved(world::saved::kTotalWin)), wins)
        << "the win is booked with its level";
    ASSERT_LE(bonuses, wins);
    const int saved = Prefs::GetInt(keys::kCash);
    if (wins == 0) {
      // The fee reaches the save with the next saving of the wallet, whenever that comes.
      EXPECT_TRUE(saved == cash || saved == cash - fee) << saved;
    } else {
      EXPECT_EQ(saved, cash - fee + prize * (1 + bonuses));
    }
  });
}

}  // namespace
}  // namespace test
