#include "platform/impresoras.h"

#include <QLibrary>
#include <algorithm>
#include <cerrno>
#include <cups/cups.h>
#include <fcntl.h>
#include <memory>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace modPlataforma {

bool Plazo::Vencido() const { return std::chrono::steady_clock::now() >= fin || (abandonado && abandonado->load()); }

namespace {

// libcups is loaded the first time the print system is asked, not at start: linked in,
// it and the twenty libraries it brings (TLS, Kerberos, Avahi...) cost every start of
// the program a sixth of its time and a tenth of its memory. The calls keep the types
// of the library's own declarations.
#define TIROBEL_FUNCIONES_CUPS(X)                                                                                      \
    X(cupsSetPasswordCB2)                                                                                              \
    X(httpConnect2)                                                                                                    \
    X(cupsServer)                                                                                                      \
    X(ippPort)                                                                                                         \
    X(cupsEncryption)                                                                                                  \
    X(httpSetTimeout)                                                                                                  \
    X(httpClose)                                                                                                       \
    X(httpAssembleURIf)                                                                                                \
    X(ippNewRequest)                                                                                                   \
    X(ippAddString)                                                                                                    \
    X(ippAddStrings)                                                                                                   \
    X(cupsDoRequest)                                                                                                   \
    X(cupsLastError)                                                                                                   \
    X(cupsLastErrorString)                                                                                             \
    X(ippFindAttribute)                                                                                                \
    X(ippFindNextAttribute)                                                                                            \
    X(ippGetString)                                                                                                    \
    X(ippGetStatusCode)                                                                                                \
    X(ippGetInteger)                                                                                                   \
    X(ippGetBoolean)                                                                                                   \
    X(ippDelete)                                                                                                       \
    X(cupsGetNamedDest)                                                                                                \
    X(cupsFreeDests)                                                                                                   \
    X(cupsAddOption)                                                                                                   \
    X(cupsAddIntegerOption)                                                                                            \
    X(cupsFreeOptions)                                                                                                 \
    X(cupsCreateJob)                                                                                                   \
    X(cupsStartDocument)                                                                                               \
    X(cupsWriteRequestData)                                                                                            \
    X(cupsFinishDocument)                                                                                              \
    X(cupsCancelJob2)

struct BibliotecaCups {
// NOLINTNEXTLINE(bugprone-macro-parentheses): f is the name declared, not an expression
#define TIROBEL_PUNTERO(f) decltype(&::f) f = nullptr;
    TIROBEL_FUNCIONES_CUPS(TIROBEL_PUNTERO)
#undef TIROBEL_PUNTERO
    bool cargada = false;
};

// Filled once by CargarCups, on the thread that starts the questions and before their
// threads start; read-only from then on.
BibliotecaCups biblioteca;

const BibliotecaCups& Cups() { return biblioteca; }

// How often a wait for the server looks at the time limit and the flag.
constexpr double SegundosEntreMiradas = 0.25;

struct CerrarConexion {
    void operator()(http_t* http) const { Cups().httpClose(http); }
};
using Conexion = std::unique_ptr<http_t, CerrarConexion>;

struct LiberarIpp {
    void operator()(ipp_t* ipp) const { Cups().ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, LiberarIpp>;

// 1 keeps waiting for the server, 0 gives up.
int SeguirEsperando(http_t* /*http*/, void* datos) { return static_cast<const Plazo*>(datos)->Vencido() ? 0 : 1; }

// A GUI program has no terminal to ask for a password on.
const char* SinContrasena(const char* /*prompt*/, http_t* /*http*/, const char* /*method*/, const char* /*resource*/,
                          void* /*data*/)
{
    return nullptr;
}

int MilisegundosRestantes(const Plazo& plazo)
{
    const auto resto =
        std::chrono::duration_cast<std::chrono::milliseconds>(plazo.fin - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(resto.count(), 1, 3600LL * 1000));
}

// A connection of this thread's own to the server that every wait of gives up at the
// time limit; null, with the reason, when there is none.
Conexion Conectar(const Plazo& plazo, Respuesta& fallo)
{
    const BibliotecaCups& cups = Cups();
    if (!cups.cargada) {
        fallo = Respuesta::SinServidor;
        return nullptr;
    }
    cups.cupsSetPasswordCB2(&SinContrasena, nullptr);
    Conexion http(cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                                    MilisegundosRestantes(plazo), nullptr));
    if (!http) {
        fallo = plazo.Vencido() ? Respuesta::SinRespuesta : Respuesta::SinServidor;
        return nullptr;
    }
    cups.httpSetTimeout(http.get(), SegundosEntreMiradas, &SeguirEsperando, const_cast<Plazo*>(&plazo));
    return http;
}

// What a failed request means: no answer in time, or a refusal.
Respuesta Fallo(const Plazo& plazo) { return plazo.Vencido() ? Respuesta::SinRespuesta : Respuesta::Rechazado; }

std::string UriDeCola(const std::string& cola)
{
    const BibliotecaCups& cups = Cups();
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.ippPort(),
                          "/printers/%s", cola.c_str());
    return uri;
}

}  // namespace

