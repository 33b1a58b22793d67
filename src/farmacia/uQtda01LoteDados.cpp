// uQtda01LoteDados.cpp
#include "farmacia/uQtda01LoteDados.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uDmPedido.h"
#include "shell/uFBibliotecaAuditoria.h"
#include <memory>
#include <cmath>

namespace farmacia {

namespace {

// A code column (prescription type, use, class) as its integer text: "02" and "2.0000" both read "2".
std::string CodigoTexto(TField& f)
{
    // A null column reads as the empty text, the same as a code that was not filled in.
    if (f.IsNull())
        return "";
    const std::string s = Trim(f.AsString());
    // -1 stands for "not an integer", so plain digits leave here without leading zeros: "02"
    // parses to 2 and returns "2". "0" is a valid code and stays "0".
    const int n = core::StrParaInteiroPadrao(s, -1);
    if (n >= 0)
        return std::to_string(n);
    // Numeric columns whose text carries decimals arrive here. "2.0000" does not parse as an
    // integer, but as a float it is 2 and equals its floor, so it returns "2"; 2.5 fails the test
    // and keeps its text.
    if (f.Value().tipo() == TValor::Real || f.Value().tipo() == TValor::Moeda || f.Value().tipo() == TValor::Inteiro) {
        const double d = f.AsFloat();
        if (d >= 0 && d == std::floor(d))
            return std::to_string(static_cast<long long>(d));
    }
    return s;
}

// An empty text is stored as null, never as an empty string. There is no trim here, so a text of
// blanks would be stored as it is.
TValor TextoOuNulo(const std::string& v) { return v.empty() ? TValor::Null() : TValor(v); }

// Empty and non-numeric texts both become null through the -1 default, and so does a typed "-1".
// "0" is kept as the number 0.
TValor NumeroOuNulo(const std::string& v)
{
    const int n = core::StrParaInteiroPadrao(v, -1);
    return n == -1 ? TValor::Null() : TValor(n);
}

// The audit's value texts: quoted texts, or the number of a code (a non-number counts as -1, written as null).
std::string AuditoriaTexto(const std::string& v) { return v.empty() ? "null" : core::Sql_Texto(v); }
// Uses the same conversion as NumeroOuNulo, so the audit shows what the update really writes: "02"
// is audited as 2, "abc" as null. The two must change together.
std::string AuditoriaNumero(const std::string& v)
{
    const int n = core::StrParaInteiroPadrao(v, -1);
    return n == -1 ? "null" : core::Sql_Numero(n);
}

// Adds one row of the cSqlLotes query to a list made by Qtda01Lote_ListaCriar. Ids, texts and
// dates are passed as values, which keeps nulls apart from zero; the stock goes through a float,
// so a null stock shows as 0.
void LinhaCopiar(TIBCQuery& q, TVirtualTable& pLista)
{
    pLista.Append();
    pLista.FieldByName("Id").Value(q.FieldByName("ID").Value());
    pLista.FieldByName("Loja").Value(q.FieldByName("LOJA").Value());
    pLista.FieldByName("nLote").Value(q.FieldByName("NLOTE").Value());
    pLista.FieldByName("dFab").Value(q.FieldByName("DFAB").Value());
    pLista.FieldByName("dVal").Value(q.FieldByName("DVAL").Value());
    pLista.FieldByName("Estoque").AsFloat(q.FieldByName("ESTOQUE").AsFloat());
    // Not a column of the query: it starts at 0 for each lot and holds the quantity that
    // Qtda01Lote_QuantidadesConferir later adds up.
    pLista.FieldByName("Qtdade").AsFloat(0);
    pLista.Post();
}

// Shared read behind the two lot searches. True means only that the query ran; no lots at all also
// gives true, with an empty list, so a caller that needs a row must check for it.
bool LotesAbrir(TIBCConnection& pConexao, std::string sql, core::TSqlParametros parametros, TVirtualTable& pLista)
{
    // Emptied before the query opens, so that a failed read does not leave another product's lots
    // on display.
    pLista.EmptyTable();
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q, sql, parametros, true))
        return false;
    for (; !q.Eof(); q.Next())
        LinhaCopiar(q, pLista);
    q.Close();
    pLista.First();
    return true;
}

