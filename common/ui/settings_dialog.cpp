#include "common/ui/settings_dialog.h"

#include "app/app_state.h"
#include "app/catalogue.h"
#include "common/card_file.h"
#include "common/text_table.h"
#include "common/ui/colours.h"
#include "common/ui/program_icon.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

SettingsDialog::SettingsDialog(const Services& services, int model, QWidget* parent)
    : QDialog(parent), m_services(services), m_model(model) {
    setWindowTitle(QString::fromLatin1(modelInfo(model).title));
    setWindowIcon(programIcon());
    applyDialogColours(this);
}

QString SettingsDialog::text(const char* key) const {
    return localText(QString::fromLatin1(key), g_nLanguage);
}

void SettingsDialog::bindInt(QLineEdit* edit, int* value, IntRange range) {
    m_bindings.append({edit, value, nullptr, range, 0});
}

void SettingsDialog::bindText(QLineEdit* edit, QString* value, int maxLength) {
    m_bindings.append({edit, nullptr, value, {0, 0}, maxLength});
}

bool SettingsDialog::ExchangeData(bool save, Strictness strictness) {
    for (const Binding& binding : std::as_const(m_bindings)) {
        if (save) {
            if (!saveBinding(binding, strictness))
                return false;
            continue;
        }
        const QString shown =
            binding.intValue ? QString::number(*binding.intValue) : *binding.textValue;
        if (binding.edit->text() != shown)
            binding.edit->setText(shown);
    }
    return true;
}

bool SettingsDialog::saveBinding(const Binding& binding, Strictness strictness) {
    const QString entered = binding.edit->text().trimmed();
    if (binding.textValue) {
        if (binding.maxLength > 0 && entered.size() > binding.maxLength) {
            refuse(
                binding.edit,
                {QStringLiteral("Please enter no more than %1 characters.").arg(binding.maxLength),
                 QStringLiteral("请输入不超过%1个字符。").arg(binding.maxLength)});
            return false;
        }
        *binding.textValue = binding.edit->text();
        return true;
    }
    if (entered.isEmpty() && strictness == Strictness::WhileTyping)
        return true;
    bool isNumber = false;
    const int number = entered.toInt(&isNumber);
    if (!isNumber) {
        refuse(binding.edit,
               {QStringLiteral("Please enter an integer."), QStringLiteral("请输入一个整数。")});
        return false;
    }
    // The value read stays in the member even when it is out of range: the field rules that
    // run after an exchange look at it.
    *binding.intValue = number;
    if (number < binding.range.min || number > binding.range.max) {
        refuse(binding.edit, rangeMessage(binding.range.min, binding.range.max));
        return false;
    }
    return true;
}

void SettingsDialog::refuse(QLineEdit* edit, const Message& message) {
    showMessage(message);
    edit->setFocus();
    edit->selectAll();
}

void SettingsDialog::ShowMessage(const QString& text) {
    m_services.messages->show(text);
}

void SettingsDialog::showMessage(const Message& message) {
    ShowMessage(message.forLanguage(g_nLanguage));
}

QLabel* SettingsDialog::makeLabel(int id) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::number(id));
    return label;
}

QComboBox* SettingsDialog::makeCombo(int id) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::number(id));
    return combo;
}

QLineEdit* SettingsDialog::makeNumberEdit(int id, int maxDigits) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(id));
    edit->setAlignment(Qt::AlignCenter);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setMaxLength(maxDigits);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    return edit;
}

QLineEdit* SettingsDialog::makeTextEdit(int id) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(id));
    return edit;
}

QPushButton* SettingsDialog::makeButton(int id) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

void SettingsDialog::setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    if (QWidget* buddy = label->buddy())
        buddy->setAccessibleName(text);
}

void SettingsDialog::setComboItems(QComboBox* combo, const QStringList& items, int selection) {
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(selection);
}

void SettingsDialog::SelectFolder(QString* folder) {
    QString chosen = m_services.folders->choose(this, *folder);
    if (chosen.isEmpty())
        chosen = defaultCardFolder();
    *folder = QDir::toNativeSeparators(chosen);
    ExchangeData(false);
}

void SettingsDialog::accept() {
    OnOK();
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}
