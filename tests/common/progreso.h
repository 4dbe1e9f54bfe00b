#pragma once
// What a test sees of a long task's progress: how long the event loop went without
// running a timer, and the progress bar's Cancelar clicked as soon as it shows.
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

// The longest time the event loop went without running a timer, while this object lives.
class Latido : public QObject {
    Q_OBJECT
public:
    Latido()
    {
        reloj.start();
        pulso.setInterval(20);
        connect(&pulso, &QTimer::timeout, this, [this] { maximo = std::max(maximo, reloj.restart()); });
        pulso.start();
    }
    qint64 maximo = 0;

private:
    QElapsedTimer reloj;
    QTimer pulso;
};

// Clicks Cancelar on the progress bar as soon as it shows, once; what the bar said and
// what its button read.
class Cancelador : public QObject {
    Q_OBJECT
public:
    Cancelador()
    {
        reloj.setInterval(5);
        connect(&reloj, &QTimer::timeout, this, [this] {
            auto* p = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!p || !p->isVisible() || visto)
                return;
            visto = true;
            texto = p->labelText();
            auto* pulsado = p->findChild<QPushButton*>();
            boton = pulsado ? pulsado->text() : QString();
            if (pulsado)
                pulsado->click();
        });
        reloj.start();
    }
    bool visto = false;
    QString texto;
    QString boton;

private:
    QTimer reloj;
};
