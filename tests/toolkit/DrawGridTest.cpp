// The draw grid, checked on the pixels it paints and on the calls the draw-cell handler receives.

#include "DrawGrid.h"
#include "Application.h"
#include "BoxCloser.h"
#include "Canvas.h"
#include "Pixels.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace tk;
using support::At;
using support::BoxCloser;
using support::Render;
using support::Rgb;

namespace {

// Pixel (x, y) of the client area, inside the 1-pixel frame.
QRgb Client(const QImage& image, int x, int y) {
    return At(image, 1 + x, 1 + y);
}

// The first pixel where cell (c, r) of the view (24-pixel cells, 1-pixel lines, counted from
// the client origin) differs from a fill, with the dotted inverted outline when outlined.
QString CellDiff(const QImage& image, int c, int r, QRgb fill, bool outlined = false) {
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const bool border = x == 0 || y == 0 || x == 23 || y == 23;
            const QRgb expected = outlined && border && (x + y) % 2 == 0 ? ~fill & 0xFFFFFF : fill;
            const QRgb actual = Client(image, 25 * c + x, 25 * r + y);
            if (actual != expected) {
                return QStringLiteral("cell %1,%2 pixel %3,%4: %5 instead of %6")
                    .arg(c)
                    .arg(r)
                    .arg(x)
                    .arg(y)
                    .arg(actual, 6, 16, QLatin1Char('0'))
                    .arg(expected, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

QRect AsQRect(const TGridRect& r) {
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom));
}

// The centre of cell (c, r) of an unscrolled view, in widget coordinates.
QPoint Centre(int c, int r) {
    return QPoint(1 + 25 * c + 12, 1 + 25 * r + 12);
}

void Press(QWidget* widget, const QString& keys) {
    const QKeySequence sequence = QKeySequence::fromString(keys);
    for (uint i = 0; i < uint(sequence.count()); ++i) {
        QTest::keyClick(widget, sequence[i].key(), sequence[i].keyboardModifiers());
    }
}

struct Call {
    int col;
    int row;
    TRect rect;
    TGridDrawState state;
    Font font;
    TBrushStyle brushStyle;
    TColor brushColor;
};

// A window with a line edit and a grid of 24-pixel cells; the handler notes each call with the
// canvas as it found it, then runs `draw` if set.
struct Fixture {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    DrawGrid* grid = new DrawGrid(&window);
    std::vector<Call> calls;
    std::function<void(Canvas& canvas, int col, int row, TRect rect)> draw;

    explicit Fixture(int cells = 6, int outer = 160) {
        window.resize(300, 300);
        edit->setGeometry(10, 260, 100, 20);
        grid->SetColCount(cells);
        grid->SetRowCount(cells);
        grid->SetDefaultColWidth(24);
        grid->SetBounds(10, 10, outer, outer);
        grid->OnDrawCell = [this](DrawGrid* sender, int col, int row, TRect rect,
                                  TGridDrawState state) {
            Canvas& canvas = sender->GetCanvas();
            calls.push_back({col, row, rect, state, canvas.GetFont(), canvas.BrushStyle(),
                             canvas.BrushColor()});
            if (draw) {
                draw(canvas, col, row, rect);
            }
        };
    }

    bool Activate() {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
    bool Focus() {
        if (!Activate()) {
            return false;
        }
        grid->setFocus();
        return grid->hasFocus();
    }
    const Call* Find(int col, int row) const {
        for (const Call& call : calls) {
            if (call.col == col && call.row == row) {
                return &call;
            }
        }
        return nullptr;
    }
    // Every cell of an unscrolled view: selected cells highlighted, the current cell outlined
    // while the grid has the focus.
    QString LookDiff(const QImage& image, bool focused) const {
        const QRect selection = AsQRect(grid->Selection());
        for (int r = 0; r < grid->RowCount(); ++r) {
            for (int c = 0; c < grid->ColCount(); ++c) {
                const bool current = c == grid->Col() && r == grid->Row();
                const bool highlighted = selection.contains(c, r) && !(focused && current);
                const QString diff =
                    CellDiff(image, c, r, Rgb(highlighted ? clHighlight : grid->Color()),
                             focused && current);
                if (!diff.isEmpty()) {
                    return diff;
                }
            }
        }
        return {};
    }
};

} // namespace

class DrawGridTest : public QObject {
    Q_OBJECT

    // Lives through all tests, so that a box queued by a failed test cannot block the next one.
    BoxCloser closer_;

private slots:
    void initTestCase() { Application::Initialize(); }
    // An error box still queued comes up and is closed before the next test.
    void cleanup() { QCoreApplication::processEvents(); }

    void cellsLinesAndFrame_data() {
        QTest::addColumn<uint>("color");
        QTest::addColumn<uint>("lines");
        QTest::newRow("window colour") << uint(clWindow) << uint(clSilver);
        QTest::newRow("yellow") << uint(clYellow) << uint(clSilver);
        QTest::newRow("silver") << uint(clSilver) << uint(clGray);
        QTest::newRow("next to silver") << uint(0xC0C0C1) << uint(clSilver);
    }
    void cellsLinesAndFrame() {
        QFETCH(uint, color);
        QFETCH(uint, lines);
        Fixture f(6, 160); // client 158 x 158: 8 pixels to spare right and below
        f.grid->SetColor(color);
        const QImage image = Render(f.grid);

        QCOMPARE(f.calls.size(), size_t(36));
        for (int i = 0; i < 36; ++i) {
            const Call& call = f.calls[size_t(i)];
            const int c = i % 6;
            const int r = i / 6;
            QCOMPARE(call.col, c);
            QCOMPARE(call.row, r);
            QCOMPARE(call.rect, (TRect{25 * c, 25 * r, 25 * c + 24, 25 * r + 24}));
            QCOMPARE(CellDiff(image, c, r, Rgb(i == 0 ? clHighlight : color)), QString());
        }
        for (int i = 0; i < 150; ++i) {
            for (int k = 0; k < 6; ++k) {
                QCOMPARE(Client(image, 25 * k + 24, i), Rgb(lines));
                QCOMPARE(Client(image, i, 25 * k + 24), Rgb(lines));
            }
        }
        for (int i = 0; i < 158; ++i) {
            for (int spare = 150; spare < 158; ++spare) {
                QCOMPARE(Client(image, spare, i), Rgb(color));
                QCOMPARE(Client(image, i, spare), Rgb(color));
            }
        }
        for (int i = 0; i < 159; ++i) {
            QCOMPARE(At(image, i, 0), Rgb(clBtnShadow));
            QCOMPARE(At(image, 0, i), Rgb(clBtnShadow));
            QCOMPARE(At(image, i + 1, 159), Rgb(clBtnHighlight));
            QCOMPARE(At(image, 159, i + 1), Rgb(clBtnHighlight));
        }
    }

    // A handler that changes the canvas for one cell leaves the next cell untouched: each cell
    // starts with the view's font and colour.
    void canvasIsResetForEachCell() {
        Fixture f;
        Font font;
        font.Height = 13;
        font.Bold = true;
        font.Color = clBlue;
        f.grid->SetFont(font);
        f.grid->SetColor(clYellow);
        f.draw = [](Canvas& canvas, int col, int row, TRect rect) {
            if (col == 1 && row == 1) {
                Font big;
                big.Height = 20;
                canvas.SetFont(big);
                canvas.SetFontColor(clRed);
                canvas.SetBrushStyle(TBrushStyle::bsClear);
            }
            canvas.TextOut(rect.Left + 6, rect.Top + 4, QStringLiteral("W"));
        };
        const QImage image = Render(f.grid);

        const Call* first = f.Find(0, 0);
        QVERIFY(first != nullptr);
        QCOMPARE(first->brushColor, clHighlight);
        QCOMPARE(first->font.Color, clHighlightText);
        const Call* next = f.Find(2, 1);
        QVERIFY(next != nullptr);
        QCOMPARE(next->brushStyle, TBrushStyle::bsSolid);
        QCOMPARE(next->brushColor, clYellow);
        QCOMPARE(next->font.Name, font.Name);
        QCOMPARE(next->font.Height, 13);
        QCOMPARE(next->font.Bold, true);
        QCOMPARE(next->font.Color, clBlue);

        bool blue = false;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const QColor pixel(image.pixel(1 + 50 + x, 1 + 25 + y));
                QVERIFY2(pixel.red() < 128 || pixel.green() > 128,
                         qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
                blue = blue || (pixel.blue() > 128 && pixel.red() < 128 && pixel.green() < 128);
            }
        }
        QVERIFY(blue);
    }

    // The current cell is highlighted while the grid lacks the focus and outlined while it is
    // the window's focus widget, also when another window is active.
    void focusCellFollowsTheFocus() {
        Fixture f;
        QVERIFY(f.Activate());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edit));
        f.calls.clear();
        QCOMPARE(f.LookDiff(Render(f.grid), false), QString());
        QCOMPARE(f.Find(0, 0)->state, TGridDrawState(gdSelected));
        QCOMPARE(f.Find(1, 0)->state, TGridDrawState(0));

