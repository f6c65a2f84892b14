#pragma once
// A label for assistive tools: static text named by its caption, the label of its focus control.

#include <QAccessibleWidget>

namespace tk {

class Label;

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    Label* TheLabel() const;
};

} // namespace tk
