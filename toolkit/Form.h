#pragma once
// A top-level window with a fixed client size, one frame, a minimize button and no maximize
// button. Tab and Shift+Tab walk the controls in the order given to SetTabOrder.

#include "Color.h"
#include "Font.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace tk {

class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    // The window keeps its left and top when the size changes later.
    void SetClientSize(int width, int height);
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }

    void SetColor(TColor color);

    // Controls without a font of their own use this one; labels and radio groups also its colour.
    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }

    void SetIcon(const QIcon& icon);
    // Centre on the screen when first shown; on by default.
    void SetScreenCenter(bool center) { screenCenter_ = center; }

    // An entry with a focus proxy takes the focus through it.
    void SetTabOrder(const std::vector<QWidget*>& order);

    // Shows the window and gives the focus to the first control in tab order that takes it.
    void Show();

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* TabTarget(QWidget* entry) const;

    Font font_;
    bool screenCenter_ = true;
    bool shownBefore_ = false;
    std::vector<QPointer<QWidget>> tabOrder_;
};

} // namespace tk