        QTest::mouseClick(f.grid, Qt::LeftButton, {}, Centre(2, 1));
        QVERIFY(f.grid->hasFocus());
        QCOMPARE(AsQRect(f.grid->Selection()), QRect(2, 1, 1, 1));
        f.calls.clear();
        QImage image = Render(f.grid);
        QCOMPARE(CellDiff(image, 2, 1, Rgb(clWindow), true), QString());
        QCOMPARE(CellDiff(image, 0, 0, Rgb(clWindow)), QString());
        QCOMPARE(f.Find(2, 1)->state, TGridDrawState(gdSelected | gdFocused));
        QCOMPARE(f.Find(0, 0)->state, TGridDrawState(0));

        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!f.grid->hasFocus());
        QCOMPARE(f.LookDiff(Render(f.grid), true), QString());

        QVERIFY(f.Activate());
        QVERIFY(f.grid->hasFocus());
        f.calls.clear();
        QTest::keyClick(f.grid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edit));
        QTRY_VERIFY(f.Find(2, 1) != nullptr); // repainted on its own
        QCOMPARE(f.Find(2, 1)->state, TGridDrawState(gdSelected));
        QCOMPARE(f.LookDiff(Render(f.grid), false), QString());

        f.calls.clear();
        QTest::keyClick(f.edit, Qt::Key_Backtab);
        QVERIFY(f.grid->hasFocus());
        QTRY_VERIFY(f.Find(2, 1) != nullptr);
        QCOMPARE(f.Find(2, 1)->state, TGridDrawState(gdSelected | gdFocused));
    }

    void paintsOnlyCellsInTheDamagedArea_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QList<QPoint>>("cells");
        QTest::newRow("inside one cell")
            << QRect(Centre(2, 1), QSize(2, 2)) << QList<QPoint>{{2, 1}};
        QTest::newRow("across four cells")
            << QRect(Centre(1, 1), Centre(2, 2)) << QList<QPoint>{{1, 1}, {2, 1}, {1, 2}, {2, 2}};
        QTest::newRow("a grid line") << QRect(1 + 25 + 24, 30, 1, 10) << QList<QPoint>{};
        QTest::newRow("the frame") << QRect(0, 0, 160, 1) << QList<QPoint>{};
    }
    void paintsOnlyCellsInTheDamagedArea() {
        QFETCH(QRect, area);
        QFETCH(QList<QPoint>, cells);
        Fixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.calls.clear();
        f.grid->repaint(area);
        QList<QPoint> painted;
        for (const Call& call : f.calls) {
            painted << QPoint(call.col, call.row);
        }
        QCOMPARE(painted, cells);
    }

    void keysMoveAndStretch_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<QRect>("selection");
        QTest::newRow("right") << "Right" << QPoint(1, 0) << QRect(1, 0, 1, 1);
        QTest::newRow("down twice") << "Down, Down" << QPoint(0, 2) << QRect(0, 2, 1, 1);
        QTest::newRow("left and up stop at the edge")
            << "Left, Up" << QPoint(0, 0) << QRect(0, 0, 1, 1);
        QTest::newRow("end keeps the row") << "Down, End" << QPoint(5, 1) << QRect(5, 1, 1, 1);
        QTest::newRow("home keeps the row")
            << "End, Down, Home" << QPoint(0, 1) << QRect(0, 1, 1, 1);
        QTest::newRow("right stops at the edge")
            << "End, Right" << QPoint(5, 0) << QRect(5, 0, 1, 1);
        QTest::newRow("ctrl+end") << "Ctrl+End" << QPoint(5, 5) << QRect(5, 5, 1, 1);
        QTest::newRow("ctrl+home") << "Ctrl+End, Ctrl+Home" << QPoint(0, 0) << QRect(0, 0, 1, 1);
        QTest::newRow("page down stops at the last row")
            << "PgDown" << QPoint(0, 5) << QRect(0, 5, 1, 1);
        QTest::newRow("page up stops at the first row")
            << "Ctrl+End, PgUp" << QPoint(5, 0) << QRect(5, 0, 1, 1);
        QTest::newRow("shift stretches")
            << "Shift+Right, Shift+Down" << QPoint(1, 1) << QRect(0, 0, 2, 2);
        QTest::newRow("shift+end") << "Down, Shift+End" << QPoint(5, 1) << QRect(0, 1, 6, 1);
        QTest::newRow("shift back over the anchor")
            << "End, Shift+Left, Shift+Down" << QPoint(4, 1) << QRect(4, 0, 2, 2);
        QTest::newRow("ctrl+shift+home")
            << "Down, Right, Ctrl+Shift+Home" << QPoint(0, 0) << QRect(0, 0, 2, 2);
        QTest::newRow("a plain key collapses")
            << "Shift+Right, Shift+Down, Right" << QPoint(2, 1) << QRect(2, 1, 1, 1);
    }
    void keysMoveAndStretch() {
        QFETCH(QString, keys);
        QFETCH(QPoint, current);
        QFETCH(QRect, selection);
        Fixture f;
        QVERIFY(f.Focus());
        Press(f.grid, keys);
        QCOMPARE(QPoint(f.grid->Col(), f.grid->Row()), current);
        QCOMPARE(AsQRect(f.grid->Selection()), selection);
        QCOMPARE(f.grid->LeftCol(), 0);
        QCOMPARE(f.grid->TopRow(), 0);
        QCOMPARE(f.LookDiff(Render(f.grid), true), QString());
    }

    void mouseSelects_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<QRect>("selection");
        QTest::newRow("click") << Centre(2, 1) << "" << QPoint() << QPoint(2, 1)
                               << QRect(2, 1, 1, 1);
        QTest::newRow("click on a cell's grid line")
            << QPoint(1 + 25 * 2 + 24, 1 + 25 * 3 + 24) << "" << QPoint() << QPoint(2, 3)
            << QRect(2, 3, 1, 1);
        QTest::newRow("click beside the cells")
            << QPoint(1 + 152, 1 + 20) << "" << QPoint() << QPoint(0, 0) << QRect(0, 0, 1, 1);
        QTest::newRow("shift+click")
            << Centre(1, 1) << "shift" << Centre(3, 4) << QPoint(3, 4) << QRect(1, 1, 3, 4);
        QTest::newRow("shift+click before the anchor")
            << Centre(4, 3) << "shift" << Centre(1, 2) << QPoint(1, 2) << QRect(1, 2, 4, 2);
        QTest::newRow("drag") << Centre(1, 1) << "drag" << Centre(4, 3) << QPoint(4, 3)
                              << QRect(1, 1, 4, 3);
        QTest::newRow("drag back")
            << Centre(4, 4) << "drag" << Centre(2, 1) << QPoint(2, 1) << QRect(2, 1, 3, 4);
        QTest::newRow("move without the button")
            << Centre(1, 1) << "move" << Centre(4, 3) << QPoint(1, 1) << QRect(1, 1, 1, 1);
    }
    void mouseSelects() {
        QFETCH(QPoint, press);
        QFETCH(QString, then);
        QFETCH(QPoint, to);
        QFETCH(QPoint, current);
        QFETCH(QRect, selection);
        Fixture f;
        QVERIFY(f.Activate());
        QTest::mouseClick(f.grid, Qt::LeftButton, {}, press);
        QVERIFY(f.grid->hasFocus());
        if (then == u"shift") {
            QTest::mouseClick(f.grid, Qt::LeftButton, Qt::ShiftModifier, to);
        } else if (!then.isEmpty()) {
            const bool drag = then == u"drag";
            if (drag) {
                QTest::mousePress(f.grid, Qt::LeftButton, {}, press);
            }
            QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(f.grid->mapToGlobal(to)),
                             Qt::NoButton, drag ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(f.grid, &move);
            if (drag) {
                QTest::mouseRelease(f.grid, Qt::LeftButton, {}, to);
            }
        }
        QCOMPARE(QPoint(f.grid->Col(), f.grid->Row()), current);
        QCOMPARE(AsQRect(f.grid->Selection()), selection);
        QCOMPARE(f.LookDiff(Render(f.grid), true), QString());
    }

    void countsStayInRange_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("negative") << -3 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("fewer than the current cell") << 3 << 3;
        QTest::newRow("more") << 9 << 9;
    }
    // The current cell and the anchor sit at (5, 5); a smaller count pulls both in.
    void countsStayInRange() {
        QFETCH(int, count);
        QFETCH(int, expected);
        Fixture f;
        QVERIFY(f.Focus());
        QTest::keyClick(f.grid, Qt::Key_End, Qt::ControlModifier);
        f.grid->SetColCount(count);
        f.grid->SetRowCount(count);
        QCOMPARE(f.grid->ColCount(), expected);
        QCOMPARE(f.grid->RowCount(), expected);
        const int last = std::min(5, expected - 1);
        QCOMPARE(QPoint(f.grid->Col(), f.grid->Row()), QPoint(last, last));
        QCOMPARE(AsQRect(f.grid->Selection()), QRect(last, last, 1, 1));

        f.calls.clear();
        Render(f.grid);
        const int shown = std::min(expected, 7); // the seventh column and row show in part
        QCOMPARE(f.calls.size(), size_t(shown * shown));
        for (const Call& call : f.calls) {
            QVERIFY(call.col < expected && call.row < expected);
        }
    }

    void outerSizeShowsEveryCellWhole_data() {
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("outer");
        QTest::newRow("nothing") << 0 << 0;
        QTest::newRow("2 cells in 52") << 2 << 52;
        QTest::newRow("4 cells in 104") << 4 << 104;
        QTest::newRow("6 cells in 156") << 6 << 156;
        QTest::newRow("8 cells in 208") << 8 << 208;
        QTest::newRow("6 cells in 153") << 6 << 153;
    }
    void outerSizeShowsEveryCellWhole() {
        QFETCH(int, cells);
        QFETCH(int, outer);
        Fixture f;
        f.draw = [](Canvas& canvas, int, int, TRect rect) {
            canvas.SetBrushColor(clBlack);
            canvas.FillRect(rect);
        };
        QVERIFY(f.Activate());
        f.grid->SetColCount(cells);
        f.grid->SetRowCount(cells);
        f.grid->SetWidth(outer);
        f.grid->SetHeight(outer);
        QCOMPARE(f.grid->geometry(), QRect(10, 10, outer, outer));
        QCOMPARE(f.grid->Width(), outer);
        QCOMPARE(f.grid->Height(), outer);
        f.calls.clear();
        f.grid->Repaint();
        Render(&f.window);
        QCoreApplication::processEvents();
        if (outer == 0) {
            QCOMPARE(f.calls.size(), size_t(0));
            return;
        }
        QVERIFY(!f.calls.empty());
        f.calls.clear();
        const QImage image = Render(f.grid);
        QCOMPARE(f.calls.size(), size_t(cells * cells));
        for (int r = 0; r < cells; ++r) {
            for (int c = 0; c < cells; ++c) {
                QCOMPARE(CellDiff(image, c, r, 0), QString());
            }
        }
        QCOMPARE(Client(image, 25 * cells - 1, 0), Rgb(clSilver));
        QCOMPARE(Client(image, 0, 25 * cells - 1), Rgb(clSilver));
    }

    // The paint stops at the failing cell, the frame still comes, the error box follows once
    // the event is done, and the next paint works as usual.
    void throwingHandlerEndsThePaint() {
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("paint"), QRegularExpression::CaseInsensitiveOption));
        Fixture f;
        f.grid->SetColor(clYellow);
        bool fail = true;
        f.draw = [&fail](Canvas&, int col, int row, TRect) {
            if (fail && col == 1 && row == 1) {
                throw std::runtime_error("Zelle 1,1 kaputt");
            }
        };
        closer_.text.clear();
        QImage image = Render(f.grid);
        QCOMPARE(f.calls.size(), size_t(8));
        QCOMPARE(f.calls.back().col, 1);
        QCOMPARE(f.calls.back().row, 1);
        QCOMPARE(CellDiff(image, 1, 1, Rgb(clYellow)), QString());
        for (QPoint later : {QPoint(2, 1), QPoint(5, 5)}) {
            QVERIFY(Client(image, 25 * later.x() + 5, 25 * later.y() + 5) != Rgb(clYellow));
        }
        QCOMPARE(At(image, 0, 0), Rgb(clBtnShadow));
        QCOMPARE(At(image, 159, 159), Rgb(clBtnHighlight));
        QTRY_COMPARE(closer_.text, QStringLiteral("Zelle 1,1 kaputt."));

        fail = false;
        f.calls.clear();
        image = Render(f.grid);
        QCOMPARE(f.calls.size(), size_t(36));
        QCOMPARE(f.LookDiff(image, false), QString());
        // The canvas has let go of the painter.
        f.grid->GetCanvas().FillRect({0, 0, 10, 10});
        f.grid->GetCanvas().TextOut(0, 0, QStringLiteral("x"));
        f.grid->GetCanvas().DrawFocusRect({0, 0, 10, 10});
    }

    void scrollsOnlyToShowTheCurrentCell_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("leftCol");
        QTest::addColumn<int>("topRow");
        QTest::newRow("inside the view") << "Right, Right, Down, Down" << 0 << 0;
        QTest::newRow("one past the right edge") << "Right, Right, Right" << 1 << 0;
        QTest::newRow("end") << "End" << 3 << 0;
        QTest::newRow("left, still inside") << "End, Left, Left" << 3 << 0;
        QTest::newRow("left, past the left edge") << "End, Left, Left, Left" << 2 << 0;
        QTest::newRow("home") << "End, Home" << 0 << 0;
        QTest::newRow("page down") << "PgDown" << 0 << 1;
        QTest::newRow("page down twice") << "PgDown, PgDown" << 0 << 3;
        QTest::newRow("page up inside") << "PgDown, PgUp" << 0 << 0;
        QTest::newRow("ctrl+end") << "Ctrl+End" << 3 << 3;
        QTest::newRow("stretching") << "Ctrl+Shift+End" << 3 << 3;
    }
    // Three of six cells show whole in each direction.
    void scrollsOnlyToShowTheCurrentCell() {
        QFETCH(QString, keys);
        QFETCH(int, leftCol);
        QFETCH(int, topRow);
        Fixture f(6, 78);
        QVERIFY(f.Focus());
        Press(f.grid, keys);
        QCOMPARE(f.grid->LeftCol(), leftCol);
        QCOMPARE(f.grid->TopRow(), topRow);

        f.calls.clear();
        const QImage image = Render(f.grid);
        QVERIFY(!f.calls.empty());
        QCOMPARE(f.calls.front().col, leftCol);
        QCOMPARE(f.calls.front().row, topRow);
        QCOMPARE(f.calls.front().rect, (TRect{0, 0, 24, 24}));
        QCOMPARE(
            CellDiff(image, f.grid->Col() - leftCol, f.grid->Row() - topRow, Rgb(clWindow), true),
            QString());
    }

    void clickOnAPartlyShownCellScrollsIt() {
        Fixture f(6, 78); // client 76: the fourth column shows one pixel
        QVERIFY(f.Activate());
        QTest::mouseClick(f.grid, Qt::LeftButton, {}, Centre(2, 0));
        QCOMPARE(f.grid->LeftCol(), 0);
        QTest::mouseClick(f.grid, Qt::LeftButton, {}, QPoint(1 + 75, 10));
        QCOMPARE(f.grid->Col(), 3);
        QCOMPARE(f.grid->LeftCol(), 1);
    }

    void repaintPaintsAtOnceWhenShown_data() {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    void repaintPaintsAtOnceWhenShown() {
        QFETCH(bool, shown);
        Fixture f;
        if (shown) {
            f.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        }
        f.calls.clear();
        f.grid->Repaint();
        QCOMPARE(f.calls.size(), shown ? size_t(36) : size_t(0));
    }
};

QTEST_MAIN(DrawGridTest)
#include "DrawGridTest.moc"
