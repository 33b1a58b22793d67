// uFrmTransferenciaDeProdutosRegras.h - the record work of the transfer screen: the header row of one transfer
// document (PEDI01) as the screen reads and edits it, its defaults at New, the row lock while it is edited, the
// toolbar and the status label that follow from the rights, the switches and the document. No widget: the screen
// reads its controls, calls these and shows what they answer.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Graphics.h"
#include "shell/uDmPedido.h"
#include <string>

namespace estoque {

// The cancelled form of a document kind: "3" "R", "/" "\", anything else empty.
std::string TipoParaCancelado(const std::string& pTipo);

// OBSP2 of a new document: "PreTransf=Versão " for a pre-transfer, "Transf=Versão " for the others, then the
// program mode and the version.
std::string TransferenciaDeProdutos_Carimbo(shell::TFrmTransferenciaDeProdutos_Modulo pModulo,
                                            const std::string& pModoPrograma, const std::string& pVersao);

// The user's rights on "frmTransferenciaDeProdutos".
struct TTransfDireitos {
    bool Incluir = false, Alterar = false, Excluir = false, Pesquisa = false;
};

// What the toolbar is decided from.
struct TTransfBotoesFatos {
    shell::TFrmTransferenciaDeProdutos_Modulo Modulo = shell::ModTransf;
    bool Editando = false;
    bool TemDocumento = false, TemNota = false;
    TTransfDireitos Direitos;
    bool PreTransferencia = false;  // the parameter "PreTransferencia"
    bool DireitoPre = false;        // "frmTransferenciaDeProdutos_Pre"
    bool TabelaConf = false;        // Movi01_Conf exists
    bool DireitoConferir = false;   // "frmTransferenciaDeProdutos_Conferir"
    bool NFe = false, NFeImprimirDanfe = false, NFeCancela = false;
    std::string ModoPrograma;
};

// Which buttons are shown.
struct TTransfBotoes {
    bool Novo = false, Alterar = false, Excluir = false, Gravar = false, Cancelar = false, Pesquisar = false;
    bool Itens = false, Conferir = false, ImportarPre = false, Imprimir = false;
    bool NFe = false, NFeImprimirDanfe = false, NFeCancela = false, ItensDigAuto = false;
};
TTransfBotoes TransferenciaDeProdutos_Botoes(const TTransfBotoesFatos& f);

// The status label: its text and colour; Fechada when the closed transfer can no longer be changed here.
struct TTransfStatus {
    std::string Texto;
    TColor Cor = clBlack;
    bool Fechada = false;
};
TTransfStatus TransferenciaDeProdutos_Status(bool pConfTransf, bool pTemDocumento, const std::string& pFone,
                                             const std::string& pNomeConf);

// What New takes from the login, the station and the clock.
struct TTransfNovo {
    shell::TFrmTransferenciaDeProdutos_Modulo Modulo = shell::ModTransf;
    int CodUsr = 0;
    std::string NomeUsr;
    TDateTime DataHoje = 0;
    TDateTime Agora = 0;
    bool ConfTransf = false;   // "CONF_TRANSF"
    bool Confeitaria = false;  // the control number is the order number
    std::string ModoPrograma, Versao;
};

// A refusal with the system's text and the header column whose control takes the focus.
class ETransferencia : public Exception {
public:
    ETransferencia(const std::string& pMensagem, std::string pCampo) : Exception(pMensagem), Campo(std::move(pCampo)) {}
    std::string Campo;
};

class TTransferenciaDeProdutosRegras {
public:
    explicit TTransferenciaDeProdutosRegras(TIBCConnection& pBanco);
    ~TTransferenciaDeProdutosRegras();
    TTransferenciaDeProdutosRegras(const TTransferenciaDeProdutosRegras&) = delete;
    TTransferenciaDeProdutosRegras& operator=(const TTransferenciaDeProdutosRegras&) = delete;

    // Holds the lock of the header row while it is edited; the save commits in it, anything else drops it.
    TIBCTransaction IBCTransactionTransf;
    // The header row: the written columns of PEDI01 and the lookups of the stores, users, item sums and carrier.
    TVirtualTable QTransferenciaDeProdutos;
    // The screen's nature list (Order, Id, Nome, lkIdNome, Tipo).
    TVirtualTable cdsNatOper;

    // The header statement with its parameter vpedido ("-1" reads nothing).
    static const char* SqlCabecalho();

    // Loads the document (none for "-1"); false when the read failed (already reported by the SQL routines).
    bool Pesquisar(const std::string& pPedido);
    bool TemDocumento() const;
    // NUMNOTA is not null: a fiscal note exists.
    bool TemNota();
    bool Editando() const;
    std::string Texto(const char* pCampo);

    // A new header row with the defaults of the module, the user and the day; a transfer born closed by its
    // author while confirmation is off.
    void Novo(const TTransfNovo& pNovo);
    // Locks the shown row and reads it again inside the lock, then puts it in edit; an empty OBSP1 takes the
    // nature 5152 when the nature list offers it. False with the text when another station holds the row or the
    // read failed; the row is left as it was.
    bool Alterar(std::string& pMensagem);
    // The edit is dropped and the lock released.
    void Cancelar();

    // The store of the code into the origin (LOJA) or destination (CONDICAO) with its name, state and CNPJ;
    // false when no store has the code (the code is kept, the lookups emptied).
    bool AtribuirLojaOrigem(const std::string& pCodigo);
    bool AtribuirLojaDestino(const std::string& pCodigo);

    // The check before the header is posted: origin and destination may not be the same store.
    void VerificarAntesDeGravar();

    // The rights of the logged-in user on the screen's module.
    static TTransfDireitos CarregarDireitos();
    // The table of the goods conference exists in the database.
    bool TabelaConfExiste();

private:
    bool AtribuirLoja(const std::string& pCodigo, const char* pCampo, const char* pNome, const char* pUf,
                      const char* pCnpj);
    bool Ler(TIBCQuery& pQuery, const std::string& pPedido);

    TIBCConnection& m_banco;
    int m_tabelaConf = -1;  // unknown until first asked
};

} // namespace estoque