Impresoras ConsultarImpresoras(const Plazo& plazo)
{
    Impresoras r;
    Conexion http = Conectar(plazo, r.respuesta);
    if (!http)
        return r;
    const BibliotecaCups& cups = Cups();

    ipp_t* pedido = cups.ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups.ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    const Ipp colas(cups.cupsDoRequest(http.get(), pedido, "/"));
    const ipp_status_t estado = cups.cupsLastError();
    if (estado > IPP_STATUS_OK_EVENTS_COMPLETE && estado != IPP_STATUS_ERROR_NOT_FOUND) {  // not found: none
        r.respuesta = Fallo(plazo);
        return r;
    }
    for (ipp_attribute_t* a = colas ? cups.ippFindAttribute(colas.get(), "printer-name", IPP_TAG_NAME) : nullptr; a;
         a = cups.ippFindNextAttribute(colas.get(), "printer-name", IPP_TAG_NAME))
        r.colas.emplace_back(cups.ippGetString(a, 0, nullptr));

    // libcups knows where the user's default is kept; with no name it asks this
    // connection only, and finds nothing when the default names a queue that is not there.
    if (!r.colas.empty()) {
        if (cups_dest_t* d = cups.cupsGetNamedDest(http.get(), nullptr, nullptr)) {
            r.predeterminada = d->name;
            cups.cupsFreeDests(1, d);
        } else if (plazo.Vencido()) {
            r.respuesta = Respuesta::SinRespuesta;
            return r;
        }
    }
    r.respuesta = Respuesta::Hecho;
    return r;
}

