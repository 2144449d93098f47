#pragma once
// Catena, the chain-of-tiles solitaire: an options screen with the counters and the save
// file's buttons, and a board where each hand of five tiles and two in reserve is
// improved by replacing and swapping tiles before it is closed for its links.

#include <array>

#include "catena/catenamodel.h"
#include "common/controls.h"
#include "common/room.h"

class Catena {
 public:
  // The save file, in the current directory.
  static const QString kSaveFile;

  explicit Catena(const vb::Room& room);

  // The game's start values, set once before the window first shows.
  void formLoad();
  // Start-up cursors of the game's own buttons.
  void startCursors();

  // Deals a new hand and makes both moves usable again.
  void avviocatena();

  // The options screen.
  void INICAT_Click();    // NUOVA PARTITA
  void CoNTCAT_Click();   // CONTINUA
  void CARCAT_Click();    // CARICA
  void SALVACAT_Click();  // SALVA
  void menucat_Click();   // MENU'

  // The board.
  void Comsost_Click(int Index);  // SOSTITUZIONE under chain position Index
  void SOSTITCAT_Click();         // SOSTITUZIONE: the replacement
  void Comscam_Click(int Index);  // SCAMBIO above chain position Index
  void SCAMBIA_Click();           // the swap
  void nmcat_Click();             // NUOVA MANO
  void FINECA_Click();            // FINE

  // The option chosen on the options screen, read at every click.
  catena::Option option() const;

  // The options screen.
  vb::Frame Frame4;
  vb::Label LCATENA;
  vb::Frame framescelta;
  vb::OptionButton Optca1;  // "1 SCAMBIO - 2 SOSTITUZIONI"
  vb::OptionButton Optca2;  // "2 SCAMBI - 1 SOSTITUZIONE"
  vb::Frame Framevis;
  vb::Label Label16ca;  // " PUNTEGGIO"
  vb::Label Label3ca;   // the score
  vb::Label Label11ca;  // " LIVELLO"
  vb::Label Label10ca;  // the level
  vb::Label Label13ca;  // " EN PLEIN"
  vb::Label Label14ca;  // full chains of the level
  vb::CommandButton INICAT;
  vb::CommandButton CoNTCAT;
  vb::CommandButton CARCAT;
  vb::CommandButton SALVACAT;
  vb::CommandButton menucat;
  vb::TextBox Text1;

  // The board. Sh(p) is the panel behind chain position p; its colours carry the marks.
  vb::Frame Frame4BIS;
  vb::ControlArray<vb::CommandButton> Comscam;  // SCAMBIO, 1 to 5
  vb::ControlArray<vb::Shape> Sh;               // 1 to 5
  vb::ControlArray<vb::PictureBox> pictca;      // the chain's tiles, 1 to 5
  vb::ControlArray<vb::CommandButton> Comsost;  // SOSTITUZIONE, 1 to 5
  vb::CommandButton SCAMBIA;
  vb::Label SCALABELCAT;  // swaps made in the hand
  vb::CommandButton SOSTITCAT;
  vb::CommandButton nmcat;  // NUOVA MANO
  vb::CommandButton FINECA;
  vb::Frame Framevis2;
  vb::Label Lll1;      // the link count, never shown
  vb::Label Lok;       // "OK": a full chain
  vb::Label Lpunca;    // " PUNTEGGIO"
  vb::Label Lpuca;     // the score
  vb::Label Lmanca;    // " MANI DA GIOCARE"
  vb::Label Lmacatpu;  // hands still to play
  vb::Label Llivca;    // " LIVELLO"
  vb::Label Llivpuca;  // the level

  // Pictures held but never shown.
  std::array<vb::Picture, catena::kTiles> Picture2;  // the tiles by code
  static const vb::Picture SC1;                      // SCAMBIA, grey: no swap armed
  static const vb::Picture SC2;                      // SCAMBIA, red: two positions marked
  static const vb::Picture kPlaceholder;             // the positions before the first deal

  // The game's state: the tile tables, the hand, score, level and hands of the level.
  catena::Model game;

 private:
  // Shows the hand and its moves as the model holds them.
  void showBoard();
  // The swap counter shown under the second option only.
  void showSwapCounter();

  vb::Room room_;
};
