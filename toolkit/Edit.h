#pragma once
// A one-line text field holding the printable characters of Windows-1252 only: others are
// dropped at input, and input with none of these is refused whole. MaxLength limits what the user
// may add; it never shortens text already there. Entering the field by keyboard or SetFocus selects
// its whole text.

#include "Font.h"

#include <QLineEdit>
#include <string>

namespace tk {

class Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent = nullptr);

    // Characters the field does not hold are dropped; the limit does not apply.
    void SetText(const QString& text);
    QString TextQ() const { return text(); }
    // One Windows-1252 byte per character.
    std::string Text() const;
    int Length() const { return int(text().size()); }

    // 0 means no limit.
    void SetMaxLength(int n);
    int MaxLength() const { return limit_; }

    // The colour is the text colour.
    void SetFont(const Font& font);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Filter;

    // Cuts a user edit of accepted_ down to printable Windows-1252 and the limit; false refuses an
    // edit that inserts characters none of which the field accepts.
    bool Restrict(QString& text, int& cursor);

    int limit_ = 0;
    bool settingText_ = false;
    QString accepted_;
};

} // namespace tk
