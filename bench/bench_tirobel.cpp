// Each figure is measured beside its floor, in the same run:
//   start-up of the main window      against an empty widget of the same size;
//   transcribing and drawing a name  against painting its glyphs straight into a QImage;
//   splitting names into syllables   on its own.
#include "sheet/catalogo.h"
#include "sheet/modKatakana.h"
#include "transcription/alfabeto.h"
#include "transcription/modSeparador.h"
#include "windows/frmPrincipal.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// 100 characters, 16 words: the longest name the box takes, on 16 lines.
const QString NombreLargo = QStringLiteral(
    "Juan Carlos Maria Jose Guillermo Llorente Sakura Tomomi Nuria Andres Rosa Diego Alvaro Luis Ana Ramon");

void HastaQuieto()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void Arranque(benchmark::State& estado)
{
    for (auto _ : estado) {
        frmPrincipal f;
        f.show();
        HastaQuieto();
    }
}
BENCHMARK(Arranque)->Unit(benchmark::kMillisecond);

void ArranqueSuelo(benchmark::State& estado)
{
    for (auto _ : estado) {
        QWidget w;
        w.setFixedSize(480, 422);
        w.show();
        HastaQuieto();
    }
}
BENCHMARK(ArranqueSuelo)->Unit(benchmark::kMillisecond);

void TranscribirYDibujar(benchmark::State& estado, bool subtitulos)
{
    frmPrincipal f;
    f.show();
    HastaQuieto();
    f.chkSubtítulos->setChecked(subtitulos);
    f.txtNombre->setText(NombreLargo);
    for (auto _ : estado)
        f.Transcribir();
    if (f.picDondeDibujar->Width() == 0)
        estado.SkipWithError("the name failed to draw");
}
BENCHMARK_CAPTURE(TranscribirYDibujar, con_subtitulos, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TranscribirYDibujar, sin_subtitulos, false)->Unit(benchmark::kMillisecond);

void DibujarSuelo(benchmark::State& estado)
{
    QString nombre = NombreLargo;
    modSeparador::SepararSilabas(nombre);
    QStringList silabas = modSeparador::strSilabas.split(modSeparador::Separador);
    silabas.removeLast();
    for (auto _ : estado) {
        QImage hoja(4480, 1168, QImage::Format_RGB32);
        hoja.fill(Qt::white);
        QPainter p(&hoja);
        int x = 0, y = 0;
        for (const QString& s : silabas) {
            if (s == QLatin1String(" ")) {
                x = 0;
                y += 73;
            } else if (!s.isEmpty()) {
                const QImage g = modKatakana::CargarGlifo(s);
                p.drawImage(x, y, g);
                x += g.width() + 4;
            }
        }
        benchmark::DoNotOptimize(hoja.bits());
    }
}
BENCHMARK(DibujarSuelo)->Unit(benchmark::kMillisecond);

void SepararNombres(benchmark::State& estado)
{
    const QStringList nombres = {"Juan",     "María José", "Guillermo Martorell", "Iñaki",
                                 "Xavier",   "Wenceslao",  "Raquel Márquez",      "Begoña",
                                 "Cristina", NombreLargo};
    for (auto _ : estado)
        for (const QString& n : nombres) {
            QString copia = n;
            modSeparador::SepararSilabas(copia);
            benchmark::DoNotOptimize(modSeparador::strSilabas.data());
        }
    estado.SetItemsProcessed(estado.iterations() * nombres.size());
}
BENCHMARK(SepararNombres);

}  // namespace

int main(int argc, char** argv)
{
    int argcQt = 1;
    QApplication app(argcQt, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
