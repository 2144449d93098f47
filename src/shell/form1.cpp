/*
 * Builds the game room's menu window, with six game buttons and two link buttons on one main
 * frame. The six games are members of the window, and each is built with a Room holding the
 * window's root, the menu frame, the labels that carry cursors and its own random source. The
 * constructor lays out and styles the menu and wires each button's mouse events to handlers that
 * receive the button's index. It then calls Form_Load and only after that realizes the control
 * tree. A game button hides the menu and shows that game's first screen, and pointer movement
 * lights the button under it.
 */
#include "shell/form1.h"

#include <QIcon>

#include "common/opendoc.h"

using namespace vb;

const QString Form1::kMailAddress = QStringLiteral("vertalba@example.org");
const QString Form1::kWebAddress = QStringLiteral("https://vertalba.example.org/");

namespace {

constexpr Colour kGameButton = 0x00FFFF00;     // cyan
constexpr Colour kGameButtonLit = 0x00FF0000;  // blue, under the pointer
constexpr Colour kLinkButton = 0x0000FFFF;     // yellow
constexpr Colour kLinkButtonLit = 0x000080FF;  // orange, under the pointer

}  // namespace

// Members are initialised in declaration order. ownRandoms_ comes before randoms and the games, so
// when no sources are given the owned RandomSources exists before randoms binds to it and before
// each game reads its source through room(). room() is called here on a window still being built;
// it only needs root and the three labels, which are already constructed by then.
Form1::Form1(RandomSources* sources, QWidget* parent)
    : QWidget(parent),
      ownRandoms_(sources ? nullptr : std::make_unique<RandomSources>()),
      root(this, 0x00FF0000),
      Frameprincipale(&root, {0, 0, 12015, 8655}, 0x00C0C0FF),
      Label4(&Frameprincipale, {0, 0, 12015, 615}, QStringLiteral("VERTALBA ")),
      Label13(&Frameprincipale, {0, 600, 12015, 255}, QStringLiteral("Risoluzione consigliata: 800*600")),
      Picture4(&Frameprincipale, {1080, 2160, 1530, 1530}, kWindowBackground, 0),
      Picture3(&Frameprincipale, {9240, 2160, 1530, 1530}, kWindowBackground, 0),
      Label9(&Frameprincipale, {0, 5880, 12015, 375},
             QStringLiteral("PROGRAMMA FREEWARE DEGLI SVILUPPATORI DI VERTALBA (21/10/2004)")),
      randoms(sources ? *sources : *ownRandoms_),
      poker(room(randoms.poker)),
      videoPoker(room(randoms.videoPoker)),
      domino(room(randoms.domino)),
      catena(room(randoms.catena)),
      ramino(room(randoms.ramino)),
      mahjongg(room(randoms.mahjongg)) {
  setWindowTitle(QStringLiteral("Vertalba"));
  setWindowIcon(QIcon(QStringLiteral(":/menu/icon.png")));
  setFixedSize(792, 573);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setFont(toQFont(Font{}));

  // The frame's own move handler is what unlights a button once the pointer has left it.
  Frameprincipale.onMouseMove = [this](int b, int s, float x, float y) { Frameprincipale_MouseMove(b, s, x, y); };

  vb::style(Label4, 0x000080FF, kWhite, font::heavy20, Align::Center);
  Label4.setMouseIcon(Pointer::Grab);

  vb::style(Label13, 0x00C00000, kWhite, font::sansBold8, Align::Center);
  Label13.setMouseIcon(Pointer::Hand);

  Picture4.setPicture(QStringLiteral(":/menu/diamond.png"));
  Picture3.setPicture(QStringLiteral(":/menu/diamond.png"));

  vb::style(Label9, kRed, kWhite, font::heavy12, Align::Center);
  Label9.setMouseIcon(Pointer::Arrow);

  // Buttons are keyed 1 to 6 to match the handler indexes, each 600 units below the last: button
  // 6's top is 1440 + 600 * 5 = 4440. The lambdas capture k by value, so each button reports its
  // own index.
  for (int k = 1; k <= 6; ++k) {
    CommandButton& b = commpr.add(k, &Frameprincipale, Rect{4080, 1440 + 600 * (k - 1), 3735, 615}, QString(), kGameButton);
    b.setPicture(QStringLiteral(":/menu/commpr%1.png").arg(k));
    b.onMouseDown = [this, k](int bt, int s, float x, float y) { commpr_MouseDown(k, bt, s, x, y); };
    b.onMouseMove = [this, k](int bt, int s, float x, float y) { commpr_MouseMove(k, bt, s, x, y); };
  }
  const QString links[] = {QStringLiteral("EMAIL"), QStringLiteral("GRAZIE! VISITA VERTALBA.EXAMPLE.ORG")};
  for (int k = 1; k <= 2; ++k) {
    // The link buttons are keyed 1 and 2, so caption k is links[k - 1].
    CommandButton& b = CLINK.add(k, &Frameprincipale, Rect{4080, 6600 + 480 * (k - 1), 3735, 495}, links[k - 1], kLinkButton);
    b.setFont(font::sansBold10);
    b.onMouseDown = [this, k](int bt, int s, float x, float y) { CLINK_MouseDown(k, bt, s, x, y); };
    b.onMouseMove = [this, k](int bt, int s, float x, float y) { CLINK_MouseMove(k, bt, s, x, y); };
  }

  // realizeTree comes last, after every control of the menu and of the games has been created and
  // set up by Form_Load.
  Form_Load();
  root.realizeTree();
}

