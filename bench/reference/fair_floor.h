// SPDX-License-Identifier: GPL-2.0-or-later
// The fair floor: the main window's controls as stock Qt widgets, for comparing resizes and repaints.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <cstddef>

#include "font_realiser.h"
#include "main_form_layout.h"
#include "qt_colour.h"
#include "scaling.h"

namespace tarvelo::bench {

// A plain widget that fills its rectangle or its ellipse, and dots its
// outline where a band is absent.
class FormaPiena : public QWidget {
public:
    FormaPiena(bool ellisse, const BandLook& aspetto, QWidget* parent)
        : QWidget(parent), ellisse_(ellisse), aspetto_(aspetto) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::NoPen);
        if (aspetto_.solid) {
            p.setBrush(Colore(aspetto_.fill));
            if (ellisse_) {
                p.setRenderHint(QPainter::Antialiasing);
                p.drawEllipse(QRectF(rect()));
            } else {
                p.fillRect(rect(), Colore(aspetto_.fill));
            }
        }
        if (aspetto_.dotted) {
            p.setPen(QPen(Qt::black, 0, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    bool ellisse_;
    BandLook aspetto_;
};

// Two stock arrow buttons, one above the other.
class FrecceSemplici : public QWidget {
public:
    explicit FrecceSemplici(QWidget* parent)
        : QWidget(parent), su_(new QToolButton(this)), giu_(new QToolButton(this)) {
        su_->setArrowType(Qt::UpArrow);
        giu_->setArrowType(Qt::DownArrow);
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        const int meta = height() / 2;
        su_->setGeometry(0, 0, width(), meta);
        giu_->setGeometry(0, meta, width(), height() - meta);
    }

private:
    QToolButton* su_;
    QToolButton* giu_;
};

// The client area: the same 25 rectangles, texts and scaled fonts as the
// main window's, through the same scaling and font realiser, and nothing of
// the window's own behaviour.
class ClientEquo : public QWidget {
public:
    explicit ClientEquo(QWidget* parent) : QWidget(parent) {
        for (std::size_t i = 0; i < TabellaControlli.size(); ++i) controlli_[i] = Crea(TabellaControlli[i]);
        for (QLabel* l : etichette_) l->setAlignment(Qt::AlignCenter);
        controlli_.front()->hide();  // as the main window's first shape
    }

protected:
    // The main window's own arithmetic: fonts, rectangles, and the edits'
    // room for text left of the arrows.
    void resizeEvent(QResizeEvent*) override {
        const auto specifiche = FontPerClient(size());
        // Who takes each font, in the order of FontScalato; the buttons take
        // the client's.
        const std::array<QWidget*, NumeroFontScalati> chi{campi_[0],     this,          campi_[1],    campi_[2],
                                                          etichette_[2], etichette_[0], etichette_[1]};
        for (std::size_t f = 0; f < chi.size(); ++f) chi[f]->setFont(realizzatore_.Realizza(specifiche[f]));
        for (std::size_t i = 0; i < controlli_.size(); ++i) {
            controlli_[i]->setGeometry(Scala(RettangoliProgetto[i], size()));
        }
        for (std::size_t e = 0; e < campi_.size(); ++e) {
            const QRect campo = campi_[e]->geometry();
            const QRect frecce = spin_[static_cast<std::size_t>(SpinDelCampo[e])]->geometry();
            campi_[e]->setTextMargins(0, 0, campo.intersects(frecce) ? campo.right() - frecce.left() + 1 : 0, 0);
        }
    }

private:
    // The stock widget that stands for a control, with the text it opens with.
    QWidget* Crea(const DescrizioneControllo& d) {
        static constexpr std::array<const char*, 3> TestiCampi{"1.0 \u03A9", "20%", ""};
        const auto k = static_cast<std::size_t>(d.indice);
        const QString testo = QString::fromUtf8(d.testo);
        switch (d.tipo) {
            case TipoControllo::Rettangolo: return new FormaPiena(false, BandLook::Present(d.colore), this);
            case TipoControllo::Ellisse: return new FormaPiena(true, BandLook::Present(d.colore), this);
            case TipoControllo::Banda: return new FormaPiena(false, AspettiIniziali[k], this);
            case TipoControllo::Etichetta: return etichette_[k] = new QLabel(testo, this);
            case TipoControllo::Pulsante: return new QPushButton(testo, this);
            case TipoControllo::Campo: return campi_[k] = new QLineEdit(QString::fromUtf8(TestiCampi[k]), this);
            case TipoControllo::Frecce: return spin_[k] = new FrecceSemplici(this);
        }
        return nullptr;
    }

    std::array<QWidget*, NumeroControlli> controlli_{};
    std::array<QLabel*, 3> etichette_{};
    std::array<QLineEdit*, 3> campi_{};
    std::array<QWidget*, 3> spin_{};
    RealizzatoreFont realizzatore_;
};

// The fair floor's window, with the main window's menu titles.
struct FinestraEqua {
    QMainWindow w;
    ClientEquo* client = new ClientEquo(&w);

    FinestraEqua() {
        w.setCentralWidget(client);
        for (const char* titolo : {"&File", "&Standard", "&Opzioni", "&Aiuto"}) {
            w.menuBar()->addMenu(QString::fromLatin1(titolo))->addAction(QStringLiteral("Voce"));
        }
        client->resize(ClientProgetto);
    }
};

}  // namespace tarvelo::bench
