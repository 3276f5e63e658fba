#pragma once

// Which picture the slalom board shows after a count of solved tasks (0 to 10), and its top within
// the board: the skier waiting at the start, starting, in a left or a right turn one gate row further
// down per task, and the trophy after the last task.
enum class SkierPicture
{
    Waiting,
    Starting,
    LeftTurn,
    RightTurn,
    Trophy
};

struct SkierPose
{
    SkierPicture picture;
    int top;
    bool operator==(const SkierPose &) const = default;
};

SkierPose skierPose(int solved);
