#include "ClassSet.h"

#include "CardDrawing.h"
#include "GrilleText.h"
#include "ScaleBar.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace print {

namespace {

constexpr double margin = 12.0;
constexpr double largestCell = 10.0;
constexpr double reach = CardDrawing::cutMarkReach;
// A student's page from the top: title, instructions, the card between its cut marks, the
// message block, the square, the answer.
constexpr double titleLine = 7.0;
constexpr double titleEm = 4.5;
constexpr double instructionBlock = 13.0;
constexpr double instructionEm = 2.9;
constexpr double headerGap = 3.0;
constexpr double cardGap = 3.0;
constexpr double messageBlock = 10.0;
constexpr double messageEm = 3.3;
constexpr double squareGap = 2.0;
constexpr double answerGap = 5.0;
constexpr double answerLabel = 5.0;
constexpr int answerLines = 3;
constexpr double answerLine = 8.0;
constexpr double fixedHeight = margin + titleLine + instructionBlock + headerGap + 2 * reach +
                               2 * CardDrawing::band + cardGap + messageBlock + squareGap +
                               answerGap + answerLabel + answerLines * answerLine + margin;
constexpr double columnGap = 6.0;
constexpr double columnEm = 3.5;
constexpr double columnLine = 5.5;
// The teacher's sheet.
constexpr double keyHeader = 26.0;
constexpr double keyEm = 2.8;
constexpr double keyLine = 3.8;
constexpr double patternCell = 2.0;
constexpr double monoEm = 2.4;
constexpr double monoAdvance = 1.5;
constexpr double monoLine = 2.6;
constexpr double numberColumn = 12.0;
constexpr double patternColumn = 28.0;
constexpr double squareColumnGap = 4.0;
constexpr double rowGap = 4.0;

const QString sansFamily = QStringLiteral("DejaVu Sans");
const QString monoFamily = QStringLiteral("DejaVu Sans Mono");

QString fromUcs4(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace

ClassSet::ClassSet(const ClassSetPlan& plan, const PrintLanguage& language)
    : PrintDocument(language), plan_(plan), pageSize_(pageSizeOf(plan.settings().paper)) {
    const double height = pageSize_.size(QPageSize::Millimeter).height();
    const double fitted = (height - fixedHeight) / (2 * plan.settings().side);
    cell_ = std::min(largestCell, std::floor(fitted * 10) / 10);
}

QString ClassSet::say(const char* source) const {
    return language().text("print::ClassSet", source);
}

int ClassSet::studentPageCount() const {
    const int perSheet = plan_.settings().kind == ExerciseKind::Partner ? 2 : 1;
    return perSheet * static_cast<int>(plan_.sheets().size());
}

int ClassSet::pageCount() const {
    const int rows = keyRowsPerPage();
    const int sheets = static_cast<int>(plan_.sheets().size());
    return studentPageCount() + (sheets + rows - 1) / rows;
}

std::pair<std::size_t, std::size_t> ClassSet::sheetOf(int page) const {
    if (plan_.settings().kind == ExerciseKind::Partner) {
        return {static_cast<std::size_t>(page / 2), static_cast<std::size_t>(page % 2)};
    }
    return {static_cast<std::size_t>(page), 0};
}

void ClassSet::paintPage(QPainter& painter, int page) const {
    if (page < studentPageCount()) {
        paintStudentPage(painter, page);
    } else {
        paintKeyPage(painter, page - studentPageCount());
    }
}

QString ClassSet::turnWords() const {
    return plan_.settings().direction == cipher::Direction::Clockwise
               ? say("im Uhrzeigersinn")
               : say("gegen den Uhrzeigersinn");
}

QString ClassSet::kindTitle() const {
    switch (plan_.settings().kind) {
    case ExerciseKind::Decrypt:
        return say("Entschlüsseln");
    case ExerciseKind::Encrypt:
        return say("Verschlüsseln");
    case ExerciseKind::Partner:
        return say("Partner");
    case ExerciseKind::BreakWithoutCard:
        break;
    }
    return say("Knacken ohne Schablone");
}

QString ClassSet::instructions() const {
    const QString centre = plan_.settings().side % 2 != 0
                               ? QLatin1Char(' ') + say("Die Mitte nur in Stellung 1.")
                               : QString();
    switch (plan_.settings().kind) {
    case ExerciseKind::Decrypt:
        return say("Die grauen Zellen der Karte ausschneiden. Die Karte mit der 1 oben auf das "
                   "Quadrat legen und die Buchstaben in den Löchern Zeile für Zeile abschreiben; "
                   "dann eine Vierteldrehung %1 bis zur nächsten Zahl, und so fort bis 4.")
                   .arg(turnWords()) +
               centre;
    case ExerciseKind::Encrypt:
        return say("Die grauen Zellen ausschneiden. Die Karte mit der 1 oben auf das leere "
                   "Quadrat legen und die Nachricht Zeile für Zeile in die Löcher schreiben; "
                   "dann eine Vierteldrehung %1, und so fort bis 4. Freie Zellen mit beliebigen "
                   "Buchstaben füllen.")
                   .arg(turnWords()) +
               centre;
    case ExerciseKind::Partner:
        return say("Ihr habt beide dieselbe Karte. Die grauen Zellen ausschneiden, die eigene "
                   "Nachricht ins leere Quadrat verschlüsseln (Vierteldrehung %1), die Quadrate "
                   "tauschen und die Nachricht des anderen entschlüsseln.")
                   .arg(turnWords()) +
               centre;
    case ExerciseKind::BreakWithoutCard:
        break;
    }
    return say("Ohne Karte: Welche Schablone der Seite %1 entschlüsselt dieses Quadrat? Ein Wort "
               "der Nachricht ist bekannt; gedreht wird %2.")
        .arg(plan_.settings().side)
        .arg(turnWords());
}

QString ClassSet::pageLabel(int page) const {
    const auto [sheet, copy] = sheetOf(page);
    const QString number = QString::number(plan_.sheets()[sheet].number);
    if (plan_.settings().kind != ExerciseKind::Partner) {
        return number;
    }
    return number + (copy == 0 ? QLatin1Char('A') : QLatin1Char('B'));
}

void ClassSet::paintStudentPage(QPainter& painter, int page) const {
    const auto [sheetIndex, copy] = sheetOf(page);
    const ClassSetSheet& sheet = plan_.sheets()[sheetIndex];
    const ExerciseKind kind = plan_.settings().kind;
    const double pageWidth = pageSize_.size(QPageSize::Millimeter).width();
    double top = paintHeader(painter, page) + reach;

    const CardDrawing card(sheet.grille, plan_.settings().direction, cell_);
    const QPointF cardTopLeft(margin + reach, top);
    const double columnLeft = cardTopLeft.x() + card.side() + reach + columnGap;
    paintCardColumn(painter, QPointF(columnLeft, top), pageWidth - margin - columnLeft, page);
    // Without a card the square moves up into the card's place.
    if (kind != ExerciseKind::BreakWithoutCard) {
        card.paint(painter, cardTopLeft, pageLabel(page));
        card.paintCutMarks(painter, cardTopLeft);
        top += card.side() + reach + cardGap;
    }

    painter.setPen(Qt::black);
    painter.setFont(fontOfHeight(painter, sansFamily, messageEm));
    const QRectF block(margin, top, pageWidth - 2 * margin, messageBlock);
    const bool writing = kind == ExerciseKind::Encrypt || kind == ExerciseKind::Partner;
    if (writing) {
        const QString message = say("Nachricht: %1").arg(sheet.messages[copy]);
        const QString written = say("Zu schreiben: %1").arg(fromUcs4(sheet.texts[copy]));
        painter.drawText(block, Qt::AlignLeft | Qt::AlignTop,
                         message + QLatin1Char('\n') + written);
    } else {
        painter.drawText(block, Qt::AlignLeft | Qt::AlignBottom, say("Geheimtext:"));
    }
    top += messageBlock + squareGap;

    const QPointF squareTopLeft(cardTopLeft.x() + CardDrawing::band, top);
    paintSquare(painter, squareTopLeft, writing ? std::u32string() : sheet.ciphertexts[copy]);
    top += plan_.settings().side * cell_ + answerGap;

    const QString label = kind == ExerciseKind::Encrypt   ? say("Geheimtext, Zeile für Zeile:")
                          : kind == ExerciseKind::Partner ? say("Nachricht des Partners:")
                          : kind == ExerciseKind::Decrypt ? say("Klartext:")
                                                          : say("Klartext und Schlüssel:");
    paintAnswerLines(painter, top, label);
}

double ClassSet::paintHeader(QPainter& painter, int page) const {
    const double width = pageSize_.size(QPageSize::Millimeter).width() - 2 * margin;
    painter.setPen(Qt::black);
    painter.setFont(bold(fontOfHeight(painter, sansFamily, titleEm)));
    const QRectF title(margin, margin, width, titleLine);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignTop,
                     say("%1 – Karte Nr. %2").arg(kindTitle(), pageLabel(page)));
    painter.setFont(fontOfHeight(painter, sansFamily, messageEm));
    painter.drawText(title, Qt::AlignRight | Qt::AlignTop,
                     say("Name:") + QStringLiteral(" ____________________"));
    painter.setFont(fontOfHeight(painter, sansFamily, instructionEm));
    painter.drawText(QRectF(margin, margin + titleLine, width, instructionBlock),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, instructions());
    return margin + titleLine + instructionBlock + headerGap;
}

void ClassSet::paintCardColumn(QPainter& painter, QPointF topLeft, double width, int page) const {
    const auto [sheetIndex, copy] = sheetOf(page);
    painter.setPen(Qt::black);
    painter.setFont(bold(fontOfHeight(painter, sansFamily, columnEm)));
    QRectF line(topLeft, QSizeF(width, columnLine));
    const bool breaking = plan_.settings().kind == ExerciseKind::BreakWithoutCard;
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop,
                     breaking ? say("Bekanntes Wort: %1").arg(plan_.sheets()[sheetIndex].hint)
                              : say("Karte Nr. %1").arg(pageLabel(page)));
    painter.setFont(fontOfHeight(painter, sansFamily, instructionEm));
    line.translate(0, columnLine);
    painter.drawText(
        line, Qt::AlignLeft | Qt::AlignTop,
        say("%1 × %1 Zellen zu %2 mm").arg(plan_.settings().side).arg(language().number(cell_, 1)));
    line.translate(0, columnLine);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, say("Drehen: %1").arg(turnWords()));
    ScaleBar::paint(painter, line.bottomLeft() + QPointF(0, 2), language());
}

