// The radio group: arrow keys, clicks and Tab, and its items over the form colour.

#include "RadioGroup.h"
#include "Application.h"
#include "Edit.h"
#include "Font.h"
#include "Form.h"
#include "Pixels.h"
#include "Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

using namespace tk;

namespace {

// A form holding an edit, a three-item group and another edit, in that tab order.
struct GroupForm {
    Form form;
    Edit first{&form};
    RadioGroup group{&form};
    Edit last{&form};
    int calls = 0;
    int indexSeen = -2;

    GroupForm() {
        form.SetClientSize(240, 220);
        first.setGeometry(10, 10, 150, 24);
        group.setGeometry(10, 40, 177, 127);
        group.SetCaption(QStringLiteral("Drehrichtung"));
        group.SetItems(
            {QStringLiteral("links"), QStringLiteral("rechts"), QStringLiteral("keine")});
        last.setGeometry(10, 180, 150, 24);
        form.SetTabOrder({&first, &group, &last});
        group.OnClick = [this] {
            ++calls;
            indexSeen = group.ItemIndex();
        };
    }
};

} // namespace

using support::YellowPixels;

class RadioGroupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application::Initialize(); }

    void radioKeys_data();
    void radioKeys();
    void radioClicks_data();
    void radioClicks();
    void tabLandsOnSelectedItem_data();
    void tabLandsOnSelectedItem();
    void itemsShowFormColour();
};

void RadioGroupTest::radioKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Right") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Down wraps to the first") << 2 << int(Qt::Key_Down) << 0;
    QTest::newRow("Right wraps to the first") << 2 << int(Qt::Key_Right) << 0;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1;
    QTest::newRow("Left") << 1 << int(Qt::Key_Left) << 0;
    QTest::newRow("Up wraps to the last") << 0 << int(Qt::Key_Up) << 2;
    QTest::newRow("Left wraps to the last") << 0 << int(Qt::Key_Left) << 2;
}

void RadioGroupTest::radioKeys() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);

    GroupForm f;
    f.group.SetItemIndex(start);
    f.form.show();
    support::Activate(f.form);
    f.group.Item(start)->setFocus();
    QCOMPARE(f.calls, 0);

    QTest::keyClick(f.group.Item(start), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), f.group.Item(expected));
    QCOMPARE(f.group.ItemIndex(), expected);
    QCOMPARE(f.calls, 1);
    QCOMPARE(f.indexSeen, expected);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(static_cast<QAbstractButton*>(f.group.Item(i))->isChecked(), i == expected);
    }
}

void RadioGroupTest::radioClicks_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("calls");
    QTest::newRow("click on another item") << "click" << 2 << 2 << 1;
    QTest::newRow("click on the selected item") << "click" << 1 << 1 << 0;
    QTest::newRow("Space on the selected item") << "space" << 1 << 1 << 0;
}

void RadioGroupTest::radioClicks() {
    QFETCH(QString, how);
    QFETCH(int, item);
    QFETCH(int, expected);
    QFETCH(int, calls);

    GroupForm f;
    f.group.SetItemIndex(1);
    f.form.show();
    support::Activate(f.form);
    QWidget* target = f.group.Item(item);
    if (how == u"click") {
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(20, target->height() / 2));
    } else {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Space);
    }
    QCOMPARE(f.group.ItemIndex(), expected);
    QCOMPARE(f.calls, calls);
    if (calls > 0) {
        QCOMPARE(f.indexSeen, expected);
    }
    QVERIFY(static_cast<QAbstractButton*>(f.group.Item(expected))->isChecked());
}

void RadioGroupTest::tabLandsOnSelectedItem_data() {
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << true;
    QTest::newRow("Shift+Tab") << false;
}

void RadioGroupTest::tabLandsOnSelectedItem() {
    QFETCH(bool, forward);

    GroupForm f;
    f.group.SetItemIndex(1);
    f.form.show();
    support::Activate(f.form);
    Edit& from = forward ? f.first : f.last;
    Edit& beyond = forward ? f.last : f.first;
    const auto tab = [forward](QWidget* w) {
        if (forward) {
            QTest::keyClick(w, Qt::Key_Tab);
        } else {
            QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
        }
    };

    from.setFocus();
    tab(&from);
    QCOMPARE(QApplication::focusWidget(), f.group.Item(1));
    QCOMPARE(f.group.ItemIndex(), 1);
    tab(f.group.Item(1));
    QCOMPARE(QApplication::focusWidget(), &beyond);

    // After the selection moved, Tab comes back to the new one.
    f.group.Item(1)->setFocus();
    QTest::keyClick(f.group.Item(1), Qt::Key_Down);
    from.setFocus();
    tab(&from);
    QCOMPARE(QApplication::focusWidget(), f.group.Item(2));
    QCOMPARE(f.calls, 1);
}

// Items and caption draw no background of their own: the form colour shows around their text.
void RadioGroupTest::itemsShowFormColour() {
    Form form;
    form.SetClientSize(300, 180);
    form.SetColor(clBlue);
    Font yellow;
    yellow.Bold = true;
    yellow.Color = clYellow;
    RadioGroup group(&form);
    group.setGeometry(10, 40, 177, 97);
    group.SetFont(yellow);
    group.SetCaption(QStringLiteral("Richtung"));
    group.SetItems({QStringLiteral("links herum"), QStringLiteral("rechts herum")});
    group.SetItemIndex(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QImage image = form.grab().toImage();
    const QColor blue(0, 0, 255);
    for (int i = 0; i < 2; ++i) {
        const QRect item(group.Item(i)->mapTo(&form, QPoint(0, 0)), group.Item(i)->size());
        QVERIFY2(item.top() >= group.y() + 24, "item hidden under a control above the group");
        QVERIFY(item.bottom() < group.geometry().bottom());
        QCOMPARE(image.pixelColor(item.right() - 1, item.center().y()), blue);
        QVERIFY(YellowPixels(image, item) > 0);
    }
    const QRect caption(group.x(), group.y(), 120, 14);
    QVERIFY(YellowPixels(image, caption) > 0);
}

QTEST_MAIN(RadioGroupTest)
#include "RadioGroupTest.moc"
