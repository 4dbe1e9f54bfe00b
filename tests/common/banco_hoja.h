#pragma once
// The sheet's controls as the main window lays them out (the viewport with the canvas in
// it, the measuring box, both scroll bars and the subtitles check box), on a window of
// their own and bound to the sheet drawing: for the tests and the fuzzer that drive the
// drawing without the rest of the main window.
#include "platform/apariencia.h"
#include "platform/plataforma.h"
#include "sheet/modKatakana.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QWidget>

struct BancoHoja {
    QWidget* ventana = nullptr;
    CajaImagen* picContenedor = nullptr;
    CajaImagen* picDondeDibujar = nullptr;
    CajaImagen* picParaMedir = nullptr;
    QScrollBar* bdhPicContenedor = nullptr;
    QScrollBar* bdvPicContenedor = nullptr;
    QCheckBox* chkSubtítulos = nullptr;

    // `activarBotones` stands for the main window's buttons 1 to 3, which a reset turns off.
    explicit BancoHoja(void (*activarBotones)(bool) = nullptr)
    {
        using namespace modPlataforma;
        ventana = new QWidget;
        ventana->setFixedSize(APixeles(7200), APixeles(6330));
        picContenedor = new CajaImagen(ventana);
        picContenedor->Move(240, 2280, 4620, 3285);
        picContenedor->setBorde(CajaImagen::Borde::Simple);
        picDondeDibujar = new CajaImagen(picContenedor->Interior());
        picDondeDibujar->setBackColor(ColorVentana);
        picDondeDibujar->setForeColor(0x008E008E);
        picDondeDibujar->setFont(Fuente(QStringLiteral("Times New Roman"), 14.25));
        picDondeDibujar->setAutoRedraw(true);
        picDondeDibujar->Move(0, 0, 3975, 2175);
        picParaMedir = new CajaImagen(ventana);
        picParaMedir->setBorde(CajaImagen::Borde::Hundido);
        picParaMedir->setAutoSize(true);
        picParaMedir->Move(4200, 0, 495, 375);
        picParaMedir->setVisible(false);
        bdvPicContenedor = Barra(Qt::Vertical, 4);
        Colocar(bdvPicContenedor, 4860, 2280, 255, 3285);
        bdhPicContenedor = Barra(Qt::Horizontal, 2);
        Colocar(bdhPicContenedor, 240, 5565, 4620, 255);
        chkSubtítulos = new QCheckBox(QStringLiteral("Mostrar subtítulos bajo las sílabas"), ventana);
        Colocar(chkSubtítulos, 240, 5880, 4455, 255);
        chkSubtítulos->setChecked(true);
        modKatakana::Enlazar({picDondeDibujar, picContenedor, picParaMedir, bdhPicContenedor, bdvPicContenedor,
                              chkSubtítulos, activarBotones});
        ventana->show();
    }
    ~BancoHoja()
    {
        modKatakana::Enlazar({});
        delete ventana;
    }
    BancoHoja(const BancoHoja&) = delete;
    BancoHoja& operator=(const BancoHoja&) = delete;

private:
    QScrollBar* Barra(Qt::Orientation orientacion, int cambioGrande) const
    {
        auto* barra = new QScrollBar(orientacion, ventana);
        barra->setRange(0, 32767);
        barra->setPageStep(cambioGrande);
        barra->setEnabled(false);
        return barra;
    }
};
