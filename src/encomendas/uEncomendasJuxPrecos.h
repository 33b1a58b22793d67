// uEncomendasJuxPrecos.h - the price rules the orders screen applies to a product being entered: the base price of
// the screen kind, the promotion price in force and whether it is taken, the largest discount allowed. The
// wholesale price, the quantity tiers and the payment preview are the sales screen's routines, which the screen
// calls. No widget and no database.
#pragma once
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>

namespace encomendas {

// The cost on the rental kinds ("LocacaoLocacao", "LocacaoReserva"), else the sale price.
Currency EncomendaPreco_Base(const std::string& pTipoTela, Currency pVenda, Currency pCusto);

// The promotion price in force: none on a reservation; with pEntreDatas only on the days of its period (both ends
// in), and then pRegistrar says that the dated promotion is to be recorded; without it whatever the dates.
Currency EncomendaPreco_Promocao(const std::string& pTipoTela, bool pEntreDatas, Currency pPromocao, TDateTime pHoje,
                                 TDateTime pIni, TDateTime pFim, bool& pRegistrar);

// The price with the promotion taken (kind tdPromocao) when the station sells at promotion prices and there is one.
Currency EncomendaPreco_PromocaoAplicar(bool pPromocaoPdv, cadastros::TMovi01_DescontoTipo& pTipo, Currency pPromocao,
                                        Currency pPreco);

// The largest discount of the row: the product's outside its promotion period, none inside it.
double EncomendaPreco_DescProdMax(double pFracao, TDateTime pHoje, TDateTime pIni, TDateTime pFim);

// A gift's row (its key ends in "b"): the quantity tiers leave its price of 0.
bool EncomendaPreco_Brinde(const std::string& pCodigo);

} // namespace encomendas
