#pragma once
// Typing into a widget as a keyboard does: a key event per character; a
// character outside ASCII arrives with its text only, as an input device
// that has no key for it gives it.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>

inline void TypeText(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClicks(w, QString(ch));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
        }
    }
}