// Ends inside the where clause, with a line break, so that callers can append further "and"
// conditions. Each appended condition needs its parameter added too.
const char* const cSqlLotes = "select ql.Id, ql.Loja, ql.Estoque, ql.nLote, ql.dFab, ql.dVal from Qtda01Lote ql \r\n"
                              "where (ql.CodProd=:CODPROD) and (ql.Numero=:NUMERO)\r\n";

// The destination store's lot of the same product, grade and lot number as the origin's.
const char* const cSqlTipo4 =
    "select ql.Id, ql.CodProd, ql.Numero, ql.Loja, ql.nLote, ql.dFab, ql.dVal, ql.Estoque\r\n"
    "from Qtda01Lote ql\r\n"
    "     inner join (select ql1.CodProd, ql1.Numero, ql1.nLote\r\n"
    "                 from Qtda01Lote ql1\r\n"
    "                 where (ql1.id=:ID)) Tql2 on Tql2.CodProd=ql.CodProd and Tql2.Numero=ql.Numero and "
    "Tql2.nLote=ql.nLote\r\n"
    "where (ql.Loja=:LOJA)";

// 1 found, 0 not found, -1 the read failed.
int Tipo4Ler(TIBCQuery& q, int pTipo3IdLote, const std::string& pTipo4Loja, TQtda01LoteEscolhido& pLote)
{
    // Both parameters are needed: ID names the origin lot that supplies product, grade and lot
    // number, LOJA the store to search. The three results must stay distinct, because
    // Qtda01Lote_Tipo3ToTipo4 creates a lot only on 0; taking a failed read for "not found" would
    // insert a duplicate.
    if (!core::Sql_Abrir(q, cSqlTipo4, {{"ID", TValor(pTipo3IdLote)}, {"LOJA", TValor(pTipo4Loja)}}))
        return -1;
    if (q.Eof()) {
        q.Close();
        return 0;
    }
    // Only the first row is used. pLote is filled from here on, so the results 0 and -1 leave it
    // as the caller passed it.
    pLote.IdLote = q.FieldByName("ID").AsString();
    pLote.Loja = q.FieldByName("LOJA").AsString();
    pLote.nLote = q.FieldByName("NLOTE").AsString();
    // A null date becomes 0, the value these structures use for "no date".
    pLote.dFab = q.FieldByName("DFAB").IsNull() ? 0 : q.FieldByName("DFAB").AsDateTime();
    pLote.dVal = q.FieldByName("DVAL").IsNull() ? 0 : q.FieldByName("DVAL").AsDateTime();
    pLote.Estoque = q.FieldByName("ESTOQUE").AsFloat();
    q.Close();
    return 1;
}

} // namespace

std::string TipoTela_Acao(TFrmQtda01LoteTela pTipoTela)
{
    // There is no default branch, so a compiler that warns on unhandled enumerators can point out
    // a new screen type. TpNda and values outside the enumeration fall through to the text at the
    // end.
    switch (pTipoTela) {
    case TpEntrada: return "comprar";
    case TpVenda: return "vender";
    case TpTransferencia: return "transferir";
    case TpDevolucaoParaFabrica: return "devolver para fabrica";
    case TpCadProduto: return "cadastrar";
    case TpNda: break;
    }
    return "Ação não programada";
}

bool TipoTela_SelecionaQuantidades(TFrmQtda01LoteTela pTipoTela)
{
    return pTipoTela == TpTransferencia || pTipoTela == TpDevolucaoParaFabrica;
}

std::string Qtda01Lote_ProdutoConferir(const std::string& pCodProd, const std::string& pNumero)
{
    // Trimmed for the checks only; the caller's texts stay as they are. The first problem found is
    // returned and an empty result means valid. Lengths are minimums: " 123 " counts as 3
    // characters, too short for a product and enough for a grade.
    const std::string codProd = Trim(pCodProd), numero = Trim(pNumero);
    if (codProd.empty())
        return "Código do produto não foi preenchido!";
    if (codProd.size() < 5)
        return "Código do produto tem que possuir 5 dígitos!";
    if (numero.empty())
        return "Número da grade não foi preenchido!";
    if (numero.size() < 3)
        return "Número da grade tem que possuir 3 dígitos!";
    return "";
}

