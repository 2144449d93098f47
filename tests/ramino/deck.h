#pragma once
// Ramino deals written as a player reads the cards: the rank ("A", "2" ... "10", "J",
// "Q", "K") and the suit as a letter, a to d for suits 1 to 4 ("Kc" is the king of
// suit 3). A deal names the cards of some positions; the other positions up to 50
// take the cards left over in ascending order, so a deal is always 51 distinct cards.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/cards.h"
#include "common/random.h"

namespace deck {

inline int card(const QString& text) {
  static const QStringList ranks = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const int rank = int(ranks.indexOf(text.chopped(1)));
  const int suit = text.back().toLatin1() - 'a' + 1;
  if (rank < 0 || suit < 1 || suit > 4) throw std::invalid_argument(text.toStdString());
  return vb::cardOf(rank, suit);
}

inline std::vector<int> cards(const QString& text) {
  std::vector<int> out;
  for (const QString& c : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) out.push_back(card(c));
  return out;
}

// Runs of cards from a first position: {{0, "Aa 2a 3a"}, {22, "Kd"}}.
using Runs = std::vector<std::pair<int, const char*>>;

// The 51 card numbers of positions 0..50.
inline std::vector<int> deal(const Runs& runs) {
  std::map<int, int> at;
  for (const auto& [first, text] : runs) {
    int p = first;
    for (int c : cards(QString::fromLatin1(text))) at[p++] = c;
  }
  std::vector<bool> used(52, false);
  for (const auto& [p, c] : at) {
    if (p < 0 || p > 50 || used[std::size_t(c)]) throw std::invalid_argument("position or card given twice");
    used[std::size_t(c)] = true;
  }
  std::vector<int> order;
  int next = 0;
  for (int p = 0; p <= 50; ++p) {
    if (at.count(p)) {
      order.push_back(at[p]);
      continue;
    }
    while (used[std::size_t(next)]) ++next;
    used[std::size_t(next)] = true;
    order.push_back(next);
  }
  return order;
}

// Makes the next deal from this source give these cards.
inline void script(vb::Random& random, const Runs& runs) { random.script(vb::drawsFor(deal(runs), 52)); }

}  // namespace deck
