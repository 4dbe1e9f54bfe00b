#pragma once
// A class list for the practice sheets' benchmarks: 30 pupils, and the same ten times
// over for a school's 300, one a line as a teacher types it.
#include <QString>
#include <QStringList>

namespace suelo {

inline const QStringList Clase30 = {
    "Lucía García López",    "Hugo Martínez Sánchez",  "Martina Rodríguez Pérez", "Pablo Fernández Gómez",
    "Sofía López Martín",    "Daniel Sánchez Ruiz",    "Julia Pérez Hernández",   "Álvaro Gómez Díaz",
    "Paula Martín Moreno",   "Adrián Jiménez Álvarez", "Valeria Ruiz Muñoz",      "Diego Hernández Romero",
    "Daniela Díaz Alonso",   "Mario Moreno Gutiérrez", "Carla Álvarez Navarro",   "Manuel Muñoz Torres",
    "Alba Romero Domínguez", "Javier Alonso Vázquez",  "Noa Gutiérrez Ramos",     "Marcos Navarro Gil",
    "Emma Torres Ramírez",   "Leo Domínguez Serrano",  "Carmen Vázquez Blanco",   "Iker Ramos Molina",
    "Lola Gil Morales",      "Bruno Ramírez Suárez",   "Vega Serrano Ortega",     "Marco Blanco Delgado",
    "Irene Molina Castro",   "Izan Morales Ortiz",
};

// The list's text for `veces` times the class.
inline QString ListaDeClase(int veces)
{
    QString texto;
    for (int v = 0; v < veces; ++v)
        texto += Clase30.join(u'\n') + u'\n';
    return texto;
}

}  // namespace suelo
