#pragma once

// Geometry of the table's opening animation after step t (1 to kRevealSteps): the panel grows from
// its collapsed height to its full height while the two number labels slide down to the target rows.
constexpr int kRevealSteps = 100;

// base + delta * t / 100 rounded to the nearest whole number, a half going to the even neighbour.
int revealPosition(int base, int delta, int t);

inline int revealPanelHeight(int t)
{
    return revealPosition(121, 216, t);
}
inline int revealSecondLabelTop(int t)
{
    return revealPosition(80, 83, t);
}
inline int revealFirstLabelTop(int t)
{
    return revealPosition(48, 80, t);
}