void ClassSet::paintSquare(QPainter& painter, QPointF topLeft,
                           const std::u32string& letters) const {
    const int side = plan_.settings().side;
    painter.setPen(QPen(QColor(150, 150, 150), 0.25));
    painter.setBrush(Qt::NoBrush);
    for (int line = 1; line < side; ++line) {
        const double offset = line * cell_;
        painter.drawLine(topLeft + QPointF(offset, 0), topLeft + QPointF(offset, side * cell_));
        painter.drawLine(topLeft + QPointF(0, offset), topLeft + QPointF(side * cell_, offset));
    }
    QPen border(Qt::black, 0.6);
    border.setJoinStyle(Qt::MiterJoin);
    painter.setPen(border);
    const double half = 0.3;
    painter.drawRect(
        QRectF(topLeft, QSizeF(side * cell_, side * cell_)).adjusted(-half, -half, half, half));
    painter.setPen(Qt::black);
    painter.setFont(bold(fontOfHeight(painter, sansFamily, cell_ * 0.6)));
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const auto row = static_cast<int>(index) / side;
        const auto column = static_cast<int>(index) % side;
        painter.drawText(
            QRectF(topLeft + QPointF(column * cell_, row * cell_), QSizeF(cell_, cell_)),
            Qt::AlignCenter, QString::fromUcs4(&letters[index], 1));
    }
}

