#!/usr/bin/python3
"""Reads Tirobel's accessibility tree over AT-SPI, as a screen reader does, from its own
process.

  arbol_atspi.py arbol            the tree of the running program, as JSON
  arbol_atspi.py pulsar NOMBRE    presses the button NOMBRE through its action and
                                  prints the sheet's new name as announced (JSON)

Exits with 3 when the program is not on the accessibility bus within 10 s.
"""
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib, Atspi  # noqa: E402


def programa():
    plazo = time.time() + 10
    while time.time() < plazo:
        escritorio = Atspi.get_desktop(0)
        for i in range(escritorio.get_child_count()):
            app = escritorio.get_child_at_index(i)
            if app is not None and app.get_name().lower().startswith("tirobel"):
                return app
        time.sleep(0.2)
    sys.exit(3)


def nodo(o):
    d = {"rol": o.get_role_name(), "nombre": o.get_name(), "descripcion": o.get_description()}
    estados = o.get_state_set()
    d["activo"] = estados.contains(Atspi.StateType.ENABLED)
    accion = o.get_action_iface()
    d["acciones"] = [accion.get_action_name(i) for i in range(accion.get_n_actions())] if accion else []
    texto = o.get_text_iface()
    if texto is not None:
        d["texto"] = texto.get_text(0, texto.get_character_count())
    d["hijos"] = [nodo(o.get_child_at_index(i)) for i in range(o.get_child_count())]
    return d


def buscar(o, nombre):
    if o.get_role_name() == "push button" and o.get_name() == nombre:
        return o
    for i in range(o.get_child_count()):
        hallado = buscar(o.get_child_at_index(i), nombre)
        if hallado is not None:
            return hallado
    return None


def pulsar(app, nombre):
    boton = buscar(app, nombre)
    if boton is None:
        sys.exit(4)
    anunciados = []
    bucle = GLib.MainLoop()

    def cambio(evento):
        if evento.source.get_role_name() == "image" and evento.source.get_name():
            anunciados.append(evento.source.get_name())
            bucle.quit()

    oyente = Atspi.EventListener.new(cambio)
    oyente.register("object:property-change:accessible-name")
    accion = boton.get_action_iface()
    for i in range(accion.get_n_actions()):
        if accion.get_action_name(i) == "Press":
            accion.do_action(i)
    GLib.timeout_add(5000, bucle.quit)
    bucle.run()
    oyente.deregister("object:property-change:accessible-name")
    print(json.dumps({"anunciados": anunciados}, ensure_ascii=False))


if __name__ == "__main__":
    app = programa()
    if sys.argv[1] == "arbol":
        print(json.dumps(nodo(app), ensure_ascii=False))
    else:
        pulsar(app, sys.argv[2])
