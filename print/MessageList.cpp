#include "MessageList.h"

#include "PrintError.h"

#include <QFile>
#include <QStringDecoder>

namespace print {

namespace {

constexpr const char* context = "print::MessageList";

QString readUtf8(const QString& path, const PrintLanguage& language) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PrintError(
            language.text(context, "Die Nachrichtenliste %1 lässt sich nicht lesen: %2")
                .arg(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw PrintError(
            language.text(context, "Die Nachrichtenliste %1 lässt sich nicht lesen: %2")
                .arg(path, file.errorString()));
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        throw PrintError(
            language.text(context, "Die Nachrichtenliste %1 ist kein UTF-8-Text").arg(path));
    }
    return text;
}

} // namespace

MessageList::MessageList(bool builtIn, const QString& text) : builtIn_(builtIn) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString message = lines[index].trimmed();
        if (!message.isEmpty()) {
            messages_.push_back(message);
            lines_.push_back(static_cast<int>(index + 1));
        }
    }
}

MessageList MessageList::builtIn(MessageLanguage language) {
    const QString path = language == MessageLanguage::German
                             ? QStringLiteral(":/print/messages/de.txt")
                             : QStringLiteral(":/print/messages/en.txt");
    return MessageList(true, readUtf8(path, PrintLanguage::english()));
}

MessageList MessageList::fromFile(const QString& path, const PrintLanguage& language) {
    MessageList list(false, readUtf8(path, language));
    if (list.messages_.empty()) {
        throw PrintError(
            language.text(context, "Die Nachrichtenliste %1 enthält keine Nachricht").arg(path));
    }
    return list;
}

} // namespace print
