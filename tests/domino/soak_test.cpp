// Many seeded games through the real table, each move chosen at random among what a
// player may do, whole matches under both scorings and both levels: every game ends
// in one of the three ways, no tile is ever in two places, and the screen agrees with
// the game after every click.

#include <map>
#include <random>

#include "domino/table.h"

using namespace dominotest;
using domino::kTiles;

namespace {

class DominoSoak : public DominoTest {
 protected:
  std::mt19937 rng{20041021};

  void SetUp() override {
    scriptDeal();  // the deal at start-up too, so that a run repeats exactly
    DominoTest::SetUp();
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  bool chance(int percent) { return pick(100) < percent; }

  // The next deal, drawn from the test's own seed.
  void scriptDeal() {
    std::vector<int> perm(kTiles);
    for (int n = 0; n < kTiles; ++n) perm[std::size_t(n)] = n;
    std::shuffle(perm.begin(), perm.end(), rng);
    random.script(vb::drawsFor(perm, kTiles));
  }

  // Every tile in exactly one place, the line whole, the screen as the game stands.
  void checkInvariants() {
    ASSERT_EQ(int(d().FRAME5.visible()) + int(d().Frame5BIS.visible()) + int(menu->visible()), 1);
    ASSERT_GE(g().Wxx, 0);
    ASSERT_LE(g().Wxx, 14);
    ASSERT_GE(g().W2, 1);
    ASSERT_LE(g().W2, 14);

    std::array<int, kTiles> places{};
    int inHand = 0, withComputer = 0;
    for (int k = 1; k <= 14; ++k)
      if (d().domin[k].visible()) {
        ++places[std::size_t(g().mazzodom[std::size_t(k)])];
        ++inHand;
      }
    for (int s = domino::kFirstComputerSlot; s <= domino::kLastComputerSlot; ++s)
      if (g().fuoridom[std::size_t(s)] == 0) {
        ++places[std::size_t(g().mazzodom[std::size_t(s)])];
        ++withComputer;
      }
    for (int p = 0; p < domino::kPositions; ++p) {
      const int picture = g().pictureAt(p);
      if (p < g().vm || p > g().vmx) {
        ASSERT_EQ(picture, domino::kNoPicture) << p;
        continue;
      }
      ASSERT_GE(picture, 0);
      ASSERT_LT(picture, domino::kPictures);
      ++places[std::size_t(g().mazzodom[std::size_t(picture % kTiles)])];
    }
    for (int n = 0; n < kTiles; ++n) ASSERT_EQ(places[std::size_t(n)], 1) << "tile " << n;
    ASSERT_EQ(inHand, 14 - g().Wxx);
    ASSERT_EQ(withComputer, 14 - g().W2);
    ASSERT_EQ(g().vmx - g().vm + 1, 1 + g().Wxx + g().W2 - 1);
    const std::vector<Tile> tiles = line();
    for (std::size_t i = 1; i < tiles.size(); ++i) ASSERT_EQ(tiles[i - 1].right, tiles[i].left) << "at " << i;
    ASSERT_EQ(tiles.front().left, g().a0);
    ASSERT_EQ(tiles.back().right, g().b0);
    if (g().vm == domino::kCentre && g().vmx == domino::kCentre) {
      // nothing laid since the deal
      ASSERT_EQ(d().lesx.borderColor(), domino::kGrey);
      ASSERT_EQ(d().ledx.borderColor(), domino::kGrey);
    }

    if (!d().Frame5BIS.visible()) return;
    // the counters agree with a recount of the hands
    const domino::Counts mine = domino::countValues(g().held(d().handShown()));
    std::vector<Tile> theirs;
    for (const domino::Candidate& c : g().computerHand()) theirs.push_back(c.tile);
    const domino::Counts computers = domino::countValues(theirs);
    for (int v = 0; v < 7; ++v) {
      ASSERT_EQ(d().peddom[v].caption(), QString::number(mine[std::size_t(v)])) << v;
      ASSERT_EQ(d().peddom[7 + v].caption(), QString::number(computers[std::size_t(v)])) << v;
      const bool open = v == g().a0 || v == g().b0;
      ASSERT_EQ(d().peddom[v].backColor(), open ? domino::kOpenBack : vb::kWhite) << v;
    }
    ASSERT_EQ(d().domcont1.caption(), QString::number(14 - g().Wxx));
    ASSERT_EQ(d().domcont2.caption(), QString::number(14 - g().W2));
    for (int k = 1; k <= 14; ++k) {
      ASSERT_EQ(d().LEF[k].visible(), d().domin[k].visible()) << k;
      ASSERT_EQ(d().RIGHT[k].visible(), d().domin[k].visible()) << k;
    }
    const Turn now = turn();
    expectLine();
    if (now.over) {
      const QString result = d().NUOVAPARDOM.caption();
      ASSERT_TRUE(result == "HAI VINTO" || result == "HAI PERSO" || result == "UN PARI") << result.toStdString();
      ASSERT_FALSE(now.passa);
      ASSERT_FALSE(now.scelta);
      ASSERT_EQ(now.buttons, domino::kIdle);  // nothing to play any more
    } else {
      ASSERT_FALSE(now.passa && now.scelta);
      if (!now.scelta) {
        // the player's turn: PASSA exactly when no tile fits
        ASSERT_EQ(g().j2 == 0, !domino::holdsFit(g().held(d().handShown()), g().a0, g().b0));
        ASSERT_EQ(now.passa, g().j2 == 0);
        ASSERT_EQ(now.buttons, now.passa ? domino::kIdle : domino::kPlayable);
      } else {
        ASSERT_EQ(now.buttons, domino::kIdle);
      }
    }
  }

  // The end frames after a tile was laid at the end where the line grew: that end
  // yellow, the other grey.
  void expectLaidAt(int vmBefore) {
    const bool left = g().vm < vmBefore;
    ASSERT_EQ(d().lesx.borderColor(), left ? domino::kLaid : domino::kGrey);
    ASSERT_EQ(d().ledx.borderColor(), left ? domino::kGrey : domino::kLaid);
  }

  // The end frames after the computer's turn: orange when the player cannot move, else
  // red when the computer passed and yellow at the end it laid at.
  void expectComputersFrames(bool laid, int vmBefore) {
    if (g().j2 == 0) {
      ASSERT_EQ(d().lesx.borderColor(), domino::kStuck);
      ASSERT_EQ(d().ledx.borderColor(), domino::kStuck);
    } else if (laid) {
      expectLaidAt(vmBefore);
    } else {
      ASSERT_EQ(d().lesx.borderColor(), domino::kPassed);
      ASSERT_EQ(d().ledx.borderColor(), domino::kPassed);
    }
  }

  // A click that must not play: the game stays as it was.
  void clickThatPlaysNothing(vb::CommandButton& b) {
    const auto before = g().line;
    const int laid = g().Wxx;
    ui::click(b);
    ASSERT_EQ(g().line, before);
    ASSERT_EQ(g().Wxx, laid);
  }

  // A move of the scroll bar by its arrows or its track.
  void scroll() {
    auto* bar = static_cast<QWidget*>(d().HScrolldom.widget());
    const QPoint at(chance(50) ? 4 : bar->width() - 4, bar->height() / 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, chance(70) ? at : QPoint(bar->width() / 2 + pick(21) - 10, at.y()));
  }

  struct Tally {
    std::map<std::string, int> ends;  // "player out", "computer out", "blocked"
    std::map<std::string, int> matches;
    std::map<std::string, int> byOptions;  // games ended under each level and scoring
    int games = 0, abandoned = 0;
  } tally;

  void recordEnd() {
    ++tally.games;
    ++tally.byOptions[std::string(d().Opdom4.value() ? "esperto" : "principiante") +
                      (d().Opdom1.value() ? ", per partita" : ", per pedina")];
    if (g().Wxx == 14)
      ++tally.ends["player out"];
    else if (g().W2 == 14)
      ++tally.ends["computer out"];
    else
      ++tally.ends["blocked"];
    if (g().Wxx != 14 && g().W2 != 14) {
      // blocked: decided by the tiles left
      const char* expected = g().Wxx > g().W2 ? "HAI VINTO" : g().W2 > g().Wxx ? "HAI PERSO" : "UN PARI";
      ASSERT_EQ(d().NUOVAPARDOM.caption(), expected);
      ASSERT_EQ(d().lesx.borderColor(), domino::kStuck);
    }
  }

  // One action of a player at the table or on the options screen.
  void act() {
    if (menu->visible()) {
      open(d().FRAME5);
      return;
    }
    if (d().FRAME5.visible()) {
      if (chance(30)) ui::click(chance(50) ? d().Opdom1 : d().Opdom2);
      if (chance(30)) ui::click(chance(50) ? d().Opdom3 : d().Opdom4);
      if (chance(5)) {
        ui::click(d().MENUDOM);
        return;
      }
      ui::click(d().giocodom);
      return;
    }
    if (d().NUOVAPARDOM.visible()) {
      if (d().FINEDOM.backColor() == domino::kFineOver) {
        ++tally.matches[d().Opdom1.value() ? "per partita" : "per pedina"];
        if (chance(50)) ui::click(d().NUOVAPARDOM);  // only the labels again
        scriptDeal();
        ui::click(d().FINEDOM);
        return;
      }
      scriptDeal();
      ui::click(chance(95) ? d().NUOVAPARDOM : d().FINEDOM);
      return;
    }
    if (pick(1000) < 3) {
      ++tally.abandoned;
      scriptDeal();
      ui::click(d().FINEDOM);
      return;
    }
    if (chance(10)) {
      scroll();
      return;
    }
    std::vector<vb::CommandButton*> shown;
    for (int k = 1; k <= 14; ++k)
      if (d().domin[k].visible()) shown.insert(shown.end(), {&d().LEF[k], &d().RIGHT[k]});
    if (d().Commdomban.enabled()) {
      if (chance(20) && !shown.empty()) return clickThatPlaysNothing(*shown[std::size_t(pick(int(shown.size())))]);
      const int laid = g().W2, vm = g().vm;
      const bool stuck = d().lesx.borderColor() == domino::kStuck;
      ui::click(d().Commdomban);
      if (g().W2 == laid && !stuck) ASSERT_FALSE(d().NUOVAPARDOM.visible()) << "blocked without the player's pass";
      expectComputersFrames(g().W2 != laid, vm);
      if (d().NUOVAPARDOM.visible()) recordEnd();
      return;
    }
    if (d().passadomban.enabled()) {
      if (chance(20) && !shown.empty()) return clickThatPlaysNothing(*shown[std::size_t(pick(int(shown.size())))]);
      const vb::Colour left = d().lesx.borderColor(), right = d().ledx.borderColor();
      ui::click(d().passadomban);
      // a pass leaves the frames alone
      ASSERT_EQ(d().lesx.borderColor(), left);
      ASSERT_EQ(d().ledx.borderColor(), right);
      return;
    }
    // a tile that fits, at an end it fits; now and then a try that does not
    std::vector<vb::CommandButton*> fitting, wrong;
    for (int k = 1; k <= 14; ++k) {
      if (!d().domin[k].visible()) continue;
      const Tile t = g().slot(k);
      (domino::layAt(domino::End::Left, t, g().a0) != domino::Lay::None ? fitting : wrong).push_back(&d().LEF[k]);
      (domino::layAt(domino::End::Right, t, g().b0) != domino::Lay::None ? fitting : wrong).push_back(&d().RIGHT[k]);
    }
    ASSERT_FALSE(fitting.empty()) << "the player's turn with nothing to play and PASSA disabled";
    if (chance(15) && !wrong.empty()) return clickThatPlaysNothing(*wrong[std::size_t(pick(int(wrong.size())))]);
    const int vm = g().vm;
    ui::click(*fitting[std::size_t(pick(int(fitting.size())))]);
    expectLaidAt(vm);
    if (d().NUOVAPARDOM.visible()) recordEnd();
  }
};

TEST_F(DominoSoak, SeededGamesPlayedToTheirEndKeepEveryTileInOnePlace) {
  const int kGames = 600;
  for (int step = 0; tally.games < kGames; ++step) {
    ASSERT_LT(step, kGames * 80) << "the games do not end";
    act();
    if (HasFatalFailure()) {
      ADD_FAILURE() << "at step " << step;
      return;
    }
    checkInvariants();
    if (HasFatalFailure()) {
      ADD_FAILURE() << "after step " << step;
      return;
    }
  }
  EXPECT_GT(tally.ends["player out"], 0);
  EXPECT_GT(tally.ends["computer out"], 0);
  EXPECT_GT(tally.ends["blocked"], 0);
  EXPECT_GT(tally.matches["per partita"], 0);
  EXPECT_GT(tally.matches["per pedina"], 0);
  EXPECT_GT(tally.abandoned, 0);
  EXPECT_EQ(tally.byOptions.size(), 4u);  // both levels under both scorings
  std::printf("%d games: %d player out, %d computer out, %d blocked; %d + %d matches; %d abandoned\n", tally.games,
              tally.ends["player out"], tally.ends["computer out"], tally.ends["blocked"], tally.matches["per partita"],
              tally.matches["per pedina"], tally.abandoned);
}

}  // namespace
