#include "table/tileorder.h"

#include <QStringList>
#include <QTest>

namespace {
// A row written as "index@left" per tile, "/width" appended where a tile is wider than one digit.
std::vector<RowTile> parseRow(const QString &text)
{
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
    if (!row)
        return QStringLiteral("refused");
    QStringList tiles;
    for (const RowTile &tile : *row) {
        QString text = QStringLiteral("%1@%2").arg(tile.index).arg(tile.left);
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
        QTest::newRow("appended too close is pushed to the gap") << "0@100 1@110"
                                                                 << "0@100 1@118";
        QTest::newRow("wider left neighbour pushes by its width") << "0@100/24 1@110"
                                                                  << "0@100/24 1@128";
        QTest::newRow("appended between two goes between, pushes on") << "0@100 1@120 2@105"
                                                                      << "0@100 2@118 1@136";
        QTest::newRow("push runs on only while needed") << "0@100 1@119 2@200 3@104"
                                                        << "0@100 3@118 1@136 2@200";
        QTest::newRow("appended at an equal left goes behind") << "0@100 1@100"
                                                               << "0@100 1@118";
        QTest::newRow("moved right onto another lands before it") << "0@160 1@130 2@160"
                                                                  << "1@130 0@160 2@178";
        QTest::newRow("moved left onto another lands behind it") << "0@100 1@130 2@100"
                                                                 << "0@100 2@118 1@136";
        QTest::newRow("moved to the far left goes first, gap stays") << "0@100 1@130 2@70"
                                                                     << "2@70 0@100 1@130";
        QTest::newRow("moved within its gap keeps the order") << "0@100 1@125 2@160"
                                                              << "0@100 1@125 2@160";
        QTest::newRow("push ending on the right end is kept") << "0@403 1@403/24"
                                                              << "0@403 1@421/24";
        QTest::newRow("push one past the right end is refused") << "0@404 1@404/24"
                                                                << "refused";
        QTest::newRow("pushed neighbour past the right end is refused") << "0@400 1@425 2@400"
                                                                        << "refused";
    }
    void arrangesRowAfterADrop()
    {
        QFETCH(QString, dropped);
        QFETCH(QString, arranged);
        QCOMPARE(describeRow(arrangeTargetRow(parseRow(dropped))), arranged);
    }
};

QTEST_APPLESS_MAIN(TestTileOrder)
#include "tst_tileorder.moc"