Entrega EntregarTrabajo(const std::string& cola, const std::string& pdf, const std::string& titulo, int copias,
                        const Plazo& plazo)
{
    Entrega r;
    Conexion http = Conectar(plazo, r.respuesta);
    if (!http)
        return r;
    const BibliotecaCups& cups = Cups();

    // A stopped queue would take the job and keep it until someone starts it again.
    ipp_t* pedido = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, UriDeCola(cola).c_str());
    static const char* const atributos[] = {"printer-state", "printer-is-accepting-jobs"};
    cups.ippAddStrings(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, atributos);
    const Ipp estado(cups.cupsDoRequest(http.get(), pedido, "/"));
    if (!estado || cups.ippGetStatusCode(estado.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        r.respuesta = Fallo(plazo);
        r.motivo = cups.cupsLastErrorString();
        return r;
    }
    ipp_attribute_t* parada = cups.ippFindAttribute(estado.get(), "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* acepta = cups.ippFindAttribute(estado.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if ((parada && cups.ippGetInteger(parada, 0) == IPP_PSTATE_STOPPED) || (acepta && !cups.ippGetBoolean(acepta, 0))) {
        r.respuesta = Respuesta::Rechazado;
        r.motivo =
            parada && cups.ippGetInteger(parada, 0) == IPP_PSTATE_STOPPED ? "printer stopped" : "not accepting jobs";
        return r;
    }

    cups_option_t* opciones = nullptr;
    int n = 0;
    // The page is A4 and placed from the paper's edge: it is printed as it is, not fitted.
    n = cups.cupsAddOption("media", "A4", n, &opciones);
    n = cups.cupsAddOption("print-scaling", "none", n, &opciones);
    if (copias > 1)
        n = cups.cupsAddIntegerOption("copies", copias, n, &opciones);
    r.trabajo = cups.cupsCreateJob(http.get(), cola.c_str(), titulo.c_str(), n, opciones);
    cups.cupsFreeOptions(n, opciones);
    if (r.trabajo == 0) {
        r.respuesta = Fallo(plazo);
        r.motivo = cups.cupsLastErrorString();
        return r;
    }
    bool entregado = false;
    if (cups.cupsStartDocument(http.get(), cola.c_str(), r.trabajo, titulo.c_str(), CUPS_FORMAT_PDF, 1)
        == HTTP_STATUS_CONTINUE) {
        const bool escrito = cups.cupsWriteRequestData(http.get(), pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
        // The server's answer to the document is read even after a failed write.
        entregado = cups.cupsFinishDocument(http.get(), cola.c_str()) <= IPP_STATUS_OK_EVENTS_COMPLETE && escrito;
    }
    if (!entregado) {
        r.respuesta = Fallo(plazo);
        r.motivo = cups.cupsLastErrorString();
        // What was created of the job goes, rather than wait in the queue for a document.
        if (!plazo.Vencido())
            cups.cupsCancelJob2(http.get(), cola.c_str(), r.trabajo, 1);
        r.trabajo = 0;
        return r;
    }
    r.respuesta = Respuesta::Hecho;
    return r;
}

bool CargarCups()
{
    static const bool cargada = [] {
        QLibrary cups(QStringLiteral("cups"), 2);
        if (!cups.load())
            return false;
        BibliotecaCups b;
        bool todas = true;
#define TIROBEL_RESOLVER(f)                                                                                            \
    b.f = reinterpret_cast<decltype(b.f)>(cups.resolve(#f));                                                           \
    todas = todas && b.f;
        TIROBEL_FUNCIONES_CUPS(TIROBEL_RESOLVER)
#undef TIROBEL_RESOLVER
        b.cargada = todas;
        biblioteca = b;
        return todas;
    }();
    return cargada;
}

template <class R>
Consulta<R>::~Consulta()
{
    for (const int extremo : tubo)
        if (extremo >= 0)
            ::close(extremo);
}

template <class R>
std::shared_ptr<Consulta<R>> Preguntar(std::function<R(const Plazo&)> tarea, std::chrono::steady_clock::duration limite)
{
    CargarCups();
    std::shared_ptr<Consulta<R>> consulta(new Consulta<R>);
    consulta->plazo = {std::chrono::steady_clock::now() + limite, &consulta->abandonada};
    if (::pipe2(consulta->tubo, O_CLOEXEC) != 0)
        return nullptr;
    try {
        std::thread([consulta, tarea = std::move(tarea)] {
            consulta->resultado = tarea(consulta->plazo);
            consulta->contestada.store(true, std::memory_order_release);
            const char hecho = 1;
            while (::write(consulta->tubo[1], &hecho, 1) < 0 && errno == EINTR) { }
        }).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    return consulta;
}

template class Consulta<Impresoras>;
template class Consulta<Entrega>;
template std::shared_ptr<Consulta<Impresoras>> Preguntar(std::function<Impresoras(const Plazo&)>,
                                                         std::chrono::steady_clock::duration);
template std::shared_ptr<Consulta<Entrega>> Preguntar(std::function<Entrega(const Plazo&)>,
                                                      std::chrono::steady_clock::duration);

}  // namespace modPlataforma
