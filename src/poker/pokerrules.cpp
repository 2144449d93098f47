/*
 * Evaluates five cards by counting, over the 10 pairs of cards, those of equal rank and those of
 * equal suit; the counts pick the groups, texts, tie-break ranks and the class. highlights,
 * computerDraw and scoreHand all work from that Evaluation, and tieBreak serves scoreHand when the
 * classes are equal.
 */
#include "poker/pokerrules.h"

namespace poker {
namespace {

// Ace 0 becomes 13 so it beats the king in tie-breaks.
std::int16_t aceHigh(std::int16_t rank) { return rank == 0 ? std::int16_t(13) : rank; }

// A card of the given rank, where a tie-break rank may hold the ace as 13.
bool hasRank(const Card& c, std::int16_t tieRank) { return c.rank == tieRank || (c.rank == 0 && tieRank == 13); }

// The two groups of two pair or a full house: the texts and tie-break ranks, the
// first-named group (the higher pair, or the triple) first.
void orderGroups(Evaluation& e, bool firstLeads) {
  const QString t1 = rankText(e.group1), t2 = rankText(e.group2);
  const std::int16_t r1 = aceHigh(e.group1), r2 = aceHigh(e.group2);
  if (firstLeads) {
    e.text = t1 + QLatin1Char('/') + t2;
    e.main = r1;
    e.second = r2;
  } else {
    e.text = t2 + QLatin1Char('/') + t1;
    e.main = r2;
    e.second = r1;
  }
}

}  // namespace

QString rankText(int rank) {
  static const char* const texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return rank >= 0 && rank < 13 ? QString::fromLatin1(texts[rank]) : QString();
}

std::int16_t pointsOf(int handClass) {
  static const std::int16_t points[] = {0, 1, 2, 4, 5, 7, 8, 10, 12};
  return handClass >= 0 && handClass <= 8 ? points[handClass] : std::int16_t(0);
}

QString captionOf(int handClass, const QString& rankTexts) {
  switch (handClass) {
    case kPair:
      return QStringLiteral("coppia   ") + rankTexts;
    case kTwoPair:
      return QStringLiteral("doppia coppia   ") + rankTexts;
    case kThreeOfAKind:
      return QStringLiteral("tris   ") + rankTexts;
    case kStraight:
      return QStringLiteral("scala");
    case kFullHouse:
      return QStringLiteral("full   ") + rankTexts;
    case kFlush:
      return QStringLiteral("colore");
    case kFourOfAKind:
      return QStringLiteral("poker   ") + rankTexts;
    case kStraightFlush:
      return QStringLiteral("scala reale");
    default:
      return QStringLiteral(" ");
  }
}

Evaluation evaluate(const Hand& h) {
  Evaluation e;
  for (int k = 0; k < 5; ++k)
    for (int l = k + 1; l < 5; ++l) {
      // A pair gives 1, three of a kind 3, two pair 2, a full house 3 + 1 = 4 and four of a kind
      // 6; five cards of one suit give 10 suit pairs.
      if (h[k].rank == h[l].rank) ++e.pairs;
      if (h[k].suit == h[l].suit) ++e.suitPairs;
    }

  if (e.pairs == 1 || e.pairs == 3 || e.pairs == 6) {
    // every equal pair has the one rank of the group
    for (int k = 0; k < 5 && e.text.isEmpty(); ++k)
      for (int l = k + 1; l < 5; ++l)
        if (h[k].rank == h[l].rank) {
          // The break leaves only the inner loop; the non-empty text stops the outer one.
          e.group1 = h[k].rank;
          e.main = aceHigh(h[k].rank);
          e.text = rankText(h[k].rank);
          break;
        }
  } else if (e.pairs == 2) {
    // two pair: the pairs in the order found, then the odd card
    int found = 0;
    for (int k = 0; k < 5; ++k)
      for (int l = k + 1; l < 5; ++l)
        if (h[k].rank == h[l].rank) (found++ == 0 ? e.group1 : e.group2) = h[k].rank;
    for (const Card& c : h)
      if (c.rank != e.group1 && c.rank != e.group2) e.kicker = aceHigh(c.rank);
    // Example: with group1 5 and group2 ace, 5 is not above 13, so the text is "A/5", main 13,
    // second 5.
    orderGroups(e, aceHigh(e.group1) > aceHigh(e.group2));
  } else if (e.pairs == 4) {
    // full house: the first two cards of different rank give the two groups
    bool done = false;
    // With only two ranks in a full house, the first unequal pair of cards holds one card of each.
    for (int k = 0; k < 5 && !done; ++k)
      for (int l = k + 1; l < 5 && !done; ++l)
        if (h[k].rank != h[l].rank) {
          e.group1 = h[k].rank;
          e.group2 = h[l].rank;
          done = true;
        }
    int count1 = 0, count2 = 0;
    for (const Card& c : h) {
      count1 += c.rank == e.group1;
      count2 += c.rank == e.group2;
    }
    // The group with three cards leads: 3 3 A A 3 gives "3/A", main 3, second 13.
    orderGroups(e, count1 > count2);
  }

  int slot = 0;
  for (std::int16_t r = 0; r <= 12; ++r)
    for (const Card& c : h)
      if (c.rank == r) e.sorted[std::size_t(slot++)] = r;

  // Each test that holds overrides the ones before it.
  const auto& s = e.sorted;
  if (e.pairs == 1) e.handClass = kPair;
  if (e.pairs == 2) e.handClass = kTwoPair;
  if (e.pairs == 3) e.handClass = kThreeOfAKind;
  if (e.pairs == 4) e.handClass = kFullHouse;
  if (e.pairs == 6) e.handClass = kFourOfAKind;
  if (e.suitPairs == 10) e.handClass = kFlush;
  // No pairs and a spread of 4 mean five consecutive ranks; A-2-3-4-5 sorts to 0..4, top 4.
  if (s[4] - s[0] == 4 && e.pairs == 0) {
    e.handClass = e.suitPairs == 10 ? kStraightFlush : kStraight;
    e.top = s[4];
  }
  // 10-J-Q-K-A sorts to 0, 9, 10, 11, 12: the spread test above fails, this one holds, and the top
  // is the ace's 0.
  if (s[4] == 12 && s[4] - s[1] == 3 && e.pairs == 0 && s[0] == 0) {  // 10-J-Q-K-A
    e.handClass = e.suitPairs == 10 ? kStraightFlush : kStraight;
    e.top = s[0];
  }
  e.caption = captionOf(e.handClass, e.text);
  return e;
}

std::array<vb::Colour, 5> highlights(const Hand& hand, const Evaluation& e) {
  std::array<vb::Colour, 5> colours;
  colours.fill(kPlainFrame);
  for (std::size_t k = 0; k < 5; ++k) {
    const Card& c = hand[k];
    if (e.pairs == 1 || e.pairs == 3 || e.pairs == 6) {
      if (c.rank == e.group1) colours[k] = kMainRank;
    } else if (e.pairs == 2 || e.pairs == 4) {
      // main and second hold an ace as 13, so hasRank also matches a card whose ace is stored as
      // 0.
      if (hasRank(c, e.main)) colours[k] = kMainRank;
      if (hasRank(c, e.second)) colours[k] = kSecondRank;
    }
    // The top card of a straight overrides; in 10-J-Q-K-A that is the ace.
    if ((e.handClass == kStraight || e.handClass == kStraightFlush) && c.rank == e.top) colours[k] = kStraightTop;
  }
  return colours;
}

Draw computerDraw(const std::array<Card, 6>& cards) {
  Draw best;
  for (std::int16_t option = kKeep; option <= 14; ++option) {
    Hand trial{cards[0], cards[1], cards[2], cards[3], cards[4]};
    // Option 10 replaces trial(0), and option 14 replaces trial(4).
    if (option != kKeep) trial[std::size_t(option - 10)] = cards[5];
    const std::int16_t handClass = evaluate(trial).handClass;
    // Only a strictly better class counts: with every option at nothing, best stays kNoChoice.
    if (handClass > best.handClass) {
      best.handClass = handClass;
      best.option = option;
    }
  }
  return best;
}

int tieBreak(int handClass, const Side& player, const Side& computer) {
  auto compare = [](int a, int b) { return a > b ? 1 : a < b ? -1 : 0; };
  switch (handClass) {
    case kPair:
    case kThreeOfAKind:
    case kFourOfAKind:
      return compare(player.main, computer.main);
    case kStraight:
    case kStraightFlush:
      // A-2-3-4-5 (top 4) beats 10-J-Q-K-A (top 0).
      return compare(player.top, computer.top);
    case kTwoPair:
    case kFullHouse:
      if (int w = compare(player.main, computer.main)) return w;
      if (int w = compare(player.second, computer.second)) return w;
      return compare(player.kicker, computer.kicker);
    default:
      return 0;
  }
}

Award scoreHand(const Side& player, const Side& computer, Scoring scoring, Difficulty difficulty) {
  const bool perMano = scoring == Scoring::PerMano;
  const bool normale = difficulty == Difficulty::Normale;
  const int dot = player.handClass, rt = computer.handClass;
  const int ply = player.points, com = computer.points;
  Award a;
  auto toPlayer = [&a](int n) {
    a.playerScores = true;
    a.player += n;
  };
  auto toComputer = [&a](int n) {
    a.computerScores = true;
    a.computer += n;
  };

  if (perMano && dot > rt) toPlayer(1);
  if (normale && perMano && dot < rt) toComputer(1);
  // In Alta the computer also takes equal classes, except nothing against nothing.
  if (!normale && perMano && dot <= rt && rt != 0) toComputer(1);
  // Tie-breaks happen only in Normale: per configurazione, a pair of kings against a pair of nines
  // gives the player ply = 1.
  if (dot == rt && normale) {
    const int winner = tieBreak(rt, player, computer);
    if (winner > 0) toPlayer(perMano ? 1 : ply);
    if (winner < 0) toComputer(perMano ? 1 : com);
  }
  // Per configurazione the points decide; on equal classes ply equals com, so in Normale only the
  // tie-break above can award.
  if (!perMano && ply > com) toPlayer(ply);
  if (!perMano && normale && ply < com) toComputer(com);
  // Alta gives equal points to the computer unless both are 0: two pairs each, 1 against 1, add 1
  // to its score.
  if (!perMano && !normale && ply <= com && com != 0) toComputer(com);
  return a;
}

// Per mano a score of 16 ends the match, 15 does not.
bool matchWon(int score, Scoring scoring) { return score > (scoring == Scoring::PerMano ? 15 : 40); }

}  // namespace poker
