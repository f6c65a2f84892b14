// The bold captions of the main window as drawn: their vertical strokes at least two pixels
// wide, and every caption inside the space its control gives it, the label close to its stored
// width.

#include "Application.h"
#include "Telvarin.h"
#include "ZufallsGenerator.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <memory>

namespace {

// The ink across the stem of an "l" drawn black on white, in pixels: the sum of each pixel's
// coverage along the row through the middle of the letter, so that antialiased edges count in
// part.
double StrokeWidth(const QFont& font) {
    const int side = 4 * QFontMetrics(font).height();
    QImage bild(side, side, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter painter(&bild);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(side / 4, 3 * side / 4), QStringLiteral("l"));
    }
    int top = side;
    int bottom = -1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (qGray(bild.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (bottom < 0) {
        return 0.0;
    }
    double ink = 0.0;
    for (int x = 0; x < side; ++x) {
        ink += (255 - qGray(bild.pixel(x, (top + bottom) / 2))) / 255.0;
    }
    return ink;
}

// The width a push button or radio button gives its text.
int ButtonTextSpace(QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(contents, &option, button).width();
}

} // namespace

class BoldTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<grille::TZustand> Zustand;
    std::unique_ptr<grille::TZufallsGenerator> Zufall;
    std::unique_ptr<TTelvarin> Fenster;

    // The control's font, its text and the width it has for that text.
    struct Caption {
        QFont Font;
        QString Text;
        int Space = 0;
    };

    Caption CaptionOf(const QString& control) const {
        if (control == QStringLiteral("LabelT")) {
            return {Fenster->LabelT->font(), QStringLiteral("Dein Text"), Fenster->LabelT->width()};
        }
        if (control == QStringLiteral("Start")) {
            return {Fenster->Start->font(), Fenster->Start->text(),
                    ButtonTextSpace(Fenster->Start, QStyle::SE_PushButtonContents)};
        }
        if (control == QStringLiteral("Auswahl")) {
            // The caption starts 8 pixels in and keeps clear of the frame's right edge.
            return {Fenster->Auswahl->font(), Fenster->Auswahl->Caption(),
                    Fenster->Auswahl->width() - 8 - 8};
        }
        if (control.startsWith(QStringLiteral("Auswahl."))) {
            auto* item =
                qobject_cast<QRadioButton*>(Fenster->Auswahl->Item(control.back() == u'0' ? 0 : 1));
            return {item->font(), item->text(),
                    ButtonTextSpace(item, QStyle::SE_RadioButtonContents)};
        }
        const int frame = Fenster->EditEingabe->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        return {Fenster->EditEingabe->font(), Fenster->EditEingabe->TextQ(),
                Fenster->EditEingabe->width() - 2 * frame - 4};
    }

private slots:
    void initTestCase() { tk::Application::Initialize(); }

    void init() {
        Zustand = std::make_unique<grille::TZustand>();
        Zufall = std::make_unique<grille::TZufallsGenerator>();
        Fenster = std::make_unique<TTelvarin>(*Zustand, *Zufall);
        Fenster->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
    }
    void cleanup() { Fenster.reset(); }

    void boldStrokesAreTwoPixelsWide_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("label, 16 px") << QStringLiteral("LabelT");
        QTest::newRow("button, 13 px") << QStringLiteral("Start");
        QTest::newRow("group caption, 13 px") << QStringLiteral("Auswahl");
        QTest::newRow("first item, 13 px") << QStringLiteral("Auswahl.0");
        QTest::newRow("second item, 13 px") << QStringLiteral("Auswahl.1");
    }
    void boldStrokesAreTwoPixelsWide() {
        QFETCH(QString, control);
        const Caption caption = CaptionOf(control);
        QVERIFY(caption.Font.bold());
        const double width = StrokeWidth(caption.Font);
        QVERIFY2(width >= 2.0, qPrintable(QStringLiteral("stroke %1 px in %2")
                                              .arg(width)
                                              .arg(QFontInfo(caption.Font).family())));
    }

    // The regular face keeps its thinner strokes: bold is a choice of weight, not of size.
    void regularStrokesStayThinner() {
        QFont regular = Fenster->LabelT->font();
        regular.setWeight(QFont::Normal);
        QVERIFY(StrokeWidth(regular) < StrokeWidth(Fenster->LabelT->font()) - 0.5);
    }

    void captionsFitTheirControls_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("label") << QStringLiteral("LabelT");
        QTest::newRow("button") << QStringLiteral("Start");
        QTest::newRow("group caption") << QStringLiteral("Auswahl");
        QTest::newRow("first item") << QStringLiteral("Auswahl.0");
        QTest::newRow("second item") << QStringLiteral("Auswahl.1");
        QTest::newRow("text field, 36 characters") << QStringLiteral("EditEingabe");
    }
    void captionsFitTheirControls() {
        QFETCH(QString, control);
        const Caption caption = CaptionOf(control);
        QVERIFY(!caption.Text.isEmpty());
        const int width = QFontMetrics(caption.Font).horizontalAdvance(caption.Text);
        QVERIFY2(width <= caption.Space, qPrintable(QStringLiteral("\"%1\" is %2 px, room for %3")
                                                        .arg(caption.Text)
                                                        .arg(width)
                                                        .arg(caption.Space)));
    }

    // The label was laid out to the width of its text: 77 pixels at 16 pixels bold.
    void labelKeepsItsStoredWidth() {
        const Caption caption = CaptionOf(QStringLiteral("LabelT"));
        const int width = QFontMetrics(caption.Font).horizontalAdvance(caption.Text);
        QVERIFY2(std::abs(width - 77) <= 3, qPrintable(QString::number(width)));
    }
};

QTEST_MAIN(BoldTextTest)
#include "BoldTextTest.moc"
