#pragma once
// Mahjongg solitaire on a two-layer board: 120 tiles of 30 kinds, taken away in pairs
// of one kind, with a legend of the tiles left per kind and a hint button.

#include <array>
#include <cstdint>

#include "common/controls.h"
#include "common/room.h"
#include "mahjongg/mahjonggrules.h"

class Mahjongg {
 public:
  explicit Mahjongg(const vb::Room& room);

  // The face of a kind, 32 x 20 pixels (kind 10: 32 x 21).
  static vb::Picture facePicture(int kind);

  // Start-up cursors of the game's own buttons.
  void startCursors();

  // Deals a new game.
  void avvioMAH();
  void ALTRAPARTITAMAH_Click();
  void Command17_Click();

  // A tile clicked, by board index (1 to 120).
  void Commah_Click(int Index);
  void ELPEDMAH_Click();
  void CERPEDMAH_MouseDown(int Button, int Shift, float X, float Y);
  void CERPEDMAH_MouseUp(int Button, int Shift, float X, float Y);

  vb::Frame Frame7;
  vb::Label Label10;
  vb::Frame FRPEDMAH;                          // the board
  vb::ControlArray<vb::CommandButton> Commah;  // the tiles, 1 to 120
  vb::Frame FrameBANMAH;                       // the legend
  vb::ControlArray<vb::Image> IImAH;           // faces of the legend, 0 to 28
  vb::Image ImAH;                              // face of kind 29
  vb::ControlArray<vb::Label> labmah;          // tiles left per kind, 0 to 29
  vb::CommandButton ELPEDMAH;
  vb::CommandButton CERPEDMAH;
  vb::CommandButton ALTRAPARTITAMAH;
  vb::CommandButton Command17;

  // The tile pictures the deal hands out: pool picture j shows kind figmah[j].
  std::array<vb::Picture, mahjongg::kTiles> PICMAH;

  // Game state.
  std::int16_t cmah = 0;                 // tiles selected, 0 to 2
  std::array<std::int16_t, 3> selmah{};  // [1] first selected tile, [2] second
  mahjongg::BoardKinds tipmah{};         // kind of the tile at each board index
  mahjongg::PoolKinds figmah{};          // kind of each pool picture
  mahjongg::Permutation mismah{};        // pool picture placed on board index i + 1
  std::int16_t clicmah = 0;              // one-click latch of the tile handler

 private:
  bool present(int k) const;
  void selectTile(int Index);
  void deselectTile(int Index);
  void markKind(int kind);
  void unmarkKind(int kind);

  vb::Room room_;
};
