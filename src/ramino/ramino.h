#pragma once
// Ramino, three-card rummy against the computer: the options screen with the level and
// the rules, and the table with the player's nine cards in three triples, the stock
// and the table card, the discard history, the computer's turn and the match to nine.
//
// The game itself lives in `model` (ramino/raminomodel.h); every handler runs the
// model's step and then shows the model on the controls.

#include <array>

#include "common/controls.h"
#include "common/room.h"
#include "ramino/raminomodel.h"

class Ramino {
 public:
  explicit Ramino(const vb::Room& room);

  // The start-up's steps: both match scores 0, no swap slot picked, then the deal.
  void formLoad();
  // Start-up cursors of the game's own buttons.
  void startCursors();

  // Deals a new game.
  void avvioRAM();

  void GIOCORAM_Click();
  void MENURAM_Click();
  void ALTRORAM_Click();        // ALTRA PARTITA
  void ramesc_Click();          // ESCI
  void Continuaramino_Click();  // CONTINUA
  void VScrollram1_Change();    // the history viewer
  void mazzoram_Click();        // MAZZO
  void tavoloram_Click();       // TAVOLO
  void ramlas_Click();          // Lascia
  void ramCom_Click(int Index);
  void scambiaram_Click();  // the swap button
  void ramturncom_Click();  // TURNO DEL COMPUTER

  // The face of card n and the pictures of the card buttons.
  static vb::Picture ramcar(int n);
  static const vb::Picture rampul1;  // SEGNA
  static const vb::Picture rampul2;  // the arrows

  // Options screen.
  vb::Frame frame6;
  vb::Label ramETIC;
  vb::Frame rancentrale;
  vb::OptionButton Opram1;  // "principante"
  vb::OptionButton Opram2;  // "esperto"
  vb::CommandButton GIOCORAM;
  vb::CommandButton MENURAM;
  vb::PictureBox Picram;

  // Table.
  vb::Frame Frame6bis;
  vb::Frame Rancarte;  // the stock and the table card
  vb::Frame Frame19b;  // behind the table card: a light-yellow border when it is taken
  vb::PictureBox cartatr;
  vb::PictureBox PicRAM3;  // the stock
  vb::CommandButton mazzoram;
  vb::CommandButton tavoloram;
  vb::Frame ramscar;  // the discard history
  vb::Label Lscarram;
  vb::ScrollBar VScrollram1;
  // The 37 history places lie on one spot and at most one shows at a time, so one
  // picture box stands for them all and shows the place the model has shown.
  vb::PictureBox visualram;
  vb::CommandButton ramturncom;
  vb::CommandButton ramlas;
  vb::CommandButton scambiaram;
  vb::Frame avvram;   // the computer's cards after its win
  vb::Frame ramcomp;  // "Carta pescata"
  vb::Label lcpram;
  vb::CommandButton ramesc;
  vb::CommandButton ALTRORAM;
  vb::PictureBox RAMRESULT;  // the score board
  vb::Label PRAMC;
  vb::Label PRAMH;
  vb::PictureBox rampar;  // drawn game
  vb::PictureBox ramvin;  // the player won
  vb::PictureBox ramper;  // the computer won
  vb::CommandButton Continuaramino;
  vb::ControlArray<vb::Frame> Ramfr;           // 0..8 the hand slots, 9 over the stock
  vb::ControlArray<vb::PictureBox> ramin;      // 0..8 the hand, 9 the drawn card, 10..20 the computer's, 21 its drawn card
  vb::ControlArray<vb::CommandButton> ramCom;  // 0..8 under the hand cards

  // The game.
  ramino::Game model;

 private:
  // After a deal: the card buttons take the pointing hand, the table shows the new game.
  void dealt();
  // Shows the model on the table's controls.
  void showTable();
  ramino::Level level() const;

  bool syncingScroll_ = false;
  vb::Room room_;
};
