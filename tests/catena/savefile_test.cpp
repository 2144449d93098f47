// SALVA and CARICA on "CATENA.dat" in the current directory: score at byte 0, level at
// byte 40, and the cases where nothing is saved or the file cannot be used.

#include "support/savefile.h"

#include <QFileInfo>
#include <algorithm>

#include "catenatest.h"

namespace {

using namespace catenatest;

// Adds two helpers to CatenaTest: a check of the options screen before anything is loaded or
// played, and a fixed way to reach a state that SALVA can store.
class SaveFile : public CatenaTest {
 protected:
  // The options screen of a run where nothing has been loaded or played.
  void expectNothingLoaded() {
    // When nothing has been loaded, CARICA and CONTINUA are both off, and Frame4 is the only
    // screen showing.
    EXPECT_FALSE(c().CARCAT.enabled());
    EXPECT_FALSE(c().CoNTCAT.enabled());
    EXPECT_TRUE(c().Frame4.visible());
    EXPECT_EQ(visibleScreens(), 1);
  }
  // Score 34 at level 2: a first level at 30, then a second one worth 34.
  void reachThirtyFourAtLevelTwo() {
    // CONTINUA takes 30 from the score, in the same way that 33 becomes 3 further down, so the 30
    // of level 1 becomes 0. A level worth 34 then ends with SOMMA at exactly 34.
    endFirstLevelAt(30, false, chainWith(4));
    ui::click(c().CoNTCAT);
    play(levelWorth(34));
    // These are asserts and not expects because every byte compared after SALVA is derived from 34
    // and 2.
    ASSERT_EQ(c().game.SOMMA, 34);
    ASSERT_EQ(c().game.LV, 2);
    ASSERT_TRUE(c().SALVACAT.enabled());
  }
};

// The file is filled in advance with 100 bytes of 0xAB. This shows that SALVA overwrites only two
// bytes at offset 0 and two at offset 40, and never truncates what follows.
TEST_F(SaveFile, SalvaWritesScoreAndLevelAtTheStartOfTheirRecordsAndLeavesTheRest) {
  writeSaveFile(QByteArray(100, char(0xAB)));
  reachThirtyFourAtLevelTwo();
  ui::click(c().SALVACAT);

  QByteArray expected(100, char(0xAB));
  // The value 34 is 0x22, stored low byte first as 22 00. The level, 2, goes to byte 40 as 02 00.
  // The other 96 bytes keep 0xAB.
  expected.replace(0, 2, QByteArray::fromHex("2200"));
  expected.replace(40, 2, QByteArray::fromHex("0200"));
  EXPECT_EQ(saveFile(), expected);
  // nothing on the screen changes and SALVA may be pressed again
  EXPECT_TRUE(c().SALVACAT.enabled());
  EXPECT_TRUE(c().CoNTCAT.enabled());
  EXPECT_EQ(c().Label3ca.caption(), "34");
  EXPECT_EQ(c().Label10ca.caption(), "2");
  // A second save writes identical bytes, so saving can be repeated.
  ui::click(c().SALVACAT);
  EXPECT_EQ(saveFile(), expected);
}

// With no file beforehand, SALVA makes 80 bytes, which is two 40-byte records. Each record holds
// zeros after its two-byte value.
TEST_F(SaveFile, SalvaWritesWholeRecordsWithZerosWhereTheFileDidNotReach) {
  reachThirtyFourAtLevelTwo();
  ui::click(c().SALVACAT);
  QByteArray expected(80, '\0');
  expected.replace(0, 2, QByteArray::fromHex("2200"));
  expected.replace(40, 2, QByteArray::fromHex("0200"));
  EXPECT_EQ(saveFile(), expected);

  // a short file keeps the bytes it had
  writeSaveFile(QByteArray(50, char(0xAB)));
  ui::click(c().SALVACAT);
  // From the 50-byte file, bytes 2 to 49 keep 0xAB, apart from the level at 40 and 41. Bytes 50 to
  // 79 are filled with zeros to complete the second record.
  expected.replace(2, 48, QByteArray(48, char(0xAB)));
  expected.replace(40, 2, QByteArray::fromHex("0200"));
  EXPECT_EQ(saveFile(), expected);
}

TEST_F(SaveFile, CaricaOfTwelveAtLevelThreeThenContinuaPlaysLevelFourFromMinusEighteen) {
  // This is a 42-byte file: score 12 (0C 00), 38 filler bytes, then level 3 (03 00) at byte 40.
  writeSaveFile(QByteArray::fromHex("0C00") + QByteArray(38, '\x11') + QByteArray::fromHex("0300"));
  // A first level ending at 25 leaves CONTINUA off, so CONTINUA being enabled at the check below
  // can come only from the load.
  endFirstLevelAt(25, false, chainWith(3));
  ASSERT_FALSE(c().CoNTCAT.enabled());

  ui::click(c().CARCAT);
  EXPECT_EQ(c().Label3ca.caption(), "12");
  EXPECT_EQ(c().Label10ca.caption(), "3");
  EXPECT_TRUE(c().CoNTCAT.enabled());
  EXPECT_TRUE(c().CARCAT.enabled());
  EXPECT_FALSE(c().SALVACAT.enabled());
  EXPECT_EQ(c().game.ctK, 0);

  ui::click(c().CoNTCAT);
  EXPECT_TRUE(c().Frame4BIS.visible());
  // CONTINUA takes 30 from the loaded score and moves up one level: 12 − 30 = −18, and level 3
  // becomes 4.
  EXPECT_EQ(c().game.LV, 4);
  EXPECT_EQ(c().game.SOMMA, -18);
  EXPECT_EQ(c().Lpuca.caption(), "-18");
  EXPECT_EQ(c().Llivpuca.caption(), "4");
  EXPECT_EQ(c().Lmacatpu.caption(), "10");
  // the hand dealt at the end of the last level is played; the score goes on from below 0
  play({3, 3});
  // Two moves raise the negative score from −18 to −12.
  EXPECT_EQ(c().Lpuca.caption(), "-12");
}

// FINE followed by SALVA stores the running score, 7 in this run, together with level 0.
TEST_F(SaveFile, FineThenSalvaStoresTheRunningScoreAtLevelZero) {
  endFirstLevelAt(32);
  newGame(chainWith(3));
  play({3, 3, 1});
  deal(c().FINECA, chainWith(2));
  ASSERT_TRUE(c().SALVACAT.enabled());
  ui::click(c().SALVACAT);
  EXPECT_EQ(saveFile().left(2), QByteArray::fromHex("0700"));
  EXPECT_EQ(saveFile().mid(40, 2), QByteArray::fromHex("0000"));

  // Restarting clears the game state, so the 7 seen after CARICA can only come from the file.
  restart();
  openOptions();
  ui::click(c().CARCAT);
  EXPECT_EQ(c().Label3ca.caption(), "7");
  EXPECT_EQ(c().Label10ca.caption(), "0");
  deal(c().CoNTCAT, chainWith(1));
  EXPECT_EQ(c().game.LV, 1);
  // CONTINUA from level 0 gives level 1 and 7 − 30 = −23.
  EXPECT_EQ(c().game.SOMMA, -23);
  EXPECT_EQ(c().Llivpuca.caption(), "1");
}

// Here CARICA runs before any hand has been dealt, so dealt is false and the positions still show
// the placeholder. CONTINUA must therefore deal before play can start.
TEST_F(SaveFile, CaricaThenContinuaRightAfterStartUpDealsAHandFirst) {
  writeSaveFile(QByteArray::fromHex("2800") + QByteArray(38, '\0') + QByteArray::fromHex("0500"));
  openOptions();
  ui::click(c().CARCAT);
  ASSERT_TRUE(c().CoNTCAT.enabled());
  ASSERT_FALSE(c().game.dealt);
  EXPECT_EQ(c().Lll1.caption(), "");
  EXPECT_EQ(c().pictca[1].picture(), Catena::kPlaceholder);

  deal(c().CoNTCAT, chainWith(3));
  EXPECT_TRUE(c().Frame4BIS.visible());
  // All seven tiles of the dealt hand are checked here, not only the five positions that have
  // buttons.
  for (int p = 1; p <= 7; ++p) expectTile(p, chainWith(3)[std::size_t(p - 1)]);
  EXPECT_EQ(c().Lll1.caption(), "3");
  EXPECT_FALSE(c().Lok.visible());
  // 40 − 30 = 10, and level 5 becomes level 6.
  EXPECT_EQ(c().Lpuca.caption(), "10");
  EXPECT_EQ(c().Llivpuca.caption(), "6");
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(c().Comsost[p].mouseIcon(), vb::Pointer::Hand);
  // the hand plays as any other: 1 3, 2 3, 3 4, 4 1, 2 4 after the replacement
  ui::click(c().Comsost[1]);
  ui::click(c().SOSTITCAT);
  EXPECT_EQ(c().Lll1.caption(), "2");
  deal(c().nmcat, chainWith(0));
  EXPECT_EQ(c().Lpuca.caption(), "12");
  EXPECT_EQ(c().Lmacatpu.caption(), "9");
}

TEST_F(SaveFile, AScoreWithoutALevelLoadsLevelZero) {
  // A two-byte file holds a score but has no second record, so the level reads as 0.
  writeSaveFile(QByteArray::fromHex("0C00"));
  openOptions();
  ui::click(c().CARCAT);
  EXPECT_EQ(c().game.SOMMA, 12);
  EXPECT_EQ(c().game.LV, 0);
  EXPECT_EQ(c().Label10ca.caption(), "0");
  EXPECT_TRUE(c().CoNTCAT.enabled());
}

// Describes a save file from which CARICA loads nothing. When exists is false, no file is written
// before the test runs.
struct NoGame {
  const char* name;
  bool exists;
  QByteArray bytes;
  bool disables;  // CARICA disables itself: nothing saved
};

// Makes gtest print the case name instead of the raw bytes.
void PrintTo(const NoGame& g, std::ostream* os) { *os << g.name; }

class SaveFileWithoutAGame : public SaveFile, public testing::WithParamInterface<NoGame> {};

// In every case, SOMMA stays 0 and LV stays 1, both labels keep showing 0, CONTINUA stays off, and
// the file's bytes are not changed.
TEST_P(SaveFileWithoutAGame, CaricaLoadsNothingAndLeavesTheFileAsItWas) {
  const NoGame& t = GetParam();
  if (t.exists) writeSaveFile(t.bytes);
  openOptions();
  ui::click(c().CARCAT);
  EXPECT_EQ(c().CARCAT.enabled(), !t.disables);
  EXPECT_FALSE(c().CoNTCAT.enabled());
  EXPECT_EQ(c().Label3ca.caption(), "0");
  EXPECT_EQ(c().Label10ca.caption(), "0");
  EXPECT_EQ(c().game.SOMMA, 0);
  EXPECT_EQ(c().game.LV, 1);
  EXPECT_TRUE(QFileInfo::exists(Catena::kSaveFile));  // made, empty, when missing
  EXPECT_EQ(saveFile(), t.bytes);
}

// A missing, empty or one-byte file, or a stored score of 0, disables CARICA. The two cases named
// negative also load nothing, but they leave CARICA enabled.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveFileWithoutAGame,
    testing::Values(
        NoGame{"none", false, {}, true}, NoGame{"empty", true, {}, true},
        NoGame{"one_byte", true, QByteArray::fromHex("0C"), true},
        NoGame{"zero", true, QByteArray::fromHex("0000") + QByteArray(38, '\x33') + QByteArray::fromHex("0400"), true},
        NoGame{"negative", true, QByteArray::fromHex("EEFF") + QByteArray(38, '\x33') + QByteArray::fromHex("0400"), false},
        NoGame{"most_negative", true, QByteArray::fromHex("0080"), false}),
    [](const testing::TestParamInfo<NoGame>& info) { return std::string(info.param.name); });

