// SPDX-License-Identifier: GPL-2.0-or-later
// Presses on the six bands: each band's colour cycle and the rules between bands.
#include "band_editing.h"

#include "band_paint.h"
#include "colour_tables.h"
#include "colours_to_value.h"

namespace tarvelo {

namespace {

// Band 3 is a digit whenever band 4 is there.
void Banda3ComeCifra(BandState& s, WindowOps& w) {
    if (s.IdxBanda3 > 9) {
        s.IdxBanda3 = 0;
        ColoraCifra(w, Band::Banda3, 0);
    }
}

// Band 4 goes only with a tolerance that has a five-band colour: red to grey.
void TolleranzaACinqueBande(BandState& s, WindowOps& w) {
    if (s.IdxBanda5 > 7 || s.IdxBanda5 < 2) {
        s.IdxBanda5 = 2;
        w.SetBandPresent(Band::Banda5);
        ColoraToll(w, 2);
    }
}

void Ricalcola(BandState& s, WindowOps& w) {
    if (s.RicalcoloAuto) ColoriAValore(s, w);
}

}  // namespace

void Banda1MouseDown(BandState& s, WindowOps& w, MouseButton b) {
    auto& x = s.IdxBanda1;
    if (b == MouseButton::Left) {
        x = static_cast<std::int16_t>((x + 1) % 10);
        if (x == 0) x = 1;
    } else if (b == MouseButton::Right) {
        x = static_cast<std::int16_t>((x - 1) % 10);
        if (x < 1) x = 9;
    }
    ColoraCifra(w, Band::Banda1, x);
    Ricalcola(s, w);
}

void Banda2MouseDown(BandState& s, WindowOps& w, MouseButton b) {
    auto& x = s.IdxBanda2;
    if (b == MouseButton::Left) {
        x = static_cast<std::int16_t>((x + 1) % 10);
    } else if (b == MouseButton::Right) {
        --x;
        if (x < 0) x = 9;
    }
    ColoraCifra(w, Band::Banda2, x);
    Ricalcola(s, w);
}

void Banda3MouseDown(BandState& s, WindowOps& w, MouseButton b) {
    auto& x = s.IdxBanda3;
    const bool moltiplicatore = s.IdxBanda4 == Banda4Assente;
    if (b == MouseButton::Left) {
        if (moltiplicatore) {
            // Grey and white (x10^8, x10^9) are skipped as multipliers.
            x = static_cast<std::int16_t>((x + 1) % 12);
            if (x == 8) x = 10;
        } else {
            x = static_cast<std::int16_t>((x + 1) % 10);
        }
    } else if (b == MouseButton::Right) {
        --x;
        if (moltiplicatore) {
            if (x < 0) x = 11;
            if (x == 9) x = 7;
        } else if (x < 0) {
            x = 9;
        }
    }
    ColoraCifra(w, Band::Banda3, x);
    Ricalcola(s, w);
}

void Banda4MouseDown(BandState& s, WindowOps& w, MouseButton b) {
    auto& x = s.IdxBanda4;
    if (b == MouseButton::Left) {
        x = static_cast<std::int16_t>((x + 1) % 13);
    } else if (b == MouseButton::Right) {
        --x;
        if (x < 0) x = 12;
    }
    if (x < Banda4Assente) {
        w.SetBandPresent(Band::Banda4);
        ColoraCifra(w, Band::Banda4, x);
        Banda3ComeCifra(s, w);
        TolleranzaACinqueBande(s, w);
    } else {
        w.SetBandAbsent(Band::Banda4);
        s.IdxBanda5 = 1;  // gold, 5%; the outline of Banda5 stays as it is
        ColoraToll(w, 1);
        w.SetBandAbsent(Band::Banda6);
        s.IdxBanda6 = Banda6Assente;
    }
    Ricalcola(s, w);
}

void Banda5MouseDown(BandState& s, WindowOps& w, MouseButton b) {
    auto& x = s.IdxBanda5;
    if (b == MouseButton::Left) {
        x = static_cast<std::int16_t>((x + 1) % 10);
    } else if (b == MouseButton::Right) {
        --x;
        if (x < 0) x = 9;
    }
    if (x > 7) {
        // "50%" and "20%" have no band: the three-band code.
        w.SetBandAbsent(Band::Banda4);
        w.SetBandAbsent(Band::Banda5);
        w.SetBandAbsent(Band::Banda6);
        s.IdxBanda4 = Banda4Assente;
        s.IdxBanda6 = Banda6Assente;
    } else {
        if (x > 1) {
            w.SetBandPresent(Band::Banda4);
            if (s.IdxBanda4 == Banda4Assente) {
                s.IdxBanda4 = 0;
                ColoraCifra(w, Band::Banda4, 0);
            }
            Banda3ComeCifra(s, w);
        } else {
            // Silver and gold: band 3 keeps its index and is read as the multiplier.
            w.SetBandAbsent(Band::Banda4);
            w.SetBandAbsent(Band::Banda6);
            s.IdxBanda4 = Banda4Assente;
            s.IdxBanda6 = Banda6Assente;
        }
        w.SetBandPresent(Band::Banda5);
        ColoraToll(w, x);
    }
    Ricalcola(s, w);
}

void Banda6MouseDown(BandState& s, WindowOps& w, MouseButton b) {
    auto& x = s.IdxBanda6;
    if (b == MouseButton::Left) {
        x = static_cast<std::int16_t>((x + 1) % 9);
    } else if (b == MouseButton::Right) {
        --x;
        if (x < 0) x = 8;
    }
    // From -2, left by a conversion with a coefficient outside the table, a
    // left press gives -1: drawn, like every negative index, as no band.
    if (x < 0 || x == Banda6Assente) {
        w.SetBandAbsent(Band::Banda6);
    } else {
        w.SetBandPresent(Band::Banda6);
        ColoraCoeffT(w, x);
        Banda3ComeCifra(s, w);
        if (s.IdxBanda4 == Banda4Assente) {
            s.IdxBanda4 = 0;
            w.SetBandPresent(Band::Banda4);
            ColoraCifra(w, Band::Banda4, 0);
        }
        TolleranzaACinqueBande(s, w);
    }
    Ricalcola(s, w);
}

void BandaMouseDown(BandState& s, WindowOps& w, Band band, MouseButton b) {
    switch (band) {
        case Band::Banda1: Banda1MouseDown(s, w, b); break;
        case Band::Banda2: Banda2MouseDown(s, w, b); break;
        case Band::Banda3: Banda3MouseDown(s, w, b); break;
        case Band::Banda4: Banda4MouseDown(s, w, b); break;
        case Band::Banda5: Banda5MouseDown(s, w, b); break;
        case Band::Banda6: Banda6MouseDown(s, w, b); break;
    }
}

}  // namespace tarvelo