void ClassSet::paintAnswerLines(QPainter& painter, double top, const QString& label) const {
    const double pageWidth = pageSize_.size(QPageSize::Millimeter).width();
    painter.setPen(Qt::black);
    painter.setFont(fontOfHeight(painter, sansFamily, messageEm));
    painter.drawText(QRectF(margin, top, pageWidth - 2 * margin, answerLabel),
                     Qt::AlignLeft | Qt::AlignTop, label);
    painter.setPen(QPen(QColor(120, 120, 120), 0.25));
    for (int line = 1; line <= answerLines; ++line) {
        const double y = top + answerLabel + line * answerLine;
        painter.drawLine(QPointF(margin, y), QPointF(pageWidth - margin, y));
    }
}

QString ClassSet::settingsLine() const {
    const ClassSetSettings& settings = plan_.settings();
    return say("%1 Karten · Seite %2 · %3 gedreht · %4 · Nachrichten %5, %6 · %7 · Startwert %8")
        .arg(settings.count)
        .arg(settings.side)
        .arg(turnWords(), kindTitle(),
             settings.language == MessageLanguage::German ? say("deutsch") : say("englisch"),
             plan_.builtInMessages() ? say("eingebaut") : say("eigene Liste"),
             settings.lettersOnly ? say("nur Buchstaben") : say("mit Wortabständen"))
        .arg(settings.seed);
}

