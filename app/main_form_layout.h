// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's controls as one table: what each is, where it stands, what it says.
#pragma once

#include <QRect>

#include <array>
#include <cstdint>

#include "band_look.h"
#include "colour_tables.h"
#include "control_names.h"
#include "edit.h"

namespace tarvelo {

enum class TipoControllo : std::uint8_t { Rettangolo, Ellisse, Banda, Etichetta, Pulsante, Campo, Frecce };

// The push buttons, the edits' order is that of Edit, the spins' that of nomi::Spin.
enum class Pulsante : std::uint8_t { BCol2Val, BVal2Col, BPrevVal, BNextVal };
enum class Spin : std::uint8_t { Toll, CoeffT, Value };
// The spin whose arrows stand over the right end of each edit, in the order of Edit.
inline constexpr std::array<Spin, 3> SpinDelCampo{Spin::Value, Spin::Toll, Spin::CoeffT};

struct DescrizioneControllo {
    TipoControllo tipo;
    const char* nome;
    const char* suggerimento;      // the tooltip, or nothing
    const char* testo;             // a label's or button's caption, a spin's accessible name
    std::uint32_t colore;          // a shape's fill
    int indice;                    // which band, edit, button or spin
};

// In creation order, which is also the stacking order: later siblings are drawn
// over earlier ones.
inline constexpr int NumeroControlli = 25;

// The design rectangles of a 632 x 325 client area, in the same order.
inline constexpr std::array<QRect, NumeroControlli> RettangoliProgetto{{
    {0, 5, 11, 11},     {25, 60, 141, 21},  {165, 10, 36, 121}, {185, 10, 256, 121}, {190, 10, 31, 121},
    {230, 10, 31, 121}, {270, 10, 31, 121}, {310, 10, 31, 121}, {350, 10, 31, 121},  {425, 10, 36, 121},
    {405, 10, 36, 121}, {5, 140, 236, 41},  {245, 140, 171, 41}, {420, 140, 211, 42}, {460, 60, 141, 21},
    {0, 285, 156, 36},  {160, 285, 151, 36}, {0, 185, 241, 86},  {245, 185, 171, 86}, {475, 285, 156, 36},
    {420, 185, 211, 86}, {395, 185, 21, 86}, {610, 185, 20, 86}, {315, 285, 156, 36}, {220, 185, 21, 86},
}};

inline constexpr std::array<DescrizioneControllo, NumeroControlli> TabellaControlli{{
    {TipoControllo::Rettangolo, "Shape2", nullptr, nullptr, Bianco, 0},
    {TipoControllo::Rettangolo, "Shape3", "Un reoforo di un simpatico resistore", nullptr, ColoreReofori, 0},
    {TipoControllo::Ellisse, "Shape6", "Un simpatico resistore", nullptr, ColoreCorpo, 0},
    {TipoControllo::Rettangolo, "Shape1", "Un simpatico resistore", nullptr, ColoreCorpo, 0},
    {TipoControllo::Banda, "Banda1", "Banda 1 - clicca per cambiare colore", nullptr, 0, 0},
    {TipoControllo::Banda, "Banda2", "Banda 2 - clicca per cambiare colore", nullptr, 0, 1},
    {TipoControllo::Banda, "Banda3", "Banda 3 - clicca per cambiare colore", nullptr, 0, 2},
    {TipoControllo::Banda, "Banda4", "Banda 4 - clicca per cambiare colore", nullptr, 0, 3},
    {TipoControllo::Banda, "Banda5", "Tolleranza - clicca per cambiare colore", nullptr, 0, 4},
    {TipoControllo::Ellisse, "Shape4", "Un simpatico resistore", nullptr, ColoreCorpo, 0},
    {TipoControllo::Banda, "Banda6", "Coefficiente di temperatura - clicca per cambiare colore", nullptr, 0, 5},
    {TipoControllo::Etichetta, "Label2", nullptr, "Valore", 0, 0},
    {TipoControllo::Etichetta, "Label3", nullptr, "Tolleranza", 0, 1},
    {TipoControllo::Etichetta, "Label1", nullptr, "Coeff. Temp.", 0, 2},
    {TipoControllo::Rettangolo, "Shape5", "L'altro reoforo di un simpatico resistore", nullptr, ColoreReofori, 0},
    {TipoControllo::Pulsante, "BCol2Val", "Determina il valore corrispondente ad un dato codice a colori",
     "Colori  => Valore", 0, 0},
    {TipoControllo::Pulsante, "BVal2Col",
     "Determina il codice a colori del valore standard più vicino a quello dato", "Valore => Colori", 0, 1},
    {TipoControllo::Campo, "Value", "Clicca per scrivere il valore da convertire", nullptr, 0, 0},
    {TipoControllo::Campo, "Toll", "Clicca per scrivere la tolleranza (Vuoto=20%)", nullptr, 0, 1},
    {TipoControllo::Pulsante, "BNextVal", "Mostra il valore standard successivo a quello visualizzato",
     "Valore Successivo", 0, 3},
    {TipoControllo::Campo, "CoeffT", "Clicca per scrivere il coefficiente di temperatura", nullptr, 0, 2},
    {TipoControllo::Frecce, "SpinButton1", nullptr, "Scorri le tolleranze", 0, 0},
    {TipoControllo::Frecce, "SpinButton2", nullptr, "Scorri i coefficienti di temperatura", 0, 1},
    {TipoControllo::Pulsante, "BPrevVal", "Mostra il valore standard precedente a quello visualizzato",
     "Valore Precedente", 0, 2},
    {TipoControllo::Frecce, "SpinButton3", nullptr, "Scorri i valori standard", 0, 2},
}};

// Typing limit, capitals and the ohm sign of Value, Toll and CoeffT.
inline constexpr std::array<TEdit::Opzioni, 3> OpzioniCampi{{{9, true, true}, {4, false, true}, {8, false, false}}};

// What each spin's upper and lower arrow does, as a screen reader says it.
struct NomiFrecce {
    const char* su;
    const char* giu;
};
inline constexpr std::array<NomiFrecce, 3> FrecceSpin{{
    {"Tolleranza precedente", "Tolleranza successiva"},
    {"Coefficiente precedente", "Coefficiente successivo"},
    {"Valore successivo", "Valore precedente"},
}};

// The series viewer's seven menu items.
struct VoceSerie {
    const char* testo;
    const char* titolo;
    int idxToll;  // the tolerance whose series it shows
};
inline constexpr std::array<VoceSerie, 7> VociSerie{{
    {"Serie E3 (50%)", "Serie E3", 8},
    {"Serie E6 (20%)", "Serie E6", 9},
    {"Serie E12 (10%)", "Serie E12", 0},
    {"Serie E24 (5%)", "Serie E24", 1},
    {"Serie E48 (2%)", "Serie E48", 2},
    {"Serie E96 (1%)", "Serie E96", 3},
    {"Serie E192 (0.5%)", "Serie E192", 4},
}};

}  // namespace tarvelo
