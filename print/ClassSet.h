#pragma once
// A class set as one document: a page per student (two per pair), then the teacher's sheet.
// A student's page shows the card true to size with its number, cut marks and a scale bar,
// the ciphertext as a square of boxes of the card's own cell size (or the message and an empty
// square to fill, or the ciphertext and a known word only), and lines for the answer.

#include "ClassSetPlan.h"
#include "PrintDocument.h"

#include <QRectF>

namespace print {

class ClassSet : public PrintDocument {
public:
    explicit ClassSet(const ClassSetPlan& plan, const PrintLanguage& language);

    QPageSize pageSize() const override { return pageSize_; }
    int pageCount() const override;

    const ClassSetPlan& plan() const { return plan_; }
    // The side of a cell on the card and in the square, in millimetres.
    double cell() const { return cell_; }
    int studentPageCount() const;
    // The sheet (index into plan().sheets()) and the message (0, or 1 for a pair's second
    // page) of a student's page.
    std::pair<std::size_t, std::size_t> sheetOf(int page) const;

protected:
    void paintPage(QPainter& painter, int page) const override;

private:
    QString say(const char* source) const;
    QString kindTitle() const;
    QString instructions() const;
    QString turnWords() const;
    QString pageLabel(int page) const;
    QString settingsLine() const;
    QString commandLine() const;
    int keyRowsPerPage() const;
    double keyRowHeight() const;

    void paintStudentPage(QPainter& painter, int page) const;
    double paintHeader(QPainter& painter, int page) const;
    void paintCardColumn(QPainter& painter, QPointF topLeft, double width, int page) const;
    void paintSquare(QPainter& painter, QPointF topLeft, const std::u32string& letters) const;
    void paintAnswerLines(QPainter& painter, double top, const QString& label) const;
    void paintKeyPage(QPainter& painter, int keyPage) const;
    void paintKeyRow(QPainter& painter, double top, const ClassSetSheet& sheet) const;
    void paintPattern(QPainter& painter, QPointF topLeft, const cipher::Grille& grille) const;

    ClassSetPlan plan_;
    QPageSize pageSize_;
    double cell_;
};

} // namespace print
