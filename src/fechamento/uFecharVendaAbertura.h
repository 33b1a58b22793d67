// uFecharVendaAbertura.h - what the sale-closing screen prepares when it opens: the screen kinds, the payment
// documents it offers by the benefit program consulted for the sale, the panels by kind and profile, and the
// seller, customer, condition and document it starts with. No widget: the form reads the answers and shows them.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include <string>
#include <vector>

namespace fechamento {

// The screen kinds (pForm_TipoTela) that the callers set.
inline constexpr const char* cTipoTela_VendaFrenteCaixa = "VendaFrenteCaixa";
inline constexpr const char* cTipoTela_VendaManual = "VendaManual";
inline constexpr const char* cTipoTela_Encomenda = "Encomenda";
inline constexpr const char* cTipoTela_Orcamento = "Orcamento";
inline constexpr const char* cTipoTela_LocacaoReserva = "LocacaoReserva";
inline constexpr const char* cTipoTela_LocacaoLocacao = "LocacaoLocacao";
inline constexpr const char* cTipoTela_LocacaoDevolucao = "LocacaoDevolucao";

// The benefit program whose consultation was made for the sale, with the totals that choose the documents.
struct TFecharVendaConvenio {
    enum TPrograma { Nenhum, Vidalink, TrnCentre, EPharma, Funcional } Programa = Nenhum;
    Currency VidalinkTotal;          // agreement prices of the items (Vidalink)
    Currency Subsidio, PrecoLiquido;  // TRN Centre and ePharma
    Currency ValorVista, ValorCartao; // Funcional
    Currency PrecoConv;               // Vidalink and TRN Centre: the programme's agreement price sum of the sale
};
// The benefit program that answered for the open sale (Nenhum when none), with its agreement price sum.
TFecharVendaConvenio Abertura_ConvenioDaVenda();
// The area's condition of several payments (PAGTO 99), which a sale of a benefit program takes; false when none.
bool Abertura_CondicaoDoConvenio(TIBCQuery& pQuery, const std::string& pArea, std::string& pCondicao);
// The condition on TIPO_DOC.TP_DOC that the documents offered must meet ("1<>1" offers none).
std::string Abertura_TipoDocRestricao(const TFecharVendaConvenio& pConvenio);

// A payment document offered at the closing.
struct TFecharVendaDocumento {
    std::string Codigo, Descricao, Cartao;
    int TpDoc = 0;
};
struct TFecharVendaDocumentos {
    std::vector<TFecharVendaDocumento> Lista;  // in the order shown
    std::vector<std::string> PickList;        // the installments grid's documents (no TP_DOC 7 or 8)
    std::string CodigoTroca;                  // the exchange document's code, empty without one
};
// The active sale documents meeting the restriction, in the till's order (cash, TEF card, POS card, cheque, the
// rest); TP_DOC 3 only for a store with stand-alone terminals.
TFecharVendaDocumentos Abertura_Documentos(TIBCQuery& pQuery, const TFecharVendaConvenio& pConvenio,
                                           bool pLojaTemPOS);

// What the station decides of one showing of the full closing for its screen kind.
struct TFecharVendaAberturaTela {
    bool RespTecnico = false;          // the profile asks for the responsible technician
    bool Locacao = false;              // the rental panel and the contract box
    Currency TaxaEntrega;              // the store's delivery fee per km, on the rental panel
    bool DescontoBloqueado = false;    // the store blocks giving a discount at the till
    bool CertificadoConferir = false;  // a till sale issuing an NFC-e (or a driving school's document in DF)
    bool Boleto = false;               // the boleto number's panel
    bool UsuarioDescontoManter = false;  // discounts by item: the discount's authoriser stays from the sales screen
    bool PreVenda = false;             // a sales screen's pre-sale is loaded (pre-sale module or rental hand-over)
};
TFecharVendaAberturaTela Abertura_DaEstacao(const std::string& pTipoTela);

// The boleto number's panel.
bool Abertura_BoletoVisivel(bool pTelaSimplificada);
// The rental panel: only on a rental hand-over.
bool Abertura_LocacaoVisivel(const std::string& pTipoTela);

// What the closing starts with on a sale without a loaded pre-sale (the defaults of the opening).
struct TFecharVendaPadroesEntrada {
    bool PreVendaLigada = false;  // store switch frmEncomendas
    bool FixarVendedor0001 = false;
    bool PerfilWQY = false;
    std::string Vendedor, Cliente, Condicao, Documento;  // as the screen holds them
    // The sales screen's pre-sale values (empty without one) and the station's default customer.
    std::string PreVendaVendedor, PreVendaCliente, PreVendaCondicao, PreVendaDocumento;
    std::string ClientePadrao;
};
struct TFecharVendaPadroes {
    std::string Vendedor, Cliente, Condicao, Documento;
    bool VendedorHabilitado = true;  // FixarVendedor0001: only while empty
};
// The entry with the station's switches filled (the pre-sale module, the fixed seller, the WQY profile); the
// screen adds what it holds.
TFecharVendaPadroesEntrada Abertura_PadroesDaEstacao();
TFecharVendaPadroes Abertura_Padroes(const TFecharVendaPadroesEntrada& e);

// The fields of the closing in the order the focus looks for the first usable one.
enum TFecharVendaCampo {
    fcNenhum, fcVendedor, fcRespTecnico, fcCliente, fcCondicao, fcDesconto, fcVrPago, fcNumNota, fcDocumento, fcOK,
    fcDataEventoIni, fcDataEventoFim, fcEntrKm  // the rental panel's
};
// The first usable field of pUsaveis (seller first; the paid value first for WQY).
TFecharVendaCampo Abertura_PrimeiroCampo(const std::vector<TFecharVendaCampo>& pUsaveis, bool pPerfilWQY);

} // namespace fechamento
