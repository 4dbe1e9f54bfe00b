// Every figure is a pair measured in the same run: the program's work and a floor that
// does the same work with plain Qt, timed alternately inside one benchmark loop so that
// a shared machine's drift falls on both. Each repetition gives the ratio of the two;
// the table gives its median, min and max over the repetitions.
//   command 1 on the real main window (splitting, drawing with one event pump per
//     glyph, scroll bars)   against   decoding the same glyph pictures and painting them,
//     with the subtitles, into a picture of the sheet's size with one QPainter;
//   decoding the 81 glyphs with the catalogue   against   Qt's own BMP reader;
//   the subtitles of a name written on the sheet   against   the same texts with one QPainter;
//   a practice sheet of the 100-character name as a PDF document   against   the A4 page
//     IMPRIMIR makes of that name (program against program, the task's own yardstick);
//   a class list of 300 names made into one document   against   one of 30.
// Whole processes (start-up, the largest sheet's memory) are measured by bench_procesos.
#include "bench/lista_clase.h"
#include "bench/suelo.h"
#include "platform/apariencia.h"
#include "platform/guardado.h"
#include "platform/traduccion.h"
#include "resources/recursos.h"
#include "sheet/modKatakana.h"
#include "transcription/alfabeto.h"
#include "windows/accesibilidad.h"
#include "windows/frmPrincipal.h"
#include "windows/impresion.h"
#include "windows/margenes.h"
#include "windows/pagina.h"
#include "windows/practica.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPaintEvent>
#include <QWindow>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

frmPrincipal* ventana = nullptr;
constexpr int Repeticiones = 11;

template <class F>
double Cronometrar(F&& f)
{
    const auto antes = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - antes).count();
}

struct Medida {
    const char* nombre;
    std::function<double()> medir;  // seconds
};

// Runs the program's work (the first) and its floors in turn, in an order that turns
// every iteration; gives each one's mean time and the ratio of the first to each floor.
void Par(benchmark::State& estado, const std::vector<Medida>& medidas)
{
    std::vector<double> total(medidas.size(), 0.0);
    size_t vuelta = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop variable only counts
    for (auto _ : estado) {
        for (size_t k = 0; k < medidas.size(); ++k) {
            const size_t i = (k + vuelta) % medidas.size();
            total[i] += medidas[i].medir();
        }
        ++vuelta;
    }
    const auto n = double(estado.iterations());
    for (size_t i = 0; i < medidas.size(); ++i) {
        estado.counters[std::string(medidas[i].nombre) + "_ms"] = total[i] / n * 1e3;
        if (i > 0)
            estado.counters[std::string("razon_") + medidas[i].nombre] = total[0] / total[i];
    }
}

// Command 1 for `nombre`, as the user gives it with the subtitles box as `subtitulos`,
// against painting the same sheet with the glyphs decoded by Qt's reader over a picture
// kept from the last time (the floor), the same with the catalogue's decoder (a
// stricter floor), and into a new picture (the floor of a sheet drawn for the first
// time). With `trasPequena`, every measured drawing comes after an unmeasured one of a
// short name, so that the program's picture must grow again each time.
void Orden1(benchmark::State& estado, const QString& nombre, bool subtitulos, bool trasPequena)
{
    frmPrincipal& f = *ventana;
    f.chkSubtítulos->setChecked(subtitulos);
    const suelo::Plano plano = suelo::PlanoDe(nombre);
    const QFont fuente = f.picDondeDibujar->font();
    const auto escribir = [&f](const QString& n) {
        // The name box shows the name before command 1 is timed.
        f.txtNombre->setText(n);
        QCoreApplication::processEvents();
    };
    escribir(nombre);
    f.Transcribir();
    // The floors paint the very picture the program holds, or the pair means nothing.
    const QImage delPrograma = f.picDondeDibujar->Image().convertToFormat(QImage::Format_RGB32);
    QImage conservada = suelo::Pintar(plano, subtitulos, fuente);
    QImage conservadaCatalogo = suelo::Pintar(plano, subtitulos, fuente, modKatakana::CargarGlifo);
    if (nombre.size() > 100 || delPrograma != conservada || delPrograma != conservadaCatalogo) {
        estado.SkipWithError("the floor does not paint the program's sheet");
        return;
    }
    Par(estado,
        {{"programa",
          [&] {
              if (trasPequena) {
                  escribir(QStringLiteral("Ana"));
                  f.Transcribir();
                  escribir(nombre);
              }
              return Cronometrar([&] { f.Transcribir(); });
          }},
         {"suelo", [&] { return Cronometrar([&] { suelo::PintarEn(conservada, plano, subtitulos, fuente); }); }},
         {"suelo_catalogo",
          [&] {
              return Cronometrar(
                  [&] { suelo::PintarEn(conservadaCatalogo, plano, subtitulos, fuente, modKatakana::CargarGlifo); });
          }},
         {"suelo_nuevo",
          [&] { return Cronometrar([&] { benchmark::DoNotOptimize(suelo::Pintar(plano, subtitulos, fuente)); }); }}});
    estado.counters["glifos"] = double(plano.glifos.size());
}

