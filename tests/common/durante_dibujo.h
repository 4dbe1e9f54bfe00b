#pragma once
// Lets a test act in the middle of a drawing, between two glyphs, as a user can.
#include "sheet/modKatakana.h"

#include <QTimer>
#include <functional>

// Runs `accion` once, as soon as a drawing is under way.
inline void DuranteElDibujo(QObject* contexto, const std::function<void()>& accion)
{
    auto* reloj = new QTimer(contexto);
    reloj->setInterval(0);
    QObject::connect(reloj, &QTimer::timeout, contexto, [reloj, accion] {
        if (!modKatakana::Dibujando())
            return;
        reloj->stop();
        reloj->deleteLater();
        accion();
    });
    reloj->start();
}
