#pragma once
// The print system (CUPS) asked directly, for what Qt's printing cannot do: every
// question has a time limit and can be given up, so that a server that never answers
// cannot hold a thread for minutes, and the answer says whether a queue takes jobs and
// whether the job was taken. The questions block their caller until they are answered,
// refused, past their time or given up: `Preguntar` runs one on a thread of its own.
//
// Such a thread calls plain C and C++ only: libcups through the functions looked up
// before it started (`CargarCups`, on the caller's thread), the standard library and
// write(2). It holds no Qt object and runs no Qt code, so an abandoned one may still be
// running while the program ends and Qt tears itself down.
//
// A window that closes, or a program that ends, does not wait for its question: the
// thread is detached and left to its time limit. libcups's own clean-up at exit (its
// atexit handlers and thread-key destructors) may then run while such a thread still
// waits inside it. That thread only touches its own connection and the answer it shares
// with nobody but its caller, and the process's end stops it at once, so nothing of the
// program's state is left half-written.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace modPlataforma {

// Until when a question may take, and a flag that gives it up sooner.
struct Plazo {
    std::chrono::steady_clock::time_point fin;
    const std::atomic<bool>* abandonado = nullptr;
    bool Vencido() const;
};

enum class Respuesta {
    Hecho,         // answered and done
    SinServidor,   // there is no print system to ask (no server, refused connection)
    SinRespuesta,  // it did not answer in time, or was given up
    Rechazado,     // it answered no: the queue is stopped or refuses jobs, or the job was refused
};

struct Impresoras {
    Respuesta respuesta = Respuesta::SinServidor;
    std::vector<std::string> colas;  // every queue the server has
    // The user's default (LPDEST, PRINTER, lpoptions) or else the server's, when it
    // names a queue that exists; empty otherwise.
    std::string predeterminada;
};
Impresoras ConsultarImpresoras(const Plazo& plazo);

struct Entrega {
    Respuesta respuesta = Respuesta::SinServidor;
    int trabajo = 0;     // the job's number when it was taken
    std::string motivo;  // what the server said when it refused
};
// Hands a PDF document to `cola` as one job, unless the queue is stopped or not
// accepting jobs.
Entrega EntregarTrabajo(const std::string& cola, const std::string& pdf, const std::string& titulo, int copias,
                        const Plazo& plazo);

// Loads libcups and looks up its functions, once; false when it or one of them is
// missing, which counts as having no print system. The questions never load it
// themselves: asked before it is loaded, they answer `SinServidor`.
bool CargarCups();

// A question on its way, shared by its caller and its thread.
template <class R>
class Consulta {
public:
    Consulta(const Consulta&) = delete;
    Consulta& operator=(const Consulta&) = delete;
    ~Consulta();

    // Readable once the answer is in: for the caller's event loop to wait on.
    int Aviso() const { return tubo[0]; }
    bool Contestada() const { return contestada.load(std::memory_order_acquire); }
    // Only once Contestada() is true.
    const R& Resultado() const { return resultado; }
    // The caller stops waiting: the thread gives up at its next look at the flag.
    void Abandonar() { abandonada = true; }
    bool Vencida() const { return plazo.Vencido(); }

private:
    template <class T>
    friend std::shared_ptr<Consulta<T>> Preguntar(std::function<T(const Plazo&)> tarea,
                                                  std::chrono::steady_clock::duration limite);
    Consulta() = default;
    std::atomic<bool> abandonada{false};
    std::atomic<bool> contestada{false};
    Plazo plazo;
    R resultado;
    int tubo[2] = {-1, -1};
};

// Loads libcups here, then runs `tarea` on a detached thread with `limite` to answer;
// null when no thread (or no pipe to tell of the answer) could be had.
template <class R>
std::shared_ptr<Consulta<R>> Preguntar(std::function<R(const Plazo&)> tarea,
                                       std::chrono::steady_clock::duration limite);

}  // namespace modPlataforma
