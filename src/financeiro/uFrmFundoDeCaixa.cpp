// uFrmFundoDeCaixa.cpp
#include "financeiro/uFrmFundoDeCaixa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "financeiro/bibliotecaConsultas.h"
#include "financeiro/uFrmPesquisaDeFundoDeCaixa.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/uDmEcf.h"
#include "fiscal/uFrmSangriaFiscal.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"

namespace financeiro {

// Points at the open screen; the destructor clears it when it still refers to the form being
// destroyed.
TfrmFundoDeCaixa* frmFundoDeCaixa = nullptr;

namespace {

// A unique constraint's violation, and a unique index's.
constexpr int64_t kChaveUnica = 335544665;
constexpr int64_t kIndiceUnico = 335544349;

// True when the station setting holds exactly "S". Gravar and FundoDeCaixa_AbrirGavetaEcf skip
// their fiscal printer steps otherwise.
bool Ecf()
{
    return shell::vCfg_POSSUI_IF == "S";
}

// The float's time as it travels in CPF, whatever the station's locale.
std::string HoraTexto(TDateTime pMomento)
{
    // The date takes ten characters and the blank one, so the time starts at index 11: "05/03/2024
    // 14:07:09" gives "14:07:09". A text shorter than 11 characters would make substr throw.
    return core::Data_TextoComHora(pMomento).substr(11, 8);
}

// Parses the time kept in CPF and formats it again, so a first registration and a reprint hand the
// same eight-character form to the fiscal side.
std::string HoraLida(const std::string& pCpf)
{
    const TDateTime h = core::Hora_DoTexto(pCpf);
    return HoraTexto(h);
}

// Copies the row the query stands on; the caller must have checked Eof first. LK_OPERADOR is the
// user's name and comes from the join, not from PEDI01.
void LerLinha(TIBCQuery& q, TFundoDeCaixa& f)
{
    // Trimmed as in FundoDeCaixa_Localizar, so both give the same text for one order and it can be
    // used again as a key.
    f.Pedido = Trim(q.FieldByName("PEDIDO").AsString());
    f.Tipo = q.FieldByName("TIPO").AsString();
    f.Data = q.FieldByName("DATA").AsDateTime();
    f.DtaFatu = q.FieldByName("DTA_FATU").AsDateTime();
    f.Cpf = q.FieldByName("CPF").AsString();
    f.Loja = q.FieldByName("LOJA").AsString();
    f.Operador = q.FieldByName("OPERADOR").AsString();
    f.LkOperador = q.FieldByName("LK_OPERADOR").AsString();
    f.VlFatu = q.FieldByName("VL_FATU").AsCurrency();
    f.Bruto = q.FieldByName("BRUTO").AsCurrency();
    f.Retiradas = q.FieldByName("RETIRADAS").AsCurrency();
    // Null is kept apart from an empty text because the closed-day queries test "PEDIDOORIGEM is
    // not null"; Escrever writes the absent value back as null.
    if (q.FieldByName("PEDIDOORIGEM").IsNull())
        f.PedidoOrigem.reset();
    else
        f.PedidoOrigem = q.FieldByName("PEDIDOORIGEM").AsString();
}

} // namespace

// ---- the rules

bool TFundoDeCaixaRegras::RegraDeReserva()
{
    // Either the profile or the parameter turns the rule on. With both off, no day counts as
    // closed, nothing is carried over and a new float starts without a proposed amount.
    return shell::Empresa_Perfil("KZQ") || shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte;
}

// False covers a failed read as well as an order that is not there; pFundo is then left blank,
// since it is reset before the query.
bool TFundoDeCaixaRegras::Carregar(const std::string& pPedido, TFundoDeCaixa& pFundo)
{
    const std::string pedido = pPedido;  // may be pFundo's own number
    pFundo = TFundoDeCaixa{};
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    // OPERADOR holds the user code as text, hence the cast on the user's side. The join is an
    // inner one: a float whose operator has no USUARIO row is not found.
    if (!core::Sql_Abrir(q,
                         "select P.PEDIDO, P.TIPO, P.DATA, P.DTA_FATU, P.CPF, P.LOJA, P.OPERADOR, P.VL_FATU, P.BRUTO, "
                         "P.RETIRADAS, P.PEDIDOORIGEM, U.NOME as LK_OPERADOR from PEDI01 P inner join USUARIO U on "
                         "cast(U.CODIGO as varchar(11)) = P.OPERADOR where P.TIPO = 'G' and P.PEDIDO = :PEDIDO",
                         {{"PEDIDO", TValor(pedido)}}))
        return false;
    const bool achou = !q.Eof();
    if (achou)
        LerLinha(q, pFundo);
    q.Close();
    return achou;
}

// Finds a float by the same date, store and operator that the UK_PEDI01_1 constraint covers. An
// empty result means no such float or a read that failed.
std::string TFundoDeCaixaRegras::FundoDeCaixa_Localizar(TDateTime pData, const std::string& pLoja, const std::string& pOperador)
{
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return "";
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q,
                         "select PEDIDO from PEDI01 where TIPO = 'G' and DATA = :DATA and LOJA = :LOJA and "
                         "OPERADOR = :OPERADOR",
                         {{"DATA", TValor::Data(core::Data_SoData(pData))},
                          {"LOJA", TValor(pLoja)},
                          {"OPERADOR", TValor(pOperador)}}))
        return "";
    const std::string pedido = q.Eof() ? "" : Trim(q.FieldByName("PEDIDO").AsString());
    q.Close();
    return pedido;
}

