// uCadastroDeFornecedoresRegras.h - the record work of the supplier register: one row of FORN01 (suppliers "F",
// expense accounts "D", carriers "D" with L07 = 1, deleted rows "E") read by its code or document on the newer
// stack, the checks before a save with their messages, the new code, the write in the register's transaction, the
// logical delete, the customer whose data may be copied, and the printed sheet. No widget: the register reads its
// controls, calls these and shows what they answer.
#pragma once
#include "cadastros/WebServCep.h"
#include "cadastros/uFrameWebConsCnpjCpf.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace estoque {

enum class TFornBusca { Codigo, Documento };

// A refusal for the register to show: the text, its box, the field that takes the focus (a FORN01 column, empty
// for none), and whether it is a question whose yes saves anyway.
struct TFornRecusa {
    bool Recusado = false;
    std::string Mensagem;
    core::TCaixa Caixa = core::cCaixaPadrao;
    std::string Campo;
    bool Erro = false;      // an error box rather than an information
    bool Pergunta = false;  // "Deseja gravar assim mesmo?": yes saves
    // The document failed its check digits: the register shows the document check's own message.
    bool DocumentoInvalido = false;
    static TFornRecusa De(const std::string& pMensagem, const std::string& pCampo,
                          core::TCaixa pCaixa = core::cCaixaPadrao);
};

enum class TFornGravado { Gravado, Recusado, ErroBanco };

struct TFornGravacao {
    TFornGravado Resultado = TFornGravado::Gravado;
    TFornRecusa Recusa;     // Recusado: the refusal of the checks at the write
    std::string Mensagem;   // ErroBanco: the text to show as an error
};

// The customer of a document whose data a new supplier may take (CLIE01).
struct TFornCliente {
    std::string CodClie, Nome, Fantasia, Cgc, Inscr, Cpf, Tele, Tele2, Fax, Cep, Cod_Uf, Cod_Cida, Bairro, Ende, Email;
    TValor Valor4;
};

// What the station and the company give the checks.
struct TFornAmbiente {
    bool PerfilQojYiq = false;  // the longer store mark "QOJ YIQ"
    bool LjCodCli = false;      // codes as the store code and 4 digits
    std::string Loja;           // the station's store code (registry value LOJA)
    TDateTime DataCad = 0;      // the business date chosen at login
    static TFornAmbiente DaEstacao();
};

// The four rights of the register, read for the logged-in user on the module "frmCadastroDeFornecedores".
struct TFornDireitos {
    bool Incluir = false, Alterar = false, Excluir = false, Pesquisar = false;
};
TFornDireitos CadastroDeFornecedores_Direitos();

// The 27 state abbreviations, sorted (the representative's state list).
const std::vector<std::string>& Forn01_UfsRepresentante();
// The load statement of a kind, its value bound as :VALOR.
std::string Forn01_Sql(TFornBusca pBusca);
// The code of the generator value: the store code and 4 digits with LJ_CODCLI on, else 6 digits.
std::string Forn01_CodigoNovo(int64_t pValor, const TFornAmbiente& pAmbiente);
// The missing and wrong lines as the save's message: "Falta(m) preencher o(s) campo(s):" ... "Erro:" ...
std::string Forn01_MensagemFaltas(const std::vector<std::string>& pFaltas, const std::vector<std::string>& pErros);

class TCadastroDeFornecedoresRegras {
public:
    explicit TCadastroDeFornecedoresRegras(TFDConnection& pConexao);
    ~TCadastroDeFornecedoresRegras();

    // The screen's one row (empty when none is loaded); the row's fields and LKPLANOCONTA_DESCRICAO.
    TVirtualTable QryForn01;
    // FORN_GRUPO ordered by description; CAD_UF; the cities of a state (CAD_CIDADE).
    TVirtualTable QryGrupos, QryUf, QryCidade;
    TFDTransaction TransactionForn01;

    // The row of the code or document; false when none. A found row whose CGC is not clean is saved with it
    // cleaned (cleared when nothing is left), through the write's checks: pRecusa tells a refusal of those.
    bool Carregar(TFornBusca pBusca, const std::string& pValor, TFornRecusa& pRecusa);
    // The screen emptied: the structure without a row.
    void Esvaziar();
    bool Carregado() const;
    std::string CodForn() const;
    bool Apagado() const;  // SIGLA "E"
    // A row in insert or edit.
    bool Editando() const;

    // "&Novo": a new row with the kind's defaults (carrier mode: an expense row marked as carrier).
    void Novo(bool pTransportadora);
    // "A&lterar": the row into edit, an empty country 1058 and tax regime 3.
    void Alterar();
    void Cancelar();

    void GruposAbrir();
    void UfsAbrir();
    void CidadesAbrir(const std::string& pCodUf);
    // The state's letters and name, the city's name ("" when unknown).
    std::string UfSigla(const std::string& pCodUf);
    std::string CidadeNome(const std::string& pCodCida);

