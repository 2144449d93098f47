#pragma once
// Cards written as a player reads them: the rank ("A", "2" ... "10", "J", "Q", "K")
// followed by the suit as a letter, a to d for suits 1 to 4. "Kc" is the king of suit 3.

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "common/cards.h"
#include "poker/pokerrules.h"

namespace notation {

inline poker::Card card(const QString& text) {
  static const QStringList ranks = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const int rank = int(ranks.indexOf(text.chopped(1)));
  const int suit = text.back().toLatin1() - 'a' + 1;
  if (rank < 0 || suit < 1 || suit > 4) throw std::invalid_argument(text.toStdString());
  return {std::int16_t(rank), std::int16_t(suit)};
}

inline std::vector<poker::Card> cards(const QString& text) {
  std::vector<poker::Card> out;
  for (const QString& c : text.split(' ', Qt::SkipEmptyParts)) out.push_back(card(c));
  return out;
}

inline poker::Hand hand(const QString& text) {
  const auto c = cards(text);
  if (c.size() != 5) throw std::invalid_argument(text.toStdString());
  return {c[0], c[1], c[2], c[3], c[4]};
}

// Card numbers of a deck, for scripting a deal.
inline std::vector<int> numbers(const QString& text) {
  std::vector<int> out;
  for (const poker::Card& c : cards(text)) out.push_back(vb::cardOf(c.rank, c.suit));
  return out;
}

}  // namespace notation
