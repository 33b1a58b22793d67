// uFrmCorrigeContasRegras.h - the sales maintenance of managers without widgets: finding and loading a finished
// sale with its instalments, the corrections of its header and instalments, and the save of the corrected sale
// in the sale transaction.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/SysUtils.h"
#include <string>
#include <vector>

namespace financeiro {

// The long name of a PEDI01.TIPO code; empty for a code without one.
std::string Pedi01_TipoDescricao(const std::string& pTipo);

// A payment document of CSTIPODOC.
struct TCorrigeDocumento {
    int lkIdOrder = 10;
    std::string CODIGO, DESCRICAO;
    Currency TAXA;
    int TP_DOC = 0;
    std::string Cartao, VER_VENDA, ATIVO;
    bool UsavelEmVendas() const { return VER_VENDA == "S" && ATIVO == "A"; }
    // Employee withdrawal or cheque: a document a sale can be moved neither to nor from.
    bool Travado() const { return TP_DOC == 5 || TP_DOC == 2; }
};

// The sale header (CSPEDI01).
struct TCorrigeCabecalho {
    std::string TIPODOC, CONDDESC, PEDIDO, Tipo, TpVenda;
    TDateTime DATA = 0;
    std::string Cpf;  // the sale's time of day
    std::string LOJA;
    Currency BRUTO, DESCONTO;
    std::string VENDEDOR, CodForn, CodFornNew, lkClie01_Nome, lkClie01_NomeNew, NUMNOTA, CODAREA, CONDICAO, TPG,
        OPERADOR;
    int CODUSR_UPDATE = 0;
    std::string BANCO;
    int CliePromoId = -1;  // -1: none
    TDateTime Hora = 0;    // edtHora
};

// An instalment (csContasReceber).
struct TCorrigeParcela {
    std::string PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, BANCO, DOCUMENTO, RETORNO30;
    TDateTime DATA = 0, DTA_VENCI = 0, DTA_PAGTO = 0;
    Currency VL_DEVI, VL_PAGO;
    std::string TefNomeAdquirente, TefNomeBandeiraCartao, TefTipoDaTransacao, lkTefTipoDaTransacao_Descr;
    std::string DESCRICAO;
    int lkTipoDocTpDoc = 0;
    std::string lkTipoCartao;
    // The number its stored contents have in RECE01; empty for a row never saved.
    std::string ParcelaGravada;
    bool Paga() const { return VL_PAGO != Currency(); }
    bool Cartao() const { return lkTipoDocTpDoc == 3 || lkTipoDocTpDoc == 4; }
    bool Cheque() const { return lkTipoDocTpDoc == 2; }
};

// What may be typed in a row.
struct TCorrigeCamposParcela {
    bool Vencimento = false, Valor = false, Documento = false;
    bool Adquirente = false, Bandeira = false, TipoOperacao = false;
    bool NumDoc = false, Nsu = false, Apagar = false;
};

// A row of the several-matches list (cdsPedi01Boletos).
struct TCorrigeVendaEncontrada {
    std::string Pedido, Loja;
    TDateTime Data = 0;
    std::string lkClie01_Nome;
    Currency Bruto, Desconto, Liquito;
};

// A campaign (cdsClie01Promo_TipoM).
struct TCorrigeCampanha {
    int Id = -1;
    std::string Nome;
    Currency VlVendaMin;
    std::string Tipo;
    Currency Desconto;
    std::string lkTipoDesc, lkDesconto;
};

struct TCorrigeVendedor {
    std::string LojaVend, Vendedor, NomeVend, TipoVend, Situacao;
};
struct TCorrigeUsuario {
    std::string CODIGO, NOME;
};
struct TCorrigeCondicao {
    std::string CODAREA, CONDICAO, DESCR;
    int PAGTO = 0;
};

// Where a refusal sends the cursor.
enum class TCorrigeCampo { Nenhum, Pedido, CodClie, Desconto, Documento, Parcelas, Vencimento, Valor, DocParcela };

// A refusal: the system's message, its box size and the field.
struct TCorrigeRecusa {
    std::string Mensagem;
    int Largura = 500, Altura = 220;
    TCorrigeCampo Campo = TCorrigeCampo::Nenhum;
    bool Erro = false;  // an error box, not an information one
};

enum class TCorrigeCarga { Carregada, Recusada, Varias, Silencio };

// The loaded sale and its corrections (the screen's copies and fields).
class TCorrigeContas {
public:
    explicit TCorrigeContas(TIBCConnection& pConexao) : m_conexao(pConexao) {}

    // Fields of the screen.
    std::string Pedido, CodClie, vTmpLoja;
    TDateTime Data = 0;
    Currency Desconto;
    int vCond01Pagto = 0;
    int vCliePromoId = -1;
    int vRece01_ChangeCount = 0;
    std::string vPedi01_Tpg_OldValue, vRece01_TipoDoc_OldValue;
    std::vector<std::string> vListTefTipoDaTransacao, vListTefTipoDaTransacaoDescr;

