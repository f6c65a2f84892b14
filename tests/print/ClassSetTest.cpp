// The class set as printed: each card's holes, found in the rasterised PDF, are the key on the
// teacher's sheet; card and square have the same cell size, true to size; the letters of each
// ciphertext square, read by pdftotext, decrypt through the found holes to that page's message;
// the same seed makes the same set; bad input is refused without leaving a file.

#include "ClassSet.h"
#include "BlockCipher.h"
#include "GreyRaster.h"
#include "GrilleText.h"
#include "MessageList.h"
#include "PdfWords.h"
#include "Permutation.h"
#include "PrintError.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using print::ClassSet;
using print::ClassSetPlan;
using print::ClassSetSettings;
using print::ExerciseKind;
using print::MessageList;
using print::PrintLanguage;

namespace {

constexpr double tolerance = 0.2; // millimetres
constexpr int rasterDpi = 200;
constexpr double pixelsPerMillimetre = rasterDpi / 25.4;

bool rowByRow(const cipher::Cell& a, const cipher::Cell& b) {
    return std::pair(a.row, a.column) < std::pair(b.row, b.column);
}

PrintLanguage languageOf(const ClassSetSettings& settings) {
    return settings.language == print::MessageLanguage::German ? PrintLanguage::german()
                                                               : PrintLanguage::english();
}

ClassSetSettings chosenSettings() {
    QFETCH(int, count);
    QFETCH(int, side);
    QFETCH(QString, direction);
    QFETCH(QString, kind);
    QFETCH(QString, lang);
    QFETCH(bool, spaces);
    QFETCH(QString, paper);
    QFETCH(qulonglong, seed);
    ClassSetSettings settings;
    settings.count = count;
    settings.side = side;
    settings.direction =
        direction == u"ccw" ? cipher::Direction::Counterclockwise : cipher::Direction::Clockwise;
    settings.kind = *print::kindNamed(kind);
    settings.language = *print::languageNamed(lang);
    settings.lettersOnly = !spaces;
    settings.paper = *print::paperNamed(paper);
    settings.seed = seed;
    return settings;
}

// The large dark squares of a page, top first: the card's border, then the square's.
std::vector<QRectF> borderedSquares(const printtest::GreyRaster& raster) {
    std::vector<QRectF> found;
    for (const printtest::Blob& blob : raster.blobs(0, 60)) {
        const double width = blob.width() / pixelsPerMillimetre;
        const double height = blob.height() / pixelsPerMillimetre;
        if (width >= 15 && std::abs(width - height) <= 2) {
            found.push_back(raster.innerEdges(blob));
        }
    }
    std::sort(found.begin(), found.end(),
              [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    return found;
}

// The cells of the grid (in pixels) that hold a grey hatched hole.
std::vector<cipher::Cell> holesIn(const printtest::GreyRaster& raster, const QRectF& grid,
                                  int side) {
    const double cellPixels = grid.width() / side;
    std::vector<cipher::Cell> found;
    for (const printtest::Blob& blob : raster.blobs(90, 180)) {
        const bool holeSized = blob.width() >= cellPixels / 2 && blob.width() <= cellPixels &&
                               blob.height() >= cellPixels / 2 && blob.height() <= cellPixels &&
                               static_cast<double>(blob.pixels) >= cellPixels * cellPixels / 4;
        if (holeSized && grid.contains(QPointF(blob.centreX(), blob.centreY()))) {
            found.push_back({int((blob.centreY() - grid.top()) / cellPixels),
                             int((blob.centreX() - grid.left()) / cellPixels)});
        }
    }
    std::sort(found.begin(), found.end(), rowByRow);
    return found;
}

// The letters in the square (in millimetres) row by row, a space for a cell without one.
std::u32string lettersIn(const printtest::PdfWords& words, const QRectF& square, int side) {
    const double cell = square.width() / side;
    std::u32string letters(static_cast<std::size_t>(side * side), U' ');
    for (const printtest::PdfWord& word : words.words()) {
        if (!square.contains(word.box.center())) {
            continue;
        }
        // Neighbouring letters may come as one word; they sit in neighbouring cells.
        const std::u32string characters = word.text.toStdU32String();
        const double advance = word.box.width() / static_cast<double>(characters.size());
        const int row = int((word.box.center().y() - square.top()) / cell);
        for (std::size_t k = 0; k < characters.size(); ++k) {
            const double x = word.box.left() + (static_cast<double>(k) + 0.5) * advance;
            const int column = int((x - square.left()) / cell);
            letters[static_cast<std::size_t>(row * side + column)] = characters[k];
        }
    }
    return letters;
}

// The keys on the teacher's sheet, in the order of the numbers.
QStringList teacherKeys(const QString& pdf, const ClassSet& set) {
    static const QRegularExpression key(QStringLiteral("(?:Schlüssel|Key): ([0-3-]+)"));
    QStringList keys;
    for (int page = set.studentPageCount() + 1; page <= set.pageCount(); ++page) {
        const printtest::PdfWords words(pdf, page);
        for (const auto& match : key.globalMatch(words.text())) {
            keys.push_back(match.captured(1));
        }
    }
    return keys;
}

QImage renderPage(const ClassSet& set, int page) {
    QImage image(300, 420, QImage::Format_RGB32);
    image.setDotsPerMeterX(1000);
    image.setDotsPerMeterY(1000);
    image.fill(Qt::white);
    QPainter painter(&image);
    set.render(painter, page);
    return image;
}

} // namespace

class ClassSetTest : public QObject {
    Q_OBJECT

private slots:
    void pagesMatchTeacherSheet_data();
    void pagesMatchTeacherSheet();
    void sameSeedSameSet();
    void badInputRefused_data();
    void badInputRefused();
    void builtInSentencesFit();

private:
    QTemporaryDir dir_;
};

void ClassSetTest::pagesMatchTeacherSheet_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("spaces");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<qulonglong>("seed");
    QTest::newRow("decrypt, German, A4, side 6") << 3 << 6 << "cw"
                                                 << "decrypt"
                                                 << "de" << false << "a4" << 7ull;
    QTest::newRow("decrypt, English, Letter, side 9 ccw with spaces")
        << 2 << 9 << "ccw"
        << "decrypt"
        << "en" << true << "letter" << 11ull;
    QTest::newRow("break without card, English, Letter, side 8")
        << 2 << 8 << "cw"
        << "break"
        << "en" << false << "letter" << 3ull;
    QTest::newRow("encrypt, German, A4, side 5") << 2 << 5 << "cw"
                                                 << "encrypt"
                                                 << "de" << false << "a4" << 5ull;
    QTest::newRow("partner, German, Letter, side 12 ccw") << 1 << 12 << "ccw"
                                                          << "partner"
                                                          << "de" << false << "letter" << 2ull;
}

// Every student page, rasterised: the card's holes are the key that the teacher's sheet gives
// for its number; card and square have the set's cell size; the square's letters decrypt to
// the page's message, or the message to write stands on the page above an empty square.
void ClassSetTest::pagesMatchTeacherSheet() {
    const ClassSetSettings settings = chosenSettings();
    const ClassSetPlan plan(settings, MessageList::builtIn(settings.language),
                            languageOf(settings));
    const ClassSet set(plan, languageOf(settings));
    const QString pdf = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    set.writePdf(pdf);
    const QStringList keys = teacherKeys(pdf, set);
    QCOMPARE(keys.size(), settings.count);

    const bool card = settings.kind != ExerciseKind::BreakWithoutCard;
    const bool writing =
        settings.kind == ExerciseKind::Encrypt || settings.kind == ExerciseKind::Partner;
    const QSizeF paper = set.pageSize().size(QPageSize::Millimeter);
    for (int page = 0; page < set.studentPageCount(); ++page) {
        const auto [sheetIndex, copy] = set.sheetOf(page);
        const print::ClassSetSheet& sheet = plan.sheets()[sheetIndex];
        const cipher::Grille key = cipher::parseKey(keys[int(sheetIndex)].toStdString());
        const printtest::GreyRaster raster(pdf, rasterDpi, page + 1);
        QVERIFY2(!raster.isNull(), qPrintable(raster.error()));
        QVERIFY(std::abs(raster.image().width() / pixelsPerMillimetre - paper.width()) <= 0.5);
        QVERIFY(std::abs(raster.image().height() / pixelsPerMillimetre - paper.height()) <= 0.5);

        const std::vector<QRectF> squares = borderedSquares(raster);
        QCOMPARE(squares.size(), card ? 2u : 1u);
        const QRectF square = squares.back();
        const double squareCell = square.width() / pixelsPerMillimetre / settings.side;
        QVERIFY2(std::abs(squareCell - set.cell()) <= tolerance,
                 qPrintable(QString::number(squareCell)));
        cipher::Grille found = key;
        if (card) {
            const QRectF grid = squares.front();
            const double cardCell = grid.width() / pixelsPerMillimetre / settings.side;
            QVERIFY2(std::abs(cardCell - squareCell) <= tolerance,
                     qPrintable(
                         QStringLiteral("card %1 mm, square %2 mm").arg(cardCell).arg(squareCell)));
            QVERIFY(std::abs(grid.height() - grid.width()) / pixelsPerMillimetre <= tolerance);
            const std::vector<cipher::Cell> holes = holesIn(raster, grid, settings.side);
            QCOMPARE(holes, key.holes());
            found = cipher::Grille(settings.side);
            for (const cipher::Cell hole : holes) {
                found.open(hole);
            }
        }

        const printtest::PdfWords words(pdf, page + 1);
        QVERIFY2(words.error().isEmpty(), qPrintable(words.error()));
        const QRectF squareMm(square.topLeft() / pixelsPerMillimetre,
                              square.size() / pixelsPerMillimetre);
        const std::u32string letters = lettersIn(words, squareMm, settings.side);
        const std::u32string& text = sheet.texts[copy];
        if (writing) {
            QCOMPARE(letters, std::u32string(letters.size(), U' '));
            QVERIFY(words.text().contains(QString::fromStdU32String(text)));
            continue;
        }
        const std::u32string decrypted =
            cipher::decrypt(cipher::Permutation(found, settings.direction), letters);
        QCOMPARE(QString::fromStdU32String(decrypted.substr(0, text.size())),
                 QString::fromStdU32String(text));
        if (!card) {
            QVERIFY(words.text().contains(sheet.hint));
        }
    }
}

void ClassSetTest::sameSeedSameSet() {
    ClassSetSettings settings;
    settings.count = 12;
    settings.side = 7;
    settings.kind = ExerciseKind::Partner;
    const MessageList messages = MessageList::builtIn(settings.language);
    const auto keysAndTexts = [&](const ClassSetPlan& plan) {
        QStringList result;
        for (const print::ClassSetSheet& sheet : plan.sheets()) {
            result.push_back(QString::fromStdString(cipher::formatKey(sheet.grille)));
            for (const std::u32string& ciphertext : sheet.ciphertexts) {
                result.push_back(QString::fromStdU32String(ciphertext));
            }
        }
        return result;
    };
    settings.seed = 41;
    const ClassSetPlan first(settings, messages, PrintLanguage::german());
    const ClassSetPlan again(settings, messages, PrintLanguage::german());
    settings.seed = 42;
    const ClassSetPlan other(settings, messages, PrintLanguage::german());
    QCOMPARE(keysAndTexts(again), keysAndTexts(first));
    const ClassSet set(first, PrintLanguage::german());
    const ClassSet setAgain(again, PrintLanguage::german());
    QCOMPARE(renderPage(setAgain, 0), renderPage(set, 0));
    QCOMPARE(renderPage(setAgain, set.pageCount() - 1), renderPage(set, set.pageCount() - 1));

    QStringList firstKeys, otherKeys;
    for (std::size_t index = 0; index < first.sheets().size(); ++index) {
        firstKeys.push_back(
            QString::fromStdString(cipher::formatKey(first.sheets()[index].grille)));
        otherKeys.push_back(
            QString::fromStdString(cipher::formatKey(other.sheets()[index].grille)));
    }
    QVERIFY(firstKeys != otherKeys);
    // Within a set every grille is different.
    QCOMPARE(QSet<QString>(firstKeys.begin(), firstKeys.end()).size(), firstKeys.size());
}

void ClassSetTest::badInputRefused_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("side");
    // The teacher's list as written to a file, "-" for a missing file, empty for the built-in.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    const QByteArray none;
    QTest::newRow("count 0") << 0 << 6 << none << "set.pdf"
                             << "count 0";
    QTest::newRow("count 61") << 61 << 6 << none << "set.pdf"
                              << "count 61";
    QTest::newRow("side 3") << 5 << 3 << none << "set.pdf"
                            << "side 3";
    QTest::newRow("side 13") << 5 << 13 << none << "set.pdf"
                             << "side 13";
    QTest::newRow("side 4 and no built-in sentence fits") << 5 << 4 << none << "set.pdf"
                                                          << "16 cells";
    QTest::newRow("empty list") << 5 << 6 << QByteArray("\n  \n") << "set.pdf"
                                << "no message";
    QTest::newRow("missing list") << 5 << 6 << QByteArray("-") << "set.pdf"
                                  << "cannot be read";
    QTest::newRow("list not UTF-8") << 5 << 6 << QByteArray("Gr\xfc\xdf dich\n") << "set.pdf"
                                    << "not UTF-8";
    QTest::newRow("message longer than the grille")
        << 5 << 4 << QByteArray("Hallo Welt\nDieser Satz ist zu lang\n") << "set.pdf"
        << "line 2 has 19 characters, more than the grille's 16";
    QTest::newRow("message without a letter") << 5 << 6 << QByteArray("Hallo\n1 2 3\n") << "set.pdf"
                                              << "line 2 has no letter";
    QTest::newRow("unwritable path") << 5 << 6 << none << "missing/set.pdf"
                                     << "missing/set.pdf cannot be written";
    QTest::newRow("path is a folder") << 5 << 6 << none << "."
                                      << "cannot be written";
}

