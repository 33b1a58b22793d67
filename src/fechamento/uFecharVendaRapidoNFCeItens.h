// uFecharVendaRapidoNFCeItens.h - the items of a quick-closed sale's NFC-e: each sold line's codes, prices, its
// share of the sale's discount, exchange, freight and surcharge (exact to the cent, the last line taking what is
// left), its ICMS, FCP, PIS, COFINS and IBS/CBS, written back to its own MOVI01 row in the sale transaction.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/sistema/Currency.h"
#include <string>
#include <vector>

namespace fechamento {

// What the document builder prepares before the items.
struct TNFCeRapidoItensEntrada {
    std::string Pedido;           // FPedido
    std::string Loja;             // the station's store; empty: vCfg_LOJA
    std::string UFLoja;           // the store's UF
    std::string Area;             // vTmpArea
    bool ClienteIsento = false;   // Lbl_IE is exactly "ISENTO"
    Currency DescontoVenda;       // sale discount: positive parts of discount, exchange credit, marketing
    Currency TotalTrocas;         // exchange total (type "5" rows with TROCANODESCONTO), else 0
    Currency TotalItens;          // items value
    Currency Frete;               // freight pool
    Currency Acrescimo;           // surcharge pool (minus a negative discount)
    int LinhasNormais = 0;        // TotalDaQtLnSoNormal
    int LinhasContadas = 0;       // TotalDaQtLnSoPromo + TotalDaQtLnSoNormal - TotalDaQtLnBrinde
    Currency BaseNormal;          // TotalDoCupomSoNormal + exchange total
    Currency BaseCupom;           // TotalDoCupom + exchange total
};

// The sums of the items' values as the XML writes them (for the document's totals).
struct TNFCeRapidoItensTotais {
    Currency vBC, vICMS, vBCST, vST, vProd, vDesc, vFrete, vSeg, vOutro, vPIS, vCOFINS, vTotTrib, vFCP, vFCPST;
    Currency vBCIBSCBS, vIBSUF, vIBSMun, vIBS, vCBS;
};

// One sold line's figures, before the document item is made of them.
struct TNFCeRapidoItemValores {
    Currency vProd, Liquido, DescontoItem, AcrescimoItem, Brinde;
    Currency ParteVenda, ParteFrete, ParteAcrescimo;
    Currency vDesc, vOutro;
    std::string Codigo;  // CST (two digits) or CSOSN (three), without origin
    Currency Base, vICMS;
    double Aliquota = 0, Fator = 0;
    Currency BasePisCofins, vPIS, vCOFINS;
    double pPIS = 0, pCOFINS = 0;
};

// The shares of a pool over weights in order, each brought to the cent (a half to even) and never past what is
// left: the line at position pUltima (1-based, at least 1: where the counters say the last line is) takes what
// is left, lines after it nothing; a pUltima past the lines leaves the rest unshared.
std::vector<Currency> NFCeRapido_Ratear(Currency pPool, const std::vector<Currency>& pPesos, Currency pBase,
                                        int pUltima);

// The sale-level discount share of each sold line (gifts get 0), by NaoPermitirDescontoEmPromocao.
std::vector<Currency> NFCeRapido_PartesVenda(const TNFCeRapidoItensEntrada& pEntrada,
                                             const std::vector<TNFCeItem>& pItens, bool pSemDescontoEmPromocao);

// The item pass: fills pNFe.det (numbered from 1) with the sold lines (Tipo "1") of pItens, writes each line's
// CFOP and taxes to its MOVI01 row (Pedido, Loja, Tipo, NroItem) in a step of pTransacao committed with retention
// after the last (inside the document's open step, joined to it: committed with the stored document), and sums
// pTotais. False when a line's write failed or changed no row or more than one (told through pPerguntas, the step
// rolled back or left to the document's step to roll back, pNFe.det up to the line before): the document must not
// be recorded or sent.
bool NFCeRapido_ItensMontar(TIBCTransaction& pTransacao, const TNFCeRapidoItensEntrada& pEntrada,
                            const std::vector<TNFCeItem>& pItens, dfe::TNFe& pNFe, TNFCeRapidoItensTotais& pTotais,
                            core::TPerguntas& pPerguntas);

} // namespace fechamento