// A float with PEDIDOORIGEM filled marks the operator's day at the store as closed. The result is
// empty when the day is open, the reserve rule is off or the read failed.
std::optional<TFundoDeCaixaAviso> TFundoDeCaixaRegras::FundoDeCaixa_DiaFechado(TDateTime pData,
                                                                               const std::string& pLoja,
                                                                               const std::string& pOperador)
{
    if (!RegraDeReserva())
        return std::nullopt;
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return std::nullopt;
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q,
                         "select VL_FATU, RETIRADAS, PEDIDOORIGEM from PEDI01 where DATA = :DATA and LOJA = :LOJA "
                         "and OPERADOR = :OPERADOR and TIPO = 'G' and PEDIDOORIGEM is not null",
                         {{"DATA", TValor::Data(core::Data_SoData(pData))},
                          {"LOJA", TValor(pLoja)},
                          {"OPERADOR", TValor(pOperador)}}))
        return std::nullopt;
    const bool fechado = !q.Eof();
    q.Close();
    if (!fechado)
        return std::nullopt;
    // Same condition for both profiles, different wording: KZQ speaks of a closed day, the others
    // of a float already reserved for the next one.
    if (shell::Empresa_Perfil("KZQ"))
        return TFundoDeCaixaAviso{"O dia já foi fechado!", core::cCaixaPadrao};
    return TFundoDeCaixaAviso{"Não é possível alterar,\r\njá foi \"Reservado o Fundo de Caixa\" para o dia seguinte",
                              core::cCaixaPadrao};
}

// Returns what the store's last float day before pData set aside in RETIRADAS. Zero comes back
// with pAviso filled when that day has no closed float, and without it when the rule is off or the
// read failed.
Currency TFundoDeCaixaRegras::FundoDeCaixa_ValorTransportado(TDateTime pData, const std::string& pLoja,
                                                             const std::string& pOperador,
                                                             std::optional<TFundoDeCaixaAviso>& pAviso)
{
    pAviso.reset();
    if (!RegraDeReserva())
        return Currency();
    const bool kzq = shell::Empresa_Perfil("KZQ");
    // KZQ takes the whole store's sum even if the parameter is on; otherwise the parameter limits
    // the sum to the operator's own float.
    const bool porOperador = shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte && !kzq;
    core::TSqlParametros par{{"DATA", TValor::Data(core::Data_SoData(pData))}, {"LOJA", TValor(pLoja)}};
    // The inner select fixes one day, the latest with a float at the store, before closed floats
    // are looked for. With floats on the 3rd and the 5th, opening the 6th reads the 5th alone; if
    // the 5th was not closed the count is 0, even though the 3rd was.
    std::string sql = "select count(*) as QTD, sum(coalesce(P.RETIRADAS, 0)) as TOTAL from PEDI01 P inner join "
                      "(select LOJA, TIPO, max(DATA) as DATA from PEDI01 where TIPO = 'G' and LOJA = :LOJA and "
                      "DATA < :DATA group by LOJA, TIPO) U on U.LOJA = P.LOJA and U.TIPO = P.TIPO and U.DATA = P.DATA "
                      "where P.PEDIDOORIGEM is not null";
    // The operator filter is on the outer select, so the day is still the store's last one,
    // whether or not this operator had a float on it.
    if (porOperador) {
        sql += " and P.OPERADOR = :OPERADOR";
        par.push_back({"OPERADOR", TValor(pOperador)});
    }
    Currency valor;
    int qtd = 0;
    {
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return Currency();
        TIBCQuery& q = t.Query();
        if (!core::Sql_Abrir(q, sql, par))
            return Currency();
        // The aggregate without a group by gives one row even when nothing matches, so no Eof test
        // is needed before reading QTD.
        qtd = q.FieldByName("QTD").AsInteger();
        valor = q.FieldByName("TOTAL").AsCurrency();
        q.Close();
    }
    // The count decides, not the sum: a closed day that reserved 0,00 is a valid carry of zero and
    // raises no notice.
    if (qtd >= 1)
        return valor;
    // With the homologated PAF-ECF the missing amount is passed over silently.
    if (!fiscal::Fiscal_PafEcfHomologado())
        pAviso = TFundoDeCaixaAviso{kzq ? "Não foi fechado o dia anterior!" : "Não existe valor a ser transportado!",
                                    core::cCaixaPequena};
    return Currency();
}

