#pragma once
// Static text drawn left-aligned from the top-left corner over its parent's background.
// Never takes the focus. It names its focus control for assistive tools.

#include "Font.h"

#include <QPointer>
#include <QWidget>

namespace tk {

class Label : public QWidget {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetFont(const Font& font);
    // The control that this label names; its accessible name follows the caption.
    void SetFocusControl(QWidget* control);
    QWidget* FocusControl() const { return focusControl_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void NameFocusControl();

    QString caption_;
    QPointer<QWidget> focusControl_;
};

} // namespace tk
