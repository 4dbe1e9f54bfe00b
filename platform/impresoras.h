#pragma once
// The print system (CUPS) asked directly, for what Qt's printing cannot do: every
// question has a time limit and can be given up, so that a server that never answers
// cannot hold a thread for minutes, and the answer says whether a queue takes jobs and
// whether the job was taken. The functions block their caller until they are answered,
// refused, past their time or given up: run them on a thread of their own. They use no
// Qt object, so an abandoned one may still be running while the program ends.
//
// A window that closes, or a program that ends, does not wait for its question: the
// thread is detached and left to its time limit. libcups's own clean-up at exit (its
// atexit handlers and thread-key destructors) may then run while such a thread still
// waits inside it. That thread only touches its own connection and the answer it shares
// with nobody but its caller, and the process's end stops it at once, so nothing of the
// program's state is left half-written.
#include <QByteArray>
#include <atomic>
#include <chrono>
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
Entrega EntregarTrabajo(const std::string& cola, const QByteArray& pdf, const std::string& titulo, int copias,
                        const Plazo& plazo);

}  // namespace modPlataforma
