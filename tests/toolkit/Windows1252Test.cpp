// The Windows-1252 table against the C library's converter, and the characters the text field
// must take or refuse.

#include "Windows1252.h"

#include <QtTest>
#include <iconv.h>

using namespace tk;

namespace {

// The C library's decoding of one byte; U+FFFD where it has none.
char16_t Iconv(unsigned char byte) {
    iconv_t cd = iconv_open("UTF-16LE", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        qFatal("iconv has no CP1252");
    }
    char in[1] = {static_cast<char>(byte)};
    char out[4] = {};
    char* inp = in;
    char* outp = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) {
        return QChar::ReplacementCharacter;
    }
    return static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                 static_cast<unsigned char>(out[1]) << 8);
}

} // namespace

class Windows1252Test : public QObject {
    Q_OBJECT

private slots:
    void decodesAsTheCLibraryDoes() {
        for (int byte = 0; byte < 256; ++byte) {
            const auto b = static_cast<unsigned char>(byte);
            QCOMPARE(Windows1252::Character(b).unicode(), Iconv(b));
        }
    }

    void printableCharactersTakeTheirByte_data() {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("byte"); // -1: refused
        QTest::newRow("letter") << QChar(u'A') << 0x41;
        QTest::newRow("space") << QChar(u' ') << 0x20;
        QTest::newRow("tilde, last of ASCII") << QChar(u'~') << 0x7E;
        QTest::newRow("euro") << QChar(u'€') << 0x80;
        QTest::newRow("low double quote") << QChar(u'„') << 0x84;
        QTest::newRow("ellipsis") << QChar(u'…') << 0x85;
        QTest::newRow("left double quote") << QChar(u'“') << 0x93;
        QTest::newRow("en dash") << QChar(u'–') << 0x96;
        QTest::newRow("em dash") << QChar(u'—') << 0x97;
        QTest::newRow("Y with diaeresis, last of the upper block") << QChar(u'Ÿ') << 0x9F;
        QTest::newRow("no-break space") << QChar(u'\u00A0') << 0xA0;
        QTest::newRow("sharp s") << QChar(u'ß') << 0xDF;
        QTest::newRow("y with diaeresis") << QChar(u'ÿ') << 0xFF;
        QTest::newRow("tab") << QChar(u'\t') << -1;
        QTest::newRow("line feed") << QChar(u'\n') << -1;
        QTest::newRow("carriage return") << QChar(u'\r') << -1;
        QTest::newRow("delete") << QChar(u'\x7F') << -1;
        QTest::newRow("C1 control where the euro's byte lies") << QChar(u'\u0080') << -1;
        QTest::newRow("C1 control of a byte without a character") << QChar(u'\u0081') << -1;
        QTest::newRow("soft hyphen") << QChar(u'\u00AD') << -1;
        QTest::newRow("Cyrillic") << QChar(u'я') << -1;
        QTest::newRow("check mark") << QChar(u'✓') << -1;
        QTest::newRow("replacement character") << QChar(QChar::ReplacementCharacter) << -1;
    }
    void printableCharactersTakeTheirByte() {
        QFETCH(QChar, character);
        QFETCH(int, byte);
        const std::optional<unsigned char> got = Windows1252::Byte(character);
        QCOMPARE(got.has_value(), byte >= 0);
        QCOMPARE(Windows1252::IsPrintable(character), byte >= 0);
        if (got) {
            QCOMPARE(int(*got), byte);
            QCOMPARE(Windows1252::Character(*got), character);
        }
    }
};

QTEST_MAIN(Windows1252Test)
#include "Windows1252Test.moc"