std::string Qtda01Lote_LojaConferir(const std::string& pLoja)
{
    // Same convention as Qtda01Lote_ProdutoConferir: the message of the first problem, or empty
    // when the store code passes.
    const std::string loja = Trim(pLoja);
    if (loja.empty())
        return "Loja não foi preenchido!";
    if (loja.size() < 2)
        return "Código da Loja tem que possuir 2 dígitos!";
    return "";
}

bool Qtda01Lote_ProdutoLer(TIBCConnection& pConexao, const std::string& pCodProd, TQtda01LoteProduto& pProduto)
{
    // Cleared first, so neither a failed read nor an unknown code leaves the previous product's
    // data behind. The result tells whether the read worked; Achado tells whether the product
    // exists.
    pProduto = {};
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q,
                         "Select pr.Descr, pr.Refe,\r\n"
                         "       pr.cProdANVISA, pr.RegistroMS, pr.Un, pr.ClasseTerapeutica,\r\n"
                         "       pr.FarmRec, pr.FarmUso\r\n"
                         "from Prod01 pr\r\n"
                         "where (pr.codprod=:CODPROD)",
                         {{"CODPROD", TValor(pCodProd)}}))
        return false;
    if (!q.Eof()) {
        pProduto.Achado = true;
        pProduto.Descr = q.FieldByName("DESCR").AsString();
        pProduto.Refe = q.FieldByName("REFE").AsString();
        pProduto.cProdANVISA = Trim(q.FieldByName("CPRODANVISA").AsString());
        pProduto.RegistroMS = Trim(q.FieldByName("REGISTROMS").AsString());
        pProduto.Un = Trim(q.FieldByName("UN").AsString());
        // These three go through CodigoTexto, so a code gives the same text whether the column
        // comes back as text or as a number with decimals.
        pProduto.ClasseTerapeutica = CodigoTexto(q.FieldByName("CLASSETERAPEUTICA"));
        pProduto.FarmRec = CodigoTexto(q.FieldByName("FARMREC"));
        pProduto.FarmUso = CodigoTexto(q.FieldByName("FARMUSO"));
    }
    q.Close();
    return true;
}

void Qtda01Lote_ListaCriar(TVirtualTable& pLista)
{
    // LinhaCopiar, the two locate functions and Qtda01Lote_LinhaAtual reach these fields by name,
    // so renaming one here means changing them as well.
    pLista.CriarComCampos({{"Id", ftInteger},
                           {"Loja", ftString, 2},
                           {"nLote", ftString, 20},
                           {"dFab", ftDate},
                           {"dVal", ftDate},
                           {"Estoque", ftFloat},
                           {"Qtdade", ftFloat}});
}

bool Qtda01Lote_LotesLer(TIBCConnection& pConexao, const std::string& pCodProd, const std::string& pNumero,
                         const std::string& pLoja, TVirtualTable& pLista)
{
    std::string sql = cSqlLotes;
    core::TSqlParametros parametros{{"CODPROD", TValor(pCodProd)}, {"NUMERO", TValor(pNumero)}};
    // An empty store lists the lots of all stores. The condition and its parameter are added
    // together, since one without the other would not match the query.
    if (!pLoja.empty()) {
        sql += "  and (ql.Loja=:LOJA)";
        parametros.emplace_back("LOJA", TValor(pLoja));
    }
    return LotesAbrir(pConexao, sql, parametros, pLista);
}

bool Qtda01Lote_LotePesquisar(TIBCConnection& pConexao, const std::string& pCodProd, const std::string& pNumero,
                              const std::string& pLoja, const std::string& pIdLote, TVirtualTable& pLista)
{
    // Emptied here as well, because an invalid Id returns before LotesAbrir gets to do it.
    pLista.EmptyTable();
    // An empty or non-numeric Id becomes -1 and ends in false without a query; 0 is still looked
    // up.
    const int id = core::StrParaInteiroPadrao(Trim(pIdLote), -1);
    if (id < 0)
        return false;
    // The Id alone is not enough: the lot must also belong to this product, grade and store. A
    // failed read and a lot not found both give false, unlike in Qtda01Lote_LotesLer.
    return LotesAbrir(pConexao, std::string(cSqlLotes) + "  and (ql.Loja=:LOJA) and (ql.Id=:ID)",
                      {{"CODPROD", TValor(pCodProd)},
                       {"NUMERO", TValor(pNumero)},
                       {"LOJA", TValor(pLoja)},
                       {"ID", TValor(id)}},
                      pLista) &&
           !pLista.IsEmpty();
}

