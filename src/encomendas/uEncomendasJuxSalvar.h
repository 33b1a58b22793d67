// uEncomendasJuxSalvar.h - the save of a closed order: header, installments, items and the closing statements in one
// transaction, with the automatic retries and the question after them. No widget: the closing screen reads its
// controls into TEncomendaSalvarEntrada, calls PedidoSalvar and shows the answer.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "vendas/uCupomFiscal.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace encomendas {

// The CFOP of an item: operation code, optional mark, CST, store state, customer state (empty counts as another).
std::string CfopDefinir(const std::string& pOperacao, const std::string& pMarca, const std::string& pCst,
                        const std::string& pUfLoja, const std::string& pUfCliente);

// One proposed installment of a condition.
struct TEncomendaParcela {
    std::string Parcela;  // "001", "002" ...
    TDateTime Vencimento = 0;
    Currency Valor;
    bool Paga = false;    // due on the business date: written as paid that day
};

// pTotal in the condition's installments: PAGTO (above 16, the several-forms 99, and 0 give one), equal shares to
// cents with the last one taking the rest, due on the business date plus the condition's day offsets INT1...
std::vector<TEncomendaParcela> Parcelas_DaCondicao(Currency pTotal, int pPagto, const std::array<int, 16>& pDias,
                                                   TDateTime pHoje);

// A RECE01 row as the order's writers insert it.
struct TEncomendaRece01 {
    std::string Pedido, Parcela, Loja, Banco, CodClie, TipoDoc, Documento, Usuario;
    int TpDoc = 0;
    TDateTime Data = 0, Vencimento = 0;
    Currency Valor;
};
// Inserts the row in the query's transaction (paid when due on its own date); false when it failed (nothing shown
// beyond the SQL routine's rule, the program never ends).
bool Rece01_Inserir(TIBCQuery& pSql, const TEncomendaRece01& pRow);

// An item of the orders screen's list, with what the screen recorded when it was entered.
struct TEncomendaSalvarItem {
    vendas::TCupomLinha Linha;
    Currency Estoque;                  // the stock seen at entry (MOVI01.Custo)
    std::string CodUsr_EstAut;         // who let it be sold beyond the stock
    std::string DescontoTipo;          // the kind as written (letter, promotion id and tier, or "k:" kit)
    TDateTime PromoIni = 0, PromoFim = 0;
};

// A row of the rental screen's item table.
struct TEncomendaSalvarLocacaoItem {
    std::string CodProd, Numero, Ambiente;
    Currency Qtdade, QtdadeDevolvida, Preco_Bruto, PCusto, Preco;
};

// The payment condition chosen (COND01 row) and the payment document (TIPO_DOC row).
struct TEncomendaCondicao {
    std::string Condicao;
    int Pagto = 1;
    std::array<int, 16> Dias{};
    Currency PercComis;
};

// What the installments editor writes when the closing hands the order to it.
struct TEncomendaParcelasEntrada {
    std::string Pedido, CodClie, Loja, Banco, Usuario, TipoDoc;
    int TpDoc = 0;
    Currency Bruto, Desconto;
    TEncomendaCondicao Condicao;
    TDateTime Hoje = 0;
};

// Every value the save reads, as the closing screen holds it at OK.
struct TEncomendaSalvarEntrada {
    std::string TipoTela;          // "Encomenda", "LocacaoReserva", "LocacaoDevolucao"
    std::string Pedido;            // empty for a new order; after a header, the order's number
    std::string PedidoOrigem;      // a return: the rental order
    std::string UnificarPedido;    // an order merged into this one
    bool PedirAutorizacao = false; // discounts await a remote authorisation
    std::string Vendedor, CodForn, CodUsuarioDesconto, RespTecnico, NumNota, ObsOrcamento, Obsp1;
    std::string Loja, CodArea, Banco, Operador, UfLoja, UfCliente;
    std::string Versao, ModoPrograma;   // "1.2.3.0", "7Kd"
    std::string TipoDoc;
    int TpDoc = 0;
    TEncomendaCondicao Condicao;
    Currency Bruto, BrutoComDiariaMaisTaxas, Desconto, DescontoMarketing, Frete, TotalLiquido, EdDesconto;
    TDateTime Hoje = 0, Agora = 0;
    TDateTime Dta_Proc = 0, Dta_Producao = 0;
    int Entr_QtDiaria = 0;
    Currency Entr_Km, Entr_Taxa_Entrega;
    std::string Entr_Endereco, Entr_Contato, Entr_Fone;
    int CliePromoId = -1;
    int TipoComissao = 0;            // Venda_TipoComissao
    bool FechamentoRapido = false;   // FrenteDeCaixaFechamentoRapido: no installment
    bool TelaSimplificada = false;   // Venda_HabilitarTelaSimplificada: no installment
    bool ParcelasNoEditor = false;   // TpNegAutoEscola or frmEncomendasFechaInfParc
    bool ItensDaLista = true;        // the orders screen exists: items from its list, else the rental table
    std::vector<TEncomendaSalvarItem> Itens;
    std::vector<TEncomendaSalvarLocacaoItem> ItensLocacao;
    // The installments editor (13.141's Parcelas_Gravar) in the save's transaction; raises EAbort when given up.
    std::function<bool(TIBCQuery& pSql, const TEncomendaParcelasEntrada& pParcelas)> ParcelasEditor;
};

