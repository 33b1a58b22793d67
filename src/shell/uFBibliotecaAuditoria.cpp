// uFBibliotecaAuditoria.cpp
#include "shell/uFBibliotecaAuditoria.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uSessao.h"

namespace shell {

// Turns inserts, field changes and deletes into rows of AD_GERAL_TEXTO. The field routines convert
// a field's old and new value to SQL text and compare them; a difference goes through
// Auditoria_Alteracao to the host's Auditoria_Gravar, where the insert and delete routines also
// end. That method builds one insert from the core field list and runs it on the caller's own
// query. The host pointer must be set first, since without it no row can be written and the
// routines that need one answer false.
TFBibliotecaAuditoria* FBibliotecaAuditoria = nullptr;

namespace {

// Widths of the text columns of AD_GERAL_TEXTO.
constexpr int kLarguraEndMac = 17;
constexpr int kLarguraVersao = 30;
constexpr int kLarguraNome = 31;    // NOME_TABELA, NOME_CAMPO
constexpr int kLarguraChave = 500;  // NOME_CHAVEANDVALUE
constexpr int kLarguraValor = 4000; // VALOR_ANTERIOR, VALOR_NOVO

// Matches the bare word only: a text field holding the word null arrives with its quotes, as
// "'null'", and is stored as a text.
bool EhNull(const std::string& texto)
{
    return SameText(texto, "null");
}

// A text longer than its column would fail the insert, and with close-on-error end the program in the middle
// of the user's save: the row is a note, so the text is cut to the column.
std::string Texto(const std::string& texto, int largura)
{
    // Cut before quoting, so the statement's own closing quote is never lost. The width counts the
    // text as passed: "'abc'" takes five characters, its quotes included.
    return core::Sql_Texto(core::TextoCopia(texto, 1, largura));
}

// The column's value text: SQL null for the word null, else the text as a literal.
std::string Literal(const std::string& texto, int largura)
{
    return EhNull(texto) ? std::string("Null") : Texto(texto, largura);
}

void ComponenteNaoSuportado(TDataSet& pQuery)
{
    core::Msg_Informacao("Não foi possível executar o SQL no componente '" + pQuery.Name() + "'!", core::cCaixaPadrao);
}

// Compares the two values as SQL text, so a difference the literal does not show counts as no
// change. The component is checked first: an unsupported one is refused even when the field did
// not change.
bool CampoComparar(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela, const std::string& pChave,
                   const std::string& pCampo, TFieldType pTipo)
{
    if (!dynamic_cast<TIBCQuery*>(&pQuery) && !dynamic_cast<TFDQuery*>(&pQuery) &&
        !dynamic_cast<TVirtualTable*>(&pQuery)) {
        ComponenteNaoSuportado(pQuery);
        return false;
    }
    const TField& campo = pDataSet.FieldByName(pCampo);
    // Both start empty because Auditoria_VariantParaSql leaves its output alone for kinds it does
    // not handle; such a kind would compare as equal and write nothing.
    std::string anterior, novo;
    Auditoria_VariantParaSql(campo.OldValue(), pTipo, anterior);
    Auditoria_VariantParaSql(campo.Value(), pTipo, novo);
    if (anterior == novo)
        return true;
    return Auditoria_Alteracao(pQuery, pTabela, pChave, pCampo, anterior, novo);
}

bool CamposComparar(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela, const std::string& pChave,
                    const core::TDynamicStringArray& pCampos, TFieldType pTipo)
{
    // Rows written for earlier names are not undone here when a later one fails; that is left to
    // whoever holds the transaction.
    for (const std::string& campo : pCampos)
        if (!CampoComparar(pQuery, pDataSet, pTabela, pChave, campo, pTipo))
            return false;
    return true;
}

} // namespace

TFBibliotecaAuditoria::TFBibliotecaAuditoria(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaAuditoria");
}

TFBibliotecaAuditoria::~TFBibliotecaAuditoria()
{
    // Only the instance the global points to clears it, so destroying another one leaves the trail
    // working. Afterwards the free routines find null and answer false instead of using a dead
    // object. The constructor does not set the pointer; its creator must.
    if (FBibliotecaAuditoria == this)
        FBibliotecaAuditoria = nullptr;
}

// Sets the members, builds the insert as text, then picks the execution routine by the query's
// real type. The type is tested last, so the getters describe the last row built even when the
// component was refused or the insert failed.
bool TFBibliotecaAuditoria::Auditoria_Gravar(TDataSet& pQuery, int pOperacao, const std::string& pTabela,
                                             const std::string& pChave, const std::string& pCampo,
                                             const std::string& pValorAnterior, const std::string& pValorNovo)
{
    // Kept as written: the logout finds the login row by them.
    vEnd_Mac = core::TextoCopia(core::Rede_EnderecoMac(), 1, kLarguraEndMac);
    vVersao = core::TextoCopia(vModoPrograma + shell::vVersao, 1, kLarguraVersao);  // the member hides the global
    // Any number other than the insert and update codes is recorded as "D".
    vStrOperacao = pOperacao == cAuditoria_Inclusao ? "I" : pOperacao == cAuditoria_Alteracao ? "U" : "D";
    vData = Now();

    // Passwords, tokens and the like never reach the trail.
    const bool oculto = core::Sql_NomeSecreto(pCampo);
    // Null is let through even for a secret field, so the trail still shows that a value was set
    // or removed: null to "'abc'" is stored as Null and the mask.
    auto valor = [oculto](const std::string& v) {
        return oculto && !EhNull(v) ? core::Sql_Texto(cAuditoria_ValorOculto) : Literal(v, kLarguraValor);
    };

    // The field list is shared by everything that builds statements through core. A caller must
    // not write an audit row between adding its own fields and building its statement, because
    // they would be cleared here.
    core::Sql_CamposLimpar();
    // -1 stands for no login id; the column is then left out of the insert.
    if (vIdMacLogin != -1)
        core::Sql_CampoAdd("IdMacLogin", core::Sql_Numero(vIdMacLogin));
    core::Sql_CampoAdd("End_Mac", core::Sql_Texto(vEnd_Mac));
    core::Sql_CampoAdd("Versao", core::Sql_Texto(vVersao));
    core::Sql_CampoAdd("Cod_Usr", core::Sql_Numero(vCodUsr));
    core::Sql_CampoAdd("Data", core::Sql_DataHora(vData));
    core::Sql_CampoAdd("Operacao", core::Sql_Texto(vStrOperacao));
    core::Sql_CampoAdd("Nome_Tabela", Texto(UpperCase(pTabela), kLarguraNome));
    // Upper-casing covers the values inside the key as well: "codigo = 'ab'" is stored as "CODIGO
    // = 'AB'".
    core::Sql_CampoAdd("Nome_ChaveAndValue", Texto(UpperCase(pChave), kLarguraChave));
    // The word null becomes "NULL" here and is still recognised, since the test ignores case; the
    // column then gets SQL null.
    core::Sql_CampoAdd("Nome_Campo", Literal(UpperCase(pCampo), kLarguraNome));
    core::Sql_CampoAdd("Valor_Anterior", valor(pValorAnterior));
    core::Sql_CampoAdd("Valor_Novo", valor(pValorNovo));
    std::string sql;
    core::Sql_MontarInsert("Ad_Geral_Texto", sql);
    // Emptied once the text is built, so the next statement does not inherit these columns.
    core::Sql_CamposLimpar();

    if (auto* ibc = dynamic_cast<TIBCQuery*>(&pQuery)) {
        ibc->SQL(sql);
        return core::Sql_ExecutarAtual(*ibc, false, true);
    }
    if (auto* fd = dynamic_cast<TFDQuery*>(&pQuery)) {
        fd->SQL(sql);
        return core::SqlFD_ExecutarAtual(*fd, false, true);
    }
    // A TVirtualTable ends here: the field comparison accepts it, but a changed field then answers
    // false.
    ComponenteNaoSuportado(pQuery);
    return false;
}

bool Auditoria_Inclusao(TDataSet& pQuery, const std::string& pTabela, const std::string& pChave)
{
    // Field name and both values are null, so a single row stands for the whole inserted record.
    return FBibliotecaAuditoria &&
           FBibliotecaAuditoria->Auditoria_Gravar(pQuery, cAuditoria_Inclusao, pTabela, pChave, "null", "null", "null");
}

bool Auditoria_InclusaoCampo(TDataSet& pQuery, const std::string& pTabela, const std::string& pChave,
                             const std::string& pCampo, const std::string& pValorNovo)
{
    return FBibliotecaAuditoria && FBibliotecaAuditoria->Auditoria_Gravar(pQuery, cAuditoria_Inclusao, pTabela, pChave,
                                                                          pCampo, "null", pValorNovo);
}

bool Auditoria_Alteracao(TDataSet& pQuery, const std::string& pTabela, const std::string& pChave,
                         const std::string& pCampo, const std::string& pValorAnterior, const std::string& pValorNovo)
{
    // Tested before the host, so equal texts answer true even when no host exists.
    if (pValorAnterior == pValorNovo)
        return true;
    return FBibliotecaAuditoria && FBibliotecaAuditoria->Auditoria_Gravar(pQuery, cAuditoria_Alteracao, pTabela,
                                                                          pChave, pCampo, pValorAnterior, pValorNovo);
}

bool Auditoria_Exclusao(TDataSet& pQuery, const std::string& pTabela, const std::string& pChave,
                        const std::string& pCampo, const std::string& pValorAnterior, const std::string& pValorNovo)
{
    // Unlike an update there is no equality test: a delete is recorded even when both values are
    // the same, such as two nulls.
    return FBibliotecaAuditoria && FBibliotecaAuditoria->Auditoria_Gravar(pQuery, cAuditoria_Exclusao, pTabela,
                                                                          pChave, pCampo, pValorAnterior, pValorNovo);
}

bool Auditoria_AlteracaoCampoTexto(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                   const std::string& pChave, const std::string& pCampo)
{
    return CampoComparar(pQuery, pDataSet, pTabela, pChave, pCampo, ftString);
}

bool Auditoria_AlteracaoCampoData(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                  const std::string& pChave, const std::string& pCampo)
{
    return CampoComparar(pQuery, pDataSet, pTabela, pChave, pCampo, ftDate);
}

bool Auditoria_AlteracaoCampoNumero(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                    const std::string& pChave, const std::string& pCampo)
{
    // Integer and currency fields are also read as floats here, so both sides are compared in the
    // same number format.
    return CampoComparar(pQuery, pDataSet, pTabela, pChave, pCampo, ftFloat);
}

bool Auditoria_AlteracaoCamposTexto(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                    const std::string& pChave, const core::TDynamicStringArray& pCampos)
{
    return CamposComparar(pQuery, pDataSet, pTabela, pChave, pCampos, ftString);
}

bool Auditoria_AlteracaoCamposData(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                   const std::string& pChave, const core::TDynamicStringArray& pCampos)
{
    return CamposComparar(pQuery, pDataSet, pTabela, pChave, pCampos, ftDate);
}

bool Auditoria_AlteracaoCamposNumero(TDataSet& pQuery, TDataSet& pDataSet, const std::string& pTabela,
                                     const std::string& pChave, const core::TDynamicStringArray& pCampos)
{
    return CamposComparar(pQuery, pDataSet, pTabela, pChave, pCampos, ftFloat);
}

// The inverse of what Literal expects: the bare word written for a null value is what later
// becomes SQL null in the row.
void Auditoria_VariantParaSql(const TValor& pValor, TFieldType pTipo, std::string& pSql)
{
    // Tested before the kind, so a null gives the word even for kinds the switch does not handle.
    if (pValor.IsNull()) {
        pSql = "null";
        return;
    }
    switch (pTipo) {
    case ftString:
        pSql = core::Sql_Texto(pValor.AsString());
        break;
    case ftDate:
        pSql = core::Sql_Data(pValor.AsDateTime());
        break;
    case ftDateTime:
        pSql = core::Sql_DataHora(pValor.AsDateTime());
        break;
    case ftFloat:
        pSql = core::Sql_Numero(pValor.AsFloat());
        break;
    case ftCurrency:
        pSql = core::Sql_Numero(pValor.AsCurrency());
        break;
    case ftInteger:
        pSql = core::Sql_Numero((long long)pValor.AsLargeInt());
        break;
    default:
        break;
    }
}

} // namespace shell
