// uFrmVendasPromocoes.h - the promotions of the open sale: the store's campaign (the cheapest item as a discount, or
// a stepped percentage off promotion prices), the stepped promotions of products and the type-"X" promotions (units
// at no charge). They re-price the coupon lines in place and compute the two discounts that are not line prices,
// which the closing screens apply to the sale. Works over the sales screen's in-memory tables and the coupon model;
// no widget.
#pragma once
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendasPreVenda.h"
#include <string>
#include <vector>

namespace vendas {

// The sales screen's fields that the promotions read and write.
struct TVendasPromocoesCampos {
    int& vProd01_PromoId_ULtimo;            // last promotion id met; below 1 = none
    std::vector<int>& vProd01_PromoId_List;  // every promotion id met in the sale
    std::string& vFrenteDeCaixaDescCampEmProm_Tipo;
    bool& vFrenteDeCaixaDescCampEmProm_Tipo_DescUltimoItem;  // the campaign gives the cheapest item ("N", "P", "T")
    Currency& vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;    // discount earned by the cheapest-item campaign
    cadastros::TMovi01_DescontoTipo& vFrenteDeCaixaDescCampEmProm_TipoX_DescontoTipo;
    std::string& vFrenteDeCaixaDescCampEmProm_TipoX_Produto;  // product + grade of the last type-"X" entry
    int& vFrenteDeCaixaDescCampEmProm_TipoX_Id;               // -1 = none
    Currency& vFrenteDeCaixaDescCampEmProm_TipoX_Desconto;    // value of the no-charge units
};

// The same fields held by themselves, for a user without the screen.
struct TVendasPromocoesValores {
    int vProd01_PromoId_ULtimo = -1;
    std::vector<int> vProd01_PromoId_List;
    std::string vFrenteDeCaixaDescCampEmProm_Tipo;
    bool vFrenteDeCaixaDescCampEmProm_Tipo_DescUltimoItem = false;
    Currency vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;
    cadastros::TMovi01_DescontoTipo vFrenteDeCaixaDescCampEmProm_TipoX_DescontoTipo = cadastros::tdSemDesc;
    std::string vFrenteDeCaixaDescCampEmProm_TipoX_Produto;
    int vFrenteDeCaixaDescCampEmProm_TipoX_Id = -1;
    Currency vFrenteDeCaixaDescCampEmProm_TipoX_Desconto;
    TVendasPromocoesCampos Campos();
};

// The campaign's types that give the price of the cheapest qualifying item as a discount.
bool DescCampEmProm_TipoDescUltimoItem(const std::string& pTipo);
// The campaign id named by the store parameter of the station's store; -1 when empty or not a number.
int DescCampEmProm_Id();

class TFrmVendasPromocoes {
public:
    TFrmVendasPromocoes(TFrmVendasTabelas& pTabelas, TCupomFiscal& pCupom, TVendasPromocoesCampos pCampos);
    ~TFrmVendasPromocoes();
    TFrmVendasPromocoes(const TFrmVendasPromocoes&) = delete;
    TFrmVendasPromocoes& operator=(const TFrmVendasPromocoes&) = delete;

    // The store's campaign when in force (Id, Descricao, DataIni, DataFim, Tipo, lkTipo_DescUltimoItem) and its
    // steps (the screen's cdsFrenteDeCaixaDescCampEmPromDesc).
    TVirtualTable cdsFrenteDeCaixaDescCampEmProm;
    TVirtualTable& cdsFrenteDeCaixaDescCampEmPromDesc;

    // Loads the store's campaign, once per screen.
    void DescCampEmPromCarregar();
    void cdsFrenteDeCaixaDescCampEmPromBeforePost(TDataSet& pDataSet);
    // The steps of the current promotion in view ("1<>1" without one).
    void cdsProd01_PromoDescFilterDefault();
    // Forgets the promotions met, at the screen's creation and close.
    void cdsProd01_PromoLimpar();
    // A new sale: no promotion met, no running quantity, no type-"X" entry, no discount.
    void Inicializar();

    // The step's DescPerc the quantity reaches in a promotion in force that is not of type "X"; 0 otherwise. A
    // promotion met for the first time is read with its steps.
    Currency PromocaoDescPercObter(int pPromoId, Currency pQtdade);
    // Adds the quantity to the promotion's running total and takes the step reached.
    void PromocaoQtdeAcumular(int pPromoId, Currency pQtdade);
    // The stepped promotion of one id after a quantity change: every line of it re-priced; true.
    bool PromocaoEscalonadaAplicar(cadastros::TMovi01_DescontoTipo& pDescontoTipo, int pPromoId, Currency pQtdade);
    // The whole-coupon pass: type-"X" discount, cheapest-item campaign, campaign percentages; true.
    bool CupomPromocoesAplicar(cadastros::TMovi01_DescontoTipo& pDescontoTipo, const std::string& pCodProd,
                               Currency pQtdade, int pPromoId, const std::string& pNumero);

    // A benefit-program consultation was made for the sale: the promotions leave its prices alone.
    static bool ConvenioConsultaFeita();

private:
    bool PromocaoTipoX(int pPromoId);
    Currency TipoXDesconto(int pPromoId);
    void CampanhaDescUltimoItem();
    void CampanhaPorLinha();
    double CampanhaTotalPromocao();
    void LinhaPrecoDefinir(TCupomLinha& pLinha, Currency pPreco);

    TFrmVendasTabelas& m_t;
    TCupomFiscal& m_cupom;
    TVendasPromocoesCampos m_c;
    int m_observador = 0;
};

} // namespace vendas