    // The copies.
    bool Carregado = false;
    TCorrigeCabecalho CSPEDI01;
    std::vector<TCorrigeParcela> csContasReceber;
    std::vector<TCorrigeVendaEncontrada> cdsPedi01Boletos;
    std::vector<TCorrigeCampanha> cdsClie01Promo_TipoM;
    int CampanhaAtual = 0;
    std::vector<TCorrigeVendedor> cdsVendedor;  // all sellers
    std::vector<TCorrigeUsuario> CdsUsuario;
    std::vector<TCorrigeDocumento> CSTIPODOC;
    std::vector<TCorrigeCondicao> csCOND01;  // the conditions of the sale's area
    Currency TotalParcelas;                  // edtRece01Total
    Currency TotalPedido;                    // edtTotalPedido and edtTotalPedido2

    // Showing: users, documents, the card kinds and the sellers; false with the sellers' message when none.
    bool Preparar(TCorrigeRecusa& pRecusa);
    // Clearing: nothing loaded.
    void Limpar();

    // Finds and loads a sale by its number (or, in a "ZUV" installation, a boleto number unless pPorPedido);
    // pLoja: the store filter, empty when off. Several matches fill cdsPedi01Boletos.
    TCorrigeCarga CarregarVenda(const std::string& pTexto, const std::string& pLoja, TCorrigeRecusa& pRecusa,
                                bool pPorPedido = false);
    // The sale's instalments, inserting one for the whole sale when it has none (at most two attempts).
    bool Rece01Abrir(const std::string& pPedido, int pTentativas, TCorrigeRecusa& pRecusa);
    bool CampanhaAbrir();
    // The sellers that may be chosen: active ones without a kind, and the sale's own.
    std::vector<TCorrigeVendedor> VendedoresDaVenda() const;
    std::string Lbl_Cond01MaxPgto() const;
    // The pre-sale notice: shown for kind "B", reading "não recebida" while not received ("X").
    bool PreVenda() const { return CSPEDI01.Tipo == "B"; }
    std::string lblPedi01TipoBTpVenda() const { return PreVenda() && CSPEDI01.TpVenda != "X" ? "não recebida" : ""; }

    // Header corrections.
    bool dbCodClieExit(const std::string& pCodigo, TCorrigeRecusa& pRecusa);
    void dbDescontoExit();
    void CondicaoEscolher(const std::string& pCondicao);
    void DocumentoEntrar() { vPedi01_Tpg_OldValue = Trim(CSPEDI01.TPG); }
    // The header's document changed to pCodigo; refused with the old one put back.
    bool DocumentoSair(const std::string& pCodigo, TCorrigeRecusa& pRecusa);
    // ... and, when it passes, every instalment follows.
    bool DocumentoEscolher(const std::string& pCodigo, TCorrigeRecusa& pRecusa);
    void CampanhaEscolher(int pIndice) { CampanhaAtual = pIndice; }

    // Instalment corrections.
    const TCorrigeDocumento* Documento(const std::string& pCodigo) const;
    const TCorrigeDocumento* DocumentoPorDescricao(const std::string& pDescricao) const;
    TCorrigeCamposParcela Campos(int pIndice) const;
    // Posts pNova in place of row pIndice (pIndice == size(): a new row); false with the refusal.
    bool csContasReceberBeforePost(int pIndice, TCorrigeParcela pNova, bool pCarregando, TCorrigeRecusa& pRecusa);
    void DocParcelaEntrar(int pIndice);
    // The row's document chosen by description; refused with the remembered one put back.
    bool DocParcelaSair(int pIndice, const std::string& pDescricao, TCorrigeRecusa& pRecusa);
    // Adds an instalment: pNovo gets its index, -1 when none was added (pRecusa may then hold the message).
    bool Rece01Incluir(int& pNovo, TCorrigeRecusa& pRecusa);
    // Deletes an unpaid instalment; false, with nothing changed, for a paid one or no row.
    bool Rece01Apagar(int pIndice);
    void Rece01Renumerar();
    // Swaps row pIndice with the one before it from their stored rows; the index of the row before.
    int Rece01SubirParcela(int pIndice);

    // Saving.
    bool GravarValidar(TCorrigeRecusa& pRecusa) const;
    // The header, campaign participation and instalments in one step of the sale transaction, for the customer
    // in CodFornNew. False with the refusal (empty when the database routines have told the user).
    bool Gravar(TIBCTransaction& pVenda, TCorrigeRecusa& pRecusa);

private:
    bool Pedi01ClienteOperadorGravar(TIBCQuery& q, const std::string& pCodClie);
    bool Pedi01Gravar(TIBCQuery& q, const std::string& pCodClie);
    bool CampanhaParticipanteGravar(TIBCQuery& q, const std::string& pCodClie, int pCampanha);
    bool Rece01Gravar(TIBCQuery& q, const std::string& pCodClie, TCorrigeRecusa& pRecusa);
    bool Rece01RemoverSobras(TIBCQuery& q);
    bool GravacaoConferida(const std::string& pCodClie);
    TCorrigeParcela ParcelaDaLinha(TIBCQuery& q) const;
    void Totalizar();

    TIBCConnection& m_conexao;
};

} // namespace financeiro
