// uEPharmaArquivos.h - the fixed-width texts the system and the ePharma plug-in exchange: the query (function
// 04), the sale (03) and the day closing (10, detail 20), and the answers to them. Plain functions over values;
// the module (uDmEPharmaWeb) moves the files.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <cstdint>
#include <string>
#include <vector>

namespace farmacia {

// The operations, each its file: the name followed by ".Txt".
enum TePharma_Transasao { ePhConsulta04, ePhVenda03, ePhFechamento10_20 };

// The request's number as sent: the right-most 4 digits, left-padded with "0" (12345 -> "2345", 7 -> "0007").
std::string EPharma_Seq(int64_t pSequencia);
// Whole cents of an amount (truncated), left-padded with "0" to pLargura; a negative amount counts as 0.
std::string EPharma_Centavos(Currency pValor, int pLargura);
// The authorisation typed, left-padded with "0" to 12.
std::string EPharma_Autorizacao(const std::string& pAutorizacao);

// An item of a query answer; the sale request sends it back.
struct TEPharmaItem {
    std::string Ean;            // as the answer gives it (13)
    int Qtdade = 0;
    Currency PrecoBruto;
    Currency VlRecolherAVista;  // what the customer pays
    Currency DescPerc;          // hundredths in the answer; kept, not used
    Currency ParteDoPrograma;
    Currency PrecoLiquido;      // customer's amount + the program's part
    Currency Desconto;          // gross - net
    std::string Rejeicao;
    std::string Cat_Cod;
    // Filled from the store's register when the items are turned into rows.
    std::string CodProd, Numero, Descricao;
};

// "<seq>04<authorisation 12>1": 19 characters.
std::string EPharma_Consulta04(const std::string& pSeq, const std::string& pAutorizacao);

// The sale's header values.
struct TEPharmaVenda {
    std::string Seq;
    std::string NumPdv;       // the cash-desk number; ignored with an NFC-e key
    std::string NumCupom;     // the fiscal coupon; ignored with an NFC-e key
    std::string Autorizacao;
    char TipoEstacao = ' ';   // EPharma_TipoEstacao
    std::string NFCe_Chave;   // trimmed; empty for none
};
// The station kind of the sale: blank for a driving-school business, "1" fiscal printer, "2" NFC-e, "3" SAT,
// else blank.
char EPharma_TipoEstacao(bool pAutoEscola, bool pImpressoraFiscal, bool pNFCe, bool pSAT);
// The header line (74 characters) and one line (78) per item with quantity and net price of the query.
std::vector<std::string> EPharma_Venda03(const TEPharmaVenda& pVenda, const std::vector<TEPharmaItem>& pItens);
// "<seq>1020": 8 characters.
std::string EPharma_Fechamento10_20(const std::string& pSeq);

// The answer variables; Limpar empties them, the validity becoming the current year and month "YYMM".
struct TEPharmaResposta {
    bool vRespErro = false;
    std::string vRespMsg;
    double vRespLotSaldo = 0;
    std::string vRespNumTrans, vRespNSU, vRespLotValSal;
    std::vector<std::string> vComprovanteTexto;
    std::vector<TEPharmaItem> vItens;  // the query's items with a quantity

    void Limpar(TDateTime pAgora);
};

// Why a reading failed: the text and the size of its box.
struct TEPharmaFalha {
    std::string Mensagem;
    core::TCaixa Caixa = core::cCaixaPadrao;
};

// One header line checked against the request: "OK" in positions 7-8 (else its message, 350 x 220, or the
// generic one), then the sequence, then the function. False with the reason.
bool EPharma_CabecalhoConferir(const std::string& pLinha, const std::string& pSeq, const std::string& pFuncao,
                               TEPharmaFalha& pFalha);

// Reads the answer of the operation into pResposta (cleared first, with pAgora): every header checked (the
// first line; every non-blank line of a closing), the query's balance, NSU, validity and items, the sale's
// transaction number, NSU and receipt. A quantity or amount that is not a number fails the reading with its
// message; a query without an item of quantity above 0 fails with the portal's message. False, vRespErro
// set, with the reason.
bool EPharma_RespostaLer(TePharma_Transasao pOperacao, const std::vector<std::string>& pLinhas,
                         const std::string& pSeq, TDateTime pAgora, TEPharmaResposta& pResposta,
                         TEPharmaFalha& pFalha);

// The function code of the operation: "04", "03", "10".
std::string EPharma_Funcao(TePharma_Transasao pOperacao);

// The authorisation typed on the screen, spaces removed; false when nothing but digits is left (empty,
// blanks, or another character).
bool EPharma_AutorizacaoConferir(const std::string& pTexto, std::string& pAutorizacao);

} // namespace farmacia
