// uFrmMapaDeVendas.h - the sales map's selection screen "Mapa de vendas": period, store groups, stores, sellers and
// the option boxes; OK builds the map the commission kind (Venda_TipoComissao) asks for: the commission-by-product
// map of this unit, the summarised map by seller (uRelatMapaDeVendas.h) or the quota map, printed or exported.
// The map's data is built by plain routines (MapaDeVendas_*) that the screen only calls.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "relatorios/MapaDeVendasFiltro.h"
#include <memory>
#include <string>
#include <vector>

namespace cadastros {
class TFrmBuscaVend01;
}

namespace relatorios {

inline constexpr const char* kMapaDeVendasSemDados = "Não foi encontrada informações para esse filtro!";
inline constexpr const char* kMapaDeVendasTitulo = "Mapa de Vendas";

// Which map the commission kind asks for.
enum TMapaDeVendasTipo { mvPorProduto, mvResumido, mvCotas };
// 1 → the commission-by-product map, 0 or 2 → the summarised map by seller, any other value → the quota map.
TMapaDeVendasTipo MapaDeVendas_Tipo(int pVenda_TipoComissao);

// The item types that count in the commission: "'1', '5'" (sales and returns); profile QOX "'1'" only.
std::string MapaDeVendas_TiposComissao();

// One item of an order: pTotal = qtdade*preco, pRateadoDesc its share of the order's discount, pPerComissao the
// item's commission percent (IPI column); its commission (pTotal − pRateadoDesc) × pPerComissao / 100 in four
// decimals, half to even.
Currency MapaDeVendas_ComissaoDoItem(Currency pTotal, Currency pRateadoDesc, Currency pPerComissao);

// The statements of the commission-by-product map: the period's orders (values in ParametrosPedidos) and one
// order's items (its number bound as :PEDIDO).
struct TMapaDeVendasPorProdutoSql {
    std::string Pedidos, Comissao;
    core::TSqlParametros ParametrosPedidos;
};
TMapaDeVendasPorProdutoSql MapaDeVendasPorProduto_Comandos(const TMapaDeVendasFiltro& pFiltro);

// The commission-by-product map's data. Its statements run in the connection's read-only transaction.
class TMapaDeVendasPorProduto {
public:
    explicit TMapaDeVendasPorProduto(TIBCConnection* pConexao);
    ~TMapaDeVendasPorProduto();

    // CdsMapaDetalPedido_PorProd: Pedido, Data, Vendedor, NomeVend, QtVendas, VlrVenda, VlrComissao, QtdadeProd.
    TVirtualTable CdsMapaDetalPedido_PorProd;
    // CdsMapaResum_PorProd, ordered NomeVend;Vendedor: Vendedor, NomeVend, QtdadeProd, QtVendas, pecas_vendas,
    // VlrVenda, VlrComissao.
    TVirtualTable CdsMapaResum_PorProd;

    // The period's orders with their commission; true when at least one order row was produced. A failing
    // statement has been shown and answers false.
    bool GerarCdsMapaDetalPedido_PorProd(const TMapaDeVendasFiltro& pFiltro);
    // One row per seller from the order table; true when at least one seller row was produced.
    bool GerarCdsMapaResum_PorProd(const TMapaDeVendasFiltro& pFiltro);
    // The order's commission: its items of the commission types, type "1" adding, type "5" subtracting.
    Currency ComissaoDoPedido(const std::string& pPedido);

    TIBCQuery QryConsulta, QryComissao;

private:
    std::string vSqlComissao;
};

class TfrmMapaDeVendas : public TForm {
public:
    explicit TfrmMapaDeVendas(TComponent* AOwner);
    ~TfrmMapaDeVendas() override;

    bool vVisibleCota = true, vVisibleComissao = true;
    cadastros::TFrmBuscaVend01* vFormPesquisaVend01 = nullptr;

    TPanel *pnlFiltro, *pnlLojaGrupo, *pnlBotoes;
    TDateEdit *data1, *data2;
    TLabel *lblPeriodo, *lblAte, *lblLojaTitulo, *lblGrupoTitulo, *lblVendTitulo;
    // Visible filter texts.
    TLabel *lblLojaGrupo, *LblLoja, *lblvendedor;
    // Hidden filter texts (display only: what reaches SQL is the codes below).
    TLabel *lblLojaGrupos, *LblSelecaoLojaGrupos, *lbllojas, *LblLojaCodList, *LblLojaDetalhe, *lblestoque;
    TLabel *lblvendedores, *LblSelecaoVendedores;
    TBitBtn *btn_FiltroLojaGrupo, *btn_FiltroLojaGrupoApagar, *btn_FiltroLoja, *btn_FiltroLojaApagar;
    TBitBtn *btn_FiltroVend01, *btn_FiltroVend01Apagar, *btnOK, *btnCancelar;
    TGroupBox* gbPedi01Tipo;
    TCheckBox *cbPedi01Tipo1, *cbPedi01TipoB, *cbDetalhado, *cbVend01_MostrarInativos, *cbLojaVend, *cbExcel;
    TLabel* lblLoja;  // "Loja", where cbLojaVend stands when that is hidden

    // The codes behind the labels.
    std::vector<int> vGruposLoja;
    std::vector<std::string> vLojas, vVendedores;

    // The commission-by-product map of the last OK.
    std::unique_ptr<TMapaDeVendasPorProduto> vMapaPorProduto;
    // The screen's report over CdsMapaResum_PorProd.
    TQuickRep* QuickRep2 = nullptr;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btn_FiltroLojaGrupoClick(TObject* Sender);
    void btn_FiltroLojaGrupoApagarClick(TObject* Sender);
    void btn_FiltroLojaClick(TObject* Sender);
    void btn_FiltroLojaApagarClick(TObject* Sender);
    void btn_FiltroVend01Click(TObject* Sender);
    void btn_FiltroVend01ApagarClick(TObject* Sender);
    void QRLabel20Print(TObject* Sender, std::string& Value);
    void QRLblDadosFiliais_2Print(TObject* Sender, std::string& Value);

    // What the controls say.
    TMapaDeVendasFiltro Filtro() const;
    // Both dates are dates; else the message and the focus on that date.
    bool PeriodoValido();

    bool GerarCdsMapaDetalPedido_PorProd();
    bool GerarCdsMapaResum_PorProd();

    // The OK dispatch by commission kind; false when the map had no rows (its message shown).
    bool GerarMapaDeVendas_SoTotais();
    Currency ComissaoDoPedido(const std::string& pPedido);
    bool ExportarExcel();
    void AjustarCamposExcel(bool pVisivel);
    void EscreverRotuloExcel(int& pLinha);
    void DefinirVisibilidadeCotaComissao();
    void RestringirLojaDoUsuario();

private:
    void CriarQuickRep2();
    void LimparFiltroLoja();
    void LimparFiltroLojaGrupo();
};

extern TfrmMapaDeVendas* frmMapaDeVendas;

} // namespace relatorios