double Minimo(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Maximo(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Every pair: repeated, reported by median, min and max over the repetitions.
void Repetir(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(Repeticiones)
        ->DisplayAggregatesOnly(true)
        ->ComputeStatistics("min", Minimo)
        ->ComputeStatistics("max", Maximo);
}

void Registrar(const char* nombre, const QString& texto, bool subtitulos, bool trasPequena = false)
{
    Repetir(
        benchmark::RegisterBenchmark(nombre, [=](benchmark::State& e) { Orden1(e, texto, subtitulos, trasPequena); }));
}

// The points of the fit: command 1 and its floor for each of a series of names, all of
// them in every iteration, so that each size is timed under the same load. The series
// keep to sheets that fit in the picture the first of them leaves, which a drawing of
// the next one does not give back.
void Ajuste(benchmark::State& estado, const QStringList& nombres)
{
    frmPrincipal& f = *ventana;
    f.chkSubtítulos->setChecked(true);
    const QFont fuente = f.picDondeDibujar->font();
    struct Punto {
        QString nombre;
        suelo::Plano plano;
        QImage hoja;
        double programa = 0, piso = 0;
    };
    std::vector<Punto> puntos;
    for (const QString& n : nombres) {
        Punto p{n, suelo::PlanoDe(n), QImage()};
        p.hoja = suelo::Pintar(p.plano, true, fuente);
        f.txtNombre->setText(n);
        f.Transcribir();
        if (f.picDondeDibujar->Image().convertToFormat(QImage::Format_RGB32) != p.hoja) {
            estado.SkipWithError("the floor does not paint the program's sheet");
            return;
        }
        puntos.push_back(std::move(p));
    }
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop variable only counts
    for (auto _ : estado)
        for (Punto& p : puntos) {
            // The name box shows the new name before command 1 is timed.
            f.txtNombre->setText(p.nombre);
            QCoreApplication::processEvents();
            p.programa += Cronometrar([&] { f.Transcribir(); });
            p.piso += Cronometrar([&] { suelo::PintarEn(p.hoja, p.plano, true, fuente); });
        }
    for (const Punto& p : puntos) {
        const std::string glifos =
            QStringLiteral("%1").arg(p.plano.glifos.size(), 3, 10, QLatin1Char('0')).toStdString();
        estado.counters["programa_ms_" + glifos] = p.programa / double(estado.iterations()) * 1e3;
        estado.counters["suelo_ms_" + glifos] = p.piso / double(estado.iterations()) * 1e3;
    }
}

// The names of the stored glyphs, as the resource folder lists them.
QStringList NombresDeGlifos()
{
    QStringList nombres;
    for (const QString& archivo : QDir(QStringLiteral(":/glifos")).entryList())
        nombres << archivo.chopped(4);
    return nombres;
}

void Decodificar(benchmark::State& estado)
{
    const QStringList nombres = NombresDeGlifos();
    if (nombres.size() != 81) {
        estado.SkipWithError("not 81 glyphs");
        return;
    }
    for (const QString& n : nombres)
        if (modKatakana::CargarGlifo(n).convertToFormat(QImage::Format_RGB32)
            != suelo::LeerConQt(n).convertToFormat(QImage::Format_RGB32)) {
            estado.SkipWithError("the catalogue decodes another picture than Qt's reader");
            return;
        }
    Par(estado, {{"programa",
                  [&] {
                      return Cronometrar([&] {
                          for (const QString& n : nombres)
                              benchmark::DoNotOptimize(modKatakana::CargarGlifo(n));
                      });
                  }},
                 {"suelo", [&] {
                      return Cronometrar([&] {
                          for (const QString& n : nombres)
                              benchmark::DoNotOptimize(suelo::LeerConQt(n));
                      });
                  }}});
}

// The subtitles of the 100-character name written where a drawing writes them, on the
// sheet left by that drawing; the floor writes the same texts with one painter.
void Subtitulos(benchmark::State& estado)
{
    frmPrincipal& f = *ventana;
    f.chkSubtítulos->setChecked(false);
    f.txtNombre->setText(suelo::Nombre100);
    f.Transcribir();
    const suelo::Plano plano = suelo::PlanoDe(suelo::Nombre100);
    const QFont fuente = f.picDondeDibujar->font();
    QImage hoja(plano.tam, QImage::Format_RGB32);
    Par(estado, {{"programa",
                  [&] {
                      return Cronometrar([&] {
                          for (const suelo::Glifo& g : plano.glifos)
                              modKatakana::EscribirSubtitulo(g.silaba, (g.punto.x() + g.avance / 2) * 15,
                                                             g.punto.y() * 15 + 800);
                      });
                  }},
                 {"suelo", [&] {
                      return Cronometrar([&] {
                          QPainter p(&hoja);
                          p.setFont(fuente);
                          p.setPen(modPlataforma::Color(0x008E008E));
                          const QFontMetricsF fm(fuente);
                          for (const suelo::Glifo& g : plano.glifos)
                              p.drawText(QPointF(g.punto.x() + g.avance / 2.0 - fm.horizontalAdvance(g.silaba) / 2,
                                                 g.punto.y() + 800.0 / 15 - fm.height() / 2 + fm.ascent()),
                                         g.silaba);
                      });
                  }}});
    QCoreApplication::processEvents();  // the sheet's repaints, outside the measurement
}

// Prints Google Benchmark's table, then the pairs as one table and the fit of the
// time of command 1 against the number of glyphs.
class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Aggregate || r.error_occurred)
                continue;
            const std::string& n = r.run_name.function_name;
            if (!filas.count(n))
                orden.push_back(n);
            for (const auto& [contador, valor] : r.counters)
                filas[n][contador][r.aggregate_name] = valor;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nMedianas de %d repeticiones (mín–máx); razón = programa / suelo, repetición a repetición.\n"
                    "suelo: la misma hoja, los glifos leídos por el lector BMP de Qt, pintada sobre una imagen "
                    "conservada;\nsuelo catálogo: lo mismo con el decodificador del programa; suelo nuevo: como "
                    "suelo, en una imagen nueva.\n\n",
                    Repeticiones);
        std::printf(
            "| par | programa, ms | suelo, ms | razón | suelo catálogo, ms | razón | suelo nuevo, ms | razón |\n"
            "|---|---|---|---|---|---|---|---|\n");
        for (const std::string& n : orden)
            if (filas[n].count("razon_suelo"))
                std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", n.c_str(),
                            Celda(n, "programa_ms", 3).c_str(), Celda(n, "suelo_ms", 3).c_str(),
                            Celda(n, "razon_suelo", 2).c_str(), Celda(n, "suelo_catalogo_ms", 3).c_str(),
                            Celda(n, "razon_suelo_catalogo", 2).c_str(), Celda(n, "suelo_nuevo_ms", 3).c_str(),
                            Celda(n, "razon_suelo_nuevo", 2).c_str());
        for (const std::string& n : orden)
            if (n.rfind("ajuste/", 0) == 0)
                Ajustar(n);
    }

