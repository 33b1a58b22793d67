// uDevolucaoDeProdutos.h - the rules and reads of a customer return's header: the sale it comes from (its
// returnable goods, store and locks), the returning customer, the checks before a save and the header read
// back with what it shows. No widget: the return screen shows what these answer.
#pragma once
#include "estoque/uDevolucaoDeProdutosSalvar.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include <string>

namespace estoque {

inline constexpr const char* kDevPedido10 = "O pedido tem que possuir 10 caracteres!";
inline constexpr const char* kDevComDesconto = "Impossível devolver produtos.\rPedido com desconto !!!";
inline constexpr const char* kDevClienteNaoEncontrado = "Não foi possível encontrar o cliente!";
inline constexpr const char* kDevConsumidorFinal =
    "Não é possível devolver para o consumidor final,\r\nfavor informe o cliente!";
inline constexpr const char* kDevCreditoEAnalise =
    "Não é possível selecionar o \"Criar credito\" e \"Enviar produto para análise\" simultaneamente!";
inline constexpr const char* kDevSemPedido = "Você deve primeiro selecionar um pedido !";
inline constexpr const char* kDevExcluirProdutos = "Você deve primeiro excluir os produtos !";
inline constexpr const char* kDevExclusaoComDesconto = "Exclusão não permitida.\rPedido com desconto !!!";
inline constexpr const char* kDevDataInvalida = "Data inválida !";
inline constexpr const char* kDevNatureza = "Devolução de Venda";
inline constexpr const char* kDevModulo = "frmDevolucaoDeProdutos";

std::string Devolucao_MsgIndisponivel(const std::string& pPedido);
std::string Devolucao_MsgOutraLoja(const std::string& pPedido, const std::string& pLoja);
std::string Devolucao_MsgConfirmaExclusao(const std::string& pPedido);

// The sale being returned, as read.
struct TDevolucaoVenda {
    std::string Pedido, Loja, Tipo, CodArea, Nf, NumNota, PedidoImp, Condicao, CodForn, Vendedor;
    Currency Bruto, Desconto;
    double PComissao = 0, VComissao = 0;
};

// The returning customer as shown.
struct TDevolucaoCliente {
    std::string CodClie, Nome, Cgc, Cpf, Inscr, Tele, Cep, Ende, Bairro, Cidade, Uf, Grupo;
    std::string CnpjCpf() const;  // the CNPJ formatted when there is one, else the CPF
};

// What the header read back shows besides its own columns.
struct TDevolucaoMostrada {
    TDevolucaoDocumento Cab;
    TDevolucaoCliente Cliente;
    std::string NumNota, NfeChave;                               // the return's own NF-e
    std::string OrigemTipo, OrigemCodArea, OrigemNf, OrigemNumNota, OrigemPedidoImp, Nota01OrigemNumero;
    bool CriarEnvioParaAnaliseResposta = false;
    bool PedidoOrigemTemNota() const;
};

// A refusal: the text and the header column whose control takes the focus; empty: passed.
struct TDevolucaoRecusa {
    std::string Mensagem, Campo;
    explicit operator bool() const { return !Mensagem.empty(); }
};

// What the checks before a save read.
struct TDevolucaoValidacao {
    std::string Data, Obs, PedidoOrigem, CodForn, NomeCliente;  // as shown ("  /  /  " an empty date)
    bool CriarCredito = false, CriarEnvioParaAnalise = false;
};

// What the toolbar's rules read.
struct TDevolucaoBotoesEntrada {
    bool Ativo = false, Inserindo = false;
    bool Incluir = false, Alterar = false, Excluir = false, Pesquisa = false;  // the rights
    bool Mostrada = false, TemNumNota = false, TemChave = false, OrigemTemNota = false, Resposta = false;
    bool TemItens = false, UtilizarNFe = false, Modo7Kd = false, ImpressoraRecibo = false;
    bool Credito = false, Analise = false;
};

// Visible and enabled per button.
struct TDevolucaoBotao {
    bool Visivel = false, Habilitado = false;
};
struct TDevolucaoBotoes {
    TDevolucaoBotao Novo, Alterar, Excluir, Gravar, Cancelar, Pesquisar, Itens, ReciboCredito, ReciboTroca, NFe,
        Recibo, ImprimirDanfe, CancelarNFe;
};
TDevolucaoBotoes Devolucao_Botoes(const TDevolucaoBotoesEntrada& e);

class TDevolucaoDeProdutosRegras {
public:
    explicit TDevolucaoDeProdutosRegras(TIBCConnection& pBanco) : m_banco(pBanco) {}

    // The sale has a return of TIPO "8" naming it (it can be neither returned nor have its returns changed).
    bool PedidoTemDesconto(const std::string& pPedido);

    // The sale read when it still has goods to return, is not locked and is of the station's store; the
    // refusal's text otherwise (no focus column).
    TDevolucaoRecusa PedidoOrigem(const std::string& pPedido, const std::string& pLojaEstacao,
                                  TDevolucaoVenda& pVenda);
    // The sale's values copied into the header (the customer only when the header has none: pTrocarCliente).
    static void CopiarVenda(const TDevolucaoVenda& pVenda, TDevolucaoDocumento& pCab);

    // The next instalment number the database gives for the sale; 0 when it gives none.
    int ProximaParcela(const std::string& pPedido);

    // The customer of the code (padded to 6); false when not found or the code is blank.
    bool Cliente(const std::string& pCodigo, TDevolucaoCliente& pCliente);

    // The checks before a save, in order, stopping at the first.
    static TDevolucaoRecusa Validar(const TDevolucaoValidacao& pV);

    // The return of TIPO "5" or "7" with its customer, sale and flags; false when there is none.
    bool Ler(const std::string& pPedido, TDevolucaoMostrada& pM);

    // The header's area set to its sale's, as one step; false when it failed.
    bool AjustarCodArea(TIBCTransaction& pTransacao, const std::string& pPedido, const std::string& pCodArea);

private:
    TIBCConnection& m_banco;
};

} // namespace estoque
