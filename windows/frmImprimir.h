#pragma once
#include <QDialog>

class frmImprimir : public QDialog {
public:
    static void MostrarModal();  // command 3
    void Imprimir();             // command 7
};