// After a successful load, deleting the file and pressing CARICA again turns CARICA off. The
// loaded 40 stays, and so does CONTINUA.
TEST_F(SaveFile, AFileGoneAfterALoadIsNoSavedGame) {
  writeSaveFile(QByteArray::fromHex("2800"));
  openOptions();
  ui::click(c().CARCAT);
  ASSERT_EQ(c().game.SOMMA, 40);
  QFile::remove(Catena::kSaveFile);
  ui::click(c().CARCAT);
  EXPECT_FALSE(c().CARCAT.enabled());
  EXPECT_EQ(c().game.SOMMA, 40);
  EXPECT_EQ(c().Label3ca.caption(), "40");
  EXPECT_TRUE(c().CoNTCAT.enabled());
}

using savefile::Unusable;

// This fixture is parametrised by the ways the save file can be made unusable. breakIt and mend
// share the inherited scratch, and mend runs before the base tear-down.
class SaveFileUnusable : public SaveFile, public testing::WithParamInterface<Unusable> {
 protected:
  void TearDown() override {
    savefile::mend(scratch);
    SaveFile::TearDown();
  }
  void breakTheFile() { savefile::breakIt(GetParam(), Catena::kSaveFile, scratch); }

  const permissions::Apply asAnyone;  // so that a read-only folder is refused to root too
};