bool Qtda01Lote_LocalizarId(TDataSet& pLista, const std::string& pIdLote)
{
    // The Id field is an integer, so the text is converted first; one that is not a number is
    // searched as -1.
    return !pLista.IsEmpty() && pLista.Locate("Id", TValor(core::StrParaInteiroPadrao(Trim(pIdLote), -1)));
}

bool Qtda01Lote_LocalizarNumero(TDataSet& pLista, const std::string& pTexto)
{
    if (pLista.IsEmpty())
        return false;
    const std::string texto = Trim(pTexto);
    // An empty search counts as found and goes back to the first row.
    if (texto.empty()) {
        pLista.First();
        return true;
    }
    // A partial match on the start of the number: "12" stops at the first lot such as "12A" or
    // "1234", but not at "A12". Case counts, as only the partial option is given.
    return pLista.Locate("nLote", TValor(texto), loPartialKey);
}

TQtda01LoteEscolhido Qtda01Lote_LinhaAtual(TDataSet& pLista)
{
    TQtda01LoteEscolhido l;
    // With no current row the default lot is returned; its empty IdLote tells the caller that
    // nothing was chosen.
    if (pLista.IsEmpty())
        return l;
    l.IdLote = pLista.FieldByName("Id").IsNull() ? "" : pLista.FieldByName("Id").AsString();
    l.Loja = pLista.FieldByName("Loja").AsString();
    l.nLote = pLista.FieldByName("nLote").AsString();
    l.dFab = pLista.FieldByName("dFab").IsNull() ? 0 : pLista.FieldByName("dFab").AsDateTime();
    l.dVal = pLista.FieldByName("dVal").IsNull() ? 0 : pLista.FieldByName("dVal").AsDateTime();
    l.Estoque = pLista.FieldByName("Estoque").AsFloat();
    return l;
}

// Checks that the quantities spread over the lots add up to pQtMax. Despite the name it is an
// exact target, not a ceiling: with 10 asked, both 9 and 11 return the message. An empty result
// means they match.
std::string Qtda01Lote_QuantidadesConferir(TDataSet& pLista, double pQtMax)
{
    double soma = 0;
    // Bound controls are switched off so that a grid does not scroll along with the loop; the row
    // the user was on is remembered and restored afterwards.
    pLista.DisableControls();
    const int linha = pLista.RecNo();
    // Signs are ignored: -3 and 5 count as 8.
    for (pLista.First(); !pLista.Eof(); pLista.Next())
        soma += std::fabs(pLista.FieldByName("Qtdade").AsFloat());
    if (linha > 0)
        pLista.RecNo(linha);
    // Done ahead of both returns, so the controls come back whatever the outcome. The tolerance
    // that follows absorbs binary rounding: 0.1 + 0.2 misses 0.3 by about 5e-17 and still matches.
    pLista.EnableControls();
    // Typed decimals: equal within far less than the smallest quantity a grid takes.
    if (std::fabs(soma - pQtMax) < 1e-9)
        return "";
    return "Foi digitado \"" + core::FloatParaTexto(soma) + "\" deverá informar \"" + core::FloatParaTexto(pQtMax) +
           "\",  verifique!";
}

