// uRelatFechaCaixa.h - cash report host: the installments of a period's sales and counter orders grouped by kind
// of operation, detailed (by customer) or summarised (one line per order and payment document, by operator).
// Never shown as a window; one instance is made by the program block at start, each run takes and frees one.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include "relatorios/FechaCaixaSql.h"
#include <vector>

namespace relatorios {

class TRelatFechaCaixa : public TForm {
public:
    explicit TRelatFechaCaixa(TComponent* AOwner);
    ~TRelatFechaCaixa() override;

    // The chosen layout's statement, every row fetched; true when it found rows. A failing statement has been
    // shown (Sql_Abrir) and answers false, as an empty period.
    bool Abrir(TIBCConnection& pConexao, const TFechaCaixaEscolha& pEscolha);
    // The layout of the last Abrir.
    TQuickRep& Relatorio() { return vResumido ? *QRFechaCaixa_resumido : *QRFechaCaixa; }
    // Its standard modal preview.
    void Visualizar();

    TIBCQuery QFechaCaixa, QFechaCaixa_resumido;
    TQuickRep* QRFechaCaixa;
    TQuickRep* QRFechaCaixa_resumido;

private:
    struct TColuna {
        int x, largura;
        const char *titulo, *campo;
        TAlignment alinhamento;
    };
    // What both layouts share: the page header with the title, the column heading and the detail of the columns,
    // the group on the kind of operation and an inner group, the grand total and the user's name.
    struct TLayout {
        TQuickRep* Relatorio;
        TQRCustomBand *Cabecalho, *Detalhe;
        TQRGroup *Tipo, *Interno;
    };
    TLayout Montar(TIBCQuery& q, bool pResumido, const char* pGrupoInterno, const std::vector<TColuna>& pColunas);
    // The group's footer "Sub-Total:" with the sum of its rows.
    static void SubTotal(TQRGroup* pGrupo, Currency& pSoma);
    // The page header both layouts share; the title label it makes.
    static TQRLabel* Cabecalho(TQuickRep* pRelatorio, TQRCustomBand* pBanda);
    void CriarDetalhado();
    void CriarResumido();
    static std::string Valor(Currency pValor);

    TDateTime vDataIni = 0, vDataFin = 0;
    bool vResumido = false;
    // The running sums of the groups and of the report, added by each detail row.
    Currency vSubTotalCliente, vSubTotalTipo, vSubTotalOperador, vTotalGeral;
};

extern TRelatFechaCaixa* RelatFechaCaixa;

} // namespace relatorios
