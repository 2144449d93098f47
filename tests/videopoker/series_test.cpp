/*
 * Tests the course of a video poker game through the real window with scripted deals. They cover
 * the first deal and the deck it draws, marking cards and drawing their replacements, scoring and
 * the lit payout rows, and the length of a series. They also cover the panel after a series with
 * its score and balance, continuing, leaving through the menu or ending the game, and the cap on
 * the score. The scores traced here follow one pattern: a new game starts at 10, continuing or
 * loading takes 5 off, and the balance is the end score minus the score before those 5 were taken.
 */
#include <set>

#include "table.h"
#include "videopoker/videopokerrules.h"

using namespace vptest;
using videopoker::kDarkBlue;
using videopoker::kKept;
using videopoker::kLightBlue;
using videopoker::kMarked;

namespace {

class Series : public VideoPokerTest {
 protected:
  // The rows of the payout table that are lit.
  std::vector<int> litRows() {
    std::vector<int> rows;
    vp().segn.forEach([&rows](int k, vb::PictureBox& marker) {
      if (marker.visible()) rows.push_back(k);
    });
    return rows;
  }
  // Each of the five card pictures must be the Picture1 image of the card number at that position.
  void expectHandShows(const Cards& cards) {
    for (int k = 0; k < 5; ++k) EXPECT_EQ(vp().Pict[k].picture(), vp().Picture1[std::size_t(cards[std::size_t(k)])]) << k;
  }
  // The panel after a series: score in Label5, balance in Label6, with scoring turned off.
  void expectPanel(const char* score, const char* balance) {
    EXPECT_TRUE(vp().Frame3.visible());
    EXPECT_TRUE(vp().Framecen.visible());
    EXPECT_FALSE(vp().Frame3BIS.visible());
    EXPECT_EQ(visibleScreens(), 1);
    EXPECT_EQ(vp().Label5.caption(), score);
    EXPECT_EQ(vp().Label6.caption(), balance);
    EXPECT_FALSE(vp().Command3.enabled());
  }
};

// Before any deal the hold buttons in Command2 have no custom pointer; they get the hand pointer
// once a hand is dealt.
TEST_F(Series, StartsWithNoGameAndTheHandOnItsButtons) {
  EXPECT_EQ(vp().dot2, 0);
  EXPECT_EQ(vp().dot3, 0);
  for (vb::CommandButton* b : {&vp().Command1, &vp().Command3, &vp().Command4, &vp().Command5, &vp().Command7, &vp().Command8,
                               &vp().Command9, &vp().MENUVP}) {
    EXPECT_TRUE(b->customPointer()) << b->caption().toStdString();
    EXPECT_EQ(b->mouseIcon(), vb::Pointer::Hand) << b->caption().toStdString();
  }
  vp().Command2.forEach([](int, vb::CommandButton& b) { EXPECT_FALSE(b.customPointer()); });

  openMenu();
  EXPECT_TRUE(vp().Frame3.visible());
  // The panel is not on screen before any series has been played.
  EXPECT_EQ(ui::shown(vp().Framecen), nullptr);
  EXPECT_NE(ui::shown(vp().Command8), nullptr);
  EXPECT_NE(ui::shown(vp().Command9), nullptr);

  ui::click(vp().Command8);
  EXPECT_TRUE(vp().Frame3BIS.visible());
  EXPECT_EQ(visibleScreens(), 1);
  // A new game starts at 10 points.
  EXPECT_EQ(vp().Label2.caption(), "10");
  EXPECT_TRUE(vp().Command3.enabled());
  EXPECT_FALSE(vp().Command1.enabled());
  EXPECT_TRUE(litRows().empty());
  vp().Command2.forEach([](int, vb::CommandButton& b) {
    EXPECT_NE(ui::shown(b), nullptr);
    EXPECT_TRUE(b.customPointer());
    EXPECT_EQ(b.mouseIcon(), vb::Pointer::Hand);
  });
  // 52 different cards of the 53: at most one joker, maybe none.
  const std::set<int> deck(vp().mazzovp.begin(), vp().mazzovp.begin() + 52);
  EXPECT_EQ(deck.size(), 52u);
  EXPECT_LE(*deck.rbegin(), 52);
  // The value and colour arrays agree, position by position, with the card in the deck.
  for (int p = 0; p < 52; ++p) {
    EXPECT_EQ(vp().valmanovp[std::size_t(p)], videopoker::cardValue(vp().mazzovp[std::size_t(p)]));
    EXPECT_EQ(vp().semanovp[std::size_t(p)], videopoker::cardColour(vp().mazzovp[std::size_t(p)]));
  }
}

TEST_F(Series, SegnaTogglesOnceAClickAndTheMarkedCardsTakeTheReplacementsInOrder) {
  // 2, K, 2, 9, 5 in hand; 2, 5, A, 3, 4 to replace with.
  const Cards first = {c(1, 1), c(12, 2), c(1, 2), c(8, 3), c(4, 4), c(1, 3), c(4, 1), c(0, 1), c(2, 2), c(3, 3)};
  openMenu();
  deal(vp().Command8, first);
  expectHandShows(first);

  // Three clicks mark, unmark and mark again, so card 1 ends up marked.
  ui::click(vp().Command2[1]);
  EXPECT_EQ(vp().Frame1[1].backColor(), kMarked);
  ui::click(vp().Command2[1]);
  EXPECT_EQ(vp().Frame1[1].backColor(), kKept);
  ui::click(vp().Command2[1]);
  ui::click(vp().Command2[3]);
  EXPECT_EQ(vp().Frame1[3].backColor(), kMarked);

  ui::click(vp().Command3);
  // 2, 2, 2, 5, 5: a full house, the three twos dark and the fives light.
  EXPECT_EQ(vp().Pict[1].picture(), vp().Picture1[std::size_t(c(1, 3))]);
  EXPECT_EQ(vp().Pict[3].picture(), vp().Picture1[std::size_t(c(4, 1))]);
  EXPECT_EQ(litRows(), std::vector<int>{videopoker::kFull});
  const vb::Colour frames[] = {kDarkBlue, kDarkBlue, kDarkBlue, kLightBlue, kLightBlue};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(vp().Frame1[k].backColor(), frames[k]) << k;
    EXPECT_EQ(ui::shown(vp().Command2[k]), nullptr) << k;
  }
  // 10 + 7 = 17: the full house scores 7 here.
  EXPECT_EQ(vp().dot, 17);
  EXPECT_EQ(vp().Label2.caption(), "10");  // until the next deal
  EXPECT_FALSE(vp().Command3.enabled());
  EXPECT_TRUE(vp().Command1.enabled());

