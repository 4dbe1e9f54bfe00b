#pragma once
// The pronunciation notes: the name as it was typed, the name in romaji and the rules
// of Japanese pronunciation that matter for it. Not modal; loaded on first use and
// unloaded when it closes.
#include "windows/botones.h"
#include "windows/controles.h"

#include <QGroupBox>
#include <QWidget>

// No Q_OBJECT: moc cannot read the design's name for the window (it stops at the "é"),
// so the window is found by its Instancia() or, where a cast is needed, dynamic_cast.
class frmFonética : public QWidget, public modVarios::Botonera {  // clazy:exclude=missing-qobject-macro
public:
    explicit frmFonética(QWidget* padre = nullptr);

    static void Mostrar();  // command 2
    static void Ocultar();  // every key typed in the name box
    // The loaded window, loading it first when it is not loaded.
    static frmFonética* Cargar();
    // The loaded window; null when it is not loaded.
    static frmFonética* Instancia();

    Etiqueta* lblInfoReglas;
    modPlataforma::EnTwips<QGroupBox>* fraReglas;
    Etiqueta* lblNombreJap;
    Forma* shpFondo;
    Etiqueta* lblReglas;  // its Caption() keeps the rules text with its lone CRs

    void Form_Load();

protected:
    void closeEvent(QCloseEvent* e) override;
};