// One line names the fault, in the language asked for, and no file is left behind.
void ClassSetTest::badInputRefused() {
    QFETCH(int, count);
    QFETCH(int, side);
    QFETCH(QByteArray, list);
    QFETCH(QString, output);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString listPath = dir.filePath(QStringLiteral("list.txt"));
    if (!list.isEmpty() && list != "-") {
        QFile file(listPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(list), list.size());
    }
    ClassSetSettings settings;
    settings.count = count;
    settings.side = side;
    const PrintLanguage english = PrintLanguage::english();
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    try {
        const MessageList messages = list.isEmpty() ? MessageList::builtIn(settings.language)
                                                    : MessageList::fromFile(listPath, english);
        ClassSet(ClassSetPlan(settings, messages, english), english).writePdf(dir.filePath(output));
        QFAIL("no error");
    } catch (const print::PrintError& error) {
        const QString what = QString::fromUtf8(error.what());
        QVERIFY2(what.contains(message), qPrintable(what));
        QVERIFY(!what.contains(QLatin1Char('\n')));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    QVERIFY(!QDir(dir.filePath(QStringLiteral("missing"))).exists());
}

// Each built-in list holds at least 100 different sentences of 20 to 60 letters.
void ClassSetTest::builtInSentencesFit() {
    for (const auto language : {print::MessageLanguage::German, print::MessageLanguage::English}) {
        const MessageList list = MessageList::builtIn(language);
        const std::vector<QString>& messages = list.messages();
        QVERIFY(messages.size() >= 100);
        QCOMPARE(QSet<QString>(messages.begin(), messages.end()).size(),
                 qsizetype(messages.size()));
        for (const QString& message : messages) {
            const std::size_t letters = ClassSetPlan::cipherForm(message, true).size();
            QVERIFY2(letters >= 20 && letters <= 60, qPrintable(message));
        }
    }
}

QTEST_MAIN(ClassSetTest)
#include "ClassSetTest.moc"