// SALVA on an unusable file changes no score, level or button, and writes exactly one stderr line
// naming CATENA.dat.
TEST_P(SaveFileUnusable, SalvaLeavesEverythingAsItWasAndSaysSoOnOneLine) {
  endFirstLevelAt(33);
  breakTheFile();
  // breakIt may skip the test for some cases, and the body must then stop before any expectation
  // runs.
  if (IsSkipped()) return;
  testing::internal::CaptureStderr();
  ui::click(c().SALVACAT);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("CATENA.dat"), std::string::npos) << said;
  EXPECT_EQ(c().game.SOMMA, 33);
  EXPECT_EQ(c().game.LV, 1);
  EXPECT_TRUE(c().SALVACAT.enabled());
  EXPECT_TRUE(c().CoNTCAT.enabled());
  EXPECT_EQ(c().Label3ca.caption(), "33");

  // the level goes on as if nothing had happened
  ui::click(c().CoNTCAT);
  // 33 − 30 = 3, which is the same result CONTINUA gives when nothing has failed.
  EXPECT_EQ(c().game.SOMMA, 3);
  EXPECT_EQ(c().game.LV, 2);
}

// An unusable file disables CARICA but keeps the SOMMA and LV from the earlier load, and CONTINUA
// stays on.
TEST_P(SaveFileUnusable, CaricaCountsItAsNoSavedGameEvenAfterAnEarlierLoad) {
  writeSaveFile(QByteArray::fromHex("1400") + QByteArray(38, '\0') + QByteArray::fromHex("0200"));
  openOptions();
  ui::click(c().CARCAT);
  ASSERT_EQ(c().game.SOMMA, 20);

  breakTheFile();
  if (IsSkipped()) return;
  ui::click(c().CARCAT);
  EXPECT_FALSE(c().CARCAT.enabled());
  EXPECT_EQ(c().game.SOMMA, 20);
  EXPECT_EQ(c().game.LV, 2);
  EXPECT_EQ(c().game.leggicat[1], 0);
  EXPECT_TRUE(c().CoNTCAT.enabled());
}

// The cases come from savefile::kEveryUnusable, and savefile::nameOf gives each case its test
// name.
INSTANTIATE_TEST_SUITE_P(Places, SaveFileUnusable, savefile::kEveryUnusable, savefile::nameOf);

}  // namespace
