/*
 * Tests the video poker save file, videopoker.dat, through the real window. Command7 saves the
 * score (SALVA) and Command9 loads it (CARICA). Every test runs with the fixture's scratch folder
 * as the current directory, so the file is written, read and broken there. The fixture below
 * gathers the checks that several tests share. Two parameterized suites repeat the load and save
 * checks over files that hold no playable game and over files made unusable in each
 * `savefile::Unusable` way.
 */
#include <QFileInfo>
#include <algorithm>

#include "support/savefile.h"
#include "support/stderr.h"
#include "table.h"

using namespace vptest;

namespace {

class SaveFile : public VideoPokerTest {
 protected:
  // The state after a load that found nothing to play: the load button turns itself off and the
  // menu screen stays, with no table shown.
  void expectNoGameLoaded() {
    EXPECT_FALSE(vp().Command9.enabled());
    EXPECT_TRUE(vp().Frame3.visible());
    EXPECT_FALSE(vp().Frame3BIS.visible());
  }
  // Both panel buttons are on and show their first pictures. The second pictures, CONTPOK2 and
  // SALVPOK2, are what a refused press leaves, as SalvaAtFive shows.
  void expectPanelButtonsAsNormal() {
    EXPECT_TRUE(vp().Command4.enabled());
    EXPECT_TRUE(vp().Command7.enabled());
    EXPECT_EQ(vp().Command4.picture(), VideoPoker::CONTPOK1);
    EXPECT_EQ(vp().Command7.picture(), VideoPoker::SALVPOK1);
  }
  // A SALVA at 14 that could not save: one line on standard error names the file, and
  // the window is as after any SALVA.
  void expectSalvaRefusedAtFourteen(const std::string& said) {
    // Exactly one newline: the refusal is reported once, on a single line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("videopoker.dat"), std::string::npos) << said;
    EXPECT_EQ(vp().dot, 14);
    EXPECT_TRUE(vp().Framecen.visible());
    expectPanelButtonsAsNormal();
    EXPECT_EQ(vp().Label5.caption(), "14");
  }
};

// The file starts as 60 bytes of 0xAB. After two presses of SALVA it differs only in its first two
// bytes, so a save rewrites the score and keeps whatever follows it.
TEST_F(SaveFile, SalvaAtSixWritesTheScoreAloneAndLoadingItPlaysFromOne) {
  writeSaveFile(QByteArray(60, char(0xAB)));
  endFirstSeriesAt(6, kNulla);
  ui::click(vp().Command7);
  ui::click(vp().Command7);

  // 6 as a little-endian 16-bit value is 06 00; bytes 2 to 59 keep their 0xAB.
  QByteArray expected(60, char(0xAB));
  expected[0] = 0x06;
  expected[1] = 0x00;
  EXPECT_EQ(saveFile(), expected);
  EXPECT_EQ(vp().dot, 6);
  EXPECT_TRUE(vp().Framecen.visible());
  expectPanelButtonsAsNormal();

  // Loading the saved 6 starts play at 1, five below it, just as a saved 20 starts at 15. The load
  // does not touch the file.
  deal(vp().Command9, kNulla);
  EXPECT_TRUE(vp().Frame3BIS.visible());
  EXPECT_EQ(visibleScreens(), 1);
  EXPECT_EQ(vp().Label2.caption(), "1");
  EXPECT_EQ(saveFile(), expected);

  // The hand leaves nothing; after the game over the same save loads again.
  ui::click(vp().Command3);
  // kNulla is worth -1, so the 1 drops to 0 and the game ends on the panel.
  ASSERT_EQ(vp().dot, 0);
  ASSERT_TRUE(vp().Framecen.visible());
  // The same save loads again at 1, and no row of the payout table is left lit from the lost hand.
  ui::click(vp().Command9);
  EXPECT_EQ(vp().Label2.caption(), "1");
  vp().segn.forEach([](int k, vb::PictureBox& marker) { EXPECT_FALSE(marker.visible()) << k; });
  expectPanelButtonsAsNormal();
}

// 5 points are too few to save: no file appears, and both panel buttons turn off with their
// refused pictures.
TEST_F(SaveFile, SalvaAtFiveWritesNothingAndRefusesBothButtons) {
  endFirstSeriesAt(5);
  ui::click(vp().Command7);
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("videopoker.dat")));
  EXPECT_EQ(vp().Command4.picture(), VideoPoker::CONTPOK2);
  EXPECT_EQ(vp().Command7.picture(), VideoPoker::SALVPOK2);
  EXPECT_FALSE(vp().Command4.enabled());
  EXPECT_FALSE(vp().Command7.enabled());
  EXPECT_EQ(vp().dot, 5);
}

