#pragma once
// Answers the program's modal message boxes the way a user would, and remembers what
// each one said.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

struct CajaVista {
    QString titulo;
    QString texto;
    QMessageBox::Icon icono;
    QMessageBox::StandardButtons botones;
};

class Contestador : public QObject {
    Q_OBJECT
public:
    // Clicks `respuesta` on every message box that comes up while this object lives;
    // `alAparecer` runs first, while the box is still up.
    explicit Contestador(QMessageBox::StandardButton respuesta = QMessageBox::Ok,
                         std::function<void(QMessageBox*)> alAparecer = {})
        : respuesta(respuesta), alAparecer(std::move(alAparecer))
    {
        reloj.setInterval(5);
        QObject::connect(&reloj, &QTimer::timeout, this, [this] { mirar(); });
        reloj.start();
    }

    QList<CajaVista> cajas;
    QMessageBox::StandardButton respuesta;

private:
    void mirar()
    {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible() || caja->property("contestada").toBool())
            return;
        caja->setProperty("contestada", true);
        cajas.append({caja->windowTitle(), caja->text(), caja->icon(), caja->standardButtons()});
        if (alAparecer)
            alAparecer(caja);
        if (QAbstractButton* b = caja->button(respuesta))
            b->click();
    }

    std::function<void(QMessageBox*)> alAparecer;
    QTimer reloj;
};
