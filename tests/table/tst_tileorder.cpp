/*
 * Checks where tiles dropped into a row end up: arrangeTargetRow() orders them by left edge and
 * pushes later ones to the right until the gap is kept, and TargetRow::place() also decides
 * whether a drop belongs to the row at all. Rows are written as short strings, which parseRow()
 * turns into tiles and describeRow() turns back, so a failure shows two readable rows. The
 * expected values share one geometry: a tile starts at least 4 behind the end of its left
 * neighbour, and no tile may end beyond 445.
 */
#include "table/tileorder.h"

#include <QStringList>
#include <QTest>

namespace {
// A row written as "index@left" per tile, "/width" appended where a tile is wider than one digit.
std::vector<RowTile> parseRow(const QString &text)
{
    // Each tile needs an "@", because the part behind it is read unchecked. "0@100/24" gives index
    // 0, left 100 and width 24, while "0@100" gets the width 14. An empty text gives an empty row.
    std::vector<RowTile> row;
    for (const QString &tile : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList indexAndPlace = tile.split(u'@');
        const QStringList leftAndWidth = indexAndPlace[1].split(u'/');
        row.push_back({indexAndPlace[0].toInt(), leftAndWidth[0].toInt(),
                       leftAndWidth.size() > 1 ? leftAndWidth[1].toInt() : 14});
    }
    return row;
}

QString describeRow(const std::optional<std::vector<RowTile>> &row)
{
    // A refusal must stay distinguishable from an empty row, which is written as an empty string.
    if (!row)
        return QStringLiteral("refused");
    QStringList tiles;
    for (const RowTile &tile : *row) {
        QString text = QStringLiteral("%1@%2").arg(tile.index).arg(tile.left);
        // The width parseRow() assumes is left out, so that a row reads the same after going
        // through both functions.
        if (tile.width != 14)
            text += QStringLiteral("/%1").arg(tile.width);
        tiles << text;
    }
    return tiles.join(u' ');
}
} // namespace

class TestTileOrder : public QObject
{
    Q_OBJECT

  private slots:
    // The row as it stands after the drop, in its list order: the moved tile at its dropped left, an
    // appended tile last.
    void arrangesRowAfterADrop_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("arranged");
        QTest::newRow("appended far enough behind stays") << "0@100 1@150"
                                                          << "0@100 1@150";
        // Tile 0 ends at 114, so tile 1 moves from 110 to 114 + 4 = 118.
        QTest::newRow("appended too close is pushed to the gap") << "0@100 1@110"
                                                                 << "0@100 1@118";
        QTest::newRow("wider left neighbour pushes by its width") << "0@100/24 1@110"
                                                                  << "0@100/24 1@128";
        // Tile 2 sorts between the others by its left of 105 and goes to 118. Tile 1 must then
        // give way from 120 to 118 + 14 + 4 = 136.
        QTest::newRow("appended between two goes between, pushes on") << "0@100 1@120 2@105"
                                                                      << "0@100 2@118 1@136";
        // With tile 1 at 136 the next free left is 154, so tile 2 at 200 is not touched.
        QTest::newRow("push runs on only while needed") << "0@100 1@119 2@200 3@104"
                                                        << "0@100 3@118 1@136 2@200";
        QTest::newRow("appended at an equal left goes behind") << "0@100 1@100"
                                                               << "0@100 1@118";
        // At equal lefts the list order decides: tile 0 stands before tile 2 in the list, so it
        // keeps 160 and tile 2 goes to 178.
        QTest::newRow("moved right onto another lands before it") << "0@160 1@130 2@160"
                                                                  << "1@130 0@160 2@178";
        QTest::newRow("moved left onto another lands behind it") << "0@100 1@130 2@100"
                                                                 << "0@100 2@118 1@136";
        QTest::newRow("moved to the far left goes first, gap stays") << "0@100 1@130 2@70"
                                                                     << "2@70 0@100 1@130";
        QTest::newRow("moved within its gap keeps the order") << "0@100 1@125 2@160"
                                                              << "0@100 1@125 2@160";
        // Tile 1 ends at 421 + 24 = 445, the last end that is accepted.
        QTest::newRow("push ending on the right end is kept") << "0@403 1@403/24"
                                                              << "0@403 1@421/24";
        QTest::newRow("push one past the right end is refused") << "0@404 1@404/24"
                                                                << "refused";
        // Tile 2 goes to 418 and pushes tile 1 to 436, which would end at 450. The whole drop is
        // refused, not just the last push.
        QTest::newRow("pushed neighbour past the right end is refused") << "0@400 1@425 2@400"
                                                                        << "refused";
    }
    void arrangesRowAfterADrop()
    {
        QFETCH(QString, dropped);
        QFETCH(QString, arranged);
        QCOMPARE(describeRow(arrangeTargetRow(parseRow(dropped))), arranged);
    }

    // Blue tiles (14 wide) placed one after another: "i@left" drops tile i with its top in the target
    // row, "i@left,top" with its top elsewhere. A refused drop leaves the row as it was.
    void placesDroppedTilesIntoTheRow_data()
    {
        QTest::addColumn<QString>("drops");
        QTest::addColumn<QString>("row");
        QTest::newRow("first tile stays where dropped") << "1@200"
                                                        << "1@200";
        QTest::newRow("second tile pushed to the gap") << "1@200 0@205"
                                                       << "1@200 0@218";
        // Dropping tile 1 again replaces its place at 200, so the row never holds it twice.
        QTest::newRow("a tile of the row moved left goes first") << "0@150 1@200 1@70"
                                                                 << "1@70 0@150";
        QTest::newRow("outside the row's window refused") << "0@150 1@200,109"
                                                          << "0@150";
        QTest::newRow("left of the row refused") << "0@150 1@67"
                                                 << "0@150";
        QTest::newRow("a tile of the row dropped outside stays at its place") << "0@150 1@200 1@300,60"
                                                                              << "0@150 1@200";
        QTest::newRow("push past the right end refused") << "0@414 1@414"
                                                         << "0@414";
        QTest::newRow("push to exactly the right end kept") << "0@413 1@413"
                                                            << "0@413 1@431";
    }
    void placesDroppedTilesIntoTheRow()
    {
        QFETCH(QString, drops);
        QFETCH(QString, row);
        TargetRow target;
        for (const QString &drop : drops.split(u' ')) {
            const QStringList indexAndPlace = drop.split(u'@');
            const QStringList place = indexAndPlace[1].split(u',');
            const QRect tile(place[0].toInt(), place.size() > 1 ? place[1].toInt() : 126, 14, 30);
            // place() hands back a new row instead of changing target, so skipping the assignment
            // is enough to keep the earlier tiles after a refusal.
            if (const std::optional<TargetRow> placed = target.place(0, indexAndPlace[0].toInt(), tile))
                target = *placed;
        }
        QCOMPARE(describeRow(target.tiles()), row);
    }
};

QTEST_APPLESS_MAIN(TestTileOrder)
#include "tst_tileorder.moc"
