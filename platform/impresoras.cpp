#include "platform/impresoras.h"

#include <algorithm>
#include <cups/cups.h>
#include <memory>

namespace modPlataforma {

bool Plazo::Vencido() const { return std::chrono::steady_clock::now() >= fin || (abandonado && abandonado->load()); }

namespace {

// How often a wait for the server looks at the time limit and the flag.
constexpr double SegundosEntreMiradas = 0.25;

struct CerrarConexion {
    void operator()(http_t* http) const { httpClose(http); }
};
using Conexion = std::unique_ptr<http_t, CerrarConexion>;

struct LiberarIpp {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, LiberarIpp>;

// 1 keeps waiting for the server, 0 gives up.
int SeguirEsperando(http_t*, void* datos) { return static_cast<const Plazo*>(datos)->Vencido() ? 0 : 1; }

// A GUI program has no terminal to ask for a password on.
const char* SinContrasena(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

int MilisegundosRestantes(const Plazo& plazo)
{
    const auto resto =
        std::chrono::duration_cast<std::chrono::milliseconds>(plazo.fin - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(resto.count(), 1, 3600 * 1000));
}

// A connection of this thread's own to the server that every wait of gives up at the
// time limit; null, with the reason, when there is none.
Conexion Conectar(const Plazo& plazo, Respuesta& fallo)
{
    cupsSetPasswordCB2(&SinContrasena, nullptr);
    Conexion http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                               MilisegundosRestantes(plazo), nullptr));
    if (!http) {
        fallo = plazo.Vencido() ? Respuesta::SinRespuesta : Respuesta::SinServidor;
        return nullptr;
    }
    httpSetTimeout(http.get(), SegundosEntreMiradas, &SeguirEsperando, const_cast<Plazo*>(&plazo));
    return http;
}

// What a failed request means: no answer in time, or a refusal.
Respuesta Fallo(const Plazo& plazo) { return plazo.Vencido() ? Respuesta::SinRespuesta : Respuesta::Rechazado; }

std::string UriDeCola(const std::string& cola)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     cola.c_str());
    return uri;
}

}  // namespace

Impresoras ConsultarImpresoras(const Plazo& plazo)
{
    Impresoras r;
    Conexion http = Conectar(plazo, r.respuesta);
    if (!http)
        return r;

    ipp_t* pedido = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    const Ipp colas(cupsDoRequest(http.get(), pedido, "/"));
    const ipp_status_t estado = cupsLastError();
    if (estado > IPP_STATUS_OK_EVENTS_COMPLETE && estado != IPP_STATUS_ERROR_NOT_FOUND) {  // not found: none
        r.respuesta = Fallo(plazo);
        return r;
    }
    for (ipp_attribute_t* a = colas ? ippFindAttribute(colas.get(), "printer-name", IPP_TAG_NAME) : nullptr; a;
         a = ippFindNextAttribute(colas.get(), "printer-name", IPP_TAG_NAME))
        r.colas.emplace_back(ippGetString(a, 0, nullptr));

    // libcups knows where the user's default is kept; with no name it asks this
    // connection only, and finds nothing when the default names a queue that is not there.
    if (!r.colas.empty()) {
        if (cups_dest_t* d = cupsGetNamedDest(http.get(), nullptr, nullptr)) {
            r.predeterminada = d->name;
            cupsFreeDests(1, d);
        } else if (plazo.Vencido()) {
            r.respuesta = Respuesta::SinRespuesta;
            return r;
        }
    }
    r.respuesta = Respuesta::Hecho;
    return r;
}

Entrega EntregarTrabajo(const std::string& cola, const QByteArray& pdf, const std::string& titulo, int copias,
                        const Plazo& plazo)
{
    Entrega r;
    Conexion http = Conectar(plazo, r.respuesta);
    if (!http)
        return r;

    // A stopped queue would take the job and keep it until someone starts it again.
    ipp_t* pedido = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, UriDeCola(cola).c_str());
    static const char* const atributos[] = {"printer-state", "printer-is-accepting-jobs"};
    ippAddStrings(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, atributos);
    const Ipp estado(cupsDoRequest(http.get(), pedido, "/"));
    if (!estado || ippGetStatusCode(estado.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        r.respuesta = Fallo(plazo);
        r.motivo = cupsLastErrorString();
        return r;
    }
    ipp_attribute_t* parada = ippFindAttribute(estado.get(), "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* acepta = ippFindAttribute(estado.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if ((parada && ippGetInteger(parada, 0) == IPP_PSTATE_STOPPED) || (acepta && !ippGetBoolean(acepta, 0))) {
        r.respuesta = Respuesta::Rechazado;
        r.motivo = parada && ippGetInteger(parada, 0) == IPP_PSTATE_STOPPED ? "printer stopped" : "not accepting jobs";
        return r;
    }

    cups_option_t* opciones = nullptr;
    int n = 0;
    // The page is A4 and placed from the paper's edge: it is printed as it is, not fitted.
    n = cupsAddOption("media", "A4", n, &opciones);
    n = cupsAddOption("print-scaling", "none", n, &opciones);
    if (copias > 1)
        n = cupsAddIntegerOption("copies", copias, n, &opciones);
    r.trabajo = cupsCreateJob(http.get(), cola.c_str(), titulo.c_str(), n, opciones);
    cupsFreeOptions(n, opciones);
    if (r.trabajo == 0) {
        r.respuesta = Fallo(plazo);
        r.motivo = cupsLastErrorString();
        return r;
    }
    bool entregado = false;
    if (cupsStartDocument(http.get(), cola.c_str(), r.trabajo, titulo.c_str(), CUPS_FORMAT_PDF, 1)
        == HTTP_STATUS_CONTINUE) {
        const bool escrito =
            cupsWriteRequestData(http.get(), pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
        // The server's answer to the document is read even after a failed write.
        entregado = cupsFinishDocument(http.get(), cola.c_str()) <= IPP_STATUS_OK_EVENTS_COMPLETE && escrito;
    }
    if (!entregado) {
        r.respuesta = Fallo(plazo);
        r.motivo = cupsLastErrorString();
        // What was created of the job goes, rather than wait in the queue for a document.
        if (!plazo.Vencido())
            cupsCancelJob2(http.get(), cola.c_str(), r.trabajo, 1);
        r.trabajo = 0;
        return r;
    }
    r.respuesta = Respuesta::Hecho;
    return r;
}

}  // namespace modPlataforma