// Gives the operator code of a float already opened at the store on the day, whoever opened it;
// FundoDeCaixa_PrepararNovo uses it for the KZQ profile.
std::string TFundoDeCaixaRegras::OperadorDaLoja(TDateTime pData, const std::string& pLoja)
{
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return "";
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q, "select first 1 OPERADOR from PEDI01 where TIPO = 'G' and DATA = :DATA and LOJA = :LOJA",
                         {{"DATA", TValor::Data(core::Data_SoData(pData))}, {"LOJA", TValor(pLoja)}}))
        return "";
    const std::string operador = q.Eof() ? "" : Trim(q.FieldByName("OPERADOR").AsString());
    q.Close();
    return operador;
}

// Ends in one of three ways: a closed day gives a notice, an existing float gives its number in
// Existente, and otherwise Permitido is set with the carried amount. The screen tests Existente
// first, then shows the notices, then tests Permitido.
TFundoDeCaixaPreparo TFundoDeCaixaRegras::FundoDeCaixa_PrepararNovo(TForm* pForm)
{
    // The receipt printer's drawer opens however the preparation ends.
    struct Gaveta {
        TForm* form;
        ~Gaveta() { fiscal::NFCePrint_AbrirGaveta(form, shell::vCfg_LOJA); }
    } gaveta{pForm};

    TFundoDeCaixaPreparo r;
    const TDateTime dia = shell::vDataHoje;
    const std::string loja = shell::vCfg_LOJA;
    r.Operador = std::to_string(shell::vCodUsr);
    // Under KZQ a second user at the store takes over the operator of the day's float, so the
    // searches below find that float instead of starting another.
    if (shell::Empresa_Perfil("KZQ")) {
        const std::string daLoja = OperadorDaLoja(dia, loja);
        if (!daLoja.empty())
            r.Operador = daLoja;
    }
    // Checked before the search for an existing float, since a closed day has one too and would
    // otherwise be opened with the "already registered" message.
    if (auto aviso = FundoDeCaixa_DiaFechado(dia, loja, r.Operador)) {
        r.Avisos.push_back(*aviso);
        return r;
    }
    r.Existente = FundoDeCaixa_Localizar(dia, loja, r.Operador);
    if (!r.Existente.empty())
        return r;
    std::optional<TFundoDeCaixaAviso> aviso;
    // The logged user's code gives the same result as r.Operador: the two differ under KZQ alone,
    // where the sum does not filter by operator.
    r.Transportado = FundoDeCaixa_ValorTransportado(dia, loja, std::to_string(shell::vCodUsr), aviso);
    if (aviso)
        r.Avisos.push_back(*aviso);
    // A notice about the carried amount does not block the new float; it starts from zero.
    r.Permitido = true;
    return r;
}

// Builds the row in memory without touching the database. Pedido stays empty, which is how
// Escrever recognises an insert.
TFundoDeCaixa TFundoDeCaixaRegras::Novo(const TFundoDeCaixaPreparo& pPreparo)
{
    TFundoDeCaixa f;
    // Bruto keeps the carried amount while VlFatu can be edited. With 150,00 carried and 200,00
    // typed, the row is saved with BRUTO 150,00 and VL_FATU 200,00.
    if (RegraDeReserva())
        f.Bruto = f.VlFatu = pPreparo.Transportado;
    f.Tipo = 'G';
    // The day is the session's, while the time comes from the clock and is stored as text in CPF.
    f.Data = shell::vDataHoje;
    f.Cpf = HoraTexto(Relogio::Atual().Agora());
    f.Loja = shell::vCfg_LOJA;
    f.Operador = pPreparo.Operador;
    return f;
}

