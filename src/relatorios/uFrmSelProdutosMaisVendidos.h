// uFrmSelProdutosMaisVendidos.h - "Produtos mais vendidos": the selection of the best sellers by store (period,
// stores, the supplier → article → brand → group → product chain, customers, sellers, kinds of order) that
// previews the store summary and the product detail, or exports them to a spreadsheet. The figures come from
// ProdutosMaisVendidos.h.
#pragma once
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "relatorios/ProdutosMaisVendidos.h"
#include <string>
#include <vector>

namespace relatorios {

class TFrmSelProdutosMaisVendidos : public TForm {
public:
    explicit TFrmSelProdutosMaisVendidos(TComponent* AOwner);
    ~TFrmSelProdutosMaisVendidos() override;

    // Set by the caller (the main menu leaves it off).
    bool vRel_MaisVendSemNF = false;

    TPanel *pnlFiltros, *pnlBotoes;
    TDateEdit *Data1, *Data2;
    // Each filter: its visible label (display text) and its condition label (hidden, shown text only); the
    // statement is built from the codes below, bound.
    TLabel *LblLoja, *lbllojas, *LblFornecedor, *lblfornecedores, *LblProd01_Artigo, *LblProd01_Artigos,
        *lblProd01_Marca, *lblProd01_Marcas, *LblGrupo, *lblgrupos, *LblProduto, *lblProdutos, *lblCliente,
        *LblClientes, *lblvendedor, *lblvendedores, *LblSelecaoVendedores;
    TSpeedButton *btn_FiltroLoja, *btn_FiltroLojaApagar, *btn_FiltroForn01, *btn_FiltroForn01Apagar,
        *btn_FiltroProd01Artigo, *btn_FiltroProd01ArtigoApagar, *btn_FiltroProd01Marca, *btn_FiltroProd01MarcaApagar,
        *btn_FiltroProd01Grupo, *btn_FiltroProd01GrupoApagar, *btn_FiltroProd01, *btn_FiltroProd01Apagar,
        *btn_FiltroCliente, *btn_FiltroClienteApagar, *btn_FiltroVend01, *btn_FiltroVend01Apagar;
    TCheckBox *cbPedi01Tipo1, *cbPedi01TipoB, *cbRelSintetico, *cbRelAnalitico, *cbAgrupRefencia, *cbVendasApartirDe,
        *cbProdutosMaisVendidosSemNF, *cbsExcel;
    TSpinEdit* edit_QtVndMin;
    TBitBtn *btnOK, *btnCancelar;

    // The second page: the two layouts and their composite.
    TQuickRep* QrRel_PorLoja = nullptr;
    TQuickRep* QrRel_PorProduto = nullptr;
    TQRCompositeReport* QrCompositeReportProdutosMaisVendidos = nullptr;
    TQRGroup* QRGroup1 = nullptr;  // per store
    TQRLabel* QRLblFiltros = nullptr;

    TProdutosMaisVendidos Dados;
    // The ticked codes behind each condition label, as the pickers gave them.
    std::vector<std::string> m_lojas, m_fornecedores, m_grupos, m_produtos, m_clientes, m_vendedores;
    std::vector<int> m_artigos, m_marcas;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btn_FiltroLojaClick(TObject* Sender);
    void btn_FiltroLojaApagarClick(TObject* Sender);
    void btn_FiltroForn01Click(TObject* Sender);
    void btn_FiltroForn01ApagarClick(TObject* Sender);
    void btn_FiltroProd01ArtigoClick(TObject* Sender);
    void btn_FiltroProd01ArtigoApagarClick(TObject* Sender);
    void btn_FiltroProd01MarcaClick(TObject* Sender);
    void btn_FiltroProd01MarcaApagarClick(TObject* Sender);
    void btn_FiltroProd01GrupoClick(TObject* Sender);
    void btn_FiltroProd01GrupoApagarClick(TObject* Sender);
    void btn_FiltroProd01Click(TObject* Sender);
    void btn_FiltroProd01ApagarClick(TObject* Sender);
    void btn_FiltroClienteClick(TObject* Sender);
    void btn_FiltroClienteApagarClick(TObject* Sender);
    void btn_FiltroVend01Click(TObject* Sender);
    void btn_FiltroVend01ApagarClick(TObject* Sender);
    void cbVendasApartirDeClick(TObject* Sender);
    void cbRelAnaliticoClick(TObject* Sender);

    // What the page holds now (the dates as typed).
    TMaisVendidosFiltro Filtro() const;
    // The refusals of OK: the message and the focus; true when the choice may run.
    bool Validar();
    // Fills the tables for the choice; false without data.
    bool Gerar();
    // The layouts set for the choice and the composite filled, as the preview shows it.
    void Preparar();

private:
    void CriarLayouts();
    TQuickRep* CriarLayout(const char* pNome, TDataSet* pDados, bool pLoja, TQRCustomBand*& pCabecalho);
    // The chain supplier → article → brand → group → product: clearing a link clears those after it.
    void LimparDesde(int pElo);
    std::string RestricaoDoProduto(const std::string& pAlias) const;

    TMaisVendidosFiltro m_ultimo;
    // The sums of the store's footer in the product detail.
    double m_somaQt = 0, m_somaEst = 0, m_somaPerc = 0;
    Currency m_somaCusto, m_somaBruto, m_somaPreco;
};

extern TFrmSelProdutosMaisVendidos* FrmSelProdutosMaisVendidos;

} // namespace relatorios
