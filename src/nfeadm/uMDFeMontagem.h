// uMDFeMontagem.h - the assembly of a new cargo manifest: the search of the store's NF-e that may travel, the
// ticking and adding of documents, the checks, the save of the manifest's header, lines and its orders' plate
// and driver, the MDF-e number, and the building, signing, storing and sending of the manifest with its answer
// stored. No widget: the assembly page reads its controls, calls these and shows their answers.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDB.h"
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include <optional>
#include <string>

namespace nfeadm {

inline constexpr const char* cMsgMntSemNotas = "Não há Notas para o período informado !";
inline constexpr const char* cMsgMntJaSelecionado = "Esse pedido já consta selecionado para MDFe!";
inline constexpr const char* cMsgMntSemUF = "É necessário preencher a UF no cadastro do participante ";
inline constexpr const char* cMsgMntSemCidade = "É necessário preencher a cidade no cadastro do participante ";
inline constexpr const char* cMsgMntNenhumNovo = "Não foi selecionado nenhum novo pedido para gerar MDFe,\r\nverifique!";
inline constexpr const char* cMsgMntSemDados = "Não existem dados para ser gravados, verifique!";
inline constexpr const char* cMsgMntVariasUF =
    "As notas selecionadas vão para mais de um estado (UF),\r\num MDFe leva notas de um só estado de destino, verifique!";

// A message of the assembly with its box size.
struct TMDFeMontagemAviso {
    std::string Texto;
    int Largura = 500, Altura = 220;
};

// The operation choice: codes and texts in the order of the list, and the one chosen at creation.
void MDFeMontagem_Operacoes(core::TDynamicStringArray& pTipos, core::TDynamicStringArray& pDescricoes, int& pPadrao);
// The order types of an operation code ("%" all three); empty for a code outside the list.
core::TDynamicStringArray MDFeMontagem_OperacaoTipos(const std::string& pOperacao);

struct TMDFeMontagemPesquisa {
    std::string Operacao;      // a code of the list
    TDateTime Data1 = 0, Data2 = 0;
    std::string Loja;          // the station's store
    bool TodasLojas = false;   // the company profiles that see every store
};

// How a creation ended.
enum class TMDFeCriacao {
    Falhou,       // a check, a write or the number failed (already told); nothing sent
    Recusado,     // sent and answered without authorisation: status 2, the answer on the row
    Autorizado,   // authorised, stored; the page prints and leaves
    JaAutorizado  // the manifest pending from an earlier send was authorised after all: stored, nothing new sent
};

class TMDFeMontagem {
public:
    explicit TMDFeMontagem(TIBCConnection& pConexao);
    ~TMDFeMontagem();
    TMDFeMontagem(const TMDFeMontagem&) = delete;
    TMDFeMontagem& operator=(const TMDFeMontagem&) = delete;

    TVirtualTable cdsMntPedidoPesq, cdsMntPedidoSelecionado, cdsMntNota01Hist;

    // The three lists emptied ("&Sair", "Novo MDFe").
    void Limpar();

    // The documents of the filter into the search list, those already selected marked; the number of rows.
    // False when the query failed (told by the SQL routines).
    bool Pesquisar(const TMDFeMontagemPesquisa& pPesquisa, int& pLinhas);
    static std::string SqlPesquisa(const TMDFeMontagemPesquisa& pPesquisa, core::TSqlParametros& pPar);

    // Ticking the current row of the search list: the refusal, or empty when the tick was toggled (or there is
    // no row). pDesmarcouTodas: the row ended unticked, so the tick-all box goes off.
    std::string Marcar(bool& pDesmarcouTodas);
    // Every row not yet selected takes the tick; the position is kept.
    void MarcarTodas(bool pMarcar);
    // The ticked rows appended to the selected list and marked selected; false when none was ticked.
    bool Adicionar();

    // The checks of the selected list before anything is saved: empty list, a participant without state or
    // municipality (each message with the participant's name), more than one destination state.
    std::optional<TMDFeMontagemAviso> Conferir() const;

    // Saves the manifest's header (made on the first save) and its unsaved lines and, with pTransporte, writes
    // the plate and driver of the work state on every order of the manifest, all in one transaction. The
    // carrier an order already has stays. False when it did not land (told).
    bool Gravar(bool pTransporte);
    int Id() const;
    int NSeq() const;

    // The manifest left sent without an answer (status 2, no authorised XML) asked at the authority by its key.
    // True when it turned out authorised: its protocol is stored, the authorised manifest is loaded in the
    // component and vMDFe_Numero is its number. Asked once per manifest; no answer raises and draws nothing.
    bool PendenteResolver(TACBrMDFe& pMDFe);

    // Number, build (MDFeMontar), store at status 2, send, store the answer. The component's errors pass.
    TMDFeCriacao Criar(TACBrMDFe& pMDFe);
    // The manifest built in the component from the work state and the selected list (one unloading
    // municipality per participant municipality, each with its keys); false when the number failed.
    bool MDFeMontar(TACBrMDFe& pMDFe);

    // The last answer's status text (code " - " reason, 100 characters at most).
    std::string vXmlStatus;

    void cdsMntPedidoPesqBeforePost(TDataSet& DataSet);
    void cdsMntPedidoSelecionadoAfterInsert(TDataSet& DataSet);

private:
    bool Reler(int pId, int pNSeq, const std::string& pNumero) const;
    bool GravarEnviado(const std::string& pXml, const std::string& pXmlDest, const std::string& pXmlStatus);
    std::string TipoDescricao(const std::string& pTipo);

    TIBCConnection& m_conexao;
    int m_pendenteConferido = 0;  // the manifest the authority already said was not authorised
};

} // namespace nfeadm