// Writes the pharmacy columns and their audit entries through the caller's query and does not
// commit. Any false must therefore lead the caller to drop the whole transaction, or an update
// could stay without its audit.
bool Qtda01Lote_Prod01FarmaciaGravar(TIBCQuery& pQuery, const std::string& pCodProd,
                                     const TQtda01LoteFarmacia& pNovos, const TQtda01LoteFarmacia& pCarregados,
                                     bool pComANVISA)
{
    const TQtda01LoteFarmacia& n = pNovos;
    // With every value empty nothing is written and the stored values remain. Once one is filled,
    // all the columns are written and the empty ones become null: Un "CX" alone sets Un and clears
    // the others. The ANVISA code counts only with pComANVISA.
    if (n.Un.empty() && n.RegistroMS.empty() && n.FarmRec.empty() && n.FarmUso.empty() &&
        n.ClasseTerapeutica.empty() && (!pComANVISA || n.cProdANVISA.empty()))
        return true;
    core::TSqlComando c;
    c.Campo("Un", TextoOuNulo(n.Un))
        .Campo("RegistroMS", TextoOuNulo(n.RegistroMS))
        .Campo("FarmRec", NumeroOuNulo(n.FarmRec))
        .Campo("FarmUso", NumeroOuNulo(n.FarmUso))
        .Campo("ClasseTerapeutica", NumeroOuNulo(n.ClasseTerapeutica));
    // Without the flag the column stays out of the update, so its stored value is not cleared.
    if (pComANVISA)
        c.Campo("cProdANVISA", TextoOuNulo(n.cProdANVISA));
    c.Condicao("CodProd", TValor(pCodProd));
    // A refused update is told and rolled back by the caller; the screen stays open for another try.
    if (!c.Executar(pQuery, core::TSqlOperacao::Update, "Prod01", "", false))
        return false;
    const TQtda01LoteFarmacia& a = pCarregados;
    const std::string chave = "CodProd=" + core::Sql_Texto(pCodProd);
    // Each helper formats the loaded and the new value alike, so the two sides of an audit entry
    // are comparable; texts are quoted, codes go as numbers.
    const auto texto = [&](const char* campo, const std::string& antes, const std::string& agora) {
        return shell::Auditoria_Alteracao(pQuery, "Prod01", chave, campo, AuditoriaTexto(antes), AuditoriaTexto(agora));
    };
    const auto numero = [&](const char* campo, const std::string& antes, const std::string& agora) {
        return shell::Auditoria_Alteracao(pQuery, "Prod01", chave, campo, AuditoriaNumero(antes),
                                          AuditoriaNumero(agora));
    };
    // The chain stops at the first audit entry that fails and returns false, which makes the
    // caller undo the update too.
    return texto("Un", a.Un, n.Un) && texto("RegistroMS", a.RegistroMS, n.RegistroMS) &&
           numero("FarmRec", a.FarmRec, n.FarmRec) && numero("FarmUso", a.FarmUso, n.FarmUso) &&
           numero("ClasseTerapeutica", a.ClasseTerapeutica, n.ClasseTerapeutica) &&
           (!pComANVISA || texto("cProdANVISA", a.cProdANVISA, n.cProdANVISA));
}

bool Qtda01Lote_DadosGravar(TIBCConnection& pConexao, const std::string& pCodProd, const TQtda01LoteFarmacia& pNovos,
                            const TQtda01LoteFarmacia& pCarregados, bool pComANVISA)
{
    // The scope object owns the transaction: a return before Confirmar leaves it unconfirmed, and
    // the update and its audit go together.
    core::TTransacaoEscopo t(pConexao);
    if (!t.Iniciada())
        return false;
    if (!Qtda01Lote_Prod01FarmaciaGravar(t.Query(), pCodProd, pNovos, pCarregados, pComANVISA))
        return false;
    return t.Confirmar();
}

