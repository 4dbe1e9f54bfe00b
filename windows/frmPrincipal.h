#pragma once
#include <QWidget>

class frmPrincipal : public QWidget {
    Q_OBJECT
public:
    explicit frmPrincipal(QWidget* parent = nullptr);
};
