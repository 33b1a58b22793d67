// uArqAutoSave.h - the open-sale recovery files of the pre-sale and sales screens: every item that reaches the
// coupon list is mirrored at once into a text file of the station, and a run that stopped in the middle of a sale
// rebuilds the list from it the next time the sales screen is shown.
//
// One line per record, fields split by "|", each field "name:=value" with the station's number format:
//   Ini|Data:=<today>|Hora:=<now>
//   Pedi01|Pedido:=<order>|Data:=<business date>
//   Movi01|Codigo:=...|Descr:=...|...   one per item, in list order
// Values are written as they are (no quoting); the file is read back only on the station that wrote it.
#pragma once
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

// The kind's file: the sales work folder (created when missing) + "\AutoSave_PreVenda[<CNPJ>].Txt" or
// "\AutoSave_FrenteDeCaixa[<CNPJ>].Txt", the CNPJ of the station's store. Always true.
bool ArqAutoSave_NomeArquivo(TFrenteDeCaixa_ArqAutoSave_File pArquivo, std::string& pNome);

// Whether the kind's file is in use: not for the company profile QOX, not while the multi-instance marker
// exists (a second copy could write the same file), and the sales-screen file not in pre-sale mode (the items
// go to MOVI01 at once there).
bool ArqAutoSave_Ativo(TFrenteDeCaixa_ArqAutoSave_File pArquivo);

// Sets the two waiting flags from the disk; once after each login. Profile QOX: both true.
void ArqAutoSave_VerificarArquivos();

// Every operation below answers true at once, touching nothing, while the kind's file is not in use.

// Deletes the file (retrying until it is gone), unless it waits to be restored.
bool ArqAutoSave_Limpar(TFrenteDeCaixa_ArqAutoSave_File pArquivo);
// Clears, then writes the "Ini" line as the whole new file; a write failure shows its box and ends the
// program. A waiting file is never overwritten.
bool ArqAutoSave_Iniciar(TFrenteDeCaixa_ArqAutoSave_File pArquivo);
// Appends the "Pedi01" line (pPedido empty for a counter sale numbered at closing). Errors are raised.
bool ArqAutoSave_Pedi01Adicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const std::string& pPedido,
                                 TDateTime pData);
// Appends the item's "Movi01" line when the file exists and is not waiting. Errors are raised.
bool ArqAutoSave_Movi01Adicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const TArqAutoSaveMovi01& pItem);
// Removes the line of the item at pItem (from 1, in list order): line pItem + 2 of the file, after "Ini" and
// "Pedi01"; when the file exists, and never for the company profile WQY. pCodigo is not used. A line that is
// not there, or a disk error, is raised.
bool ArqAutoSave_Movi01Excluir(TFrenteDeCaixa_ArqAutoSave_File pArquivo, int pItem, const std::string& pCodigo);

// Rewrites the line of the item at pPosicao (from 1, in list order) with the item's values now: a row that took
// in another item's quantity. When the file exists and is not waiting.
bool ArqAutoSave_Movi01Alterar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, int pPosicao, const TArqAutoSaveMovi01& pItem);
// Puts the item lines into the list's new order after a sort: pOrdem[i] is the former position (from 1) of the
// item now at position i + 1. When the file exists and is not waiting.
bool ArqAutoSave_Movi01Reordenar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const std::vector<int>& pOrdem);

// Rebuilds the sale from a waiting file: pAdicionar gets each item in file order (the sales screen adds it to
// the coupon list in its loading mode, which writes nothing while the flag is on), then pDepois refreshes the
// screen, and the waiting flag goes off. False when nothing was waiting; true when it ran (also with the file
// gone) or the file is not in use. A file that cannot be read is raised, the flag left on.
bool RestaurarVendaAutoSave(TFrenteDeCaixa_ArqAutoSave_File pArquivo,
                            const std::function<void(const TArqAutoSaveMovi01&)>& pAdicionar,
                            const std::function<void()>& pDepois);

// The "Movi01" line of the item, and the item of a line (the fields it does not carry empty or 0).
std::string ArqAutoSave_Movi01Linha(const TArqAutoSaveMovi01& pItem);
TArqAutoSaveMovi01 ArqAutoSave_Movi01Ler(const std::string& pLinha);

} // namespace vendas
