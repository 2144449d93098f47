#pragma once
// The game room's one window: the main menu, the start-up and the way to each game.

#include <QWidget>
#include <cstdint>
#include <memory>

#include "catena/catena.h"
#include "common/controls.h"
#include "domino/domino.h"
#include "mahjongg/mahjongg.h"
#include "poker/poker.h"
#include "ramino/ramino.h"
#include "videopoker/videopoker.h"

// One random source per game, so that each game's deals can be scripted on their own.
struct RandomSources {
  vb::Random poker, videoPoker, domino, catena, ramino, mahjongg;
};

class Form1 : public QWidget {
 public:
  // The link buttons' addresses.
  static const QString kMailAddress;
  static const QString kWebAddress;

  // The games draw from the given sources (tests script them), or from the window's own.
  explicit Form1(RandomSources* sources = nullptr, QWidget* parent = nullptr);
  ~Form1() override;

  // Prepares every game before the window first shows.
  void Form_Load();

  void commpr_MouseDown(int index, int button, int shift, float x, float y);
  void commpr_MouseMove(int index, int button, int shift, float x, float y);
  void CLINK_MouseMove(int index, int button, int shift, float x, float y);
  void CLINK_MouseDown(int index, int button, int shift, float x, float y);
  void Frameprincipale_MouseMove(int button, int shift, float x, float y);

  // Opens a web address with the desktop's default handler.
  static std::int32_t GoURL(QString DestUrl);
  // Opens "mailto:" and the address with the desktop's default handler.
  static void GoMail(Form1& form, const QString& address);

  // The twelve screens, in the order of the games.
  std::vector<const vb::Frame*> screens() const;

  // The window's own sources when none were given; before the games that draw from them.
 private:
  std::unique_ptr<RandomSources> ownRandoms_;

 public:
  vb::Form root;
  vb::Frame Frameprincipale;
  vb::Label Label4;
  vb::Label Label13;
  vb::ControlArray<vb::CommandButton> commpr;
  vb::PictureBox Picture4;
  vb::PictureBox Picture3;
  vb::Label Label9;
  vb::ControlArray<vb::CommandButton> CLINK;

  // What a game gets of the window: its screens' container, the menu, the cursor
  // carriers and its random source.
  vb::Room room(vb::Random& random) { return vb::Room{root, Frameprincipale, Label13, Label4, Label9, random}; }

  // Where the games' random values come from.
  RandomSources& randoms;

  Poker poker;
  VideoPoker videoPoker;
  Domino domino;
  Catena catena;
  Ramino ramino;
  Mahjongg mahjongg;
};
