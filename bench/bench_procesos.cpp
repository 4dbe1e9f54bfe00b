// Whole processes, each started afresh as a user starts the program, measured from
// outside against floor programs started the same way, in the same run:
//   start-up: exec to the first painted frame, and peak memory, of the program's main
//             window against its copy in plain Qt (arranque_suelo), whose first frame is
//             checked to be the program's, pixel for pixel, before anything is measured;
//             and the instructions each process runs up to that frame, counted once by
//             callgrind (main thread and all threads), which do not move with the load;
//   the largest sheet: peak memory and drawing time of a process that draws it with
//             command 1 against one that paints the same picture with plain Qt;
//   a class list: peak memory and time of a process that makes the practice sheets of
//             300 names against one that makes those of 30;
//   and, as information, an empty window of the same size, 45 labels and line edits,
//             the empty window with one word in it and the 45 controls in the fonts
//             the main window shows.
// Rounds run the programs of a group one after the other, in an order that turns every
// round, so that a shared machine's drift falls on all of them alike; every ratio is
// taken within a round, and the table gives its median, min and max over the rounds.
//
//   bench_procesos [rounds [program...]]
// The platform is QT_QPA_PLATFORM's (offscreen or xcb); without valgrind on the PATH,
// no instruction counts. Programs named after the rounds, of the same folder, are measured
// as start-ups too, against the same floor in the same rounds: builds of the program at
// other commits, say, copied in beside it.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long long Ahora()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

std::string Carpeta()
{
    char ruta[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", ruta, sizeof ruta - 1);
    if (n <= 0)
        return ".";
    ruta[n] = '\0';
    std::string s(ruta);
    return s.substr(0, s.rfind('/'));
}

struct Medida {
    double cuadroMs = -1;  // exec to the first painted frame
    double dibujoMs = -1;  // the drawing, as the process timed it
    double totalMs = 0;    // exec to exit
    double picoMiB = 0;    // peak resident memory
};

// Runs one program (argv[0] found on the PATH), with these variables added to the
// environment, and waits for it; exits the whole run if it fails.
Medida Ejecutar(std::vector<std::string> orden, std::vector<std::string> variables = {})
{
    const std::string programa = orden.front();
    int tubo[2];
    if (pipe(tubo) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    char errores[] = "/tmp/bench_procesos_XXXXXX";
    const int fdErrores = mkstemp(errores);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], 1);
    posix_spawn_file_actions_adddup2(&acciones, fdErrores, 2);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    std::vector<char*> entorno;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DBUS_SESSION_BUS_ADDRESS=", 25) != 0)
            entorno.push_back(*e);
    // No session bus: a Qt program on X would start one that outlives it.
    static char sinBus[] = "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent";
    entorno.push_back(sinBus);
    entorno.reserve(entorno.size() + variables.size() + 1);
    for (std::string& t : variables)
        entorno.push_back(t.data());
    entorno.push_back(nullptr);
    std::vector<char*> argumentos;
    argumentos.reserve(orden.size() + 1);
    for (std::string& t : orden)
        argumentos.push_back(t.data());
    argumentos.push_back(nullptr);

    const long long t0 = Ahora();
    pid_t pid;
    const int error = posix_spawnp(&pid, programa.c_str(), &acciones, nullptr, argumentos.data(), entorno.data());
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    if (error != 0) {
        std::fprintf(stderr, "%s: %s\n", programa.c_str(), std::strerror(error));
        std::exit(1);
    }
    std::string salida;
    char trozo[256];
    ssize_t n;
    while ((n = read(tubo[0], trozo, sizeof trozo)) != 0) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        salida.append(trozo, size_t(n));
    }
    close(tubo[0]);
    int estado = 0;
    rusage uso{};
    wait4(pid, &estado, 0, &uso);
    Medida m;
    m.totalMs = static_cast<double>(Ahora() - t0) / 1e6;
    m.picoMiB = static_cast<double>(uso.ru_maxrss) / 1024.0;

    char clave[32];
    long long valor;
    int leidos = 0;
    for (const char* p = salida.c_str(); std::sscanf(p, "%31s %lld%n", clave, &valor, &leidos) == 2; p += leidos) {
        if (std::strcmp(clave, "cuadro") == 0)
            m.cuadroMs = static_cast<double>(valor - t0) / 1e6;
        else if (std::strcmp(clave, "dibujo") == 0)
            m.dibujoMs = static_cast<double>(valor) / 1e6;
    }
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || (m.cuadroMs < 0 && m.dibujoMs < 0)) {
        std::fprintf(stderr, "%s failed (status %d); its messages:\n", programa.c_str(), estado);
        std::fflush(stderr);
        lseek(fdErrores, 0, SEEK_SET);
        while ((n = read(fdErrores, trozo, sizeof trozo)) > 0)
            fwrite(trozo, 1, size_t(n), stderr);
        std::exit(1);
    }
    close(fdErrores);
    unlink(errores);
    return m;
}