// What the save reads of the database before it starts: the company's bank account and sale area (PARAM01), the
// store's state (LOJA01), the condition's installments, offsets and commission (COND01, in the company's area
// first) and the payment document's kind (TIPO_DOC). False when a read failed (the SQL routine said why).
bool PedidoSalvar_Complementar(TIBCQuery& pQuery, TEncomendaSalvarEntrada& pEntrada);

// The sale-rating request once the order is saved: with the station's device in use and not rated at the till
// (MobileAvaliador_Local 0), the order sent to it; a device not reached is told. Never changes the save's outcome.
void EncomendaAvaliacao_Pedir(core::TPerguntas& pPerguntas, const std::string& pPedido,
                              const std::string& pClienteNome, Currency pValorLiquido,
                              const std::string& pVendedorNome);

// The header values worked out before the header is written.
struct TEncomendaCabecalhoPreparado {
    std::string Tipo, CodAces, Hora;
    Currency Desconto, Frete, DescontoLiquido, Percentual, PComissao, VComissao;
    bool Novo = false;
};

struct TEncomendaSalvarResultado {
    bool Gravado = false;
    bool Cancelar = false;   // the header raised: its message was shown, the screen closes with Cancel
    std::string Pedido;
};

class TEncomendaSalvar {
public:
    TEncomendaSalvar(TIBCConnection& pBanco, TEncomendaSalvarEntrada& pEntrada, core::TPerguntas& pPerguntas);

    // One save attempt and its retries (OK passes 5): five attempts 5 s apart, then the question; the order saved
    // once whatever answer the commit lost.
    TEncomendaSalvarResultado PedidoSalvar(int pTentativas);

    // Header values; false (with Sql_UltimoErro) when the seller's commission could not be read.
    bool CabecalhoPreparar(TIBCQuery& pQuery, TEncomendaCabecalhoPreparado& pCab);

    // Steps inside the attempt's transaction: true = written.
    bool PedidoGravarPartes(TIBCTransaction& pTr, TIBCQuery& pSql);
    bool CabecalhoGravar(TIBCTransaction& pTr, TIBCQuery& pSql);
    bool ParcelasGravar(TIBCQuery& pSql);
    bool Rece01GravarPelaCondicao(TIBCQuery& pSql);
    bool ItensGravar(TIBCQuery& pSql);
    bool ItensGravarDaLista(TIBCQuery& pSql);
    bool ItensGravarDaTabela(TIBCQuery& pSql);
    bool Movi01ComissaoGravar(TIBCQuery& pSql, const std::string& pTipo, const std::string& pCodProd,
                              const std::string& pNumero);
    bool Movi01ImpostosGravar(TIBCQuery& pSql, const std::string& pTipo, const std::string& pCodProd,
                              const std::string& pNumero);
    bool PedidoFinalizar(TIBCQuery& pSql);

    // After a commit whose answer was lost: the order read back by its number (with the values just written);
    // pSabido false when the database could not be asked.
    bool PedidoConferir(bool& pSabido);

    // Called between the steps with the wait window's text ("Salvando [Gravando]" ...).
    std::function<void(const std::string&)> Aguarde;

private:
    enum class TTentativa { Gravado, Falhou, Cancelar, Abortada };
    TTentativa Tentar();

    TIBCConnection& m_banco;
    TEncomendaSalvarEntrada& m_e;
    core::TPerguntas& m_perguntas;
    TEncomendaCabecalhoPreparado m_cab;
    bool m_numeroIncerto = false;  // a new order's number whose commit answer was lost and could not be asked
};

} // namespace encomendas
