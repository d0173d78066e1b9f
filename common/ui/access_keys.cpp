// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/access_keys.h"

#include "common/languages.h"
#include "common/ui/controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {
// Alt with a letter no control of the window answers to reaches the focused widget as a plain
// key. A list would pick its first entry starting with that letter: a setting changed, or the
// whole program switched to another language, by a key meant as a command. Lists drop it;
// fields keep it, since some keyboards type characters such as "@" with Alt.
class UnclaimedAccessKeyFilter : public QObject {
  public:
    using QObject::QObject;
    static constexpr auto kName = "unclaimedAccessKeys";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        return key->modifiers().testFlag(Qt::AltModifier) && !key->text().isEmpty() &&
               key->text().at(0).isPrint();
    }
};

void dropUnclaimedAccessKeysInLists(QWidget* window) {
    QObject* filter = window->findChild<QObject*>(QLatin1String(UnclaimedAccessKeyFilter::kName),
                                                  Qt::FindDirectChildrenOnly);
    if (!filter) {
        filter = new UnclaimedAccessKeyFilter(window);
        filter->setObjectName(QLatin1String(UnclaimedAccessKeyFilter::kName));
    }
    // Installing it again on a list moves it to the front, and leaves it installed once.
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        if (!list->isEditable())
            list->installEventFilter(filter);
    }
}

// What the window last showed as a keyed text, and the plain text it came from: a text set
// afresh since is plain again.
constexpr auto kKeyedText = "accessKeyText";
constexpr auto kPlainText = "accessKeyPlain";

// A character a keyboard of the language types, and so one Alt can be pressed with.
bool typable(QChar character) {
    if (!character.isLetterOrNumber())
        return false;
    switch (character.script()) {
    case QChar::Script_Latin:
    case QChar::Script_Cyrillic:
    case QChar::Script_Greek:
    case QChar::Script_Common: // digits
        return true;
    default:
        return false;
    }
}

// A letter or digit that every keyboard types, whatever its layout.
bool onEveryKeyboard(QChar character) {
    return character.unicode() < 0x80 && character.isLetterOrNumber();
}

bool ideographic(QChar character) {
    switch (character.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
        return true;
    default:
        return false;
    }
}

// The position in `text` of the letter to mark: a free one that starts a word, else any free
// one; `markable` says which characters can be marked.
std::optional<qsizetype> freeLetter(const QString& text, const QSet<QChar>& taken,
                                    bool (*markable)(QChar)) {
    std::optional<qsizetype> anywhere;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text.at(index);
        if (!markable(character) || taken.contains(character.toUpper()))
            continue;
        if (index == 0 || !text.at(index - 1).isLetterOrNumber())
            return index;
        if (!anywhere)
            anywhere = index;
    }
    return anywhere;
}

class KeyChooser {
  public:
    // `textsAsGiven`: a key only marks a letter or digit the text holds, and nothing is added.
    explicit KeyChooser(bool textsAsGiven) : m_textsAsGiven(textsAsGiven) {}

    QString keyed(const QString& plain) {
        QString escaped = plain;
        escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (!m_textsAsGiven && std::any_of(plain.begin(), plain.end(), ideographic))
            return appendedKey(plain, escaped);
        const std::optional<qsizetype> letter =
            freeLetter(plain, m_taken, m_textsAsGiven ? onEveryKeyboard : typable);
        if (!letter)
            return escaped;
        m_taken.insert(plain.at(*letter).toUpper());
        const auto before = plain.left(*letter).count(QLatin1Char('&'));
        return escaped.insert(*letter + before, QLatin1Char('&'));
    }

  private:
    // "SMTPの設定(&S)": a Latin letter of the text if it has a free one, else the first free
    // letter of the alphabet.
    QString appendedKey(const QString& plain, const QString& escaped) {
        QString latin;
        for (QChar character : plain) {
            if (character.script() == QChar::Script_Latin && character.isLetter())
                latin.append(character.toUpper());
        }
        latin += QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (QChar letter : std::as_const(latin)) {
            if (m_taken.contains(letter))
                continue;
            m_taken.insert(letter);
            return escaped + QStringLiteral("(&") + letter + QLatin1Char(')');
        }
        return escaped;
    }

    bool m_textsAsGiven;
    QSet<QChar> m_taken;
};

QString plainText(const QWidget* widget, const QString& shown) {
    if (widget->property(kKeyedText).toString() == shown && !shown.isEmpty())
        return widget->property(kPlainText).toString();
    return shown;
}

template <class Widget> void setKeyed(Widget* widget, KeyChooser& chooser) {
    const QString plain = plainText(widget, widget->text());
    const QString keyed = chooser.keyed(plain);
    widget->setProperty(kPlainText, plain);
    widget->setProperty(kKeyedText, keyed);
    widget->setText(keyed);
}
} // namespace

void assignAccessKeys(QWidget* window) {
    KeyChooser chooser(interfaceLanguage(window) == kLanguageChinese);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window) && !button->text().isEmpty())
            setKeyed(button, chooser);
    }
    // The labels in the order Tab reaches their fields, which is the order they are read in.
    QHash<const QWidget*, QLabel*> labels;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* buddy = label->buddy();
        if (buddy && label->isVisibleTo(window) && buddy->isVisibleTo(window))
            labels.insert(buddy, label);
    }
    for (QWidget* widget = window->nextInFocusChain(); widget != window && !labels.isEmpty();
         widget = widget->nextInFocusChain()) {
        if (QLabel* label = labels.take(widget))
            setKeyed(label, chooser);
    }
    dropUnclaimedAccessKeysInLists(window);
}
