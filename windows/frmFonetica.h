#pragma once
// The pronunciation notes: the name as it was typed, the name in romaji and the rules
// of Japanese pronunciation that matter for it. Not modal; loaded on first use and
// unloaded when it closes.
#include "windows/controles.h"

#include <QGroupBox>
#include <QWidget>
#include <map>

class frmFonética : public QWidget {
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

    std::map<int, Forma*> shpBotón;
    std::map<int, Linea*> lneTopBotón;
    std::map<int, Linea*> lneIzqBotón;
    std::map<int, Linea*> lneEsqBotón;
    std::map<int, Etiqueta*> lblBotón;

    void Form_Load();

protected:
    void closeEvent(QCloseEvent* e) override;
};