// Inserts when Pedido is empty, updates otherwise. On false, pJaCadastrado tells a duplicate apart
// from the other failures, and pMensagem may be empty. pFundo changes after success alone, so a
// failed insert can be tried again as an insert.
bool TFundoDeCaixaRegras::Escrever(TFundoDeCaixa& pFundo, std::string& pMensagem, bool& pJaCadastrado)
{
    pJaCadastrado = false;
    const bool novo = pFundo.Pedido.empty();
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return false;
    // The number and date are held in locals until the commit; putting them in pFundo earlier
    // would turn the next attempt into an update of a row that was never stored.
    std::string numero = pFundo.Pedido;
    TDateTime dtaFatu = pFundo.DtaFatu;
    if (novo) {
        if (!core::Pedido_GerarNumero(numero, &t.Transacao()))
            return false;
        // A new row takes the computer's date for DTA_FATU; an update writes back the one it was
        // loaded or saved with.
        dtaFatu = core::vDataComputador;
    }
    TIBCQuery& q = t.Query();
    q.SQL(novo ? "insert into PEDI01 (PEDIDO, BRUTO, DATA, DTA_FATU, VL_FATU, LOJA, TIPO, CPF, RETIRADAS, OPERADOR, "
                 "PEDIDOORIGEM) values (:PEDIDO, :BRUTO, :DATA, :DTA_FATU, :VL_FATU, :LOJA, :TIPO, :CPF, :RETIRADAS, "
                 ":OPERADOR, :PEDIDOORIGEM)"
               : "update PEDI01 set BRUTO = :BRUTO, DATA = :DATA, DTA_FATU = :DTA_FATU, VL_FATU = :VL_FATU, "
                 "LOJA = :LOJA, TIPO = :TIPO, CPF = :CPF, RETIRADAS = :RETIRADAS, OPERADOR = :OPERADOR, "
                 "PEDIDOORIGEM = :PEDIDOORIGEM where PEDIDO = :PEDIDO");
    q.ParamByName("PEDIDO").Value(TValor(numero));
    q.ParamByName("BRUTO").Value(TValor(pFundo.Bruto));
    q.ParamByName("DATA").Value(TValor::Data(core::Data_SoData(pFundo.Data)));
    q.ParamByName("DTA_FATU").Value(TValor::Data(core::Data_SoData(dtaFatu)));
    q.ParamByName("VL_FATU").Value(TValor(pFundo.VlFatu));
    q.ParamByName("LOJA").Value(TValor(pFundo.Loja));
    q.ParamByName("TIPO").Value(TValor(pFundo.Tipo));
    q.ParamByName("CPF").Value(TValor(pFundo.Cpf));
    q.ParamByName("RETIRADAS").Value(TValor(pFundo.Retiradas));
    q.ParamByName("OPERADOR").Value(TValor(pFundo.Operador));
    q.ParamByName("PEDIDOORIGEM").Value(pFundo.PedidoOrigem ? TValor(*pFundo.PedidoOrigem) : TValor::Null());
    try {
        q.ExecSQL();
    } catch (const EDatabaseError& e) {
        // Another station saved the float of the same date, store and operator first (UK_PEDI01_1).
        if ((e.ErrorCode() == kChaveUnica || e.ErrorCode() == kIndiceUnico) && UpperCase(e.what()).find("UK_PEDI01_1") != std::string::npos) {
            // The error code alone is not enough, because another unique key of the table raises
            // the same one. The constraint's name must also be in the message; other violations go
            // on to the translated text.
            pJaCadastrado = true;
            return false;
        }
        pMensagem = core::Erro_Traduzir(e.what());
        return false;
    }
    // A commit whose answer was lost is asked of the database: the float of its date, store and operator.
    if (!t.Confirmar() && FundoDeCaixa_Localizar(pFundo.Data, pFundo.Loja, pFundo.Operador) != numero)
        return false;
    pFundo.Pedido = numero;
    pFundo.DtaFatu = dtaFatu;
    return true;
}

