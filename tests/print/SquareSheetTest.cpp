// The letter squares: each character in its cell, coloured by the position that placed it,
// padding black; ciphertexts that are not whole squares are refused.

#include "SquareSheet.h"
#include "BlockCipher.h"
#include "GrilleText.h"
#include "PrintError.h"
#include "RecordingDevice.h"

#include <QPainter>
#include <QtTest>

using cipher::Direction;
using print::SquareSheet;

namespace {

// The colour codes of the expected layouts: a position's colour, or '.' for padding.
QColor colourOf(QChar code) {
    switch (code.toLatin1()) {
    case 'R':
        return QColor(255, 0, 0);
    case 'B':
        return QColor(0, 0, 255);
    case 'G':
        return QColor(0, 128, 0);
    case 'A':
        return QColor(0, 255, 255);
    default:
        return QColor(0, 0, 0);
    }
}

std::u32string utf32(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return std::u32string(codes.begin(), codes.end());
}

} // namespace

class SquareSheetTest : public QObject {
    Q_OBJECT

private slots:
    void lettersInTheirColours_data();
    void lettersInTheirColours();
    void refusesWhatIsNotWholeSquares_data();
    void refusesWhatIsNotWholeSquares();
};

// Layouts worked out by hand: the one hole of the 2x2 grille at the top-left visits the cells
// clockwise or counter-clockwise; the 4x4 grille with one hole never uncovers the inner cells.
void SquareSheetTest::lettersInTheirColours_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("letters"); // each square row by row
    QTest::addColumn<QStringList>("colours");
    QTest::newRow("2x2 clockwise")
        << "0" << Direction::Clockwise << "ABCD" << QStringList{"ABDC"} << QStringList{"RBAG"};
    QTest::newRow("2x2 counterclockwise") << "0" << Direction::Counterclockwise << "ABCD"
                                          << QStringList{"ADBC"} << QStringList{"RABG"};
    QTest::newRow("2x2 padded") << "0" << Direction::Clockwise << "ABC" << QStringList{"AB*C"}
                                << QStringList{"RB.G"};
    QTest::newRow("2x2 second square")
        << "0" << Direction::Clockwise << "ABCDEF" << QStringList{"ABDC", "EF**"}
        << QStringList{"RBAG", "RB.."};
    QTest::newRow("4x4 with one hole") << "0---" << Direction::Clockwise << "WXYZ"
                                       << QStringList{"W**X****"
                                                      "****Z**Y"}
                                       << QStringList{"R..B...."
                                                      "....A..G"};
}

void SquareSheetTest::lettersInTheirColours() {
    QFETCH(QString, key);
    QFETCH(Direction, direction);
    QFETCH(QString, text);
    QFETCH(QStringList, letters);
    QFETCH(QStringList, colours);
    const cipher::Grille grille = cipher::parseKey(key.toStdString());
    const cipher::Permutation permutation(grille, direction);
    const std::u32string plain = utf32(text);
    const std::u32string ciphertext =
        cipher::encrypt(permutation, plain, cipher::Padding::character(U'*'));
    const SquareSheet sheet(permutation, ciphertext, plain.size());
    QCOMPARE(sheet.squareCount(), letters.size());

    const int side = grille.side();
    for (int square = 0; square < sheet.squareCount(); ++square) {
        printtest::RecordingDevice device;
        QPainter painter(&device);
        sheet.render(painter, sheet.pageOf(square));
        painter.end();
        for (int index = 0; index < side * side; ++index) {
            const cipher::Cell cell{index / side, index % side};
            const QRectF area = sheet.cellRect(square, cell);
            std::vector<printtest::PaintedText> inCell;
            for (const printtest::PaintedText& painted : device.texts()) {
                if (area.contains(painted.centre /
                                  printtest::RecordingDevice::unitsPerMillimetre)) {
                    inCell.push_back(painted);
                }
            }
            const QString where = QStringLiteral("square %1, %2")
                                      .arg(square + 1)
                                      .arg(QString::fromStdString(cell.describe()));
            QVERIFY2(inCell.size() == 1, qPrintable(where));
            QCOMPARE(inCell.front().text, letters[square].at(index));
            QVERIFY2(inCell.front().colour == colourOf(colours[square].at(index)),
                     qPrintable(where + QStringLiteral(": ") + inCell.front().colour.name()));
        }
    }
}

void SquareSheetTest::refusesWhatIsNotWholeSquares_data() {
    QTest::addColumn<int>("ciphertextLength");
    QTest::addColumn<int>("textLength");
    QTest::newRow("a square and a half") << 24 << 4;
    QTest::newRow("more text than two squares hold") << 32 << 9;
    QTest::newRow("text in cells the grille never uncovers") << 16 << 5;
}

// The 4x4 grille with one hole: 16 cells to a square, 4 of them for text.
void SquareSheetTest::refusesWhatIsNotWholeSquares() {
    QFETCH(int, ciphertextLength);
    QFETCH(int, textLength);
    const cipher::Permutation permutation(cipher::parseKey("0---"), Direction::Clockwise);
    const std::u32string ciphertext(static_cast<std::size_t>(ciphertextLength), U'X');
    QVERIFY_THROWS_EXCEPTION(print::PrintError, SquareSheet(permutation, ciphertext,
                                                            static_cast<std::size_t>(textLength)));
}

QTEST_MAIN(SquareSheetTest)
#include "SquareSheetTest.moc"