QString ClassSet::commandLine() const {
    const ClassSetSettings& settings = plan_.settings();
    QString command =
        QStringLiteral("morvalit-cli class-set --count %1 --side %2 --direction %3 "
                       "--kind %4 --lang %5 --paper %6 --seed %7")
            .arg(settings.count)
            .arg(settings.side)
            .arg(settings.direction == cipher::Direction::Clockwise ? QStringLiteral("cw")
                                                                    : QStringLiteral("ccw"),
                 kindName(settings.kind), languageName(settings.language),
                 paperName(settings.paper))
            .arg(settings.seed);
    if (!settings.lettersOnly) {
        command += QStringLiteral(" --spaces");
    }
    if (!plan_.builtInMessages()) {
        command += QLatin1Char(' ') + say("--messages LISTE");
    }
    return command;
}

double ClassSet::keyRowHeight() const {
    const int side = plan_.settings().side;
    const int textLines = plan_.settings().kind == ExerciseKind::Partner ? 6 : 4;
    return std::max({side * patternCell, side * monoLine, textLines * keyLine}) + rowGap;
}

int ClassSet::keyRowsPerPage() const {
    const double height = pageSize_.size(QPageSize::Millimeter).height();
    return std::max(1, static_cast<int>((height - keyHeader - 2 * margin) / keyRowHeight()));
}

void ClassSet::paintKeyPage(QPainter& painter, int keyPage) const {
    const double width = pageSize_.size(QPageSize::Millimeter).width() - 2 * margin;
    const int pages = pageCount() - studentPageCount();
    painter.setPen(Qt::black);
    painter.setFont(bold(fontOfHeight(painter, sansFamily, titleEm)));
    painter.drawText(
        QRectF(margin, margin, width, titleLine), Qt::AlignLeft | Qt::AlignTop,
        say("Lösungsblatt für die Lehrkraft, Seite %1 von %2").arg(keyPage + 1).arg(pages));
    painter.setFont(fontOfHeight(painter, sansFamily, keyEm));
    painter.drawText(QRectF(margin, margin + titleLine, width, 2 * keyLine),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, settingsLine());
    painter.drawText(QRectF(margin, margin + titleLine + 2 * keyLine, width, 2 * keyLine),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     say("Derselbe Satz: %1").arg(commandLine()));
    const int rows = keyRowsPerPage();
    const auto first = static_cast<std::size_t>(keyPage * rows);
    for (std::size_t index = first;
         index < std::min(plan_.sheets().size(), first + static_cast<std::size_t>(rows)); ++index) {
        const double top = margin + keyHeader + static_cast<double>(index - first) * keyRowHeight();
        painter.setPen(QPen(QColor(180, 180, 180), 0.2));
        painter.drawLine(QPointF(margin, top - rowGap / 2),
                         QPointF(margin + width, top - rowGap / 2));
        paintKeyRow(painter, top, plan_.sheets()[index]);
    }
}