// The first two bytes, 14 00, are 20. The 38 bytes of 0x7F after them do not change what loads.
TEST_F(SaveFile, ASavedTwentyStartsAtFifteenWithANineHandSeriesCountedFromTwenty) {
  writeSaveFile(QByteArray::fromHex("1400") + QByteArray(38, '\x7F'));
  openMenu();
  deal(vp().Command9, kTris);
  EXPECT_EQ(vp().dot, 15);
  EXPECT_EQ(vp().Label2.caption(), "15");
  EXPECT_FALSE(vp().Command1.enabled());
  EXPECT_TRUE(vp().Command3.enabled());

  // Tris then nulla make 4 - 1 = 3, and seven coppie add 0, so 15 + 3 = 18. The balance of -2 is
  // 18 against the saved 20, not against 15.
  std::vector<Cards> hands = handsWorth(3, 9);
  playSeries(hands, kCoppia);
  EXPECT_TRUE(vp().Framecen.visible());
  EXPECT_EQ(vp().Label5.caption(), "18");
  EXPECT_EQ(vp().Label6.caption(), "-2");
}

TEST_F(SaveFile, CaricaWithNothingSavedLeavesTheSeriesAndComesBackWithContinuaOrNuovaPartita) {
  endFirstSeriesAt(8);
  ui::click(vp().Command9);
  EXPECT_FALSE(vp().Command9.enabled());
  EXPECT_TRUE(vp().Framecen.visible());
  EXPECT_EQ(vp().Label5.caption(), "8");
  EXPECT_EQ(vp().dot, 8);
  expectPanelButtonsAsNormal();

  // Continuing from 8 starts the next series at 3 (8 - 5) and turns the load button back on.
  ui::click(vp().Command4);
  EXPECT_EQ(vp().dot, 3);
  EXPECT_TRUE(vp().Command9.enabled());

  // Ending the game and loading again turns the button off; a new game turns it on again.
  ui::click(vp().Command5);
  ui::click(vp().Command9);
  EXPECT_FALSE(vp().Command9.enabled());
  ui::click(vp().Command8);
  EXPECT_TRUE(vp().Command9.enabled());
}

TEST_F(SaveFile, LoadingTwiceGivesTheSameStart) {
  writeSaveFile(QByteArray::fromHex("1400"));
  openMenu();
  ui::click(vp().Command9);
  EXPECT_EQ(vp().dot, 15);
  ui::click(vp().Command5);
  ui::click(vp().Command9);
  EXPECT_EQ(vp().dot, 15);
  // After the second load dot3 still holds 20, the score read from the file.
  EXPECT_EQ(vp().dot3, 20);
  EXPECT_EQ(saveFile(), QByteArray::fromHex("1400"));
}

// Under a file-size limit of one byte the score's two bytes cannot both be written: the
// save is refused whole, so CARICA PARTITA still finds the score saved before.
TEST_F(SaveFile, SalvaPastTheFileSizeLimitKeepsTheEarlierScoreAndSaysSoOnOneLine) {
  writeSaveFile(QByteArray::fromHex("0001"));  // 256
  endFirstSeriesAt(14);
  StderrTaken taken;  // under the limit, the file gtest would capture it into could not hold the line
  {
    // The braces lift the limit before the file and standard error are read back.
    savefile::FileSizeLimit limit(1);
    ui::click(vp().Command7);
  }
  // text() gives standard error back before the checks, so any failure message goes to the real
  // stream.
  const std::string said = taken.text();
  EXPECT_EQ(saveFile().toHex(' ').toStdString(), "00 01");
  expectSalvaRefusedAtFourteen(said);
}

