// uAlteradoPeloBanco.cpp
#include "fiscal/uAlteradoPeloBanco.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"

namespace fiscal {

namespace {

bool AlteradoEntre(const std::string& pCampo, std::initializer_list<const char*> pLista)
{
    const std::string c = UpperCase(pCampo);
    for (const char* n : pLista)
        if (c == n)
            return true;
    return false;
}

// The store's CNPJ as the printer row keeps it: digits only.
constexpr const char* kCnpjLojaLimpo =
    "replace(replace(replace(replace(coalesce(l.cnpj, ''), '.', ''), '/', ''), '-', ''), ' ', '')";

} // namespace

std::string AlteradoPeloBanco_ColunaEstoque()
{
    const int n = StrToIntDef(Trim(shell::vCfg_LOJA), 0);
    if (n < 1 || n > 60)
        return "";
    return "LOJA" + std::to_string(n);
}

TAlteradoPeloBanco::TAlteradoPeloBanco(TIBCConnection* pBanco) : m_banco(pBanco) {}

TAlteradoPeloBanco::~TAlteradoPeloBanco() = default;

TIBCConnection& TAlteradoPeloBanco::Banco()
{
    return m_banco ? *m_banco : shell::DMMaster->IBServer;
}

TIBCQuery& TAlteradoPeloBanco::QryAlteradoPeloBanco()
{
    TIBCConnection& banco = Banco();
    if (!m_qry || m_consultaDe != &banco) {
        m_qry = std::make_unique<TIBCQuery>(banco);
        m_consultaDe = &banco;
    }
    return *m_qry;
}

bool TAlteradoPeloBanco::Contar(const std::string& pSql, const core::TSqlParametros& pParametros)
{
    TIBCQuery& q = QryAlteradoPeloBanco();
    if (!core::Sql_Abrir(q, pSql, pParametros, false, true))
        Abort();
    const int qt = q.Fields(0).AsInteger();
    q.Close();
    return qt > 0;
}

bool TAlteradoPeloBanco::Prod01ExisteIncluidoPeloBanco()
{
    return Contar("select count(*) as qt from AD_PROD01_INSERT where cod_usr is null", {});
}
bool TAlteradoPeloBanco::Prod01ExisteApagadoPeloBanco()
{
    return Contar("select count(*) as qt from AD_PROD01_DELETE where cod_usr is null", {});
}
bool TAlteradoPeloBanco::Qtda01ExisteIncluidoPeloBanco()
{
    return Contar("select count(*) as qt from AD_QTDA01_INSERT where cod_usr is null", {});
}
bool TAlteradoPeloBanco::Qtda01ExisteApagadoPeloBanco()
{
    return Contar("select count(*) as qt from AD_QTDA01_DELETE where cod_usr is null", {});
}
bool TAlteradoPeloBanco::ExisteIncluidoOuApagadoPeloBanco()
{
    return Prod01ExisteIncluidoPeloBanco() || Prod01ExisteApagadoPeloBanco() || Qtda01ExisteIncluidoPeloBanco() ||
           Qtda01ExisteApagadoPeloBanco();
}

bool TAlteradoPeloBanco::Prod01AlteradoPeloBanco(const std::string& pCodProd, const std::string& pNomeCampo)
{
    const char* tabela =
        AlteradoEntre(pNomeCampo, {"CODPROD", "DESCR", "UN", "SIT_TRIB"}) ? "AD_PROD01_TEXTO" : "AD_PROD01_NUMERICO";
    return Contar(std::string("select count(*) as qt from ") + tabela +
                      " where cod_usr is null and upper(nome_campo) = upper(:CAMPO) and codprod = :CODPROD",
                  {{"CAMPO", pNomeCampo}, {"CODPROD", pCodProd}});
}
bool TAlteradoPeloBanco::Prod01AlteradoPeloBanco_CodProd(const std::string& p) { return Prod01AlteradoPeloBanco(p, "CODPROD"); }
bool TAlteradoPeloBanco::Prod01AlteradoPeloBanco_Descr(const std::string& p) { return Prod01AlteradoPeloBanco(p, "DESCR"); }
bool TAlteradoPeloBanco::Prod01AlteradoPeloBanco_Un(const std::string& p) { return Prod01AlteradoPeloBanco(p, "UN"); }
bool TAlteradoPeloBanco::Prod01AlteradoPeloBanco_Sit_Trib(const std::string& p) { return Prod01AlteradoPeloBanco(p, "SIT_TRIB"); }
bool TAlteradoPeloBanco::Prod01AlteradoPeloBanco_ProdIcm(const std::string& p) { return Prod01AlteradoPeloBanco(p, "prodicm"); }
bool TAlteradoPeloBanco::Prod01AlteradoPeloBanco_IcmI(const std::string& p) { return Prod01AlteradoPeloBanco(p, "icmi"); }
bool TAlteradoPeloBanco::Prod01AlteradoPeloBanco_Venda(const std::string& p) { return Prod01AlteradoPeloBanco(p, "venda"); }

bool TAlteradoPeloBanco::Qtda01AlteradoPeloBanco(const std::string& pCodProd, const std::string& pNumero,
                                                 const std::string& pNomeCampo)
{
    const char* tabela = AlteradoEntre(pNomeCampo, {"DTA_ESTOQUE"}) ? "AD_QTDA01_DATA" : "AD_QTDA01_NUMERICO";
    std::string sql = std::string("select count(*) as qt from ") + tabela +
                      " where cod_usr is null and upper(nome_campo) = upper(:CAMPO)";
    core::TSqlParametros p{{"CAMPO", pNomeCampo}};
    if (!pCodProd.empty()) {
        sql += " and codprod = :CODPROD";
        p.push_back({"CODPROD", pCodProd});
    }
    if (!pNumero.empty()) {
        sql += " and numero = :NUMERO";
        p.push_back({"NUMERO", pNumero});
    }
    return Contar(sql, p);
}
bool TAlteradoPeloBanco::Qtda01AlteradoPeloBanco_Dta_Estoque(const std::string& pCodProd, const std::string& pNumero)
{
    return Qtda01AlteradoPeloBanco(pCodProd, pNumero, "DTA_ESTOQUE");
}
bool TAlteradoPeloBanco::Qtda01AlteradoPeloBanco_Estoque(const std::string& pCodProd, const std::string& pNumero)
{
    return Qtda01AlteradoPeloBanco(pCodProd, pNumero, AlteradoPeloBanco_ColunaEstoque());
}

bool TAlteradoPeloBanco::Movi01AlteradoPeloBanco(const std::string& pPedido, const std::string& pCodProd,
                                                 const std::string& pNomeCampo, const std::string&,
                                                 const std::string& pLoja, const std::string& pNumero)
{
    const char* tabela = AlteradoEntre(pNomeCampo, {"TIPO"}) ? "AD_MOVI01_TEXTO" : "AD_MOVI01_NUMERICO";
    return Contar(std::string("select count(*) as qt from ") + tabela +
                      " where cod_usr is null and upper(nome_campo) = upper(:CAMPO) and pedido = :PEDIDO"
                      " and codprod = :CODPROD and numero = :NUMERO and loja = :LOJA",
                  {{"CAMPO", pNomeCampo}, {"PEDIDO", pPedido}, {"CODPROD", pCodProd}, {"NUMERO", pNumero},
                   {"LOJA", pLoja}});
}
bool TAlteradoPeloBanco::Movi01AlteradoPeloBanco_Tipo(const std::string& pPedido, const std::string& pCodProd,
                                                      const std::string& pTipo, const std::string& pLoja,
                                                      const std::string& pNumero)
{
    return Movi01AlteradoPeloBanco(pPedido, pCodProd, "TIPO", pTipo, pLoja, pNumero);
}
bool TAlteradoPeloBanco::Movi01AlteradoPeloBanco_Qtdade(const std::string& pPedido, const std::string& pCodProd,
                                                        const std::string& pTipo, const std::string& pLoja,
                                                        const std::string& pNumero)
{
    return Movi01AlteradoPeloBanco(pPedido, pCodProd, "QTDADE", pTipo, pLoja, pNumero);
}
bool TAlteradoPeloBanco::Movi01AlteradoPeloBanco_Preco(const std::string& pPedido, const std::string& pCodProd,
                                                       const std::string& pTipo, const std::string& pLoja,
                                                       const std::string& pNumero)
{
    return Movi01AlteradoPeloBanco(pPedido, pCodProd, "PRECO", pTipo, pLoja, pNumero);
}

bool TAlteradoPeloBanco::Ac_A_ImpressoraPeloBanco(const std::string& pNomeCampo)
{
    return Contar("select count(*) as qt from Ad_Ac_A_Impressora_Texto where cod_usr is null"
                  " and upper(nome_campo) = upper(:CAMPO) and codigo = :CODIGO",
                  {{"CAMPO", pNomeCampo}, {"CODIGO", vEcf_Codigo}});
}

bool TAlteradoPeloBanco::Ac_ecf_diaAlteradoPeloBanco(const std::string& pNomeCampo, TDateTime pDataMov)
{
    const char* tabela = AlteradoEntre(pNomeCampo, {"CRZ", "COO", "CRO"})                     ? "AD_AC_ECF_DIA_TEXTO"
                         : AlteradoEntre(pNomeCampo, {"DATAMOV", "DATARED_Z", "HORARED_Z"}) ? "AD_AC_ECF_DIA_DATA"
                                                                                    : "AD_AC_ECF_DIA_NUMERICO";
    return Contar(std::string("select count(*) as qt from ") + tabela +
                      " where cod_usr is null and upper(nome_campo) = upper(:CAMPO) and datamov = :DATAMOV"
                      " and codigo = :CODIGO",
                  {{"CAMPO", pNomeCampo}, {"DATAMOV", TValor::Data(int(pDataMov))}, {"CODIGO", vEcf_Codigo}});
}
bool TAlteradoPeloBanco::Ac_ecf_diaAlteradoPeloBanco_Crz(TDateTime d) { return Ac_ecf_diaAlteradoPeloBanco("CRZ", d); }
bool TAlteradoPeloBanco::Ac_ecf_diaAlteradoPeloBanco_Coo(TDateTime d) { return Ac_ecf_diaAlteradoPeloBanco("COO", d); }
bool TAlteradoPeloBanco::Ac_ecf_diaAlteradoPeloBanco_Cro(TDateTime d) { return Ac_ecf_diaAlteradoPeloBanco("CRO", d); }
bool TAlteradoPeloBanco::Ac_ecf_diaAlteradoPeloBanco_Datamov(TDateTime d) { return Ac_ecf_diaAlteradoPeloBanco("DATAMOV", d); }
bool TAlteradoPeloBanco::Ac_ecf_diaAlteradoPeloBanco_Datared_z(TDateTime d) { return Ac_ecf_diaAlteradoPeloBanco("DATARED_Z", d); }
bool TAlteradoPeloBanco::Ac_ecf_diaAlteradoPeloBanco_Horared_z(TDateTime d) { return Ac_ecf_diaAlteradoPeloBanco("HORARED_Z", d); }
bool TAlteradoPeloBanco::Ac_ecf_diaAlteradoPeloBanco_VendaBrutaDiaria(TDateTime d) { return Ac_ecf_diaAlteradoPeloBanco("VENDABRUTADIARIA", d); }
bool TAlteradoPeloBanco::Ac_ecf_diaAlteradoPeloBanco_GT_Fin(TDateTime d) { return Ac_ecf_diaAlteradoPeloBanco("GT_FIN", d); }

bool TAlteradoPeloBanco::Ac_ecf_dia_detalheAlteradoPeloBanco(const std::string& pTotalizadorParcial,
                                                             const std::string& pNomeCampo, TDateTime pDataMov)
{
    return Contar("select count(*) as qt from AD_AC_ECF_DIA_DETALHE_TEXTO where cod_usr is null"
                  " and upper(nome_campo) = upper(:CAMPO) and datamov = :DATAMOV"
                  " and totalizadorparcial = upper(:TOTALIZADOR) and codigo = :CODIGO",
                  {{"CAMPO", pNomeCampo}, {"DATAMOV", TValor::Data(int(pDataMov))},
                   {"TOTALIZADOR", pTotalizadorParcial}, {"CODIGO", vEcf_Codigo}});
}
bool TAlteradoPeloBanco::Ac_ecf_dia_detalheAlteradoPeloBanco_TotalizadorParcial(const std::string& pTotalizador,
                                                                                TDateTime pDataMov)
{
    return Ac_ecf_dia_detalheAlteradoPeloBanco(pTotalizador, "TOTALIZADORPARCIAL", pDataMov);
}

bool TAlteradoPeloBanco::Ac_ecf_pedi01AlteradoPeloBanco(const std::string& pPedido, const std::string& pNomeCampo)
{
    const char* tabela = AlteradoEntre(pNomeCampo, {"VALORTOTAL"}) ? "AD_AC_ECF_PEDI01_NUMERICO" : "AD_AC_ECF_PEDI01_TEXTO";
    return Contar(std::string("select count(*) as qt from ") + tabela +
                      " where cod_usr is null and upper(nome_campo) = upper(:CAMPO) and pedido = upper(:PEDIDO)"
                      " and codigo_ecf = :CODIGO",
                  {{"CAMPO", pNomeCampo}, {"PEDIDO", pPedido}, {"CODIGO", vEcf_Codigo}});
}
bool TAlteradoPeloBanco::Ac_ecf_pedi01AlteradoPeloBanco_CCF(const std::string& p) { return Ac_ecf_pedi01AlteradoPeloBanco(p, "CCF"); }
bool TAlteradoPeloBanco::Ac_ecf_pedi01AlteradoPeloBanco_COO(const std::string& p) { return Ac_ecf_pedi01AlteradoPeloBanco(p, "COO"); }
bool TAlteradoPeloBanco::Ac_ecf_pedi01AlteradoPeloBanco_GNF(const std::string& p) { return Ac_ecf_pedi01AlteradoPeloBanco(p, "GNF"); }
bool TAlteradoPeloBanco::Ac_ecf_pedi01AlteradoPeloBanco_ValorTotal(const std::string& p) { return Ac_ecf_pedi01AlteradoPeloBanco(p, "VALORTOTAL"); }
bool TAlteradoPeloBanco::Ac_ecf_pedi01AlteradoPeloBanco_Cancelado(const std::string& p) { return Ac_ecf_pedi01AlteradoPeloBanco(p, "CANCELADO"); }
bool TAlteradoPeloBanco::Ac_ecf_pedi01AlteradoPeloBanco_Denominacao(const std::string& p) { return Ac_ecf_pedi01AlteradoPeloBanco(p, "DENOMINACAO"); }
bool TAlteradoPeloBanco::Ac_ecf_pedi01AlteradoPeloBanco_Data(const std::string& p) { return Ac_ecf_pedi01AlteradoPeloBanco(p, "DATA"); }

bool TAlteradoPeloBanco::Ac_ecf_rece01AlteradoPeloBanco(const std::string& pPedido, const std::string& pParcela,
                                                        const std::string& pNomeCampo)
{
    const char* tabela =
        AlteradoEntre(pNomeCampo, {"DATAHORA_EMISSAO"}) ? "AD_AC_ECF_RECE01_DATA" : "AD_AC_ECF_RECE01_TEXTO";
    return Contar(std::string("select count(*) as qt from ") + tabela +
                      " where cod_usr is null and upper(nome_campo) = upper(:CAMPO) and pedido = upper(:PEDIDO)"
                      " and parcela = upper(:PARCELA) and codigo_ecf = :CODIGO",
                  {{"CAMPO", pNomeCampo}, {"PEDIDO", pPedido}, {"PARCELA", pParcela}, {"CODIGO", vEcf_Codigo}});
}
bool TAlteradoPeloBanco::Ac_ecf_rece01AlteradoPeloBanco_COO(const std::string& p, const std::string& r) { return Ac_ecf_rece01AlteradoPeloBanco(p, r, "COO"); }
bool TAlteradoPeloBanco::Ac_ecf_rece01AlteradoPeloBanco_GNF(const std::string& p, const std::string& r) { return Ac_ecf_rece01AlteradoPeloBanco(p, r, "GNF"); }
bool TAlteradoPeloBanco::Ac_ecf_rece01AlteradoPeloBanco_GRG(const std::string& p, const std::string& r) { return Ac_ecf_rece01AlteradoPeloBanco(p, r, "GRG"); }
bool TAlteradoPeloBanco::Ac_ecf_rece01AlteradoPeloBanco_CDC(const std::string& p, const std::string& r) { return Ac_ecf_rece01AlteradoPeloBanco(p, r, "CDC"); }
bool TAlteradoPeloBanco::Ac_ecf_rece01AlteradoPeloBanco_Denominacao(const std::string& p, const std::string& r) { return Ac_ecf_rece01AlteradoPeloBanco(p, r, "DENOMINACAO"); }
bool TAlteradoPeloBanco::Ac_ecf_rece01AlteradoPeloBanco_DataHora_Emissao(const std::string& p, const std::string& r) { return Ac_ecf_rece01AlteradoPeloBanco(p, r, "DATAHORA_EMISSAO"); }

bool TAlteradoPeloBanco::Ac_ecfAlteradoPeloBanco(const std::string& pNomeCampo)
{
    int codigo = vEcf_Codigo;
    if (DmEcf && DmEcf->QryAcEcf.Active() && !DmEcf->QryAcEcf.Eof())
        codigo = DmEcf->QryAcEcf.FieldByName("CODIGO").AsInteger();
    std::string sql = "select count(*) as qt from LOJA01 l join AC_ECF e on l.codloja = :LOJA and e.codigo = :CODIGO";
    if (UpperCase(pNomeCampo) == "CNPJ")
        sql += std::string(" and e.cnpj_loja = ") + kCnpjLojaLimpo;
    return !Contar(sql, {{"LOJA", shell::vCfg_LOJA}, {"CODIGO", codigo}});
}
bool TAlteradoPeloBanco::Ac_ecfAlteradoPeloBanco_Cnpj() { return Ac_ecfAlteradoPeloBanco("CNPJ"); }

bool TAlteradoPeloBanco::QryAc_Ecf_Aberta()
{
    if (DmEcf && DmEcf->QryAcEcf.Active())
        return true;
    return Ecf_Identificar(nullptr, false);
}

bool TAlteradoPeloBanco::DataEstoqueComDivergencia(TDateTime& pDataEstoque, bool& pDivergente)
{
    TIBCQuery& q = QryAlteradoPeloBanco();
    if (!core::Sql_Abrir(q,
                         "select distinct case when a.valor_anterior is not null then 'S' else 'N' end as divergencia,"
                         " q.dta_estoque, a.valor_anterior from QTDA01 q left join AD_QTDA01_DATA a"
                         " on a.codprod = q.codprod and a.numero = q.numero and a.cod_usr is null"
                         " order by 1 desc",
                         {}, false, true))
        Abort();
    const bool achou = !q.Eof();
    if (achou) {
        pDivergente = q.Fields(0).AsString() == "S";
        pDataEstoque = q.Fields(1).AsDateTime();
    }
    q.Close();
    return achou;
}

} // namespace fiscal