TPrescritorBusca Prescritor_Pesquisar(TIBCConnection& pConexao, const std::string& pConselho,
                                      const std::string& pNRegistro, TPrescritor& pPrescritor)
{
    // The trimmed key is put back right after the reset and stays there when nobody is found, so
    // Prescritor_Cadastrar can register the same council and number.
    pPrescritor = {};
    pPrescritor.Conselho = Trim(pConselho);
    pPrescritor.NRegistro = Trim(pNRegistro);
    // Half a key is not searched; it counts as not found, without a query.
    if (pPrescritor.Conselho.empty() || pPrescritor.NRegistro.empty())
        return TPrescritorBusca::NaoAchado;
    // Kept for two uses, the search and the update below, where chave[0] is the council and
    // chave[1] the registration number.
    const core::TSqlParametros chave{{"CONSELHO", TValor(pPrescritor.Conselho)},
                                     {"NREGISTRO", TValor(pPrescritor.NRegistro)}};
    TIBCQuery q(pConexao);
    // The inner join means that a customer is found only if its Cod_Uf has a row in Cad_Uf.
    if (!core::Sql_Abrir(q,
                         "select C1.TpFarmac,\r\n"
                         "    codclie as Id,\r\n"
                         "    c1.Nome as Nome, c1.ProfConselho, c1.ProfNRegistro, c1.Cod_Uf, cu1.Uf\r\n"
                         "from Clie01 c1\r\n"
                         "     inner join Cad_Uf cu1 on (cu1.Uf_Cod_Ibge=c1.Cod_Uf)\r\n"
                         "where (1=1)\r\n"
                         "  and (ProfConselho=:CONSELHO)\r\n"
                         "  and (ProfNRegistro=:NREGISTRO)",
                         chave))
        return TPrescritorBusca::Falhou;
    if (q.Eof()) {
        q.Close();
        return TPrescritorBusca::NaoAchado;
    }
    // Read while the query is still open; the update that depends on it runs after the close, in a
    // transaction of its own.
    const bool marcado = Trim(q.FieldByName("TPFARMAC").AsString()) == "S";
    pPrescritor.Id = q.FieldByName("ID").AsString();
    pPrescritor.Conselho = q.FieldByName("PROFCONSELHO").AsString();
    pPrescritor.NRegistro = q.FieldByName("PROFNREGISTRO").AsString();
    pPrescritor.Nome = q.FieldByName("NOME").AsString();
    pPrescritor.CodUf = q.FieldByName("COD_UF").AsString();
    q.Close();
    // A customer found without the "S" mark is marked now. The update goes by council and number,
    // so it reaches every customer with that key, not just the row read.
    if (!marcado) {
        core::TTransacaoEscopo t(pConexao);
        if (!t.Iniciada() ||
            !core::Sql_Executar(t.Query(),
                                "update Clie01 set TpFarmac=:TPFARMAC\r\n"
                                "where (1=1)\r\n"
                                "  and (ProfConselho=:CONSELHO)\r\n"
                                "  and (ProfNRegistro=:NREGISTRO)\r\n",
                                {{"TPFARMAC", TValor("S")}, chave[0], chave[1]}, false, true) ||
            !t.Confirmar()) {
            // Cleared so that the caller cannot go on with a prescriber whose mark was not saved.
            pPrescritor = {};
            return TPrescritorBusca::Falhou;
        }
    }
    return TPrescritorBusca::Achado;
}

bool Prescritor_Cadastrar(TIBCConnection& pConexao, TPrescritor& pPrescritor, TDateTime pDataCad,
                          const std::function<std::string()>& pNovoCodigo)
{
    // Asked for once, before the transaction begins; the same code serves the write, the check
    // after a doubtful commit and the Id handed back.
    const std::string codigo = pNovoCodigo();
    bool gravado = false;
    {
        core::TTransacaoEscopo t(pConexao);
        if (!t.Iniciada())
            return false;
        core::TSqlComando c;
        // CodClie is also the matching column of the update-or-insert: a row that already has this
        // code is updated instead of duplicated.
        c.Campo("CodClie", TValor(codigo))
            .Campo("Nome", TValor(Trim(pPrescritor.Nome)))
            .Campo("VALOR4", TValor(1058))  // Brazil's country code
            .Campo("Cod_Uf", TextoOuNulo(pPrescritor.CodUf))
            .Campo("TpFarmac", TValor("S"))
            .Campo("ProfConselho", TValor(pPrescritor.Conselho))
            .Campo("ProfNRegistro", TValor(pPrescritor.NRegistro))
            .Campo("Data_Cad", TValor::Data(pDataCad))
            // Required of every customer row; a new customer's freight payer is "E".
            .Campo("FretePorConta", TValor("E"));
        // A refused write is told and rolled back; the sale goes on without a prescriber code.
        if (!c.Executar(t.Query(), core::TSqlOperacao::UpdateOrInsert, "Clie01", "CodClie", false))
            return false;
        // A false here does not return at once, unlike a refused write; it leads to the check
        // below, after the transaction's scope has closed.
        gravado = t.Confirmar();
    }
    if (!gravado) {
        // The commit's answer may have been lost: the row, read back by its code, says whether it landed.
        TIBCQuery q(pConexao);
        gravado = core::Sql_Abrir(q, "select CodClie from Clie01 where CodClie=:CODCLIE",
                                  {{"CODCLIE", TValor(codigo)}}) &&
                  !q.Eof();
    }
    // The Id is filled only once the row is known to exist; otherwise it stays as it came in.
    if (gravado)
        pPrescritor.Id = codigo;
    return gravado;
}