  // All five marked: positions 0 to 4 take deck positions 5 to 9.
  const Cards second = {c(0, 1), c(2, 2), c(4, 3), c(6, 4), c(9, 1), c(5, 1), c(5, 2), c(5, 3), c(5, 4), kJoker};
  deal(vp().Command1, second);
  // The score shown takes the 17 only at the next deal.
  EXPECT_EQ(vp().Label2.caption(), "17");
  EXPECT_TRUE(litRows().empty());
  // Every frame is back to kKept after the deal, and clicking each one marks all five.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(vp().Frame1[k].backColor(), kKept);
    ui::click(vp().Command2[k]);
  }
  ui::click(vp().Command3);
  // The new hand is four sixes and the joker, a pokerissimo: 17 + 18 = 35.
  expectHandShows({second.begin() + 5, second.end()});
  EXPECT_EQ(litRows(), std::vector<int>{videopoker::kPokerissimo});
  EXPECT_EQ(vp().dot, 35);
}

TEST_F(Series, FirstSeriesHasNineHandsEveryLaterOneTenAndThePanelShowsTheBalance) {
  openMenu();
  const std::vector<Cards> first = handsWorth(3, 9);
  const std::vector<Cards> second = handsWorth(1, 10);
  deal(vp().Command8, first[0]);
  playSeries(first, second[0]);
  // 10 + 3 = 13, and the balance 3 is 13 - 10.
  expectPanel("13", "3");
  EXPECT_TRUE(vp().Command4.enabled());
  EXPECT_TRUE(vp().Command7.enabled());

  ui::click(vp().Command4);
  EXPECT_TRUE(vp().Frame3BIS.visible());
  EXPECT_EQ(visibleScreens(), 1);
  // Continuing takes 5 off the 13.
  EXPECT_EQ(vp().Label2.caption(), "8");
  EXPECT_TRUE(vp().Command3.enabled());
  EXPECT_FALSE(vp().Command1.enabled());
  expectHandShows(second[0]);
  vp().Command2.forEach([](int, vb::CommandButton& b) { EXPECT_NE(ui::shown(b), nullptr); });

  playSeries(second, kCoppia);
  // The second series is doppia then nulla (2 - 1) plus eight coppie, so 8 + 1 = 9. The balance of
  // -4 is 9 against 13.
  expectPanel("9", "-4");
}