    // The checks before a save, in their order (the register runs the document field's own check itself).
    TFornRecusa VerificarAntesDeSalvar(const TFornAmbiente& pAmbiente);
    // The checks of every write: state, city, the copied names, the business date, the trims, the group.
    TFornRecusa AntesDeGravar(const TFornAmbiente& pAmbiente);
    // Writes the row (insert with a new code, or update) in TransactionForn01, committed; a refusal of the write's
    // checks leaves the row in edit; a database error cancels the edit.
    TFornGravacao Gravar(const TFornAmbiente& pAmbiente, bool pDespesa);
    // The products that point at the supplier refuse its deletion; otherwise the row is saved with SIGLA "E".
    TFornRecusa ExcluirVerificar(const std::string& pNomeMostrado);
    TFornGravacao Excluir(const TFornAmbiente& pAmbiente);

    // The document's leaving check: the code of another supplier with that document, empty when none.
    std::string DocumentoDeOutro(const std::string& pDocumento, const std::string& pCodForn);
    // The customer with that document (CGC for 14 digits, else CPF).
    bool ClientePorDocumento(const std::string& pDocumento, TFornCliente& pCliente);
    // The customer's data into the row in edit.
    void CopiarCliente(const TFornCliente& pCliente);

    // The postcode service's answer into the row in edit: state and city codes, the district cut to 20 and the
    // street to 60 characters. False for a city-wide postcode (no street and no district), which changes nothing.
    bool CepAplicar(const cadastros::TCep& pCep);
    // After a company-register consultation of the lookup text: the edit in progress is dropped, the supplier of
    // that document goes into edit, or a new one is started with it; then the consulted data fill the row. The
    // registration only for a CNPJ typed whole (14 characters). A refusal of the document's rewrite at the load
    // (see Carregar) stops before anything is filled.
    TFornRecusa WebAplicar(const std::string& pTexto, const cadastros::TWebConsCnpjCpf_Dados& pDados,
                           bool pTransportadora);
    // The chart-of-accounts code typed: a whole number of an entry of PLANOCONTA fills PLANOCONTA and
    // LKPLANOCONTA_DESCRICAO; any other text is refused with the field to keep the focus, the row untouched.
    TFornRecusa PlanoContaDigitado(const std::string& pTexto);
    // The entry chosen in the chart-of-accounts search into the row; Reduzida 0: both cleared.
    void PlanoContaEscolher(int pReduzida, const std::string& pDescricao);

private:
    bool Abrir(TFornBusca pBusca, const std::string& pValor);
    std::string NovoCodigo(TFDQuery& pQuery, const TFornAmbiente& pAmbiente);
    TFDConnection& m_conexao;
};

// The reduced code of a chart-of-accounts text: digits only (trimmed), within the column's range; false otherwise.
bool PlanoConta_Codigo(const std::string& pTexto, int& pReduzida);

// The supplier's PDF: the first CAD_FOTO row (lowest ID) of the owner kind "Forn01.Pdf" and the supplier code, read
// into the main data module's attachment query, which stays open until the next supplier; each change is one step of
// the attachment's own transaction, and a lost commit answer is settled by reading the row back by its ID.
class TFornPdf {
public:
    // The attachment query, its connection and the data module's rule for a new row (ID and upper-case TABELA).
    TFornPdf(TIBCQuery& pConsulta, TIBCConnection& pConexao, std::function<void(TDataSet&)> pAntesDeGravar);
    // On the main data module (Cad_FotoPdf).
    static std::unique_ptr<TFornPdf> DoModulo();

    static constexpr const char* kTabela = "Forn01.Pdf";
    // The supplier's rows; an empty code reads none.
    bool Abrir(const std::string& pCodForn);
    const std::string& CodForn() const { return m_codForn; }
    bool TemPdf();
    // The file's bytes as the supplier's PDF: its row replaced when it has one, else a new row. A file that cannot
    // be read raises before anything is written, and so does a failed save (the general handler shows it).
    bool Enviar(const std::string& pArquivo);
    // The PDF's bytes into the file (raises when it cannot be written).
    void Baixar(const std::string& pArquivo);
    // The PDF row deleted; false without one. A failed delete raises.
    bool Apagar();
    // pPastaArquivos followed by "\Forn01\Pdf\", the code and ".pdf".
    static std::string ArquivoProposto(const std::string& pPastaArquivos, const std::string& pCodForn);

private:
    // One change as a step of the attachment's transaction, the rows read again afterwards: false when the statement
    // failed (the stack has told it). A lost commit answer is settled by pFeito; any other failed commit raises.
    bool Mudar(const std::string& pSql, const core::TSqlParametros& pParametros, const std::function<bool()>& pFeito);
    TIBCQuery& m_consulta;
    TIBCConnection& m_conexao;
    std::function<void(TDataSet&)> m_antesDeGravar;
    TIBCTransaction m_transacao;
    std::string m_codForn;
};

// The printed sheet of one supplier: the report over the register's row.
class TRelatCadastroDeFornecedores {
public:
    TRelatCadastroDeFornecedores(TComponent* pDono, TDataSet& pDados);
    ~TRelatCadastroDeFornecedores();
    // The page header's date, time, store header and operator.
    void Cabecalho(TDateTime pAgora, const std::string& pDadosFilial, const std::string& pOperador);

    TQuickRep* QuickRep1;
    TQRBand *PageHeaderBand1, *DetailBand1;
    TQRLabel *QRLblData, *QRLblHora, *QRLblTitulo, *QRLblDadosFiliais, *QRLblOperador;
    TQRLabel *QRLblCgc, *QRLblRegime;

private:
    TDataSet& m_dados;
};

} // namespace estoque
