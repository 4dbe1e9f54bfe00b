#pragma once
#include <QDialog>

class frmAcerca : public QDialog {
public:
    static void MostrarModal();  // command 5
};
