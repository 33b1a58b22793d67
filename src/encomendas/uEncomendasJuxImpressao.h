// uEncomendasJuxImpressao.h - the printouts of a saved order: the print data (header and items) filled from the
// closing screen or read back from the database, the compact text ticket, and the kitchen jobs of a table tab.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include "vendas/uCupomFiscal.h"
#include <string>
#include <utility>
#include <vector>

namespace encomendas {

// ---- The print data (the header record and the item records of the order data module).

// What the closing screen holds of the order just saved.
struct TImpressaoTela {
    std::string Pedido;
    TDateTime Data = 0;  // the business date
    std::string Hora;    // "hh:mm", kept in Cpf as the closing time
    std::string CodForn, Nome, Cpf;  // the CPF label without its punctuation
    std::string Ende, Bairro, Cep, Cidade, Uf, Tele, Tele2, Tele3;
    std::string Vendedor, NomeVend, Transp, NomeRespTecnico;
    std::string Condicao, CondDescr, Tpg, TipoDocDescr, Obsp1;
    Currency Bruto, Desconto, Frete;  // Desconto: the discount plus the marketing discount
};

void ImpressaoCds_Esvaziar(TDataSet& pCdsPedi01, TDataSet& pCdsMovi01);
// Empties both and fills them from the screen and the orders screen's list, one item per row in list order.
void ImpressaoCds_Preencher(const TImpressaoTela& pTela, const std::vector<vendas::TCupomLinha>& pItens,
                            TDataSet& pCdsPedi01, TDataSet& pCdsMovi01);
// Empties both and loads the stored order with its items of tipo 'B'. The discount is read back as the orders
// screen shows it, the stored discount plus the freight (the save keeps the freight inside it), so that a reprint
// totals as the first print did. False (both emptied) when the order is missing or a read failed.
bool ImpressaoCds_Abrir(TIBCQuery& pQuery, const std::string& pPedido, TDataSet& pCdsPedi01,
                        TDataSet& pCdsMovi01);

// ---- The compact text ticket.

// Line width and column widths; a width of 0 drops its column.
struct TCupomLayout {
    int W = 60, Codigo = 8, Refe = 0, Qtdade = 5, Bruto = 0, Desc = 0, Unit = 10, Total = 10, Descricao = 25;
};
// The station has a receipt printer: an ESC/POS driver or a receipt printer of the system.
bool Cupom_TemImpressoraRecibo();
// The installations that ask "Deseja imprimir?" and use the text printer without a receipt printer.
bool Cupom_PerguntaImprimir();
// The layout for the receipt-printer flag and the installation.
TCupomLayout Cupom_Layout(TForm* pForm, bool pFlag);

// What the ticket reads beside the print data.
struct TCupomEntrada {
    bool Flag = false;               // the receipt-printer flag
    bool FormaPagtoVisivel = false;  // the closing screen's payment-form list is shown
    // The installments of the editor, in their order: document description and amount due.
    std::vector<std::pair<std::string, Currency>> Parcelas;
};
// The entries of the ticket (an entry may hold line breaks) for the order in the print data.
std::vector<std::string> Cupom_Linhas(TForm* pForm, TIBCQuery& pQuery, const TCupomEntrada& pEntrada,
                                      const TCupomLayout& pLayout, TDataSet& pCdsPedi01, TDataSet& pCdsMovi01);
// The text-printer form of the ticket: three empty lines, and for the installation QJG the line ESC "m" with the
// whole text between SI and DC2.
std::string Cupom_TextoImpressora(const std::vector<std::string>& pLinhas);
// Prints COPIAS_ORCAMENTO copies: the receipt printer (or, without one and the flag off, the printer of the
// system), else the text printer. False when nothing was printed.
bool Cupom_Imprimir(TForm* pForm, const std::vector<std::string>& pLinhas, bool pFlag);

// ---- The kitchen jobs of a table tab.

struct TComandaTrabalho {
    std::string Fila, Documento, Titulo;  // queue (the article), document identifier, title
    std::vector<std::string> Linhas;
};
// One job per article of the rows not yet stored with the tab (empty DB column), articles in order of first
// appearance. pAgora stamps the document identifiers.
std::vector<TComandaTrabalho> Comanda_Trabalhos(TForm* pForm, const std::vector<vendas::TCupomLinha>& pLinhas,
                                                const std::string& pPedido, const std::string& pNumNota,
                                                const std::string& pVend01Nome, TDateTime pAgora);
// A queue name fit to become the agent's folder: not empty, no path separator, no "..".
bool Comanda_FilaValida(const std::string& pFila);
// Hands the jobs to the print-queue agent in order; stops at the first one refused (a hostile queue name or a
// job the agent's folder did not take). False then, with nothing sent after it.
bool Comanda_Enviar(TComponent* pDono, const std::vector<TComandaTrabalho>& pTrabalhos);

} // namespace encomendas
