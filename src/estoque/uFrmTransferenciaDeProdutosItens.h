// uFrmTransferenciaDeProdutosItens.h - the item rows of a transfer: adding an item (its lots merged with what the
// list and the database already hold) and removing it, each written to MOVI01 at once in one transaction with
// the header's user mark and the accounts of the profile that keeps them; the item list follows only after the
// commit, so a refused add or removal leaves both as they were. No widget: the screen reads its fields, asks the
// user and shows what these answer.
#pragma once
#include "estoque/uFrmTransferenciaDeProdutosImpostos.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include <functional>
#include <string>
#include <vector>

namespace estoque {

// A write of the items that did not land, with the system's text; nothing of it was kept.
class ETransferenciaItens : public Exception {
public:
    using Exception::Exception;
};

inline constexpr const char* cMsgFalhaDeadlock =
    "Falha ao gravar os dados. Outro usuário está utilizando recursos\rNecessários para finalizar a sua "
    "transação.Aguarde um momento e tente novamente.";
inline constexpr const char* cMsgFalhaDesconhecida = "Falha desconhecida ao gravar os dados";

// The text a failed write is reported with.
std::string TransferenciaItens_MsgFalha(const std::string& pErro);

// The stock column of a store in QTDA01 ("LOJA" and the store as a whole number, from the fixed list LOJA1 …
// LOJA60); empty for a code that is no store.
std::string TransferenciaItens_ColunaEstoque(const std::string& pLoja);

// The CFOP of a row into the destination: a first digit "5" becomes "1", "6" becomes "2".
std::string TransferenciaItens_CfopEntrada(const std::string& pCfop);

// The header date as typed: the empty masks clear it, a day dd/mm/yyyy (or dd/mm/yy, 20yy) is stored, anything
// else is refused.
enum class TTransfDataTexto { Limpar, Data, Invalida };
TTransfDataTexto TransferenciaItens_DataDoTexto(const std::string& pTexto, TDateTime& pData);
inline constexpr const char* cMsgDataInvalida = "Data inválida !";

// One statement with its bound values.
struct TComandoItens {
    std::string Sql;
    std::vector<std::pair<std::string, TValor>> Parametros;
};

// The statements that take the rows of one item out of MOVI01: "%" in the lot, size or product leaves that
// condition out, an empty lot selects the rows without lot. Re-adding (or every product) deletes; otherwise
// "3", "4" and "/" become "R", "S" and "\" with the user's code, any other kind is deleted.
std::vector<TComandoItens> TransferenciaItens_MontarSqlApagarItem(const std::string& pTipo, const std::string& pIdLote,
                                                                  const std::string& pNumero,
                                                                  const std::string& pCodProd,
                                                                  const std::string& pPedido, bool pReadicionando,
                                                                  int pCodUsr);

// The document and the item being added, as the screen holds them.
struct TTransfItemEntrada {
    std::string Pedido, Tipo, LojaOrigem, LojaDestino;
    TDateTime Data = 0;
    bool GravarTipo4 = false;     // a transfer with confirmation at the destination off
    bool ContasQEZ = false;       // profile QEZ with the origin store "11"
    std::string BancoCabecalho;   // BANCO of the header
    int CodUsr = 0;
    std::string CodProd, Numero, Descricao, Ref, Cor, Ncm, Cest, Colecao;
    Currency Preco, PCusto, PrecoBruto;
    TTransfImpostosEntrada Impostos;  // without the quantity: each row takes its own
    double Estoque = 0;               // the origin stock read at the stock check
};

// One lot of the add (an empty lot id: the item without lot) with the quantity picked; SomarGravada adds the
// quantity this document already stores for that lot.
struct TTransfLote {
    std::string IdLote, NLote;
    TDateTime DFab = 0, DVal = 0;
    double Quantidade = 0;
    bool SomarGravada = false;
};

class TTransferenciaDeProdutosItens {
public:
    // pLista: the screen's item list (cdsMovi01).
    TTransferenciaDeProdutosItens(TIBCConnection& pBanco, TVirtualTable& pLista);

    // The destination lot of an origin lot; set by the screen (the lot screen finds or copies it). Empty lot
    // id or "%" pass as they are.
    std::function<bool(const std::string& pIdLote, const std::string& pLoja, std::string& pIdDestino)>
        LoteTipo3ToTipo4;
    bool Converter_LoteToTipo4(const std::string& pIdLote, const std::string& pLoja, std::string& pIdDestino);

    // The header saved with the add's new value (BRUTO the total, DESCONTO 0) inside the add's write, as the screen
    // saves its header; set by the screen. Throws ETransferenciaItens with the text to show when it refuses.
    std::function<void(TIBCQuery& pQuery, Currency pTotal)> CabecalhoGravar;

    // The stock of the product and size in the store; 0 for a code that is no store or a size without row.
    static double RetornaEstoque(TIBCQuery& pQuery, const std::string& pCodProd, const std::string& pNumero,
                                 const std::string& pLoja);
    double RetornaEstoque(const std::string& pCodProd, const std::string& pNumero, const std::string& pLoja);

    // Writes the lots of the add in one transaction (their stored rows replaced, the rows out of the origin and,
    // when due, into the destination, the header's user, the accounts) and then puts them into the list. Throws
    // ETransferenciaItens with the text to show; the database and the list are then as they were.
    void Adicionar(const TTransfItemEntrada& pItem, const std::vector<TTransfLote>& pLotes);

    // Cancels the stored rows of the list's current row (and its destination rows when due) in one transaction,
    // then deletes the row from the list. Throws ETransferenciaItens as Adicionar.
    void Remover(const std::string& pPedido, const std::string& pTipo, bool pTipo4, const std::string& pLojaDestino,
                 int pCodUsr);

    // The sum of TOTAL of the list.
    Currency SomaPedigo() const;

private:
    struct TLinha;
    void ApagarItem(TIBCQuery& q, const std::string& pTipo, const std::string& pIdLote, const std::string& pNumero,
                    const std::string& pCodProd, const std::string& pPedido, bool pReadicionando, int pCodUsr);
    void GravarItemMovi01(TIBCQuery& q, const TTransfItemEntrada& pItem, const TLinha& pLinha,
                          const std::string& pLoja, const std::string& pTipo);
    void GeraConta_RecePaga(TIBCQuery& q, const TTransfItemEntrada& pItem, Currency pTotal, bool pTemLinhas);
    void Executar(TIBCQuery& q, const TComandoItens& c);

    TIBCConnection& m_banco;
    TVirtualTable& m_lista;
};

} // namespace estoque
