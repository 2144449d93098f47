#pragma once
// Block domino against the computer: 28 flag tiles, one opening tile, 14 tiles for
// the player and 13 for the computer, no stock. The options screen, the table, the
// deal, the player's and the computer's moves, passing, the three game ends and the
// match to 9 games or 30 points.

#include <array>

#include "common/controls.h"
#include "common/room.h"
#include "domino/dominomodel.h"

class Domino {
 public:
  explicit Domino(const vb::Room& room);

  // The game's start values, set once before the window first shows: the first deal.
  void formLoad();
  // Start-up cursors of the game's own buttons, scroll bar and option buttons.
  void startCursors();

  // Deals a new game and resets the table.
  void inizioDOMINO();
  // Recounts the legend and the tiles left.
  void calcoloDOMINO();

  void HScrolldom_Change();
  void LEF_Click(int Index);
  void RIGHT_Click(int Index);
  void Commdomban_Click();   // SCELTA COMPUTER
  void passadomban_Click();  // PASSA
  void NUOVAPARDOM_Click();  // the result: next game or end of the match
  void FINEDOM_Click();      // FINE
  void giocodom_Click();     // GIOCO
  void MENUDOM_Click();

  // The picture of slot picture k: 0..27 slot k as dealt, 28..55 reversed, 56 the blank end.
  vb::Picture dominPicture(int k) const;
  // The picture of the line at a position, empty where nothing lies.
  vb::Picture visualPicture(int position) const;
  // Which hand tiles are still shown.
  domino::Hand handShown() const;
  domino::Scoring scoring() const;
  domino::Level level() const;

  // Options screen.
  vb::Frame FRAME5;
  vb::Label DOMETIC;
  vb::Label domgi;
  vb::Frame pundom;
  vb::OptionButton Opdom1;  // "Per partita"
  vb::OptionButton Opdom2;  // "Per pedina"
  vb::Frame difdom;
  vb::OptionButton Opdom3;  // "Principiante"
  vb::OptionButton Opdom4;  // "Esperto"
  vb::CommandButton giocodom;
  vb::CommandButton MENUDOM;

  // Table.
  vb::Frame Frame5BIS;
  vb::Shape lesx;
  vb::Shape lecen;
  vb::Shape ledx;
  vb::ControlArray<vb::PictureBox> domin;     // the hand, 1..14
  vb::ControlArray<vb::CommandButton> LEF;    // "sx", 1..14
  vb::ControlArray<vb::CommandButton> RIGHT;  // "dx", 1..14
  vb::PictureBox wwwdom2;                     // the left end
  vb::PictureBox VISUAL;                      // the line at the scroll bar's position
  vb::PictureBox wwwdom;                      // the right end
  vb::ScrollBar HScrolldom;
  vb::CommandButton NUOVAPARDOM;
  vb::CommandButton FINEDOM;
  vb::CommandButton passadomban;  // PASSA
  vb::CommandButton Commdomban;   // SCELTA COMPUTER
  vb::PictureBox tabdom;
  vb::Label domcont2;  // the computer's tiles left
  vb::Label domcont1;  // the player's tiles left
  vb::Label scoredom2;
  vb::Label scoredom1;
  vb::Frame bandom;
  vb::Image spagnadom;
  vb::Image brasiledom;
  vb::Image giapponedom;
  vb::Image usadom;
  vb::Image sveziadom;
  vb::Image portogallodom;
  vb::Image danimarcadom;
  vb::ControlArray<vb::Label> peddom;  // the legend: 0..6 the player's counts, 7..13 the computer's

  // The tile pictures: n shows tile n, n + 28 the same reversed.
  std::array<vb::Picture, domino::kPictures> dominob;
  vb::Picture blank;

  // The game: deal, hands, line and match scores.
  domino::Game game;

 private:
  void play(domino::End end, int Index);
  void showEnd(domino::End end);
  void setButtonColours(vb::Colour c);
  void highlightOpen();
  void writeScores();
  void showAllButtons();
  void gameOver(domino::Result result);
  void playerOutEnd();
  void computerOutEnd();
  void blockedEnd();

  vb::Room room_;
};
