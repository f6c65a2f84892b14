#include "BreakPanel.h"

#include "BreakModels.h"
#include "BreakPlan.h"

#include "GrilleText.h"
#include "ModelDirectory.h"
#include "PrintedCiphertext.h"
#include "TypedCiphertext.h"
#include "Ucs4.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace workshop {

namespace {

// Draws a candidate's item from its HTML (BreakPanel::kShownTextRole), so that its padding is
// grey as in the squares.
class ShownTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        item.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        QTextDocument document;
        document.setHtml(index.data(BreakPanel::kShownTextRole).toString());
        document.setTextWidth(option.rect.width());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = option.palette;
        if ((option.state & QStyle::State_Selected) != 0) {
            context.palette.setColor(QPalette::Text,
                                     option.palette.color(QPalette::HighlightedText));
        }
        painter->save();
        painter->translate(option.rect.topLeft());
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QTextDocument document;
        document.setHtml(index.data(BreakPanel::kShownTextRole).toString());
        document.setTextWidth(option.rect.width() > 0 ? option.rect.width() : 400);
        return {static_cast<int>(document.idealWidth()),
                static_cast<int>(document.size().height())};
    }
};

// A plaintext as HTML, the characters after messageLength (its padding) grey.
QString withGreyPadding(const std::u32string& plaintext, std::size_t messageLength) {
    const std::size_t split = std::min(messageLength, plaintext.size());
    const QString message = fromUcs4(plaintext.substr(0, split)).toHtmlEscaped();
    const QString padding = fromUcs4(plaintext.substr(split)).toHtmlEscaped();
    return padding.isEmpty() ? message
                             : message + QStringLiteral("<span style=\"color:gray\">") + padding +
                                   QStringLiteral("</span>");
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

// The plaintext as it was encrypted: texts written backwards, shown the right way round, turned
// back.
QString writtenText(const breaker::Candidate& candidate) {
    if (!candidate.backwards) {
        return fromUcs4(candidate.plaintext);
    }
    std::u32string written;
    for (const std::u32string& plaintext : candidate.plaintexts) {
        written.append(plaintext.rbegin(), plaintext.rend());
    }
    return fromUcs4(written);
}

} // namespace

BreakPanel::BreakPanel(QWidget* parent) : QWidget(parent) {
    build();
    connect(break_, &QPushButton::clicked, this, &BreakPanel::start);
    connect(cancel_, &QPushButton::clicked, this, &BreakPanel::cancel);
    connect(&runner_, &BreakRunner::progressed, this, &BreakPanel::showProgress);
    connect(&runner_, &BreakRunner::finished, this, &BreakPanel::showResult);
    connect(&runner_, &BreakRunner::failed, this, &BreakPanel::showFailure);
    connect(&runner_, &BreakRunner::languageChosen, this, [this](const QString& code) {
        chosenLanguage_ = language_->itemText(language_->findData(code));
    });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose(list_->row(item)); });
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { take_->setEnabled(row >= 0); });
    connect(take_, &QPushButton::clicked, this, [this] { choose(list_->currentRow()); });
    connect(ciphertext_, &QPlainTextEdit::textChanged, this, &BreakPanel::dropCandidates);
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
    shown_ = new BreakProgress(progress_, status_, this);
    list_ = new QListWidget(this);
    list_->setAccessibleName(tr("Kandidaten"));
    list_->setWordWrap(true);
    list_->setItemDelegate(new ShownTextDelegate(list_));
    take_ = new QPushButton(tr("&Übernehmen"), this);
    take_->setToolTip(tr("Schablone und Texte des gewählten Kandidaten in „Ver- und "
                         "Entschlüsseln“ laden."));
    take_->setEnabled(false);

    auto* textLabel = new QLabel(tr("&Geheimtext:"), this);
    textLabel->setBuddy(ciphertext_);
    auto* listLabel =
        new QLabel(tr("K&andidaten (weniger Bit je Zeichen ist wahrscheinlicher):"), this);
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
    auto* listHead = new QHBoxLayout;
    listHead->addWidget(listLabel, 1);
    listHead->addWidget(take_);
    layout->addLayout(listHead);
    layout->addWidget(list_, 2);
}

