#pragma once

#include <QList>
#include <QRandomGenerator>

// The monkey's random choices, all drawn from one seeded generator, so that a run can be replayed.
class Dice
{
  public:
    explicit Dice(quint32 seed) : m_generator(seed) {}

    int pick(int n) { return int(m_generator.bounded(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    template <typename T> const T &pickOf(const QList<T> &list) { return list.at(pick(int(list.size()))); }
    QRandomGenerator &generator() { return m_generator; }

  private:
    QRandomGenerator m_generator;
};