// One file that holds no game: its name for the test and for printing, whether it is written at
// all, and its bytes.
struct NoGame {
  const char* name;
  bool exists;
  QByteArray bytes;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const NoGame& g, std::ostream* os) { *os << g.name; }

class SaveFileWithoutAGame : public SaveFile, public testing::WithParamInterface<NoGame> {};

TEST_P(SaveFileWithoutAGame, CaricaDisablesItselfAndLeavesTheFileAsItWas) {
  const NoGame& t = GetParam();
  if (t.exists) writeSaveFile(t.bytes);
  openMenu();
  ui::click(vp().Command9);
  expectNoGameLoaded();
  EXPECT_TRUE(QFileInfo::exists(QStringLiteral("videopoker.dat")));  // made, empty, when missing
  EXPECT_EQ(saveFile(), t.bytes);
}

// As little-endian 16-bit scores these are 5, 0, -3 (FD FF) and -32768 (00 80). None of them
// loads, and neither do the missing, empty and one-byte files.
INSTANTIATE_TEST_SUITE_P(Files, SaveFileWithoutAGame,
                         testing::Values(NoGame{"none", false, {}}, NoGame{"empty", true, {}},
                                         NoGame{"one_byte", true, QByteArray::fromHex("14")},
                                         NoGame{"five", true, QByteArray::fromHex("0500") + QByteArray(38, '\x33')},
                                         NoGame{"zero", true, QByteArray::fromHex("0000") + QByteArray(38, '\x33')},
                                         NoGame{"negative", true, QByteArray::fromHex("FDFF")},
                                         NoGame{"most_negative", true, QByteArray::fromHex("0080")}),
                         [](const testing::TestParamInfo<NoGame>& info) { return std::string(info.param.name); });

using savefile::Unusable;

class SaveFileUnusable : public SaveFile, public testing::WithParamInterface<Unusable> {
 protected:
  // The folder gets its permissions back before the base teardown, so that a read-only scratch
  // folder can still be removed.
  void TearDown() override {
    savefile::mend(scratch);
    SaveFile::TearDown();
  }
  void breakTheFile() { savefile::breakIt(GetParam(), QStringLiteral("videopoker.dat"), scratch); }

  const permissions::Apply asAnyone;  // so that a read-only folder is refused to root too
};

// The file is broken only after the series ends, so only the save meets it.
TEST_P(SaveFileUnusable, SalvaLeavesTheStateAsItWasAndSaysSoOnOneLine) {
  endFirstSeriesAt(14);
  breakTheFile();
  // GTEST_SKIP inside breakIt returns only from that helper, so the test must check for the skip
  // itself and stop.
  if (IsSkipped()) return;
  // Here gtest's own capture is enough, as no file-size limit is in force.
  testing::internal::CaptureStderr();
  ui::click(vp().Command7);
  const std::string said = testing::internal::GetCapturedStderr();
  expectSalvaRefusedAtFourteen(said);
}

// A first load of 20 succeeds and the game is ended. The next load, of the broken file, must not
// reuse that earlier result.
TEST_P(SaveFileUnusable, CaricaCountsItAsNoSavedGameEvenAfterAnEarlierLoad) {
  writeSaveFile(QByteArray::fromHex("1400"));
  openMenu();
  ui::click(vp().Command9);
  ASSERT_EQ(vp().dot, 15);
  ui::click(vp().Command5);

  breakTheFile();
  if (IsSkipped()) return;
  ui::click(vp().Command9);
  expectNoGameLoaded();
  // dot2 is back at 0, the value it has at start-up.
  EXPECT_EQ(vp().dot2, 0);
}

// One instance for each way of breaking the file, named by nameOf.
INSTANTIATE_TEST_SUITE_P(Places, SaveFileUnusable, savefile::kEveryUnusable, savefile::nameOf);

}  // namespace
