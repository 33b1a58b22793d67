// uCupomEntrada.h - one row as it enters the coupon list of the sales screen: what the item-adding step, an order
// brought onto the screen, a benefit program's import and the voucher sale hand to CupomFiscal_AddListView.
#pragma once
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "plataforma/sistema/Currency.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendasProduto.h"
#include <string>

namespace vendas {

// The product's own texts (the description before the reference is put in front, the unit's code before its short
// text); the row's code carries its markers. The adding step writes back the kind, the price after the promotion
// pass and the lot and prescription data of a lot chosen on the way.
struct TCupomEntrada {
    cadastros::TMovi01_DescontoTipo DescontoTipo = cadastros::tdSemDesc;
    std::string Codigo, Descr, Refe, Un, Ncm, NcmCest, Ean, SitTrib;
    double ProdIcm = 0, Icmi = 0, IcmReducao = 0;
    Currency Qtdade, Preco, Venda, Promocao;
    int PromoId = -1;
    Currency Custo;
    double DescProdMax = 0;  // the largest discount as a fraction
    double ConvQt = 0, ConvPmc = 0;
    Currency ConvPrecoLiq, ConvPrecoARecNaLoja;
    double ConvDescPerc = 0;
    std::string ControlarLote, IdLote, Prescritor, Cid, NNotifMed, DPrescrMed, UsoProlongado;
    double QtEmb = 0;
    Currency VendaAtacado;
    std::string PedidoTroca;
    double NcmTaxaFcp = 0;
    // A row that already carries its price (an order loaded, a program's import): no promotion pass.
    bool SemPromocoes = false;
    std::string Artigo, DB, ProdPai, CodArtigo;
};

// The list's line for the entry: pUnTexto the unit's short text, the reference in front of the description when
// pDescricaoComRefe and the product has one, "X" in the promotion column when the price is the promotion's, a kit's
// kind followed by its code. The bonus value and a lot chosen on the way are the screen's to add.
TCupomLinha CupomEntrada_Linha(const TCupomEntrada& pEntrada, const std::string& pUnTexto, bool pDescricaoComRefe,
                               const std::string& pAmbiente);

// The entry of the product the field resolved: its texts, tax data, promotion id, lot control, wholesale pack and
// price, and article; the row's code, kind, quantity, prices and lot are the caller's.
TCupomEntrada CupomEntrada_DoProduto(const TVendasProduto& pProduto);

// A line of the recovery file as it enters the list again: its price stands, no promotion pass, no barcode.
TCupomEntrada CupomEntrada_DoArquivo(const TArqAutoSaveMovi01& pLinha);

} // namespace vendas
