// uRelatFechaValores.h - the printouts of a cash desk's closing by values: the page report "Relatório para
// batimento de caixa" and the compact receipt on the receipt printer or the fiscal printer.
#pragma once
#include "financeiro/uFrmFechaValoresRegras.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace financeiro {

// A row of the report table (vtFechaValores), from a row of the closing grid.
struct TRelatFechaValoresLinha {
    std::string CodigoDoc, DescricaoDoc;
    Currency VlOperador;           // counted
    Currency VlrVenda;             // float + sales + supplies - (withdrawals + reserve)
    Currency VlrDifOperadorVenda;  // the grid's difference
    Currency FundoDeCaixa, FundoDeCaixaTransp, VlrDiaSangria, VlrDiaSuprimento, Frete, Despesas, Vales, Deposito;
};
std::vector<TRelatFechaValoresLinha> RelatFechaValores_Linhas(const std::vector<TFechaValoresLinha>& pGrade);

// What both printouts show of a closing.
struct TRelatFechaValoresDados {
    std::string DiaTexto;          // the day as typed on the screen
    TDateTime Data = 0;
    std::string Loja;
    std::string Caixa;             // the cashier's name as shown on the screen
    std::string FechadoPor;        // "Fechado em <moment> por <user>", empty while the float row has no stamp
    int vVendasCanceladasQt = 0;
    Currency vVendasDesconto;
    std::vector<TRelatFechaValoresLinha> Linhas;
};

// The receipt printer's widths and kind: normal, condensed and expanded characters per line, a printer of the
// system (no condensed tags, short titles), and a fiscal printer.
struct TRelatFechaValoresLarguras {
    int Normal = 48, Condensado = 48, Expandido = 48;
    bool Windows = false;
    bool Ecf = false;
};
// The station's: from the receipt layer, 48 by default.
TRelatFechaValoresLarguras RelatFechaValores_LargurasDaEstacao(TForm* pForm);
// The compact receipt's lines.
std::vector<std::string> RelatFechaValores_Compacto(TForm* pForm, const TRelatFechaValoresDados& pDados,
                                                    const TRelatFechaValoresLarguras& pLarguras);

class TRelatFechaValores : public TForm {
public:
    explicit TRelatFechaValores(TComponent* AOwner);
    ~TRelatFechaValores() override;

    TForm* vFrmFechaValores = nullptr;
    bool vAcessoCaixa = true;
    int vVendasCanceladasQt = 0;
    Currency vVendasDesconto;

    TClientDataSet vtFechaValores;
    TQRCompositeReport* QRCompositeFechaValores;
    TQuickRep* QuickRep1;
    TQRLabel* qrLblTitulo;
    TQRLabel* qrLblLoja;
    TQRLabel* qrLblCaixa;
    TQRLabel* qrLblOperadorQueFechou;
    TQRLabel* QRLblAssinatua;
    TQRLabel* qrLblOperador;
    TQRDBText* QRDBText5;
    TQRExpr* QRExpr3;

    // The table and the captions of a closing.
    void Preencher(const TRelatFechaValoresDados& pDados);
    const TRelatFechaValoresDados& Dados() const { return m_dados; }
    // The compact receipt when the station prints one; true when nothing had to be printed or it was printed.
    bool RelImpCompacto(TForm* pChamadoPeloForm);
    // The composite report, US Letter portrait, in the standard preview.
    void Visualizar();

private:
    Currency Soma(const char* pCampo);
    TRelatFechaValoresDados m_dados;
    int m_pagina = 0;
};

extern TRelatFechaValores* RelatFechaValores;

} // namespace financeiro
