// The options screen and the table: the start-up, the way in and out, how the controls
// lie, and the player's turn: drawing, exchanging, letting go, selecting, swapping and
// laying melds.

#include "table.h"

using namespace ramtest;
using ramino::kMeldFrame;
using ramino::kNormalFrame;
using ramino::kSelectedFrame;

namespace {

constexpr vb::Colour N = kNormalFrame, S = kSelectedFrame, Y = kMeldFrame;

TEST_F(RaminoTest, StartUpValuesAndCursors) {
  EXPECT_EQ(m().ComRAM1, 0);
  EXPECT_EQ(m().ply1, 0);
  EXPECT_EQ(r().PRAMC.caption(), "0");
  EXPECT_EQ(r().PRAMH.caption(), "0");
  EXPECT_EQ(m().scambram[1], ramino::kNoSlot);
  EXPECT_EQ(m().scambram[2], ramino::kNoSlot);
  EXPECT_FALSE(r().frame6.visible());
  EXPECT_FALSE(r().Frame6bis.visible());
  EXPECT_TRUE(r().Opram2.value());
  EXPECT_FALSE(r().Opram1.value());
  for (const vb::CommandButton* b : {&r().GIOCORAM, &r().MENURAM, &r().mazzoram, &r().tavoloram, &r().ramturncom, &r().ramlas,
                                     &r().Continuaramino, &r().ALTRORAM, &r().ramesc, &r().scambiaram}) {
    EXPECT_TRUE(b->customPointer());
    EXPECT_EQ(b->mouseIcon(), vb::Pointer::Hand);
  }
  // the card buttons take the pointing hand from the deal
  for (int p = 0; p < 9; ++p) {
    EXPECT_TRUE(r().ramCom[p].customPointer());
    EXPECT_EQ(r().ramCom[p].mouseIcon(), vb::Pointer::Hand);
  }
  EXPECT_TRUE(r().VScrollram1.customPointer());
  EXPECT_EQ(r().VScrollram1.mouseIcon(), vb::Pointer::Grab);
  for (const vb::OptionButton* op : {&r().Opram1, &r().Opram2}) {
    EXPECT_TRUE(op->customPointer());
    EXPECT_EQ(op->mouseIcon(), vb::Pointer::Arrow);
  }
  // nothing of the table exists before the player first opens it
  EXPECT_EQ(r().Frame6bis.widget(), nullptr);
  EXPECT_EQ(r().ramin[0].widget(), nullptr);
}

TEST_F(RaminoTest, GiocoShowsTheStartUpDealAndMenuGoesBack) {
  open(r().frame6);
  EXPECT_NE(ui::shown(r().Picram), nullptr);
  ui::click(r().MENURAM);
  EXPECT_FALSE(r().frame6.visible());
  EXPECT_TRUE(menu->visible());
  EXPECT_EQ(visibleScreens(), 1);

  play();
  EXPECT_FALSE(r().frame6.visible());
  EXPECT_EQ(visibleScreens(), 1);
  EXPECT_NE(ui::shown(r().ramesc), nullptr);
  const std::vector<int> dealt = deck::deal(kPlayerWins);
  for (int p = 0; p < 9; ++p) EXPECT_EQ(slot(p), Ramino::ramcar(dealt[std::size_t(p)])) << p;
  EXPECT_EQ(r().cartatr.picture(), face("6b"));
  EXPECT_EQ(r().PicRAM3.picture(), QStringLiteral(":/ramino/dorso.png"));
  expectState(State::AwaitingDraw);
  EXPECT_EQ(frames(), std::vector<vb::Colour>(9, N));
  // nothing of the computer, no history, no result
  for (const vb::Control* c : {static_cast<const vb::Control*>(&r().avvram), static_cast<const vb::Control*>(&r().ramcomp),
                               static_cast<const vb::Control*>(&r().visualram), static_cast<const vb::Control*>(&r().rampar),
                               static_cast<const vb::Control*>(&r().ramvin), static_cast<const vb::Control*>(&r().ramper),
                               static_cast<const vb::Control*>(&r().Ramfr[9]), static_cast<const vb::Control*>(&r().Frame19b)})
    EXPECT_EQ(ui::shown(*c), nullptr);
  EXPECT_EQ(r().VScrollram1.minimum(), 0);
  EXPECT_EQ(r().VScrollram1.maximum(), 0);
  EXPECT_EQ(m().dt, 23);
}

TEST_F(RaminoTest, ControlsLieWhereThePlayerFindsThem) {
  play();
  // every card face shows whole inside its one-pixel border
  for (const vb::PictureBox* place : {&r().ramin[0], &r().ramin[8], &r().cartatr, &r().PicRAM3}) {
    ASSERT_NE(place->widget(), nullptr);
    const QPixmap& card = vb::pixmapOf(place->picture());
    EXPECT_EQ(card.size(), QSize(40, 59));
    EXPECT_EQ(place->widget()->size(), card.size() + QSize(2, 2));
  }
  // every picture fits its button, every caption its control
  for (const vb::CommandButton* b : {&r().ramCom[0], &r().ramlas, &r().scambiaram}) {
    ASSERT_NE(b->widget(), nullptr);
    const QSize picture = vb::pixmapOf(b->picture()).size();
    EXPECT_FALSE(picture.isEmpty());
    EXPECT_LE(picture.width(), b->widget()->width());
    EXPECT_LE(picture.height(), b->widget()->height());
  }
  EXPECT_EQ(vb::pixmapOf(Ramino::rampul2).size(), QSize(37, 15));
  for (const vb::Control* c : {static_cast<const vb::Control*>(&r().mazzoram), static_cast<const vb::Control*>(&r().tavoloram),
                               static_cast<const vb::Control*>(&r().ramturncom), static_cast<const vb::Control*>(&r().ramesc),
                               static_cast<const vb::Control*>(&r().ALTRORAM), static_cast<const vb::Control*>(&r().Lscarram),
                               static_cast<const vb::Control*>(&r().PRAMC)}) {
    ASSERT_NE(c->widget(), nullptr) << c->caption().toStdString();
    EXPECT_LE(QFontMetrics(vb::toQFont(c->font())).horizontalAdvance(c->caption()), c->widget()->width() - 4)
        << c->caption().toStdString();
  }
  // the score labels sit on the board's blue cells, right of the end-of-game pictures
  EXPECT_EQ(vb::pixmapOf(r().RAMRESULT.picture()).size(), QSize(165, 81));
  EXPECT_EQ(vb::pixmapOf(QStringLiteral(":/ramino/ramvin.png")).size(), QSize(101, 81));
  EXPECT_GE(r().PRAMC.left(), r().ramvin.left() + r().ramvin.width());
  EXPECT_EQ(vb::pixmapOf(r().Picram.picture()).size(), QSize(468, 142));

  // TURNO DEL COMPUTER lies over the stock's frame and takes the click there
  QWidget* turn = r().ramturncom.widget();
  EXPECT_EQ(ui::widgetAt(*window, turn->mapTo(window.get(), turn->rect().center())), turn);

  // the table card taken: a light-yellow border around the card, which stays on top
  ui::click(r().tavoloram);
  QWidget* border = r().Frame19b.widget();
  QWidget* table = r().cartatr.widget();
  ASSERT_NE(border, nullptr);
  EXPECT_TRUE(border->geometry().contains(table->geometry()));
  EXPECT_EQ(ui::widgetAt(*window, table->mapTo(window.get(), table->rect().center())), table);
  EXPECT_EQ(ui::widgetAt(*window, border->mapTo(window.get(), QPoint(3, 3))), border);
  ui::click(r().ramlas);

  // a card drawn from the stock lies over the stock
  ui::click(r().ramturncom);
  ui::click(r().mazzoram);
  QWidget* stock = r().PicRAM3.widget();
  EXPECT_EQ(ui::widgetAt(*window, stock->mapTo(window.get(), stock->rect().center())), r().ramin[9].widget());
}

// ------------------------------------------------------------------ drawing and exchanging

TEST_F(RaminoTest, MazzoClearsTheSelectionAndTheExchangeHandsTheTurnOver) {
  play();
  clickSlots({0, 4});
  EXPECT_TRUE(r().scambiaram.enabled());
  const int stockCard = m().mazram[23];
  ui::click(r().mazzoram);
  expectState(State::Holding);
  EXPECT_EQ(frames(), std::vector<vb::Colour>(9, N));
  EXPECT_EQ(m().c, 0);
  EXPECT_FALSE(r().scambiaram.enabled());
  // the table card went into the history; the drawn card lies face up on the stock
  EXPECT_NE(ui::shown(r().visualram), nullptr);
  EXPECT_EQ(r().visualram.picture(), face("6b"));
  EXPECT_NE(ui::shown(r().ramin[9]), nullptr);
  EXPECT_EQ(r().ramin[9].picture(), Ramino::ramcar(stockCard));
  EXPECT_EQ(m().dt, 24);

  // the first click on a card button exchanges that card with the drawn one
  const vb::Picture given = slot(4);
  ui::click(r().ramCom[4]);
  EXPECT_EQ(slot(4), Ramino::ramcar(stockCard));
  EXPECT_EQ(r().cartatr.picture(), given);
  EXPECT_EQ(ui::shown(r().Ramfr[9]), nullptr);
  EXPECT_EQ(frames(), std::vector<vb::Colour>(9, N));
  expectState(State::HandedOver);
  EXPECT_EQ(m().vmx2, 1);
}

TEST_F(RaminoTest, TavoloThenLasciaPutsTheSameCardBackAndPassesTheTurn) {
  play();
  clickSlots({2});
  ui::click(r().tavoloram);
  expectState(State::Holding);
  EXPECT_EQ(frames(), std::vector<vb::Colour>(9, N));
  EXPECT_NE(ui::shown(r().Frame19b), nullptr);
  EXPECT_EQ(ui::shown(r().Ramfr[9]), nullptr);
  EXPECT_EQ(m().dt, 23);
  ui::click(r().ramlas);
  EXPECT_EQ(r().cartatr.picture(), face("6b"));
  EXPECT_EQ(ui::shown(r().Frame19b), nullptr);
  expectState(State::HandedOver);
  // the history gained nothing
  EXPECT_EQ(m().vmx2, 0);
  EXPECT_EQ(ui::shown(r().visualram), nullptr);
  EXPECT_EQ(r().VScrollram1.maximum(), 0);
  EXPECT_EQ(m().dt, 23);
}

TEST_F(RaminoTest, TheTableCardTakenReplacesAMeldedCardAndBreaksItsMeld) {
  play();
  clickSlots({0, 1, 2});  // A-2-3 is laid where it is
  EXPECT_EQ(frames(), (std::vector<vb::Colour>{Y, Y, Y, N, N, N, N, N, N}));
  ui::click(r().tavoloram);
  ui::click(r().ramCom[1]);
  EXPECT_EQ(slot(1), face("6b"));
  EXPECT_EQ(r().cartatr.picture(), face("2a"));
  EXPECT_EQ(frames(), std::vector<vb::Colour>(9, N));
  expectState(State::HandedOver);
}

TEST_F(RaminoTest, DrawingTheLastStockCardEndsTheGameDrawnAtOnce) {
  play();
  ui::click(r().tavoloram);
  ui::click(r().ramlas);
  ui::click(r().ramturncom);
  m().dt = 50;  // as if the stock had been drawn down to its last card
  const int last = m().mazram[50];
  ui::click(r().mazzoram);
  EXPECT_EQ(m().dt, 51);
  EXPECT_NE(ui::shown(r().rampar), nullptr);
  expectState(State::GameOver);
  // the card stays shown on the stock and cannot be used; the buttons show SEGNA in blue
  EXPECT_NE(ui::shown(r().ramin[9]), nullptr);
  EXPECT_EQ(r().ramin[9].picture(), Ramino::ramcar(last));
  for (int p = 0; p < 9; ++p) {
    EXPECT_EQ(r().ramCom[p].picture(), Ramino::rampul1);
    EXPECT_EQ(r().ramCom[p].backColor(), ramino::kArrowsColour);
  }
  EXPECT_EQ(r().PRAMC.caption(), "0");
  EXPECT_EQ(r().PRAMH.caption(), "0");
}

// ------------------------------------------------------------------ selecting, swapping, laying

class RaminoHand : public RaminoTest {
 protected:
  // No meld where it lies: A-2-3 of suit a at slots 4, 7 and 8 in the order 3, A, 2;
  // Q-K-A of suit b at 0, 3, 6; the fives of three suits at 1, 2 and 5.
  deck::Runs startDeal() const override { return {{0, "Qb 5a 5b Kb 3a 5c Ab Aa 2a"}, {22, "9d"}}; }
};

TEST_F(RaminoHand, ClicksSelectAndDeselectOnceAndAFourthSelectionIsIgnored) {
  play();
  ui::click(r().ramCom[0]);
  EXPECT_EQ(frames()[0], S);
  ui::click(r().ramCom[0]);  // deselects, and does not select again
  EXPECT_EQ(frames()[0], N);
  EXPECT_EQ(m().c, 0);
  clickSlots({0, 1});
  EXPECT_TRUE(r().scambiaram.enabled());
  clickSlots({4});  // Qb 5a 3a: no meld, all three stay selected
  EXPECT_EQ(frames(), (std::vector<vb::Colour>{S, S, N, N, S, N, N, N, N}));
  EXPECT_EQ(m().c, 3);
  EXPECT_FALSE(r().scambiaram.enabled());
  clickSlots({8});  // a fourth: ignored
  EXPECT_EQ(frames(), (std::vector<vb::Colour>{S, S, N, N, S, N, N, N, N}));
  EXPECT_EQ(m().c, 3);
  clickSlots({1});
  EXPECT_EQ(m().c, 2);
  EXPECT_TRUE(r().scambiaram.enabled());
  expectState(State::AwaitingDraw);
}

TEST_F(RaminoHand, TheSwapExchangesTwoSelectedCards) {
  play();
  const vb::Picture first = slot(1), second = slot(7);
  clickSlots({7, 1});
  ui::click(r().scambiaram);
  EXPECT_EQ(slot(1), second);
  EXPECT_EQ(slot(7), first);
  EXPECT_EQ(frames(), std::vector<vb::Colour>(9, N));
  EXPECT_EQ(m().c, 0);
  EXPECT_FALSE(r().scambiaram.enabled());
  EXPECT_EQ(m().scambram[1], ramino::kNoSlot);
  EXPECT_EQ(m().scambram[2], ramino::kNoSlot);
  expectState(State::AwaitingDraw);
}

TEST_F(RaminoHand, MeldsAreLaidIntoTheFirstFreeTripleInSlotOrder) {
  play();
  // A-2-3 from slots 4, 7, 8 into 0-2, in slot order; the cards there move out
  clickSlots({8, 4, 7});
  EXPECT_EQ(slot(0), face("3a"));
  EXPECT_EQ(slot(1), face("Aa"));
  EXPECT_EQ(slot(2), face("2a"));
  EXPECT_EQ(slot(4), face("Qb"));
  EXPECT_EQ(slot(7), face("5a"));
  EXPECT_EQ(slot(8), face("5b"));
  EXPECT_EQ(frames(), (std::vector<vb::Colour>{Y, Y, Y, N, N, N, N, N, N}));
  EXPECT_EQ(m().ws, 3);
  EXPECT_EQ(m().c, 0);

  // the three fives, now at 5, 7 and 8, into 3-5
  clickSlots({5, 7, 8});
  EXPECT_EQ(slot(3), face("5c"));
  EXPECT_EQ(slot(4), face("5a"));
  EXPECT_EQ(slot(5), face("5b"));
  EXPECT_EQ(frames(), (std::vector<vb::Colour>{Y, Y, Y, Y, Y, Y, N, N, N}));
  // Ab, Qb, Kb are left at 6, 7, 8: laid where they are, in their order, and the game is won
  EXPECT_EQ(slot(6), face("Ab"));
  EXPECT_EQ(slot(7), face("Qb"));
  EXPECT_EQ(slot(8), face("Kb"));
  clickSlots({8, 6, 7});
  EXPECT_EQ(slot(6), face("Ab"));
  EXPECT_EQ(slot(7), face("Qb"));
  EXPECT_EQ(slot(8), face("Kb"));
  EXPECT_EQ(frames(), std::vector<vb::Colour>(9, Y));
  EXPECT_NE(ui::shown(r().ramvin), nullptr);
}

TEST_F(RaminoHand, ClickingALaidCardBreaksItsMeld) {
  play();
  clickSlots({8, 4, 7});
  ui::click(r().ramCom[1]);
  EXPECT_EQ(frames(), (std::vector<vb::Colour>{N, S, N, N, N, N, N, N, N}));
  EXPECT_EQ(m().c, 1);
  EXPECT_EQ(m().ws, 3);  // counted again only at the next meld test
  clickSlots({0, 2});    // the same three again
  EXPECT_EQ(frames(), (std::vector<vb::Colour>{Y, Y, Y, N, N, N, N, N, N}));
  EXPECT_EQ(m().ws, 3);
  // with three cards selected a laid card does not break
  clickSlots({3, 4, 5});  // Kb Qb 5c: no meld
  ui::click(r().ramCom[0]);
  EXPECT_EQ(frames(), (std::vector<vb::Colour>{Y, Y, Y, S, S, S, N, N, N}));
}

TEST_F(RaminoHand, NoWrapNorMixedSuitsStayLaid) {
  play();
  // K-A-2 of mixed suits, then Q-K-A of suit b accepted in any order
  clickSlots({3, 6, 8});  // Kb Ab 2a
  EXPECT_EQ(frames(), (std::vector<vb::Colour>{N, N, N, S, N, N, S, N, S}));
  clickSlots({8, 0});  // Kb Ab Qb
  EXPECT_EQ(frames(), (std::vector<vb::Colour>{Y, Y, Y, N, N, N, N, N, N}));
  EXPECT_EQ(slot(0), face("Qb"));
  EXPECT_EQ(slot(1), face("Kb"));
  EXPECT_EQ(slot(2), face("Ab"));
}

// ------------------------------------------------------------------ the player's win

TEST_F(RaminoTest, ADealtHandOfThreeMeldsWinsWithoutDrawing) {
  play();
  clickSlots({0, 1, 2, 3, 4, 5});
  EXPECT_EQ(ui::shown(r().ramvin), nullptr);
  clickSlots({6, 7, 8});
  EXPECT_NE(ui::shown(r().ramvin), nullptr);
  EXPECT_EQ(ui::shown(r().ramper), nullptr);
  EXPECT_EQ(r().PRAMH.caption(), "1");
  EXPECT_EQ(r().PRAMC.caption(), "0");
  expectState(State::GameOver);
  EXPECT_EQ(ui::shown(r().ramcomp), nullptr);
}

TEST_F(RaminoTest, ThePlayersNinthWinEndsTheMatch) {
  play();
  m().ply1 = 8;
  clickSlots({0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(r().PRAMH.caption(), "9");
  expectState(State::MatchOver);
  // ALTRA PARTITA starts a new match
  dealWith(r().ALTRORAM, kComputerWins);
  EXPECT_EQ(r().PRAMH.caption(), "0");
  EXPECT_EQ(r().PRAMC.caption(), "0");
  EXPECT_EQ(frames(), std::vector<vb::Colour>(9, N));
  EXPECT_EQ(ui::shown(r().ramvin), nullptr);
  expectState(State::AwaitingDraw);
}

// ------------------------------------------------------------------ leaving and coming back

TEST_F(RaminoTest, EsciLeavesForTheOptionsWithANewMatchDealt) {
  play();
  clickSlots({0, 1, 2});
  m().ComRAM1 = 4;
  dealWith(r().ramesc, kComputerWins);
  EXPECT_TRUE(r().frame6.visible());
  EXPECT_FALSE(r().Frame6bis.visible());
  EXPECT_EQ(visibleScreens(), 1);
  EXPECT_EQ(m().ComRAM1, 0);
  EXPECT_EQ(r().PRAMC.caption(), "0");
  // GIOCO shows the deal ESCI made, without dealing
  ui::click(r().GIOCORAM);
  EXPECT_EQ(r().cartatr.picture(), face("6b"));
  EXPECT_EQ(m().mazram[10], deck::card("4a"));
  EXPECT_EQ(frames(), std::vector<vb::Colour>(9, N));
  EXPECT_NE(ui::shown(r().ramesc), nullptr);
  expectState(State::AwaitingDraw);
}

TEST_F(RaminoTest, TheHistoryScrollsBackOneCardAtATime) {
  play(ramino::Level::Principiante);
  std::vector<vb::Picture> passed;
  for (int turn = 0; turn < 3; ++turn) {
    passed.push_back(r().cartatr.picture());
    ui::click(r().mazzoram);  // the table card goes into the history
    EXPECT_EQ(r().visualram.picture(), passed.back());
    ui::click(r().ramlas);
    passed.push_back(r().cartatr.picture());
    ui::click(r().ramturncom);  // the computer passes over the card let go
  }
  ASSERT_EQ(m().vmx2, 6);
  EXPECT_EQ(r().VScrollram1.maximum(), 5);
  EXPECT_EQ(r().VScrollram1.value(), 5);
  EXPECT_EQ(r().visualram.picture(), passed[5]);
  // the scroll bar's upper arrow shows the card before, down to the first
  QWidget* bar = r().VScrollram1.widget();
  ASSERT_NE(bar, nullptr);
  for (int k = 4; k >= 0; --k) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 4));
    EXPECT_EQ(r().VScrollram1.value(), k);
    EXPECT_EQ(r().visualram.picture(), passed[std::size_t(k)]);
    EXPECT_NE(ui::shown(r().visualram), nullptr);
  }
  // the next push shows the newest card again
  const vb::Picture table = r().cartatr.picture();
  ui::click(r().mazzoram);
  EXPECT_EQ(r().VScrollram1.value(), 6);
  EXPECT_EQ(r().visualram.picture(), table);
}

}  // namespace