// Commits the row first and registers the money afterwards. FalhaFiscal therefore means the float
// is stored and pFundo.Pedido is filled, so another save updates that row and repeats the fiscal
// steps.
TFundoDeCaixaGravacao TFundoDeCaixaRegras::Gravar(TForm* pForm, TFundoDeCaixa& pFundo, std::string& pMensagem)
{
    pMensagem.clear();
    // Zero is accepted and negative amounts are refused before anything is written.
    if (pFundo.VlFatu < Currency()) {
        pMensagem = kFundoDeCaixaNegativo;
        return TFundoDeCaixaGravacao::NaoGravado;
    }
    bool jaCadastrado = false;
    if (!Escrever(pFundo, pMensagem, jaCadastrado))
        return jaCadastrado ? TFundoDeCaixaGravacao::JaCadastrado : TFundoDeCaixaGravacao::NaoGravado;

    const std::string hora = HoraLida(pFundo.Cpf);
    const Currency valor = pFundo.VlFatu;
    std::string ccf;
    // The X reading belongs to the simplified sales screen on a station with a fiscal printer. It
    // comes before the cash entry, so a printer that fails here stops the operation before the
    // amount is registered.
    if (Ecf() && shell::vPar_Venda_HabilitarTelaSimplificada) {
        fiscal::Ecf_LeituraX();
        if (!fiscal::Ecf_RetornoConferir(pForm, false, false, false)) {
            pMensagem = fiscal::vEcf_UltimoErro + "\r\n\r\nA operação não foi registrado no ECF!";
            return TFundoDeCaixaGravacao::FalhaFiscal;
        }
        fiscal::Ecf_COO();
        fiscal::Ecf_GNF();
        ccf = std::string(6, ' ');
    }
    // A zero float has no cash to register and skips this call. On failure pMensagem stays empty,
    // so the screen adds no message of its own.
    if (valor > Currency() && !fiscal::SangriaFiscal_Registrar(pForm, 0, "Dinheiro", pFundo.LkOperador, "", valor,
                                                                 hora, pFundo.Data))
        return TFundoDeCaixaGravacao::FalhaFiscal;
    // A zero float is recorded here just for the homologated PAF-ECF; otherwise the amount must be
    // positive. DmEcf may be null, and the record is then skipped.
    if (Ecf() && (fiscal::Fiscal_PafEcfHomologado() || valor > Currency()) && fiscal::DmEcf)
        fiscal::DmEcf->AcEcfPedi01_Gravar(pFundo.Pedido, "+", fiscal::vEcf_COO, true, valor, pFundo.Data,
                                          fiscal::vEcf_GNF, ccf);
    fiscal::Ecf_Identificar(pForm, false);
    return TFundoDeCaixaGravacao::Gravado;
}

// Repeats the cash registration of Gravar with the same arguments and leaves the PEDI01 row alone.
// An amount of zero or less counts as done, since Gravar registers none for it.
bool TFundoDeCaixaRegras::Reimprimir(TForm* pForm, const TFundoDeCaixa& pFundo)
{
    if (pFundo.VlFatu <= Currency())
        return true;
    return fiscal::SangriaFiscal_Registrar(pForm, 0, "Dinheiro", pFundo.LkOperador, "", pFundo.VlFatu,
                                           HoraLida(pFundo.Cpf), pFundo.Data);
}

// Lists floats from the Inicio date on, by order number when Chave is 0 and by operator name for
// other values. pLinhas is emptied first, so earlier results do not survive a failed query.
bool TFundoDeCaixaRegras::Pesquisar(const TFundoDeCaixaFiltro& pFiltro, std::vector<TFundoDeCaixaLinha>& pLinhas)
{
    pLinhas.clear();
    const bool porPedido = pFiltro.Chave == 0;
    // The column name is joined into the SQL as text, so it must stay one of these two fixed
    // names; what the user typed travels as a parameter.
    const std::string coluna = porPedido ? "P.PEDIDO" : "U.NOME";
    const int largura = porPedido ? 10 : 35;
    core::TSqlParametros par{{"INICIO", TValor::Data(core::Data_SoData(pFiltro.Inicio))}};
    std::string sql = "select P.PEDIDO, P.DATA, P.TIPO, P.LOJA, P.VL_FATU, P.RETIRADAS, P.OPERADOR, U.NOME from "
                      "PEDI01 P inner join USUARIO U on U.CODIGO = cast(P.OPERADOR as integer) where P.TIPO = 'G' and ";
    // A text as long as the column is the whole value; a shorter one its start.
    if (core::TextoTamanho(pFiltro.Texto) >= largura) {
        // By number the width is 10: "0000012345" is compared for equality, while "00000" becomes
        // like '00000%'. An empty text becomes '%' and leaves the date and store as the limits.
        sql += coluna + " = :TEXTO";
        par.push_back({"TEXTO", TValor(core::TextoCopia(pFiltro.Texto, 1, largura))});
    } else {
        sql += coluna + " like :TEXTO";
        par.push_back({"TEXTO", TValor(pFiltro.Texto + "%")});
    }
    sql += " and P.DATA >= :INICIO";
    if (pFiltro.Loja) {
        sql += " and P.LOJA = :LOJA";
        par.push_back({"LOJA", TValor(*pFiltro.Loja)});
    }
    // Newest day first, and within a day by the column searched.
    sql += " order by P.DATA desc, " + coluna;
    return Consulta_Linhas(m_banco, sql, par, [&](TIBCQuery& q) {
        TFundoDeCaixaLinha l;
        l.Pedido = Trim(q.FieldByName("PEDIDO").AsString());
        l.Data = q.FieldByName("DATA").AsDateTime();
        l.Tipo = q.FieldByName("TIPO").AsString();
        l.Loja = q.FieldByName("LOJA").AsString();
        l.VlFatu = q.FieldByName("VL_FATU").AsCurrency();
        l.Retiradas = q.FieldByName("RETIRADAS").AsCurrency();
        l.Operador = q.FieldByName("OPERADOR").AsString();
        l.Nome = q.FieldByName("NOME").AsString();
        pLinhas.push_back(l);
    });
}