private:
    // bench -> counter -> aggregate (median, min, max) -> value
    std::map<std::string, std::map<std::string, std::map<std::string, double>>> filas;
    std::vector<std::string> orden;

    double Valor(const std::string& n, const char* contador, const char* agregado)
    {
        return filas[n][contador][agregado];
    }

    std::string Celda(const std::string& n, const char* contador, int decimales)
    {
        if (!filas[n].count(contador))
            return "";
        char texto[96];
        std::snprintf(texto, sizeof texto, "%.*f (%.*f–%.*f)", decimales, Valor(n, contador, "median"), decimales,
                      Valor(n, contador, "min"), decimales, Valor(n, contador, "max"));
        return texto;
    }

    // Least squares of the median times of a series against its glyph counts.
    void Ajustar(const std::string& serie)
    {
        std::vector<double> glifos;
        std::vector<double> programa;
        std::vector<double> piso;
        for (const auto& [contador, valores] : filas[serie])
            if (contador.rfind("programa_ms_", 0) == 0) {
                const std::string g = contador.substr(12);
                glifos.push_back(std::stod(g));
                programa.push_back(Valor(serie, contador.c_str(), "median"));
                piso.push_back(Valor(serie, ("suelo_ms_" + g).c_str(), "median"));
            }
        if (glifos.size() < 3)
            return;
        const auto recta = [&](const std::vector<double>& t) {
            const auto n = double(t.size());
            double sx = 0;
            double sy = 0;
            double sxx = 0;
            double sxy = 0;
            for (size_t i = 0; i < t.size(); ++i) {
                sx += glifos[i];
                sy += t[i];
                sxx += glifos[i] * glifos[i];
                sxy += glifos[i] * t[i];
            }
            const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
            const double a = (sy - b * sx) / n;
            double ssRes = 0;
            double ssTot = 0;
            for (size_t i = 0; i < t.size(); ++i) {
                ssRes += (t[i] - a - b * glifos[i]) * (t[i] - a - b * glifos[i]);
                ssTot += (t[i] - sy / n) * (t[i] - sy / n);
            }
            return std::array<double, 3>{a, b, 1 - ssRes / ssTot};
        };
        const auto p = recta(programa);
        const auto s = recta(piso);
        std::printf("\nAjuste %s, medianas de %d repeticiones, tiempo en ms:\n"
                    "  programa = %.4f + %.5f × glifos, R² = %.4f\n  suelo    = %.4f + %.5f × glifos, R² = %.4f\n\n",
                    serie.c_str(), Repeticiones, p[0], p[1], p[2], s[0], s[1], s[2]);
        std::printf("| glifos | programa, ms | ajustado | residuo | suelo, ms | razón |\n|---|---|---|---|---|---|\n");
        for (size_t i = 0; i < glifos.size(); ++i) {
            const double ajustado = p[0] + p[1] * glifos[i];
            std::printf("| %.0f | %.3f | %.3f | %+.1f %% | %.3f | %.2f |\n", glifos[i], programa[i], ajustado,
                        (programa[i] - ajustado) / ajustado * 100, piso[i], programa[i] / piso[i]);
        }
    }
};

