#pragma once
// Plays video poker through the real window: scripted deals, whole series of hands,
// and a scratch folder as the current directory so the save file lands there.

#include <QFile>
#include <array>
#include <vector>

#include "common/random.h"
#include "support/gameroom.h"
#include "support/savefile.h"
#include "support/ui.h"
#include "videopoker/videopoker.h"

namespace vptest {

using Cards = std::vector<int>;

// Card numbers by value (0 ace .. 12 king) and colour (1 red, 2 yellow, 3 cyan, 4 green).
constexpr int c(int value, int colour) { return (colour - 1) * 13 + value; }
constexpr int kJoker = 52;

// Hands worth a known number of points when kept as dealt.
const Cards kNulla = {c(0, 1), c(2, 2), c(4, 3), c(6, 4), c(9, 1)};           // -1
const Cards kCoppia = {c(1, 1), c(1, 2), c(4, 3), c(6, 4), c(9, 1)};          // 0
const Cards kDoppia = {c(1, 1), c(1, 2), c(4, 1), c(4, 2), c(6, 4)};          // 2
const Cards kTris = {c(1, 1), c(1, 2), c(1, 3), c(6, 4), c(9, 1)};            // 4
const Cards kPokerissimo = {c(11, 1), c(11, 2), c(11, 3), c(11, 4), kJoker};  // 18

// Hands of a series whose points add up to the given total.
inline std::vector<Cards> handsWorth(int total, int count) {
  std::vector<Cards> hands;
  for (; total >= 4; total -= 4) hands.push_back(kTris);
  if (total == 3) hands.insert(hands.end(), {kTris, kNulla});
  if (total == 2) hands.push_back(kDoppia);
  if (total == 1) hands.insert(hands.end(), {kDoppia, kNulla});
  for (; total < 0; ++total) hands.push_back(kNulla);
  while (int(hands.size()) < count) hands.push_back(kCoppia);
  return hands;
}

class VideoPokerTest : public ui::GameRoom<VideoPoker> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    GameRoom::SetUp();
  }

  VideoPoker& vp() { return *game; }

  // From the main menu to the video poker menu screen.
  void openMenu() { open(vp().Frame3); }

  // Clicks a button whose deal puts these cards at the first deck positions.
  void deal(vb::CommandButton& button, const Cards& cards) {
    random.script(vb::drawsFor(cards, 53));
    ui::click(button);
  }

  // Plays the hands of a series as dealt; the first is on the table already. The deal
  // after the last hand ends the series and puts `waiting` on the hidden table.
  void playSeries(const std::vector<Cards>& hands, const Cards& waiting) {
    for (std::size_t h = 0; h < hands.size(); ++h) {
      SCOPED_TRACE(testing::Message() << "hand " << h + 1);
      ASSERT_TRUE(vp().Frame3BIS.visible());
      ASSERT_FALSE(vp().Framecen.visible());
      ui::click(vp().Command3);
      deal(vp().Command1, h + 1 < hands.size() ? hands[h + 1] : waiting);
    }
  }

  // A new game whose first series of nine hands ends at this score.
  void endFirstSeriesAt(int score, const Cards& waiting = kCoppia) {
    const std::vector<Cards> hands = handsWorth(score - 10, 9);
    ASSERT_EQ(hands.size(), 9u);
    openMenu();
    deal(vp().Command8, hands[0]);
    playSeries(hands, waiting);
    ASSERT_TRUE(vp().Framecen.visible());
    ASSERT_EQ(vp().dot, score);
  }

  void writeSaveFile(const QByteArray& bytes) {
    QFile f(QStringLiteral("videopoker.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray saveFile() {
    QFile f(QStringLiteral("videopoker.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  savefile::ScratchFolder scratch;  // the current directory
};

}  // namespace vptest
