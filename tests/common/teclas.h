#pragma once
// Keys pressed by name ("Ctrl+V", "Shift+Ins", "Esc"), as the X server sends them: Ctrl
// with a letter also carries its control character, which is what a text box's filter
// sees.
#include <QKeySequence>
#include <QTest>

inline QString TextoDeTecla(QKeyCombination k)
{
    const int tecla = k.key();
    const Qt::KeyboardModifiers mod = k.keyboardModifiers();
    if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z && (mod & Qt::ControlModifier))
        return QString(QChar(tecla - Qt::Key_A + 1));
    if (tecla >= Qt::Key_Space && tecla <= Qt::Key_AsciiTilde && !(mod & Qt::ControlModifier)) {
        const QChar c(tecla);
        return QString(mod & Qt::ShiftModifier ? c : c.toLower());
    }
    if (tecla == Qt::Key_Escape)
        return QStringLiteral("\x1b");
    return QString();
}

// One press and release of each key, in order, on `w`.
inline void PulsarTeclas(QWidget* w, const QStringList& teclas)
{
    for (const QString& nombre : teclas) {
        const QKeyCombination k = QKeySequence::fromString(nombre)[0];
        QTest::sendKeyEvent(QTest::Click, w, k.key(), TextoDeTecla(k), k.keyboardModifiers());
    }
}
