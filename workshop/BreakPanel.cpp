#include "BreakPanel.h"

#include "GrilleText.h"
#include "PrintedCiphertext.h"

#include <QAccessible>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace workshop {

namespace {

std::u32string toUcs4(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return std::u32string(codes.begin(), codes.end());
}

QString fromUcs4(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QString directionName(cipher::Direction direction) {
    return direction == cipher::Direction::Clockwise ? BreakPanel::tr("im Uhrzeigersinn")
                                                     : BreakPanel::tr("gegen den Uhrzeigersinn");
}

// What reading the ciphertext as printed dropped, for the note after the result; empty when
// nothing was.
QString readAsPrinted(const breaker::PrintedCiphertext& printed) {
    QStringList dropped;
    if (printed.spacesDropped != 0) {
        dropped << BreakPanel::tr("%n Leerzeichen", nullptr,
                                  static_cast<int>(printed.spacesDropped));
    }
    if (printed.lineBreaksDropped != 0) {
        dropped << BreakPanel::tr("%n Zeilenwechsel", nullptr,
                                  static_cast<int>(printed.lineBreaksDropped));
    }
    if (dropped.isEmpty()) {
        return {};
    }
    return BreakPanel::tr("Wie gedruckt gelesen, ohne %1: %n Zeichen.", nullptr,
                          static_cast<int>(printed.cells.size()))
        .arg(dropped.join(BreakPanel::tr(" und ")));
}

// The best text so far is shown at most this long.
constexpr qsizetype shownLength = 80;

} // namespace

BreakPanel::BreakPanel(QWidget* parent) : QWidget(parent) {
    build();
    connect(break_, &QPushButton::clicked, this, &BreakPanel::start);
    connect(cancel_, &QPushButton::clicked, this, &BreakPanel::cancel);
    connect(&runner_, &BreakRunner::progressed, this, &BreakPanel::showProgress);
    connect(&runner_, &BreakRunner::finished, this, &BreakPanel::showResult);
    connect(&runner_, &BreakRunner::failed, this, &BreakPanel::showFailure);
    connect(list_, &QListWidget::currentRowChanged, this, &BreakPanel::choose);
    setRunning(false);
}

void BreakPanel::build() {
    ciphertext_ = new QPlainTextEdit(this);
    ciphertext_->setTabChangesFocus(true);
    ciphertext_->setAccessibleName(tr("Geheimtext zum Knacken"));
    break_ = new QPushButton(tr("&Knacken"), this);
    cancel_ = new QPushButton(tr("Ab&brechen"), this);
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list_ = new QListWidget(this);
    list_->setAccessibleName(tr("Kandidaten"));
    list_->setWordWrap(true);

    auto* textLabel = new QLabel(tr("&Geheimtext:"), this);
    textLabel->setBuddy(ciphertext_);
    auto* listLabel =
        new QLabel(tr("&Kandidaten (weniger Bit je Zeichen ist wahrscheinlicher):"), this);
    listLabel->setBuddy(list_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(break_);
    buttons->addWidget(cancel_);
    buttons->addWidget(progress_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(ciphertext_, 1);
    layout->addWidget(buildOptions());
    layout->addLayout(buttons);
    layout->addWidget(status_);
    layout->addWidget(listLabel);
    layout->addWidget(list_, 2);
}

QWidget* BreakPanel::buildOptions() {
    auto* options = new QWidget(this);
    language_ = new QComboBox(options);
    language_->addItem(tr("Deutsch"), QStringLiteral("de"));
    language_->addItem(tr("Englisch"), QStringLiteral("en"));
    side_ = new QSpinBox(options);
    side_->setRange(1, cipher::Grille::maxSide);
    side_->setSpecialValueText(tr("unbekannt"));
    side_->setValue(1);
    direction_ = new QComboBox(options);
    direction_->addItems({tr("unbekannt"), tr("im Uhrzeigersinn"), tr("gegen den Uhrzeigersinn")});
    crib_ = new QLineEdit(options);
    crib_->setPlaceholderText(tr("ein Wort, das im Klartext steht"));
    auto* form = new QFormLayout(options);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("&Sprache:"), language_);
    form->addRow(tr("S&eite:"), side_);
    form->addRow(tr("&Drehrichtung:"), direction_);
    form->addRow(tr("&Bekanntes Wort:"), crib_);
    return options;
}

void BreakPanel::start() {
    QString text = ciphertext_->toPlainText();
    while (text.endsWith(u'\n') || text.endsWith(u'\r')) {
        text.chop(1);
    }
    breaker::PrintedCiphertext printed = breaker::PrintedCiphertext::read(toUcs4(text));
    QString note = readAsPrinted(printed);
    BreakOrder order;
    order.ciphertext = std::move(printed.cells);
    order.language = language_->currentData().toString().toStdString();
    if (side_->value() >= cipher::Grille::minSide) {
        order.side = side_->value();
    }
    if (direction_->currentIndex() > 0) {
        order.direction = direction_->currentIndex() == 1 ? cipher::Direction::Clockwise
                                                          : cipher::Direction::Counterclockwise;
    }
    order.crib = toUcs4(crib_->text().toUpper());
    if (!runner_.start(order)) {
        return;
    }
    readNote_ = std::move(note);
    candidates_.clear();
    list_->clear();
    clock_.start();
    setRunning(true);
    announce(tr("Knacken läuft …"));
}

void BreakPanel::cancel() {
    runner_.cancel();
}

void BreakPanel::setRunning(bool running) {
    break_->setEnabled(!running);
    cancel_->setEnabled(running);
    progress_->setRange(0, running ? 0 : 1);
    progress_->setValue(running ? 0 : 1);
}

void BreakPanel::announce(const QString& text) {
    status_->setText(text);
    status_->setAccessibleName(text);
    QAccessibleEvent event(status_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void BreakPanel::showProgress(const breaker::Progress& progress) {
    announce(tr("%1 s, %2 Schlüssel probiert; bisher am besten (%3 Bit je Zeichen): %4")
                 .arg(progress.seconds, 0, 'f', 1)
                 .arg(progress.keysTried)
                 .arg(progress.bitsPerCharacter, 0, 'f', 3)
                 .arg(fromUcs4(progress.bestPlaintext).left(shownLength)));
}

void BreakPanel::showResult(const breaker::BreakResult& result) {
    setRunning(false);
    candidates_ = result.candidates;
    for (const breaker::Candidate& candidate : candidates_) {
        list_->addItem(tr("%1 Bit/Zeichen, Seite %2, %3\n%4")
                           .arg(candidate.bitsPerCharacter, 0, 'f', 3)
                           .arg(candidate.grille.side())
                           .arg(directionName(candidate.direction))
                           .arg(fromUcs4(candidate.plaintext)));
    }
    const QString how = result.interrupted ? tr("Abgebrochen") : tr("Fertig");
    announce(tr("%1 nach %2 s und %3 Schlüsseln: %n Kandidaten.", nullptr,
                static_cast<int>(candidates_.size()))
                 .arg(how)
                 .arg(static_cast<double>(clock_.elapsed()) / 1000.0, 0, 'f', 1)
                 .arg(result.keysTried) +
             withNote());
    emit finished();
}

void BreakPanel::showFailure(const QString& message) {
    setRunning(false);
    announce(tr("Knacken nicht möglich: %1").arg(message) + withNote());
    emit finished();
}

QString BreakPanel::withNote() const {
    return readNote_.isEmpty() ? QString() : QStringLiteral(" ") + readNote_;
}

void BreakPanel::choose(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= candidates_.size()) {
        return;
    }
    const breaker::Candidate& candidate = candidates_[static_cast<std::size_t>(row)];
    emit candidateChosen(candidate.grille, candidate.direction, fromUcs4(candidate.plaintext));
}

} // namespace workshop
