#include "RadioGroupAccessible.h"

#include "RadioGroup.h"

namespace tk {

RadioGroupAccessible::RadioGroupAccessible(RadioGroup* group)
    : QAccessibleWidget(group, QAccessible::Grouping) {}

QString RadioGroupAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return static_cast<RadioGroup*>(widget())->Caption();
    }
    return QAccessibleWidget::text(t);
}

} // namespace tk
