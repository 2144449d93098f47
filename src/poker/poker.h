#pragma once
// Five-card draw poker against the computer: the options screen, the table, the deal,
// the player's exchange, the computer's one-card draw and the match.

#include <QString>
#include <array>
#include <cstdint>

#include "common/controls.h"
#include "common/room.h"
#include "poker/pokerrules.h"

class Poker {
 public:
  explicit Poker(const vb::Room& room);

  // The game's start values, set once before the window first shows.
  void formLoad();
  // Start-up cursors of the game's own buttons.
  void startCursors();

  void menupok_Click();
  void Command44_Click();           // GIOCO
  void Command22_Click(int Index);  // "Segna" under card Index
  void Command33_Click();           // CAMBIA CARTE
  void Command11_Click();           // NUOVA MANO
  void Command15_Click();           // INIZIO
  void Command55_Click();           // EXIT
  // Deals a new hand.
  void avvioPOKER();

  // The picture of Pictt(p): a card box on the table (0..4, 10..14) or a held face
  // (5..9 the player's replacements, 15 the computer's spare card).
  const vb::Picture& picttPicture(int p) const;

  // Options screen.
  vb::Frame Frame2;
  vb::Label LPOKER;
  vb::Frame Framepun;
  vb::OptionButton Op1;  // "Per mano"
  vb::OptionButton Op2;  // "Per configurazione"
  vb::Frame Framescpok;
  vb::OptionButton Option3;  // "Normale"
  vb::OptionButton Option4;  // "Alta"
  vb::Frame Framecomb;
  vb::PictureBox Pictcompok;
  vb::CommandButton menupok;
  vb::CommandButton Command44;

  // Table.
  vb::Frame Frame2BIS;
  vb::ControlArray<vb::Frame> Frame11;            // 0..4 the player's cards, 5..9 the computer's
  vb::ControlArray<vb::PictureBox> Pictt;         // 0..4 and 10..14, inside Frame11
  vb::ControlArray<vb::CommandButton> Command22;  // 0..4, "Segna"
  vb::Label comres;
  vb::PictureBox Picture5;
  vb::Label result;
  vb::Label comp1;
  vb::Label hum1;
  vb::Label humres;
  vb::CommandButton Command11;
  vb::CommandButton Command33;
  vb::CommandButton Command55;
  vb::CommandButton Command15;

  // The card faces by card number and the card back.
  std::array<vb::Picture, 52> Picture11;
  vb::Picture ufo;

  // Deck positions: 0..4 the player's hand, 5..9 its replacements, 10..14 the
  // computer's hand, 15 the computer's spare card; 16..50 dealt and unused.
  std::array<std::int16_t, 52> mazpok{};
  std::array<std::int16_t, 52> valpok{};   // rank by position
  std::array<std::int16_t, 52> sempok{};   // suit by position
  std::array<std::int16_t, 52> valcpok{};  // rank by card number
  std::array<std::int16_t, 52> semcpok{};  // suit by card number
  std::array<std::int16_t, 5> segnclic{};  // one-click latch of the "Segna" buttons
  std::array<QString, 3> txtpok;           // (0) the rank texts of the last hand named
  std::array<std::int16_t, 6> sparpok{};   // tie-break ranks: player 0, 2, 4; computer 1, 3, 5
  std::array<std::int16_t, 2> scalpok{};   // straight tops: (0) player, (1) computer
  std::int16_t dot = 0;                    // the player's class
  std::int16_t ply = 0;                    // the player's points
  std::int16_t rt = 0;                     // the computer's class
  std::int16_t com = 0;                    // the computer's points
  std::int16_t aa1 = poker::kNoChoice;     // the computer's chosen option

 private:
  void setPictt(int p, const vb::Picture& picture);
  void buildCardTables();
  poker::Hand handAt(int first) const;

  std::array<vb::Picture, 16> heldFaces_;  // Pictt(5..9) and Pictt(15)
  vb::Room room_;
};
