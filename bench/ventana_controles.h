#pragma once
// The start-up floors' window: the main window's size with 45 plain controls, labels and
// line edits with text, about as many as the main window holds; with fonts given, the
// controls take them in turn.
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QWidget>

inline void LlenarDeControles(QWidget& ventana, const QList<QFont>& fuentes = {})
{
    ventana.setWindowTitle(QStringLiteral("Ventana con controles"));
    ventana.setFixedSize(480, 422);
    for (int i = 0; i < 45; ++i) {
        const QRect sitio(10 + (i % 3) * 155, 10 + (i / 3) * 27, 150, 24);
        QWidget* control = nullptr;
        if (i % 2 == 0)
            control = new QLabel(QStringLiteral("Etiqueta número %1").arg(i), &ventana);
        else
            control = new QLineEdit(QStringLiteral("Texto %1 del cuadro").arg(i), &ventana);
        if (!fuentes.isEmpty())
            control->setFont(fuentes[i % fuentes.size()]);
        control->setGeometry(sitio);
    }
}
