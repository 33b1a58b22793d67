// uRelatVendasPorVendedor.h - the report form of the day's sales grouped by seller: one line per sale (or per
// payment row of a sale), optionally with the items of every sale, or one line of totals per seller. Never shown:
// the day summary fills its queries and prints one of its two QuickReports in its composite reports.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace relatorios {

// The discount percentage of a sale (DESCONTO / BRUTO × 100, four decimals); null without a gross value above
// zero.
TValor RelatVendasPorVendedor_PercDesc(Currency pBruto, Currency pDesconto);
// The payment document's trimmed description, followed by " [brand]" when the card brand is not blank.
std::string RelatVendasPorVendedor_TipoDocDescCompl(const std::string& pDescricao, const std::string& pBandeira);

// What decides the colour of a line of the sales: the row's values and the parameters in force.
struct TCorVendaEntrada {
    bool Fidelidade = false;           // loyalty mode (vTmp_frmCadastroDeClientesFidelidade)
    Currency FidelidadeVlBonus;
    bool Detalhe = false;              // the items print under every sale
    int TpDoc = 0;                     // the payment document's kind
    Currency VrRecebido;
    Currency ParcelaMinimaCartao;      // VendaParcelaMinimaCartao
    bool DestacarComDesc = false;      // RelResumoDoDiaDestacarVendasComDesc
    Currency DestacarComDescPerc;      // RelResumoDoDiaDestacarVendasComDescPerc
    Currency Bruto, Desconto;
};
TColor RelatVendasPorVendedor_CorDaVenda(const TCorVendaEntrada& pEntrada);
// The colour of an item line: blue for '5', red for 'Z', 'Y' and 'W', black otherwise.
TColor RelatVendasPorVendedor_CorDoItem(const std::string& pTipo);

// The totals per seller's statement and its bound values: the period (days), the stores ticked (else the store
// groups), the operator (empty: every one), the payment documents of the installments (none: all); only orders
// with a fiscal document for a user who is no manager.
std::string RelatVendasPorVendedor_SqlTotais(TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                                             const std::vector<std::string>& pLojas, const std::string& pOperador,
                                             const std::vector<std::string>& pFiltroTipo_Doc,
                                             core::TSqlParametros& pParametros);

class TRelatVendasPorVendedor : public TForm {
public:
    explicit TRelatVendasPorVendedor(TComponent* AOwner);
    ~TRelatVendasPorVendedor() override;

    int vQRDBText2_W = 0;       // design width of the customer column
    int vQrDbTxtTipoDoc_L = 0;  // design left of the payment-document column
    int vQrDbTxtTipoDoc_W = 0;  // and its width
    bool vTmp_frmCadastroDeClientesFidelidade = false;  // loyalty mode

    // What the screen sets before printing: its day and its detail mode (the items under every sale).
    TDateTime vDataResumo = 0;
    bool vDetalheDasVendas = false;

    TIBCQuery QVendasPorVendedor;         // the statement the day summary builds
    TIBCQuery tbDetalhes;                 // the items of the sales of QVendasPorVendedor
    TIBCQuery QVendasPorVendedor_Totais;

    TQuickRep* QuickRep1 = nullptr;            // the sales by seller
    TQuickRep* QuickRep_VendTotais = nullptr;  // the totals per seller
    TQRLabel* QRLblFiltro = nullptr;           // filter caption of the totals (set by the screen)
    TQRLabel* QRLblFiltro1 = nullptr;          // filter caption of the sales (set by the screen)

    void FormCreate();

    // Opens the sales (one row per sale, or per payment row) with the statement and values the day summary built;
    // true when it has rows. Its items are not read: AbrirTbDetalhes does.
    bool AbrirQVendasPorVendedor(const std::string& pSql, const core::TSqlParametros& pParametros);
    // The items of every sale of the last AbrirQVendasPorVendedor, read in one statement; true when there are any.
    bool AbrirTbDetalhes();
    // The totals per seller; true when there are rows.
    bool AbrirQVendasPorVendedor_Totais(TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                                        const std::vector<std::string>& pLojas, const std::string& pOperador,
                                        const std::vector<std::string>& pFiltroTipo_Doc);

    // The running counters of QuickRep1's printing, as its footers print them.
    struct TContadores {
        double Pecas = 0, Vendas = 0, Recebido = 0;
        Currency Desconto;
    };
    const TContadores& ContadoresDoVendedor() const { return m_vendedorImpresso; }
    const TContadores& ContadoresGerais() const { return m_geralImpresso; }

private:
    void MontarVendas();
    void MontarItens();
    void MontarTotais();
    // The current sale's items (tbDetalhes filtered on its order and store); false when it has none.
    bool FiltrarItens();

    std::string m_sqlVendas;
    core::TSqlParametros m_parametrosVendas;
    // Running counters of the printing of QuickRep1: the current seller's, the whole report's, and what the
    // footer being printed shows.
    TContadores m_vendedor, m_geral, m_vendedorImpresso, m_geralImpresso;
    std::string m_ultimoPedido;
    bool m_linhaRepetida = false;  // the row being printed repeats the order of the one before
    int m_pagina = 0;
    int m_cabecasTotais = 0;
    // Controls the layout moves or switches.
    TQRLabel* m_cliente = nullptr;
    TQRLabel* m_tipoDoc = nullptr;
    std::string m_colunaDocumento = "DOCUMENTO";
    std::vector<TQRPrintable*> m_legendaFidelidade, m_legendaParcela;
    TQRLabel* m_legendaFidelidadeTexto = nullptr;
};

// The report the day summary creates and frees (none while it is closed).
extern TRelatVendasPorVendedor* RelatVendasPorVendedor;

} // namespace relatorios
