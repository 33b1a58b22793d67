// uCadastroDeFornecedoresRegras.cpp
#include "estoque/uCadastroDeFornecedoresRegras.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "estoque/bibliotecaDb.Pdf.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <charconv>

namespace estoque {

namespace {

// The columns the register writes, all of them on insert and on update (CODFORN only on insert).
const std::vector<std::string>& Colunas()
{
    // One list feeds both the select of Forn01_Sql and the write of Gravar, so a column added here
    // is read and saved alike. Gravar looks each name up in the loaded row, hence a name that the
    // select did not bring would have no field to read.
    static const std::vector<std::string> c = {
        "GRUPO_FORN", "NOME",     "FANTASIA",   "CGC",     "INSCR",    "TELE",    "TELE2",      "FAX",
        "CAIXAP",     "CONTATO",  "ULTIMA",     "L04",     "CEP",      "COD_UF",  "COD_CIDA",   "UF",
        "CIDA",       "BAIRRO",   "ENDE",       "EMAIL",   "L05",      "REPRES",  "NASC_REP",   "END_REP",
        "BAIRRO_REP", "CID_REP",  "UF_REP",     "FONE_REP", "FAX_REP", "FONER",   "SIGLA",      "L06",
        "L03",        "L07",      "L08",        "L00",     "L01",      "L02",     "PLANOCONTA", "L09",
        "L10",        "L11",      "L12",        "L13",     "PEDIDO_LOTE", "DATA_CAD"};
    return c;
}

std::string CampoTexto(TDataSet& d, const char* campo)
{
    return d.FieldByName(campo).AsString();
}

// Blanks count as empty here, but a numeric zero does not, since its text is "0". Fields where
// zero is a real answer, such as L06, are therefore tested with IsNull instead.
bool CampoVazio(TDataSet& d, const char* campo)
{
    return Trim(CampoTexto(d, campo)).empty();
}

// A null field is left null: assigning the trimmed text without this test would turn it into an
// empty string.
void Aparar(TDataSet& d, const char* campo)
{
    if (!d.FieldByName(campo).IsNull())
        d.FieldByName(campo).AsString(Trim(CampoTexto(d, campo)));
}

// Reads on the register's connection outside its transaction (auto-committed reads).
class Leitura {
public:
    // Methods declare this as a local, so the query is released on every way out of them, early
    // returns and exceptions included.
    explicit Leitura(TFDConnection& c) { core::SqlFD_QueryCriar(c, m_q); }
    ~Leitura()
    {
        if (m_q)
            core::SqlFD_QueryLiberar(*m_q->Connection(), m_q);
    }
    // The callers take true as "a row was found": ExcluirVerificar refuses on it, and
    // LojaDaEstacao reads the fields only after it.
    bool Abrir(const std::string& sql, const core::TSqlParametros& p) { return m_q && core::SqlFD_Abrir(*m_q, sql, p); }
    TFDQuery& operator*() { return *m_q; }
    TFDQuery* operator->() { return m_q.get(); }

private:
    std::unique_ptr<TFDQuery> m_q;
};

// The store values an expense or a "QOJ YIQ" supplier takes where its own are empty.
struct TLojaEndereco {
    std::string Cod_Uf, Cod_Cida, Cep, Ende, Bairro;
};

// Without a row for the store all the fields stay empty, and SeVazio skips empty values, so an
// unknown store changes nothing in the supplier.
TLojaEndereco LojaDaEstacao(TFDConnection& c, const std::string& pLoja)
{
    TLojaEndereco r;
    Leitura q(c);
    if (q.Abrir("select COD_UF, COD_CIDA, CEP, ENDERECO, BAIRRO from LOJA01 where CODLOJA = :CODLOJA",
                {{"CODLOJA", TValor(pLoja)}})) {
        r.Cod_Uf = q->FieldByName("COD_UF").AsString();
        r.Cod_Cida = q->FieldByName("COD_CIDA").AsString();
        r.Cep = q->FieldByName("CEP").AsString();
        r.Ende = q->FieldByName("ENDERECO").AsString();
        r.Bairro = q->FieldByName("BAIRRO").AsString();
    }
    return r;
}

// The row's own value wins, and an empty replacement is ignored. The row must be in edit, because
// this may assign a field.
void SeVazio(TDataSet& d, const char* campo, const std::string& valor)
{
    if (CampoVazio(d, campo) && !valor.empty())
        d.FieldByName(campo).AsString(valor);
}

} // namespace

// The checks return a plain {} for "accepted", so Recusado is what tells the two apart. The other
// marks (Erro, Pergunta, DocumentoInvalido) are set by the caller on the returned value.
TFornRecusa TFornRecusa::De(const std::string& pMensagem, const std::string& pCampo, core::TCaixa pCaixa)
{
    TFornRecusa r;
    r.Recusado = true;
    r.Mensagem = pMensagem;
    r.Campo = pCampo;
    r.Caixa = pCaixa;
    return r;
}

// A snapshot of the station's settings. The checks and the write take it as a parameter instead of
// reading the globals; Carregar has no such parameter and builds one itself when it must save.
TFornAmbiente TFornAmbiente::DaEstacao()
{
    TFornAmbiente a;
    a.PerfilQojYiq = shell::Empresa_Marca("QOJ YIQ");
    a.LjCodCli = shell::vCfg_LJ_CODCLI;
    a.Loja = shell::vCfg_LOJA;
    a.DataCad = shell::vDataHoje;
    return a;
}

TFornDireitos CadastroDeFornecedores_Direitos()
{
    constexpr const char* kModulo = "frmCadastroDeFornecedores";
    // The four answers are placed by position, so their order here must follow the order of the
    // fields in TFornDireitos.
    return {shell::Acesso_ModuloDireito(kModulo, "INCLUIR"), shell::Acesso_ModuloDireito(kModulo, "ALTERAR"),
            shell::Acesso_ModuloDireito(kModulo, "EXCLUIR"), shell::Acesso_ModuloDireito(kModulo, "PESQUISAR")};
}

const std::vector<std::string>& Forn01_UfsRepresentante()
{
    // Built and sorted on the first call; later calls return a reference to the same list.
    static const std::vector<std::string> ufs = [] {
        std::vector<std::string> v = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                      "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
        std::sort(v.begin(), v.end());
        return v;
    }();
    return ufs;
}

// Both searches share one column list and differ just in the last condition. The "(1=1)" lets that
// condition start with "and".
std::string Forn01_Sql(TFornBusca pBusca)
{
    std::string sql = "select f.CodForn, f.Grupo_Forn, f.Nome, f.Fantasia, f.Ende, f.Bairro, f.Cod_Cida,";
    // The six columns already named at the head of the select are skipped here, otherwise they
    // would come twice in the result.
    for (const std::string& c : Colunas())
        if (c != "GRUPO_FORN" && c != "NOME" && c != "FANTASIA" && c != "ENDE" && c != "BAIRRO" && c != "COD_CIDA")
            sql += " f." + c + ",";
    // A left join, so a supplier without an expense account, or with one that no longer exists, is
    // still found. The description is for display: it is not in Colunas, so Gravar does not write
    // it.
    sql += " pc.Descricao as LKPLANOCONTA_DESCRICAO\r\nfrom Forn01 f\r\n"
           "left join PlanoConta pc on pc.Reduzida=f.PlanoConta\r\nwhere (1=1)\r\n";
    // The typed value is bound, never spliced into the statement.
    sql += pBusca == TFornBusca::Codigo ? "  and (f.CodForn=:VALOR)" : "  and (f.Cgc=:VALOR)";
    return sql;
}

// The code is built by the customers' own function, so a change of format there also changes the
// codes of new suppliers.
std::string Forn01_CodigoNovo(int64_t pValor, const TFornAmbiente& pAmbiente)
{
    return cadastros::Clie01_CodigoNovo(pValor, pAmbiente.LjCodCli, pAmbiente.Loja);
}

// Two missing lines "* UF" and "* CEP" and no errors give the "Falta(m)" heading, the two lines
// and a blank line. That closing blank line lets VerificarAntesDeSalvar append its question. With
// both lists empty the result is an empty string.
std::string Forn01_MensagemFaltas(const std::vector<std::string>& pFaltas, const std::vector<std::string>& pErros)
{
    const auto juntar = [](const std::vector<std::string>& v) {
        std::string s;
        for (const std::string& l : v)
            s += (s.empty() ? "" : "\r\n") + l;
        return s;
    };
    std::string m;
    if (!pFaltas.empty())
        m += "Falta(m) preencher o(s) campo(s):\r\n" + juntar(pFaltas) + "\r\n\r\n";
    if (!pErros.empty())
        m += "Erro:\r\n" + juntar(pErros) + "\r\n\r\n";
    return m;
}

// ---------------------------------------------------------------- the row

TCadastroDeFornecedoresRegras::TCadastroDeFornecedoresRegras(TFDConnection& pConexao)
    : TransactionForn01(pConexao), m_conexao(pConexao)
{
    QryForn01.Name("QryForn01");
    // Counted as one more user of the shared connection while the register lives.
    core::SqlFD_ConexaoUsar(m_conexao);
}

TCadastroDeFornecedoresRegras::~TCadastroDeFornecedoresRegras()
{
    // Pairs with the SqlFD_ConexaoUsar of the constructor; without it the shared connection would
    // keep counting a user that is gone.
    core::SqlFD_ConexaoLiberar(m_conexao);
}

// The row is copied into the memory table QryForn01, so editing goes on with no query left open. A
// read that opens but finds nothing still replaces the copy, which is how Esvaziar empties it. A
// query that did not open leaves the former row in place, so the result must be looked at before
// the row is used.
bool TCadastroDeFornecedoresRegras::Abrir(TFornBusca pBusca, const std::string& pValor)
{
    Leitura q(m_conexao);
    const bool achou = q.Abrir(Forn01_Sql(pBusca), {{"VALOR", TValor(pValor)}});
    if (q->Active()) {
        QryForn01.Close();
        QryForn01.LoadFromDataSet(*q);
    }
    return achou;
}

void TCadastroDeFornecedoresRegras::Esvaziar()
{
    // A pending edit or insert is dropped before the table is closed and loaded again. The search
    // for "-1" relies on no supplier having that code, and its empty result still brings the
    // fields that Novo needs for its insert.
    if (QryForn01.Active() && QryForn01.State() != dsBrowse)
        QryForn01.Cancel();
    Abrir(TFornBusca::Codigo, "-1");
}

// A row being inserted does not count as loaded: its CODFORN stays empty until Gravar has
// committed it and puts the code in.
bool TCadastroDeFornecedoresRegras::Carregado() const
{
    auto& d = const_cast<TVirtualTable&>(QryForn01);
    return d.Active() && !d.IsEmpty() && !d.FieldByName("CODFORN").AsString().empty();
}

std::string TCadastroDeFornecedoresRegras::CodForn() const
{
    auto& d = const_cast<TVirtualTable&>(QryForn01);
    return d.Active() && !d.IsEmpty() ? d.FieldByName("CODFORN").AsString() : std::string();
}

// Deletion is logical, so a deleted supplier is still found by Carregar; the caller has to ask
// here to tell it from a live one.
bool TCadastroDeFornecedoresRegras::Apagado() const
{
    auto& d = const_cast<TVirtualTable&>(QryForn01);
    return Carregado() && d.FieldByName("SIGLA").AsString() == "E";
}

bool TCadastroDeFornecedoresRegras::Editando() const
{
    return QryForn01.Active() && (QryForn01.State() == dsEdit || QryForn01.State() == dsInsert);
}

// The result and pRecusa answer different questions. True means the row was found, even when
// rewriting its document was refused or failed in the database; pRecusa then carries that problem,
// and the row shown is the one read.
bool TCadastroDeFornecedoresRegras::Carregar(TFornBusca pBusca, const std::string& pValor, TFornRecusa& pRecusa)
{
    pRecusa = {};
    if (!Abrir(pBusca, pValor) || QryForn01.IsEmpty())
        return false;
    // Kept as written: a document stored with its separators is rewritten clean at the load.
    const std::string cgc = CampoTexto(QryForn01, "CGC");
    const std::string limpo = core::LimpaCnpjCpf(cgc);
    if (cgc != limpo) {
        QryForn01.Edit();
        // A document with nothing left after cleaning is stored as null, not as an empty string.
        if (limpo.empty())
            QryForn01.FieldByName("CGC").Clear();
        else
            QryForn01.FieldByName("CGC").AsString(limpo);
        const TFornGravacao g = Gravar(TFornAmbiente::DaEstacao(), QryForn01.FieldByName("SIGLA").AsString() == "D");
        if (g.Resultado == TFornGravado::Recusado) {
            // Gravar leaves a refused row in edit, so it is cancelled here. After a database error
            // Gravar has already cancelled it, which is why the other branch does not.
            QryForn01.Cancel();
            pRecusa = g.Recusa;
        } else if (g.Resultado == TFornGravado::ErroBanco) {
            pRecusa = TFornRecusa::De(g.Mensagem, "");
            pRecusa.Erro = true;
        }
    }
    return true;
}

// CODFORN is left empty on purpose: the code is drawn by Gravar at the moment of the insert, so a
// form opened and cancelled uses up no number.
void TCadastroDeFornecedoresRegras::Novo(bool pTransportadora)
{
    Esvaziar();
    QryForn01.Insert();
    TDataSet& d = QryForn01;
    if (pTransportadora) {
        // A carrier is kept as kind "D" with L07 = 1. L06 gets a value too, since
        // VerificarAntesDeSalvar refuses a "D" row whose L06 is null.
        d.FieldByName("SIGLA").AsString("D");
        d.FieldByName("L06").AsFloat(0);
        d.FieldByName("L07").AsFloat(1);
    } else {
        d.FieldByName("SIGLA").AsString("F");
        d.FieldByName("L07").AsFloat(0);
    }
    d.FieldByName("L03").AsFloat(0);
    d.FieldByName("L04").AsFloat(1058);
    // 3 is the value the printed sheet shows as "Regime Normal". Alterar fills in the same
    // defaults for L04 and L05, so the two methods have to be changed together.
    d.FieldByName("L05").AsFloat(3);
}

// Rows saved without L04 or L05 receive the defaults of Novo when opened for change; values
// already there, zero included, are kept.
void TCadastroDeFornecedoresRegras::Alterar()
{
    QryForn01.Edit();
    if (QryForn01.FieldByName("L04").IsNull())
        QryForn01.FieldByName("L04").AsFloat(1058);
    if (QryForn01.FieldByName("L05").IsNull())
        QryForn01.FieldByName("L05").AsFloat(3);
}

// Does nothing while browsing, so WebAplicar can call it without asking for the state first.
void TCadastroDeFornecedoresRegras::Cancelar()
{
    if (Editando())
        QryForn01.Cancel();
}

// ---------------------------------------------------------------- lists

void TCadastroDeFornecedoresRegras::GruposAbrir()
{
    Leitura q(m_conexao);
    q.Abrir("select * \r\nfrom Forn_Grupo\r\norder by descr_grupo_fron", {});
    // The old list is closed before the test, so a failed read leaves a closed list and not a
    // stale one. The states and cities below follow the same pattern.
    QryGrupos.Close();
    if (q->Active())
        QryGrupos.LoadFromDataSet(*q);
}

void TCadastroDeFornecedoresRegras::UfsAbrir()
{
    Leitura q(m_conexao);
    q.Abrir("select UF_COD_IBGE, NOME_ESTADO, UF from CAD_UF order by NOME_ESTADO", {});
    QryUf.Close();
    if (q->Active())
        QryUf.LoadFromDataSet(*q);
}

// The list holds the cities of a single state, so it has to be opened again whenever the state
// changes.
void TCadastroDeFornecedoresRegras::CidadesAbrir(const std::string& pCodUf)
{
    Leitura q(m_conexao);
    q.Abrir("select MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO from CAD_CIDADE\r\n"
            "where UF_COD_IBGE = :UF order by NOME_MUNICIPIO",
            {{"UF", TValor(pCodUf)}});
    QryCidade.Close();
    if (q->Active())
        QryCidade.LoadFromDataSet(*q);
}

// An unknown or empty code gives an empty string. VerificarAntesDeSalvar uses that to choose
// between asking for the state and calling the registration invalid.
std::string TCadastroDeFornecedoresRegras::UfSigla(const std::string& pCodUf)
{
    Leitura q(m_conexao);
    return q.Abrir("select UF from CAD_UF where UF_COD_IBGE = :UF", {{"UF", TValor(pCodUf)}})
               ? Trim(q->Fields(0).AsString())
               : std::string();
}

std::string TCadastroDeFornecedoresRegras::CidadeNome(const std::string& pCodCida)
{
    Leitura q(m_conexao);
    return q.Abrir("select NOME_MUNICIPIO from CAD_CIDADE where MUNICIPIO_COD_IBGE = :CIDADE",
                   {{"CIDADE", TValor(pCodCida)}})
               ? q->Fields(0).AsString()
               : std::string();
}

// ---------------------------------------------------------------- checks

TFornRecusa TCadastroDeFornecedoresRegras::VerificarAntesDeSalvar(const TFornAmbiente& pAmbiente)
{
    // Checks up to the state registration stop at the first refusal; the address gaps after it are
    // gathered into one message. The checks also write: they fill in store values and clean INSCR,
    // so the row must be in edit or insert.
    TDataSet& d = QryForn01;
    const std::string codUf = Trim(CampoTexto(d, "COD_UF")), codCida = Trim(CampoTexto(d, "COD_CIDA"));
    // The first two digits of an IBGE city code are its state's code. City 3550308 goes with state
    // 35; with state 33 it is refused. An empty city is left to the later checks.
    if (!codCida.empty() && codCida.substr(0, 2) != codUf)
        return TFornRecusa::De("Cidade não corresponde a UF selecionada,\r\nVerifique!", "COD_CIDA");
    // Runs before the tests for empty fields, so what the store supplies is not reported as
    // missing.
    if (pAmbiente.PerfilQojYiq) {
        const TLojaEndereco loja = LojaDaEstacao(m_conexao, pAmbiente.Loja);
        SeVazio(d, "COD_UF", loja.Cod_Uf);
        SeVazio(d, "COD_CIDA", loja.Cod_Cida);
        SeVazio(d, "CEP", loja.Cep);
        SeVazio(d, "ENDE", loja.Ende);
        SeVazio(d, "BAIRRO", loja.Bairro);
    }
    const std::string sigla = CampoTexto(d, "SIGLA");
    // The letter "E" of a deleted row is refused here as well. Excluir is not hindered by this,
    // because it goes straight to Gravar.
    if (sigla != "F" && sigla != "D")
        return TFornRecusa::De("É necessário informar o tipo de fornecedor!", "SIGLA");
    // Null is refused apart from 0 and 1, so an expense has to be marked explicitly. Rows of kind
    // "F" skip this test.
    if (sigla == "D" && (d.FieldByName("L06").IsNull() ||
                         (d.FieldByName("L06").AsFloat() != 0 && d.FieldByName("L06").AsFloat() != 1)))
        return TFornRecusa::De("É necessário informar se é despesa fixa ou variável!", "L06", core::cCaixaMedia);
    if (CampoVazio(d, "NOME"))
        return TFornRecusa::De("É necessário informar o nome do fornecedor", "NOME", {300, 220});

    // The length picks the case: 14 characters are a company's CNPJ, which brings the state
    // registration with it. The cleaned text is used, so separators in the field do not change the
    // count.
    const std::string cgc = core::LimpaCnpjCpf(CampoTexto(d, "CGC"));
    if (cgc.size() == 14) {
        const std::string uf = UfSigla(CampoTexto(d, "COD_UF"));
        // The cleaned registration is put back into the row first, so the text tested below is the
        // text that will be saved.
        d.FieldByName("INSCR").AsString(core::LimpaInscricaoEstadual(CampoTexto(d, "INSCR"), uf));
        if (!core::CnpjValido(nullptr, cgc, false)) {
            // The text is left empty; DocumentoInvalido tells the caller which refusal this is.
            TFornRecusa r = TFornRecusa::De("", "CGC");
            r.DocumentoInvalido = true;
            return r;
        }
        // Each state has its own rule for the registration number. With no state there is no rule
        // to apply, hence the different message.
        if (!core::InscricaoEstadualValida(CampoTexto(d, "INSCR"), uf))
            return TFornRecusa::De(uf.empty() ? "É necessário preencher a UF\r\npara validação da \"Inscrição Estadual\"!"
                                              : "Inscrição Estadual inválida!",
                                   "INSCR", {350, 220});
    }

    // Both lambdas share primeiro, so the focus goes to the first field that failed in the order
    // of the tests, whether it was missing or wrong.
    std::vector<std::string> faltas, erros;
    std::string primeiro;
    const auto falta = [&](const char* linha, const char* campo) {
        faltas.push_back(linha);
        if (primeiro.empty())
            primeiro = campo;
    };
    const auto erro = [&](const char* linha, const char* campo) {
        erros.push_back(linha);
        if (primeiro.empty())
            primeiro = campo;
    };
    if (CampoVazio(d, "CGC") && !pAmbiente.PerfilQojYiq)
        falta("* CNPJ", "CGC");
    // An expense without state or city borrows them from the store before the two tests below. Its
    // postcode, street and district are not borrowed here and can still be reported.
    if (sigla == "D" && (CampoVazio(d, "COD_UF") || CampoVazio(d, "COD_CIDA"))) {
        const TLojaEndereco loja = LojaDaEstacao(m_conexao, pAmbiente.Loja);
        SeVazio(d, "COD_UF", loja.Cod_Uf);
        SeVazio(d, "COD_CIDA", loja.Cod_Cida);
    }
    if (CampoVazio(d, "COD_UF"))
        falta("* UF", "COD_UF");
    if (CampoVazio(d, "COD_CIDA"))
        falta("* Cidade", "COD_CIDA");
    // The separators are dropped in a local copy and the row keeps what was typed. "01310-100"
    // becomes "01310100", 8 characters, and passes; "1310-100" leaves 7 and is reported as an
    // error.
    const std::string cep = core::SubstituiLista(CampoTexto(d, "CEP"), {".", "-", " "}, "");
    if (cep.empty())
        falta("* CEP", "CEP");
    else if (cep.size() < 8)
        erro("* CEP tem que ter 8 números", "CEP");
    // An empty text is a missing field and a single character is an error; two characters or more
    // are accepted.
    const auto endereco = [&](const char* campo, const char* pequeno, const char* faltando) {
        const std::string t = Trim(CampoTexto(d, campo));
        if (t.empty())
            falta(faltando, campo);
        else if (t.size() == 1)
            erro(pequeno, campo);
    };
    endereco("ENDE", "* Não existe \"Endereço\" tão pequeno.", "* Endereço");
    endereco("BAIRRO", "* Não existe \"Bairro\" tão pequeno.", "* Bairro");
    if (faltas.empty() && erros.empty())
        return {};
    const bool transportadora = !d.FieldByName("L07").IsNull() && d.FieldByName("L07").AsFloat() == 1;
    TFornRecusa r = TFornRecusa::De(Forn01_MensagemFaltas(faltas, erros), primeiro);
    // For an expense that is not a carrier the gaps turn into a question the operator may accept.
    // A yes does not cover state and city: AntesDeGravar still demands both. Suppliers and
    // carriers get a plain refusal.
    if (sigla == "D" && !transportadora) {
        r.Mensagem += "Deseja gravar assim mesmo?";
        r.Caixa = core::cCaixaMedia;
        r.Pergunta = true;
    }
    return r;
}

TFornRecusa TCadastroDeFornecedoresRegras::AntesDeGravar(const TFornAmbiente& pAmbiente)
{
    // Gravar runs this on every write, also for a logical deletion and for the document rewritten
    // by Carregar. What is tested here therefore holds even where VerificarAntesDeSalvar was not
    // called.
    TDataSet& d = QryForn01;
    const auto erro = [](const char* texto, const char* campo) {
        TFornRecusa r = TFornRecusa::De(texto, campo);
        r.Erro = true;
        return r;
    };
    if (CampoVazio(d, "COD_UF"))
        return erro("É necessário o preencimento do campo \"UF\"!", "COD_UF");
    if (CampoVazio(d, "COD_CIDA"))
        return erro("É necessário o preencimento do campo \"Cidade\"!", "COD_CIDA");
    // UF and CIDA are text copies derived from the two codes at each write, so the codes decide
    // and anything else put in these columns is overwritten. The printed sheet reads the copies.
    d.FieldByName("UF").AsString(UfSigla(CampoTexto(d, "COD_UF")));
    d.FieldByName("CIDA").AsString(CidadeNome(CampoTexto(d, "COD_CIDA")));
    d.FieldByName("DATA_CAD").AsDateTime(pAmbiente.DataCad);
    for (const char* c : {"NOME", "FANTASIA", "ENDE", "BAIRRO"})
        Aparar(d, c);
    // A supplier may have no group at all, but a group that is filled in must exist in FORN_GRUPO.
    if (!d.FieldByName("GRUPO_FORN").IsNull()) {
        Leitura q(m_conexao);
        if (!q.Abrir(" select DESCR_GRUPO_FRON from FORN_GRUPO WHERE  GRUPO_FORN = :GRUPO",
                     {{"GRUPO", TValor(d.FieldByName("GRUPO_FORN").AsInteger())}}))
            return erro("Você deve selecionar um grupo de fornecedor válido!", "GRUPO_FORN");
    }
    return {};
}

// ---------------------------------------------------------------- writes

std::string TCadastroDeFornecedoresRegras::NovoCodigo(TFDQuery& pQuery, const TFornAmbiente& pAmbiente)
{
    // A Firebird generator works outside transaction control: two stations cannot draw the same
    // number, and a rolled-back insert leaves a gap in the sequence that is not filled again.
    pQuery.Close();
    pQuery.SQL("select gen_id(GEN_FORN01, 1) from rdb$database");
    pQuery.Open();
    const int64_t valor = pQuery.Fields(0).AsLargeInt();
    pQuery.Close();
    return Forn01_CodigoNovo(valor, pAmbiente);
}

TFornGravacao TCadastroDeFornecedoresRegras::Gravar(const TFornAmbiente& pAmbiente, bool pDespesa)
{
    // The row must be in edit or insert. How it is left depends on the outcome: posted after a
    // write, still in edit after a refusal so the operator can correct it, cancelled after a
    // database error.
    TFornGravacao g;
    TDataSet& d = QryForn01;
    // False forces the kind "F". True keeps the letter already in the row, which is how an expense
    // stays "D" and a deletion stays "E".
    if (!pDespesa)
        d.FieldByName("SIGLA").AsString("F");
    g.Recusa = AntesDeGravar(pAmbiente);
    if (g.Recusa.Recusado) {
        g.Resultado = TFornGravado::Recusado;
        return g;
    }
    const bool inserindo = d.State() == dsInsert;
    const int iCod = d.FieldByName("CODFORN").Index();
    // The update is keyed by the code as it was loaded, not by the field's current content, so it
    // reaches the row that was read.
    const std::string codAntigo = inserindo ? std::string() : d.ValorOriginal(iCod).AsString();
    std::string codigo = codAntigo;
    std::string erroTexto;
    bool confirmado = false;
    try {
        core::TTransacaoEscopo t(TransactionForn01, core::Retendo);
        if (!t.Iniciada())
            throw Exception("A transação não pôde ser iniciada.");
        TFDQuery& q = t.QueryFD();
        // The code is drawn inside the try, so a failing generator is reported as a database error
        // like any other.
        if (inserindo)
            codigo = NovoCodigo(q, pAmbiente);
        core::TSqlComando c;
        if (inserindo)
            c.Campo("CODFORN", TValor(codigo));
        // Values are passed as they are, not as text, so a null field is written as null.
        for (const std::string& coluna : Colunas())
            c.Campo(coluna, d.FieldByName(coluna).Value());
        if (!inserindo)
            c.Condicao("CODFORN", TValor(codAntigo));
        std::string sql;
        c.Montar(inserindo ? core::TSqlOperacao::Insert : core::TSqlOperacao::Update, "FORN01", sql);
        q.Close();
        q.SQL(sql);
        for (const auto& [nome, valor] : c.Parametros())
            q.ParamByName(nome).Value(valor);
        q.ExecSQL();
        // The commit has its own try because its failure is of another kind: an error before it
        // means nothing was saved, while an error in it leaves the outcome unknown.
        try {
            t.Confirmar();
            confirmado = true;
        } catch (const std::exception& e) {
            // The answer of the commit may be lost: the row read back by its own key tells.
            erroTexto = e.what();
            Leitura l(m_conexao);
            // Only an insert can be confirmed this way. A row under a freshly drawn code with the
            // same name must come from this write, whereas an updated row existed before and its
            // name may not have changed at all. An update is therefore reported as an error.
            confirmado = l.Abrir("select NOME from FORN01 where CODFORN = :C", {{"C", TValor(codigo)}}) &&
                         l->Fields(0).AsString() == CampoTexto(d, "NOME") && inserindo;
        }
    } catch (const EAbort&) {
        // EAbort is passed on untouched instead of being turned into a database message; the
        // Cancel below is then not reached.
        throw;
    } catch (const std::exception& e) {
        erroTexto = e.what();
    }
    if (!confirmado) {
        d.Cancel();
        g.Resultado = TFornGravado::ErroBanco;
        // The text "exception 13" in the error is what selects the duplicate-code message. Any
        // other error goes through the general translation.
        g.Mensagem = erroTexto.find("exception 13") != std::string::npos
                         ? "Já existe um fornecedor com este código.Tente novamente !"
                         : core::Erro_Traduzir(erroTexto);
        return g;
    }
    // The new code enters the memory row only after the commit is confirmed, so a failed insert
    // does not look like a loaded supplier. Post then ends the edit.
    d.FieldByName("CODFORN").AsString(codigo);
    d.Post();
    return g;
}

// Excluir does not repeat these tests, so this has to be called before it. The test uses the code
// of the loaded row; pNomeMostrado serves the message alone.
TFornRecusa TCadastroDeFornecedoresRegras::ExcluirVerificar(const std::string& pNomeMostrado)
{
    if (!Carregado())
        return TFornRecusa::De("Você deve primeiro selecionar um fornecedor !", "", {350, 220});
    Leitura q(m_conexao);
    if (q.Abrir("Select CodForn\r\nfrom prod01\r\nwhere (CodForn=:CODFORN)", {{"CODFORN", TValor(CodForn())}}))
        return TFornRecusa::De("O fornecedor " + pNomeMostrado +
                                   " não pode ser excluído.\r\npois está sendo usado no cadastro de produtos",
                               "", {350, 220});
    return {};
}

TFornGravacao TCadastroDeFornecedoresRegras::Excluir(const TFornAmbiente& pAmbiente)
{
    // Deleting is an ordinary update of the whole row. It passes through AntesDeGravar, so a
    // supplier without a state, a city or a valid group is refused here too.
    QryForn01.Edit();
    QryForn01.FieldByName("SIGLA").AsString("E");
    // Deleted rows keep their kind letter "E": the write must not turn them back into suppliers.
    TFornGravacao g = Gravar(pAmbiente, true);
    // After a refusal the row would stay in edit with the letter "E"; cancelling brings the old
    // kind back.
    if (g.Resultado == TFornGravado::Recusado)
        QryForn01.Cancel();
    return g;
}

// ---------------------------------------------------------------- documents and customers

std::string TCadastroDeFornecedoresRegras::DocumentoDeOutro(const std::string& pDocumento, const std::string& pCodForn)
{
    // Returns the code of a supplier holding the document, or an empty string. A saved row passes
    // its own code so as not to find itself; a new row passes an empty one, and any holder counts.
    // Logically deleted suppliers are found as well.
    Leitura q(m_conexao);
    std::string sql = " select f.codforn, f.cgc from forn01 f  where (f.cgc=:CGC) ";
    core::TSqlParametros p = {{"CGC", TValor(pDocumento)}};
    if (!pCodForn.empty()) {
        sql += " and (f.codforn<>:CODFORN) ";
        p.push_back({"CODFORN", TValor(pCodForn)});
    }
    return q.Abrir(sql, p) ? q->Fields(0).AsString() : std::string();
}

bool TCadastroDeFornecedoresRegras::ClientePorDocumento(const std::string& pDocumento, TFornCliente& pCliente)
{
    Leitura q(m_conexao);
    // The length chooses the column: 14 characters search Cgc, anything else Cpf. The column name
    // comes from the two constants and the document itself is bound.
    const std::string sql = "Select c.CodClie, c.Nome, c.Fantasia, c.Cgc, c.Inscr, c.Cpf, c.Ident, "
                            "c.IdentOrgaoExpedidor, c.Sexo, c.Tele, c.Tele2, c.Tele3, c.Fax, c.Valor4, c.Cep, "
                            "c.Cod_Uf, c.Cod_Cida, c.Bairro, c.Ende, c.Obs8Vuzel\r\nfrom Clie01 c\r\nwhere (" +
                            std::string(pDocumento.size() == 14 ? "c.Cgc" : "c.Cpf") + "=:DOC)";
    if (!q.Abrir(sql, {{"DOC", TValor(pDocumento)}}))
        return false;
    TDataSet& c = *q;
    // Filled by position, so the order must follow the declaration of TFornCliente. Valor4 is
    // passed as a value and not as text, which lets CopiarCliente carry a null into L04.
    pCliente = {CampoTexto(c, "CodClie"), CampoTexto(c, "Nome"),  CampoTexto(c, "Fantasia"), CampoTexto(c, "Cgc"),     CampoTexto(c, "Inscr"),
                CampoTexto(c, "Cpf"),     CampoTexto(c, "Tele"),  CampoTexto(c, "Tele2"),    CampoTexto(c, "Fax"),     CampoTexto(c, "Cep"),
                CampoTexto(c, "Cod_Uf"),  CampoTexto(c, "Cod_Cida"), CampoTexto(c, "Bairro"), CampoTexto(c, "Ende"), CampoTexto(c, "Obs8Vuzel"),
                c.FieldByName("Valor4").Value()};
    return true;
}

void TCadastroDeFornecedoresRegras::CopiarCliente(const TFornCliente& pCliente)
{
    // The row must be in edit. The customer's values replace those of the supplier even when they
    // are empty, unlike the selective copy in WebAplicar.
    TDataSet& d = QryForn01;
    d.FieldByName("NOME").AsString(pCliente.Nome);
    d.FieldByName("FANTASIA").AsString(pCliente.Fantasia);
    if (!pCliente.Cgc.empty()) {
        d.FieldByName("CGC").AsString(pCliente.Cgc);
        d.FieldByName("INSCR").AsString(pCliente.Inscr);
    } else {
        // A customer without a CNPJ brings the CPF, and INSCR keeps what it had.
        d.FieldByName("CGC").AsString(pCliente.Cpf);
    }
    d.FieldByName("TELE").AsString(pCliente.Tele);
    d.FieldByName("TELE2").AsString(pCliente.Tele2);
    d.FieldByName("FAX").AsString(pCliente.Fax);
    d.FieldByName("L04").Value(pCliente.Valor4);
    d.FieldByName("CEP").AsString(pCliente.Cep);
    d.FieldByName("COD_UF").AsString(pCliente.Cod_Uf);
    d.FieldByName("COD_CIDA").AsString(pCliente.Cod_Cida);
    d.FieldByName("BAIRRO").AsString(pCliente.Bairro);
    d.FieldByName("ENDE").AsString(pCliente.Ende);
    d.FieldByName("EMAIL").AsString(pCliente.Email);
}

// ---------------------------------------------------------------- postcode, company register, chart of accounts

bool TCadastroDeFornecedoresRegras::CepAplicar(const cadastros::TCep& pCep)
{
    // False means that nothing in the row was changed: it is not being edited, or the lookup gave
    // no usable address.
    if (!Editando() || pCep.Erro)
        return false;
    // A city-wide postcode names no street and no district: the lookup ends there.
    if (Trim(pCep.Logradouro).empty() && Trim(pCep.Bairro).empty())
        return false;
    TDataSet& d = QryForn01;
    // The lookup's numbers become text codes, 35 giving "35". Zero or less stands for unknown and
    // empties the field.
    d.FieldByName("COD_UF").AsString(pCep.IbgeUf > 0 ? std::to_string(pCep.IbgeUf) : std::string());
    d.FieldByName("COD_CIDA").AsString(pCep.IbgeCidade > 0 ? std::to_string(pCep.IbgeCidade) : std::string());
    // District and street are cut to 20 and 60 characters before they enter the row.
    d.FieldByName("BAIRRO").AsString(core::TextoCopia(pCep.Bairro, 1, 20));
    d.FieldByName("ENDE").AsString(core::TextoCopia(pCep.Logradouro, 1, 60));
    return true;
}

TFornRecusa TCadastroDeFornecedoresRegras::WebAplicar(const std::string& pTexto,
                                                      const cadastros::TWebConsCnpjCpf_Dados& pDados,
                                                      bool pTransportadora)
{
    // An edit in progress is dropped first, since the loading below replaces the row. A document
    // already registered is then opened for change, and an unknown one starts a new row.
    Cancelar();
    const std::string texto = Trim(pTexto);
    TFornRecusa recusa;
    if (Carregar(TFornBusca::Documento, core::LimpaCnpjCpf(texto), recusa)) {
        // The supplier was found but its stored document could not be rewritten; the lookup stops
        // before opening the row for change.
        if (recusa.Recusado)
            return recusa;
        Alterar();
    } else {
        Novo(pTransportadora);
        QryForn01.FieldByName("CGC").AsString(texto);
    }
    TDataSet& d = QryForn01;
    // Optional answers go through this, so a blank from the lookup does not erase what the
    // supplier already has.
    const auto seNaoVazio = [&](const char* campo, const std::string& valor) {
        if (!valor.empty())
            d.FieldByName(campo).AsString(valor);
    };
    if (core::TextoTamanho(texto) == 14)
        d.FieldByName("INSCR").AsString(pDados.Inscr);
    d.FieldByName("NOME").AsString(pDados.Nome);
    seNaoVazio("FANTASIA", pDados.Fantasia);
    // When the lookup brings no address, the whole block is skipped and the present address stays.
    // When it does, postcode, district, street and e-mail are replaced even by blanks, while the
    // codes and telephones are kept if the answer lacks them.
    if (pDados.EndPossui) {
        d.FieldByName("CEP").AsString(pDados.Cep);
        seNaoVazio("COD_UF", pDados.Cod_Uf);
        seNaoVazio("COD_CIDA", pDados.Cod_Cida);
        d.FieldByName("BAIRRO").AsString(pDados.Bairro);
        d.FieldByName("ENDE").AsString(pDados.Endereco);
        d.FieldByName("EMAIL").AsString(pDados.Email);
        seNaoVazio("TELE", pDados.Telefone);
        seNaoVazio("TELE2", pDados.Telefone2);
    }
    return {};
}

// " 042 " gives 42. "-5", "1.2" and blanks give false, and pReduzida is then left as it was.
bool PlanoConta_Codigo(const std::string& pTexto, int& pReduzida)
{
    const std::string t = Trim(pTexto);
    // The emptiness test is needed because all_of is true for an empty text. The digit test comes
    // first because from_chars would accept a minus sign.
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int valor = 0;
    const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
    // A number too large for an int, such as 99999999999, passes the digit test and is stopped
    // here.
    if (erro != std::errc() || fim != t.data() + t.size())
        return false;
    pReduzida = valor;
    return true;
}

TFornRecusa TCadastroDeFornecedoresRegras::PlanoContaDigitado(const std::string& pTexto)
{
    // Safe form: the typed code reaches the statement only as a bound whole number.
    int reduzida = 0;
    if (!PlanoConta_Codigo(pTexto, reduzida))
        return TFornRecusa::De("\"Plano de Contas\" inválido, informe somente números !", "PLANOCONTA");
    Leitura q(m_conexao);
    if (!q.Abrir("select REDUZIDA,DESCRICAO from PLANOCONTA where REDUZIDA = :REDUZIDA",
                 {{"REDUZIDA", TValor(reduzida)}}))
        return TFornRecusa::De("\"Plano de Contas\" não cadastrado !", "PLANOCONTA");
    // The code and description come from the row found, so the two fields agree with the chart of
    // accounts.
    PlanoContaEscolher(q->FieldByName("REDUZIDA").AsInteger(), q->FieldByName("DESCRICAO").AsString());
    return {};
}

void TCadastroDeFornecedoresRegras::PlanoContaEscolher(int pReduzida, const std::string& pDescricao)
{
    if (!Editando())
        return;
    TDataSet& d = QryForn01;
    // Zero stands for "no account": both fields go to null together, so no description is left
    // beside an empty code.
    if (pReduzida == 0) {
        d.FieldByName("PLANOCONTA").Clear();
        d.FieldByName("LKPLANOCONTA_DESCRICAO").Clear();
        return;
    }
    d.FieldByName("PLANOCONTA").AsInteger(pReduzida);
    d.FieldByName("LKPLANOCONTA_DESCRICAO").AsString(pDescricao);
}

// ---------------------------------------------------------------- the supplier's PDF

TFornPdf::TFornPdf(TIBCQuery& pConsulta, TIBCConnection& pConexao, std::function<void(TDataSet&)> pAntesDeGravar)
    : m_consulta(pConsulta), m_conexao(pConexao), m_antesDeGravar(std::move(pAntesDeGravar)), m_transacao(pConexao)
{
}

// The hook keeps a reference to the main data module, as do the query and connection handed over.
// The module must exist when this is called and must outlive the returned object.
std::unique_ptr<TFornPdf> TFornPdf::DoModulo()
{
    shell::TDMMaster& dm = *shell::DMMaster;
    return std::make_unique<TFornPdf>(dm.Cad_FotoPdf, dm.IBServer,
                                      [&dm](TDataSet& d) { dm.Cad_FotoPdfBeforePost(d); });
}

// Runs one change in its own transaction. pFeito is asked only when the database cannot say
// whether the commit landed; other errors go up to the caller. The query is opened again on each
// way out, so TemPdf answers from the table's present content.
bool TFornPdf::Mudar(const std::string& pSql, const core::TSqlParametros& pParametros,
                     const std::function<bool()>& pFeito)
{
    bool feito = false;
    try {
        core::TTransacaoEscopo t(m_transacao, core::Retendo);
        // The steps run from left to right and stop at the first failure, so Confirmar is not
        // reached unless the statement succeeded.
        feito = t.Iniciada() && core::Sql_Executar(t.Query(), pSql, pParametros, true, false) && t.Confirmar();
    } catch (const EDatabaseError& e) {
        // The commit's answer was lost: the row read back by its own ID tells whether it landed.
        if (!e.ResultadoIncerto() || !pFeito()) {
            Abrir(m_codForn);
            throw;
        }
        feito = true;
    }
    Abrir(m_codForn);
    return feito;
}

// The trimmed code is remembered: Enviar, Apagar and the reopening in Mudar work on it. For a
// blank code the query stays closed and the result is true, so TemPdf answers false.
bool TFornPdf::Abrir(const std::string& pCodForn)
{
    m_codForn = Trim(pCodForn);
    m_consulta.Close();
    // A blank key would read every supplier's rows.
    if (m_codForn.empty())
        return true;
    return CadFoto_Abrir(m_consulta, kTabela, m_codForn);
}

bool TFornPdf::TemPdf()
{
    return !m_codForn.empty() && m_consulta.Active() && !m_consulta.IsEmpty();
}

bool TFornPdf::Enviar(const std::string& pArquivo)
{
    if (m_codForn.empty())
        return false;
    // A supplier that has a PDF gets its first row replaced instead of a second one added; this
    // flag also chooses between update and insert at the end.
    const bool substituir = TemPdf();
    if (substituir)
        m_consulta.First();
    // The row as the data module posts it: a new one takes its ID from the generator, TABELA goes upper case.
    TVirtualTable linha;
    linha.AddField("ID", ftInteger);
    linha.AddField("TABELA", ftString, 20);
    linha.AddField("VALORCHAVE", ftString, 12);
    linha.AddField("FOTO", ftBlob);
    linha.Open();
    linha.Append();
    // The existing ID is carried over so that the update hits the same row. For a new attachment
    // it stays empty until the hook runs.
    if (substituir)
        linha.FieldByName("ID").AsLargeInt(m_consulta.FieldByName("ID").AsLargeInt());
    // Upper case whatever the module's hook does: the attachment is read back by the upper-cased name.
    linha.FieldByName("TABELA").AsString(UpperCase(kTabela));
    linha.FieldByName("VALORCHAVE").AsString(m_codForn);
    CadFoto_CarregarArquivo(linha.FieldByName("FOTO"), pArquivo);
    // The hook has to run before the ID is read below, because a new row receives its ID there.
    if (m_antesDeGravar)
        m_antesDeGravar(linha);
    linha.Post();
    const int64_t id = linha.FieldByName("ID").AsLargeInt();
    // The bytes are kept apart from the row, since they are both the value sent and what the table
    // is compared with after an uncertain commit.
    const std::string bytes = linha.FieldByName("FOTO").AsBytes();
    const core::TSqlParametros p = {{"ID", TValor(id)},
                                    {"TABELA", TValor(linha.FieldByName("TABELA").AsString())},
                                    {"VALORCHAVE", TValor(m_codForn)},
                                    {"FOTO", TValor::Binario(bytes)}};
    // After a lost answer: landed when the row of that ID holds these bytes.
    const auto gravado = [&] {
        // A separate query is used, so the check reads the table itself and leaves the one behind
        // TemPdf alone.
        TIBCQuery q(m_conexao);
        return core::Sql_Abrir(q, "select FOTO from CAD_FOTO where ID = :ID", {{"ID", TValor(id)}}, true, true) &&
               !q.IsEmpty() && q.FieldByName("FOTO").AsBytes() == bytes;
    };
    return Mudar(substituir ? "update CAD_FOTO set TABELA = :TABELA, VALORCHAVE = :VALORCHAVE, FOTO = :FOTO "
                              "where ID = :ID"
                            : "INSERT INTO CAD_FOTO (ID, TABELA, VALORCHAVE, FOTO) values (:ID, :TABELA, :VALORCHAVE, :FOTO)",
                 p, gravado);
}

void TFornPdf::Baixar(const std::string& pArquivo)
{
    if (!TemPdf())
        throw Exception("Esse fornecedor não possui PDF!");
    // The first row is used here as in Enviar and Apagar, so the file saved is the one those two
    // would replace or delete.
    m_consulta.First();
    CadFoto_SalvarArquivo(m_consulta.FieldByName("FOTO"), pArquivo);
}

bool TFornPdf::Apagar()
{
    if (!TemPdf())
        return false;
    m_consulta.First();
    // The ID is copied out before Mudar, which closes and reopens the query it comes from.
    const int64_t id = m_consulta.FieldByName("ID").AsLargeInt();
    const auto apagado = [&] {
        TIBCQuery q(m_conexao);
        // The reverse of the test in Enviar: the deletion landed when the row can no longer be
        // found.
        return core::Sql_Abrir(q, "select ID from CAD_FOTO where ID = :ID", {{"ID", TValor(id)}}, true, true) &&
               q.IsEmpty();
    };
    return Mudar("delete from CAD_FOTO where ID = :ID", {{"ID", TValor(id)}}, apagado);
}

// Builds a suggestion only and creates no folder. With the folder "C:\Dados" and the code "123"
// the result is "C:\Dados\Forn01\Pdf\123.pdf".
std::string TFornPdf::ArquivoProposto(const std::string& pPastaArquivos, const std::string& pCodForn)
{
    return pPastaArquivos + "\\Forn01\\Pdf\\" + pCodForn + ".pdf";
}

// ---------------------------------------------------------------- the printed sheet

TRelatCadastroDeFornecedores::TRelatCadastroDeFornecedores(TComponent* pDono, TDataSet& pDados) : m_dados(pDados)
{
    QuickRep1 = new TQuickRep(pDono);
    QuickRep1->Name("RelatCadastroDeFornecedores");
    // Letter, portrait.
    QuickRep1->Page().Width = 215.9;
    QuickRep1->Page().Length = 279.4;
    QuickRep1->Page().Orientation = poPortrait;
    QuickRep1->ReportTitle("Cadastro do fornecedor");
    QuickRep1->DataSet(&pDados);
    PageHeaderBand1 = new TQRBand(QuickRep1, rbPageHeader);
    PageHeaderBand1->Parent(QuickRep1);
    PageHeaderBand1->Height(110);
    DetailBand1 = new TQRBand(QuickRep1, rbDetail);
    DetailBand1->Parent(QuickRep1);
    DetailBand1->Height(420);

    QRLblDadosFiliais = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 0, 0, "", 560);
    QRLblDadosFiliais->AutoStretch(true);
    QRLblDadosFiliais->WordWrap(true);
    QRLblData = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 580, 0, "Data: ");
    QRLblHora = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 580, 18, "Hora: ");
    QRLblTitulo = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 0, 60, "Cadastro do fornecedor");
    QRLblOperador = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 0, 84, "Operador: ");

    // Label and field pairs, one line each; the representative's block after the supplier's.
    const struct {
        const char* rotulo;
        const char* campo;
    } linhas[] = {{"Nome:", "NOME"},          {"Fantasia:", "FANTASIA"},     {"Endereço:", "ENDE"},
                  {"Bairro:", "BAIRRO"},      {"Cidade:", "CIDA"},           {"UF:", "UF"},
                  {"Cep:", "CEP"},            {"Telefone-1:", "TELE"},       {"Telefone-2 :", "TELE2"},
                  {"Fax:", "FAX"},            {"CGC:", nullptr},             {"Inscrição:", "INSCR"},
                  {"Caixa postal:", "CAIXAP"}, {"Últ. Compra:", "ULTIMA"},   {"Contato", "CONTATO"},
                  {"Email", "EMAIL"},         {"Regime tributário", nullptr}};
    // Label and value share the same y, and each line lies 18 below the last: 2, 20, 38 and so on.
    int y = 2;
    for (const auto& l : linhas) {
        core::QuickRep_Rotulo(QuickRep1, DetailBand1, 0, y, l.rotulo, 110);
        // A null field marks a line whose text is worked out at print time. The label "CGC:" is
        // compared to tell the document from the tax regime, so renaming it here without changing
        // the test would send both to the regime's label.
        if (l.campo) {
            TQRDBText* t = core::QuickRep_Campo(QuickRep1, DetailBand1, &pDados, 115, 420, l.campo);
            t->Top(y);
        } else if (std::string(l.rotulo) == "CGC:") {
            QRLblCgc = core::QuickRep_Rotulo(QuickRep1, DetailBand1, 115, y, "", 420);
        } else {
            QRLblRegime = core::QuickRep_Rotulo(QuickRep1, DetailBand1, 115, y, "", 420);
        }
        y += 18;
    }
    y += 8;
    const struct {
        const char* rotulo;
        const char* campo;
    } representante[] = {{"Representante", "REPRES"}, {"Data nascimento", "NASC_REP"}, {"Endereço", "END_REP"},
                         {"Bairro", "BAIRRO_REP"},     {"Cidade", "CID_REP"},         {"UF", "UF_REP"},
                         {"Fone", "FONE_REP"},         {"Fax", "FAX_REP"}};
    for (const auto& l : representante) {
        core::QuickRep_Rotulo(QuickRep1, DetailBand1, 0, y, l.rotulo, 110);
        core::QuickRep_Campo(QuickRep1, DetailBand1, &pDados, 115, 420, l.campo)->Top(y);
        y += 18;
    }
    // These two texts are set just before the band prints, so they match the row being printed.
    // The handler holds this object, which must therefore live until printing is over.
    DetailBand1->BeforePrint = [this](TQRCustomBand*, bool&) {
        QRLblCgc->Caption(core::FormataCnpjCpf(m_dados.FieldByName("CGC").AsString()));
        // The tax regime's description of L05.
        static const char* regimes[] = {"", "Simples Nacional", "Simples Nacional - excesso de sublimite",
                                        "Regime Normal"};
        // The unused first entry makes the index equal to L05: 1 gives "Simples Nacional" and 3
        // "Regime Normal". Null counts as 0, and a value outside 1 to 3 prints nothing.
        const int l05 = m_dados.FieldByName("L05").IsNull() ? 0 : int(m_dados.FieldByName("L05").AsFloat());
        QRLblRegime->Caption(l05 >= 1 && l05 <= 3 ? regimes[l05] : "");
    };
}

TRelatCadastroDeFornecedores::~TRelatCadastroDeFornecedores()
{
    // The bands were created with QuickRep1 as their owner, so the report is the one object
    // deleted by hand.
    delete QuickRep1;
}

// Has to be called before printing; until then the labels show their bare captions, such as "Data:
// ".
void TRelatCadastroDeFornecedores::Cabecalho(TDateTime pAgora, const std::string& pDadosFilial,
                                             const std::string& pOperador)
{
    const std::string momento = core::Data_TextoComHora(pAgora);
    // The text is split by position: ten characters of date, one separator that is skipped, then
    // the time from position 11. A change in the format of Data_TextoComHora would shift both
    // labels.
    QRLblData->Caption("Data: " + momento.substr(0, 10));
    QRLblHora->Caption("Hora: " + momento.substr(11));
    QRLblDadosFiliais->Caption(pDadosFilial);
    QRLblOperador->Caption("Operador: " + pOperador);
}

} // namespace estoque
