// The label: its text over the form colour.

#include "Label.h"
#include "Application.h"
#include "Font.h"
#include "Form.h"
#include "Pixels.h"

#include <QtTest>

using namespace tk;

using support::YellowPixels;

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application::Initialize(); }

    void showsFormColour();
};

// The label draws no background of its own: the form colour shows around its text.
void LabelTest::showsFormColour() {
    Form form;
    form.SetClientSize(300, 60);
    form.SetColor(clBlue);
    Font yellow;
    yellow.Bold = true;
    yellow.Color = clYellow;
    Label label(&form);
    label.setGeometry(10, 10, 200, 20);
    label.SetFont(yellow);
    label.SetCaption(QStringLiteral("Schlüssel"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QImage image = form.grab().toImage();
    const QColor blue(0, 0, 255);
    QCOMPARE(image.pixelColor(label.geometry().right() - 1, label.y() + 2), blue);
    QVERIFY(YellowPixels(image, label.geometry()) > 0);
}

QTEST_MAIN(LabelTest)
#include "LabelTest.moc"
