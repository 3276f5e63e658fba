#include "slalom/skierpose.h"

namespace {
// The designed tops of the pictures that do not move, the first places of the two turns, and the
// step of each turn: two gate rows.
constexpr int kWaitingTop = 1;
constexpr int kStartingTop = 16;
constexpr int kTrophyTop = 136;
constexpr int kFirstLeftTurnTop = 52;
constexpr int kFirstRightTurnTop = 112;
constexpr int kTurnStep = 120;
} // namespace

SkierPose skierPose(int solved)
{
    if (solved <= 0)
        return {SkierPicture::Waiting, kWaitingTop};
    if (solved == 1)
        return {SkierPicture::Starting, kStartingTop};
    if (solved >= 10)
        return {SkierPicture::Trophy, kTrophyTop};
    // From the second task on, the turns take turns: left after an even count, right after an odd one.
    if (solved % 2 == 0)
        return {SkierPicture::LeftTurn, kFirstLeftTurnTop + kTurnStep * (solved - 2) / 2};
    return {SkierPicture::RightTurn, kFirstRightTurnTop + kTurnStep * (solved - 3) / 2};
}
