/*
 * Appends what the game reports to lists or adds it to counters, and answers its questions about
 * the language from two flags that a test sets. Nothing here clears a list or a counter, so they
 * run on for as long as the object lives.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/services/JavaSide.h"

namespace game {

/// Remembers what the game has told the app around it. A share stays open until the test completes it.
struct RecordingJavaSide final : JavaSide {
  std::vector<std::string> events;
  /// As "Level_1_2".
  std::vector<std::string> levelsStarted;
  std::vector<std::string> levelsFailed;
  std::vector<std::string> levelsFinished;
  int shares = 0;
  int ratings = 0;
  int cleanUps = 0;
  // With both flags false, neither form of Chinese is reported.
  bool simplifiedChinese = false;
  bool traditionalChinese = false;

  // Matches the whole name exactly; for how often an event came, count it in `events`, which keeps
  // repeats.
  bool reported(std::string_view event) const { return std::ranges::find(events, event) != events.end(); }

  // Copies the text, since a view need not outlive the call.
  void reportEvent(std::string_view name) override { events.emplace_back(name); }
  void startLevel(std::string_view level) override { levelsStarted.emplace_back(level); }
  void failLevel(std::string_view level) override { levelsFailed.emplace_back(level); }
  void finishLevel(std::string_view level) override { levelsFinished.emplace_back(level); }
  void rateUs() override { ++ratings; }
  void doBeforeKillProcess() override { ++cleanUps; }
  bool isSimplifiedChinese() override { return simplifiedChinese; }
  bool isTraditionalChinese() override { return traditionalChinese; }
  void share() override { ++shares; }
};

}  // namespace game
