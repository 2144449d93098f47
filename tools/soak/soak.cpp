/*
 * Drives the game room's main form with random mouse events and checks after each one that the
 * screens and the game models still agree. Driver builds Form1 over six seeded random sources.
 * next() picks a reachable control, weighted by kind, and an event kind; send() plays the event
 * through QTest and times each primitive; check() requires exactly one shown screen and widgets
 * that match their visible flags, then runs each game's invariants. run() repeats next, send and
 * check, keeps the last 20 event descriptions, and stops at the first failure with a report naming
 * the seed and event number that repeat it.
 */
#include "soak.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <sstream>
#include <vector>

#include "common/opendoc.h"
#include "shell/form1.h"

namespace soak {
namespace {

// game() names the visible screen by its index in form_->screens(), so this list follows that
// order; a repeated name maps several screens to one game.
const char* const kGames[] = {"menu",   "poker",  "poker",  "videopoker", "videopoker", "domino",
                              "domino", "catena", "catena", "ramino",     "ramino",     "mahjongg"};

// Every control beneath a container, depth first.
void collect(const vb::Container& c, std::vector<const vb::Control*>& out) {
  // Each container is pushed before its subtree, so out lists every control after its parent.
  for (const vb::Control* child : c.children()) {
    out.push_back(child);
    if (auto* inner = dynamic_cast<const vb::Container*>(child)) collect(*inner, out);
  }
}

// Shown on screen: itself and every container up to the window visible.
bool onScreen(const vb::Control& c) {
  // Any hidden control on the way up hides this one; a fully visible chain still counts as off
  // screen when the control has no widget.
  for (const vb::Control* p = &c; p; p = p->parent())
    if (!p->visible()) return false;
  return c.widget() != nullptr;
}

// The description used for event targets and failure messages: the first matching kind, the
// caption when it is not empty, and the position, as in button "OK" at 10,20.
std::string name(const vb::Control& c) {
  const char* kind = dynamic_cast<const vb::CommandButton*>(&c)  ? "button"
                     : dynamic_cast<const vb::OptionButton*>(&c) ? "option"
                     : dynamic_cast<const vb::ScrollBar*>(&c)    ? "scrollbar"
                     : dynamic_cast<const vb::Label*>(&c)        ? "label"
                     : dynamic_cast<const vb::PictureBox*>(&c)   ? "picture"
                     : dynamic_cast<const vb::Frame*>(&c)        ? "frame"
                                                                 : "control";
  std::ostringstream s;
  s << kind;
  if (!c.caption().isEmpty()) s << " \"" << c.caption().toStdString() << '"';
  s << " at " << c.left() << ',' << c.top();
  return s.str();
}

// QString::toInt yields 0 for a caption that is not a number, so an empty caption reads as 0.
int caption(const vb::Control& c) { return c.caption().toInt(); }

// ---------------------------------------------------------------- each game's invariants

std::string checkPoker(const Poker& g) {
  // Op1 set gives a limit of 15, otherwise 40. With Op1 clear and scores 38 and 45, best is 45, so
  // the result must show and Command33 and Command11 must be disabled.
  const int limit = g.Op1.value() ? 15 : 40;
  const int best = std::max(caption(g.hum1), caption(g.comp1));
  // a score past the limit ends the match: nothing more is dealt or exchanged
  if (best > limit && (!g.result.visible() || g.Command33.enabled() || g.Command11.enabled()))
    return "poker: a score of " + std::to_string(best) + " passed the limit and the match goes on";
  // This holds on any screen: with a limit of 15, a score of 40 fails and 39 does not.
  if (best > limit + 24) return "poker: a score of " + std::to_string(best) + " is beyond any last hand";
  return {};
}

std::string checkVideoPoker(const VideoPoker& g) {
  if (g.C2 < 0 || g.C2 > 10) return "videopoker: " + std::to_string(g.C2) + " hands in a series";
  // Checked only while Frame3BIS shows and Command3 is enabled; a negative dot is expected to show
  // as 0, so -3 expects "0".
  if (g.Frame3BIS.visible() && g.Label2.caption().toInt() != std::max<int>(0, g.dot) && g.Command3.enabled())
    return "videopoker: the score shows " + g.Label2.caption().toStdString() + " for " + std::to_string(g.dot);
  return {};
}

std::string checkDomino(const Domino& g) {
  const domino::Game& m = g.game;
  // The message reports the tiles left, 14 minus each count.
  if (m.Wxx < 0 || m.Wxx > 14 || m.W2 < 1 || m.W2 > 14)
    return "domino: tiles left " + std::to_string(14 - m.Wxx) + " and " + std::to_string(14 - m.W2);
  const domino::Hand hand = g.handShown();
  // every tile lies in one place: a hand, or the line
  std::array<int, domino::kTiles> onLine{};
  int laid = 0;
  // Positions vm to vmx hold the line; picture numbers fold onto slots modulo kTiles, so two
  // picture numbers map to one slot and onLine catches a slot laid twice.
  for (int p = m.vm; p <= m.vmx; ++p) {
    const int picture = m.pictureAt(p);
    if (picture < 0 || picture >= 2 * domino::kTiles) return "domino: line position " + std::to_string(p) + " is empty";
    const int slot = picture % domino::kTiles;
    ++laid;
    if (++onLine[std::size_t(slot)] > 1) return "domino: slot " + std::to_string(slot) + " lies twice on the line";
    // Slots 1 to kLastHandSlot are the hand's; a higher slot on the line must be marked played in
    // fuoridom.
    if (slot >= 1 && slot <= domino::kLastHandSlot && hand[std::size_t(slot)])
      return "domino: slot " + std::to_string(slot) + " is both in the hand and on the line";
    if (slot > domino::kLastHandSlot && !m.fuoridom[std::size_t(slot)])
      return "domino: the computer's slot " + std::to_string(slot) + " is on the line but not played";
  }
  // Every tile laid by either side must be on the line, and the hand must hold 14 minus Wxx.
  if (laid != m.Wxx + m.W2)
    return "domino: " + std::to_string(laid) + " tiles on the line for " + std::to_string(m.Wxx + m.W2) + " laid";
  int held = 0;
  for (int s = 1; s <= domino::kLastHandSlot; ++s) held += hand[std::size_t(s)] ? 1 : 0;
  if (held != 14 - m.Wxx)
    return "domino: " + std::to_string(held) + " tiles in the hand, " + std::to_string(14 - m.Wxx) + " left";
  // while the table shows, the legend agrees with a recount of both hands
  if (!g.Frame5BIS.visible()) return {};
  // For each value 0 to 6, mine counts hand tiles showing it on either half and theirs counts
  // unplayed computer tiles showing it; peddom[v] and peddom[7 + v] must show these. Slot 0 is
  // skipped.
  for (int v = 0; v <= 6; ++v) {
    int mine = 0, theirs = 0;
    for (int s = 1; s < domino::kTiles; ++s) {
      const domino::Tile t = m.slot(s);
      if (t.left != v && t.right != v) continue;
      if (s <= domino::kLastHandSlot ? hand[std::size_t(s)] : !m.fuoridom[std::size_t(s)])
        ++(s <= domino::kLastHandSlot ? mine : theirs);
    }
    if (caption(g.peddom[v]) != mine || caption(g.peddom[7 + v]) != theirs)
      return "domino: the legend of value " + std::to_string(v) + " shows " + g.peddom[v].caption().toStdString() + " and " +
             g.peddom[7 + v].caption().toStdString() + " for " + std::to_string(mine) + " and " + std::to_string(theirs);
  }
  if (caption(g.domcont1) != 14 - m.Wxx || caption(g.domcont2) != 14 - m.W2) return "domino: the tiles left are shown wrong";
  return {};
}

std::string checkCatena(const Catena& g) {
  const catena::Model& m = g.game;
  // Before the deal no count is checked.
  if (!m.dealt) return {};
  if (m.links < 0 || m.links > catena::kFullChain) return "catena: " + std::to_string(m.links) + " links";
  // The stored count must equal a recount from sinpos and despos, the Lll1 caption, and Lok must
  // show exactly when the chain is full.
  const int recount = catena::countLinks(m.sinpos, m.despos);
  if (m.links != recount)
    return "catena: " + std::to_string(m.links) + " links counted, " + std::to_string(recount) + " in the chain";
  if (g.Lll1.caption() != QString::number(m.links)) return "catena: the link count shows " + g.Lll1.caption().toStdString();
  if (g.Lok.visible() != (m.links == catena::kFullChain)) return "catena: OK shown for " + std::to_string(m.links) + " links";
  return {};
}

std::string checkRamino(const Ramino& g) {
  const ramino::Game& m = g.model;
  // Exactly 49 distinct cards, each in 0 to 51; sorting puts a duplicate beside its copy, where
  // adjacent_find finds it.
  std::vector<int> cards = m.cardsInPlay();
  if (cards.size() != 49) return "ramino: " + std::to_string(cards.size()) + " cards in play";
  std::sort(cards.begin(), cards.end());
  if (cards.front() < 0 || cards.back() > 51) return "ramino: a card numbered outside the deck";
  if (std::adjacent_find(cards.begin(), cards.end()) != cards.end())
    return "ramino: card " + std::to_string(*std::adjacent_find(cards.begin(), cards.end())) + " is in play twice";
  if (m.vmx2 < 0 || m.vmx2 > 28) return "ramino: " + std::to_string(m.vmx2) + " cards in the history";
  // Slots come in triples 0 to 2, 3 to 5 and 6 to 8; each is wholly melded or not at all, so two
  // yellow frames in triple 1 fail.
  for (int triple = 0; triple < 3; ++triple) {
    int yellow = 0;
    for (int k = 3 * triple; k < 3 * triple + 3; ++k) yellow += m.melded(k) ? 1 : 0;
    if (yellow != 0 && yellow != 3)
      return "ramino: " + std::to_string(yellow) + " yellow frames in triple " + std::to_string(triple);
  }
  for (int k = 0; k < ramino::kHandSlots; ++k)
    if (g.Ramfr[k].backColor() != m.frameColour[std::size_t(k)])
      return "ramino: frame " + std::to_string(k) + " shows another colour";
  return {};
}

std::string checkMahjongg(const Mahjongg& g) {
  if (g.cmah < 0 || g.cmah > 2) return "mahjongg: " + std::to_string(g.cmah) + " tiles selected";
  // An empty first counter means nothing is dealt and nothing is checked.
  if (g.labmah[0].caption().isEmpty()) return {};  // not dealt yet
  int counted = 0, present = 0;
  // Each of the 30 counters shows 4, 2 or 0, and their sum must equal the visible tiles among
  // Commah 1 to 120.
  for (int kind = 0; kind < 30; ++kind) {
    const QString& c = g.labmah[kind].caption();
    if (c != QLatin1String("4") && c != QLatin1String("2") && c != QLatin1String("0"))
      return "mahjongg: counter " + std::to_string(kind) + " shows " + c.toStdString();
    counted += c.toInt();
  }
  for (int k = 1; k <= 120; ++k) present += g.Commah[k].visible() ? 1 : 0;
  if (counted != present)
    return "mahjongg: the counters add up to " + std::to_string(counted) + " for " + std::to_string(present) + " tiles";
  return {};
}

}  // namespace

// kinds is indexed by kind, so its order follows the Event enumeration.
std::string Event::describe() const {
  static const char* const kinds[] = {"click", "double click", "press", "release", "move", "drag", "burst"};
  std::ostringstream s;
  s << kinds[kind];
  if (kind != Move) s << " button " << int(button);
  if (kind == Burst) s << " x" << count;
  s << " at " << at.x() << ',' << at.y();
  if (kind == Drag) s << " to " << to.x() << ',' << to.y();
  s << " on " << target.toStdString();
  return s.str();
}

Driver::Driver(std::uint64_t seed) : rng_(seed) {
  // Runs with one seed repeat: rng_ takes the seed and the six sources take seed + 1 to seed + 6.
  vb::setDocumentOpener([](const QString&) { return true; });  // the links open nothing
  randoms_ = std::make_unique<RandomSources>(RandomSources{vb::Random(seed + 1), vb::Random(seed + 2), vb::Random(seed + 3),
                                                           vb::Random(seed + 4), vb::Random(seed + 5), vb::Random(seed + 6)});
  form_ = std::make_unique<Form1>(randoms_.get());
  form_->show();
  // A window that is never exposed only warns; the run goes on.
  if (!QTest::qWaitForWindowExposed(form_.get())) qWarning("soak: the window was never exposed");
}

Driver::~Driver() {
  // The form goes first, so it never sees the emptied opener while alive.
  form_.reset();
  vb::setDocumentOpener({});
}

QString Driver::game() const {
  const auto screens = form_->screens();
  for (std::size_t i = 0; i < screens.size(); ++i)
    if (screens[i]->visible()) return QString::fromLatin1(kGames[i]);
  return QStringLiteral("none");
}

Event Driver::next() {
  // chance(p) is true about p percent of the time; pick(n) gives 0 to n - 1.
  auto chance = [this](int percent) { return int(rng_() % 100) < percent; };
  auto pick = [this](int n) { return int(rng_() % std::uint64_t(n)); };

  // The controls a player can reach on the shown screen; buttons, options and scroll
  // bars are tried more often than the rest. A game is left for another about once in
  // eight events on its first screen; a game or match is abandoned about once in 600
  // events, so that whole games, series, levels and matches get played.
  std::vector<const vb::Control*> all;
  collect(form_->root, all);
  const vb::Control* const back[] = {&form_->poker.menupok,  &form_->videoPoker.MENUVP, &form_->domino.MENUDOM,
                                     &form_->catena.menucat, &form_->ramino.MENURAM,    &form_->mahjongg.Command17};
  const vb::Control* const abandon[] = {&form_->poker.Command15,         &form_->poker.Command55, &form_->videoPoker.Command5,
                                        &form_->domino.FINEDOM,          &form_->catena.FINECA,   &form_->ramino.ramesc,
                                        &form_->mahjongg.ALTRAPARTITAMAH};
  auto among = [](const auto& list, const vb::Control* c) {
    return std::find(std::begin(list), std::end(list), c) != std::end(list);
  };
  std::vector<const vb::Control*> targets, leave, quit;
  for (const vb::Control* c : all) {
    // Skipped: controls off screen, the first screen's frame, and top-level controls. Back and
    // abandon buttons go to leave and quit, so only the rare odds below reach them.
    if (!onScreen(*c) || dynamic_cast<const vb::Frame*>(c) == form_->screens().front() || !c->parent() ||
        c->parent() == &form_->root)
      continue;
    if (among(back, c)) {
      leave.push_back(c);
      continue;
    }
    if (among(abandon, c)) {
      quit.push_back(c);
      continue;
    }
    int weight = 1;
    // An enabled button, option or scroll bar goes in six times: two of them beside three labels
    // take 12 of 15 entries, 80 percent.
    if ((dynamic_cast<const vb::CommandButton*>(c) || dynamic_cast<const vb::OptionButton*>(c) ||
         dynamic_cast<const vb::ScrollBar*>(c)) &&
        c->enabled())
      weight = 6;
    for (int w = 0; w < weight; ++w) targets.push_back(c);
  }

  auto pointOn = [&](const vb::Control& c) {
    const QRect r = c.widget()->rect();
    // A random point inside the widget, mapped to form coordinates and clamped, since screens
    // reach past the window.
    const QPoint inside(r.left() + pick(std::max(1, r.width())), r.top() + pick(std::max(1, r.height())));
    const QPoint at = c.widget()->mapTo(form_.get(), inside);  // screens reach past the window's edge
    return QPoint(std::clamp(at.x(), 0, form_->width() - 1), std::clamp(at.y(), 0, form_->height() - 1));
  };
  auto anywhere = [&] { return QPoint(pick(form_->width()), pick(form_->height())); };
  auto somewhere = [&](QString& what) {
    const std::vector<const vb::Control*>* way = nullptr;
    // Mahjongg's only screen is its board too: it is left as seldom as a game is abandoned
    const int odds = !leave.empty() && leave.front() == &form_->mahjongg.Command17 ? 600 : 8;
    // leave is taken once in odds, or whenever there are no targets; quit then overrides once in
    // 600, or when nothing else is left. Otherwise the background gets 8 percent and the weighted
    // targets the rest.
    if (!leave.empty() && (pick(odds) == 0 || targets.empty())) way = &leave;
    if (!quit.empty() && (pick(600) == 0 || (targets.empty() && !way))) way = &quit;
    if (way) {
      const vb::Control& c = *(*way)[std::size_t(pick(int(way->size())))];
      what = QString::fromStdString(name(c));
      return pointOn(c);
    }
    if (targets.empty() || chance(8)) {
      what = QStringLiteral("the background");
      return anywhere();
    }
    const vb::Control& c = *targets[std::size_t(pick(int(targets.size())))];
    what = QString::fromStdString(name(c));
    return pointOn(c);
  };
  auto anyButton = [&] {
    const int b = pick(10);
    // 70 percent left, 20 right, 10 middle.
    return b < 7 ? Qt::LeftButton : b < 9 ? Qt::RightButton : Qt::MiddleButton;
  };

  Event e;
  // Out of 100: 56 click, 6 double click, 5 press, 5 release, 14 move, 7 drag, 7 burst.
  const int roll = pick(100);
  e.at = somewhere(e.target);
  if (roll < 56) {
    e.kind = Event::Click;
    e.button = chance(85) ? Qt::LeftButton : anyButton();
  } else if (roll < 62) {
    e.kind = Event::DoubleClick;
    e.button = anyButton();
  } else if (roll < 67) {
    e.kind = Event::PressOnly;
    e.button = anyButton();
  } else if (roll < 72) {
    e.kind = Event::ReleaseOnly;
    e.button = anyButton();
  } else if (roll < 86) {
    e.kind = Event::Move;
    e.button = Qt::NoButton;
  } else if (roll < 93) {
    e.kind = Event::Drag;
    e.button = anyButton();
    QString ignored;
    // Half the drags end within 20 pixels of the start on each axis, the rest at another chosen
    // point whose description is dropped; both are clamped to the form.
    e.to = chance(50) ? e.at + QPoint(pick(41) - 20, pick(41) - 20) : somewhere(ignored);
    e.to = QPoint(std::clamp(e.to.x(), 0, form_->width() - 1), std::clamp(e.to.y(), 0, form_->height() - 1));
  } else {
    e.kind = Event::Burst;
    e.button = Qt::LeftButton;
    // Two to five press and release pairs.
    e.count = 2 + pick(4);
  }
  return e;
}

// each gets the nanoseconds of every primitive: a click reports twice, a drag six times.
void Driver::send(const Event& e, const std::function<void(qint64)>& each) {
  QWindow* w = form_->windowHandle();
  QElapsedTimer timer;
  auto timed = [&](auto&& primitive) {
    timer.start();
    primitive();
    if (each) each(timer.nsecsElapsed());
  };
  auto press = [&](QPoint at) { timed([&] { QTest::mousePress(w, e.button, {}, at); }); };
  auto release = [&](QPoint at) { timed([&] { QTest::mouseRelease(w, e.button, {}, at); }); };
  auto move = [&](QPoint at) { timed([&] { QTest::mouseMove(w, at); }); };
  switch (e.kind) {
    case Event::Click:
      press(e.at);
      release(e.at);
      break;
    case Event::DoubleClick:
      timed([&] { QTest::mouseDClick(w, e.button, {}, e.at); });
      break;
    case Event::PressOnly:
      press(e.at);
      break;
    case Event::ReleaseOnly:
      release(e.at);
      break;
    case Event::Move:
      move(e.at);
      break;
    case Event::Drag:
      press(e.at);
      // Four moves at quarter steps toward e.to, then the release at e.to.
      for (int step = 1; step <= 4; ++step) move(e.at + (e.to - e.at) * step / 4);
      release(e.to);
      break;
    case Event::Burst:
      // presses and releases in quick succession: the second press of a pair is a double click
      for (int k = 0; k < e.count; ++k) {
        // Each press and release waits 1 millisecond.
        timed([&] { QTest::mousePress(w, e.button, {}, e.at, 1); });
        timed([&] { QTest::mouseRelease(w, e.button, {}, e.at, 1); });
      }
      break;
  }
}

std::string Driver::check() const {
  int shown = 0;
  for (const vb::Frame* f : form_->screens()) shown += f->visible() ? 1 : 0;
  if (shown != 1) return std::to_string(shown) + " screens are shown";

  std::vector<const vb::Control*> all;
  collect(form_->root, all);
  for (const vb::Control* c : all) {
    const QWidget* w = c->widget();
    // A widget's hidden state must be the opposite of the visible flag; a visible control whose
    // parent has a widget must have one too.
    if (w && w->isHidden() == c->visible()) return "the widget of " + name(*c) + " disagrees with its visible flag";
    const vb::Control* p = c->parent();
    if (!w && c->visible() && p && p->widget()) return name(*c) + " is visible without a widget";
  }

  // All six checks run as the list is built; the first failure in this order is returned.
  for (const std::string& broken : {checkPoker(form_->poker), checkVideoPoker(form_->videoPoker), checkDomino(form_->domino),
                                    checkCatena(form_->catena), checkRamino(form_->ramino), checkMahjongg(form_->mahjongg)})
    if (!broken.empty()) return broken;
  return {};
}

Report run(std::uint64_t seed, long events, const std::function<void(const QString&, qint64)>& onEvent) {
  Driver driver(seed);
  Report report;
  std::deque<std::string> last;
  for (long n = 1; n <= events; ++n) {
    const Event e = driver.next();
    // The description is kept before sending, so the log ends with the failing event; only the
    // last 20 stay.
    last.push_back(std::to_string(n) + ": " + driver.game().toStdString() + ", " + e.describe());
    if (last.size() > 20) last.pop_front();
    QString game = driver.game();
    // Each primitive's time counts for the game shown before it, unless it left the menu for a
    // game, which then takes it; game then follows the screen now shown.
    driver.send(e, [&](qint64 ns) {
      // an event on the main menu counts for the game it opens
      const QString now = driver.game();
      if (game == QLatin1String("menu") && now != game) game = now;
      if (onEvent) onEvent(game, ns);
      game = now;
    });
    // sent includes the event that failed the check.
    report.sent = n;
    const std::string broken = driver.check();
    if (!broken.empty()) {
      std::ostringstream s;
      s << "seed " << seed << ", event " << n << ": " << broken << "\nthe last events:\n";
      for (const std::string& line : last) s << "  " << line << '\n';
      // The repeat line carries this seed and the failing event's number as the event count.
      s << "to repeat: VERTALBA_SOAK_SEED=" << seed << " VERTALBA_SOAK_EVENTS=" << n << " build/test_soak\n";
      report.failure = s.str();
      return report;
    }
  }
  return report;
}

}  // namespace soak
