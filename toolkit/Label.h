#pragma once
// Static text drawn left-aligned from the top-left corner over its parent's background.
// Never takes the focus.

#include "Font.h"

#include <QWidget>

namespace tk {

class Label : public QWidget {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    void SetFont(const Font& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace tk
