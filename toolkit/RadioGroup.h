#pragma once
// A captioned, etched frame with one column of radio items over its parent's background.
// The selected item (the first while none is) is the group's focus proxy and the only one Tab
// reaches; the arrow keys move focus and selection together, wrapping at both ends. OnClick runs
// after each change of ItemIndex made by the user.

#include "Font.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace tk {

class RadioGroup : public QWidget {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    // Keeps ItemIndex where it still names an item, else the last one.
    void SetItems(const QStringList& items);
    int ItemIndex() const { return itemIndex_; }
    // Does not call OnClick; out-of-range values select the nearest valid index, -1 none.
    void SetItemIndex(int i);
    // Caption and items, colour included.
    void SetFont(const Font& font);

    std::function<void()> OnClick;

    QWidget* Item(int i) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Choice;

    void Select(int i);
    void Step(const Choice* from, int delta);
    void PlaceItems();
    int CaptionHeight() const;

    QString caption_;
    int itemIndex_ = -1;
    bool changedByUser_ = false;
    std::vector<Choice*> items_;
};

} // namespace tk
