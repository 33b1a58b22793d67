// uArqAutoSave.h - the open-sale recovery files of the pre-sale and sales screens: every item that reaches the
// coupon list is mirrored at once into a text file of the station, and a run that stopped in the middle of a sale
// rebuilds the list from it the next time the sales screen is shown.
//
// One line per record, fields split by "|", each field "name:=value" with the station's number format:
//   Ini|Data:=<today>|Hora:=<now>
//   Pedi01|Pedido:=<order>|Data:=<business date>
//   Movi01|Codigo:=...|Descr:=...|...   one per item, in list order
//   Rece01|NroItem:=...|...              one per payment of the quick closing screen
//   Gravacao|Pedido:=...|Loja:=...|Operador:=...   the number a save drew, noted before its commit
// Values are written as they are (no quoting), numbers with a decimal comma and dates as dd/mm/yyyy whatever the
// station's settings; the file lies under the work root, readable by its owner only.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

namespace vendas {

enum TFrenteDeCaixa_ArqAutoSave_File { tFilePreVenda = 0, tFileFrenteDeCaixa = 1 };

// True while a file left by an earlier run waits to be restored; nothing is written to that kind's file
// meanwhile.
extern bool vArqAutoSave_PreVendaPendente;
extern bool vArqAutoSave_FrenteDeCaixaPendente;

// One item of the coupon list as its "Movi01" line keeps it, with the values it had when it was added.
struct TArqAutoSaveMovi01 {
    std::string Codigo;  // item code as the coupon list shows it
    std::string Descr;
    std::string Un;
    double Qt = 0;
    Currency Preco;       // unit price charged, with the installation's price decimals
    Currency PrecoTotal;  // written only: the list computes it again
    Currency Prod01_Venda;
    Currency Prod01_Promocao;
    Currency PCusto;
    Currency DescProdMax;
    std::string Ambiente;
    std::string Ncm;
    std::string EAN;  // written only: a restored item has no barcode
    Currency Prod01_ProdIcm;
    Currency Prod01_Icmi;
    std::string Prod01_SitTrib;
    Currency Prod01_IcmReducao;
    Currency ConvQtdade;
    Currency ConvPmc;
    Currency ConvPrecoLiq;
    Currency ConvDescPerc;
    Currency ConvPrecoARecNaLoja;
    std::string Prod01_Refe;
    std::string Prod01_ControlarLote;
    std::string IdLote;
    double QtEmb = 0;
    double VendaAtacado = 0;
    std::string Prod01NcmCest;
    Currency Prod01NcmTaxa_Fcp;
    std::string Prescritor;
    std::string Cid;
    std::string NNotifMed;
    std::string DPrescrMed;
    std::string UsoProlongado;
    std::string PedidoTroca;
    std::string DescontoTipo;  // its first letter is the kind (cadastros::Movi01_StrToDescontoTipo)
    std::string Prod01_Artigo;
    std::string Prod01Pai;
};

// One payment row of the quick closing screen as its "Rece01" line keeps it.
struct TArqAutoSaveRece01 {
    int NroItem = 0;
    std::string PgtoCodigo;
    std::string PgtoDescricao;
    int lkIdOrder = 0;
    std::string lkTipoDocCodigo;
    std::string lkTipoDocDescricao;
    // The fields' texts: empty while the payment document leaves them null.
    std::string lkTipoDocTpDoc;
    std::string lkTipoCartao;
    Currency Valor;
    Currency ValorComDesc;
    Currency ValorCancel;
    int QtParcelas = 0;
    std::string NSU;
    std::string NrCartao;  // written masked: only its last four digits show
    std::string Rede;
    std::string CredenciadoraCNPJ;
    std::string TefCupomCliente;  // line breaks written as "\n"
    std::string TefCupomLoja;
    bool StsCancel = false;
    bool StsConfir = false;
    bool StsPend = false;
};

// The kind's file: the sales work folder (created when missing) + "\AutoSave_PreVenda[<CNPJ>].Txt" or
// "\AutoSave_FrenteDeCaixa[<CNPJ>].Txt", the CNPJ of the station's store. Always true.
bool ArqAutoSave_NomeArquivo(TFrenteDeCaixa_ArqAutoSave_File pArquivo, std::string& pNome);

// Whether the kind's file is in use: not for the company profile QOX, the sales-screen file not in pre-sale mode
// (the items go to MOVI01 at once there), and only in the copy of the program that holds the file's lock (the
// instance marker lets a second copy start: the first one to ask keeps the file for its run).
bool ArqAutoSave_Ativo(TFrenteDeCaixa_ArqAutoSave_File pArquivo);
// Lets go of the locks taken (before their folder goes); the next ask takes them again.
void ArqAutoSave_TravasLiberar();

// Sets the two waiting flags from the disk; once after each login. Profile QOX: both true.
void ArqAutoSave_VerificarArquivos();

// Every operation below answers true at once, touching nothing, while the kind's file is not in use.

// Empties the reopened-payment table, then deletes the file (retrying until it is gone) unless it waits to be
// restored.
bool ArqAutoSave_Limpar(TFrenteDeCaixa_ArqAutoSave_File pArquivo);
// Clears, then writes the "Ini" line as the whole new file; a write failure shows its box and ends the
// program. A waiting file is never overwritten.
bool ArqAutoSave_Iniciar(TFrenteDeCaixa_ArqAutoSave_File pArquivo);
// Appends the "Pedi01" line (pPedido empty for a counter sale numbered at closing). Errors are raised.
bool ArqAutoSave_Pedi01Adicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const std::string& pPedido,
                                 TDateTime pData);
