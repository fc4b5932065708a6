// SPDX-License-Identifier: GPL-2.0-or-later
// What a user can do to the engine, as events that tests, soaks and the fuzzer replay.
#include "events.h"

#include "known_texts.h"

namespace tarvelo::test {

// What the engine does in answer is added to m.w.calls, where Invarianti::Verifica reads it
// afterwards. The switch has no default, so a TipoEvento added without a case here would pass
// through without effect.
void Applica(Calcolo& m, const Evento& e) {
    Calcolatrice& c = m.c;
    switch (e.tipo) {
        case TipoEvento::TestoValue: m.w.Text(Edit::Value) = e.testo; break;
        case TipoEvento::TestoToll: m.w.Text(Edit::Toll) = e.testo; break;
        case TipoEvento::TestoCoeffT: m.w.Text(Edit::CoeffT) = e.testo; break;
        case TipoEvento::Banda: c.BandaMouseDown(e.banda, e.tasto); break;
        case TipoEvento::ColoriAValore: c.BCol2ValClick(); break;
        case TipoEvento::ValoreAColori: c.BVal2ColClick(); break;
        case TipoEvento::Precedente: c.BPrevValClick(); break;
        case TipoEvento::Successivo: c.BNextValClick(); break;
        case TipoEvento::TollGiu: c.TollDownClick(); break;
        case TipoEvento::TollSu: c.TollUpClick(); break;
        case TipoEvento::CoeffGiu: c.CTDownClick(); break;
        case TipoEvento::CoeffSu: c.CTUpClick(); break;
        case TipoEvento::SoloStandard: c.SoloStdClick(); break;
        case TipoEvento::RicalcoloAuto: c.AutRicClick(); break;
        case TipoEvento::Invio:
            c.EditKeyPress(e.edit);
            c.EditExit(e.edit);  // the window then moves the focus on
            break;
        case TipoEvento::Uscita: c.EditExit(e.edit); break;
        case TipoEvento::Combinazioni: break;  // the main window does not take part
    }
}

// One cursor, i, runs over the bytes, and the lambdas share it by reference. Each turn takes at
// least the command byte, so the loop ends on any input. Every read of a further byte is preceded
// by a check against dati.size(), which new commands must keep up.
std::vector<Evento> LeggiEventi(std::span<const std::uint8_t> dati) {
    std::vector<Evento> eventi;
    // A text is cut here without its newline being consumed, so what follows the 255th character
    // is read as commands again.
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
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6': {
                // '1' becomes 0 and '6' becomes 5, which ties these digits to the numbering of
                // Band.
                Evento e{TipoEvento::Banda, {}, static_cast<Band>(c - '1')};
                if (i < dati.size()) {
                    // The byte after the digit is consumed whatever it is: "1A" is a left press
                    // and the A starts no event of its own. A digit that ends the input still
                    // gives a press, with the default left button.
                    const char t = static_cast<char>(dati[i++]);
                    e.tasto = t == 'r' ? MouseButton::Right : t == 'm' ? MouseButton::Middle : MouseButton::Left;
                }
                eventi.push_back(e);
                break;
            }
            case 'n':
                // With fewer than three bytes left no event is made and i stays put, so the
                // remaining bytes are read as commands.
                if (i + 3 <= dati.size()) {
                    // High byte first: 0x01 0x2C gives 300.
                    const auto numero = static_cast<std::uint16_t>(dati[i] << 8 | dati[i + 1]);
                    TestoNoto t = ValoreNoto(numero, dati[i + 2]);
                    // The empty braces set banda, tasto and edit to zero instead of the defaults
                    // written in Evento. Applica reads none of them for a text event.
                    eventi.push_back({TipoEvento::TestoValue, std::move(t.testo), {}, {}, {}, t.lettura});
                    i += 3;
                }
                break;
            case 'k':
                if (i + 4 <= dati.size()) {
                    // Masking the third byte keeps its decade and clears the form bits. Bytes 00
                    // 02 35 pick "47" with decade 5, exponent 2, and give "470".
                    const auto numero = static_cast<std::uint16_t>(dati[i] << 8 | dati[i + 1]);
                    // The number in plain form: the search reads its target as Value is read.
                    const TestoNoto t = ValoreNoto(numero, static_cast<std::uint8_t>(dati[i + 2] & 0x0F));
                    eventi.push_back({TipoEvento::Combinazioni, t.testo, {}, {}, {}, t.lettura, dati[i + 3]});
                    i += 4;
                }
                break;
            case 'o':
                if (i < dati.size()) eventi.push_back({TipoEvento::TestoToll, TollNota(dati[i++])});
                break;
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
            // X and E keep Evento's default edit, Value. An event for another edit has to be built
            // by the caller.
            case 'X': semplice(TipoEvento::Uscita); break;
            case 'E': semplice(TipoEvento::Invio); break;
            default: break;
        }
    }
    return eventi;
}

// The uint8_t pointer makes the braces a span, so this reaches the other overload and not itself.
// The events own their texts and may outlive testo.
std::vector<Evento> LeggiEventi(std::string_view testo) {
    return LeggiEventi({reinterpret_cast<const std::uint8_t*>(testo.data()), testo.size()});
}

// The whole text is parsed before the first event is applied, and nothing is verified in between.
// To check after each event, loop over LeggiEventi and call Applica and Verifica in turn.
void Esegui(Calcolo& m, std::string_view eventi) {
    for (const Evento& e : LeggiEventi(eventi)) Applica(m, e);
}

}  // namespace tarvelo::test