// Does nothing without both a fiscal printer and a drawer. A return other than 1 is reported to
// the user, and the printer's status is read in either case.
void FundoDeCaixa_AbrirGavetaEcf(TForm* pForm)
{
    if (!Ecf() || !shell::vCfg_POSSUI_GAVETA)
        return;
    fiscal::vEcf_Retorno = fiscal::Ecf_AbrirGaveta();
    if (fiscal::vEcf_Retorno != 1)
        fiscal::Ecf_RetornoTexto(pForm, true);
    fiscal::Ecf_StatusTexto(false, false, false);
}

// ---- the screen

TfrmFundoDeCaixa::TfrmFundoDeCaixa(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFundoDeCaixa");
    Caption("Fundo de Caixa");
    Position(poScreenCenter);
    BorderStyle(bsSingle);
    // Lets the form see keys before the focused control; FormKeyDown and FormKeyPress depend on it
    // for Esc and Enter.
    KeyPreview(true);
    ClientWidth(470);
    ClientHeight(170);

    pnlMenu = core::Controle_NaTela<TPanel>(this, 0, 0, 470, 40);
    pnlMenu->Name("pnlMenu");
    pnlMenu->Align(alTop);
    pnlMenu->ShowCaption(false);
    const auto botao = [this](int esquerda, const char* nome, const char* legenda) {
        return core::Controle_BotaoMenu(pnlMenu, nome, legenda, esquerda, 4, 74, 32);
    };
    TbNovo = botao(4, "TbNovo", "&Novo");
    TbPesquisar = botao(80, "TbPesquisar", "&Pesquisar");
    TbImprimir = botao(156, "TbImprimir", "&Imprimir");
    // Gravar and Cancelar lie exactly over Novo and Pesquisar (left 4 and 80). Botoes must keep
    // the two pairs from being visible together.
    TbGravar = botao(4, "TbGravar", "&Gravar");
    TbCancelar = botao(80, "TbCancelar", "&Cancelar");
    SbSair = botao(392, "SbSair", "&Sair");

    pnlDados = core::Controle_NaTela<TPanel>(this, 0, 40, 470, 130);
    pnlDados->Name("pnlDados");
    pnlDados->Align(alClient);
    pnlDados->ShowCaption(false);
    const auto rotulo = [this](int esquerda, int topo, const char* nome, const char* texto) {
        return core::Controle_RotuloNomeado(pnlDados, nome, texto, esquerda, topo, 150);
    };
    lblPedido = rotulo(12, 8, "lblPedido", "Pedido");
    edtPedido = core::Controle_Caixa<TEdit>(pnlDados, "edtPedido", 12, 26, 110, 23, true);
    lblData = rotulo(132, 8, "lblData", "Data");
    edtData = core::Controle_Caixa<TEdit>(pnlDados, "edtData", 132, 26, 100, 23, true);
    lblLoja = rotulo(242, 8, "lblLoja", "Loja");
    edtLoja = core::Controle_Caixa<TEdit>(pnlDados, "edtLoja", 242, 26, 50, 23, true);
    lblOperador = rotulo(12, 56, "lblOperador", "Operador");
    edtOperador = core::Controle_Caixa<TEdit>(pnlDados, "edtOperador", 12, 74, 50, 23, true);
    edtLkOperador = core::Controle_Caixa<TEdit>(pnlDados, "edtLkOperador", 66, 74, 226, 23, true);
    lblVlFatu = rotulo(302, 56, "lblVlFatu", "Vl.Fundo de caixa");
    edtVlFatu = core::Controle_Caixa<TCurrencyEdit>(pnlDados, "edtVlFatu", 302, 74, 150, 23);

    // Created with the screen and deleted in FormClose, so code that uses it has to test for null.
    frmPesquisaDeFundoDeCaixa = new TfrmPesquisaDeFundoDeCaixa(this);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    TbNovo->OnClick = [this](TObject* s) { TbNovoClick(s); };
    TbPesquisar->OnClick = [this](TObject* s) { TbPesquisarClick(s); };
    TbImprimir->OnClick = [this](TObject* s) { TbImprimirClick(s); };
    TbGravar->OnClick = [this](TObject* s) { TbGravarClick(s); };
    TbCancelar->OnClick = [this](TObject* s) { TbCancelarClick(s); };
    SbSair->OnClick = [this](TObject* s) { SbSairClick(s); };
    Botoes();
}

