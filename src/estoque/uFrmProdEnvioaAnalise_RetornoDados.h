// uFrmProdEnvioaAnalise_RetornoDados.h - the reads and writes of the returns whose product went to its maker for
// analysis: the list of such returns by period, store, product and state, their returned items, the maker's answer
// with the customer's exchange credit, its reversal and the change of a waiting return's value. Every typed value
// and code is bound; each write is one transaction, whole or absent. No widget: the list screen and its answer
// dialog read their controls, call these and show what they answer.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/fd.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace estoque {

// Field names of the order complements (module "TROCA"), stored upper-cased.
inline constexpr const char* cAnaliseCampoEnvio = "EnvioParaAnalise";
inline constexpr const char* cAnaliseCampoResposta = "EnvioParaAnaliseResposta";
inline constexpr const char* cAnaliseCampoCredito = "CreditoDisponivel";
inline constexpr const char* cAnaliseEstorno = "Estorno";

// The answer codes.
inline constexpr const char* cAnaliseReparado = "RP";
inline constexpr const char* cAnaliseSemReparo = "SR";
inline constexpr const char* cAnaliseCredito = "CD";

inline constexpr const char* cMsgAnaliseSemDados = "Não existe informações para esse filtro!";
inline constexpr const char* cMsgAnalisePeriodo = "Data inicial maior que data final";
inline constexpr const char* cMsgAnaliseConsumidorFinal =
    "Essa devolução foi realizada para o consumidor final,\r\nfavor modifique para colocar um cliente!";
inline constexpr const char* cMsgAnaliseSemOpcao = "Não foi selecionado uma opção!";
inline constexpr const char* cMsgAnaliseSemSubOpcao =
    "Não foi selecionado uma opção para o tipo de \"Produto devolvido\"!";
inline constexpr const char* cMsgAnaliseConfirmado = "\"Confirmação de retorno\" realizada com sucesso!";
inline constexpr const char* cMsgAnaliseConfirmarFalhou = "Não foi possível gravar a \"Confirmação de retorno\"!";
inline constexpr const char* cMsgAnaliseSemCliente = "Não foi possível encontrar o Pedido/cliente!";
inline constexpr const char* cMsgAnaliseCreditoUsado =
    "O cliente já utilizou uma parte do crédito,\r\nesse pedido não poderá ser estornado!";
inline constexpr const char* cMsgAnaliseRespostaInvalida =
    "A identificação do tipo de resposta da análise não foi preenchida com parâmetro válido.";
inline constexpr const char* cMsgAnaliseSemResposta =
    "A resposta da análise desse pedido não foi encontrada,\r\nverifique se ela já foi estornada!";
inline constexpr const char* cMsgAnaliseEstornado = "\"Estorno do retorno\" realizado com sucesso!";
inline constexpr const char* cMsgAnaliseEstornoFalhou = "Não foi possível gravar o \"Estorno do retorno\"!";
inline constexpr const char* cMsgAnaliseValorSalvo = "Campo salvo com sucesso!";
inline constexpr const char* cMsgAnaliseValorFalhou = "Não foi possível salvar o campo!";
inline constexpr const char* cMsgAnaliseValorInvalido = "Não foi digitado valor valido!";

// What the filter page asks for.
struct TAnaliseRetornoFiltro {
    TDateTime Data1 = 0, Data2 = 0;
    std::vector<std::string> Lojas;  // the ticked store codes; none: every store
    std::string CodProd;             // five characters, or empty
    bool Respondido = false;         // "Respondido", else "Aguardando resposta"
};

// The list's statement: orders of type "1" or "5" of the period with the complement "EnvioParaAnalise", waiting
// (no answer row, answer columns null) or answered (the answer's date, code and user); with a product, only the
// orders holding it. Dates, stores and the product are bound in pParametros.
std::string AnaliseRetorno_Sql(const TAnaliseRetornoFiltro& pFiltro, core::TSqlParametros& pParametros);
// The returned items ("5") of one order (":PEDIDO"), with description, reference and colour.
std::string AnaliseRetorno_SqlItens();

// The description of the product (never the gift voucher "VALES"); false when there is none or the read failed.
bool AnaliseRetorno_Produto(TFDConnection& pConexao, const std::string& pCodProd, std::string& pDescricao);

// The store's description (DESCLOJA of LOJA01); empty when there is none.
std::string AnaliseRetorno_LojaDescricao(TFDConnection& pConexao, const std::string& pLoja);

// The options of the answer dialog.
struct TAnaliseEscolha {
    bool ProdutoDevolvido = false, Reparado = false, SemReparo = false, CriarCredito = false;
};
// The answer code of the options, or the refusal and the control it names ("rbTipoRetornoProdutoDevolvido",
// "rbTipoRetornoProdutoDevolvidoReparado").
struct TAnaliseResposta {
    std::string Codigo;
    std::string Mensagem, Foco;
};
TAnaliseResposta AnaliseRetorno_Resposta(const TAnaliseEscolha& pEscolha);

// The credit a "CD" answer gives the customer: the return's gross amount as a positive value whatever sign the
// gross amount was stored with.
Currency AnaliseRetorno_CreditoDoPedido(Currency pBruto);

// The answer of the order and, for "CD", its credit (AnaliseRetorno_CreditoDoPedido) as one transaction by the
// logged-in user. A lost commit answer is settled by reading the rows back. False when nothing was written (the
// SQL routine reported why).
bool AnaliseRetorno_Confirmar(TFDConnection& pConexao, const std::string& pPedido, Currency pBruto,
                              const std::string& pResposta);

// The end of a reversal.
struct TAnaliseEstorno {
    bool Estornado = false;
    std::string Mensagem;  // the refusal or failure to show; empty after a success
};
// The ending the reversal gives the field names for the order: "ESTORNO" the first time, then "ESTORNO2",
// "ESTORNO3" … so that an earlier reversal's rows stay as they were.
std::string AnaliseRetorno_FinalEstorno(TFDQuery& pQuery, const std::string& pPedido);
// Undoes the answer pResposta of the order in one transaction: "RP" and "SR" always; "CD" only while the customer's
// available exchange credit covers the credit to undo. The answer row (and for "CD" the credit row) is kept under
// its name with the reversal's ending, with user pCodUsr. A lost commit answer is settled by reading the rows back.
TAnaliseEstorno AnaliseRetorno_Estornar(TFDConnection& pConexao, const std::string& pPedido, Currency pBruto,
                                        const std::string& pResposta, int pCodUsr);

// The value typed for a waiting return: 0 when it is not a number, else cut to two decimals and made negative.
Currency AnaliseRetorno_ValorDigitado(const std::string& pTexto);
enum class TAnaliseValor { Gravado, SemValor, NaoGravado };
// The gross amount and discount of the order and its "EnvioParaAnalise" value set to pValor in one
// transaction; SemValor for 0. A lost commit answer is settled by reading the order back.
TAnaliseValor AnaliseRetorno_AlterarValor(TFDConnection& pConexao, const std::string& pPedido, Currency pValor);

} // namespace estoque