QWidget* BreakPanel::buildOptions() {
    auto* options = new QWidget(this);
    language_ = new QComboBox(options);
    // in the order of the model codes
    const std::array<QString, breaker::ModelDirectory::kLanguages.size()> names = {
        tr("Deutsch"),       tr("Englisch"), tr("Spanisch"),    tr("Italienisch"),
        tr("Portugiesisch"), tr("Polnisch"), tr("Tschechisch"), tr("Französisch")};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view code = breaker::ModelDirectory::kLanguages[i];
        language_->addItem(names[i],
                           QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    }
    language_->addItem(tr("automatisch"), QString::fromLatin1(breaker::BreakModels::kAuto));
    side_ = new QSpinBox(options);
    side_->setRange(1, cipher::Grille::maxSide);
    side_->setSpecialValueText(tr("unbekannt"));
    side_->setValue(1);
    direction_ = new QComboBox(options);
    direction_->addItems({tr("unbekannt"), tr("im Uhrzeigersinn"), tr("gegen den Uhrzeigersinn")});
    crib_ = new QLineEdit(options);
    crib_->setPlaceholderText(tr("ein Wort, das im Klartext steht"));
    sideBySide_ = new QCheckBox(tr("&Quadrate nebeneinander gedruckt"), options);
    sideBySide_->setToolTip(tr("Jede Zeile hält eine Zeile jedes Quadrats, jede Gruppe eine "
                               "Zeile; die Quadrate werden zusammen geknackt."));
    connect(sideBySide_, &QCheckBox::toggled, side_, &QWidget::setDisabled);
    backwards_ = new QCheckBox(tr("Auch rück&wärts geschrieben versuchen"), options);
    auto* form = new QFormLayout(options);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("S&prache:"), language_);
    form->addRow(tr("Sei&te:"), side_);
    form->addRow(tr("Drehr&ichtung:"), direction_);
    form->addRow(tr("Bekanntes W&ort:"), crib_);
    form->addRow(QString(), sideBySide_);
    form->addRow(QString(), backwards_);
    return options;
}

bool BreakPanel::readCiphertexts(BreakOrder& order, QString& note) {
    std::u32string text = toUcs4(ciphertext_->toPlainText());
    text.resize(text.size() - cipher::addedLineBreak(text, [&](std::size_t length) {
                    const auto side = static_cast<std::size_t>(side_->value());
                    if (side >= cipher::Grille::minSide && !sideBySide_->isChecked()) {
                        return length % (side * side) == 0;
                    }
                    // side unknown: a final line break is never a cell, as for break
                    return length < text.size() &&
                           !breaker::BreakPlan::fittingSides(length).empty();
                }));
    if (!sideBySide_->isChecked()) {
        breaker::PrintedCiphertext printed = breaker::PrintedCiphertext::read(text);
        note = readAsPrinted(printed);
        order.ciphertexts = {std::move(printed.cells)};
        if (side_->value() >= cipher::Grille::minSide) {
            order.side = side_->value();
        }
        return true;
    }
    order.ciphertexts = breaker::PrintedCiphertext::squaresSideBySide(text);
    if (order.ciphertexts.empty()) {
        announce(tr("Knacken nicht möglich: Die Gruppen sind nicht die Zeilen nebeneinander "
                    "gedruckter Quadrate (alle gleich lang, je Quadrat so viele Zeilen, wie eine "
                    "Gruppe Zeichen hat)."));
        return false;
    }
    order.side = static_cast<int>(breaker::PrintedCiphertext::sideOfSquares(order.ciphertexts));
    note = tr("Als nebeneinander gedruckte Quadrate gelesen: %n.", nullptr,
              static_cast<int>(order.ciphertexts.size()));
    return true;
}

