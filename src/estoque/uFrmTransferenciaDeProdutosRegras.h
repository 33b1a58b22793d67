// uFrmTransferenciaDeProdutosRegras.h - the record work of the transfer screen: the header row of one transfer
// document (PEDI01) as the screen reads and edits it, its defaults at New, the row lock while it is edited, the
// toolbar and the status label that follow from the rights, the switches and the document. No widget: the screen
// reads its controls, calls these and shows what they answer.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Graphics.h"
#include "shell/uDmPedido.h"
#include <functional>
#include <string>
#include <vector>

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

// ---- the item list and the item page

// The shown description: the trimmed description without the colour name it may already end with, then " " and
// the colour name when there is one.
std::string TransferenciaItens_DescrComAdc(const std::string& pDescricao, const std::string& pCor);

// The background of an item row: on a pre-transfer with rows, the legend colour of its served quantity against
// its quantity ("Pendente" white, "Parcial", "Atendido"); white otherwise.
TColor TransferenciaItens_CorDaLinha(bool pPreTransferencia, bool pTemLinhas, double pAtendido, double pQtdade);

// "&Adicionar" is enabled: code, description and size present, the quantity read as a number not 0.
bool TransferenciaItens_PodeAdicionar(const std::string& pCodigo, const std::string& pDescricao,
                                      const std::string& pQtde, const std::string& pGrade);

// Opening the item page: the refusal's text, empty when it opens.
std::string TransferenciaItens_RecusaAbrir(bool pEditando, bool pTemDocumento);

// What Enter in the product code leads to.
enum class TCodProdEnter { Pesquisar, FicarNoCodigo, FocarGrade, FocarQuantidade, Adicionar, Nada };
struct TCodProdFatos {
    std::string Codigo;
    bool Achou = false;         // the lookup found the product (not asked for an empty code)
    bool PerfilKZQ = false;
    bool FixarQt1 = false;      // "Utilizar leitor de código de barras (fixa qt. 1)"
    double Preco = 0;
    std::string Grade;
    bool GradeDisponivel = false;     // the size field is visible and enabled
    bool QuantidadeVisivel = false;
};
TCodProdEnter TransferenciaItens_CodProdEnter(const TCodProdFatos& f);

// The keys the fields take (the others are swallowed): the code and the size take Backspace, digits and the
// letters (any key for the profile QOX in the code); the quantity Backspace, "," and digits.
bool TransferenciaItens_TeclaCodigo(Char pTecla, bool pPerfilQOX);
bool TransferenciaItens_TeclaGrade(Char pTecla);
bool TransferenciaItens_TeclaQuantidade(Char pTecla);

// The size as typed made a size number: empty becomes "001" with the single-size parameter (else stays empty),
// anything else left-padded with zeros to 3.
std::string TransferenciaItens_Grade(const std::string& pGrade, bool pGradeUnica);
// The refusal of a size the product does not have.
std::string TransferenciaItens_MsgGradeInexistente(const std::string& pGrade, const std::string& pCodigo);

// Which item-page fields the company profile and the user's right on the product register show.
struct TItensCamposPerfil {
    bool Estoque = true, PrecoCusto = false, PrecoAtual = false, FixarQt1 = true, FixarQt1Marcado = false;
};
TItensCamposPerfil TransferenciaItens_CamposPerfil(bool pKZQ, bool pZQV, bool pZHQ, bool pDireitoCadProdutos);

// One column of the grid fitting: its width, the step it changes by and the width at or below which it stops
// (0: none).
struct TColunaAjuste {
    int Largura = 0, Passo = 1, Limite = 0;
};
// The fitting of the columns in turns until pFixas plus their widths equals pAlvo, or every column stopped.
void TransferenciaItens_AjustarColunas(std::vector<TColunaAjuste>& pColunas, int pFixas, int pAlvo);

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

    // ---- the item list that both grids show
    TVirtualTable cdsMovi01;
    // One row per product and size of the list: the quantity of the last item row posted for it.
    TVirtualTable cdsMOVI01_FilterQtda;
    // The running sums of Qtdade and TOTAL of the list; AoMudarSomas shows them (both pages' sums).
    double SomaQtdade = 0, SomaTotal = 0;
    std::function<void()> AoMudarSomas;

    // The item statement with its parameters PEDIDO and TIPO.
    static const char* SqlItens();
    // Reloads the list with the rows of the document of that kind ("-1": emptied); false when the read failed
    // (reported by the SQL routines), the list then empty.
    bool CarregarItens(const std::string& pPedido, const std::string& pTipo);
    // The sum of TOTAL of the list.
    double SomaPedigo(const std::string& pPedido);
    void cdsMovi01BeforePost(TDataSet& DataSet);
    void cdsMovi01BeforeDelete(TDataSet& DataSet);
    void cdsMovi01CalcFields(TDataSet& DataSet);

    // The rights of the logged-in user on the screen's module.
    static TTransfDireitos CarregarDireitos();
    // The table of the goods conference exists in the database.
    bool TabelaConfExiste();

private:
    bool AtribuirLoja(const std::string& pCodigo, const char* pCampo, const char* pNome, const char* pUf,
                      const char* pCnpj);
    bool Ler(TIBCQuery& pQuery, const std::string& pPedido);

    void MudouSomas();

    TIBCConnection& m_banco;
    int m_tabelaConf = -1;  // unknown until first asked
};

} // namespace estoque
