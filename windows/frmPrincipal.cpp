#include "frmPrincipal.h"

frmPrincipal::frmPrincipal(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tirobel -  Transcribe tu nombre a japonés"));
}
