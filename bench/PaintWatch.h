#pragma once
// Counts the paint events each watched widget receives and, once every one of them has been
// painted, calls a function from the event loop, after that paint and its flush are done.

#include <QObject>
#include <QWidget>

#include <functional>
#include <vector>

class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::vector<QWidget*> widgets);

    // Paint events the widget has received so far; 0 for a widget not watched.
    int Count(const QWidget* widget) const;
    // Called at most once; right away (queued) if all were painted already.
    void WhenAllPainted(std::function<void()> done);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool AllPainted() const;
    void Fire();

    std::vector<QWidget*> widgets_;
    std::vector<int> counts_;
    std::function<void()> done_;
    bool queued_ = false;
};
