#pragma once
// Plays Catena through its window on a room of its own: scripted deals, whole levels of
// hands, and a scratch folder as the current directory so the save file lands there.

#include <QFile>
#include <algorithm>
#include <vector>

#include "catena/catena.h"
#include "common/random.h"
#include "support/gameroom.h"
#include "support/savefile.h"
#include "support/ui.h"

namespace catenatest {

using Codes = std::vector<int>;  // tile codes dealt to positions 1 to 7

// Hands whose chain has 0 to 4 links as dealt.
inline const Codes& chainWith(int links) {
  static const Codes chains[] = {
      {0, 1, 2, 3, 4, 5, 6},  // 1 2, 1 3, 1 4, 2 1, 2 3
      {0, 4, 2, 3, 5, 6, 7},  // 1 2, 2 3, 1 4, 2 1, 2 4
      {0, 4, 8, 1, 3, 5, 6},  // 1 2, 2 3, 3 4, 1 3, 2 1
      {0, 4, 8, 9, 5, 1, 2},  // 1 2, 2 3, 3 4, 4 1, 2 4
      {0, 4, 8, 9, 1, 2, 3},  // 1 2, 2 3, 3 4, 4 1, 1 3
  };
  return chains[links];
}

// The links of the hands of one level that ends at this score: full chains while the
// score is above 30, then ten counted hands of at most 3 links each.
inline std::vector<int> levelWorth(int score) {
  std::vector<int> hands;
  for (; score > 30; score -= 4) hands.push_back(4);
  for (int h = 0; h < 10; ++h) {
    const int n = std::clamp(score, 0, 3);
    hands.push_back(n);
    score -= n;
  }
  return hands;
}

class CatenaTest : public ui::GameRoom<Catena> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    ui::GameRoom<Catena>::SetUp();
  }

  // A later run of the program in the same folder.
  void restart() {
    ui::GameRoom<Catena>::TearDown();
    ui::GameRoom<Catena>::SetUp();
  }

  Catena& c() { return *game; }

  // From the main menu to the options screen.
  void openOptions() { open(c().Frame4); }

  // Clicks a button whose deal puts these codes at positions 1 to 7.
  void deal(const vb::Control& button, const Codes& codes) {
    random.script(vb::drawsFor(codes, catena::kTiles));
    ui::click(button);
    ASSERT_EQ(random.scriptLeft(), 0) << "no deal";
  }

  // NUOVA PARTITA from the options screen under the chosen option.
  void newGame(const Codes& first, bool twoSwaps = false) {
    ui::click(twoSwaps ? c().Optca2 : c().Optca1);
    deal(c().INICAT, first);
    ASSERT_TRUE(c().Frame4BIS.visible());
  }

  // Closes hands of these links; the first must be on the board already. The hand dealt
  // after the last one is `waiting`.
  void play(const std::vector<int>& links, const Codes& waiting = chainWith(0)) {
    for (std::size_t h = 0; h < links.size(); ++h) {
      SCOPED_TRACE(testing::Message() << "hand " << h + 1);
      ASSERT_TRUE(c().Frame4BIS.visible());
      ASSERT_EQ(c().Lll1.caption(), QString::number(links[h]));
      deal(c().nmcat, h + 1 < links.size() ? chainWith(links[h + 1]) : waiting);
    }
  }

  // A new game whose first level ends at this score.
  void endFirstLevelAt(int score, bool twoSwaps = false, const Codes& waiting = chainWith(0)) {
    const std::vector<int> hands = levelWorth(score);
    openOptions();
    newGame(chainWith(hands[0]), twoSwaps);
    play(hands, waiting);
    ASSERT_TRUE(c().Frame4.visible());
    ASSERT_EQ(c().game.SOMMA, score);
  }

  // The tile a chain or reserve position holds, by its picture and its values.
  void expectTile(int p, int code) {
    const auto at = std::size_t(p);
    EXPECT_EQ(c().game.tileAt[at], code) << "position " << p;
    EXPECT_EQ(c().game.sinpos[at], catena::kLeftValues[std::size_t(code)]) << "position " << p;
    EXPECT_EQ(c().game.despos[at], catena::kRightValues[std::size_t(code)]) << "position " << p;
    if (p <= catena::kChain) EXPECT_EQ(c().pictca[p].picture(), c().Picture2[std::size_t(code)]) << "position " << p;
  }

  void writeSaveFile(const QByteArray& bytes) {
    QFile f(Catena::kSaveFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray saveFile() {
    QFile f(Catena::kSaveFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  savefile::ScratchFolder scratch;  // the current directory
};

}  // namespace catenatest
