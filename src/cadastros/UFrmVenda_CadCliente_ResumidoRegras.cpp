// UFrmVenda_CadCliente_ResumidoRegras.cpp
#include "cadastros/UFrmVenda_CadCliente_ResumidoRegras.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "estado/LojaParametros.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFBibliotecaAuditoria.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <cmath>

namespace cadastros {

namespace {

const char* const cTabela = "Clie01";

// Builds the condition text that Auditar hands to the audit functions. It needs CODCLIE already
// filled, which is why Salvar assigns a new customer's code before the save step begins.
std::string Chave(const std::string& pCodClie)
{
    return "CodClie=" + core::Sql_Texto(pCodClie);
}

// Text made only of spaces counts as blank here, so required-field checks cannot be satisfied by
// typing a space.
bool BrancoCadResumido(const std::string& s)
{
    return Trim(s).empty();
}

// The kind's name of a dependant row, without a message.
void TipoDepNome(TDataSet& d)
{
    // The name stays empty when the row has no TIPO_DEP or when DMMasterClie01 does not exist. It
    // is refreshed on each post, so a changed kind shows its new name.
    d.FieldByName("lkTipo_Dep")
        .AsString(DMMasterClie01 && !d.FieldByName("TIPO_DEP").IsNull()
                      ? DMMasterClie01->PreencheTableTipoDepLocaliza(nullptr, false, d.FieldByName("TIPO_DEP").AsInteger())
                      : "");
}

} // namespace

// Turns the caller's field name into the query LocalizaCliente runs. The name is compared without
// regard to case, and CNPJ is looked up in the CGC column. An unknown field clears pSql and
// returns false, so no query can be run without a condition.
bool CadCliente_SqlLocaliza(const std::string& pFieldLocate, const std::string& pArgumento, std::string& pSql)
{
    const std::string campo = UpperCase(pFieldLocate);
    pSql = "select * \r\nfrom CLIE01 \r\n";
    if (campo == "CODCLIE")
        pSql += " where codclie = " + core::Sql_Texto(pArgumento) + "\r\n";
    else if (campo == "CPF")
        pSql += " where CPF     = " + core::Sql_Texto(pArgumento) + "\r\n";
    else if (campo == "CNPJ")
        pSql += " where CGC     = " + core::Sql_Texto(pArgumento) + "\r\n";
    else if (campo == "TELE") {
        // The argument is cleaned the same way SalvarNoBanco cleans phones before writing them, so
        // both sides of the comparison have one format. A number is matched in whichever of the
        // three columns holds it.
        const std::string p = core::Sql_Texto(core::LimpaTelefone(pArgumento, false));
        pSql += " where (Tele=" + p + " or Tele2=" + p + " or Tele3=" + p + ")";
    } else {
        pSql.clear();
        return false;
    }
    return true;
}

std::string CadCliente_MsgCampoInvalido(const std::string& pFieldLocate)
{
    return "Não é possível fazer consulta pelo campo \"'" + pFieldLocate + "'\"!";
}

TVenda_CadCliente_ResumidoRegras::TVenda_CadCliente_ResumidoRegras(TIBCConnection& pBanco)
    : IBCTransactionClie01(pBanco), m_banco(pBanco)
{
    // Cancelling the dialog (or any way out but a save) leaves nothing of it in the database.
    IBCTransactionClie01.DefaultCloseAction(taRollback);
    CLIE01.Name("CLIE01");
    CdsClie01_Dep.Name("CdsClie01_Dep");
    // Dependants live in this memory table while the dialog is open and reach the database through
    // Clie01DepGravar. ID_DEP stays null on a row that has not been saved yet, and that null is
    // what later chooses between insert and update.
    CdsClie01_Dep.CriarComCampos({{"lkTipo_Dep", ftString, 40},
                                  {"CODCLIE", ftString, 6},
                                  {"ID_DEP", ftInteger},
                                  {"NOME", ftString, 60, true},
                                  {"NASC", ftDate},
                                  {"TIPO_DEP", ftInteger, 0, true},
                                  {"DATA_CAD", ftDate}});
    CdsClie01_Dep.FieldByName("lkTipo_Dep").DisplayLabel("Tp.Dependência");
    CdsClie01_Dep.FieldByName("NOME").DisplayLabel("Nome");
    CdsClie01_Dep.FieldByName("NASC").DisplayLabel("Dt. Nasc.");
    CdsClie01_Dep.FieldByName("ID_DEP").ReadOnly(true);
    // The date stamp doubles as the change mark: Clie01DepGravar writes only rows whose DATA_CAD
    // is today. An edited row is stamped again on each post, while an inserted row is stamped only
    // if it has no date. Removing the stamp from edits would leave changes to older dependants
    // unsaved.
    CdsClie01_Dep.BeforePost = [](TDataSet& d) {
        if ((d.State() == dsInsert && d.FieldByName("DATA_CAD").IsNull()) || d.State() == dsEdit)
            d.FieldByName("DATA_CAD").AsDateTime(shell::vDataHoje);
        TipoDepNome(d);
    };
    cdsVendaItem.Name("cdsVendaItem");
    cdsVendaItem.CriarComCampos({{"Pedido", ftString, 10},
                                 {"Data", ftDate},
                                 {"Vendedor", ftString, 4},
                                 {"lkVend01_Nome", ftString, 60},
                                 {"Tipo", ftString, 1},
                                 {"lkCodigo", ftString, 8},
                                 {"CodProd", ftString, 5},
                                 {"Numero", ftString, 3},
                                 {"lkProd01_Descr", ftString, 80},
                                 {"lkProd01_Refe", ftString, 30},
                                 {"Cod_Marca", ftInteger},
                                 {"lkProd01Marca_Descr", ftString, 80},
                                 {"Cod_Cor", ftInteger},
                                 {"lkProd01Cor_Nome", ftString, 80},
                                 {"ColecaoId", ftInteger},
                                 {"lkProd01_Colecao_Descr", ftString, 60},
                                 {"Qtdade", ftFloat},
                                 {"Preco", ftCurrency},
                                 {"lkPrecoTotal", ftCurrency}});
    const std::pair<const char*, const char*> rotulos[] = {
        {"lkVend01_Nome", "Vendedor"}, {"lkCodigo", "Código"},        {"lkProd01_Descr", "Produto"},
        {"lkProd01_Refe", "Referência"}, {"lkProd01Marca_Descr", "Marca"}, {"lkProd01Cor_Nome", "Cor"},
        {"lkProd01_Colecao_Descr", "Coleção"}, {"Qtdade", "Qt."},   {"Preco", "Preço"}, {"lkPrecoTotal", "Total"}};
    for (const auto& [campo, rotulo] : rotulos)
        cdsVendaItem.FieldByName(campo).DisplayLabel(rotulo);
    cdsVendaItem.FieldByName("Preco").DisplayFormat(",0.00");
    cdsVendaItem.FieldByName("lkPrecoTotal").DisplayFormat(",0.00");
    // Both derived columns are filled on post because the sales query does not bring them. CodProd
    // "00123" with Numero "001" gives lkCodigo "00123001", which fills its 8 characters exactly. A
    // quantity of 2 at 15.00 gives 30.00, and a returned quantity of -1 gives -15.00.
    cdsVendaItem.BeforePost = [](TDataSet& d) {
        d.FieldByName("lkCodigo").AsString(d.FieldByName("CodProd").AsString() + d.FieldByName("Numero").AsString());
        d.FieldByName("lkPrecoTotal")
            .AsCurrency(Currency::DeDouble(d.FieldByName("Qtdade").AsFloat()) * d.FieldByName("Preco").AsCurrency());
    };
    cdsUF.CriarComCampos({{"UF_COD_IBGE", ftString, 2}, {"UF", ftString, 2}});
    cdsCidade.CriarComCampos(
        {{"MUNICIPIO_COD_IBGE", ftString, 7}, {"UF_COD_IBGE", ftString, 2}, {"NOME_MUNICIPIO", ftString, 50}});
}

TVenda_CadCliente_ResumidoRegras::~TVenda_CadCliente_ResumidoRegras()
{
    // Runs before the members are destroyed, while the transaction and the connection reference
    // still exist. It drops work left uncommitted, such as the reactivation update made by
    // LocalizaCliente when the user then leaves without saving.
    core::TTransacaoEscopo::Descartar(IBCTransactionClie01);
}

// Shortcut for statements without bound parameters; those with parameters call Sql_Abrir directly.
// A false result means the query has no rows to read, so callers test it before they touch a
// field.
bool TVenda_CadCliente_ResumidoRegras::Abrir(TIBCQuery& q, const std::string& sql)
{
    return core::Sql_Abrir(q, sql, true);
}

// Treats a field of spaces as empty, which is wider than the IsNull tests LocalizaCliente uses
// when it fills defaults.
bool TVenda_CadCliente_ResumidoRegras::Vazio(const char* campo)
{
    return BrancoCadResumido(CLIE01.FieldByName(campo).AsString());
}

// Sets the flag that decides whether dependants are loaded and saved, so it has to run before
// LocalizaCliente. The flag stays false when the setting is off, when the table is absent or when
// the lookup fails; loading and saving then skip dependants without an error.
void TVenda_CadCliente_ResumidoRegras::Clie01DepVerificar()
{
    vExisteTabelaClie01_Dep = false;
    if (!shell::vLojaPar_FrmVenda_CadCliente_Resumido_Clie01Dep)
        return;
    TIBCQuery q(m_banco);
    // RDB$RELATIONS is the database's own catalogue, where unquoted table names are stored in
    // upper case; the literal must keep that case to match.
    if (Abrir(q, "select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'CLIE01_DEP'"))
        vExisteTabelaClie01_Dep = !q.Eof();
}

// Rebuilds CLIE01 with the columns the query returned, so a column added to the table is carried
// along without a change here. Zero rows leaves an open, empty dataset, which LocalizaCliente
// reads as "not found". The query is closed on return.
void TVenda_CadCliente_ResumidoRegras::Carregar(TIBCQuery& q)
{
    CLIE01.Close();
    CLIE01.FieldDefs().Clear();
    m_colunas.clear();
    for (int i = 0; i < q.FieldCount(); ++i) {
        TField& f = q.Fields(i);
        // A phone holds what was typed, brackets and blanks too, until the save keeps its digits.
        const bool fone = SameText(f.FieldName(), "TELE") || SameText(f.FieldName(), "TELE2") ||
                          SameText(f.FieldName(), "TELE3");
        CLIE01.FieldDefs().Add(f.FieldName(), f.DataType(), fone ? 20 : f.Size());
        // Only real table columns enter m_colunas. The lkTele fields added below are left out, and
        // so SalvarNoBanco never tries to write them.
        m_colunas.push_back(f.FieldName());
    }
    for (const char* lk : {"lkTele", "lkTele2", "lkTele3"})
        CLIE01.FieldDefs().Add(lk, ftString, 18);
    CLIE01.Open();
    if (!q.Eof()) {
        // If several customers match, for example a phone shared by a family, the first row
        // returned becomes the current record; the search sets no order.
        CLIE01.AcrescentarDe(q);
        CLIE01.First();
    }
    q.Close();
}

// Finds a customer or starts a new one, and on success leaves CLIE01 in edit or insert state,
// which the methods that assign fields rely on. The steps run in order: load the row, load
// dependants and sales, settle an inactive customer, then fill defaults. False means the field was
// unknown or a database command failed.
bool TVenda_CadCliente_ResumidoRegras::LocalizaCliente(const std::string& pFieldLocate,
                                                       const std::string& pArgumento)
{
    const std::string campo = UpperCase(pFieldLocate);
    // A pending edit is dropped before the dataset is rebuilt, so nothing typed for the previous
    // customer carries over to the next one.
    if (CLIE01.Active() && CLIE01.State() != dsBrowse)
        CLIE01.Cancel();
    CdsClie01_Dep.EmptyTable();
    VendaItemLimpar();
    std::string sql;
    if (!CadCliente_SqlLocaliza(pFieldLocate, pArgumento, sql)) {
        if (Avisar)
            Avisar(CadCliente_MsgCampoInvalido(pFieldLocate));
        return false;
    }
    {
        TIBCQuery q(m_banco, IBCTransactionClie01);
        if (!Abrir(q, sql))
            return false;
        Carregar(q);
    }
    const bool achou = !CLIE01.IsEmpty();
    // Must follow Carregar, because the dependants are read by the CODCLIE of the row just loaded.
    if (vExisteTabelaClie01_Dep && achou)
        Clie01DepCarregar();
    VendaItemCarregar(achou ? Texto("CODCLIE") : "");

    if (achou) {
        const std::string sigla = Texto("SIGLA");
        const std::string arg = Trim(pArgumento);
        // The check covers customers found by CPF or CNPJ whose SIGLA is anything but "A", an
        // empty one included. A search by code or phone opens an inactive customer as it is,
        // without a question or a reactivation.
        if (sigla != "A" && arg != "-" && !arg.empty() && (campo == "CPF" || campo == "CNPJ")) {
            TIBCQuery q(m_banco);
            if (!Abrir(q, " select v.Vendedor from vend01 v where (v.SITUACAO='A') and (v.CpfVend=" +
                              core::Sql_Texto(Texto("CPF")) + ") Order by v.Vendedor"))
                return false;
            if (!q.Eof()) {
                if (Avisar)
                    Avisar(sigla == "E" ? "O cliente cadastrado sobre esse CPF/CNPJ foi apagado,\r\npor está associado "
                                          "a um vendedor é necessário verificar com o escritório!!"
                                        : "O cliente cadastrado sobre esse CPF/CNPJ não está ativo,\r\npor está "
                                          "associado a um vendedor é necessário verificar com o escritório!!");
                // The code "-" stands for no customer, so the second call ends in the branch that
                // appends a blank record. It searches by CODCLIE, which the inactive check
                // ignores, so the recursion goes one level deep. The document typed by the user is
                // not carried over to the blank record.
                return LocalizaCliente("CODCLIE", "-");
            }
            // Only SIGLA "E" asks first; other inactive values are reactivated without a question.
            // When no Perguntar callback is set the answer counts as no, and a blank record is
            // opened.
            if (sigla == "E" && !(Perguntar && Perguntar("O cliente cadastrado sobre esse CPF/CNPJ\r\nfoi apagado, "
                                                         "deseja recuperar esse cadastro?")))
                return LocalizaCliente("CODCLIE", "-");
            // Inside the dialog's transaction: only a save commits the reactivation.
            TIBCQuery u(m_banco, IBCTransactionClie01);
            if (!core::Sql_Executar(u, "update CLIE01 set SIGLA = 'A' where CODCLIE = :CODCLIE",
                                    {{"CODCLIE", TValor(Texto("CODCLIE"))}}, false, false))
                return false;
            // The memory row repeats the update just executed. Without it the next save, which
            // writes every loaded column, would put the old SIGLA back.
            CLIE01.Edit();
            CLIE01.FieldByName("SIGLA").AsString("A");
            CLIE01.Post();
        }
        CLIE01.Edit();
    } else {
        CLIE01.Append();
        CLIE01.FieldByName("TPCLIENT").AsString("S");
        CLIE01.FieldByName("TPFARMAC").AsString("N");
        // A new customer starts with the state and city of the configured store. CidadesFiltrar,
        // further down, then lists the cities of that state.
        const int loja = estado::Loja_Indice(shell::vCfg_LOJA);
        CLIE01.FieldByName("COD_UF").AsString(estado::loja.vLoja01_COD_UF[size_t(loja)]);
        CLIE01.FieldByName("COD_CIDA").AsString(estado::loja.vLoja01_COD_CIDA[size_t(loja)]);
        CLIE01.FieldByName("DESCVENDA").AsFloat(0);
        CLIE01.FieldByName("FRETEPORCONTA").AsString("E");
        CLIE01.FieldByName("NOTIFICA").AsString("S");
    }
    // With this profile a single missing part replaces all three: a record with CEP and BAIRRO but
    // no ENDE gets the store's CEP, BAIRRO and ENDE. This keeps the three values from one address,
    // and it applies to found customers as well as new ones.
    if (shell::Empresa_Perfil("QOX") &&
        (CLIE01.FieldByName("CEP").IsNull() || CLIE01.FieldByName("BAIRRO").IsNull() ||
         CLIE01.FieldByName("ENDE").IsNull())) {
        const int loja = estado::Loja_Indice(shell::vCfg_LOJA);
        CLIE01.FieldByName("CEP").AsString(estado::loja.vLoja01_CEP[size_t(loja)]);
        CLIE01.FieldByName("BAIRRO").AsString(estado::loja.vLoja01_BAIRRO[size_t(loja)]);
        CLIE01.FieldByName("ENDE").AsString(estado::loja.vLoja01_ENDERECO[size_t(loja)]);
    }
    // The searched value is copied into the record only where the field is null. A customer found
    // through TELE2 therefore keeps its existing TELE, while a new one starts with the number that
    // was typed.
    if (campo == "TELE" && CLIE01.FieldByName("TELE").IsNull())
        CLIE01.FieldByName("TELE").AsString(pArgumento);
    else if (campo == "CPF" && CLIE01.FieldByName("CPF").IsNull())
        CLIE01.FieldByName("CPF").AsString(pArgumento);
    else if (campo == "CNPJ" && CLIE01.FieldByName("CGC").IsNull())
        CLIE01.FieldByName("CGC").AsString(pArgumento);
    // Has to come after the searched CNPJ is copied in, since a filled CGC is what makes the
    // record a company. Run earlier, a new customer searched by CNPJ would be taken for a person
    // and start with the wrong set of required fields.
    PessoaFisica(Vazio("CGC"));

    // Under profile WJQ the field is left null on purpose of the branch: ValidaCampos_Erros then
    // reports "Sexo" for a person until a value is chosen. XZK starts with "F" and the remaining
    // profiles with "M".
    if (CLIE01.FieldByName("SEXO").IsNull()) {
        if (shell::Empresa_Perfil("XZK"))
            CLIE01.FieldByName("SEXO").AsString("F");
        else if (!shell::Empresa_Perfil("WJQ"))
            CLIE01.FieldByName("SEXO").AsString("M");
    }
    if (CLIE01.FieldByName("CIVIL").IsNull())
        CLIE01.FieldByName("CIVIL").AsString("S");
    if (CLIE01.FieldByName("SIGLA").IsNull())
        CLIE01.FieldByName("SIGLA").AsString("A");
    TIBCQuery q(m_banco);
    if (CLIE01.FieldByName("CODAREA").IsNull()) {
        std::string area;
        if (shell::Area_Primeira(q, area) && !area.empty())
            CLIE01.FieldByName("CODAREA").AsString(area);
    }
    // Falls back to the lowest CODGCLI in the table. If the table is empty or the query fails the
    // field stays null and loading goes on.
    if (CLIE01.FieldByName("CODGCLI").IsNull() &&
        Abrir(q, "select g.CODGCLI from GCLI01 g order by g.CODGCLI") && !q.Eof())
        CLIE01.FieldByName("CODGCLI").AsString(q.FieldByName("CODGCLI").AsString());
    q.Close();
    vDocClieSoLeitura = !Vazio("DOCCLIE");
    CidadesFiltrar(Texto("COD_UF"));
    CalcularFones();
    return true;
}

// Switches between person and company and clears the documents of the other kind, so a record does
// not keep both. The clearing needs an edit or insert state; in browse only the flags change.
// Calling it with true on a company wipes CGC and INSCR from the record being edited.
void TVenda_CadCliente_ResumidoRegras::PessoaFisica(bool pFisica)
{
    vPessoaFisica = pFisica;
    if (CLIE01.Active() && CLIE01.State() != dsBrowse) {
        if (pFisica) {
            CLIE01.FieldByName("CGC").Clear();
            CLIE01.FieldByName("INSCR").Clear();
        } else {
            CLIE01.FieldByName("CPF").Clear();
            CLIE01.FieldByName("IDENT").Clear();
        }
    }
    CamposObrigatorios();
}

// Recomputed on each switch of kind. The address is required for companies only. The CNPJ flag
// depends on NF-e or NFC-e being in use, and ValidaCampos_Erros applies it only when the customer
// is a company.
void TVenda_CadCliente_ResumidoRegras::CamposObrigatorios()
{
    vCampoObrigatorio_Nome = true;
    vCampoObrigatorio_Cnpj = shell::vLojaMod_UtilizarNFe || shell::vCfg_NFCe;
    vCampoObrigatorio_Endereco = !vPessoaFisica;
}

void TVenda_CadCliente_ResumidoRegras::CidadesFiltrar(const std::string& pCodUf)
{
    TIBCQuery q(m_banco);
    // States are read once and kept, while cities are read again on each call. If the state query
    // fails, cdsUF stays empty and the next call tries again.
    if (cdsUF.IsEmpty() && Abrir(q, "select u.UF_COD_IBGE, u.UF from CAD_UF u order by u.UF")) {
        cdsUF.AcrescentarDe(q);
        q.Close();
    }
    cdsCidade.EmptyTable();
    if (core::Sql_Abrir(q,
                        "select c.MUNICIPIO_COD_IBGE, c.UF_COD_IBGE, c.NOME_MUNICIPIO from CAD_CIDADE c "
                        "where c.UF_COD_IBGE = :UF order by c.NOME_MUNICIPIO",
                        {{"UF", TValor(BrancoCadResumido(pCodUf) ? std::string("-") : pCodUf)}}, true)) {
        // A blank state was sent as "-", which is no state code, so the list simply ends up empty.
        // The same happens when the query fails, because the old cities were removed first.
        cdsCidade.AcrescentarDe(q);
        q.Close();
    }
    cdsCidade.First();
}

// Depends on cdsUF being loaded, which the first CidadesFiltrar call does.
std::string TVenda_CadCliente_ResumidoRegras::UfTexto(const std::string& pCodUf)
{
    return cdsUF.Lookup("UF_COD_IBGE", {TValor(pCodUf)}, "UF").AsString();
}

// Asks the database instead of cdsCidade, so the name is found even when the list is filtered to
// another state. A blank code, an unknown code and a failed query all give an empty text.
std::string TVenda_CadCliente_ResumidoRegras::CidadeTexto(const std::string& pCodCida)
{
    TIBCQuery q(m_banco);
    if (BrancoCadResumido(pCodCida) ||
        !core::Sql_Abrir(q, "select c.NOME_MUNICIPIO from CAD_CIDADE c where c.MUNICIPIO_COD_IBGE = :C",
                         {{"C", TValor(pCodCida)}}, true) ||
        q.Eof())
        return "";
    return q.FieldByName("NOME_MUNICIPIO").AsString();
}

// An IBGE city code begins with the two digits of its state: 3550308 belongs to state 35, so with
// COD_UF "33" the result is true. No city gives false, and a city without a state gives true.
bool TVenda_CadCliente_ResumidoRegras::CidadeNaoCorrespondeUF()
{
    const std::string cida = Trim(Texto("COD_CIDA"));
    return !cida.empty() && core::TextoCopia(cida, 1, 2) != Trim(Texto("COD_UF"));
}

// Collects every problem in one pass, each with its field name beside the line to show. It also
// writes to the record, since INSCR is trimmed and cleaned here, so CLIE01 must be in edit or
// insert state when it is called.
std::vector<TCadClienteErro> TVenda_CadCliente_ResumidoRegras::ValidaCampos_Erros()
{
    std::vector<TCadClienteErro> erros;
    auto erro = [&erros](const char* campo, const std::string& linha) { erros.push_back({campo, "* " + linha}); };

    const std::string nome = Texto("NOME");
    if (!core::NomeValido(nullptr, nome, vCampoObrigatorio_Nome, false))
        erro("NOME", BrancoCadResumido(nome) ? "Nome" : "Não existe \"Nome\" tão pequeno.");
    const struct { const char* campo; const char* rotulo; int tipo; } fones[] = {
        {"TELE", cCadCliente_RotuloTele, core::TELEFONE_CELULAR},
        {"TELE2", cCadCliente_RotuloTele2, core::TELEFONE_QUALQUER},
        {"TELE3", cCadCliente_RotuloTele3, core::TELEFONE_QUALQUER}};
    // Empty phones are accepted here. The first phone is validated as a mobile number and the
    // other two as any kind. The message text is read right after the failed call, before the next
    // phone can replace it.
    for (const auto& f : fones) {
        const std::string fone = core::LimpaTelefone(Texto(f.campo), false);
        if (!fone.empty() && !core::ValidaTelefone(nullptr, fone, f.rotulo, false, false, f.tipo))
            erro(f.campo, core::vTelefoneUltimaMensagem);
    }
    if (shell::vPar_Clie01_ObrigarCpf && vPessoaFisica && Vazio("CPF"))
        erro("CPF", "CPF");
    if (vCampoObrigatorio_Cnpj && !vPessoaFisica) {
        if (Vazio("CGC"))
            erro("CGC", "CNPJ");
        const std::string ie = Trim(Texto("INSCR"));
        CLIE01.FieldByName("INSCR").AsString(ie);
        if (ie.empty())
            erro("INSCR", "Inscrição estadual");
        else if (ie != "ISENTO") {
            // The registration is checked against the state chosen in the record, so the same
            // number can pass in one state and fail in another. The cleaned form is stored only
            // when it is valid; otherwise the user's text remains for correction.
            const std::string uf = UfTexto(Texto("COD_UF"));
            const std::string limpa = core::LimpaInscricaoEstadual(core::LimpaInscricaoEstadual(ie, uf), uf);
            if (core::InscricaoEstadualValida(limpa, uf))
                CLIE01.FieldByName("INSCR").AsString(limpa);
            else
                erro("INSCR", "\"Inscrição estadual\" não é válida");
        }
    }
    if (vPessoaFisica) {
        if (!Vazio("IDENT") && Vazio("IDENTORGAOEXPEDIDOR"))
            erro("IDENTORGAOEXPEDIDOR", cCadCliente_RotuloOrgao);
        if (Vazio("SEXO"))
            erro("SEXO", "Sexo");
    }
    if (Vazio("COD_UF"))
        erro("COD_UF", "UF");
    if (Vazio("COD_CIDA"))
        erro("COD_CIDA", "Cidade");
    const bool obrigatorio = vCampoObrigatorio_Endereco;
    // CEP, BAIRRO and ENDE share one rule: a company must fill them, a person may leave them
    // blank, but whatever is filled must be valid. A person with a 5-digit CEP gets the "8
    // números" line, and with no CEP gets none.
    const std::string cep = core::LimpaCep(Texto("CEP"));
    if ((obrigatorio || !cep.empty()) && !core::CepValido(nullptr, cep, true, false))
        erro("CEP", cep.empty() ? "CEP" : "\"CEP\" deve ter 8 números");
    const std::string bairro = Texto("BAIRRO");
    if ((obrigatorio || !BrancoCadResumido(bairro)) && !core::BairroValido(nullptr, bairro, true, false))
        erro("BAIRRO", BrancoCadResumido(bairro) ? "Bairro" : "Não existe \"Bairro\" tão pequeno.");
    const std::string ende = Texto("ENDE");
    if ((obrigatorio || !BrancoCadResumido(ende)) && !core::LogradouroValido(nullptr, ende, true, false))
        erro("ENDE", BrancoCadResumido(ende) ? "Endereço" : "Não existe \"Endereço\" tão pequeno.");
    return erros;
}

// Lists the fields the marketing settings want filled; an empty result means nothing to warn
// about. With e-mail and CEP missing the list reads " * Email; " and, on the next line, " * CEP".
// State and city are tested by name, so a code that is not in the tables counts as missing.
std::string TVenda_CadCliente_ResumidoRegras::ValidaCampos_Advertencias()
{
    if (!shell::vPar_Clie01Marketing)
        return "";
    std::string lista;
    auto falta = [&lista](const std::string& rotulo) {
        if (!lista.empty())
            lista += "; \r\n";
        lista += " * " + rotulo;
    };
    if (shell::vPar_Clie01MarketingCelular && Vazio("TELE"))
        falta(cCadCliente_RotuloTele);
    if (shell::vPar_Clie01MarketingEmail && Vazio("OBS8VUZEL"))
        falta("Email");
    if (shell::vPar_Clie01MarketingEndereco) {
        if (Vazio("CEP"))
            falta("CEP");
        if (BrancoCadResumido(UfTexto(Texto("COD_UF"))))
            falta("UF");
        if (BrancoCadResumido(CidadeTexto(Texto("COD_CIDA"))))
            falta("Cidade");
        if (Vazio("BAIRRO"))
            falta("Bairro");
        if (Vazio("ENDE"))
            falta("Endereco");
    }
    if (shell::vPar_Clie01MarketingNascimento && CLIE01.FieldByName("NASC").IsNull())
        falta("Dt. Nasc.");
    return lista.empty() ? "" : "O(s) seguinte(s) campo(s) é(são) necessário(s):\r\n" + lista;
}

// Only chooses the outcome and its text; showing it is left to the caller. Errors win over
// warnings, which are then appended to the same text. Warnings alone refuse the save under profile
// WJQ and ask for confirmation elsewhere. pTexto is empty when the result is Seguir.
TCadClienteDecisao TVenda_CadCliente_ResumidoRegras::ValidaCampos_Decidir(const std::vector<TCadClienteErro>& pErros,
                                                                           const std::string& pAdvertencias,
                                                                           std::string& pTexto)
{
    pTexto.clear();
    if (!pErros.empty()) {
        pTexto = "O(s) campo(s) abaixo possui erro no preenchimento:\r\n";
        for (size_t i = 0; i < pErros.size(); ++i)
            pTexto += (i ? "\r\n" : "") + pErros[i].Linha;
        if (!pAdvertencias.empty())
            pTexto += "\r\n\r\nAdvertência(s):\r\n" + pAdvertencias;
        return TCadClienteDecisao::Erro;
    }
    if (pAdvertencias.empty())
        return TCadClienteDecisao::Seguir;
    if (shell::Empresa_Perfil("WJQ")) {
        pTexto = pAdvertencias + "\r\n\r\n" + "Preencha os campos corretamente!";
        return TCadClienteDecisao::Recusar;
    }
    pTexto = pAdvertencias + "\r\n\r\n" + "Deseja continuar assim mesmo?";
    return TCadClienteDecisao::Perguntar;
}

void TVenda_CadCliente_ResumidoRegras::Clie01DepFinalizarEdicao()
{
    if (CdsClie01_Dep.State() != dsEdit && CdsClie01_Dep.State() != dsInsert)
        return;
    // A name or a birth date is enough to keep the row. One where only the kind was chosen is
    // discarded, so an abandoned new line does not become a dependant. Posting also runs
    // BeforePost, which stamps the date the save looks for.
    if (!BrancoCadResumido(CdsClie01_Dep.FieldByName("NOME").AsString()) || !CdsClie01_Dep.FieldByName("NASC").IsNull())
        CdsClie01_Dep.Post();
    else
        CdsClie01_Dep.Cancel();
}

// A new customer gets one inclusion entry; a changed one is checked field by field, with the date
// and the limit going through functions for their types. The first failure returns false, which
// makes the whole save fail.
bool TVenda_CadCliente_ResumidoRegras::Auditar(TIBCQuery& pQuery, bool pNovo)
{
    const std::string chave = Chave(Texto("CODCLIE"));
    if (pNovo)
        return shell::Auditoria_Inclusao(pQuery, cTabela, chave);
    for (const char* campo : {"CodClie", "Nome", "DOCCLIE", "Cpf", "Ident", "Cgc", "Inscr", "Nasc", "Tele", "Tele2",
                              "Tele3", "Cep", "Cod_Uf", "Cod_Cida", "Bairro", "Ende", "Obs8Vuzel", "Limite",
                              "Obs1"}) {
        const std::string c = campo;
        const bool ok = c == "Nasc"     ? shell::Auditoria_AlteracaoCampoData(pQuery, CLIE01, cTabela, chave, c)
                        : c == "Limite" ? shell::Auditoria_AlteracaoCampoNumero(pQuery, CLIE01, cTabela, chave, c)
                                        : shell::Auditoria_AlteracaoCampoTexto(pQuery, CLIE01, cTabela, chave, c);
        if (!ok)
            return false;
    }
    return true;
}

// Does the database part of Salvar and must run inside its transaction step. On false, pCampo
// names the field to correct, or stays empty when a database command failed. New dependants come
// back in pNovos and their rows are not touched here.
bool TVenda_CadCliente_ResumidoRegras::SalvarNoBanco(std::string& pCampo, std::vector<std::pair<int, int>>& pNovos)
{
    const bool novo = CLIE01.State() == dsInsert;
    TIBCQuery auditoria(m_banco, IBCTransactionClie01);
    if (!Auditar(auditoria, novo))
        return false;

    // The rules of the row before it is written.
    for (const char* campo : {"TELE", "TELE2", "TELE3"})
        CLIE01.FieldByName(campo).AsString(core::LimpaTelefone(Texto(campo), false));
    // Counts the characters left after the stricter cleaning and accepts 6 to 14: 5 or 15 refuses
    // the save and names the field, and an empty phone passes. No message is shown at this point.
    for (const char* campo : {"TELE", "TELE2", "TELE3"}) {
        const int n = core::TextoTamanho(Vazio(campo) ? "" : core::LimpaTelefone(Texto(campo), true));
        if (!Vazio(campo) && (n < 6 || n > 14)) {
            pCampo = campo;
            return false;
        }
    }
    if (Vazio("COD_UF")) {
        if (Avisar)
            Avisar("É necessário o preencimento do campo \"UF\"!");
        pCampo = "COD_UF";
        return false;
    }
    if (Vazio("COD_CIDA")) {
        if (Avisar)
            Avisar("É necessário o preencimento do campo \"Cidade\"!");
        pCampo = "COD_CIDA";
        return false;
    }
    CLIE01.FieldByName("NOME").AsString(Trim(Texto("NOME")));
    // The table keeps names next to codes, so both are derived again on each save. Otherwise a
    // changed city code would leave the old name in CIDA.
    CLIE01.FieldByName("UF").AsString(UfTexto(Texto("COD_UF")));
    CLIE01.FieldByName("CIDA").AsString(CidadeTexto(Texto("COD_CIDA")));
    CLIE01.FieldByName("DATA_CAD").AsDateTime(shell::vDataHoje);
    if (Vazio("CONTACLI"))
        CLIE01.FieldByName("CONTACLI").AsString(shell::vCfg_LOJA);
    if (Vazio("NOTIFICA"))
        CLIE01.FieldByName("NOTIFICA").AsString("S");

    core::TSqlComando c;
    // An insert leaves null columns out, which lets the table's own defaults apply. An update
    // includes them, because a field the user emptied must become null in the database as well.
    for (const std::string& coluna : m_colunas)
        if (!novo || !CLIE01.FieldByName(coluna).IsNull())
            c.Campo(coluna, CLIE01.FieldByName(coluna).Value());
    // The row is located by the code it was loaded with, not by the current content of the field.
    if (!novo)
        c.Condicao("CODCLIE", CLIE01.FieldByName("CODCLIE").OldValue());
    std::string sql;
    c.Montar(novo ? core::TSqlOperacao::Insert : core::TSqlOperacao::Update, "CLIE01", sql);
    TIBCQuery q(m_banco, IBCTransactionClie01);
    if (!core::Sql_Executar(q, sql, c.Parametros(), false, false))
        return false;
    // Dependants go last, once the customer row they refer to has been written; their failure
    // undoes the customer too.
    return Clie01DepGravar(IBCTransactionClie01, pNovos);
}

// Fills the code and the fixed defaults, runs SalvarNoBanco in a transaction step, and brings the
// memory tables in line only after success. On failure CLIE01 stays in its edit or insert state
// with what was typed, so the user can correct it and save again.
bool TVenda_CadCliente_ResumidoRegras::Salvar(std::string& pCampo)
{
    pCampo.clear();
    if (CLIE01.State() == dsBrowse)
        CLIE01.Edit();
    // Must precede the audit and the dependants, which both use the code. After a failed insert
    // the record is still in insert state, so the next attempt takes another code.
    if (CLIE01.State() == dsInsert && DMMasterClie01)
        CLIE01.FieldByName("CODCLIE").AsString(DMMasterClie01->genClie01_Inc());
    // A customer with a CPF and no CNPJ is always written as exempt from state registration,
    // replacing whatever INSCR held.
    if (!Vazio("CPF") && Vazio("CGC"))
        CLIE01.FieldByName("INSCR").AsString("ISENTO");
    if (Vazio("TPCLIENT"))
        CLIE01.FieldByName("TPCLIENT").AsString("S");
    if (Vazio("TPFARMAC"))
        CLIE01.FieldByName("TPFARMAC").AsString("N");
    // Read before the Post below, which ends the insert state.
    const bool novo = CLIE01.State() == dsInsert;
    std::vector<std::pair<int, int>> novos;  // bookmark of a new dependant, its id
    bool ok = false;
    {
        // A step of the dialog's transaction: nothing of this save stays unless all of it commits (the audit rows,
        // the row, the dependants written so far), on an exception too.
        core::TTransacaoEscopo t(IBCTransactionClie01, core::Retendo);
        ok = t.Iniciada() && SalvarNoBanco(pCampo, novos);
        if (ok)
            t.Confirmar();
    }
    if (!ok)
        return false;
    // The Post turns the inserted row into an existing one and the Edit reopens it at once. The
    // dialog can keep assigning fields, and a second save becomes an update of the same customer
    // instead of another insert.
    CLIE01.Post();
    CLIE01.Edit();
    // A customer inserted by the labels' save is still new when the dialog's own save updates it.
    vNovoCliente = vNovoCliente || novo;
    // The ids of the new dependants only now, once they are committed: a second save updates them.
    const int atual = CdsClie01_Dep.GetBookmark();
    for (const auto& [marca, id] : novos)
        if (CdsClie01_Dep.GotoBookmark(marca)) {
            CdsClie01_Dep.Edit();
            const TValor dataCad = CdsClie01_Dep.FieldByName("DATA_CAD").Value();
            CdsClie01_Dep.FieldByName("ID_DEP").AsInteger(id);
            CdsClie01_Dep.FieldByName("CODCLIE").AsString(Texto("CODCLIE"));
            CdsClie01_Dep.Post();
            CdsClie01_Dep.Edit();
            CdsClie01_Dep.FieldByName("DATA_CAD").Value(dataCad);
            CdsClie01_Dep.Post();
        }
    if (atual >= 0)
        CdsClie01_Dep.GotoBookmark(atual);
    // The save reduced the phones to their cleaned form, so the formatted copies are built again
    // from them.
    CalcularFones();
    return true;
}

void TVenda_CadCliente_ResumidoRegras::Clie01DepCarregar()
{
    CdsClie01_Dep.EmptyTable();
    TIBCQuery q(m_banco, IBCTransactionClie01);
    if (!Abrir(q, " select c.* from Clie01_Dep c where c.codclie=" + core::Sql_Texto(Texto("CODCLIE")) +
                      " Order by c.id_dep"))
        return;
    // The normal handler is put back after the loop. If it stayed active while loading, a
    // dependant without a date would be stamped today and then written by the next save although
    // nobody had changed it.
    auto antes = CdsClie01_Dep.BeforePost;
    // Loaded rows keep their own date.
    CdsClie01_Dep.BeforePost = [](TDataSet& d) { TipoDepNome(d); };
    CdsClie01_Dep.DisableControls();
    for (; !q.Eof(); q.Next()) {
        CdsClie01_Dep.Append();
        for (const char* campo : {"CODCLIE", "ID_DEP", "NOME", "NASC", "TIPO_DEP", "DATA_CAD"})
            CdsClie01_Dep.FieldByName(campo).Value(q.FieldByName(campo).Value());
        CdsClie01_Dep.Post();
    }
    CdsClie01_Dep.BeforePost = antes;
    CdsClie01_Dep.EnableControls();
    CdsClie01_Dep.First();
}

// Numbering is per customer. Max over no rows is null, read as 0, so the first dependant gets 1;
// with 3 as the highest, the next is 4.
int TVenda_CadCliente_ResumidoRegras::Clie01DepProximoId(TIBCQuery& pQuery, const std::string& pCodClie)
{
    if (!Abrir(pQuery, " select Max(c.id_dep) as id_dep from Clie01_Dep c where (c.codclie=" +
                           core::Sql_Texto(pCodClie) + ") "))
        return -1;
    const int id = pQuery.Eof() ? 1 : pQuery.FieldByName("id_dep").AsInteger() + 1;
    pQuery.Close();
    return id;
}

// Writes the dependants that count as changed and reports success when the table is not in use.
// Rows removed from the list are not handled here; Clie01DepApagarAtual deletes those.
bool TVenda_CadCliente_ResumidoRegras::Clie01DepGravar(TIBCTransaction& pTr, std::vector<std::pair<int, int>>& pNovos)
{
    if (!vExisteTabelaClie01_Dep)
        return true;
    const std::string codClie = Texto("CODCLIE");
    TIBCQuery q(m_banco, pTr);
    const int atual = CdsClie01_Dep.GetBookmark();
    bool ok = true;
    int proximo = 0;
    CdsClie01_Dep.DisableControls();
    for (CdsClie01_Dep.First(); ok && !CdsClie01_Dep.Eof(); CdsClie01_Dep.Next()) {
        TDataSet& d = CdsClie01_Dep;
        // Floor drops the time of day, so 45000.75 and 45000.0 are the same date. A row dated
        // yesterday is skipped unless an edit restamped it. A row loaded with today's date is
        // written again with the values it already has.
        if (d.FieldByName("DATA_CAD").IsNull() ||
            std::floor(d.FieldByName("DATA_CAD").AsDateTime()) != std::floor(double(shell::vDataHoje)))
            continue;
        core::TSqlComando c;
        const bool novo = d.FieldByName("ID_DEP").IsNull();
        int id = d.FieldByName("ID_DEP").AsInteger();
        if (novo) {
            // Rows not yet committed count too: two new dependants get consecutive ids.
            id = std::max(Clie01DepProximoId(q, codClie), proximo);
            if (id < 0) {
                ok = false;
                break;
            }
            proximo = id + 1;
            c.Campo("CODCLIE", TValor(codClie)).Campo("ID_DEP", TValor(id));
        }
        c.Campo("NOME", d.FieldByName("NOME").Value());
        c.CampoSql("NASC", d.FieldByName("NASC").IsNull() ? "Null" : core::Sql_Data(d.FieldByName("NASC").AsDateTime()));
        c.Campo("TIPO_DEP", d.FieldByName("TIPO_DEP").Value());
        c.CampoSql("DATA_CAD", core::Sql_Data(d.FieldByName("DATA_CAD").AsDateTime()));
        // Both columns are needed, since ID_DEP restarts for each customer and the same number
        // exists under many codes.
        if (!novo)
            c.Condicao("CODCLIE", TValor(codClie)).Condicao("ID_DEP", TValor(id));
        std::string sql;
        c.Montar(novo ? core::TSqlOperacao::Insert : core::TSqlOperacao::Update, "CLIE01_DEP", sql);
        ok = core::Sql_Executar(q, sql, c.Parametros(), false, false);
        // The new id is only noted, not stored in the row. If the transaction fails later, ID_DEP
        // is still null and the next save correctly inserts the dependant again.
        if (ok && novo)
            pNovos.push_back({d.GetBookmark(), id});
    }
    if (atual >= 0)
        CdsClie01_Dep.GotoBookmark(atual);
    CdsClie01_Dep.EnableControls();
    return ok;
}

// Touches only the database; the row itself remains in CdsClie01_Dep. A row never saved has no
// ID_DEP, so there is nothing to delete and the result is true. Cancelling the dialog afterwards
// does not bring the deleted dependant back.
bool TVenda_CadCliente_ResumidoRegras::Clie01DepApagarAtual()
{
    if (CdsClie01_Dep.IsEmpty() || CdsClie01_Dep.FieldByName("ID_DEP").IsNull())
        return true;
    // At once and outside the dialog's transaction, as the dependant list has always done.
    TIBCQuery q(m_banco);
    return core::Sql_Executar(q, "delete from CLIE01_DEP where (CODCLIE = :CODCLIE) and (ID_DEP = :ID_DEP)",
                              {{"CODCLIE", TValor(Texto("CODCLIE"))},
                               {"ID_DEP", TValor(CdsClie01_Dep.FieldByName("ID_DEP").AsInteger())}},
                              false, false);
}

// Fills the purchase history, newest first. A blank code or a missing DmMasterFireDAC leaves the
// grid empty, and a failed query does the same. Movements of type '5' come with the quantity
// negated, so 3 pieces show as -3 and their total is negative.
void TVenda_CadCliente_ResumidoRegras::VendaItemCarregar(const std::string& pCodClie)
{
    cdsVendaItem.DisableControls();
    cdsVendaItem.EmptyTable();
    if (!BrancoCadResumido(pCodClie) && shell::DmMasterFireDAC) {
        TFDQuery q(shell::DmMasterFireDAC->ConexaoPrincipal);
        const std::string sql =
            "select p.Pedido, p.Data, p.Vendedor, v.NomeVend, m.Tipo, m.CodProd, m.Numero, pr.Descr, pr.Refe, "
            "pr.Cod_Marca, ma.Descr as Marca_Descr, pr.Cod_Cor, co.Nome_Cor, pr.ColecaoId, "
            "cl.Descr as Colecao_Descr, "
            "case when m.Tipo = '1' then m.Qtdade when m.Tipo = '5' then -m.Qtdade else 0 end as Qtdade, m.Preco\r\n"
            "from PEDI01 p\r\n"
            "inner join VEND01 v on v.Vendedor = p.Vendedor\r\n"
            "inner join MOVI01 m on m.Pedido = p.Pedido and m.Tipo in ('1', '5')\r\n"
            "inner join PROD01 pr on pr.CodProd = m.CodProd\r\n"
            "left join Prod01_Marca ma on ma.Cod_Marca = pr.Cod_Marca\r\n"
            "left join Prod01_Cor co on co.Cod_Cor = pr.Cod_Cor\r\n"
            "left join Prod01_Colecao cl on cl.Id = pr.ColecaoId\r\n"
            "where p.CodForn = :CODFORN\r\n"
            "order by p.Data desc, pr.Descr, m.CodProd, m.Numero, m.Tipo";
        if (core::SqlFD_Abrir(q, sql, {{"CODFORN", TValor(pCodClie)}}, true)) {
            for (; !q.Eof(); q.Next()) {
                cdsVendaItem.Append();
                const std::pair<const char*, const char*> campos[] = {
                    {"Pedido", "Pedido"},          {"Data", "Data"},
                    {"Vendedor", "Vendedor"},      {"lkVend01_Nome", "NomeVend"},
                    {"Tipo", "Tipo"},              {"CodProd", "CodProd"},
                    {"Numero", "Numero"},          {"lkProd01_Descr", "Descr"},
                    {"lkProd01_Refe", "Refe"},     {"Cod_Marca", "Cod_Marca"},
                    {"lkProd01Marca_Descr", "Marca_Descr"}, {"Cod_Cor", "Cod_Cor"},
                    {"lkProd01Cor_Nome", "Nome_Cor"}, {"ColecaoId", "ColecaoId"},
                    {"lkProd01_Colecao_Descr", "Colecao_Descr"}, {"Qtdade", "Qtdade"},
                    {"Preco", "Preco"}};
                // Each value is converted to the type of the receiving column, because the query's
                // types need not match those declared in the constructor.
                for (const auto& [destino, origem] : campos)
                    cdsVendaItem.FieldByName(destino).Value(
                        q.FieldByName(origem).Value().Para(cdsVendaItem.FieldByName(destino).DataType()));
                cdsVendaItem.Post();
            }
            q.Close();
        }
        cdsVendaItem.First();
    }
    cdsVendaItem.EnableControls();
}

// Puts the result of a CEP lookup into the record, which must be in edit or insert state. A result
// marked as an error changes nothing. The texts are cut to 20 and 60 characters.
void TVenda_CadCliente_ResumidoRegras::CepAplicar(const TCep& pCep)
{
    if (pCep.Erro)
        return;
    CLIE01.FieldByName("COD_UF").AsString(std::to_string(pCep.IbgeUf));
    // The cities of the new state are listed before the city code is assigned, so the code is
    // already in the list bound to it.
    CidadesFiltrar(Texto("COD_UF"));
    CLIE01.FieldByName("COD_CIDA").AsString(std::to_string(pCep.IbgeCidade));
    CLIE01.FieldByName("BAIRRO").AsString(core::TextoCopia(pCep.Bairro, 1, 20));
    CLIE01.FieldByName("ENDE").AsString(core::TextoCopia(pCep.Logradouro, 1, 60));
}

// Copies the data of a CNPJ or CPF query into the record. Trade name, registration, codes and
// phones are replaced only when the answer brings them. The name is always replaced, and when an
// address came, so are CEP, district, street and e-mail, even by blanks.
void TVenda_CadCliente_ResumidoRegras::WebAplicar(const TCadClienteWeb& pWeb)
{
    CLIE01.FieldByName("NOME").AsString(core::TextoCopia(pWeb.Nome, 1, 60));
    if (!pWeb.Fantasia.empty())
        CLIE01.FieldByName("FANTASIA").AsString(core::TextoCopia(pWeb.Fantasia, 1, 40));
    if (!pWeb.IE.empty())
        CLIE01.FieldByName("INSCR").AsString(pWeb.IE);
    if (pWeb.EndPossui) {
        CLIE01.FieldByName("CEP").AsString(core::LimpaCep(pWeb.Cep));
        if (!pWeb.CodUf.empty())
            CLIE01.FieldByName("COD_UF").AsString(pWeb.CodUf);
        if (!pWeb.CodCida.empty())
            CLIE01.FieldByName("COD_CIDA").AsString(pWeb.CodCida);
        CLIE01.FieldByName("BAIRRO").AsString(core::TextoCopia(pWeb.Bairro, 1, 20));
        CLIE01.FieldByName("ENDE").AsString(core::TextoCopia(pWeb.EndeCompleto, 1, 60));
        CLIE01.FieldByName("OBS8VUZEL").AsString(core::TextoCopia(pWeb.Email, 1, 65));
        if (!pWeb.Fone1.empty())
            CLIE01.FieldByName("TELE").AsString(core::TextoCopia(core::LimpaTelefone(pWeb.Fone1, false), 1, 11));
        if (!pWeb.Fone2.empty())
            CLIE01.FieldByName("TELE2").AsString(core::TextoCopia(core::LimpaTelefone(pWeb.Fone2, false), 1, 11));
        CidadesFiltrar(Texto("COD_UF"));
    }
    CalcularFones();
}

// Refreshes the formatted copies of the phones, and has to be called after any change to the three
// originals. It does nothing in browse state, where the fields cannot be assigned.
void TVenda_CadCliente_ResumidoRegras::CalcularFones()
{
    if (!CLIE01.Active() || CLIE01.State() == dsBrowse)
        return;
    for (const char* campo : {"Tele", "Tele2", "Tele3"})
        CLIE01.FieldByName(std::string("lk") + campo).AsString(core::FormataTelefone(Texto(campo), false));
}

} // namespace cadastros