struct Resumen {
    double mediana, minimo, maximo;
};

Resumen Resumir(std::vector<double> v)
{
    if (v.empty())
        return {0, 0, 0};
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double mediana = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {mediana, v.front(), v.back()};
}

struct Grupo {
    const char* titulo;
    std::vector<std::string> programas;  // the floors first
    std::map<std::string, std::vector<Medida>> medidas;
};

std::string Ruta(const std::string& carpeta, const std::string& programa)
{
    std::string ruta = carpeta;
    ruta += '/';
    ruta += programa;
    return ruta;
}

void Correr(Grupo& g, const std::string& carpeta, int rondas)
{
    for (const std::string& p : g.programas)
        Ejecutar({Ruta(carpeta, p)});  // once unmeasured: files into the page cache
    for (int r = 0; r < rondas; ++r)
        for (size_t k = 0; k < g.programas.size(); ++k) {
            const std::string& p = g.programas[(k + r) % g.programas.size()];
            g.medidas[p].push_back(Ejecutar({Ruta(carpeta, p)}));
        }
}

std::string Leer(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string Temporal(const char* nombre)
{
    std::string ruta = "/tmp/bench_procesos_";
    ruta += std::to_string(getpid());
    ruta += '_';
    ruta += nombre;
    return ruta;
}

// The floor must show what the program shows: both first frames, as the screen has them,
// the same to the last pixel.
void ComprobarCuadro(const std::string& carpeta, const std::string& programa, const std::string& suelo)
{
    std::string cuadros[2];
    const std::string* programas[2] = {&programa, &suelo};
    for (int i = 0; i < 2; ++i) {
        const std::string ruta = Temporal("cuadro.ppm");
        Ejecutar({Ruta(carpeta, *programas[i])}, {"TIROBEL_BENCH_CUADRO=" + ruta});
        cuadros[i] = Leer(ruta);
        unlink(ruta.c_str());
    }
    if (cuadros[0].empty() || cuadros[0] != cuadros[1]) {
        std::fprintf(stderr, "%s does not paint the first frame of %s: not a floor of it\n", suelo.c_str(),
                     programa.c_str());
        std::exit(1);
    }
    std::printf("%s pinta el primer cuadro de %s, píxel a píxel (%zu bytes)\n", suelo.c_str(), programa.c_str(),
                cuadros[0].size());
}

struct Instrucciones {
    double principal = -1;  // the main thread's, to the first frame
    double todas = -1;      // every thread's
};

bool HayCallgrind() { return std::system("valgrind --version >/dev/null 2>&1") == 0; }

// One run under callgrind, each thread counted apart; the process ends at its first frame.
Instrucciones Contar(const std::string& carpeta, const std::string& programa)
{
    const std::string base = Temporal("callgrind");
    Ejecutar({"valgrind", "--tool=callgrind", "--separate-threads=yes", "--callgrind-out-file=" + base,
              Ruta(carpeta, programa)});
    Instrucciones n;
    for (int hilo = 1;; ++hilo) {
        char sufijo[16];
        std::snprintf(sufijo, sizeof sufijo, "-%02d", hilo);
        const std::string ruta = base + sufijo;
        const std::string texto = Leer(ruta);
        if (texto.empty())
            break;
        unlink(ruta.c_str());
        const size_t donde = texto.find("\ntotals: ");
        const double valor = donde == std::string::npos ? 0 : std::atof(texto.c_str() + donde + 9);
        if (hilo == 1)
            n.principal = valor;
        n.todas = std::max(0.0, n.todas) + valor;
    }
    unlink(base.c_str());
    return n;
}

std::vector<double> Columna(const std::vector<Medida>& v, double Medida::*campo)
{
    std::vector<double> c;
    c.reserve(v.size());
    for (const Medida& m : v)
        c.push_back(m.*campo);
    return c;
}

void Fila(const char* que, const std::string& programa, const std::vector<Medida>& v, double Medida::*campo,
          const char* unidad)
{
    const Resumen r = Resumir(Columna(v, campo));
    std::printf("| %s | %s | %.1f %s | %.1f | %.1f |\n", que, programa.c_str(), r.mediana, unidad, r.minimo, r.maximo);
}

std::string Meta(double mediana, double objetivo)
{
    if (objetivo <= 0)
        return "información";
    char meta[64];
    std::snprintf(meta, sizeof meta, "≤ %g, %s", objetivo, mediana <= objetivo ? "cumplido" : "NO cumplido");
    return meta;
}

void Razon(const char* que, Grupo& g, const std::string& programa, const std::string& suelo, double Medida::*campo,
           double objetivo)
{
    const std::vector<Medida>& a = g.medidas[programa];
    const std::vector<Medida>& b = g.medidas[suelo];
    std::vector<double> r;
    for (size_t i = 0; i < a.size(); ++i)
        r.push_back(a[i].*campo / (b[i].*campo));
    const Resumen s = Resumir(r);
    std::printf("| %s: %s / %s | %.3f | %.3f | %.3f | %s |\n", que, programa.c_str(), suelo.c_str(), s.mediana,
                s.minimo, s.maximo, Meta(s.mediana, objetivo).c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    const int rondas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    const bool x11 = plataforma && std::strcmp(plataforma, "xcb") == 0;
    const std::string carpeta = Carpeta();
    const std::string programa = "arranque_tirobel";
    const std::string suelo = "arranque_suelo";

    ComprobarCuadro(carpeta, programa, suelo);
    Grupo arranque{
        "Arranque",
        {suelo, programa, "arranque_vacia", "arranque_controles", "arranque_texto", "arranque_controles_fuentes"},
        {}};
    const std::vector<std::string> otros(argv + std::min(argc, 2), argv + argc);
    for (const std::string& p : otros)
        ComprobarCuadro(carpeta, p, suelo);
    arranque.programas.insert(arranque.programas.end(), otros.begin(), otros.end());
    Grupo hoja{"Hoja mayor", {"hoja_mayor_suelo", "hoja_mayor_tirobel"}, {}};
    Grupo lista{"Lista de clase", {"lista_30_tirobel", "lista_300_tirobel"}, {}};
    Correr(arranque, carpeta, rondas);
    Correr(hoja, carpeta, rondas);
    // Fewer rounds: the list of 300 takes a second or two.
    Correr(lista, carpeta, std::max(1, rondas / 3));
    std::map<std::string, Instrucciones> instrucciones;
    const bool contar = HayCallgrind();
    if (contar)
        for (const std::string& p : arranque.programas)
            instrucciones[p] = Contar(carpeta, p);

    std::printf("\nProcesos enteros, QT_QPA_PLATFORM=%s, %d rondas\n\n", plataforma ? plataforma : "(sin fijar)",
                rondas);
    std::printf("| medida | programa | mediana | mín | máx |\n|---|---|---|---|---|\n");
    for (const std::string& p : arranque.programas)
        Fila("exec hasta el primer cuadro", p, arranque.medidas[p], &Medida::cuadroMs, "ms");
    for (const std::string& p : arranque.programas)
        Fila("pico de memoria (RSS)", p, arranque.medidas[p], &Medida::picoMiB, "MiB");
    for (const std::string& p : hoja.programas)
        Fila("dibujo de la hoja mayor", p, hoja.medidas[p], &Medida::dibujoMs, "ms");
    for (const std::string& p : hoja.programas)
        Fila("pico de memoria (RSS)", p, hoja.medidas[p], &Medida::picoMiB, "MiB");
    for (const std::string& p : lista.programas)
        Fila("hojas de práctica de la lista", p, lista.medidas[p], &Medida::dibujoMs, "ms");
    for (const std::string& p : lista.programas)
        Fila("pico de memoria (RSS)", p, lista.medidas[p], &Medida::picoMiB, "MiB");

    if (contar) {
        std::printf("\nInstrucciones hasta el primer cuadro (callgrind, una ejecución)\n\n"
                    "| programa | hilo principal, millones | razón | todos los hilos, millones | razón |\n"
                    "|---|---|---|---|---|\n");
        const Instrucciones& base = instrucciones[suelo];
        for (const std::string& p : arranque.programas) {
            const Instrucciones& n = instrucciones[p];
            std::printf("| %s | %.1f | %.3f | %.1f | %.3f |\n", p.c_str(), n.principal / 1e6,
                        n.principal / base.principal, n.todas / 1e6, n.todas / base.todas);
        }
    } else {
        std::printf("\n(valgrind no está instalado: sin instrucciones contadas)\n");
    }

    std::printf("\n| razón | mediana | mín | máx | objetivo |\n|---|---|---|---|---|\n");
    Razon("primer cuadro", arranque, programa, suelo, &Medida::cuadroMs, x11 ? 0.95 : 1.0);
    Razon("pico RSS", arranque, programa, suelo, &Medida::picoMiB, 1.03);
    for (const std::string& p : otros) {
        Razon("primer cuadro", arranque, p, suelo, &Medida::cuadroMs, 0);
        Razon("pico RSS", arranque, p, suelo, &Medida::picoMiB, 0);
    }
    // What an empty window, plain controls, the first text and the main window's fonts cost.
    Razon("primer cuadro", arranque, programa, "arranque_vacia", &Medida::cuadroMs, 0);
    Razon("primer cuadro", arranque, programa, "arranque_controles", &Medida::cuadroMs, 0);
    Razon("pico RSS", arranque, programa, "arranque_vacia", &Medida::picoMiB, 0);
    Razon("primer cuadro", arranque, "arranque_texto", "arranque_vacia", &Medida::cuadroMs, 0);
    Razon("pico RSS", arranque, "arranque_texto", "arranque_vacia", &Medida::picoMiB, 0);
    Razon("primer cuadro", arranque, "arranque_controles_fuentes", "arranque_controles", &Medida::cuadroMs, 0);
    Razon("pico RSS", arranque, "arranque_controles_fuentes", "arranque_controles", &Medida::picoMiB, 0);
    Razon("primer cuadro", arranque, suelo, "arranque_controles_fuentes", &Medida::cuadroMs, 0);
    Razon("pico RSS", arranque, suelo, "arranque_controles_fuentes", &Medida::picoMiB, 0);
    Razon("pico RSS", hoja, "hoja_mayor_tirobel", "hoja_mayor_suelo", &Medida::picoMiB, 1.3);
    Razon("dibujo", hoja, "hoja_mayor_tirobel", "hoja_mayor_suelo", &Medida::dibujoMs, 2);
    // The list of 300 against the list of 30: memory flat, time in proportion.
    Razon("pico RSS", lista, "lista_300_tirobel", "lista_30_tirobel", &Medida::picoMiB, 1.2);
    Razon("hojas de la lista", lista, "lista_300_tirobel", "lista_30_tirobel", &Medida::dibujoMs, 11);
    return 0;
}
