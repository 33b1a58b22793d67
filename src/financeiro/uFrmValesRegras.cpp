// uFrmValesRegras.cpp
#include "financeiro/uFrmValesRegras.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "estado/EmpresaPerfil.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uFBibliotecaAuditoria.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"
#include <QString>
#include <cmath>
#include <memory>

namespace financeiro {

namespace {

// Holds the rules and the database work of the advances: whether a day, an entry or an instalment
// is accepted, how an advance and its receivables are written and deleted, and the query behind
// the list. Refusals come back as a message, mostly with the field to focus, so the screen decides
// how to show them. Saving runs its checks before opening the transaction, then writes the
// advance, its audit entry and any instalments through one query object and confirms them
// together. Instalments are tied to their advance only by the order text made from its code, which
// deletion uses to find them again.
std::string Apostrofos(int pDia)
{
    return "'" + std::to_string(pDia) + "'";
}

// Inclusion and deletion both use this text, so the audit entries of one advance carry the same
// key, such as Cod_Vale='42'.
std::string ChaveAuditoria(int64_t pCodVale)
{
    return "Cod_Vale='" + std::to_string(pCodVale) + "'";
}

// The first column of the first row as text; empty without a row.
std::string Ler(TIBCConnection& pConexao, const std::string& pSql, const core::TSqlParametros& pParametros)
{
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(pConexao, q);
    // A query that does not open and one without rows both give an empty text, so callers report
    // either case as "not found".
    if (!core::Sql_Abrir(*q, pSql, pParametros) || q->Eof())
        return "";
    return Trim(q->Fields(0).AsString());
}

} // namespace

// Both limits are included: with days 1 to 10, day 10 passes and day 11 is refused. The message is
// left empty whenever the day is accepted.
bool Vales_DiaPermitido(TDateTime pDataServidor, std::string& pMensagem)
{
    pMensagem.clear();
    if (!shell::vPar_FrmVales_LimitarValesEntreDias)
        return true;
    const int dia = core::Data_Dia(pDataServidor);
    const int ini = shell::vPar_FrmVales_LimitarValesEntreDiasIni, fim = shell::vPar_FrmVales_LimitarValesEntreDiasFim;
    if (dia >= ini && dia <= fim)
        return true;
    pMensagem = "Não é permitido fazer vale (Adiantamento salário) hoje(" + core::Data_Texto(pDataServidor) + "),\r\n" +
                "deverá ser realizado entre os dias " + Apostrofos(ini) + " até " + Apostrofos(fim) + "!";
    return false;
}

// Stops at the first refusal, so pRecusa names one field to correct. The monthly limit comes last
// because it needs figures loaded for a seller and a value already known to be filled in.
bool Vales_Validar(TForm* pForm, const TValeEntrada& pEntrada, TValeRecusa& pRecusa)
{
    pRecusa = {};
    // The fraction of a TDateTime is the time of day; flooring both sides compares days, so an
    // entry for today at 15:00 is not taken as future.
    if (std::floor(pEntrada.Data) > std::floor(shell::vDataHoje)) {
        pRecusa = {"Não é possível cadastrar para uma data futura!", TValeCampo::Data};
        return false;
    }
    if (Trim(pEntrada.Vendedor).empty()) {
        pRecusa = {"Informe o vendedor!", TValeCampo::Vendedor};
        return false;
    }
    if (pEntrada.Valor <= Currency()) {
        pRecusa = {"Informe o valor maior que 0(zero)!", TValeCampo::Valor};
        return false;
    }
    if (!estado::Empresa_Perfil("KZQ") && !shell::vPar_Clie01_LimitePorMes) {
        std::string msg;
        if (!Vales_ValidarLimiteMes(pForm, pEntrada.Vendedor, pEntrada.Valor, pEntrada.Data, msg)) {
            pRecusa = {msg, TValeCampo::Valor};
            return false;
        }
    }
    return true;
}

// With separate limits the receivables line is left out of the message. Figures are padded on the
// left to 12 characters, so 1.234,56 gets four spaces and the columns line up.
std::string Vales_MensagemLimite(Currency pLimite, Currency pRece01AReceber, Currency pValesMes, Currency pValor,
                                 Currency pDisponivel, bool pLimitesSeparados)
{
    const auto valor = [](Currency v) { return core::CompletaEspacosEsquerda(v.Formatar(2, true), 12); };
    std::string msg = "Valor de vale requerido não está disponível para o mês. \r\n\r\n";
    msg += " -limite para vales ..............: " + valor(pLimite) + "\r\n";
    if (!pLimitesSeparados)
        msg += " -Contas a receber do mês    : " + valor(pRece01AReceber) + "\r\n";
    msg += " -adiantamento(vales) do mês : " + valor(pValesMes) + "\r\n";
    msg += "\r\n";
    msg += " -vale requisitado ...............: " + valor(pValor) + "\r\n";
    msg += " -vales disponível ...............: " + valor(pDisponivel) + "\r\n";
    return msg;
}

// Returns false with an empty message when the figures could not be loaded, and with the full
// breakdown when the value exceeds what is available.
bool Vales_ValidarLimiteMes(TForm* pForm, const std::string& pVendedor, Currency pValor, TDateTime pData,
                            std::string& pMensagem)
{
    pMensagem.clear();
    shell::TDMMaster& dm = *shell::DMMaster;
    if (!dm.ValesLimite(pForm, pVendedor, true, pData, ""))
        return false;
    // A seller and customer both inactive give no row: their figures count as zero.
    Currency limite, aReceber, vales, disponivel;
    TDataSet& t = dm.cdsValesLimiteTotal;
    if (t.Locate("Vendedor", TValor(pVendedor))) {
        limite = t.FieldByName("Limite").AsCurrency();
        aReceber = t.FieldByName("Rece01AReceber").AsCurrency();
        vales = t.FieldByName("ValesMes").AsCurrency();
        disponivel = t.FieldByName("ValeDisponivel").AsCurrency();
    }
    // A value equal to the available amount passes. A seller without a row has zero available, so
    // any positive value is refused.
    if (pValor <= disponivel)
        return true;
    pMensagem = Vales_MensagemLimite(limite, aReceber, vales, pValor, disponivel,
                                     shell::vPar_FrmVales_UsarLimitesSeparados);
    return false;
}

// Seller and customer are matched by CPF. Blank CPFs are excluded because otherwise a seller
// without one would match any customer whose CPF is also blank; with several matches the lowest
// customer code wins.
std::string Vales_ClienteDoVendedor(TIBCConnection& pConexao, const std::string& pVendedor)
{
    return Ler(pConexao,
               "select first 1 c.CODCLIE from VEND01 v inner join CLIE01 c on (c.CPF = v.CPFVEND)\r\n"
               "where (v.VENDEDOR = :VENDEDOR) and (coalesce(v.CPFVEND, '') <> '')\r\n"
               "order by c.CODCLIE",
               {{"VENDEDOR", pVendedor}});
}

std::string Vales_DocumentoVale(TIBCConnection& pConexao)
{
    return Ler(pConexao, "select first 1 CODIGO from TIPO_DOC where (TP_DOC = 5) and (ATIVO = 'A') order by CODIGO",
               {});
}

// Fills the codes as it goes: when the document type is missing, pCodClie already holds the
// customer although the result is false. Both are meant for the instalment rows, so use them only
// after true.
bool Vales_ValidarGeracaoParcelas(TIBCConnection& pConexao, const TValeEntrada& pEntrada, std::string& pCodClie,
                                  std::string& pTipoDoc, TValeRecusa& pRecusa)
{
    pRecusa = {};
    const double data = std::floor(pEntrada.Data), hoje = std::floor(shell::vDataHoje);
    // A date exactly 90 days back is still accepted; the 91st day is refused.
    if (data < hoje - 90) {
        pRecusa = {"Não pode lançar vale com data inferior a 90 dias!", TValeCampo::Data};
        return false;
    }
    if (data > hoje) {
        pRecusa = {"Não pode lançar vale com data futuro!", TValeCampo::Data};
        return false;
    }
    pCodClie = Vales_ClienteDoVendedor(pConexao, pEntrada.Vendedor);
    if (pCodClie.empty()) {
        pRecusa = {"Não é possível gerar parcela,\r\nvendedor deverá está associado a um cliente!",
                   TValeCampo::Vendedor};
        return false;
    }
    pTipoDoc = Vales_DocumentoVale(pConexao);
    if (pTipoDoc.empty()) {
        pRecusa = {"Não é possível gerar parcela,\r\ndeverá cadastrar o documento \"vale(retiradas)\"!",
                   TValeCampo::Nenhum};
        return false;
    }
    return true;
}

// For the KWX profile the due date is the fifth of next month: from 15/03 the first of the month
// is 01/03, one month later 01/04, plus 4 days 05/04. Other profiles get the same day a month
// ahead, 15/04.
TDateTime Vales_VencimentoPadrao()
{
    const TDateTime hoje = std::floor(shell::vDataHoje);
    if (estado::Empresa_Perfil("KWX")) {
        const TDataPartes d = DecodeDate(hoje);
        return core::Data_SomarMeses(1, core::Data_PrimeiroDiaMesAno(d.mes, d.ano)) + 4;
    }
    return core::Data_SomarMeses(1, hoje);
}

// Code 42 gives VALE000042. This text is the only link from RECE01 back to the advance, so saving
// and deletion must build it the same way; a changed format would leave existing instalments
// unfound.
std::string Vales_PedidoRece01(int64_t pCodVale)
{
    return "VALE" + core::IntParaStrZeros(pCodVale, 6);
}

// pArredondado is written only on success; a refused value leaves the caller's variable as it was.
bool Vales_ParcelaValor(Currency pValor, Currency& pArredondado, std::string& pMensagem)
{
    pMensagem.clear();
    if (pValor <= Currency()) {
        pMensagem = "Valor da parcela tem que ser maior que  0(zero)!";
        return false;
    }
    pArredondado = core::ArredondaCurr(pValor, 2);
    return true;
}

// Adds up the instalments by due month, keyed by the first day of that month, in the order the
// months first appear. Due dates 10/04 with 100, 20/04 with 50 and 10/05 with 80 give 01/04 with
// 150 and 01/05 with 80.
std::vector<std::pair<TDateTime, Currency>> Vales_ParcelasPorMes(const std::vector<TValeParcela>& pParcelas)
{
    std::vector<std::pair<TDateTime, Currency>> meses;
    for (const TValeParcela& p : pParcelas) {
        const TDataPartes d = DecodeDate(p.Dta_Venci);
        const TDateTime primeiro = core::Data_PrimeiroDiaMesAno(d.mes, d.ano);
        auto i = meses.begin();
        while (i != meses.end() && i->first != primeiro)
            ++i;
        if (i == meses.end())
            meses.push_back({primeiro, p.Vl_Devi});
        else
            i->second += p.Vl_Devi;
    }
    return meses;
}

// The match is exact, with no tolerance for rounding: three instalments of 33,33 total 99,99 and
// are refused for an advance of 100,00, so one of them must carry the extra cent. No instalments
// at all total zero.
bool Vales_ConferirTotalParcelas(const TValeEntrada& pEntrada, TValeRecusa& pRecusa)
{
    pRecusa = {};
    Currency total;
    for (const TValeParcela& p : pEntrada.Parcelas)
        total += p.Vl_Devi;
    if (total == pEntrada.Valor)
        return true;
    pRecusa = {"\"Valor total das parcelas\" não é igual ao \"valor do vale\"!", TValeCampo::Parcelas};
    return false;
}

int64_t Vales_NovoCodigo(TIBCQuery& pQuery)
{
    int64_t codigo = shell::Db_GeneratorProximo(pQuery, "GEN_VALES");
    // On an offline local server the store number shifts the code, which keeps it apart from codes
    // of the same sequence value in other stores: store 3 and generator value 57 give 30057. A
    // store code that is not a number adds nothing.
    if (shell::vCfg_UsaBancoOffLine && shell::vCfg_LOCAL_SERVER)
        codigo += int64_t(StrToIntDef(shell::vCfg_LOJA, 0)) * 10000;
    return codigo;
}

// The audit entry goes through the same query as the insert, so both belong to the caller's
// transaction. On false the caller must leave without confirming.
bool Vales_GravarVale(TIBCQuery& pQuery, int64_t pCodVale, const TValeEntrada& pEntrada)
{
    core::TSqlComando c;
    // In OBS the type tag and a dash come before the user's text, which Vales_ObsSemTipo takes off
    // again. The cut to 57 characters follows the conversion to capitals, since capitals can
    // lengthen a text.
    c.Campo("COD_VALE", TValor(static_cast<long long>(pCodVale)))
        .Campo("LOJA", shell::vCfg_LOJA)
        .Campo("OPERADOR", pEntrada.Operador)
        .Campo("VENDEDOR", pEntrada.Vendedor)
        .Campo("DATA", TValor::Data(std::floor(pEntrada.Data)))
        .Campo("VALOR", pEntrada.Valor)
        .Campo("OBS", std::string(kValesObsTipo) + "-" + core::TextoCopia(Vales_Maiusculas(pEntrada.Obs), 1, 57));
    if (!c.Executar(pQuery, core::TSqlOperacao::Insert, "VALES"))
        return false;
    return shell::Auditoria_InclusaoCampo(pQuery, "Vales", ChaveAuditoria(pCodVale), "Operador",
                                          std::to_string(pEntrada.Operador));
}

namespace {

bool Parcelas_Gravar(TIBCQuery& pQuery, int64_t pCodVale, const TValeEntrada& pEntrada)
{
    const std::string pedido = Vales_PedidoRece01(pCodVale);
    int numero = 0;
    for (const TValeParcela& p : pEntrada.Parcelas) {
        core::TSqlComando c;
        // Instalments share the advance's order text and differ by PARCELA, numbered 001, 002 and
        // so on in the order of the list.
        c.Campo("PEDIDO", pedido)
            .Campo("PARCELA", core::IntParaStrZeros(++numero, 3))
            .Campo("LOJA", shell::vCfg_LOJA)
            .Campo("CODCLIE", pEntrada.CodClie)
            .Campo("TIPODOC", pEntrada.TipoDoc)
            .Campo("BANCO", "001")
            .Campo("DATA", TValor::Data(std::floor(pEntrada.Data)))
            .Campo("DTA_VENCI", TValor::Data(std::floor(p.Dta_Venci)))
            .Campo("VL_DEVI", p.Vl_Devi)
            .Campo("OBS", kValesObsRece01)
            .Campo("USUARIO_INCL", pEntrada.CodUsuario);
        if (!c.Executar(pQuery, core::TSqlOperacao::Insert, "RECE01"))
            return false;
    }
    return true;
}

// After a commit whose answer was lost: the advance is there or not, asked by its own code.
bool Vale_Existe(TIBCConnection& pConexao, int64_t pCodVale, bool& pExiste)
{
    try {
        // The failure that made the commit uncertain may also have dropped the connection.
        if (!pConexao.Connected())
            pConexao.Connect();
        TIBCQuery q(pConexao);
        q.SQL("select count(*) from VALES where COD_VALE = :COD_VALE");
        q.ParamByName("COD_VALE").Value(TValor(static_cast<long long>(pCodVale)));
        q.Open();
        pExiste = q.Fields(0).AsInteger() > 0;
        return true;
    } catch (const EAbort&) {
        // An abort goes on to the caller instead of counting as a failed reading.
        throw;
    } catch (const std::exception&) {
        // False means the question went unanswered, not that the advance is missing; pExiste is
        // then not to be used.
        return false;
    }
}

// Commits the step; a lost answer is settled by reading the advance back. pErro: the database's refusal.
bool Confirmar(core::TTransacaoEscopo& pT, TIBCConnection& pConexao, int64_t pCodVale, bool pDeveExistir,
               std::string& pErro)
{
    pErro.clear();
    try {
        return pT.Confirmar();
    } catch (const EDatabaseError& e) {
        const std::string erro = core::Erro_Traduzir(e.what());
        bool existe = false;
        // Counts as success only if the database left the answer uncertain, the reading worked,
        // and the row's presence matches the step: present after saving, gone after deletion. If
        // saving code 42 loses its answer and row 42 is found, the save stands; otherwise the
        // original error is reported.
        if (e.ResultadoIncerto() && Vale_Existe(pConexao, pCodVale, existe) && existe == pDeveExistir)
            return true;
        pErro = erro;
        return false;
    }
}

} // namespace

// pCodVale stays 0 until the commit is confirmed, so a nonzero code means a stored advance. A
// false result can come with an empty pRecusa, when a step failed without a message to show.
bool Vales_Gravar(TForm* pForm, TIBCTransaction& pTransVale, const TValeEntrada& pEntrada, int64_t& pCodVale,
                  TValeRecusa& pRecusa)
{
    pRecusa = {};
    pCodVale = 0;
    if (shell::vPar_FrmVales_GerarParcRece01) {
        // With instalments, the limit is checked against the sum falling due in each month instead
        // of the whole advance in its own month.
        for (const auto& [mes, soma] : Vales_ParcelasPorMes(pEntrada.Parcelas)) {
            std::string msg;
            if (!Vales_ValidarLimiteMes(pForm, pEntrada.Vendedor, soma, mes, msg)) {
                pRecusa = {msg, TValeCampo::Parcelas};
                return false;
            }
        }
        if (!Vales_ConferirTotalParcelas(pEntrada, pRecusa))
            return false;
    } else if (!Vales_Validar(pForm, pEntrada, pRecusa)) {
        return false;
    }

    // From here on, every early return leaves the scope without confirming, so the advance, its
    // audit entry and its instalments are never committed in part.
    core::TTransacaoEscopo t(pTransVale, core::Retendo);
    if (!t.Iniciada())
        return false;
    const int64_t codigo = Vales_NovoCodigo(t.Query());
    if (!Vales_GravarVale(t.Query(), codigo, pEntrada))
        return false;
    if (shell::vPar_FrmVales_GerarParcRece01 && !Parcelas_Gravar(t.Query(), codigo, pEntrada))
        return false;
    std::string erro;
    if (!Confirmar(t, *pTransVale.DefaultConnection(), codigo, true, erro)) {
        // The third value marks a refusal that came from the database rather than from a rule.
        if (!erro.empty())
            pRecusa = {erro, TValeCampo::Nenhum, true};
        return false;
    }
    pCodVale = codigo;
    return true;
}

// Both a rule and the database can fill pMensagem; pErro, which may be null, tells them apart and
// is true only for a failed commit that has a message.
bool Vales_Excluir(TIBCTransaction& pTransVale, int64_t pCodVale, std::string& pMensagem, bool* pErro)
{
    pMensagem.clear();
    if (pErro)
        *pErro = false;
    core::TTransacaoEscopo t(pTransVale, core::Retendo);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    const core::TSqlParametros pedido{{"PEDIDO", Vales_PedidoRece01(pCodVale)}};
    if (shell::vPar_FrmVales_GerarParcRece01) {
        // Any instalment with a paid amount blocks the whole deletion, and it is checked before
        // anything is removed. Instalments are looked at only while the parameter that generates
        // them is on.
        if (!core::Sql_Abrir(q, "select count(*) from RECE01 where (PEDIDO = :PEDIDO) and (VL_PAGO > 0)", pedido))
            return false;
        const bool baixada = q.Fields(0).AsInteger() > 0;
        q.Close();
        if (baixada) {
            pMensagem = "Esse vale já possui contas baixadas, verifique!";
            return false;
        }
        if (!core::Sql_Executar(q, "delete from RECE01 where PEDIDO = :PEDIDO", pedido, false, true))
            return false;
    }
    // The audit entry is written before the row is deleted and in the same transaction, so one is
    // not committed without the other.
    if (!shell::Auditoria_Exclusao(q, "Vales", ChaveAuditoria(pCodVale), "null", "null", "null"))
        return false;
    if (!core::Sql_Executar(q, "delete from VALES where COD_VALE = :COD_VALE",
                            {{"COD_VALE", TValor(static_cast<long long>(pCodVale))}}, false, true))
        return false;
    // Here the advance is expected to be gone, so an uncertain commit counts as done when the row
    // is no longer found.
    if (Confirmar(t, *pTransVale.DefaultConnection(), pCodVale, false, pMensagem))
        return true;
    if (pErro)
        *pErro = !pMensagem.empty();
    return false;
}

// Replaces whatever pParametros held and returns the matching SQL; the two must be used together,
// since the names in the text are those bound here.
std::string Vales_SqlLista(const TValesFiltro& pFiltro, core::TSqlParametros& pParametros)
{
    pParametros = {{"DATA1", TValor::Data(std::floor(pFiltro.Data1))},
                   {"DATA2", TValor::Data(std::floor(pFiltro.Data2))},
                   {"OBSTIPO", kValesObsTipo}};
    std::string sql = "select * from " + shell::vSqlValesComObsTipo + " v\r\n"
                      "where (v.DATA between :DATA1 and :DATA2)\r\n";
    std::string lojas;
    for (size_t i = 0; i < pFiltro.Lojas.size(); ++i) {
        // Each code gets its own parameter: two stores give "in (:LOJA0, :LOJA1)", so the codes
        // themselves never enter the SQL text.
        const std::string nome = "LOJA" + std::to_string(i);
        lojas += (i ? ", :" : ":") + nome;
        pParametros.push_back({nome, pFiltro.Lojas[i]});
    }
    // Without stores nothing is listed (the screen asks for them first).
    sql += lojas.empty() ? "  and (1 = 0)\r\n" : "  and (v.LOJA in (" + lojas + "))\r\n";
    sql += "  and (v.ObsTipo = :OBSTIPO)\r\n";
    // Unlike the stores, an empty list of sellers sets no restriction and lists them all.
    if (!pFiltro.Vendedores.empty()) {
        std::string vend;
        for (size_t i = 0; i < pFiltro.Vendedores.size(); ++i) {
            const std::string nome = "VEND" + std::to_string(i);
            vend += (i ? ", :" : ":") + nome;
            pParametros.push_back({nome, pFiltro.Vendedores[i]});
        }
        sql += "  and (v.VENDEDOR in (" + vend + "))\r\n";
    }
    return sql + "order by v.VENDEDOR, v.DATA";
}

// Goes through QString because accented letters take several bytes in UTF-8 and need converting as
// whole characters: "três" becomes "TRÊS".
std::string Vales_Maiusculas(const std::string& pTexto)
{
    return QString::fromStdString(pTexto).toUpper().toStdString();
}

// A dash as third character marks a two-character tag, so "AB-ADIANTAMENTO" gives "ADIANTAMENTO".
// Text without it is kept from the start; either way at most 57 characters come back, the length
// that saving allows.
std::string Vales_ObsSemTipo(const std::string& pObs)
{
    if (core::TextoCopia(pObs, 3, 1) == "-")
        return core::TextoCopia(pObs, 4, 57);
    return core::TextoCopia(pObs, 1, 57);
}

} // namespace financeiro
