#pragma once
// A radio group for assistive tools: a group named by its caption, its items as children.

#include <QAccessibleWidget>

namespace tk {

class RadioGroup;

class RadioGroupAccessible : public QAccessibleWidget {
public:
    explicit RadioGroupAccessible(RadioGroup* group);

    QString text(QAccessible::Text t) const override;
};

} // namespace tk
