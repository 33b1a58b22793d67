// uFrmFecharEncomendasJux_Relatorio.h - the full-page report of an order, printed from the order closing's print
// data and the order's installments. The form is never shown: it lives for one print and only lays out bands.
#pragma once
#include "encomendas/uEncomendasJuxRelatorioDados.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace encomendas {

class TFrmFecharEncomendasJux_Relatorio : public TForm {
public:
    explicit TFrmFecharEncomendasJux_Relatorio(TComponent* AOwner);
    ~TFrmFecharEncomendasJux_Relatorio() override;

    TQuickRep* QuickRep1 = nullptr;
    // Title, order header, item titles, items, totals, installments and signatures.
    TQRBand *QRBand1 = nullptr, *QRBand3 = nullptr, *QRBand2 = nullptr, *QRSubDetail1 = nullptr, *QRBand4 = nullptr,
            *QRSubDetail2 = nullptr, *QRBand5 = nullptr;
    TQRImage *QrLojaLogo = nullptr, *QRImage1 = nullptr;
    TQRLabel *QRLbl_DadosFiliais = nullptr, *QrLblAmbiente = nullptr;
    // The items the detail band walks, one row per printed item (Indice points into Dados.Itens).
    TVirtualTable CdsMovi01;

    // What prints, read once by Carregar (the header record with its setters is Dados.Cabecalho).
    TRelatorioEncomenda Dados;
    TRelatorioOpcoes Opcoes;
    // Lays the order out; the store text and logo are read here too.
    void Carregar(const TRelatorioEncomenda& pDados, const TRelatorioOpcoes& pOpcoes);

private:
    void MontarCabecalho();
    void MontarItens();
    void MontarTotais();
    void MontarParcelasEAssinaturas();
    // The printed item of the detail band's current row.
    const TRelatorioItem& ItemAtual() const;
    size_t IndiceAtual() const;

    // Design positions of the code and description columns, kept for the layout without photos.
    int vAtmCodigoLeft = 0, vAtmDescrLeft = 0, vAtmDescrWidth = 0;
    TQRLabel *QRLblTitCodigo = nullptr, *QRLblTitDescr = nullptr, *QRLblCodigo = nullptr, *QRLblDescr = nullptr;
    // Header rows that may be hidden, and the four that follow them.
    TQRLabel *QRLblObs = nullptr, *QRLblRespTit = nullptr, *QRLblResp = nullptr;
    TQRLabel *QRLblLinhas[4][2] = {};
    TQRLabel *QRLblTotal[5] = {}, *QRLblTotalValor[5] = {};
    TQRLabel *QRLblAviso = nullptr, *QRLblRecebimento = nullptr, *QRLblTitVenc = nullptr, *QRLblTitValor = nullptr,
             *QRLblTitDoc = nullptr;
    TQRShape* QRShapeAviso = nullptr;
    TQRMemo *QRMemoVenci = nullptr, *QRMemoValor = nullptr, *QRMemoDoc = nullptr;
    TQRLabel* QRLblUnit = nullptr;
    TQRLabel* QRLblDesc = nullptr;
    TQRLabel* QRLblTitDesc = nullptr;
};

// The single instance while one print runs (may be absent).
extern TFrmFecharEncomendasJux_Relatorio* FrmFecharEncomendasJux_Relatorio;

} // namespace encomendas
