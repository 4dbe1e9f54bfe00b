#pragma once
// The print window driven as a user drives it: opened from the main window's IMPRIMIR
// after a transcription, its buttons clicked, its message boxes and the save dialog
// answered.
#include "windows/frmImprimir.h"
#include "windows/frmPrincipal.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

// A click on the caption of drawn button `boton` of window `v`.
template <class V>
void PulsarEn(V* v, int boton)
{
    QTest::mouseClick(v->lblBotón[boton], Qt::LeftButton, {}, QPoint(4, 4));
}

inline void TranscribirEn(frmPrincipal* f, const QString& nombre)
{
    QTest::keyClicks(f->txtNombre, nombre);
    QTest::keyClick(f->txtNombre, Qt::Key_Return);
}

// Opens the print window with the main window's IMPRIMIR and runs `cuerpo` while it is
// up, then closes it with VOLVER unless `cuerpo` closed it. False when the window never
// came up.
inline bool AbrirImprimir(frmPrincipal* f, const std::function<void(frmImprimir*)>& cuerpo)
{
    bool corrio = false;
    QTimer espera;
    espera.setInterval(5);
    QObject::connect(&espera, &QTimer::timeout, &espera, [&] {
        frmImprimir* v = frmImprimir::Instancia();
        if (!v || QApplication::activeModalWidget() != v)
            return;
        espera.stop();
        corrio = true;
        cuerpo(v);
        if ((v = frmImprimir::Instancia()) && v->isVisible())
            PulsarEn(v, 5);
    });
    espera.start();
    PulsarEn(f, 2);
    return corrio;
}

// Warnings have OK only; questions get the Contestador's answer.
inline void CerrarAvisos(QMessageBox* caja)
{
    if (!caja->button(QMessageBox::Yes))
        if (QAbstractButton* ok = caja->button(QMessageBox::Ok))
            ok->click();
}