void ClassSet::paintKeyRow(QPainter& painter, double top, const ClassSetSheet& sheet) const {
    const int side = plan_.settings().side;
    const double pageWidth = pageSize_.size(QPageSize::Millimeter).width();
    painter.setPen(Qt::black);
    painter.setFont(bold(fontOfHeight(painter, sansFamily, titleEm)));
    painter.drawText(QRectF(margin, top, numberColumn, titleLine), Qt::AlignLeft | Qt::AlignTop,
                     QString::number(sheet.number));
    paintPattern(painter, QPointF(margin + numberColumn, top), sheet.grille);
    painter.setPen(Qt::black);

    const double squareWidth = side * monoAdvance;
    const double squaresLeft =
        pageWidth - margin -
        static_cast<double>(sheet.ciphertexts.size()) * (squareWidth + squareColumnGap);
    const double textLeft = margin + numberColumn + patternColumn;
    const double textWidth = squaresLeft - textLeft - squareColumnGap;
    painter.setFont(fontOfHeight(painter, sansFamily, keyEm));
    QRectF line(textLeft, top, textWidth, keyLine);
    painter.drawText(
        line, Qt::AlignLeft | Qt::AlignTop,
        say("Schlüssel: %1").arg(QString::fromStdString(cipher::formatKey(sheet.grille))));
    for (std::size_t copy = 0; copy < sheet.messages.size(); ++copy) {
        line.translate(0, keyLine);
        const QRectF twoLines(line.topLeft(), QSizeF(textWidth, 2 * keyLine));
        const QString prefix = sheet.messages.size() > 1
                                   ? (copy == 0 ? QStringLiteral("A: ") : QStringLiteral("B: "))
                                   : QString();
        painter.drawText(twoLines, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         prefix + sheet.messages[copy]);
        line.translate(0, keyLine);
    }
    if (plan_.settings().kind == ExerciseKind::BreakWithoutCard) {
        line.translate(0, keyLine);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop,
                         say("Bekanntes Wort: %1").arg(sheet.hint));
    }

    painter.setFont(fontOfHeight(painter, monoFamily, monoEm));
    for (std::size_t copy = 0; copy < sheet.ciphertexts.size(); ++copy) {
        const double left =
            squaresLeft + static_cast<double>(copy) * (squareWidth + squareColumnGap);
        const std::u32string& letters = sheet.ciphertexts[copy];
        for (int row = 0; row < side; ++row) {
            const std::u32string rowText = letters.substr(static_cast<std::size_t>(row * side),
                                                          static_cast<std::size_t>(side));
            painter.drawText(QRectF(left, top + row * monoLine, squareWidth + 2, monoLine),
                             Qt::AlignLeft | Qt::AlignTop, fromUcs4(rowText));
        }
    }
}

void ClassSet::paintPattern(QPainter& painter, QPointF topLeft,
                            const cipher::Grille& grille) const {
    const int side = grille.side();
    painter.setPen(QPen(QColor(150, 150, 150), 0.1));
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            painter.setBrush(grille.isOpen({row, column}) ? QColor(Qt::white) : QColor(60, 60, 60));
            painter.drawRect(QRectF(topLeft + QPointF(column * patternCell, row * patternCell),
                                    QSizeF(patternCell, patternCell)));
        }
    }
}

} // namespace print