// Pixels painted on screen by one command 1, counted over the paint events of every
// widget of the main window (a layer painted under another counts again).
class PixelesPintados : public QObject {
    Q_OBJECT

public:
    qint64 total = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                total += qint64(r.width()) * r.height();
        return false;
    }
};

void ContarPixeles(const char* que, const QString& nombre)
{
    frmPrincipal& f = *ventana;
    f.chkSubtítulos->setChecked(true);
    f.txtNombre->setText(nombre);
    f.Transcribir();
    QCoreApplication::processEvents();
    PixelesPintados contador;
    qApp->installEventFilter(&contador);
    f.Transcribir();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&contador);
    const suelo::Plano plano = suelo::PlanoDe(nombre);
    qint64 glifos = 0;
    for (const suelo::Glifo& g : plano.glifos)
        glifos += qint64(g.avance - 4) * 40;
    std::printf("| %s | %lld | %lld |\n", que, contador.total, glifos);
}

// A practice sheet of the 100-character name, laid out and written as a PDF document,
// against the A4 page that IMPRIMIR makes of the same name's sheet (its margins
// centred): the page the practice sheet is measured by, itself the program's.
void Practica(benchmark::State& estado)
{
    frmPrincipal& f = *ventana;
    f.chkSubtítulos->setChecked(true);
    f.txtNombre->setText(suelo::Nombre100);
    f.Transcribir();
    const modKatakana::HojaDibujada* hoja = modKatakana::HojaEnVista();
    if (!hoja) {
        estado.SkipWithError("no sheet to print");
        return;
    }
    const modVarios::Margenes centrados = modVarios::MargenesCentrados(&hoja->lamina);
    const QList<modPractica::Nombre> nombre{{suelo::Nombre100, hoja->lamina.Silabas()}};
    const std::optional<modPractica::Disposicion> disposicion = modPractica::Disponer(nombre.first());
    if (!disposicion) {
        estado.SkipWithError("no practice sheet");
        return;
    }
    Par(estado, {{"programa",
                  [&] {
                      return Cronometrar([&] {
                          const QByteArray pdf = modPractica::Pdf(nombre, modPractica::Titulo(nombre));
                          benchmark::DoNotOptimize(pdf.constData());
                      });
                  }},
                 {"suelo", [&] {
                      return Cronometrar([&] {
                          const QByteArray pdf =
                              modVarios::PaginaPdf(hoja->lamina, centrados.izquierdo, centrados.superior);
                          benchmark::DoNotOptimize(pdf.constData());
                      });
                  }}});
    estado.counters["paginas"] = double(disposicion->paginas.size());
}

// A class list as the list window makes it: each line transcribed, each sheet laid out
// and the document written to a file. 300 names (the "programa") against 30 (the
// "suelo"): the time grows with the list.
void Lista(benchmark::State& estado)
{
    const QString archivo = QDir::temp().filePath(QStringLiteral("tirobel-bench-lista.pdf"));
    const auto hacer = [&archivo](int veces) {
        return Cronometrar([&] {
            modPractica::Lista lista(suelo::ListaDeClase(veces));
            lista.Avanzar(lista.Lineas());
            const QList<modPractica::Nombre>& nombres = lista.Nombres();
            modPlataforma::GuardarArchivo(archivo, [&nombres](QIODevice& d) {
                return modPractica::EscribirPdf(d, nombres, modPractica::Titulo(nombres));
            });
        });
    };
    Par(estado, {{"programa", [&] { return hacer(10); }}, {"suelo", [&] { return hacer(1); }}});
    QFile::remove(archivo);
}