// Finds the destination store's counterpart of an origin lot and creates it when there is none.
// True means pLote holds the destination lot.
bool Qtda01Lote_Tipo3ToTipo4(TIBCConnection& pConexao, int pTipo3IdLote, const std::string& pTipo4Loja,
                             TQtda01LoteEscolhido& pLote)
{
    pLote = {};
    {
        core::TTransacaoEscopo t(pConexao);
        if (!t.Iniciada())
            return false;
        const int lido = Tipo4Ler(t.Query(), pTipo3IdLote, pTipo4Loja, pLote);
        // Found or failed, there is nothing to commit. Only 0 goes on to the insert, which copies
        // number and dates but not the stock, as the origin's stock does not belong to this store.
        // The cast gives the parameter a type, which the database cannot infer in a select list.
        if (lido != 0)
            return lido == 1;
        // The copy takes its Id from the database.
        if (!core::Sql_Executar(t.Query(),
                                "insert into QTDA01LOTE\r\n"
                                "   (CODPROD, NUMERO, LOJA, NLOTE, DFAB, DVAL)\r\n"
                                "       select CodProd, Numero, cast(:LOJA as varchar(2)) as Loja, nLote, dFab, dVal \r\n"
                                "from Qtda01Lote ql1 \r\n"
                                "where (id=:ID)",
                                {{"LOJA", TValor(pTipo4Loja)}, {"ID", TValor(pTipo3IdLote)}}, false, false) ||
            !t.Confirmar())
            return false;
    }
    // Read again after the commit to learn the Id the database gave. An origin Id that does not
    // exist copies no row and ends in false.
    TIBCQuery leitura(pConexao);
    return Tipo4Ler(leitura, pTipo3IdLote, pTipo4Loja, pLote) == 1;
}

namespace {

// A copy of the list; with pCampoDescricao only the rows whose description is not empty.
void ListaCopiar(TDataSet& pOrigem, TVirtualTable& pDestino, const char* pCampoDescricao = nullptr)
{
    // Without a filter the rows come along with the fields. With one only the fields are created,
    // and the loop below adds the chosen rows.
    pDestino.CopiarDe(pOrigem, true, !pCampoDescricao);
    if (!pCampoDescricao) {
        pDestino.First();
        return;
    }
    // Walks the origin's own cursor and leaves it past the last row.
    for (pOrigem.First(); !pOrigem.Eof(); pOrigem.Next()) {
        if (Trim(pOrigem.FieldByName(pCampoDescricao).AsString()).empty())
            continue;
        pDestino.Append();
        // Copied by position, which works because the destination took its fields from this same
        // origin.
        for (int i = 0; i < pOrigem.FieldCount(); ++i)
            pDestino.Fields(i).Value(pOrigem.Fields(i).Value());
        pDestino.Post();
    }
    pDestino.First();
}

// A closed list counts as empty, so Qtda01Lote_ListasCopiar opens it in either case.
bool Vazia(TDataSet& ds) { return !ds.Active() || ds.IsEmpty(); }

} // namespace

