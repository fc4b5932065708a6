// SPDX-License-Identifier: GPL-2.0-or-later
// The program's windows, created in their order and kept to the end.
#pragma once

#include "aiuto.h"
#include "fcodcol.h"
#include "fsmd.h"
#include "fstd.h"
#include "gnulic.h"
#include "resval.h"
#include "tarvabt.h"

namespace tarvelo {

// Members are built in the order they are declared: the main window first,
// then the secondary windows, hidden.
struct Applicazione {
    TMainForm MainForm;
    TAboutBox AboutBox;
    TFrStd FrStd;
    THelpForm HelpForm;
    TCodCol CodCol;
    TGNULicFrm GNULicFrm;
    TFrSMD FrSMD{MainForm};

    Applicazione() { MainForm.ImpostaFinestre({&AboutBox, &FrStd, &HelpForm, &CodCol, &GNULicFrm, &FrSMD}); }
};

}  // namespace tarvelo
