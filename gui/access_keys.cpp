// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/access_keys.h"

#include "common/languages.h"
#include "gui/controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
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
        const bool alt = key->modifiers().testFlag(Qt::AltModifier);
        // Alt+Up opens the list as Alt+Down and F4 do, and as the lists of Windows do; Qt takes
        // it for Up and picks the entry before, a setting changed by a key meant to open it.
        if (alt && key->key() == Qt::Key_Up) {
            if (auto* list = qobject_cast<QComboBox*>(watched))
                list->showPopup();
            return true;
        }
        return alt && !key->text().isEmpty() && key->text().at(0).isPrint();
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
        if (appendsKey(plain))
            return appendedKey(plain, escapedText(plain));
        return marked(plain, freeLetter(plain, m_taken, markable()));
    }

    // The text with its first character marked, when that one is free; a text that takes its
    // key after it, its key as keyed() gives it. Nothing when the first character is taken.
    std::optional<QString> keyedOnItsInitial(const QString& plain) {
        if (appendsKey(plain))
            return appendedKey(plain, escapedText(plain));
        if (plain.isEmpty() || !markable()(plain.at(0)) || m_taken.contains(plain.at(0).toUpper()))
            return std::nullopt;
        return marked(plain, 0);
    }

    // Keys for several texts at once, so that as many as can have one. The texts choose in
    // their order, each its first free letter as keyed() would; one with no free letter left
    // takes a letter another holds when that one can move to another letter of its own.
    QStringList keyedTogether(const QStringList& plains) {
        QList<QList<Candidate>> candidates;
        for (const QString& plain : plains)
            candidates << candidatesOf(plain);
        QHash<QChar, qsizetype> owners;
        QList<std::optional<Candidate>> chosen(plains.size());
        for (qsizetype text = 0; text < plains.size(); ++text) {
            QSet<QChar> visited;
            place(text, candidates, owners, chosen, visited);
        }
        QStringList keyed;
        for (qsizetype text = 0; text < plains.size(); ++text) {
            const QString escaped = escapedText(plains.at(text));
            if (!chosen.at(text)) {
                keyed << escaped;
                continue;
            }
            const Candidate& key = *chosen.at(text);
            m_taken.insert(key.letter);
            if (key.index < 0) {
                keyed << escaped + QStringLiteral("(&") + key.letter + QLatin1Char(')');
                continue;
            }
            const auto before = plains.at(text).left(key.index).count(QLatin1Char('&'));
            keyed << QString(escaped).insert(key.index + before, QLatin1Char('&'));
        }
        return keyed;
    }

  private:
    static QString escapedText(const QString& plain) {
        QString escaped = plain;
        return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    }

    bool appendsKey(const QString& plain) const {
        return !m_textsAsGiven && std::any_of(plain.begin(), plain.end(), ideographic);
    }

    using Markable = bool (*)(QChar);
    Markable markable() const { return m_textsAsGiven ? onEveryKeyboard : typable; }

    QString marked(const QString& plain, std::optional<qsizetype> letter) {
        QString escaped = escapedText(plain);
        if (!letter)
            return escaped;
        m_taken.insert(plain.at(*letter).toUpper());
        const auto before = plain.left(*letter).count(QLatin1Char('&'));
        return escaped.insert(*letter + before, QLatin1Char('&'));
    }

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

    // A key a text can take: its letter (upper case) and where it is marked; -1: after the text.
    struct Candidate {
        QChar letter;
        qsizetype index;
    };

    // In the order keyed() would try them: the letters that start a word, then the others; for
    // a text that takes its key after it, its Latin letters, then the alphabet.
    QList<Candidate> candidatesOf(const QString& plain) const {
        QList<Candidate> candidates;
        QSet<QChar> seen;
        const auto add = [&](QChar letter, qsizetype index) {
            if (!m_taken.contains(letter) && !seen.contains(letter)) {
                seen.insert(letter);
                candidates << Candidate{letter, index};
            }
        };
        if (appendsKey(plain)) {
            for (QChar character : plain) {
                if (character.script() == QChar::Script_Latin && character.isLetter())
                    add(character.toUpper(), -1);
            }
            for (QChar letter : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
                add(letter, -1);
            return candidates;
        }
        for (const bool wordStarts : {true, false}) {
            for (qsizetype index = 0; index < plain.size(); ++index) {
                const QChar character = plain.at(index);
                const bool startsWord = index == 0 || !plain.at(index - 1).isLetterOrNumber();
                if (markable()(character) && startsWord == wordStarts)
                    add(character.toUpper(), index);
            }
        }
        return candidates;
    }

    // Gives `text` a free letter of its own, else one whose holder can move to another.
    static bool place(qsizetype text, const QList<QList<Candidate>>& candidates,
                      QHash<QChar, qsizetype>& owners, QList<std::optional<Candidate>>& chosen,
                      QSet<QChar>& visited) {
        for (const Candidate& candidate : candidates.at(text)) {
            if (!owners.contains(candidate.letter)) {
                owners.insert(candidate.letter, text);
                chosen[text] = candidate;
                return true;
            }
        }
        for (const Candidate& candidate : candidates.at(text)) {
            if (visited.contains(candidate.letter))
                continue;
            visited.insert(candidate.letter);
            if (place(owners.value(candidate.letter), candidates, owners, chosen, visited)) {
                owners.insert(candidate.letter, text);
                chosen[text] = candidate;
                return true;
            }
        }
        return false;
    }

    bool m_textsAsGiven;
    QSet<QChar> m_taken;
};

