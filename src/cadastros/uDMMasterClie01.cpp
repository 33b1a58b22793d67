// uDMMasterClie01.cpp
#include "cadastros/uDMMasterClie01.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/uFrmMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>

namespace cadastros {

TDMMasterClie01* DMMasterClie01 = nullptr;

namespace {

const char* const cSqlRece01Aberto = " SELECT SUM(vl_devi) as vl_devi FROM rece01 \r\n WHERE (dta_pagto IS NULL) \r\n";
const char* const cSqlClie01 = " select c.* from Clie01 c \r\n where c.codclie=:CODCLIE \r\n";

const struct {
    const char* tipo;
    const char* tpOp;
    const char* tipoDesc;
} cTiposCampanha[] = {
    {"%", "%$", "%"}, {"$", "%$", "$"}, {"F", "F", ""},   {"M", "M", "%"},  {"M%", "M", "%"},
    {"M$", "M", "$"}, {"P", "P", "%"},  {"P%", "P", "%"}, {"P$", "P", "$"},
};

const char* TipoCampanha(const std::string& pTipo, bool pTpOp)
{
    for (const auto& t : cTiposCampanha)
        if (pTipo == t.tipo)
            return pTpOp ? t.tpOp : t.tipoDesc;
    return "";
}

} // namespace

std::string Clie01_ParametroTexto(const std::string& pNome, const std::string& pValor)
{
    return "cast(:" + pNome + " as varchar(" + std::to_string(std::max(1, core::TextoTamanho(pValor))) +
           ") character set UTF8)";
}

std::string Clie01_CodigoNovo(int64_t pValor, bool pComLoja, const std::string& pLoja)
{
    return pComLoja ? pLoja + core::IntParaStrZeros(pValor, 4) : core::IntParaStrZeros(pValor, 6);
}

std::string Clie01Promo_TipoToTpOp(const std::string& pTipo)
{
    return TipoCampanha(pTipo, true);
}

std::string Clie01Promo_TipoToTipoDesc(const std::string& pTipo)
{
    return TipoCampanha(pTipo, false);
}

std::string Clie01Promo_TpOpToTipoDefault(const std::string& pTpOp, const std::string& pTipo)
{
    if (Clie01Promo_TipoToTpOp(pTipo) == pTpOp)
        return pTipo;
    if (pTpOp == "%$")
        return "%";
    if (pTpOp == "F")
        return "F";
    if (pTpOp == "M")
        return "M%";
    if (pTpOp == "P")
        return "P%";
    return "";
}

TClie01_TipoPessoa Clie01_TipoPessoa_FieldsToType(const std::string& pCgc, const std::string&, const std::string& pIE)
{
    if (!Trim(pCgc).empty())
        return tpPessoaJuridica;
    const std::string ie = Trim(pIE);
    return ie.empty() || SameText(ie, "ISENTO") ? tpPessoaFisica : tpProdutorRural;
}

double DonoFraquia_CalcVlDesconto(double pVenda)
{
    return core::Trunca(pVenda / 2, 2);
}

double DonoFraquia_CalcVlVendaComDesc(double pVenda)
{
    return pVenda - DonoFraquia_CalcVlDesconto(pVenda);
}

std::string FoneRepetido_Html(const std::string& pFone, const std::vector<TClie01FoneRepetido>& pClientes)
{
    auto html = [](const std::string& s) { return core::TfrmMensagens::TextoParaHtml(s); };
    std::string r = "<p style=\"color:#4682B4\">" +
                    std::string(pClientes.size() == 1 ? "Existe cliente" : "Existem clientes") + " com o telefone " +
                    html(core::FormataTelefone(pFone, false)) + "<br></p>\r\n";
    r += "<table border=1 cellspacing=0 cellpadding=2 bordercolor=\"#4682B4\">\r\n"
         "<thead style=\"background-color:#4682B4; color:white; font-size:12px\">\r\n"
         "<tr><th width=20>...</th><th width=50>Código</th><th width=350>Nome</th></tr>\r\n</thead>\r\n"
         "<tbody style=\"background-color:white; color:#4682B4; font-size:12px\">\r\n";
    int n = 0;
    for (const TClie01FoneRepetido& c : pClientes)
        r += "<tr><td width=20>" + std::to_string(++n) + "</td><td width=50>" + html(c.CodClie) +
             "</td><td width=350>" + html(c.Nome) + "</td></tr>\r\n";
    return r + "</tbody>\r\n<tfoot style=\"background-color:#4682B4; color:white; font-size:12px\"></tfoot>\r\n"
               "</table>";
}

int FoneRepetido_Altura(int pLinhas)
{
    return 219 + (pLinhas < 20 ? 21 * pLinhas : 441);
}

TDMMasterClie01::TDMMasterClie01(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DMMasterClie01");
    QryConsulta.Name("QryConsulta");
    CdsTipoDep.Name("CdsTipoDep");
    CdsTipoDep.CriarComCampos({{"Id", ftInteger}, {"Nome", ftString, 40}, {"Grau", ftInteger}});
    CdsTipoDep.IndexFieldNames("Grau;Nome");
    CdsClie01Promo_TpOp.Name("CdsClie01Promo_TpOp");
    CdsClie01Promo_TpOp.CriarComCampos({{"Id", ftString, 2}, {"Nome", ftString, 40}});
    CdsClie01Promo_TpOp.IndexFieldNames("Nome;Id");
    dsTipoDep.DataSet(&CdsTipoDep);
    dsClie01Promo_TpOp.DataSet(&CdsClie01Promo_TpOp);
}

TDMMasterClie01::~TDMMasterClie01()
{
    if (DMMasterClie01 == this)
        DMMasterClie01 = nullptr;
}

std::string TDMMasterClie01::genClie01_Inc()
{
    const int64_t valor = shell::DMMaster->GeneratorValue("GEN_CLIE01", 1);
    return Clie01_CodigoNovo(valor, shell::vCfg_LJ_CODCLI, shell::vCfg_LOJA);
}

bool TDMMasterClie01::PreencheTableTipoDep()
{
    CdsTipoDep.EmptyTable();
    const struct { int id; const char* nome; int grau; } tipos[] = {
        {1, "Conjugue", 1},  {2, "Filho(a)", 1}, {3, "Enteado(a)", 1}, {4, "Pai/Mãe", 1},
        {5, "Irmão(ã)", 2}, {6, "Neto(a)", 2},  {7, "Avô(ó)", 2},      {8, "Primo(a)", 3},
    };
    for (const auto& t : tipos) {
        CdsTipoDep.Append();
        CdsTipoDep.FieldByName("Id").AsInteger(t.id);
        CdsTipoDep.FieldByName("Nome").AsString(t.nome);
        CdsTipoDep.FieldByName("Grau").AsInteger(t.grau);
        CdsTipoDep.Post();
    }
    CdsTipoDep.First();
    return true;
}

std::string TDMMasterClie01::PreencheTableTipoDepLocaliza(TForm* pChamadoPeloForm, bool pShowMessage, int pId)
{
    if (CdsTipoDep.Active() && CdsTipoDep.Locate("Id", TValor(pId)))
        return CdsTipoDep.FieldByName("Nome").AsString();
    if (pShowMessage)
        core::Msg_InformacaoForm(pChamadoPeloForm, "Tipo de Dependência não é válida!", core::cCaixaPadrao);
    return "";
}

bool TDMMasterClie01::Clie01Promo_TpOpPreenche()
{
    CdsClie01Promo_TpOp.EmptyTable();
    const std::pair<const char*, const char*> tipos[] = {
        {"%$", "Promoção por campanha"}, {"F", "Feed Back"}, {"M", "Marketing"}, {"P", "Cartão presente"}};
    for (const auto& [id, nome] : tipos) {
        CdsClie01Promo_TpOp.Append();
        CdsClie01Promo_TpOp.FieldByName("Id").AsString(id);
        CdsClie01Promo_TpOp.FieldByName("Nome").AsString(nome);
        CdsClie01Promo_TpOp.Post();
    }
    CdsClie01Promo_TpOp.First();
    return true;
}

std::string TDMMasterClie01::Clie01Promo_TpOpLocaliza(TForm* pChamadoPeloForm, bool pShowMessage,
                                                      const std::string& pId)
{
    if (CdsClie01Promo_TpOp.Active() && CdsClie01Promo_TpOp.Locate("Id", TValor(pId)))
        return CdsClie01Promo_TpOp.FieldByName("Nome").AsString();
    if (pShowMessage)
        core::Msg_InformacaoForm(pChamadoPeloForm, "Tipo de operação da campanha não é válido!", core::cCaixaPadrao);
    return "";
}

bool TDMMasterClie01::LerValor(TIBCQuery& pIBCQuery, const std::string& pSql, const std::string& pCodClie,
                               const char* pCampo, Currency& pValor)
{
    pValor = Currency();
    core::TSqlParametros p{{"CODCLIE", TValor(pCodClie)}};
    if (pSql.find(":HOJE") != std::string::npos)
        p.push_back({"HOJE", TValor::Data(std::floor(shell::vDataHoje))});
    const bool lido = core::Sql_Abrir(pIBCQuery, pSql, p) && !pIBCQuery.Eof();
    if (lido)
        pValor = pIBCQuery.FieldByName(pCampo).AsCurrency();
    pIBCQuery.Close();
    return lido;
}

bool TDMMasterClie01::SetRetornaRece01Pendente(TIBCQuery& pIBCQuery, const std::string& pCodClie)
{
    return LerValor(pIBCQuery, std::string(cSqlRece01Aberto) + "   and (codclie=" +
                                   Clie01_ParametroTexto("CODCLIE", pCodClie) + ")\r\n",
                    pCodClie, "vl_devi", vRece01Pendente);
}

bool TDMMasterClie01::SetRetornaRece01Atrazada(TIBCQuery& pIBCQuery, const std::string& pCodClie)
{
    return LerValor(pIBCQuery, std::string(cSqlRece01Aberto) + "   and (dta_venci < :HOJE)\r\n   and (codclie=" +
                                   Clie01_ParametroTexto("CODCLIE", pCodClie) + ")\r\n",
                    pCodClie, "vl_devi", vRece01Atrazada);
}

bool TDMMasterClie01::SetRetornaLimite(TIBCQuery& pIBCQuery, const std::string& pCodClie)
{
    return LerValor(pIBCQuery, " select c.limite from Clie01 c \r\n where c.codclie=" +
                                   Clie01_ParametroTexto("CODCLIE", pCodClie) + " \r\n",
                    pCodClie, "limite", vLimite);
}

bool TDMMasterClie01::SetRetornaLimiteRestante(TIBCQuery& pIBCQuery, const std::string& pCodClie)
{
    if (!SetRetornaLimite(pIBCQuery, pCodClie))
        return false;
    SetRetornaRece01Pendente(pIBCQuery, pCodClie);
    LimiteRestanteCalcular();
    return true;
}

bool TDMMasterClie01::SetPesquisarClie01(TIBCQuery& pIBCQuery, const std::string& pCodClie)
{
    const std::string sql = core::SubstituiTexto(cSqlClie01, ":CODCLIE", Clie01_ParametroTexto("CODCLIE", pCodClie));
    const bool achou = core::Sql_Abrir(pIBCQuery, sql, {{"CODCLIE", TValor(pCodClie)}}) && !pIBCQuery.Eof();
    std::string* textos[] = {&vCodClie, &vNome, &vAtivo, &vEnde, &vBAIRRO, &vCIDA, &vUF, &vCEP, &vTELE, &vCGC};
    const char* campos[] = {"CodClie", "Nome", "SIGLA", "Ende", "BAIRRO", "CIDA", "UF", "CEP", "TELE", "CGC"};
    for (size_t i = 0; i < std::size(textos); ++i)
        *textos[i] = achou ? pIBCQuery.FieldByName(campos[i]).AsString() : std::string();
    vLimite = achou ? pIBCQuery.FieldByName("limite").AsCurrency() : Currency();
    pIBCQuery.Close();
    if (!achou) {
        vRece01Pendente = vRece01Atrazada = vLimiteRestante = Currency();
        return false;
    }
    SetRetornaRece01Atrazada(pIBCQuery, pCodClie);
    SetRetornaRece01Pendente(pIBCQuery, pCodClie);
    LimiteRestanteCalcular();
    return true;
}

bool TDMMasterClie01::CpfCnpjRepetido(TForm* pChamadoPeloForm, const std::string& pCodClieAtual,
                                      const std::string& pCpfCnpj, bool ExibeMsgErro)
{
    const std::string documento = core::LimpaCnpjCpf(pCpfCnpj);
    if (!QryConsulta.Connection() && shell::DMMaster)
        QryConsulta.Connection(&shell::DMMaster->IBServer);
    // Erased and inactive customers count too: the document stays taken.
    const std::string sql = "select codclie, CPF \r\nfrom clie01 \r\nwhere codclie<>" +
                            Clie01_ParametroTexto("ATUAL", pCodClieAtual) + "\r\n" +
                            (core::TextoTamanho(documento) > 13 ? "  and (CGC=" : "  and (CPF=") +
                            Clie01_ParametroTexto("DOCUMENTO", documento) + ")";
    const bool repetido = core::Sql_Abrir(QryConsulta, sql,
                                          {{"ATUAL", TValor(pCodClieAtual)}, {"DOCUMENTO", TValor(documento)}}) &&
                          !QryConsulta.Eof();
    QryConsulta.Close();
    if (repetido && ExibeMsgErro)
        core::Msg_InformacaoForm(pChamadoPeloForm, "Já existe cliente com o CPF/CNPJ \"" + pCpfCnpj + "\"!",
                                 core::cCaixaPadrao);
    return repetido;
}

bool TDMMasterClie01::FoneRepetido(TForm* pChamadoPeloForm, const std::string& pCodClieAtual,
                                   const std::string& pFone, bool ExibeMsgErro)
{
    const std::string fone = core::LimpaTelefone(pFone, false);
    if (fone.empty())
        return false;
    std::string sql = "select CodClie, Nome, Tele, Tele2, Tele3 \r\nfrom clie01 \r\nwhere (1=1)\r\n";
    core::TSqlParametros p;
    if (!pCodClieAtual.empty()) {
        sql += "  and codclie<>" + Clie01_ParametroTexto("ATUAL", pCodClieAtual) + "\r\n";
        p.push_back({"ATUAL", TValor(pCodClieAtual)});
    }
    const std::string f = Clie01_ParametroTexto("FONE", fone);
    sql += "  and ( (Tele=" + f + ") or (Tele2=" + f + ") or (Tele3=" + f + ") )\r\n  and (SIGLA='A')\r\n" +
           "order by Nome, CodClie";
    p.push_back({"FONE", TValor(fone)});
    std::vector<TClie01FoneRepetido> clientes;
    {
        core::TSqlFDQueryLocal q(shell::DmMasterFireDAC->ConexaoPrincipal);
        if (core::SqlFD_Abrir(*q, sql, p, true))
            for (; !q->Eof(); q->Next())
                clientes.push_back({q->FieldByName("CodClie").AsString(), q->FieldByName("Nome").AsString()});
        q->Close();
    }
    if (clientes.empty())
        return false;
    if (ExibeMsgErro)
        core::Msg_InformacaoForm(pChamadoPeloForm, core::TfrmMensagens::TextoHtml(FoneRepetido_Html(fone, clientes)),
                                 {600, FoneRepetido_Altura(int(clientes.size()))});
    return true;
}

bool TDMMasterClie01::DonoFraquia_VlConcedido()
{
    return shell::Empresa_Perfil("ZUV") && shell::Acesso_ModuloDireito("frmCadastroDeProdutos", "INCLUIR");
}

} // namespace cadastros