void BreakPanel::start() {
    BreakOrder order;
    QString note;
    if (!readCiphertexts(order, note)) {
        return;
    }
    order.language = language_->currentData().toString().toStdString();
    if (direction_->currentIndex() > 0) {
        order.direction = direction_->currentIndex() == 1 ? cipher::Direction::Clockwise
                                                          : cipher::Direction::Counterclockwise;
    }
    order.crib = toUcs4(crib_->text()); // folded by the breaker, as on the command line
    order.backwards = backwards_->isChecked();
    if (!runner_.start(order)) {
        return;
    }
    readNote_ = std::move(note);
    chosenLanguage_.clear();
    brokenCells_ = breaker::BreakPlan::joined(order.ciphertexts);
    dropCandidates();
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
    if (running) {
        shown_->begin();
    } else {
        shown_->end(false);
    }
}

void BreakPanel::announce(const QString& text) {
    shown_->announce(text);
}

void BreakPanel::showProgress(const breaker::Progress& progress) {
    shown_->show(progress);
}

void BreakPanel::showResult(const breaker::BreakResult& result) {
    setRunning(false);
    shown_->end(!result.interrupted);
    candidates_ = result.candidates;
    for (const breaker::Candidate& candidate : candidates_) {
        QStringList plaintexts;
        QStringList shown;
        for (std::size_t i = 0; i < candidate.plaintexts.size(); ++i) {
            const std::u32string& plaintext = candidate.plaintexts[i];
            plaintexts << fromUcs4(plaintext);
            shown << withGreyPadding(plaintext, i < candidate.messageLengths.size()
                                                    ? candidate.messageLengths[i]
                                                    : plaintext.size());
        }
        const QString backwards = candidate.backwards ? tr(", rückwärts geschrieben") : QString();
        const QString heading = tr("%1 Bit/Zeichen, Seite %2, %3")
                                    .arg(candidate.bitsPerCharacter, 0, 'f', 3)
                                    .arg(candidate.grille.side())
                                    .arg(directionName(candidate.direction) + backwards);
        list_->addItem(heading + u'\n' + plaintexts.join(u'\n'));
        list_->item(list_->count() - 1)
            ->setData(kShownTextRole,
                      heading.toHtmlEscaped() + QStringLiteral("<br>") + shown.join("<br>"));
    }
    const QString how = result.interrupted ? tr("Abgebrochen") : tr("Fertig");
    const auto count = static_cast<int>(candidates_.size());
    const QString found = count == 1 ? tr("1 Kandidat") : tr("%n Kandidaten", nullptr, count);
    announce(tr("%1 nach %2 s und %3 Schlüsseln: %4.")
                 .arg(how)
                 .arg(static_cast<double>(clock_.elapsed()) / 1000.0, 0, 'f', 1)
                 .arg(result.keysTried)
                 .arg(found) +
             chosenNote() + withNote());
    emit finished();
}

void BreakPanel::showFailure(const QString& message) {
    setRunning(false);
    announce(tr("Knacken nicht möglich: %1").arg(message) + withNote());
    emit finished();
}

QString BreakPanel::chosenNote() const {
    return chosenLanguage_.isEmpty()
               ? QString()
               : QStringLiteral(" ") + tr("Sprache automatisch gewählt: %1.").arg(chosenLanguage_);
}

QString BreakPanel::withNote() const {
    return readNote_.isEmpty() ? QString() : QStringLiteral(" ") + readNote_;
}

void BreakPanel::choose(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= candidates_.size()) {
        return;
    }
    const breaker::Candidate& candidate = candidates_[static_cast<std::size_t>(row)];
    emit candidateChosen(candidate.grille, candidate.direction, writtenText(candidate),
                         brokenCells_);
}

void BreakPanel::dropCandidates() {
    candidates_.clear();
    list_->clear();
    take_->setEnabled(false);
}

} // namespace workshop