QString plainText(const QWidget* widget, const QString& shown) {
    if (widget->property(kKeyedText).toString() == shown && !shown.isEmpty())
        return widget->property(kPlainText).toString();
    return shown;
}

template <class Widget> void showKeyed(Widget* widget, const QString& plain, const QString& keyed) {
    widget->setProperty(kPlainText, plain);
    widget->setProperty(kKeyedText, keyed);
    widget->setText(keyed);
}

template <class Widget> void setKeyed(Widget* widget, KeyChooser& chooser) {
    const QString plain = plainText(widget, widget->text());
    showKeyed(widget, plain, chooser.keyed(plain));
}

constexpr auto kCommandRow = "accessKeyCommandRow";

bool inCommandRow(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return parent && parent->property(kCommandRow).toBool();
}

bool isDefaultButton(const QAbstractButton* button) {
    const auto* pushButton = qobject_cast<const QPushButton*>(button);
    return pushButton && pushButton->isDefault();
}

bool isCommand(const QAbstractButton* button) {
    return isDefaultButton(button) || inCommandRow(button);
}

// The window's default button (a dialog's main command) first, then the other buttons of the
// command rows, then the rest in Tab order, and buttons Tab does not reach last.
QList<QAbstractButton*> buttonsInChoosingOrder(QWidget* window) {
    QList<QAbstractButton*> buttons;
    const auto add = [&buttons, window](QWidget* widget) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && button->isVisibleTo(window) && !button->text().isEmpty() &&
            !buttons.contains(button))
            buttons << button;
    };
    for (QWidget* widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain())
        add(widget);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        add(button);
    const auto rank = [](const QAbstractButton* button) {
        if (isDefaultButton(button))
            return 0;
        return inCommandRow(button) ? 1 : 2;
    };
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&rank](const QAbstractButton* first, const QAbstractButton* second) {
                         return rank(first) < rank(second);
                     });
    // Each command row from its end: the end of a row is the same in every settings dialog
    // (Load, Profile, Exit), what a dialog adds (the camera's Default) sits nearer its start and
    // chooses after the others.
    auto row = std::find_if(buttons.begin(), buttons.end(),
                            [&rank](const QAbstractButton* button) { return rank(button) == 1; });
    while (row != buttons.end() && rank(*row) == 1) {
        const QWidget* parent = (*row)->parentWidget();
        const auto rowEnd =
            std::find_if(row, buttons.end(), [parent](const QAbstractButton* button) {
                return button->parentWidget() != parent || !inCommandRow(button);
            });
        std::reverse(row, rowEnd);
        row = rowEnd;
    }
    return buttons;
}

// Within each group (the commands, then the other buttons) every button whose first letter is
// still free takes it, then the others choose as the labels do. A command keeps its initial
// (Generate Alt+G, Load Alt+L) whatever else the window holds, so its key is the same in every
// dialog of a language.
void keyButtons(QWidget* window, KeyChooser& chooser) {
    const QList<QAbstractButton*> buttons = buttonsInChoosingOrder(window);
    const auto commandsEnd = std::find_if(buttons.begin(), buttons.end(),
                                          [](auto* button) { return !isCommand(button); });
    for (const QList<QAbstractButton*>& group :
         {QList<QAbstractButton*>(buttons.begin(), commandsEnd),
          QList<QAbstractButton*>(commandsEnd, buttons.end())}) {
        QList<QAbstractButton*> rest;
        for (QAbstractButton* button : group) {
            const QString plain = plainText(button, button->text());
            if (const std::optional<QString> keyed = chooser.keyedOnItsInitial(plain))
                showKeyed(button, plain, *keyed);
            else
                rest << button;
        }
        for (QAbstractButton* button : std::as_const(rest))
            setKeyed(button, chooser);
    }
}

} // namespace

void markCommandRow(QWidget* row) {
    row->setProperty(kCommandRow, true);
}

void assignAccessKeys(QWidget* window) {
    KeyChooser chooser(interfaceLanguage(window) == kLanguageChinese);
    keyButtons(window, chooser);
    // The labels in the order Tab reaches their fields, which is the order they are read in.
    QHash<const QWidget*, QLabel*> labels;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* buddy = label->buddy();
        if (buddy && label->isVisibleTo(window) && buddy->isVisibleTo(window))
            labels.insert(buddy, label);
    }
    QList<QLabel*> inOrder;
    QStringList plains;
    for (QWidget* widget = window->nextInFocusChain(); widget != window && !labels.isEmpty();
         widget = widget->nextInFocusChain()) {
        if (QLabel* label = labels.take(widget)) {
            inOrder << label;
            plains << plainText(label, label->text());
        }
    }
    const QStringList keyed = chooser.keyedTogether(plains);
    for (qsizetype index = 0; index < inOrder.size(); ++index)
        showKeyed(inOrder.at(index), plains.at(index), keyed.at(index));
    dropUnclaimedAccessKeysInLists(window);
}
