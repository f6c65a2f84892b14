#include "Edit.h"

#include "Windows1252.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>
#include <iterator>

namespace tk {

namespace {

QString PrintableOnly(const QString& text) {
    QString result;
    result.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), Windows1252::IsPrintable);
    return result;
}

} // namespace

// QLineEdit passes every change of its text through here, from whichever kind of input.
class Edit::Filter : public QValidator {
public:
    explicit Filter(Edit* edit) : QValidator(edit), edit_(edit) {}

    // Invalid makes QLineEdit undo the edit, which restores the selection as well.
    State validate(QString& input, int& pos) const override {
        return edit_->Restrict(input, pos) ? Acceptable : Invalid;
    }

private:
    Edit* edit_;
};

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new Filter(this));
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(clWindow));
    setPalette(p);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

void Edit::SetText(const QString& text) {
    settingText_ = true;
    setText(PrintableOnly(text));
    settingText_ = false;
    accepted_ = this->text();
}

std::string Edit::Text() const {
    std::string bytes;
    bytes.reserve(std::size_t(text().size()));
    for (QChar c : text()) {
        bytes += static_cast<char>(Windows1252::Byte(c).value_or('?'));
    }
    return bytes;
}

void Edit::SetMaxLength(int n) {
    limit_ = std::max(n, 0);
}

void Edit::SetFont(const Font& font) {
    setFont(font.ToQFont());
    QPalette p = palette();
    p.setColor(QPalette::Text, ToQColor(font.Color));
    setPalette(p);
}

bool Edit::Restrict(QString& text, int& cursor) {
    if (settingText_) {
        text = PrintableOnly(text);
        accepted_ = text;
        return true;
    }
    const QString& before = accepted_;
    const qsizetype shorter = std::min(before.size(), text.size());
    // The unchanged tail ends where the cursor stands after the edit: this places an inserted
    // run correctly even when it repeats its neighbours ("ab" -> "abab").
    qsizetype suffix = 0;
    while (suffix < shorter &&
           before[before.size() - 1 - suffix] == text[text.size() - 1 - suffix]) {
        ++suffix;
    }
    suffix = std::min(suffix, text.size() - std::clamp<qsizetype>(cursor, 0, text.size()));
    qsizetype prefix = 0;
    while (prefix < shorter - suffix && before[prefix] == text[prefix]) {
        ++prefix;
    }
    const qsizetype kept = prefix + suffix;
    const QString typed = text.mid(prefix, text.size() - prefix - suffix);
    QString inserted = PrintableOnly(typed);
    if (!typed.isEmpty() && inserted.isEmpty()) {
        return false;
    }
    if (limit_ > 0) {
        inserted.truncate(std::max<qsizetype>(limit_ - kept, 0));
    }
    const QString result = before.left(prefix) + inserted + before.right(suffix);
    if (result != text) {
        text = result;
        cursor = int(prefix + inserted.size());
    }
    accepted_ = text;
    return true;
}

void Edit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason) {
        selectAll();
    }
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace tk
