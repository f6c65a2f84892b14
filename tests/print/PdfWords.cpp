#include "PdfWords.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace printtest {

namespace {

constexpr double millimetresPerPoint = 25.4 / 72.0;

} // namespace

PdfWords::PdfWords(const QString& pdf, int page) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                     QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        error_ = QStringLiteral("pdftotext failed: %1 %2")
                     .arg(pdftotext.errorString(),
                          QString::fromLocal8Bit(pdftotext.readAllStandardError()));
        return;
    }
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"word") {
            continue;
        }
        const QXmlStreamAttributes at = xml.attributes();
        const QPointF topLeft(at.value(QLatin1String("xMin")).toDouble(),
                              at.value(QLatin1String("yMin")).toDouble());
        const QPointF bottomRight(at.value(QLatin1String("xMax")).toDouble(),
                                  at.value(QLatin1String("yMax")).toDouble());
        const QString text = xml.readElementText();
        words_.push_back(
            {text, QRectF(topLeft * millimetresPerPoint, bottomRight * millimetresPerPoint)});
    }
    if (xml.hasError()) {
        error_ = QStringLiteral("pdftotext's output: %1").arg(xml.errorString());
    }
}

QString PdfWords::text() const {
    QStringList texts;
    for (const PdfWord& word : words_) {
        texts.push_back(word.text);
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace printtest
