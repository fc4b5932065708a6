// SPDX-License-Identifier: GPL-2.0-or-later
// What a user can do to the engine, as events that tests, soaks and the fuzzer replay.
#include "events.h"

#include "colours_to_value.h"
#include "stepping.h"
#include "value_to_colours.h"

namespace tarvelo::test {

namespace {

void Converti(Motore& m) { ConvertiValore(m.s, m.w); }

}  // namespace

void Applica(Motore& m, const Evento& e) {
    switch (e.tipo) {
        case TipoEvento::TestoValue: m.w.Text(Edit::Value) = e.testo; break;
        case TipoEvento::TestoToll: m.w.Text(Edit::Toll) = e.testo; break;
        case TipoEvento::TestoCoeffT: m.w.Text(Edit::CoeffT) = e.testo; break;
        case TipoEvento::Banda: BandaMouseDown(m.s, m.w, e.banda, e.tasto); break;
        case TipoEvento::ColoriAValore: tarvelo::ColoriAValore(m.s, m.w); break;
        case TipoEvento::ValoreAColori: Converti(m); break;
        case TipoEvento::Precedente: BPrevValClick(m.s, m.w); break;
        case TipoEvento::Successivo: BNextValClick(m.s, m.w); break;
        case TipoEvento::TollGiu: TollDownClick(m.s, m.w); break;
        case TipoEvento::TollSu: TollUpClick(m.s, m.w); break;
        case TipoEvento::CoeffGiu: CTDownClick(m.s, m.w); break;
        case TipoEvento::CoeffSu: CTUpClick(m.s, m.w); break;
        case TipoEvento::SoloStandard:
            m.s.SoloStandard = !m.s.SoloStandard;
            Converti(m);
            break;
        case TipoEvento::RicalcoloAuto: m.s.RicalcoloAuto = !m.s.RicalcoloAuto; break;
        case TipoEvento::Invio:
            Converti(m);
            [[fallthrough]];  // and the edit is left
        case TipoEvento::Uscita:
            if (m.s.RicalcoloAuto) Converti(m);
            break;
    }
}

std::vector<Evento> LeggiEventi(std::span<const std::uint8_t> dati) {
    std::vector<Evento> eventi;
    constexpr std::size_t LunghezzaMassima = 255;
    for (std::size_t i = 0; i < dati.size();) {
        const char c = static_cast<char>(dati[i++]);
        const auto testo = [&](TipoEvento tipo) {
            Evento e{tipo, {}};
            while (i < dati.size() && dati[i] != '\n' && e.testo.size() < LunghezzaMassima) {
                e.testo += static_cast<char>(dati[i++]);
            }
            if (i < dati.size() && dati[i] == '\n') ++i;
            eventi.push_back(std::move(e));
        };
        const auto semplice = [&](TipoEvento tipo) { eventi.push_back({tipo, {}}); };
        switch (c) {
            case 'v': testo(TipoEvento::TestoValue); break;
            case 't': testo(TipoEvento::TestoToll); break;
            case 'c': testo(TipoEvento::TestoCoeffT); break;
            case '1': case '2': case '3': case '4': case '5': case '6': {
                Evento e{TipoEvento::Banda, {}, static_cast<Band>(c - '1')};
                if (i < dati.size()) {
                    const char t = static_cast<char>(dati[i++]);
                    e.tasto = t == 'r' ? MouseButton::Right : t == 'm' ? MouseButton::Middle : MouseButton::Left;
                }
                eventi.push_back(e);
                break;
            }
            case 'A': semplice(TipoEvento::ColoriAValore); break;
            case 'B': semplice(TipoEvento::ValoreAColori); break;
            case 'P': semplice(TipoEvento::Precedente); break;
            case 'N': semplice(TipoEvento::Successivo); break;
            case 'D': semplice(TipoEvento::TollGiu); break;
            case 'U': semplice(TipoEvento::TollSu); break;
            case 'd': semplice(TipoEvento::CoeffGiu); break;
            case 'u': semplice(TipoEvento::CoeffSu); break;
            case 'S': semplice(TipoEvento::SoloStandard); break;
            case 'R': semplice(TipoEvento::RicalcoloAuto); break;
            case 'X': semplice(TipoEvento::Uscita); break;
            case 'E': semplice(TipoEvento::Invio); break;
            default: break;
        }
    }
    return eventi;
}

}  // namespace tarvelo::test
