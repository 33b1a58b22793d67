// uFrmProdEnvioaAnalise_RetornoDados.cpp
#include "estoque/uFrmProdEnvioaAnalise_RetornoDados.h"
#include "cadastros/uBuscaEmpresa.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uPedi01Cpl.h"
#include <cmath>
#include <functional>

namespace estoque {

namespace {

// Builds the statements that list analysed returns and carries out the writes that answer them,
// reverse an answer or change a waiting return's value. The state of a return lives in its
// complement rows of module TROCA: a sending row marks it as sent, an answer row as answered, and
// a credit answer adds a credit row. A reversal renames the answer and credit rows, which puts the
// order back among the waiting ones. Each write opens a transaction scope, runs its statements,
// and commits through ConfirmarOuLer, which reads the data back when the outcome of the commit is
// uncertain.
std::string ModuloTroca() { return shell::Pedi01Cpl_ModuloToStr(shell::pcTroca); }
// Names are compared exactly in TemComplemento, so each lookup has to go through this
// upper-casing: "CreditoDisponivel" is searched as "CREDITODISPONIVEL".
std::string CampoAnalise(const std::string& pNome) { return UpperCase(pNome); }

// A statement of a write inside the caller's transaction; false after the SQL routine reported the failure.
bool ExecutarNoEscopo(core::TTransacaoEscopo& t, const std::string& pSql, const core::TSqlParametros& pParametros = {})
{
    return core::SqlFD_Executar(t.QueryFD(), pSql, pParametros, true, false);
}

// The order's complement rows of module TROCA: field name and value, read on a connection's query of its own.
std::vector<std::pair<std::string, std::string>> ComplementosTroca(TFDQuery& q, const std::string& pPedido)
{
    std::vector<std::pair<std::string, std::string>> r;
    // When the query does not open, the list stays empty, which callers take as no rows: a
    // reversal is then refused for lack of an answer, and a read-back counts the work as not
    // written.
    if (!core::SqlFD_Abrir(q,
                           "select CAMPO, VALOR from PEDI01_CPL where (PEDIDO = :PEDIDO) and (MODULO = :MODULO)",
                           {{"PEDIDO", TValor(pPedido)}, {"MODULO", TValor(ModuloTroca())}}, true, true))
        return r;
    // Both texts are trimmed so that padding from the database cannot defeat the exact comparisons
    // made later.
    for (; !q.Eof(); q.Next())
        r.emplace_back(Trim(q.FieldByName("CAMPO").AsString()), Trim(q.FieldByName("VALOR").AsString()));
    // Closed because callers go on to use the same query object for their next statement.
    q.Close();
    return r;
}

// The scope's commit; after a lost answer, pGravado says from a read of its own whether the work landed.
bool ConfirmarOuLer(core::TTransacaoEscopo& t, TFDConnection& pConexao,
               const std::function<bool(TFDQuery&)>& pGravado)
{
    try {
        return t.Confirmar();
    } catch (const EDatabaseError& e) {
        // Only an error that leaves the commit's result unknown leads to a read. Any other
        // database error is a plain failure, and exceptions of other types pass on to the caller.
        if (e.ResultadoIncerto()) {
            try {
                // The link may have gone with the answer: the read comes back on it anew.
                if (!pConexao.Connected())
                    pConexao.Connect();
                core::TSqlFDQueryLocal leitura(pConexao);
                if (pGravado(*leitura))
                    return true;
            } catch (const std::exception&) {
                // The read failed too: the work is reported as not done, as the commit answered nothing.
            }
        }
        return false;
    }
}

bool TemComplemento(const std::vector<std::pair<std::string, std::string>>& pLinhas, const std::string& pCampo,
         const std::string* pValor = nullptr)
{
    // Without pValor the field's presence is enough; with it, the value must match too, as when
    // checking that the answer is still "RP" and has not become "CD".
    for (const auto& [campo, valor] : pLinhas)
        if (campo == pCampo && (!pValor || valor == *pValor))
            return true;
    return false;
}

} // namespace

std::string AnaliseRetorno_Sql(const TAnaliseRetornoFiltro& f, core::TSqlParametros& p)
{
    // The list is emptied first, so a parameter list used for an earlier filter can be passed
    // again without leaving stale bindings.
    p.clear();
    // The document shown is the CPF unless it is null or blank, in which case the CGC takes its
    // place.
    std::string sql =
        "select p.Pedido, p.Obs, p.Data, p.Tipo, p.CodForn, c.Nome as lkClie01Nome, c.Tele as lkClie01Tele,\r\n"
        "       case when coalesce(trim(c.Cpf), '') <> '' then c.Cpf else c.Cgc end as lkClie01CpfCnpj,\r\n"
        "       p.Bruto,\r\n";
    // Both states return the same three answer columns, null while waiting, so the reader of the
    // result needs no separate layout.
    if (f.Respondido)
        sql += "       pc2.Data as lkRespData, pc2.Valor as lkRespValor, pc2.Cod_Usr as lkRespCodUsr\r\n";
    else
        sql += "       Null as lkRespData, Null as lkRespValor, Null as lkRespCodUsr\r\n";
    // The inner join on the sending row keeps only orders sent to analysis, while the left join
    // keeps an order whose customer record is missing.
    sql += "from PEDI01 p\r\n"
           "left join CLIE01 c on (c.CodClie = p.CodForn)\r\n"
           "inner join Pedi01_Cpl pc on (pc.Pedido = p.Pedido) and (pc.Modulo = :MODULO) and (pc.Campo = :ENVIO)\r\n";
    if (f.Respondido)
        sql += "inner join Pedi01_Cpl pc2 on (pc2.Pedido = p.Pedido) and (pc2.Modulo = :MODULO) "
               "and (pc2.Campo = :RESPOSTA)\r\n";
    sql += "where (p.Tipo in ('1', '5') )\r\n"
           "  and (p.Data between :DATA1 and :DATA2)\r\n";
    // Waiting means that no row has exactly the answer's field name. After a reversal the row is
    // called "ENVIOPARAANALISERESPOSTAESTORNO", no longer matches, and the order is listed as
    // waiting again.
    if (!f.Respondido)
        sql += "  and not exists (select pc2.Pedido from Pedi01_Cpl pc2 where (pc2.Pedido = p.Pedido) "
               "and (pc2.Modulo = :MODULO) and (pc2.Campo = :RESPOSTA))\r\n";
    p.emplace_back("MODULO", TValor(ModuloTroca()));
    p.emplace_back("ENVIO", TValor(CampoAnalise(cAnaliseCampoEnvio)));
    // RESPOSTA can be bound in either state because both variants of the statement use it, one in
    // the join and the other in the not exists.
    p.emplace_back("RESPOSTA", TValor(CampoAnalise(cAnaliseCampoResposta)));
    // The floor drops the time of day: 45000.75 becomes 45000. Both limits belong to the period,
    // so equal dates select that one day.
    p.emplace_back("DATA1", TValor::Data(std::floor(f.Data1)));
    p.emplace_back("DATA2", TValor::Data(std::floor(f.Data2)));
    if (!f.Lojas.empty())
        sql += "  and (" + cadastros::BuscaEmpresa_Condicao("p.Loja", f.Lojas, p) + ")\r\n";
    // The product is tested with exists and not with a join, so an order that has it on several
    // lines still appears once.
    if (!Trim(f.CodProd).empty()) {
        sql += "  and exists (select m2.Pedido from Movi01 m2 where (m2.Pedido = p.Pedido) and (m2.CodProd = :CODPROD))\r\n";
        p.emplace_back("CODPROD", TValor(Trim(f.CodProd)));
    }
    return sql + "order by p.Data, p.Pedido";
}

std::string AnaliseRetorno_SqlItens()
{
    // A line whose product is not in PROD01 is dropped by the inner join, whereas a product
    // without a colour stays with a null colour name. The caller binds PEDIDO.
    return "select m.Pedido, m.CodProd, m.Numero, pr.Descr as lkProd01Descr, pr.Refe as lkProd01Refe,\r\n"
           "       prC.Nome_Cor as lkProd01CorNome, m.Qtdade\r\n"
           "from MOVI01 m\r\n"
           "inner join PROD01 pr on (pr.CodProd = m.CodProd)\r\n"
           "left join Prod01_Cor prC on (prC.Cod_Cor = pr.Cod_Cor)\r\n"
           "where (m.Pedido = :PEDIDO)\r\n"
           "  and (m.Tipo='5')\r\n"
           "order by m.Pedido, pr.Descr, m.CodProd, m.Numero";
}

bool AnaliseRetorno_Produto(TFDConnection& pConexao, const std::string& pCodProd, std::string& pDescricao)
{
    // Cleared before the read, so a false result leaves no description of a previous product
    // behind.
    pDescricao.clear();
    core::TSqlFDQueryLocal q(pConexao);
    if (!core::SqlFD_Abrir(*q,
                           "select descr\r\nfrom prod01 pr\r\nwhere (1=1)\r\n"
                           "   and not(pr.CodProd in ( 'VALES' ) )\r\n   and (pr.CodProd = :CODPROD)",
                           {{"CODPROD", TValor(pCodProd)}}, false, true))
        return false;
    pDescricao = Trim(q->FieldByName("descr").AsString());
    q->Close();
    return true;
}

std::string AnaliseRetorno_LojaDescricao(TFDConnection& pConexao, const std::string& pLoja)
{
    core::TSqlFDQueryLocal q(pConexao);
    if (!core::SqlFD_Abrir(*q, "select DESCLOJA from LOJA01 where (CODLOJA = :LOJA)", {{"LOJA", TValor(pLoja)}},
                           false, true))
        return "";
    const std::string d = Trim(q->FieldByName("DESCLOJA").AsString());
    q->Close();
    return d;
}

TAnaliseResposta AnaliseRetorno_Resposta(const TAnaliseEscolha& e)
{
    // Credit is tested first because the dialog leaves an inner option checked while it is
    // disabled. Credit together with Reparado therefore gives "CD", not "RP".
    if (e.CriarCredito)
        return {cAnaliseCredito, "", ""};
    if (!e.ProdutoDevolvido)
        return {"", cMsgAnaliseSemOpcao, "rbTipoRetornoProdutoDevolvido"};
    if (e.Reparado)
        return {cAnaliseReparado, "", ""};
    if (e.SemReparo)
        return {cAnaliseSemReparo, "", ""};
    return {"", cMsgAnaliseSemSubOpcao, "rbTipoRetornoProdutoDevolvidoReparado"};
}

// A gross amount of -150.00 gives a credit of 150.00, and so does 150.00. Confirming and reversing
// both use this, so they work with the same amount.
Currency AnaliseRetorno_CreditoDoPedido(Currency pBruto) { return pBruto < Currency() ? -pBruto : pBruto; }

bool AnaliseRetorno_Confirmar(TFDConnection& pConexao, const std::string& pPedido, Currency pBruto,
                              const std::string& pResposta)
{
    const bool credito = pResposta == cAnaliseCredito;
    // The credit's text is made once and serves both the write and the read-back, which compares
    // the stored value character by character.
    const std::string valorCredito = shell::Pedi01Cpl_ValorTexto(AnaliseRetorno_CreditoDoPedido(pBruto));
    std::vector<std::string> sqls{
        shell::Pedi01Cpl_SqlGravar(true, true, pPedido, shell::pcTroca, cAnaliseCampoResposta, pResposta)};
    // Credit needs a second row beside the answer. Both statements run in the same scope, so the
    // answer is not committed without its credit.
    if (credito)
        sqls.push_back(shell::Pedi01Cpl_SqlGravar(true, true, pPedido, shell::pcTroca, cAnaliseCampoCredito, valorCredito));
    core::TSqlFDTransacaoLocal tr(pConexao);
    core::TTransacaoEscopo t(*tr, core::Retendo);
    if (!t.Iniciada())
        return false;
    // The first failing statement returns before the commit is reached.
    for (const std::string& sql : sqls)
        if (!ExecutarNoEscopo(t, sql))
            return false;
    // After an uncertain commit, the work counts as done only if the answer row holds this very
    // code and, for credit, the credit row holds this amount.
    return ConfirmarOuLer(t, pConexao, [&](TFDQuery& q) {
        const auto linhas = ComplementosTroca(q, pPedido);
        return TemComplemento(linhas, CampoAnalise(cAnaliseCampoResposta), &pResposta) &&
               (!credito || TemComplemento(linhas, CampoAnalise(cAnaliseCampoCredito), &valorCredito));
    });
}

std::string AnaliseRetorno_FinalEstorno(TFDQuery& pQuery, const std::string& pPedido)
{
    // The rows are read once and the loop searches them in memory. It ends because an order has a
    // finite number of rows.
    const auto linhas = ComplementosTroca(pQuery, pPedido);
    const std::string fim = CampoAnalise(cAnaliseEstorno);
    for (int n = 1;; ++n) {
        const std::string final = n == 1 ? fim : fim + std::to_string(n);
        // An ending must be free for both names, since a reversal may rename both. If an "RP"
        // answer was reversed before, "ESTORNO" is taken, and a later "CD" reversal uses
        // "ESTORNO2" for the answer and the credit alike.
        if (!TemComplemento(linhas, CampoAnalise(cAnaliseCampoResposta) + final) && !TemComplemento(linhas, CampoAnalise(cAnaliseCampoCredito) + final))
            return final;
    }
}

TAnaliseEstorno AnaliseRetorno_Estornar(TFDConnection& pConexao, const std::string& pPedido, Currency pBruto,
                                        const std::string& pResposta, int pCodUsr)
{
    const bool credito = pResposta == cAnaliseCredito;
    // An unknown code is refused before a transaction is opened.
    if (!credito && pResposta != cAnaliseReparado && pResposta != cAnaliseSemReparo)
        return {false, cMsgAnaliseRespostaInvalida};
    core::TSqlFDTransacaoLocal tr(pConexao);
    core::TTransacaoEscopo t(*tr, core::Retendo);
    if (!t.Iniciada())
        return {false, cMsgAnaliseEstornoFalhou};
    TFDQuery& q = t.QueryFD();
    // The answer read in the reversal's own transaction: one already undone elsewhere is not undone again.
    const auto linhas = ComplementosTroca(q, pPedido);
    // The stored value must equal pResposta, so a screen still showing "RP" cannot undo an answer
    // that has since become "CD".
    if (!TemComplemento(linhas, CampoAnalise(cAnaliseCampoResposta), &pResposta))
        return {false, cMsgAnaliseSemResposta};
    if (credito) {
        if (!core::SqlFD_Abrir(q, "select p.CodForn from Pedi01 p where (p.Pedido = :PEDIDO)",
                               {{"PEDIDO", TValor(pPedido)}}, false, true))
            return {false, cMsgAnaliseSemCliente};
        const std::string cliente = Trim(q.FieldByName("CodForn").AsString());
        q.Close();
        // Without a customer the credit query would total every customer's credit.
        if (cliente.empty())
            return {false, cMsgAnaliseSemCliente};
        // The available credit starts at zero and stays there when the query does not open, so a
        // credit above zero is then refused.
        Currency disponivel;
        if (core::SqlFD_Abrir(q, shell::Pedi01Cpl_SqlCreditoTroca(cliente, true, ""), false, true))
            disponivel = Currency::DeDouble(q.FieldByName("Valor").AsFloat());
        q.Close();
        // With a credit of 150.00 and 120.00 available, part of it has been spent and the reversal
        // stops; with 150.00 or more available it goes on.
        if (AnaliseRetorno_CreditoDoPedido(pBruto) > disponivel)
            return {false, cMsgAnaliseCreditoUsado};
    }
    // The ending is chosen within the transaction and before the updates, while the current rows
    // still have their plain names.
    const std::string final = AnaliseRetorno_FinalEstorno(q, pPedido);
    std::vector<std::string> campos{CampoAnalise(cAnaliseCampoResposta)};
    if (credito)
        campos.push_back(CampoAnalise(cAnaliseCampoCredito));
    // The rows are renamed, not deleted, so the answer's value remains readable. Cod_Usr is
    // replaced by the user who authorised the reversal.
    for (const std::string& campo : campos)
        if (!ExecutarNoEscopo(t,
                      "update Pedi01_Cpl set Campo = :NOVO, Cod_Usr = :COD_USR "
                      "where (Pedido = :PEDIDO) and (Modulo = :MODULO) and (Campo = :CAMPO)",
                      {{"NOVO", TValor(campo + final)},
                       {"COD_USR", TValor(pCodUsr)},
                       {"PEDIDO", TValor(pPedido)},
                       {"MODULO", TValor(ModuloTroca())},
                       {"CAMPO", TValor(campo)}}))
            return {false, cMsgAnaliseEstornoFalhou};
    // The read-back requires both halves of each rename: the plain name gone and the name with the
    // ending present.
    const bool gravado = ConfirmarOuLer(t, pConexao, [&](TFDQuery& l) {
        const auto depois = ComplementosTroca(l, pPedido);
        for (const std::string& campo : campos)
            if (TemComplemento(depois, campo) || !TemComplemento(depois, campo + final))
                return false;
        return true;
    });
    return gravado ? TAnaliseEstorno{true, ""} : TAnaliseEstorno{false, cMsgAnaliseEstornoFalhou};
}

Currency AnaliseRetorno_ValorDigitado(const std::string& pTexto)
{
    Currency v;
    try {
        v = Currency::Ler(Trim(pTexto));
    } catch (const EConvertError&) {
        return Currency();
    }
    // Cut, not rounded: 12.349 becomes 12.34 and is returned as -12.34, while -5 stays -5. An
    // amount such as 0.009 is cut to zero, which AnaliseRetorno_AlterarValor answers with
    // SemValor.
    v = core::TruncaCurr(v, 2);
    return v < Currency() ? v : -v;
}

TAnaliseValor AnaliseRetorno_AlterarValor(TFDConnection& pConexao, const std::string& pPedido, Currency pValor)
{
    // Zero is turned away before a transaction starts, so the order keeps its value.
    if (pValor == Currency())
        return TAnaliseValor::SemValor;
    core::TSqlFDTransacaoLocal tr(pConexao);
    core::TTransacaoEscopo t(*tr, core::Retendo);
    // The conditions run from left to right and stop at the first failure. The order's amounts are
    // set as a number and the complement as text from the same pValor, which keeps the two in
    // step.
    if (!t.Iniciada() ||
        !ExecutarNoEscopo(t, "update Pedi01 p set Bruto = :VALOR, Desconto = :VALOR where (p.Pedido = :PEDIDO)",
                  {{"VALOR", TValor(pValor)}, {"PEDIDO", TValor(pPedido)}}) ||
        !ExecutarNoEscopo(t,
                  "update Pedi01_Cpl pc2 set pc2.Valor = :VALOR where (pc2.Modulo = :MODULO) "
                  "and (pc2.Campo = :CAMPO) and (pc2.Pedido = :PEDIDO)",
                  {{"VALOR", TValor(shell::Pedi01Cpl_ValorTexto(pValor))},
                   {"MODULO", TValor(ModuloTroca())},
                   {"CAMPO", TValor(CampoAnalise(cAnaliseCampoEnvio))},
                   {"PEDIDO", TValor(pPedido)}}))
        return TAnaliseValor::NaoGravado;
    // Reading Bruto alone is enough, because the three values are changed in one transaction and
    // stand or fall together.
    const bool gravado = ConfirmarOuLer(t, pConexao, [&](TFDQuery& q) {
        if (!core::SqlFD_Abrir(q, "select Bruto from Pedi01 where (Pedido = :PEDIDO)", {{"PEDIDO", TValor(pPedido)}},
                               false, true))
            return false;
        // The floating-point reading is converted back to the fixed-point type before the
        // comparison, so binary rounding does not make equal amounts look different.
        const bool igual = Currency::DeDouble(q.FieldByName("Bruto").AsFloat()) == pValor;
        q.Close();
        return igual;
    });
    return gravado ? TAnaliseValor::Gravado : TAnaliseValor::NaoGravado;
}

} // namespace estoque
