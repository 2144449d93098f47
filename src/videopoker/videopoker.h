#pragma once
// Video poker with a joker: a menu screen with the end-of-series panel, and a table
// where each hand of five cards is marked, exchanged once and paid from the payout table.

#include <array>
#include <cstdint>

#include "common/controls.h"
#include "common/room.h"

class VideoPoker {
 public:
  // The save file, in the current directory.
  static const QString kSaveFile;

  explicit VideoPoker(const vb::Room& room);

  // The game's start values, set once before the window first shows.
  void formLoad();
  // Start-up cursors of the game's own buttons.
  void startCursors();

  // The deal, with the series count and the end of a series.
  void avvioVIDEO();

  void Command8_Click();           // NUOVA PARTITA
  void Command9_Click();           // CARICA PARTITA
  void MENUVP_Click();             // MENU'
  void Command4_Click();           // CONTINUA (-5)
  void Command7_Click();           // SALVA
  void Command1_Click();           // NUOVA MANO
  void Command2_Click(int Index);  // Segna
  void Command3_Click();           // CAMBIA CARTE
  void Command5_Click();           // TERMINA

  // The menu screen.
  vb::Frame Frame3;
  vb::Label LVIDPOK;
  vb::CommandButton Command8;
  vb::CommandButton Command9;
  vb::CommandButton MENUVP;
  vb::PictureBox striscie;
  // The end-of-series panel.
  vb::Frame Framecen;
  vb::CommandButton Command4;
  vb::CommandButton Command7;
  vb::Label Label7;
  vb::Label Label5;
  vb::Label Label8;
  vb::Label Label6;

  // The table screen.
  vb::Frame Frame3BIS;
  vb::CommandButton Command1;
  vb::CommandButton Command3;
  vb::Label Label3;
  vb::Label Label2;
  vb::Label Labcomvp;
  vb::PictureBox Pictcomvidpok;
  vb::CommandButton Command5;
  vb::ControlArray<vb::Frame> Frame1;            // card frames of hand positions 0..4
  vb::ControlArray<vb::PictureBox> Pict;         // the cards in hand, 0..4
  vb::ControlArray<vb::CommandButton> Command2;  // Segna, 0..4
  vb::ControlArray<vb::PictureBox> segn;         // the lit rows of the payout table, 0..10

  // Pictures held but never shown.
  static const vb::Picture CONTPOK1;      // CONTINUA (-5)
  static const vb::Picture CONTPOK2;      // CREDITO INSUFFICIENTE
  static const vb::Picture SALVPOK1;      // SALVA
  static const vb::Picture SALVPOK2;      // NON SALVABILE
  std::array<vb::Picture, 53> Picture1;   // the card faces, 52 the joker
  std::array<vb::Picture, 5> PictCambio;  // the replacement cards of deck positions 5..9

  // The game's state.
  std::int16_t dot = 0;                      // the score
  std::int16_t dot2 = 0;                     // the score read from the save file
  std::int16_t dot3 = 0;                     // the score at the start of the series
  std::int16_t C2 = 0;                       // deals made in the series
  std::array<std::int16_t, 53> valorevp{};   // value of each card number
  std::array<std::int16_t, 53> semevp{};     // colour of each card number
  std::array<std::int16_t, 53> mazzovp{};    // card number at each deck position
  std::array<std::int16_t, 53> valmanovp{};  // value of the card at each deck position
  std::array<std::int16_t, 53> semanovp{};   // colour of the card at each deck position
  std::array<std::int16_t, 5> segnclic{};    // one-click latch of each Segna button

 private:
  void hideMarkers();
  void buildCardTables();
  // The menu screen with the panel: the score and the balance of the series.
  void showSeriesPanel();
  // CREDITO INSUFFICIENTE and NON SALVABILE: neither continuing nor saving.
  void refuseTooFewPoints();
  // CONTINUA (-5) and SALVA enabled, with their own pictures.
  void restorePanelButtons();

  vb::Room room_;
};