// Not a pair: one pump of the idle main window, the least that each of a drawing's
// pumps between glyphs costs.
void BombeoEnReposo(benchmark::State& estado)
{
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop variable only counts
    for (auto _ : estado)
        modPlataforma::ProcesarEventos();
}

void SepararNombres(benchmark::State& estado)
{
    const QStringList nombres = {"Juan",     "María José",    "Guillermo Martorell", "Iñaki",
                                 "Xavier",   "Wenceslao",     "Raquel Márquez",      "Begoña",
                                 "Cristina", suelo::Nombre100};
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): Google Benchmark's loop variable only counts
    for (auto _ : estado)
        for (const QString& n : nombres) {
            QString copia = n;
            modSeparador::SepararSilabas(copia);
            benchmark::DoNotOptimize(modSeparador::strSilabas.data());
        }
    estado.SetItemsProcessed(estado.iterations() * nombres.size());
}

}  // namespace

int main(int argc, char** argv)
{
    // The program as main.cpp starts it: look, accessibility, icon, beep, translation.
    modPlataforma::PrepararEscritorio();
    int argcQt = 1;
    QApplication app(argcQt, argv);
    modPlataforma::InstalarAspecto();
    modAccesibilidad::Instalar();
    QApplication::setWindowIcon(modRecursos::IconoPrograma());
    modVarios::EstablecerPitido([] { QApplication::beep(); });
    modPlataforma::InstalarTraduccion();
    frmPrincipal f;
    ventana = &f;
    f.show();
    for (QDeadlineTimer plazo(10000); !(f.windowHandle() && f.windowHandle()->isExposed()) && !plazo.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();

    std::printf(
        "| píxeles pintados en pantalla por una orden 1 | todas las capas | los de los glifos |\n|---|---|---|\n");
    ContarPixeles("100 caracteres", suelo::Nombre100);
    ContarPixeles("hoja mayor", suelo::NombreMayor);
    std::printf("\n");
    std::fflush(stdout);

    Registrar("orden1/100_caracteres/con_subtitulos", suelo::Nombre100, true);
    Registrar("orden1/100_caracteres/sin_subtitulos", suelo::Nombre100, false);
    Registrar("orden1/60_caracteres/con_subtitulos", suelo::Nombre100.left(60).trimmed(), true);
    Registrar("orden1/30_caracteres/con_subtitulos", suelo::Nombre100.left(30).trimmed(), true);
    Registrar("orden1/hoja_mayor/con_subtitulos", suelo::NombreMayor, true);
    Registrar("orden1/hoja_mayor/sin_subtitulos", suelo::NombreMayor, false);
    Registrar("orden1/hoja_mayor/tras_pequena", suelo::NombreMayor, true, true);
    // Fits over a word a line, 6 to 51 glyphs, and over 30 lines, 42 to 142 glyphs.
    QStringList palabras;
    QStringList lineas;
    for (int n = 100; n >= 10; n -= 10)
        palabras << suelo::Nombre100.left(n).trimmed();
    for (int x = 70; x >= 20; x -= 10)
        lineas << QStringLiteral("X") + QString(29, QLatin1Char(' ')) + QString(x, QLatin1Char('X'));
    Repetir(benchmark::RegisterBenchmark("ajuste/una_palabra_por_linea",
                                         [palabras](benchmark::State& e) { Ajuste(e, palabras); }));
    Repetir(
        benchmark::RegisterBenchmark("ajuste/treinta_lineas", [lineas](benchmark::State& e) { Ajuste(e, lineas); }));
    Repetir(benchmark::RegisterBenchmark("decodificar_81_glifos", Decodificar));
    Repetir(benchmark::RegisterBenchmark("subtitulos_100_caracteres", Subtitulos));
    Repetir(benchmark::RegisterBenchmark("practica/100_caracteres_frente_a_imprimir", Practica));
    Repetir(benchmark::RegisterBenchmark("practica/lista_300_frente_a_30", Lista));
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("separar_nombres_sin_par", SepararNombres);
    benchmark::RegisterBenchmark("bombeo_en_reposo_sin_par", BombeoEnReposo)->Unit(benchmark::kMicrosecond);
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    return 0;
}

#include "bench_tirobel.moc"
