#include "ClassSetDialog.h"

#include "ClassSet.h"
#include "MessageList.h"
#include "PrintError.h"
#include "PrintFileDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>

namespace workshop {

namespace {

constexpr int previewDotsPerInch = 40;
constexpr int largestSeed = 999999999;

} // namespace

ClassSetDialog::ClassSetDialog(const print::PrintLanguage& language, QWidget* parent)
    : QDialog(parent), printLanguage_(language) {
    setWindowTitle(tr("Klassensatz drucken"));
    buildChoices();
    auto* form = new QFormLayout;
    form->addRow(tr("&Anzahl der Karten:"), count_);
    form->addRow(tr("&Seite der Schablonen:"), side_);
    form->addRow(tr("Dreh&richtung:"), direction_);
    form->addRow(tr("Auf&gabe:"), kind_);
    form->addRow(tr("Sprache der &Nachrichten:"), language_);
    form->addRow(buildListRow());
    form->addRow(lettersOnly_);
    form->addRow(tr("Star&twert:"), seed_);
    form->addRow(tr("&Papier:"), paper_);

    preview_ = new QLabel(this);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setWordWrap(true);
    preview_->setMinimumSize(200, 280);
    preview_->setFrameShape(QFrame::StyledPanel);
    preview_->setAccessibleName(tr("Vorschau der ersten Seite"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Drucken …"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* columns = new QHBoxLayout;
    columns->addLayout(form);
    columns->addWidget(preview_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    updatePreview();
}

void ClassSetDialog::buildChoices() {
    const auto changed = [this] { updatePreview(); };
    count_ = new QSpinBox(this);
    count_->setRange(print::ClassSetSettings::minCount, print::ClassSetSettings::maxCount);
    count_->setValue(print::ClassSetSettings{}.count);
    side_ = new QSpinBox(this);
    side_->setRange(print::ClassSetSettings::minSide, print::ClassSetSettings::maxSide);
    side_->setValue(print::ClassSetSettings{}.side);
    direction_ = new QComboBox(this);
    direction_->addItems({tr("im Uhrzeigersinn"), tr("gegen den Uhrzeigersinn")});
    kind_ = new QComboBox(this);
    kind_->addItems(
        {tr("Entschlüsseln"), tr("Verschlüsseln"), tr("Partner"), tr("Knacken ohne Schablone")});
    language_ = new QComboBox(this);
    language_->addItems({tr("Deutsch"), tr("Englisch")});
    language_->setCurrentIndex(printLanguage_.isEnglish() ? 1 : 0);
    lettersOnly_ = new QCheckBox(tr("Nur &Buchstaben, ohne Wortabstände"), this);
    lettersOnly_->setChecked(true);
    seed_ = new QSpinBox(this);
    seed_->setRange(0, largestSeed);
    seed_->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1000000)));
    paper_ = new QComboBox(this);
    paper_->addItems({tr("A4"), tr("US Letter")});
    paper_->setCurrentIndex(print::paperForLocale(printLanguage_.locale()) == print::Paper::Letter);
    for (QSpinBox* box : {count_, side_, seed_}) {
        connect(box, &QSpinBox::valueChanged, this, changed);
    }
    for (QComboBox* box : {direction_, kind_, language_, paper_}) {
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    }
    connect(lettersOnly_, &QCheckBox::toggled, this, changed);
}

QWidget* ClassSetDialog::buildListRow() {
    auto* row = new QWidget(this);
    ownList_ = new QCheckBox(tr("&Eigene Liste (eine Nachricht je Zeile):"), row);
    listPath_ = new QLineEdit(row);
    listPath_->setAccessibleName(tr("Datei der eigenen Liste"));
    listPath_->setEnabled(false);
    auto* browse = new QPushButton(tr("Aus&wählen …"), row);
    browse->setEnabled(false);
    connect(ownList_, &QCheckBox::toggled, listPath_, &QWidget::setEnabled);
    connect(ownList_, &QCheckBox::toggled, browse, &QWidget::setEnabled);
    connect(ownList_, &QCheckBox::toggled, this, [this] { updatePreview(); });
    connect(listPath_, &QLineEdit::editingFinished, this, [this] { updatePreview(); });
    connect(browse, &QPushButton::clicked, this, &ClassSetDialog::chooseList);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ownList_);
    auto* line = new QHBoxLayout;
    line->addWidget(listPath_, 1);
    line->addWidget(browse);
    layout->addLayout(line);
    return row;
}

void ClassSetDialog::chooseList() {
    QFileDialog files(this, tr("Nachrichtenliste öffnen"));
    files.setFileMode(QFileDialog::ExistingFile);
    files.setNameFilters({tr("Text (*.txt)"), tr("Alle Dateien (*)")});
    PrintFileDialog::nameFilesBySuffix(files);
    if (files.exec() == QDialog::Accepted && !files.selectedFiles().isEmpty()) {
        listPath_->setText(files.selectedFiles().constFirst());
        updatePreview();
    }
}

print::ClassSetSettings ClassSetDialog::settings() const {
    print::ClassSetSettings settings;
    settings.count = count_->value();
    settings.side = side_->value();
    settings.direction = direction_->currentIndex() == 0 ? cipher::Direction::Clockwise
                                                         : cipher::Direction::Counterclockwise;
    settings.kind = static_cast<print::ExerciseKind>(kind_->currentIndex());
    settings.language = language_->currentIndex() == 0 ? print::MessageLanguage::German
                                                       : print::MessageLanguage::English;
    settings.seed = static_cast<std::uint64_t>(seed_->value());
    settings.lettersOnly = lettersOnly_->isChecked();
    settings.paper = paper_->currentIndex() == 0 ? print::Paper::A4 : print::Paper::Letter;
    return settings;
}

QString ClassSetDialog::messageFile() const {
    return ownList_->isChecked() ? listPath_->text() : QString();
}

void ClassSetDialog::updatePreview() {
    try {
        const print::ClassSetSettings chosen = settings();
        const print::MessageList messages =
            messageFile().isEmpty() ? print::MessageList::builtIn(chosen.language)
                                    : print::MessageList::fromFile(messageFile(), printLanguage_);
        const print::ClassSet set(print::ClassSetPlan(chosen, messages, printLanguage_),
                                  printLanguage_);
        const QSizeF page = set.pageSize().size(QPageSize::Inch);
        QImage image(qRound(page.width() * previewDotsPerInch),
                     qRound(page.height() * previewDotsPerInch), QImage::Format_RGB32);
        const int dotsPerMetre = qRound(previewDotsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(Qt::white);
        QPainter painter(&image);
        set.render(painter, 0);
        painter.end();
        preview_->setPixmap(QPixmap::fromImage(image));
    } catch (const print::PrintError& error) {
        preview_->setPixmap({});
        preview_->setText(QString::fromUtf8(error.what()));
    }
}

} // namespace workshop
