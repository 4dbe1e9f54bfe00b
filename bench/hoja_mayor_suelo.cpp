// Floor of the largest sheet's process: the same sheet painted into a picture of its
// size (glyphs and subtitles, one QPainter) by a Qt program that shows no window.
#include "bench/primer_cuadro.h"
#include "bench/suelo.h"
#include "platform/apariencia.h"

#include <QApplication>

int main(int /*argc*/, char* argv[])
{
    int argcQt = 1;
    QApplication app(argcQt, argv);
    const suelo::Plano plano = suelo::PlanoDe(suelo::NombreMayor);
    const QFont fuente = modPlataforma::Fuente(QStringLiteral("Times New Roman"), 14.25);
    const long long antes = Ahora();
    const QImage hoja = suelo::Pintar(plano, true, fuente);
    Informar("dibujo", Ahora() - antes);
    return hoja.size() == QSize(6160, 2190) ? 0 : 1;
}