TfrmFundoDeCaixa::~TfrmFundoDeCaixa()
{
    if (frmFundoDeCaixa == this)
        frmFundoDeCaixa = nullptr;
}

void TfrmFundoDeCaixa::FormShow(TObject*)
{
    // "-1" serves as a number that finds no float: the load fails and the screen opens blank, out
    // of insert mode.
    FundoDeCaixa_Carregar("-1");
}

void TfrmFundoDeCaixa::FormClose(TObject*, TCloseAction&)
{
    delete frmPesquisaDeFundoDeCaixa;
    // TbPesquisarClick tests this pointer; left dangling, it would be used after the delete.
    frmPesquisaDeFundoDeCaixa = nullptr;
}

// Fills the boxes from vFundo when a row is loaded or being inserted, and blanks them otherwise.
// It does not read the boxes back; TbGravarClick takes the amount from its own.
void TfrmFundoDeCaixa::Mostrar()
{
    const bool linha = vCarregado || vInserindo;
    edtPedido->Text(linha ? vFundo.Pedido : "");
    edtData->Text(linha ? core::Data_Texto(vFundo.Data) : "");
    edtLoja->Text(linha ? vFundo.Loja : "");
    edtOperador->Text(linha ? vFundo.Operador : "");
    edtLkOperador->Text(linha ? vFundo.LkOperador : "");
    edtVlFatu->Value(linha ? vFundo.VlFatu : Currency());
}

// Sets the buttons and the amount box from vInserindo, vCarregado and vFundo, so it must run after
// those three are settled.
void TfrmFundoDeCaixa::Botoes()
{
    TbNovo->Visible(!vInserindo);
    TbPesquisar->Visible(!vInserindo);
    // A zero float was not registered as cash, so there is nothing to print again.
    TbImprimir->Visible(!vInserindo && vCarregado && vFundo.VlFatu != Currency());
    TbGravar->Visible(vInserindo);
    TbCancelar->Visible(vInserindo);
    // The amount comes carried over and fixed for the profile QOX.
    const bool fixo = shell::Empresa_Perfil("QOX") && vFundo.Bruto != Currency();
    edtVlFatu->ReadOnly(!vInserindo || fixo);
    edtVlFatu->TabStop(vInserindo && !fixo);
}

void TfrmFundoDeCaixa::Avisar(const std::vector<TFundoDeCaixaAviso>& pAvisos)
{
    for (const TFundoDeCaixaAviso& a : pAvisos)
        core::Msg_InformacaoForm(this, a.Texto, a.Caixa);
}

// Leaves insert mode and shows the stored row, or a blank screen when it is not found. What was
// being typed is dropped, which is why Cancelar and a finished save both end here.
void TfrmFundoDeCaixa::FundoDeCaixa_Carregar(const std::string& pPedido)
{
    vInserindo = false;
    vCarregado = shell::DMMaster && TFundoDeCaixaRegras(shell::DMMaster->IBServer).Carregar(pPedido, vFundo);
    if (!vCarregado)
        vFundo = TFundoDeCaixa{};
    Mostrar();
    Botoes();
}

// Runs the preparation, then either shows the day's existing float, stops on a refusal, or opens
// the new row for typing.
void TfrmFundoDeCaixa::TbNovoClick(TObject*)
{
    if (!shell::DMMaster)
        return;
    TFundoDeCaixaRegras regras(shell::DMMaster->IBServer);
    const TFundoDeCaixaPreparo p = regras.FundoDeCaixa_PrepararNovo(this);
    if (!p.Existente.empty()) {
        FundoDeCaixa_Carregar(p.Existente);
        core::Msg_InformacaoForm(this, kFundoDeCaixaJaCadastrado, cFundoDeCaixaJaCadastrado);
        return;
    }
    // Shown before Permitido is tested because notices come with refusals and with permitted
    // floats alike.
    Avisar(p.Avisos);
    if (!p.Permitido)
        return;
    vFundo = TFundoDeCaixaRegras::Novo(p);
    vCarregado = false;
    vInserindo = true;
    // A code that is not a number is searched as -1. An operator not found is told to the user but
    // does not stop the float; the name just stays empty.
    if (shell::DMMaster->LocalizaUsuarioPorCodigo(core::StrParaInteiroPadrao(vFundo.Operador, -1))) {
        vFundo.LkOperador = shell::DMMaster->USUARIO.FieldByName("NOME").AsString();
    } else {
        vFundo.LkOperador.clear();
        core::Msg_InformacaoForm(this, "Operador não foi encontrado!", core::cCaixaPadrao);
    }
    Mostrar();
    Botoes();
    FundoDeCaixa_AbrirGavetaEcf(this);
    // Insert mode is already on, so a read-only box can only mean the QOX profile with a carried
    // amount. There is nothing to type and the float is saved at once.
    if (edtVlFatu->ReadOnly()) {
        TbGravarClick(TbGravar);
        return;
    }
    if (edtVlFatu->CanFocus())
        edtVlFatu->SetFocus();
}