TEST_F(Series, ContinuaWithFivePointsIsRefused) {
  endFirstSeriesAt(5);
  ui::click(vp().Command4);
  EXPECT_EQ(vp().Command4.picture(), VideoPoker::CONTPOK2);
  EXPECT_EQ(vp().Command7.picture(), VideoPoker::SALVPOK2);
  EXPECT_FALSE(vp().Command4.enabled());
  EXPECT_FALSE(vp().Command7.enabled());
  EXPECT_EQ(vp().dot, 5);
  // The refusal leaves the panel as it was: 5 points, a balance of 5 - 10 = -5.
  expectPanel("5", "-5");
}

TEST_F(Series, ContinuaWithSixPointsPlaysOnAndAHandThatLeavesNothingEndsTheGame) {
  endFirstSeriesAt(6, kNulla);
  ui::click(vp().Command4);
  // 6 - 5 = 1, and the nulla's -1 then brings the score to 0, which ends the game.
  EXPECT_EQ(vp().dot, 1);
  EXPECT_EQ(vp().Label2.caption(), "1");

  ui::click(vp().Command3);
  EXPECT_EQ(vp().dot, 0);
  // The balance of -6 is 0 against the 6 this series started from.
  expectPanel("0", "-6");
  EXPECT_EQ(vp().Label2.caption(), "0");
  EXPECT_FALSE(vp().Command1.enabled());
  EXPECT_FALSE(vp().Command4.enabled());
  EXPECT_EQ(vp().Command4.picture(), VideoPoker::CONTPOK1);
  EXPECT_FALSE(vp().Command7.enabled());
  EXPECT_EQ(vp().Command7.picture(), VideoPoker::SALVPOK2);
  EXPECT_EQ(litRows(), std::vector<int>{videopoker::kManoNulla});  // on the hidden table
  // Command4 is off, so the press changes nothing and the panel stays.
  ui::click(vp().Command4);
  EXPECT_TRUE(vp().Framecen.visible());

  // A new game clears the lit rows and puts both panel buttons back on, with their first pictures.
  ui::click(vp().Command8);
  EXPECT_TRUE(litRows().empty());
  EXPECT_EQ(vp().Label2.caption(), "10");
  EXPECT_TRUE(vp().Command4.enabled());
  EXPECT_EQ(vp().Command4.picture(), VideoPoker::CONTPOK1);
  EXPECT_TRUE(vp().Command7.enabled());
  EXPECT_EQ(vp().Command7.picture(), VideoPoker::SALVPOK1);
}

TEST_F(Series, MenuFromThePanelLeavesNoSeriesToContinue) {
  endFirstSeriesAt(8);
  ui::click(vp().MENUVP);
  EXPECT_TRUE(menu->visible());
  EXPECT_FALSE(vp().Framecen.visible());
  EXPECT_EQ(visibleScreens(), 1);

  openMenu();
  EXPECT_TRUE(vp().Frame3.visible());
  // After leaving through the menu, the menu screen offers no continue or save button.
  EXPECT_EQ(ui::shown(vp().Command4), nullptr);
  EXPECT_EQ(ui::shown(vp().Command7), nullptr);
  ui::click(vp().Command8);
  EXPECT_EQ(vp().dot, 10);
  EXPECT_EQ(vp().Label2.caption(), "10");
}

TEST_F(Series, TerminaAbandonsTheGameFromEitherTableState) {
  openMenu();
  // Ending the game gives the same screen whether the hand was only dealt or already scored.
  for (bool scored : {false, true}) {
    SCOPED_TRACE(scored ? "hand scored" : "hand dealt");
    deal(vp().Command8, kTris);
    if (scored) ui::click(vp().Command3);
    ui::click(vp().Command5);
    EXPECT_TRUE(vp().Frame3.visible());
    EXPECT_FALSE(vp().Framecen.visible());
    EXPECT_EQ(visibleScreens(), 1);
    EXPECT_FALSE(vp().Command3.enabled());
    EXPECT_TRUE(litRows().empty());
  }
}

TEST_F(Series, TheScoreStopsAtTheLargestValueTheSaveFileHolds) {
  openMenu();
  deal(vp().Command8, kPokerissimo);
  vp().dot = 32760;
  ui::click(vp().Command3);
  // 32760 + 18 would be 32778. The score stops at 32767, the largest signed 16-bit value that the
  // two-byte save can hold.
  EXPECT_EQ(vp().dot, 32767);
  deal(vp().Command1, kPokerissimo);
  ui::click(vp().Command3);
  EXPECT_EQ(vp().dot, 32767);
  EXPECT_EQ(vp().Label2.caption(), "32767");
}

}  // namespace
