/*
 * Loads the data and settings of the stores at start-up into global arrays and variables.
 * Loja01_ParametrosCarregar reads LOJA01 first and LOJA01_MODULO second through one query, and
 * stops at the first failure. Two tables tie setting names to globals: cLojaEstacao for the
 * station's own store, cLojaTodas for an array element per store. A settings load has a fixed
 * order: LojaPadroes resets, the rows overwrite, and LojaDerivados computes the values that depend
 * on several rows. The first and last of these also run once during static initialisation, so the
 * globals hold defaults before any load.
 */
#include "shell/uLojaParametros.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uPosMPMacId.h"
#include <memory>
#include <set>
#include <variant>

namespace shell {

namespace {

// Read by the loader only: they count for derived values.
std::string sCrmBonusTokenMaster;
TLojaArray<bool> sRegimeTributario1, sRegimeTributario2, sRegimeTributario3, sRegimeTributario3_Presumido;

// Settings of the station's own store, in the order the loader tests them.
const TParam01Modulo_Def cLojaEstacao[] = {
    {"RegimeTributario1Aliquota", &vLojaPar_RegimeTributario1Aliquota, 0},
    {"UtilizarNFe_Gen_Nota01", &vLojaPar_UtilizarNFe_Gen_Nota01, 0},
    {"UtilizarNFe_Gen_Nota01_Loja", &vLojaPar_UtilizarNFe_Gen_Nota01_Loja, 0},
    {"NFeDiferencialDeAliquota", &vLojaPar_NFeDiferencialDeAliquota, 0},
    {"EXIBIR_ESTOQUE", &vLojaPar_EXIBIR_ESTOQUE, 0},
    {"ESTOQUE_TOTAL", &vLojaPar_ESTOQUE_TOTAL, 0},
    {"FrmDevolucaoDeCliente", &vLojaPar_FrmDevolucaoDeCliente, 0},
    {"FrmDevolucaoDeClienteTempSAT", &vLojaPar_FrmDevolucaoDeClienteTempSAT, 0},
    {"FrmDevolucaoDeCliente_F5", &vLojaPar_FrmDevolucaoDeCliente_F5, 0},
    {"VendaCond01Promocao", &vLojaPar_VendaCond01Promocao, 0},
    {"FrmVenda_CadCliente_Resumido_Clie01Dep", &vLojaPar_FrmVenda_CadCliente_Resumido_Clie01Dep, 0},
    {"FrenteDeCaixaFechamentoRapido", &vLojaPar_FrenteDeCaixaFechamentoRapido, 0},
    {"frmMotivoCancelamento", &vLojaPar_frmMotivoCancelamento, 0},
    {"FrenteDeCaixa_OperadoraTefCodigo", &vLojaPar_FrenteDeCaixa_OperadoraTefCodigo, 0},
    {"FrenteDeCaixa_OperadoraTefCnpj", &vLojaPar_FrenteDeCaixa_OperadoraTefCnpj, 0},
    {"ChavePIX", &vLojaPar_ChavePIX, 0},
    {"PixPrintNaPreVenda", &vLojaPar_PixPrintNaPreVenda, 1},
    {"PixPrintNaFrenteDeCaixa", &vLojaPar_PixPrintNaFrenteDeCaixa, 1},
    {"PixPrintNaFrenteDeCaixa_Comprovante", &vLojaPar_PixPrintNaFrenteDeCaixa_Comprovante, 1},
    {"PixApiCC", &vLojaPar_PixApiCC, 0},
    {"FrenteDeCaixa_ACBrTef_Registro", &vLojaPar_FrenteDeCaixa_ACBrTef_Registro, 0},
    {"FrenteDeCaixa_ACBrTef_EnderecoIP", &vLojaPar_FrenteDeCaixa_ACBrTef_EnderecoIP, 0},
    {"PosMP_AccessToken", &vLojaPar_PosMP_AccessToken, 0},
    {"CrmBonusCodLoja", &vLojaPar_CrmBonusCodLoja, 0},
    {"CrmBonusAuthorization", &vLojaPar_CrmBonusAuthorization, 0},
    {"CrmBonusCodEmpresa", &vLojaPar_CrmBonusCodEmpresa, 0},
    {"CrmBonusBaseURL", &vLojaPar_CrmBonusBaseURL, 0},
    {"CrmBonusTokenMaster", &sCrmBonusTokenMaster, 0},
    {"CrmBonusAutoChamar", &vLojaPar_CrmBonusAutoChamar, 0},
    {"CrmBonusVendaMinVl", &vLojaPar_CrmBonusVendaMinVl, 0},
};

// How the text of a row becomes a value: Flag takes the "S" test made by the loader, the others
// convert the row's value text.
enum class TTipoLoja { Flag, Texto, TextoAparado, Inteiro, ZeroOuUm };

// Settings of every store, into the element of the row's store.
struct TLojaModuloDef {
    // Compared exactly, case included, with the name part of the row.
    const char* nome;
    TTipoLoja tipo;
    // The array type must agree with tipo: bool for Flag, string for Texto and TextoAparado, int
    // for Inteiro and ZeroOuUm. Otherwise std::get throws and the whole load fails.
    std::variant<TLojaArray<bool>*, TLojaArray<std::string>*, TLojaArray<int>*> global;
    int padrao;  // flags 0/1 and integers; texts start empty
};

// A row here is enough to give a setting both its default and its loading. Names must be unique,
// because the search stops at the first match.
const TLojaModuloDef cLojaTodas[] = {
    {"RegimeTributario1", TTipoLoja::Flag, &sRegimeTributario1, 0},
    {"RegimeTributario2", TTipoLoja::Flag, &sRegimeTributario2, 0},
    {"RegimeTributario3", TTipoLoja::Flag, &sRegimeTributario3, 0},
    {"RegimeTributario3_Real", TTipoLoja::Flag, &vLojaPar_RegimeTributario3_Real, 0},
    {"RegimeTributario3_Presumido", TTipoLoja::Flag, &sRegimeTributario3_Presumido, 0},
    {"WhatsAppFreePhp_Servidor", TTipoLoja::Texto, &vLojaPar_WhatsAppFreePhp_Servidor, 0},
    {"ReducaoDeBaseDeCalculo", TTipoLoja::Flag, &vLojaPar_ReducaoDeBaseDeCalculo, 0},
    {"ReducaoDeBaseDeCalculo_cBenef", TTipoLoja::TextoAparado, &vLojaPar_ReducaoDeBaseDeCalculo_cBenef, 0},
    {"FrenteDeCaixaDescCampEmProm", TTipoLoja::Texto, &vLojaPar_FrenteDeCaixaDescCampEmProm, 0},
    {"FrenteDeCaixaFechamentoMsgF10", TTipoLoja::Texto, &vLojaPar_FrenteDeCaixaFechamentoMsgF10, 0},
    {"NFCeIdToken", TTipoLoja::Texto, &vLojaPar_NFCeIdToken, 0},
    {"NFCeToken", TTipoLoja::Texto, &vLojaPar_NFCeToken, 0},
    {"NFeCert_Senha", TTipoLoja::Texto, &vLojaPar_NFeCert_Senha, 0},
    {"FrmVenda_SubTrib", TTipoLoja::Flag, &vLojaPar_FrmVenda_SubTrib, 0},
    {"FrmVenda_ReducaoBC_PisCofins", TTipoLoja::Flag, &vLojaPar_FrmVenda_ReducaoBC_PisCofins, 0},
    {"frmEncomendasVendaInformaOperador", TTipoLoja::Flag, &vLojaPar_frmEncomendasVendaInformaOperador, 1},
    {"FrenteDeCaixa_TefApiCappta", TTipoLoja::Flag, &vLojaPar_FrenteDeCaixa_TefApiCappta, 0},
    {"FrenteDeCaixa_TefApiCapptaModo", TTipoLoja::ZeroOuUm, &vLojaPar_FrenteDeCaixa_TefApiCapptaModo, 0},
    {"FrenteDeCaixa_TefApiCapptaQtMaxParcelas", TTipoLoja::Inteiro,
     &vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas, 1},
    {"FrmRestaurante_QtMesas", TTipoLoja::Inteiro, &vLojaPar_FrmRestaurante_QtMesas, 0},
};

// Visitor that fills a whole array, element 0 included, with the default; the array type picks the
// overload, and the one for texts ignores padrao.
struct TLojaPadrao {
    int padrao;
    void operator()(TLojaArray<bool>* g) const { g->fill(padrao != 0); }
    void operator()(TLojaArray<std::string>* g) const { g->fill(std::string()); }
    void operator()(TLojaArray<int>* g) const { g->fill(padrao); }
};

void LojaTodasAtribuir(const TLojaModuloDef& pDef, int k, const std::string& pValor, bool pFlag)
{
    switch (pDef.tipo) {
    case TTipoLoja::Flag:
        (*std::get<TLojaArray<bool>*>(pDef.global))[k] = pFlag;
        break;
    case TTipoLoja::Texto:
        (*std::get<TLojaArray<std::string>*>(pDef.global))[k] = pValor;
        break;
    case TTipoLoja::TextoAparado:
        (*std::get<TLojaArray<std::string>*>(pDef.global))[k] = Trim(pValor);
        break;
    case TTipoLoja::Inteiro:
        (*std::get<TLojaArray<int>*>(pDef.global))[k] = core::StrParaInteiro(pValor);
        break;
    // Any number other than 0 is stored as 1, so a row with 7 gives 1.
    case TTipoLoja::ZeroOuUm:
        (*std::get<TLojaArray<int>*>(pDef.global))[k] = core::StrParaInteiro(pValor) == 0 ? 0 : 1;
        break;
    }
}

// A store code that is not one of 1 to LOJAS_MAX has no element: its row is left out and the log says so,
// once per code and load, so that one bad row does not stop the stores after it from loading.
void LojaInvalidaRegistrar(std::set<std::string>& pAvisadas, const std::string& pTabela,
                           const std::string& pCodLoja, const std::string& pSql)
{
    // insert reports false in second for a code already in the set, which is what limits the log
    // to one entry per code.
    if (!pAvisadas.insert(pCodLoja).second)
        return;
    std::string arquivo;
    core::Sql_LogErroPilha(pTabela, "Código de loja inválido \"" + pCodLoja + "\" (deve ser de 1 a " +
                                        std::to_string(LOJAS_MAX) + "): as linhas dessa loja foram ignoradas.",
                           pSql, nullptr, {}, arquivo);
}

// Every setting goes back to its default before the rows are applied; without this, a reload would
// keep the value of a row since removed from the table. LojaDerivados has to follow, as the
// derived values still reflect the earlier settings.
void LojaPadroes()
{
    for (const auto& def : cLojaEstacao)
        Param01Modulo_DefPadrao(def);
    // Must come after the loop, which has just set this flag from the table's default. A row of
    // the store can still change it, since rows are applied later.
    vLojaPar_FrmVenda_CadCliente_Resumido_Clie01Dep = Empresa_PerfilEntre({"QJX", "KWZ", "ZOJ", "ZUV", "YUX"});
    PosMPMacId_Limpar(vLojaPar_PosMP_MacId);
    for (const auto& def : cLojaTodas)
        std::visit(TLojaPadrao{def.padrao}, def.global);
    vLojaPar_RegimeTributario.fill(0);
    vLojaPar_RegimeTributarioPresumido.fill(true);

    // Both layouts start the code at position 2 and end the value at position 12. With the profile
    // the code takes 2 to 6 and the value 7 to 12; without it the code takes 2 to 5 and the value
    // 6 to 12. Starts and lengths must be changed together, or the two parts overlap or leave a
    // gap.
    const bool wqy = Empresa_Perfil("WQY");
    vBalanca_CodigoIni = 2;
    vBalanca_CodigoTam = wqy ? 5 : 4;
    vBalanca_ValorTipo = wqy ? 1 : 2;
    vBalanca_ValorIni = wqy ? 7 : 6;
    vBalanca_ValorTam = wqy ? 6 : 7;
    vBalanca_ValorDecimais = wqy ? 3 : 2;
    core::vArredondarMultiplicacao = wqy;
}

void LojaEstacaoAtribuir(const std::string& pModulo, const TParam01Modulo_Linha& pLinha, bool pFlag)
{
    // Handled apart from the table because the value is a record parsed from the text, and whether
    // it applies depends on the cash desk.
    if (pLinha.Nome == "PosMP_MacId") {
        // The first row of this cash desk binds its terminal; later rows are not read.
        if (vLojaPar_PosMP_MacId.Devices_Id.empty()) {
            const auto lido = PosMPMacId_DeTexto(pLinha.Valor);
            // A row for another desk leaves Devices_Id as it was, so the search goes on with the
            // next row.
            if (lido->CaixaNum == vCfg_Caixa_Num)
                PosMPMacId_Copiar(*lido, vLojaPar_PosMP_MacId);
        }
        return;
    }
    // The first definition that matches takes the row; a name found in neither table is ignored
    // without a log entry.
    for (const auto& def : cLojaEstacao)
        if (Param01Modulo_DefCasa(def, pModulo, pLinha)) {
            Param01Modulo_DefAtribuir(def, pLinha, pFlag);
            return;
        }
}

void LojaTodasAtribuir(int k, const TParam01Modulo_Linha& pLinha, bool pFlag)
{
    for (const auto& def : cLojaTodas)
        if (pLinha.Nome == def.nome) {
            LojaTodasAtribuir(def, k, pLinha.Valor, pFlag);
            return;
        }
}

// Needs the rows of all stores to be in place, because it reads several settings at once and they
// may arrive in any order within a store.
void LojaDerivados()
{
    // All five texts are required; a single empty one leaves the bonus marked as not configured.
    vCrmBonusConfigurado = !vLojaPar_CrmBonusCodLoja.empty() && !vLojaPar_CrmBonusAuthorization.empty() &&
                           !vLojaPar_CrmBonusCodEmpresa.empty() && !vLojaPar_CrmBonusBaseURL.empty() &&
                           !sCrmBonusTokenMaster.empty();
    // Starts at 0 so that the unused element also holds the values of a store without rows: regime
    // 0 and presumido true.
    for (int k = 0; k <= LOJAS_MAX; ++k) {
        // The lowest regime wins when several flags are set: 1 and 3 together give 1. With none
        // set the result is 0.
        vLojaPar_RegimeTributario[k] = sRegimeTributario1[k]   ? 1
                                       : sRegimeTributario2[k] ? 2
                                       : sRegimeTributario3[k] ? 3
                                                               : 0;
        // False only for a store with Real set and Presumido not set. Real with Presumido gives
        // true, and so does neither of them.
        vLojaPar_RegimeTributarioPresumido[k] = !vLojaPar_RegimeTributario3_Real[k] || sRegimeTributario3_Presumido[k];
    }
    // Keeps the mode as it was at load time; a later change of vCfg_UsaBancoOffLine does not reach
    // it.
    vOffLineNaCarga = vCfg_UsaBancoOffLine;
    vVendaEstadoLivre = true;
}

// The values before any load.
const bool sLojaPadroesIniciais = (LojaPadroes(), LojaDerivados(), true);

} // namespace

// Returns a reference to the loader's own string, so a reload changes what a kept reference shows;
// copy it if the old value matters.
const std::string& LojaPar_CrmBonusTokenMaster() { return sCrmBonusTokenMaster; }

bool Loja01_ParametrosCarregar(TForm* pForm, TIBCConnection& pConexao, const std::string& pLoja)
{
    // Owned here, so the query is released on every return; both loaders reuse it one after the
    // other.
    std::unique_ptr<TIBCQuery> query;
    core::Sql_QueryCriar(pConexao, query);
    if (!Loja01_ArraysCarregar(*query)) {
        core::Msg_InformacaoForm(pForm,
                                 "Ocorreu um erro ao abrir o cadastro de loja,\r\nfavor feche o sistema e abra "
                                 "novamente,\r\ncaso o erro persista informe a equipe técnica!",
                                 core::cCaixaPadrao);
        return false;
    }
    if (!Loja01Modulo_Carregar(*query, pLoja)) {
        core::Msg_InformacaoForm(pForm,
                                 "Ocorreu um erro ao abrir os parametros de loja,\r\nfavor feche o sistema e abra "
                                 "novamente,\r\ncaso o erro persista informe a equipe técnica!",
                                 core::cCaixaPadrao);
        return false;
    }
    return true;
}

void Loja01_ArraysLimpar()
{
    // The arrays are reset even when there is no data module.
    if (DMMaster)
        core::Vt_Abrir(DMMaster->cdsLoja01, true);
    // The arrays share one type, which lets a single loop clear them. A new text column needs a
    // place here as well as in the loader, or a reload would keep the text of a store no longer in
    // LOJA01.
    for (auto* a : {&vLoja01_CODLOJA, &vLoja01_DESCLOJA, &vLoja01_RAZAO_SOCIAL, &vLoja01_CNPJ, &vLoja01_INSCR,
                    &vLoja01_IM, &vLoja01_TELEFONE, &vLoja01_EMAIL, &vLoja01_COD_UF, &vLoja01_COD_CIDA, &vLoja01_UF,
                    &vLoja01_CIDADE, &vLoja01_ENDERECO, &vLoja01_BAIRRO, &vLoja01_NUMERO, &vLoja01_CEP,
                    &vLoja01_ObsEcf, &vLoja01_ObsNfe, &vLoja01_NfeCert_NumSerie, &vLoja01_NfeCert_SubjectName})
        a->fill(std::string());
    vLoja01_Taxa_Entrega.fill(Currency());
}

bool Loja01_ArraysCarregar(TIBCQuery& pQuery)
{
    // Cleared before the query opens, so a failed open leaves empty arrays and not the data of the
    // previous load.
    Loja01_ArraysLimpar();
    const std::string sql = " select * from LOJA01 order by codloja ";
    if (!core::Sql_Abrir(pQuery, sql, true))
        return false;
    std::set<std::string> avisadas;
    for (pQuery.First(); !pQuery.Eof(); pQuery.Next()) {
        // Done before the code is checked: the data set also receives rows with an invalid store
        // code, while the arrays do not.
        if (DMMaster)
            core::Ds_RegistroAcrescentar(pQuery, DMMaster->cdsLoja01);
        const std::string codLoja = core::Ds_CampoTexto(pQuery, "CODLOJA");
        const int k = Loja_Indice(codLoja);
        // Index 0 stands for a code without an element; the row is skipped and the loop goes on
        // with the next store.
        if (k == 0) {
            LojaInvalidaRegistrar(avisadas, "Loja01_ArraysCarregar", codLoja, sql);
            continue;
        }
        // Keeps the code as the table writes it, while k is its numeric index. If two rows lead to
        // the same index, the later one replaces all the fields.
        vLoja01_CODLOJA[k] = codLoja;
        vLoja01_DESCLOJA[k] = core::Ds_CampoTexto(pQuery, "DESCLOJA");
        vLoja01_RAZAO_SOCIAL[k] = core::Ds_CampoTexto(pQuery, "RAZAO_SOCIAL");
        vLoja01_CNPJ[k] = core::Ds_CampoTexto(pQuery, "CNPJ");
        vLoja01_INSCR[k] = core::Ds_CampoTexto(pQuery, "INSCR");
        vLoja01_IM[k] = core::Ds_CampoTexto(pQuery, "IM");
        vLoja01_TELEFONE[k] = core::Ds_CampoTexto(pQuery, "TELEFONE");
        vLoja01_EMAIL[k] = core::Ds_CampoTexto(pQuery, "EMAIL");
        vLoja01_COD_UF[k] = core::Ds_CampoTexto(pQuery, "COD_UF");
        vLoja01_COD_CIDA[k] = core::Ds_CampoTexto(pQuery, "COD_CIDA");
        vLoja01_UF[k] = core::Ds_CampoTexto(pQuery, "UF");
        vLoja01_CIDADE[k] = core::Ds_CampoTexto(pQuery, "CIDADE");
        vLoja01_ENDERECO[k] = core::Ds_CampoTexto(pQuery, "ENDERECO");
        vLoja01_BAIRRO[k] = core::Ds_CampoTexto(pQuery, "BAIRRO");
        vLoja01_NUMERO[k] = core::Ds_CampoTexto(pQuery, "NUMERO");
        vLoja01_CEP[k] = core::Ds_CampoTexto(pQuery, "CEP");
        vLoja01_Taxa_Entrega[k] = core::Ds_CampoMoeda(pQuery, "TAXA_ENTREGA");
        vLoja01_ObsEcf[k] = core::Ds_CampoTexto(pQuery, "OBSECF");
        vLoja01_ObsNfe[k] = core::Ds_CampoTexto(pQuery, "OBSNFE");
        vLoja01_NfeCert_NumSerie[k] = core::Ds_CampoTexto(pQuery, "NFECERT_NUMSERIE");
        vLoja01_NfeCert_SubjectName[k] = core::Ds_CampoTexto(pQuery, "NFECERT_SUBJECTNAME");
    }
    // Appending left the data set away from its start, so it is put back on the first row for its
    // readers.
    if (DMMaster)
        DMMaster->cdsLoja01.First();
    return true;
}

bool Loja01Modulo_Carregar(TIBCQuery& pQuery, const std::string& pLoja)
{
    // A failed open and any standard exception while reading end in the same catch. By then some
    // rows may already be applied, so a false answer means the settings are incomplete.
    try {
        LojaPadroes();
        std::string sql = "select CodLoja, Modulo, Entrar from LOJA01_MODULO \r\n";
        core::TSqlParametros parametros;
        if (vCfg_UsaBancoOffLine && vCfg_LOCAL_SERVER) {
            // The local off-line database holds only this store's rows that matter.
            sql += "where (CodLoja=:CODLOJA)";
            parametros.push_back({"CODLOJA", TValor(pLoja)});
        }
        sql += "order by CodLoja";
        // Thrown only to reach the common failure path below; the catch does not use the text.
        if (!core::Sql_Abrir(pQuery, sql, parametros, true))
            throw Exception("LOJA01_MODULO");
        std::set<std::string> avisadas;
        for (pQuery.First(); !pQuery.Eof(); pQuery.Next()) {
            const std::string codLoja = pQuery.FieldByName("CODLOJA").AsString();
            const int k = Loja_Indice(codLoja);
            if (k == 0) {
                LojaInvalidaRegistrar(avisadas, "Loja01Modulo_Carregar", codLoja, sql);
                continue;
            }
            const std::string modulo = pQuery.FieldByName("MODULO").AsString();
            const TParam01Modulo_Linha linha = Param01Modulo_Separar(modulo);
            // Only an exact "S" is true; a lower-case "s" or an empty field counts as false.
            const bool flag = pQuery.FieldByName("ENTRAR").AsString() == "S";
            // Compared as text, so pLoja must be written just as in the table. A row of the
            // station's store is offered to both tables, since it can hold either kind of setting.
            if (codLoja == pLoja)
                LojaEstacaoAtribuir(modulo, linha, flag);
            LojaTodasAtribuir(k, linha, flag);
        }
        // Runs once after the last row, and before the code below.
        LojaDerivados();
        // The station's registry is only a fallback: a value that came from the store's row is
        // kept.
        if (vLojaPar_FrenteDeCaixa_OperadoraTefCnpj.empty())
            vLojaPar_FrenteDeCaixa_OperadoraTefCnpj = Registro_EstacaoTexto("FrenteDeCaixa_OperadoraTefCnpj", "");
        // Quick closing switches this TEF type on when the station has it off. A station that
        // already had it on keeps its own vCfg_ACBrTefQRCode.
        if (vLojaPar_FrenteDeCaixaFechamentoRapido && !vCfg_ACBrTipoTEF) {
            vCfg_ACBrTipoTEF = true;
            vCfg_ACBrTefQRCode = 0;
        }
        // Such a station runs a single copy of the program.
        if (Loja_TefApiCappta() || vLojaPar_FrenteDeCaixaFechamentoRapido)
            core::Arquivo_Apagar(vArqInstancias, true);
        return true;
    } catch (const std::exception&) {
        Parametros_AvisarFalhaDeCarga();
        return false;
    }
}

bool Loja_TefApiCappta()
{
    return Loja_TefApiCapptaDaLoja(vCfg_LojaNum);
}

bool Loja_TefApiCapptaDaLoja(int pLoja)
{
    // The range is tested before the array is indexed, so a store number of 0 or above LOJAS_MAX
    // answers false. Any vCfg_TIPO_TEF other than 0 rules the client out whatever the store's flag
    // says.
    return vCfg_TIPO_TEF == 0 && pLoja >= 1 && pLoja <= LOJAS_MAX && vLojaPar_FrenteDeCaixa_TefApiCappta[pLoja];
}

} // namespace shell
