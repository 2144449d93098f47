#pragma once
// The game room's one window: the main menu, the start-up and the way to each game.

#include <QWidget>
#include <cstdint>

#include "catena/catena.h"
#include "common/controls.h"
#include "domino/domino.h"
#include "mahjongg/mahjongg.h"
#include "poker/poker.h"
#include "ramino/ramino.h"
#include "videopoker/videopoker.h"

class Form1 : public QWidget {
 public:
  // The link buttons' addresses.
  static const QString kMailAddress;
  static const QString kWebAddress;

  explicit Form1(QWidget* parent = nullptr);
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

  vb::Form root;
  vb::Frame Frameprincipale;
  vb::Label Label4;
  vb::Label Label13;
  vb::ControlArray<vb::CommandButton> commpr;
  vb::PictureBox Picture4;
  vb::PictureBox Picture3;
  vb::Label Label9;
  vb::ControlArray<vb::CommandButton> CLINK;

  // What each game gets of the window: its screens' container, the menu and the cursor carriers.
  vb::Room room() { return vb::Room{root, Frameprincipale, Label13, Label4, Label9}; }

  Poker poker;
  VideoPoker videoPoker;
  Domino domino;
  Catena catena;
  Ramino ramino;
  Mahjongg mahjongg;
};
