#pragma once
#include <QWidget>

class frmFonética : public QWidget {
public:
    static void Mostrar();  // command 2
    static void Ocultar();  // every key typed in the name box
};
