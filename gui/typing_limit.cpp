// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/typing_limit.h"

#include "gui/controls.h"
#include "gui/counting_validator.h"
#include "gui/field_note.h"
#include "gui/services.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace {
// Whether QLineEdit puts the text of `key` in, by the rule of Qt's own text controls.
bool insertsText(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first.category() == QChar::Other_Format)
        return true;
    // Ctrl and Ctrl+Shift are shortcuts; Ctrl+Alt is AltGr on some keyboards and types.
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}
} // namespace

TypingLimit::TypingLimit(QLineEdit* field, Beeper& beeper)
    : QObject(field), m_field(field), m_beeper(beeper) {
    field->installEventFilter(this);
    // The next edit answers the note.
    connect(field, &QLineEdit::textEdited, this, [this] {
        if (m_note)
            m_note->dismiss();
    });
}

bool TypingLimit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (m_field->isReadOnly() || !m_field->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste))
            return refuses(QGuiApplication::clipboard()->text(), Way::Pasted);
        return insertsText(*key) && refuses(key->text(), Way::Typed);
    }
    case QEvent::InputMethod: {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        if (input->commitString().isEmpty() || !refuses(input->commitString(), Way::Typed))
            return false;
        // The composition goes on; only the text it would have put in is left out.
        QInputMethodEvent withoutCommit(input->preeditString(), input->attributes());
        QCoreApplication::sendEvent(m_field, &withoutCommit);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // On X11 the middle button pastes the selection where the cursor stands.
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !clipboard->supportsSelection())
            return false;
        return refuses(clipboard->text(QClipboard::Selection), Way::Pasted,
                       m_field->cursorPosition());
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // Text moved inside the field leaves its length as it is.
        const bool moved = drop->source() == m_field && drop->dropAction() == Qt::MoveAction;
        if (moved || !drop->mimeData()->hasText() ||
            !refuses(drop->mimeData()->text(), Way::Pasted,
                     m_field->cursorPositionAt(drop->position().toPoint())))
            return false;
        drop->ignore();
        // The field stops showing where the text would have gone.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_field, &leave);
        return true;
    }
    default:
        return false;
    }
}

const CountingValidator* TypingLimit::countingValidator() const {
    return qobject_cast<const CountingValidator*>(m_field->validator());
}

int TypingLimit::limit() const {
    const CountingValidator* counting = countingValidator();
    return counting ? counting->limit() : m_field->maxLength();
}

qsizetype TypingLimit::countedLength(const QString& text) const {
    const CountingValidator* counting = countingValidator();
    return counting ? counting->countedLength(text) : text.size();
}

bool TypingLimit::refuses(const QString& inserted, Way way, int position) {
    const QString before = m_field->text();
    QString after = before;
    if (position >= 0)
        after.insert(position, inserted);
    else if (m_field->hasSelectedText())
        after.replace(m_field->selectionStart(), m_field->selectedText().size(), inserted);
    else
        after.insert(m_field->cursorPosition(), inserted);
    const int most = limit();
    const qsizetype length = countedLength(after);
    // A text already past the limit (a phone type lowered it) may be edited while it does not
    // grow.
    if (length <= most || length <= countedLength(before))
        return false;
    const CountingValidator* counting = countingValidator();
    if (!counting && m_field->validator()) {
        int cursor = 0;
        if (m_field->validator()->validate(after, cursor) == QValidator::Invalid)
            return false;
    }
    m_beeper.beep();
    const qsizetype insertedLength = countedLength(inserted);
    QList<Message> note{way == Way::Typed ? Message("common.limit_typed", most)
                        : length == insertedLength
                            ? Message("common.limit_pasted", int(insertedLength), most)
                            : Message("common.limit_pasted_into", int(length), most)};
    if (counting)
        note << counting->limitAdvice();
    showNote(note);
    return true;
}

void TypingLimit::showNote(const QList<Message>& sentences) {
    const int language = interfaceLanguage(m_field);
    // A screen reader reads the sentences as one text; the note shows one a line, so that it
    // stays about as wide as the field.
    Message described = sentences.first();
    QStringList lines{described.forLanguage(language)};
    for (qsizetype index = 1; index < sentences.size(); ++index) {
        described = Message("common.two_sentences", described, sentences.at(index));
        lines << sentences.at(index).forLanguage(language);
    }
    if (!m_note)
        m_note = new FieldNote(m_field);
    m_note->showNote(lines, described.forLanguage(language));
}

void TypingLimit::showContextMenu(const QPoint& globalPosition) {
    // The field's own menu, whose Paste takes the way Ctrl+V takes.
    QMenu* menu = m_field->createStandardContextMenu();
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (!action->text().startsWith(pasteText))
            continue;
        disconnect(action, nullptr, m_field, nullptr);
        connect(action, &QAction::triggered, this, &TypingLimit::paste);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

void TypingLimit::paste() {
    if (!refuses(QGuiApplication::clipboard()->text(), Way::Pasted))
        m_field->paste();
}

void watchTypingLimits(QWidget* window, Beeper& beeper) {
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        new TypingLimit(field, beeper);
}