// Appends the item's "Movi01" line when the file exists and is not waiting. Errors are raised.
bool ArqAutoSave_Movi01Adicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const TArqAutoSaveMovi01& pItem);
// Removes the line of the item at pItem (from 1, in list order): the pItem-th "Movi01" line, line pItem + 2
// after "Ini" and "Pedi01"; when the file exists and is not waiting. pCodigo is not used. An item the file does
// not have, or a disk error, is raised.
bool ArqAutoSave_Movi01Excluir(TFrenteDeCaixa_ArqAutoSave_File pArquivo, int pItem, const std::string& pCodigo);

// Rewrites the line of the item at pPosicao (from 1, in list order) with the item's values now: a row that took
// in another item's quantity. When the file exists and is not waiting.
bool ArqAutoSave_Movi01Alterar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, int pPosicao, const TArqAutoSaveMovi01& pItem);
// Puts the item lines into the list's new order after a sort: pOrdem[i] is the former position (from 1) of the
// item now at position i + 1. When the file exists and is not waiting. An order that is not one of the file's
// item lines is raised, the file left as it was.
bool ArqAutoSave_Movi01Reordenar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const std::vector<int>& pOrdem);

// Appends the payment's "Rece01" line when the file exists and is not waiting. Errors are raised.
bool ArqAutoSave_Rece01Adicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const TArqAutoSaveRece01& pPagamento);
// Removes the line of payment row pNroItem (a cancelled payment) when the file exists and is not waiting; true
// also when no line has that number (a row cancelled before is posted again).
bool ArqAutoSave_Rece01Excluir(TFrenteDeCaixa_ArqAutoSave_File pArquivo, int pNroItem);

// The quick closing screen's reopened-payment table: the screen sets it while it exists, and a restore fills it
// with the payments of the interrupted sale. Null: no payment is restored.
void ArqAutoSave_Rece01ReopenDefinir(TVirtualTable* pTabela);
TVirtualTable* ArqAutoSave_Rece01Reopen();
// The fields of a payment row that its line keeps (those of TArqAutoSaveRece01), in the payment table's order.
std::vector<TFieldDef> ArqAutoSave_Rece01Campos();
// Gives the table those fields and opens it empty.
void ArqAutoSave_Rece01ReopenCriar(TVirtualTable& pTabela);

// Notes the order number a save drew for the sale, with the store and the operator, before the save commits:
// a run stopped between the commit and the clear then finds the sale saved instead of restoring it. When the file
// exists and is not waiting. Errors are raised (the save then does not commit).
bool ArqAutoSave_GravacaoAdicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const std::string& pPedido,
                                   const std::string& pLoja, int pOperador);

// Puts pItens in place of every item line, where the first of them stood, keeping the other lines (the
// payments of a closing that was left): the list after its rows were joined again.
bool ArqAutoSave_Movi01Substituir(TFrenteDeCaixa_ArqAutoSave_File pArquivo,
                                 const std::vector<TArqAutoSaveMovi01>& pItens);

// Rebuilds the sale from a waiting file: pAdicionar gets each item in file order (the sales screen adds it to
// the coupon list in its loading mode, which writes nothing while the flag is on), each payment goes to the
// reopened-payment table numbered 1, 2, 3 ... as its line is renumbered, then pDepois refreshes the screen, and
// the waiting flag goes off. False when nothing was waiting; true when it ran (also with the file gone) or the
// file is not in use. A line that cannot be read ends the restore there: the file is rewritten with what was
// restored, the flag goes off, pDepois runs, and the error is raised. A file that cannot be read at all is
// raised, the flag left on.
// A sale whose noted order is in PEDI01 (the save committed before the run stopped) is not restored: the file is
// deleted, the flag goes off, pJaGravada (when given) gets the order number, and the result is true without
// pAdicionar or pDepois running. A lookup the database cannot answer is raised, the flag left on.
bool RestaurarVendaAutoSave(TFrenteDeCaixa_ArqAutoSave_File pArquivo,
                            const std::function<void(const TArqAutoSaveMovi01&)>& pAdicionar,
                            const std::function<void()>& pDepois, std::string* pJaGravada = nullptr);

// The cashier's text for a sale found saved at the restore.
std::string ArqAutoSave_JaGravadaTexto(const std::string& pPedido);

// The "Movi01" line of the item, and the item of a line (the fields it does not carry empty or 0). A text
// value ends at a "|" or ":=" it held; no value stands in for another field.
std::string ArqAutoSave_Movi01Linha(const TArqAutoSaveMovi01& pItem);
TArqAutoSaveMovi01 ArqAutoSave_Movi01Ler(const std::string& pLinha);
// The same for a payment; reading raises EConvertError for an integer that is empty or not a number (the two
// document fields may be empty) and an amount that is not a number.
std::string ArqAutoSave_Rece01Linha(const TArqAutoSaveRece01& pPagamento);
TArqAutoSaveRece01 ArqAutoSave_Rece01Ler(const std::string& pLinha);

} // namespace vendas
