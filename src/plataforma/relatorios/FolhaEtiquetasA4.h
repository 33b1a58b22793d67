// FolhaEtiquetasA4.h - product labels laid out on A4 sheets of adhesive labels: portrait, margins 4.5 mm left
// and right and 10.7 mm top and bottom, rows of 21.2 mm with 5 columns of 38.2 mm and 2.0 mm between them (65
// labels a page), one label per record in order, across then down. Each label holds three text lines 36 mm wide
// and 3.2 mm high, 1.8 mm from its left edge at 2.0, 5.3 and 8.5 mm from its top (description, reference,
// colour, in a small font), and a Code 128 of the code-and-grade, centred, 7 mm high, 12.6 mm from its top.
#pragma once
#include "plataforma/relatorios/QuickRep.h"
#include <string>
#include <vector>

struct TFolhaEtiqueta {
    std::string CodigoBarras;  // code-and-grade
    std::string Descricao, Refe, Cor;
};

class TFolhaEtiquetasA4 : public TQRRelatorioBase {
public:
    static constexpr int cColunas = 5, cLinhas = 13;

    explicit TFolhaEtiquetasA4(TComponent* AOwner);
    std::vector<TFolhaEtiqueta>& Etiquetas() { return m_etiquetas; }
    // The pages of the labels; none for no label. A label without code gets no barcode.
    void Prepare() override;

protected:
    const TQRPreviewSettings& ConfiguracaoDaPrevia() const override { return m_previa; }

private:
    std::vector<TFolhaEtiqueta> m_etiquetas;
    TQRPreviewSettings m_previa;
};
