#!/usr/bin/python3
"""The task as a pupil sees it, read from a picture of Zerlix's main window (in window coordinates):
each workspace shows its number in the face of its entry, where the digits 0 to 9 are typed first to
learn their look; the task line's first letter tells ggT from kgV.

A picture is anything with width, height and rgb(x, y); PPM files (P6, as the browser tests write
them) are read here. From the command line:
    screennumbers.py number DIGITS.ppm WORKSPACE.ppm   the number of the open workspace
    screennumbers.py kind WINDOW.ppm                   ggT or kgV
"""

import sys

# The workspace (window coordinates): its number label and its entry, both in the regular 19-pixel face.
NUMBER_LABEL = (288, 288, 57, 25)
ENTRY_TEXT = (355, 289, 330, 24)
# The task line ("ggT(12;18) =", right-aligned, bold).
TASK_LINE = (288, 48, 169, 24)


class Ppm:
    """A binary PPM picture (P6, 8 bits a channel)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields, at = [], 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        assert fields[0] == b"P6" and fields[3] == b"255", f"{path} is no 8-bit P6 picture"
        self.width, self.height = int(fields[1]), int(fields[2])
        self._data = data[at + 1:]

    def rgb(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self._data[i:i + 3])


def _ink(picture, box):
    """The ink of a box's pixels as columns of rows, from 0 to 1: how dark each pixel is against the
    colour at the box's right edge."""
    x0, y0, w, h = box
    background = sum(picture.rgb(x0 + w - 1, y0 + h // 2)) / 3
    return [[max(0.0, (background - sum(picture.rgb(x, y)) / 3) / background) for y in range(y0, y0 + h)]
            for x in range(x0, x0 + w)]


def _runs(grid, threshold=0.3):
    """The runs of neighbouring columns that carry ink, as (first, end) pairs."""
    found, start = [], None
    for i, column in enumerate(grid + [[0]]):
        if max(column) > threshold and start is None:
            start = i
        elif max(column) <= threshold and start is not None:
            found.append((start, i))
            start = None
    return found


def _pixel(grid, x, y):
    return grid[x][y] if 0 <= x < len(grid) and 0 <= y < len(grid[x]) else 0.0


def _inked_rows(grid):
    return [y for y in range(len(grid[0])) if any(column[y] > 0.3 for column in grid)]


def _trimmed(grid):
    """Columns and rows cut to the ink's bounding box."""
    rows = _inked_rows(grid)
    return [column[rows[0]:rows[-1] + 1] for column in grid]


def _glyphs(grid, pieces):
    """The pieces, each cut to its ink."""
    return [_trimmed(grid[a:b]) for a, b in pieces]


def digit_templates(picture):
    """The digits 0 to 9 as the workspace's entry shows them after typing "0123456789"."""
    grid = _ink(picture, ENTRY_TEXT)
    pieces = _runs(grid)
    assert len(pieces) == 10, f"the entry's digits stand apart: {pieces}"
    return _glyphs(grid, pieces)


def _split_touching(grid, pieces, templates):
    """The pieces with each one wider than any digit cut where its ink is thinnest: antialiased
    neighbours such as "11" touch."""
    # A glyph may come out a pixel wider or narrower in the label than in the entry.
    widest = max(len(t) for t in templates) + 1
    narrowest = min(len(t) for t in templates) - 1

    def split(a, b):
        if b - a <= widest or b - a < 2 * narrowest:
            return [(a, b)]
        cut = min(range(a + narrowest, b - narrowest + 1), key=lambda x: sum(grid[x]))
        return split(a, cut) + split(cut, b)

    return [part for a, b in pieces for part in split(a, b)]


def read_number(picture, templates):
    """The number on the open workspace's label ("325 ="), read with the digits the entry showed."""
    grid = _ink(picture, NUMBER_LABEL)
    # The label is right-aligned: its last piece is the "=".
    pieces = _split_touching(grid, _runs(grid)[:-1], templates)

    def distance(template, digit, dx, dy):
        width, height = max(len(template), len(digit)) + 1, max(len(template[0]), len(digit[0])) + 1
        return sum((_pixel(template, x, y) - _pixel(digit, x + dx, y + dy)) ** 2
                   for x in range(-1, width) for y in range(-1, height))

    number = 0
    for digit in _glyphs(grid, pieces):
        number = number * 10 + min(range(10), key=lambda d: min(distance(templates[d], digit, dx, dy)
                                                                for dx in (-1, 0, 1) for dy in (-1, 0, 1)))
    return number


def task_kind(picture):
    """"ggT" or "kgV", from the task line: the "k" of "kgV(" reaches up as high as the capitals and the
    brackets, the "g" of "ggT(" only to the height of the small letters."""
    grid = _ink(picture, TASK_LINE)
    first = _runs(grid)[0]
    line_top = _inked_rows(grid)[0]
    letter_top = _inked_rows(grid[first[0]:first[1]])[0]
    # Capitals stand a quarter of the face's height above the small letters.
    return "ggT" if letter_top - line_top >= 3 else "kgV"


def main(arguments):
    if arguments[:1] == ["number"] and len(arguments) == 3:
        print(read_number(Ppm(arguments[2]), digit_templates(Ppm(arguments[1]))))
    elif arguments[:1] == ["kind"] and len(arguments) == 2:
        print(task_kind(Ppm(arguments[1])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
