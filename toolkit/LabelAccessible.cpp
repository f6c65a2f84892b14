#include "LabelAccessible.h"

#include "Label.h"

namespace tk {

LabelAccessible::LabelAccessible(Label* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

Label* LabelAccessible::TheLabel() const {
    return static_cast<Label*>(widget());
}

QString LabelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return TheLabel()->Caption();
    }
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
LabelAccessible::relations(QAccessible::Relation match) const {
    auto result = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) != 0 && TheLabel()->FocusControl() != nullptr) {
        if (QAccessibleInterface* control =
                QAccessible::queryAccessibleInterface(TheLabel()->FocusControl())) {
            result.append({control, QAccessible::Labelled});
        }
    }
    return result;
}

} // namespace tk