void Qtda01Lote_ListasCopiar(TIBCConnection* pConexao, const TQtda01LoteListas& pListas)
{
    // Owns the module only when no shared one exists, and must live until the copies below are
    // done; the lists in pListas are copies and remain valid after it is destroyed.
    std::unique_ptr<cadastros::TDmMasterProd01Qtda01> prodProprio;
    cadastros::TDmMasterProd01Qtda01* prod = cadastros::DmMasterProd01Qtda01;
    if (!prod) {
        prodProprio = std::make_unique<cadastros::TDmMasterProd01Qtda01>(nullptr);
        prod = prodProprio.get();
    }
    // Lists already loaded in a shared module are used as they are; only closed or empty ones are
    // opened.
    if (Vazia(prod->cdsProd01_UnFarm))
        prod->AbrirCdsProd01_UnFarm();
    if (Vazia(prod->cdsProd01_Conselho))
        prod->AbrircdsProd01_Conselho();
    if (Vazia(prod->cdsProd01_Receituario))
        prod->AbrirCdsProd01_Receituario();
    if (Vazia(prod->cdsProd01_UsoMedicamento))
        prod->AbrirCdsProd01_UsoMedicamento();
    if (Vazia(prod->cdsProd01_ClasseTerapeutica))
        prod->AbrircdsProd01_ClasseTerapeutica();
    if (Vazia(prod->cdsProd01_UsoProlongado))
        prod->AbrircdsProd01_UsoProlongado();
    ListaCopiar(prod->cdsProd01_UnFarm, pListas.UnFarm);
    ListaCopiar(prod->cdsProd01_Conselho, pListas.Conselho);
    // Here and for the medicine use, rows with a blank description are left out; the other lists
    // are copied whole.
    ListaCopiar(prod->cdsProd01_Receituario, pListas.Receituario, "Descricao");
    ListaCopiar(prod->cdsProd01_UsoMedicamento, pListas.UsoMedicamento, "Descricao");
    ListaCopiar(prod->cdsProd01_ClasseTerapeutica, pListas.ClasseTerapeutica);
    ListaCopiar(prod->cdsProd01_UsoProlongado, pListas.UsoProlongado);

    std::unique_ptr<shell::TDmPedido> pedidoProprio;
    shell::TDmPedido* pedido = shell::DmPedido;
    if (!pedido) {
        pedidoProprio = std::make_unique<shell::TDmPedido>(nullptr);
        pedido = pedidoProprio.get();
    }
    if (Vazia(pedido->cdsSngpcItem_MotivoPerda))
        pedido->AbrirCdsSngpcItem_MotivoPerda();
    ListaCopiar(pedido->cdsSngpcItem_MotivoPerda, pListas.MotivoPerda);

    // Unlike the two modules above, this one is not created when absent: the states are then read
    // straight from the table.
    if (shell::DmMasterCadGerais && !Vazia(shell::DmMasterCadGerais->CdsUF)) {
        ListaCopiar(shell::DmMasterCadGerais->CdsUF, pListas.UF);
        return;
    }
    // Created before the connection is checked, so that the list has its fields, though no rows,
    // even without a connection or after a failed read.
    pListas.UF.CriarComCampos({{"UF_COD_IBGE", ftString, 2}, {"NOME_ESTADO", ftString, 30}, {"UF", ftString, 2}});
    if (!pConexao)
        return;
    TIBCQuery q(*pConexao);
    if (!core::Sql_Abrir(q, "select UF_COD_IBGE, NOME_ESTADO, UF from CAD_UF order by UF", {}, true))
        return;
    for (; !q.Eof(); q.Next()) {
        pListas.UF.Append();
        // By position: the select must keep the column order of the field list given to
        // CriarComCampos.
        for (int i = 0; i < 3; ++i)
            pListas.UF.Fields(i).Value(q.Fields(i).Value());
        pListas.UF.Post();
    }
    q.Close();
    pListas.UF.First();
}

// The unit list decides when it is open and has the reference; otherwise "6" gives 1 and anything
// else gives 2.
int UnFarm_UnRefParaId(TDataSet& pUnidades, const std::string& pUnRef)
{
    if (pUnidades.Active() && pUnidades.Locate("UnRef", TValor(pUnRef)))
        return pUnidades.FieldByName("Id").AsInteger();
    return pUnRef == "6" ? 1 : 2;
}

// Reverse of UnFarm_UnRefParaId, with matching fallbacks: "6" gives 1 and returns as "6". Without
// the list other references do not survive the round trip: "3" gives 2 and returns as "2".
std::string UnFarm_IdParaUnRef(TDataSet& pUnidades, int pId)
{
    if (pUnidades.Active() && pUnidades.Locate("Id", TValor(pId)))
        return pUnidades.FieldByName("UnRef").AsString();
    return pId == 1 ? "6" : "2";
}

} // namespace farmacia
