// uDmEcf.cpp
#include "fiscal/uDmEcf.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTransacao.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/uCancelamentoComprovante.h"
#include "fiscal/ufrmMotivoCancelamento.h"
#include "core/bibliotecaForms.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <optional>
#include <vector>

namespace fiscal {

TDmEcf* DmEcf = nullptr;
bool vMotivoCancelamento_PermitirCancelar = true;
std::string vCancelarPedi01Coo, vCancelarPedi01Pedido;
int vCancelarPedi01Cod_Usr = 0;
int vEcf_Codigo = 0;

bool Ecf_Identificar(TForm*, bool)
{
    if (shell::vCfg_POSSUI_IF != "S")
        return true;
    vEcf_Codigo = 0;
    if (vEcf_NumEcf.empty() || vEcf_Cnpj.empty() || vEcf_IE.empty() || vEcf_NumVersao.empty()) {
        if (Ecf_NumEcf() == 1 && Ecf_CnpjIe() == 1)
            Ecf_NumVersao();
    }
    return false;
}

bool AcEcfDia_ReducaoZ(TForm*)
{
    return false;
}

void Cancelamento_PendenciaGravar(const std::string& pCoo, const std::string& pPedido, int pUsuario)
{
    vCancelarPedi01Coo = pCoo;
    vCancelarPedi01Pedido = pPedido;
    vCancelarPedi01Cod_Usr = pUsuario;
}

TDmEcf::TDmEcf(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmEcf");
    IbTransaction.DefaultCloseAction(taRollbackRetaining);
    if (shell::DMMaster) {
        IbTransaction.DefaultConnection(&shell::DMMaster->IBServer);
        QryExecuta.Connection(&shell::DMMaster->IBServer);
    }
    QryExecuta.Transaction(&IbTransaction);
    QryExecuta.AutoCommit(false);
}

TDmEcf::~TDmEcf()
{
    if (DmEcf == this)
        DmEcf = nullptr;
}

std::string GeraSeq_ModuloToStr(TGera_SeqModulo IdModulo)
{
    switch (IdModulo) {
    case IdNFe: return "NFE";
    case IdNFCe: return "NFCE";
    case IdMDFe: return "MDFE";
    case IdSAT: return "SAT";
    case IdTrnCentre: return "TRNCENTRE";
    case IdEPharmaWeb: return "EPHARMAWEB";
    case IdTp3Pontual: return "TP3.PONTUAL";
    }
    return "";
}

namespace {

// Refused for a row another station holds, or is creating (its key not yet committed): ask again later.
bool SeqLinhaEmUso(const EDatabaseError& e)
{
    constexpr int64_t kChaveUnica = 335544665;
    return core::Sql_ErroRegistroEmUso(e) || e.ErrorCode() == kChaveUnica;
}

} // namespace

bool TDmEcf::ContadorSortear(const std::string& tabela, const std::string& colunaChave,
                             const core::TSqlParametros& parametros, int pIncremento, int& valor)
{
    const std::string onde = " where " + colunaChave + " = :CHAVE and MODULO = :MODULO";
    // The row is locked before the new value is computed from it: a value read before another station's
    // commit and written after it would hand out that station's number again.
    const std::string travar = "select SEQUENCIAL from " + tabela + onde + " with lock";
    const std::string sortear = "update or insert into " + tabela + " (" + colunaChave +
                                ", MODULO, SEQUENCIAL) values (:CHAVE, :MODULO, (select coalesce(max(SEQUENCIAL), 0) "
                                "from " + tabela + onde + ") + :INCREMENTO) matching (" + colunaChave +
                                ", MODULO) returning SEQUENCIAL";
    auto preparar = [&](const std::string& sql) {
        QryExecuta.Close();
        QryExecuta.SQL(sql);
        for (const auto& [nome, v] : parametros)
            QryExecuta.ParamByName(nome).Value(v);
    };
    const TDateTime limite = Relogio::Atual().Agora() + GERA_SEQ_LIMITE_MS / 86400000.0;
    for (;;) {
        core::TTransacaoEscopo t(IbTransaction, core::Retendo);
        if (!t.Iniciada())
            return false;
        // Any failure ends the program as every close-on-error statement does, but a held row: that is an
        // answer, asked again on the clock, and in the end reported without ending the sale under way.
        std::optional<EDatabaseError> recusa;
        const bool executou = core::Sql_PilhaTentar(
            core::Sql_Pilha(), core::TSqlSemantica::Escrita, QryExecuta, false, true,
            [&](bool&) {
                try {
                    preparar(travar);
                    QryExecuta.Open();
                    preparar(sortear);
                    QryExecuta.ParamByName("INCREMENTO").AsInteger(pIncremento);
                    QryExecuta.ExecSQL();
                } catch (const EDatabaseError& e) {
                    if (!SeqLinhaEmUso(e))
                        throw;
                    recusa = e;
                    return false;
                }
                return true;
            },
            [] { return false; });
        if (recusa) {
            t.Desfazer();
            if (Relogio::Atual().Agora() < limite) {
                Sleep(GERA_SEQ_PAUSA_MS);
                continue;
            }
            core::Sql_PilhaTentar(
                core::Sql_Pilha(), core::TSqlSemantica::Escrita, QryExecuta, false, false,
                [&](bool&) -> bool { throw *recusa; }, [] { return false; });
            return false;
        }
        if (!executou || QryExecuta.Eof())
            return false;
        // The value of this very increment, read before the commit releases the row to the other stations.
        const int sorteado = QryExecuta.FieldByName("SEQUENCIAL").AsInteger();
        QryExecuta.Close();
        // A commit whose answer was lost may have spent the number: false all the same, so that no number is
        // ever handed out twice (at worst one is skipped).
        const bool confirmado = core::Sql_PilhaTentar(
            core::Sql_Pilha(), core::TSqlSemantica::Transacao, QryExecuta, false, false,
            [&](bool& repetivel) {
                repetivel = false;
                return t.Confirmar();
            },
            [] { return false; });
        if (confirmado)
            valor = sorteado;
        return confirmado;
    }
}

bool TDmEcf::Gera_Seq_Inc(TGera_SeqModulo IdModulo, int pIncremento)
{
    QryExecuta.Close();
    if (pIncremento < 0) {
        core::Msg_Informacao("O incremento não pode ser negativo!", core::cCaixaPadrao);
        return false;
    }
    const core::TSqlParametros chave{{"CHAVE", shell::vCfg_LOJA}, {"MODULO", GeraSeq_ModuloToStr(IdModulo)}};
    vGera_Seq_IncId = -1;
    if (pIncremento > 0)
        return ContadorSortear("GERA_SEQ", "LOJA", chave, pIncremento, vGera_Seq_IncId);
    if (!core::Sql_Abrir(QryExecuta,
                         "select coalesce(max(SEQUENCIAL), 0) as SEQ from GERA_SEQ "
                         "where LOJA = :CHAVE and MODULO = :MODULO",
                         chave))
        return false;
    vGera_Seq_IncId = QryExecuta.FieldByName("SEQ").AsInteger();
    QryExecuta.Close();
    return true;
}

bool TDmEcf::Gera_SeqEcf_Inc(TGera_SeqEcfModulo IdModulo)
{
    vGera_SeqEcf_IncId = -1;
    QryExecuta.Close();
    const std::string modulo = IdModulo == IdTef ? "TEF" : "VIDALINK";
    return ContadorSortear("GERA_SEQECF", "ECFID", {{"CHAVE", vEcf_Codigo}, {"MODULO", modulo}}, 1,
                           vGera_SeqEcf_IncId);
}

bool TDmEcf::DbEcfCupomFiscal_CancelaOUltimo(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErros, int pUsuario,
                                             TIBCTransaction& pTransacao)
{
    core::TTransacaoEscopo::Manter(pTransacao);
    int r = Ecf_PedidoDoCoo(pQuery, true);
    const std::string pedido = r == 1 ? vEcf_PedidoDoCoo : std::string();
    if (r == 1 || r == cEcf_RetornoNaoEncontrado)
        r = Ecf_CancelarCupom();
    if (r != 1 && r != cEcf_RetornoNaoEncontrado) {
        Ecf_RetornoTexto(pForm, pMostrarErros);
        Ecf_StatusTexto(pMostrarErros, false, true);
        return false;
    }
    if (pedido.empty())
        return true;
    // The sale's rows are marked in a step of the caller's transaction, whole or not at all.
    core::TTransacaoEscopo t(pTransacao, core::Retendo);
    // Upper case in a-z only, as the reason has always been kept.
    if (!DbAcEcfPedi01_CancelarRegistros(pQuery, pedido, pUsuario, UpperCase("Cancela o último cupom fiscal")))
        return false;
    t.Confirmar();
    return true;
}

bool TDmEcf::DbPedi01_CancelarVendaTotal(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErro, int pUsuario,
                                         const std::string&, const std::string& pMotivo, const std::string& pPedido,
                                         TIBCTransaction& pTransacao)
{
    if (Trim(pPedido).empty()) {
        core::Msg_ErroForm(pForm, "É necessário preencher o numero do pedido, Verifique!", core::cCaixaPadrao);
        return false;
    }
    core::TTransacaoEscopo::Manter(pTransacao);
    TCancelamentoPedido pedido;
    bool achou = false;
    // An order whose customer row is gone is still cancelled.
    if (core::Sql_Abrir(pQuery,
                        "select p.PEDIDO, p.TIPO, p.NF, p.PEDIDOIMP, p.CODFORN, c.NOME, p.LOJA, p.DATA, p.BRUTO, "
                        "p.DESCONTO from PEDI01 p left join CLIE01 c on c.CODCLIE = p.CODFORN where p.PEDIDO = :PEDIDO",
                        {{"PEDIDO", pPedido}})) {
        achou = !pQuery.Eof();
        if (achou) {
            const auto texto = [&](const char* c) { return pQuery.FieldByName(c).AsString(); };
            pedido = {texto("PEDIDO"), Trim(texto("NF")), Trim(texto("PEDIDOIMP")), texto("TIPO"), texto("CODFORN"),
                      texto("NOME"), texto("LOJA"), pQuery.FieldByName("DATA").AsDateTime(),
                      pQuery.FieldByName("BRUTO").AsCurrency(), pQuery.FieldByName("DESCONTO").AsCurrency()};
        }
        pQuery.Close();
    }
    if (!achou) {
        core::Msg_ErroForm(pForm, "Pedido \"" + pPedido + "\" não foi encontrado, Verifique!", core::cCaixaPadrao);
        return false;
    }
    const std::string& tipo = pedido.Tipo;
    const bool comprovanteQuerido = !shell::Empresa_Perfil("ZKX");

    // The dialog keeps the reason of the whole operation, also when it is not shown.
    core::Form_CriarSeNil(frmMotivoCancelamento, 3);
    TfrmMotivoCancelamento& dialogo = *frmMotivoCancelamento;
    if (!shell::vLojaPar_frmMotivoCancelamento) {
        dialogo.edtmotivo->Text(Trim(pMotivo).empty() ? std::string("CANCELADO PELO TEF") : pMotivo);
    } else {
        dialogo.btnCancelar->Visible(vMotivoCancelamento_PermitirCancelar);
        dialogo.edtmotivo->Text(pMotivo);
        if (core::MostraModal(pForm, &dialogo, false) != mrOk)
            return false;
    }
    const TMotivoCancelamento resposta = dialogo.Resposta();
    const std::string motivo = resposta.Motivo;

    // A CF-e records its own cancellation in its extract: no receipt of ours.
    const bool vendaSat = shell::vCfg_SAT && tipo == "1" && !pedido.Nf.empty() && pedido.PedidoImp == "59";
    const bool impressora = shell::vCfg_POSSUI_IF == "S" && tipo != "B" && (tipo != "E" || !pedido.Nf.empty());
    TCancelamentoComprovante comprovante;
    // Built while the items still have their sale types.
    const auto montar = [&] {
        if (comprovanteQuerido)
            Cancelamento_ComprovanteMontar(pForm, pQuery, pedido, resposta, comprovante);
    };
    if (shell::vCfg_POSSUI_IF != "S" && !vendaSat)
        montar();
    Cancelamento_PendenciaGravar("", pPedido, pUsuario);
    bool esteCupom = false;
    if (impressora) {
        int r = Ecf_PedidoDoCoo(pQuery, false);
        esteCupom = r == 1 && vEcf_PedidoDoCoo == pPedido;
        if (esteCupom) {
            Cancelamento_PendenciaGravar(vEcf_COO, pPedido, pUsuario);
            r = Ecf_CancelarCupom();
        } else if (r == 1) {
            // The printer's last coupon is another document: the receipt records the cancellation.
            montar();
        }
        if (r != 1) {
            Ecf_RetornoTexto(pForm, pMostrarErro);
            Ecf_StatusTexto(pMostrarErro, false, true);
            return false;
        }
        // Only the database changes from here.
        Cancelamento_PendenciaGravar("", pPedido, pUsuario);
    }
    // The sale's rows are cancelled in a step of the caller's transaction; when that fails the pending order stays,
    // so the cancellation is tried again.
    {
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        const bool ok = esteCupom ? DbAcEcfPedi01_CancelarRegistros(pQuery, pPedido, pUsuario, motivo)
                                  : DbPedi01_CancelarRegistros(pQuery, pPedido, pUsuario, motivo);
        if (!ok)
            return false;
        t.Confirmar();
    }
    Cancelamento_PendenciaGravar("", "", pUsuario);
    if (!esteCupom)
        Cancelamento_ComprovanteImprimir(pForm, comprovante);
    return true;
}

bool TDmEcf::DbEcfPedi01_CancelarPendencia(TForm* pForm, TIBCQuery& pQuery, TIBCTransaction& pTransacao)
{
    if (vCancelarPedi01Pedido.empty())
        return true;
    const std::string pedido = vCancelarPedi01Pedido;
    core::Msg_ErroForm(pForm, "A venda \"" + pedido + "\" será cancelada!", core::cCaixaPadrao);
    return DbPedi01_CancelarVendaTotal(pForm, pQuery, true, vCancelarPedi01Cod_Usr, "", "CANCELAMENTO DE VENDA", pedido,
                                       pTransacao);
}

bool TDmEcf::DbAcEcfPedi01_CancelarRegistros(TIBCQuery& pQuery, const std::string& pPedido, int pUsuario,
                                             const std::string& pMotivo)
{
    return core::Sql_Executar(pQuery, "update AC_ECF_PEDI01 set CANCELADO = 'S', COD_USR = :USR where PEDIDO = :PEDIDO",
                              {{"USR", pUsuario}, {"PEDIDO", pPedido}}, false, false) &&
           DbPedi01_CancelarRegistros(pQuery, pPedido, pUsuario, pMotivo);
}

bool TDmEcf::DbPedi01_CancelarRegistros(TIBCQuery& pQuery, const std::string& pPedido, int pUsuario,
                                        const std::string& pMotivo)
{
    std::string tipo;
    if (core::Sql_Abrir(pQuery, "select TIPO from PEDI01 where PEDIDO = :PEDIDO", {{"PEDIDO", pPedido}})) {
        if (!pQuery.Eof())
            tipo = pQuery.FieldByName("TIPO").AsString();
        pQuery.Close();
    }

    std::string novo;
    if (tipo == "B")
        novo = "W";
    else if (tipo == "1" || tipo == "E" || tipo == "Z" || tipo == "H")
        novo = "Z";
    else if (tipo == "5")
        novo = "Y";
    else {
        core::Msg_Erro("Erro ao gerar cláusulas de atualização de banco!", core::cCaixaPadrao);
        Abort();
    }
    // A grouped sale acts on its member orders; its own row keeps "H".
    const std::string condPedi01 = tipo == "H" ? "PEDIDOORIGEM = :PEDIDO" : "PEDIDO = :PEDIDO";
    const std::string cond =
          tipo == "H" ? "PEDIDO in (select p.PEDIDO from PEDI01 p where p.PEDIDOORIGEM = :PEDIDO)" : "PEDIDO = :PEDIDO";

    std::vector<std::string> sqls;
    sqls.push_back("update PEDI01 set TIPO = '" + novo + "' where " + condPedi01);
    if (tipo == "E" || tipo == "B") {
        sqls.push_back("delete from HISTORICO_PEDI01 where " + cond);
        sqls.push_back("insert into HISTORICO_PEDI01 (PEDIDO, VENDEDOR, BRUTO, DESCONTO, DATA, CODCLIE, LOJA, TIPO, "
                       "CONDICAO) select PEDIDO, VENDEDOR, BRUTO, DESCONTO, DATA, CODFORN, LOJA, TIPO, CONDICAO from "
                       "PEDI01 where " + cond);
        sqls.push_back("delete from RECE01 where " + cond);
        const std::vector<std::pair<const char*, const char*>> itens =
              tipo == "B" ? std::vector<std::pair<const char*, const char*>>{{"B", "W"}}
                          : std::vector<std::pair<const char*, const char*>>{{"Z", "V"}, {"Y", "U"}, {"1", "Z"}, {"5", "Y"}};
        for (const auto& [de, para] : itens)
            sqls.push_back(std::string("update MOVI01 set TIPO = '") + para + "' where " + cond + " and TIPO = '" + de +
                           "'");
    }
    if (shell::Movi01_PerfilWQY()) {
        sqls.push_back("update MOVI01 set TIPO = 'R' where " + cond + " and TIPO = '3'");
        sqls.push_back("update MOVI01 set TIPO = 'S' where " + cond + " and TIPO = '4'");
    }
    sqls.push_back("update HISTORICO_PEDI01 set USUARIO_EXCLUSAO = :USR, USUARIOGERENTE = '', DATA_EXCLUSAO = :DATA, "
                   "HORA_EXCLUSAO = :HORA, TIPO = :TIPO, MOTIVO = :MOTIVO where " + cond);
    sqls.push_back("update HISTORICO_RECE01 set USUARIO_EXCLUSAO = :USR, DATA_EXCLUSAO = :DATA, HORA_EXCLUSAO = :HORA "
                   "where " + cond);
    sqls.push_back("delete from PEDI01_CONF where " + cond);

    // "dd.mm.yyyy hh:nn:ss": the time is what follows the blank.
    const std::string hora = core::Sql_DataHoraTexto(Now()).substr(11);
    const core::TSqlParametros todos = {{"PEDIDO", pPedido},
                                        {"USR", IntToStr(pUsuario)},
                                        {"DATA", TValor::Data(core::Data_SoData(shell::vDataHoje))},
                                        {"HORA", hora},
                                        {"TIPO", tipo},
                                        {"MOTIVO", pMotivo}};
    for (const std::string& sql : sqls) {
        core::TSqlParametros usados;
        for (const auto& p : todos)
            if (sql.find(":" + p.first) != std::string::npos)
                usados.push_back(p);
        if (!core::Sql_Executar(pQuery, sql, usados, false, true))
            return false;
    }
    return true;
}

} // namespace fiscal
