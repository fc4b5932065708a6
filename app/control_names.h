// SPDX-License-Identifier: GPL-2.0-or-later
// The object names of the main window's controls and menu actions, for the window and its tests.
#pragma once

#include <array>

namespace tarvelo::nomi {

inline constexpr std::array<const char*, 6> Bande{"Banda1", "Banda2", "Banda3", "Banda4", "Banda5", "Banda6"};
inline constexpr std::array<const char*, 3> Edit{"Value", "Toll", "CoeffT"};
// The push buttons in the order of Pulsante (main_form_layout.h).
inline constexpr std::array<const char*, 4> Pulsanti{"BCol2Val", "BVal2Col", "BPrevVal", "BNextVal"};
// The spin buttons beside Toll, CoeffT and Value.
inline constexpr std::array<const char*, 3> Spin{"SpinButton1", "SpinButton2", "SpinButton3"};

// Every control of the client area, in creation order (also the stacking order).
inline constexpr std::array<const char*, 25> Controlli{
    "Shape2", "Shape3",   "Shape6",   "Shape1", "Banda1",   "Banda2",      "Banda3",      "Banda4",   "Banda5",
    "Shape4", "Banda6",   "Label2",   "Label3", "Label1",   "Shape5",      "BCol2Val",    "BVal2Col", "Value",
    "Toll",   "BNextVal", "CoeffT",   "SpinButton1",        "SpinButton2", "BPrevVal",    "SpinButton3"};

// Menu actions.
inline constexpr const char* Esci = "Esci2";
inline constexpr const char* CodiceAColori = "CodiceaColori2";
inline constexpr const char* ValoriNormalizzati = "Valorinormalizzati1";
inline constexpr std::array<const char*, 7> Serie{"SerieE3",   "SerieE6",    "SerieE12101", "SerieE2451",
                                                  "SerieE481", "SerieE9621", "Serie1"};
inline constexpr const char* Strumenti = "Strumenti1";
inline constexpr const char* CodiceSMD = "CodiceSMD1";
inline constexpr const char* SoloStd = "SoloStd";
inline constexpr const char* AutRic = "AutRic";
inline constexpr const char* Aiuto = "Aiuto2";
inline constexpr const char* Informazioni = "Informazionisu2";
inline constexpr const char* Licenza = "GNUPublicLicense1";

}  // namespace tarvelo::nomi
