#pragma once
// The 81 syllables that have a glyph. A wide glyph (60 x 40) is a large kana
// and a small one; `grande` names the narrow glyph of its large kana.
struct GlifoEsperado {
    const char* nombre;
    const char* grande;  // nullptr for a narrow glyph (40 x 40)
};

inline const GlifoEsperado glifosEsperados[] = {
    {"A", nullptr},   {"BA", nullptr}, {"BE", nullptr},  {"BI", nullptr}, {"BO", nullptr}, {"BU", nullptr},
    {"CHA", "CHI"},   {"CHE", "CHI"},  {"CHI", nullptr}, {"CHO", "CHI"},  {"CHU", "CHI"},  {"DA", nullptr},
    {"DE", nullptr},  {"DI", nullptr}, {"DO", nullptr},  {"DU", "DE"},    {"E", nullptr},  {"FA", "FU"},
    {"FE", "FU"},     {"FI", "FU"},    {"FO", "FU"},     {"FU", nullptr}, {"GA", nullptr}, {"GE", nullptr},
    {"GI", nullptr},  {"GO", nullptr}, {"GU", nullptr},  {"HA", nullptr}, {"HE", nullptr}, {"HI", nullptr},
    {"HO", nullptr},  {"HU", "HI"},    {"I", nullptr},   {"JA", "JI"},    {"JE", "JI"},    {"JI", nullptr},
    {"JO", "JI"},     {"JU", "JI"},    {"KA", nullptr},  {"KE", nullptr}, {"KI", nullptr}, {"KO", nullptr},
    {"KU", nullptr},  {"MA", nullptr}, {"ME", nullptr},  {"MI", nullptr}, {"MO", nullptr}, {"MU", nullptr},
    {"N", nullptr},   {"NA", nullptr}, {"NE", nullptr},  {"NI", nullptr}, {"NO", nullptr}, {"NU", nullptr},
    {"NYA", "NI"},    {"NYE", "NI"},   {"NYI", "NI"},    {"NYO", "NI"},   {"NYU", "NI"},   {"O", nullptr},
    {"PA", nullptr},  {"PE", nullptr}, {"PI", nullptr},  {"PO", nullptr}, {"PU", nullptr}, {"RA", nullptr},
    {"RE", nullptr},  {"RI", nullptr}, {"RO", nullptr},  {"RU", nullptr}, {"SA", nullptr}, {"SE", nullptr},
    {"SHI", nullptr}, {"SO", nullptr}, {"SU", nullptr},  {"TA", nullptr}, {"TE", nullptr}, {"TI", "TE"},
    {"TO", nullptr},  {"TU", "TE"},    {"U", nullptr},
};