void TfrmFundoDeCaixa::TbGravarClick(TObject*)
{
    if (!vInserindo || !shell::DMMaster)
        return;
    // The bar stays off while the row and the money are registered.
    struct Barra {
        TPanel* p;
        ~Barra() { p->Enabled(true); }
    } barra{pnlMenu};
    pnlMenu->Enabled(false);
    // Only VlFatu comes from the box; Bruto keeps the amount carried over.
    vFundo.VlFatu = edtVlFatu->Value();
    std::string mensagem;
    TFundoDeCaixaRegras regras(shell::DMMaster->IBServer);
    switch (regras.Gravar(this, vFundo, mensagem)) {
    case TFundoDeCaixaGravacao::Gravado:
        // Read again from the database, so the screen shows what was stored and leaves insert
        // mode.
        FundoDeCaixa_Carregar(vFundo.Pedido);
        break;
    case TFundoDeCaixaGravacao::JaCadastrado: {
        // The save failed on this same date, store and operator, so the search leads to the float
        // the other station stored. If it cannot be read, "-1" clears the screen.
        const std::string existente = regras.FundoDeCaixa_Localizar(vFundo.Data, vFundo.Loja, vFundo.Operador);
        FundoDeCaixa_Carregar(existente.empty() ? "-1" : existente);
        core::Msg_InformacaoForm(this, kFundoDeCaixaJaCadastrado, cFundoDeCaixaJaCadastrado);
        break;
    }
    case TFundoDeCaixaGravacao::FalhaFiscal:
        // The row is already stored, so its number is shown. Insert mode stays on: Gravar then
        // updates this row and tries the fiscal part again.
        edtPedido->Text(vFundo.Pedido);
        if (!mensagem.empty())
            core::Msg_ErroForm(this, mensagem, core::cCaixaPadrao);
        break;
    case TFundoDeCaixaGravacao::NaoGravado:
        if (!mensagem.empty())
            core::Msg_ErroForm(this, mensagem, core::cCaixaPadrao);
        // Insert mode stays on and the focus returns to the amount, so it can be corrected and
        // saved again.
        if (edtVlFatu->CanFocus())
            edtVlFatu->SetFocus();
        break;
    }
}

void TfrmFundoDeCaixa::TbCancelarClick(TObject*)
{
    if (!vInserindo)
        return;
    // The number is filled while still inserting when a save ended in FalhaFiscal; cancelling then
    // shows that stored float instead of a blank screen.
    FundoDeCaixa_Carregar(vFundo.Pedido.empty() ? "-1" : vFundo.Pedido);
}

void TfrmFundoDeCaixa::TbPesquisarClick(TObject*)
{
    if (!frmPesquisaDeFundoDeCaixa)
        return;
    // Set before ShowModal, while the search screen is not yet running.
    frmPesquisaDeFundoDeCaixa->vChamadoPeloForm = this;
    if (frmPesquisaDeFundoDeCaixa->ShowModal() != mrOk)
        return;
    const std::string pedido = frmPesquisaDeFundoDeCaixa->PedidoEscolhido();
    if (!pedido.empty())
        FundoDeCaixa_Carregar(pedido);
}

// Reprints from the row in memory, so it requires one that was loaded and is not being inserted.
void TfrmFundoDeCaixa::TbImprimirClick(TObject*)
{
    if (vCarregado && !vInserindo)
        TFundoDeCaixaRegras::Reimprimir(this, vFundo);
}

void TfrmFundoDeCaixa::SbSairClick(TObject*)
{
    Close();
}

void TfrmFundoDeCaixa::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_ESCAPE)
        return;
    // Clears the key so that the focused control does not handle Esc as well. During an insert the
    // first Esc cancels it and a second one closes the screen.
    Key = 0;
    if (vInserindo)
        TbCancelarClick(TbCancelar);
    else
        Close();
}

void TfrmFundoDeCaixa::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Enter is consumed here and given a new role: on the amount box during an insert it saves,
    // elsewhere it moves on like Tab.
    Key = core::TECLA_NULA;
    TWinControl* ativo = ActiveControl();
    if (ativo == edtVlFatu && vInserindo)
        TbGravarClick(TbGravar);
    else if (ativo)
        ativo->PressionarTecla(VK_TAB);
}

} // namespace financeiro