Form1::~Form1() = default;

std::vector<const Frame*> Form1::screens() const {
  // Each game has two screens except mahjongg, which has one.
  return {&Frameprincipale,  &poker.Frame2,  &poker.Frame2BIS,  &videoPoker.Frame3, &videoPoker.Frame3BIS, &domino.FRAME5,
          &domino.Frame5BIS, &catena.Frame4, &catena.Frame4BIS, &ramino.frame6,     &ramino.Frame6bis,     &mahjongg.Frame7};
}

void Form1::Form_Load() {
  // The start values of the games come in this fixed order, each game's own steps
  // where that game keeps them; the cursors come last.
  domino.formLoad();
  catena.formLoad();
  ramino.formLoad();
  poker.formLoad();
  videoPoker.formLoad();

  // Cursors: the pointing hand to the buttons, the grabbing hand to the scroll bars,
  // the arrow to the option buttons.
  CLINK[1].giveCursor(Label13);
  CLINK[2].giveCursor(Label13);
  for (int k = 1; k <= 6; ++k) commpr[k].giveCursor(Label13);
  videoPoker.startCursors();
  poker.startCursors();
  ramino.startCursors();
  domino.startCursors();
  catena.startCursors();
  mahjongg.startCursors();
}

// Indexes 1 to 6 select the games in button order; any other index only resets the colours. Only
// mahjongg is started here, with avvioMAH, before its screen shows. All buttons go back to the
// unlit colour so that none stays lit when the menu returns.
void Form1::commpr_MouseDown(int index, int, int, float, float) {
  if (index == 1) {
    poker.Frame2.show();
    Frameprincipale.hide();
  }
  if (index == 2) {
    videoPoker.Frame3.show();
    Frameprincipale.hide();
  }
  if (index == 3) {
    domino.FRAME5.show();
    Frameprincipale.hide();
  }
  if (index == 4) {
    catena.Frame4.show();
    Frameprincipale.hide();
  }
  if (index == 5) {
    ramino.frame6.show();
    Frameprincipale.hide();
  }
  if (index == 6) {
    mahjongg.avvioMAH();
    mahjongg.Frame7.show();
    Frameprincipale.hide();
  }
  for (int k = 1; k <= 6; ++k) commpr[k].setBackColor(kGameButton);
}

void Form1::commpr_MouseMove(int index, int, int, float, float) {
  // Clearing all six first leaves at most one game button lit.
  for (int k = 1; k <= 6; ++k) commpr[k].setBackColor(kGameButton);
  commpr[index].setBackColor(kGameButtonLit);
}

void Form1::CLINK_MouseMove(int index, int, int, float, float) {
  CLINK[1].setBackColor(kLinkButton);
  CLINK[2].setBackColor(kLinkButton);
  CLINK[index].setBackColor(kLinkButtonLit);
}

// Each axis is checked on its own, so a button is restored when the pointer is outside either its
// horizontal or its vertical span. For game button 1 (left 4080, width 3735), x = 7815 keeps it
// lit and x = 7816 restores it.
void Form1::Frameprincipale_MouseMove(int, int, float x, float y) {
  // A pointer on a button's edge counts as inside: every comparison is strict.
  auto outside = [x, y](Control& c, Colour normal) {
    if (x < float(c.left()) || float(double(c.left()) + c.width()) < x) c.setBackColor(normal);
    if (y < float(c.top()) || float(double(c.top()) + c.height()) < y) c.setBackColor(normal);
  };
  for (int i = 1; i <= 6; ++i) outside(commpr[i], kGameButton);
  for (int i = 1; i <= 2; ++i) outside(CLINK[i], kLinkButton);
}

void Form1::CLINK_MouseDown(int index, int, int, float, float) {
  if (index == 1) GoMail(*this, kMailAddress);
  if (index == 2) GoURL(kWebAddress);
  CLINK[1].setBackColor(kLinkButton);
  CLINK[2].setBackColor(kLinkButton);
}

// Returns 1 when openDocument reports success, 0 otherwise.
std::int32_t Form1::GoURL(QString DestUrl) { return openDocument(DestUrl) ? 1 : 0; }

void Form1::GoMail(Form1&, const QString& address) { openDocument(QStringLiteral("mailto:") + address); }
