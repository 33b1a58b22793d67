// uNFeIntegPedido.cpp
#include "nfe/uNFeIntegPedido.h"
#include "cadastros/uFrmConsultaPedidos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPedi01Cpl.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>

namespace nfe {

using namespace shell;

namespace {

bool Em(const std::string& v, std::initializer_list<const char*> lista)
{
    for (const char* c : lista)
        if (v == c)
            return true;
    return false;
}

bool Comeca(const std::string& v, char c) { return !v.empty() && v[0] == c; }

// Returns of the layout (finNFe 4) by CFOP.
const std::initializer_list<const char*> cCfopDevolucao = {
    "1202", "1203", "1204", "1208", "1209", "1410", "1411", "1553", "1903", "1918", "2202", "2203",
    "2204", "2208", "2209", "2410", "2411", "2553", "2903", "2918", "5202", "5203", "5204", "5208",
    "5209", "5410", "5411", "5413", "5553", "5556", "5903", "5918", "5919", "6201", "6202", "6203",
    "6204", "6208", "6209", "6410", "6411", "6553", "6556", "6903", "6918", "6919"};

std::string Campo(TDataSet& q, const char* nome) { return q.FieldByName(nome).AsString(); }

int Numero(const std::string& t) { return StrToIntDef(Trim(t), 0); }

std::string HoraMinuto(TDateTime d)
{
    const THoraPartes h = DecodeTime(d);
    return core::IntParaStrZeros(h.hora, 2) + ":" + core::IntParaStrZeros(h.minuto, 2);
}

std::string AnoMes(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    return core::IntParaStrZeros(p.ano % 100, 2) + core::IntParaStrZeros(p.mes, 2);
}

// The CFOP table of the general lists filtered for the operation, put back as it was on every way out.
class TFiltroCfop {
public:
    TFiltroCfop(bool pDentro, const std::string& pTipo, const std::string& pCfop)
    {
        if (!DmMasterCadGerais)
            return;
        core::Vt_Filtrar(DmMasterCadGerais->CdsCfop, std::string("Dentro=") + (pDentro ? "True" : "False") +
                                                         " and Tipo=" + core::Sql_Texto(pTipo) +
                                                         " and CodCfop=" + core::Sql_Texto(pCfop));
    }
    ~TFiltroCfop()
    {
        if (DmMasterCadGerais)
            core::Vt_Filtrar(DmMasterCadGerais->CdsCfop, "");
    }
    TFiltroCfop(const TFiltroCfop&) = delete;
    TFiltroCfop& operator=(const TFiltroCfop&) = delete;

    std::optional<std::string> Nome(TForm* pForm, const std::string& pCfop)
    {
        if (DmMasterCadGerais && DmMasterCadGerais->PreencheTableCfopDeFiltroLocaliza(pForm, false, pCfop))
            return DmMasterCadGerais->CdsCfop.FieldByName("NomeCfop").AsString();
        return std::nullopt;
    }
};

std::string NomePais(int pCodigo)
{
    if (!DmMasterCadGerais || !DmMasterCadGerais->CdsPais.Active())
        return "";
    TVirtualTable& t = DmMasterCadGerais->CdsPais;
    for (int r = 0; r < t.RecordCount(); ++r)
        if (int(t.ValorNaLinha(r, t.FieldByName("CodPais").Index()).AsFloat()) == pCodigo)
            return t.ValorNaLinha(r, t.FieldByName("NomePais").Index()).AsString();
    return "";
}

// The table exists in the database; the standard message otherwise.
bool TabelaVerificar(TForm* pForm, TIBCConnection& pBanco, const std::string& pTabela, const std::string& pDescricao)
{
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, "select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :T", {{"T", TValor(pTabela)}}))
        return false;
    const bool existe = !q.Eof();
    q.Close();
    if (!existe)
        NFeMensagens().Informacao(pForm, "A tabela \"" + pDescricao + "\" não existe,\r\ninformar equipe de suporte!",
                                  core::cCaixaPadrao);
    return existe;
}

void Mensagem(TForm* pForm, const std::string& pTexto) { NFeMensagens().Erro(pForm, pTexto, core::cCaixaPadrao); }

} // namespace

// ---------------------------------------------------------------- kinds and SQL

TPedi01TipoOpr NFeInteg_TipoOpr(const std::string& pTipo, const std::string& pCodAces)
{
    if (pTipo == "1")
        return TTipo1;
    if (pTipo == "2")
        return TTipo2;
    if (pTipo == "3")
        return TTipo3;
    if (pTipo == "5")
        return TTipo5;
    if (pTipo == "6")
        return TTipo6;
    if (pTipo == "n")
        return TTipon;
    if (pTipo == "K")
        return Trim(pCodAces) == "F" ? TTipoK_Dev : TTipoK;
    return TTipoNenhum;
}

bool NFeInteg_TipoProgramado(const std::string& pTipo)
{
    return Em(pTipo, {"2", "6", "n", "1", "5", "7", "3", "B", "K"});
}

bool NFeInteg_PedidoSql(const std::string& pTipo, bool pPrevia, std::string& pSql)
{
    if (!NFeInteg_TipoProgramado(pTipo))
        return false;
    const bool venda = pTipo == "1" || pTipo == "B";
    std::string s =
        "select p.CODCARG, p.CPF, p.QTPARCELA, p.OBSP1, p.VOLUMEQT, p.VOLUMEDESCR, p.PESOBRT, p.PESOLIQ, p.DESCPF,\r\n"
        "  p.TIPO, p.OBS, p.CODAREA, p.TPG, p.CONDICAO, p.PEDIDO, p.LOJA, p.NF, p.NUMNOTA, p.DATA, p.DTA_PROC,\r\n"
        "  p.DTA_FATU, p.BRUTO, p.ENCARGOS, p.VL_FATU, coalesce(p.FRETE, 0) as FRETE, p.FRETEPORCONTA,\r\n";
    s += Em(pTipo, {"1", "B", "7"}) ? "  coalesce(p.DESCONTO, 0) + coalesce(p.FRETE, 0) as DESCONTO,\r\n"
                                    : "  coalesce(p.DESCONTO, 0) as DESCONTO,\r\n";
    if (venda)
        s += "  (select coalesce(sum(m.QTDADE * m.PRECO), 0) from MOVI01 m\r\n"
             "    where m.PEDIDO = p.PEDIDO and m.LOJA = p.LOJA and m.TIPO = '5') as DESCONTOTIPO5,\r\n"
             "  (select first 1 c.NUMERO from NOTA01 c where c.PEDIDO = p.PEDIDO and c.MODELO = '65'\r\n"
             "    and coalesce(c.MOTIVO, '') = '') as LKNOTA01NFCE_NUMERO,\r\n"
             "  (select first 1 c.CHAVE from NOTA01 c where c.PEDIDO = p.PEDIDO and c.MODELO = '65'\r\n"
             "    and coalesce(c.MOTIVO, '') = '') as NFCECHAVE,\r\n";
    else
        s += "  cast(0 as numeric(18,4)) as DESCONTOTIPO5, cast('' as varchar(9)) as LKNOTA01NFCE_NUMERO,\r\n"
             "  cast('' as varchar(44)) as NFCECHAVE,\r\n";
    s += "  l.CODLOJA, l.DESCLOJA, l.CNPJ as CNPJLOJA, l.INSCR as INSCRLOJA, l.IM as IMLOJA,\r\n"
         "  l.RAZAO_SOCIAL as RAZAO_SOCIALLOJA, l.CIDADE as CIDADELOJA, l.UF as UFLOJA, l.COD_CIDA as CODCIDALOJA,\r\n"
         "  l.COD_UF as CODUFLOJA, l.TELEFONE as TELEFONELOJA, l.ENDERECO as ENDERECOLOJA, l.BAIRRO as BAIRROLOJA,\r\n"
         "  l.NUMERO as NUMEROLOJA, l.CEP as CEPLOJA, l.EMAIL as EMAILLOJA,\r\n";
    if (!pPrevia)
        s += "  n.NUMERO as LKNOTA01_NUMERO, n.PLACA, n.CFOP, n.HORA,\r\n";
    else
        s += std::string("  cast('000001' as varchar(9)) as LKNOTA01_NUMERO, cast('' as varchar(7)) as PLACA,\r\n  ") +
             (pTipo == "6" || pTipo == "n" ? "p.BANCO" : "cast('' as varchar(5))") +
             " as CFOP, cast(:HORA as varchar(10)) as HORA,\r\n";
    std::string juncao;
    if (Em(pTipo, {"2", "6", "n"})) {
        s += "  d.NOME as NOME_CLIE, d.CGC as CGC_CLIE, d.INSCR as INSCR_CLIE, cast('' as varchar(11)) as CPF_CLIE,\r\n"
             "  d.L04 as PAIS_CLIE, d.COD_UF as CODUF_CLIE, d.COD_CIDA as CODCIDA_CLIE, u.UF as UF_CLIE,\r\n"
             "  ci.NOME_MUNICIPIO as CIDA_CLIE, d.ENDE as ENDE_CLIE, d.BAIRRO as BAIRRO_CLIE, d.CEP as CEP_CLIE,\r\n"
             "  d.TELE as TELE_CLIE, d.EMAIL as EMAIL, d.L05 as REGIMETRIBUTARIO\r\n";
        juncao = "left join FORN01 d on d.CODFORN = p.CODFORN\r\n";
    } else if (pTipo == "3") {
        s += "  d.RAZAO_SOCIAL as NOME_CLIE, d.CNPJ as CGC_CLIE, d.INSCR as INSCR_CLIE,\r\n"
             "  cast('' as varchar(11)) as CPF_CLIE, cast(null as double precision) as PAIS_CLIE,\r\n"
             "  d.COD_UF as CODUF_CLIE, d.COD_CIDA as CODCIDA_CLIE, u.UF as UF_CLIE, ci.NOME_MUNICIPIO as CIDA_CLIE,\r\n"
             "  d.ENDERECO as ENDE_CLIE, d.BAIRRO as BAIRRO_CLIE, d.CEP as CEP_CLIE, d.TELEFONE as TELE_CLIE,\r\n"
             "  d.EMAIL as EMAIL, cast(null as varchar(10)) as REGIMETRIBUTARIO\r\n";
        juncao = "left join LOJA01 d on d.CODLOJA = p.CONDICAO\r\n";
    } else {
        s += "  d.NOME as NOME_CLIE, d.CGC as CGC_CLIE, d.INSCR as INSCR_CLIE, d.CPF as CPF_CLIE,\r\n"
             "  d.VALOR4 as PAIS_CLIE, d.COD_UF as CODUF_CLIE, d.COD_CIDA as CODCIDA_CLIE, u.UF as UF_CLIE,\r\n"
             "  ci.NOME_MUNICIPIO as CIDA_CLIE, d.ENDE as ENDE_CLIE, d.BAIRRO as BAIRRO_CLIE, d.CEP as CEP_CLIE,\r\n"
             "  d.TELE as TELE_CLIE, d.OBS8VUZEL as EMAIL, d.OBS7VUZEL as REGIMETRIBUTARIO\r\n";
        juncao = "left join CLIE01 d on d.CODCLIE = p.CODFORN\r\n";
    }
    s += "from PEDI01 p\r\n"
         "join LOJA01 l on l.CODLOJA = p.LOJA\r\n";
    if (!pPrevia)
        s += std::string("join NOTA01 n on n.PEDIDO = p.PEDIDO and coalesce(n.MOTIVO, '') = ''\r\n"
                         "  and coalesce(n.MODELO, '') <> '65' and ") +
             (pTipo == "2" ? "n.NUMERO = p.NF\r\n" : "coalesce(n.NUMERO, '') <> ''\r\n");
    s += juncao +
         "left join CAD_UF u on u.UF_COD_IBGE = d.COD_UF\r\n"
         "left join CAD_CIDADE ci on ci.MUNICIPIO_COD_IBGE = d.COD_CIDA and ci.UF_COD_IBGE = d.COD_UF\r\n"
         "where p.PEDIDO = :PEDIDO";
    pSql = s;
    return true;
}

std::string NFeInteg_TranspSql()
{
    return "select t.PEDIDO, t.CODTRANSP, t.PLACA, f.NOME as LKTRANSP_NOME, f.CGC as LKTRANSP_CPFCNPJ,\r\n"
           "  f.INSCR as LKTRANSP_IE, f.CEP as LKTRANSP_CEP, f.ENDE as LKTRANSP_ENDE, f.BAIRRO as LKTRANSP_BAIRRO,\r\n"
           "  ci.NOME_MUNICIPIO as LKTRANSP_CIDADE, u.UF as LKTRANSP_UF\r\n"
           "from PEDI01TRANSP t\r\n"
           "left join FORN01 f on f.CODFORN = t.CODTRANSP\r\n"
           "left join CAD_UF u on u.UF_COD_IBGE = f.COD_UF\r\n"
           "left join CAD_CIDADE ci on ci.MUNICIPIO_COD_IBGE = f.COD_CIDA\r\n"
           "where t.PEDIDO = :PEDIDO";
}

std::string NFeInteg_LojaCrt(const std::string& pLoja)
{
    const int i = estado::Loja_Indice(pLoja);
    const int crt = i > 0 ? vLojaPar_RegimeTributario[size_t(i)] : 0;
    return crt >= 1 && crt <= 3 ? std::to_string(crt) : "3";
}

// ---------------------------------------------------------------- the building state

TNFeIntegPedido::TNFeIntegPedido()
{
    Pedi01_PedidoOrigem.Name("Pedi01_PedidoOrigem");
    Pedi01_PedidoOrigem.CriarComCampos({{"Pedido", ftString, 10}, {"Tipo", ftString, 1}, {"Nf", ftString, 10},
                                        {"Nfe_Chave", ftString, 44}, {"Emissao", ftDate}, {"Numero", ftString, 10},
                                        {"Modelo", ftString, 10}, {"Serie", ftString, 10}});
    cdsPedi01Transp.Name("cdsPedi01Transp");
    cdsPedi01Transp.CriarComCampos({{"Pedido", ftString, 10}, {"CodTransp", ftString, 6}, {"Placa", ftString, 8},
                                    {"lkTransp_Nome", ftString, 80}, {"lkTransp_CpfCnpj", ftString, 18},
                                    {"lkTransp_Ie", ftString, 18}, {"lkTransp_Cep", ftString, 10},
                                    {"lkTransp_Ende", ftString, 70}, {"lkTransp_Bairro", ftString, 30},
                                    {"lkTransp_Cidade", ftString, 60}, {"lkTransp_Uf", ftString, 2}});
}

TNFeIntegPedido::~TNFeIntegPedido() = default;

TIBCConnection& TNFeIntegPedido::Conexao(TIBCQuery& pQuery)
{
    if (!pQuery.Connection()) {
        TIBCConnection* principal = core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
        if (!principal)
            throw Exception("Não há conexão com o banco de dados para gerar a NF-e!");
        pQuery.Connection(principal);
    }
    for (TIBCQuery* q : {&QryConsultaDiversas, &QryConsultaItem1})
        if (!q->Connection())
            q->Connection(pQuery.Connection());
    return *pQuery.Connection();
}

void TNFeIntegPedido::NFeInteg_DeclImportacaoPedir(bool) {}

void TNFeIntegPedido::PedidoOrigemCarregar(const std::string& pPedido)
{
    std::string quais;
    core::TSqlParametros par;
    if (vTipoPedido == "6" || vTipoPedido == "n") {
        quais = "p.PEDIDO in (select o.PEDIDOORIGEM from PEDI01ORIGEM o where o.PEDIDO = :PEDIDO)";
        par.push_back({"PEDIDO", TValor(pPedido)});
    } else if (!vPedidoOrigem.empty()) {
        quais = "p.PEDIDO = :ORIGEM";
        par.push_back({"ORIGEM", TValor(vPedidoOrigem)});
    }
    core::Vt_Abrir(Pedi01_PedidoOrigem, true);
    if (quais.empty())
        return;
    // A sale is referenced by its NFC-e; other orders by any document in force.
    const std::string sql =
        "select p.PEDIDO, p.TIPO, p.NF, coalesce(nullif(trim(n.CHAVE), ''), p.NFE_CHAVE) as NFE_CHAVE,\r\n"
        "  coalesce(n.DATA, case when p.TIPO = '2' then cast(p.DTA_PROC as date) else p.DATA end) as EMISSAO,\r\n"
        "  coalesce(n.NUMERO, case when p.TIPO = '2' then p.NF else '' end) as NUMERO,\r\n"
        "  coalesce(n.MODELO, case when p.TIPO in ('B', '1', '2') then p.PEDIDOIMP else '' end) as MODELO,\r\n"
        "  case when p.TIPO = '2' then p.FONE else '' end as SERIE\r\n"
        "from PEDI01 p\r\n"
        "left join NOTA01 n on n.PEDIDO = p.PEDIDO and coalesce(n.MOTIVO, '') = ''\r\n"
        "  and (p.TIPO not in ('1', 'B') or n.MODELO = '65')\r\n"
        "where " + quais + "\r\n"
        "order by n.NUMERO, p.NF, n.PEDIDO";
    if (!core::Sql_Abrir(QryConsultaDiversas, sql, par))
        return;
    core::Vt_Carregar(QryConsultaDiversas, Pedi01_PedidoOrigem, true);
    QryConsultaDiversas.Close();
    Pedi01_PedidoOrigem.First();
}

void TNFeIntegPedido::NFeInteg_TranspCarregar(TForm* pForm, const std::string& pPedido)
{
    core::Vt_Abrir(cdsPedi01Transp, true);
    if (!QryConsultaDiversas.Connection() ||
        !TabelaVerificar(pForm, *QryConsultaDiversas.Connection(), "PEDI01TRANSP", "Transporte do pedido"))
        return;
    if (!core::Sql_Abrir(QryConsultaDiversas, NFeInteg_TranspSql(), {{"PEDIDO", TValor(pPedido)}}))
        return;
    core::Vt_Carregar(QryConsultaDiversas, cdsPedi01Transp, true);
    QryConsultaDiversas.Close();
}

void TNFeIntegPedido::NFeInteg_DescontoSimuladoLer(const std::string& pPedido, const std::string& pLoja,
                                                   const std::string& pTipo, Currency pBruto)
{
    vDescontoSimulado = Currency();
    vDescontoSimuladoPerc = 0;
    vDescontoSimuladoPor = vPar_Venda_NFeComDescontoSimuladoPor ? 1 : 0;
    if (!Em(pTipo, {"1", "B", "3"}) || !vPar_Venda_NFeComDescontoSimulado)
        return;
    std::string valor;
    if (!Pedi01Cpl_ValorLer(pPedido, pcVenda_NFeComDescontoSimulado, "Desconto", valor))
        return;
    // Stored with "." as the decimal separator.
    const Currency desconto = Currency::Ler(core::SubstituiTexto(Trim(valor), ".", ","));
    if (desconto < Currency()) {
        vDescontoSimuladoPerc = 1;
        return;
    }
    const Currency base = pTipo == "3" ? NFeInteg_TotalProdutos(pPedido, pLoja, pTipo) : pBruto;
    vDescontoSimulado = desconto;
    vDescontoSimuladoPerc = core::Arredonda(core::Divide(desconto.ToDouble(), base.ToDouble()), 6);
}

void TNFeIntegPedido::NFeInteg_DescontoSimuladoAplicar(double& pQtdade, double& pPreco, double& pVlBc) const
{
    if (vDescontoSimulado <= Currency())
        return;
    const double r = vDescontoSimuladoPerc;
    if (vDescontoSimuladoPor == 1) {
        const double d = core::Arredonda(pPreco * r, 2);
        pVlBc -= pQtdade * d;
        pPreco -= d;
        return;
    }
    const double q = pQtdade;
    const double arred = core::Arredonda(q * r, 0);
    const double d = q == 1 ? 0 : q == arred ? std::trunc(q * r) : arred;
    pVlBc -= q * pPreco - (q - d) * pPreco;
    pQtdade = q - d;
}

Currency TNFeIntegPedido::NFeInteg_TotalProdutos(const std::string& pPedido, const std::string& pLoja,
                                                 const std::string& pTipo)
{
    std::string tipos = "m.TIPO = :TIPO";
    core::TSqlParametros par{{"PEDIDO", TValor(pPedido)}, {"LOJA", TValor(pLoja)}, {"TIPO", TValor(pTipo)}};
    if ((pTipo == "B" || pTipo == "1") && cadastros::ConsultaPedidos_TipoB()) {
        tipos = "m.TIPO in ('B', '1')";
        par.pop_back();
    }
    if (!core::Sql_Abrir(QryConsultaDiversas,
                         "select m.QTDADE, m.PRECO, m.VL_BC from MOVI01 m\r\n"
                         "where m.PEDIDO = :PEDIDO and m.LOJA = :LOJA and " + tipos,
                         par))
        return Currency();
    double total = 0;
    for (; !QryConsultaDiversas.Eof(); QryConsultaDiversas.Next()) {
        double q = QryConsultaDiversas.FieldByName("QTDADE").AsFloat();
        double p = QryConsultaDiversas.FieldByName("PRECO").AsFloat();
        double bc = QryConsultaDiversas.FieldByName("VL_BC").AsFloat();
        NFeInteg_DescontoSimuladoAplicar(q, p, bc);
        total += core::Arredonda(q * p, 2);
    }
    QryConsultaDiversas.Close();
    return Currency::DeDouble(core::Arredonda(total, 2));
}

// ---------------------------------------------------------------- loading

bool TNFeIntegPedido::NFeInteg_PedidoCarregar(TForm* pForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery,
                                              const std::string& pLoja, const std::string& pPedido, bool pPrevia)
{
    // The order row stays open for the items and the entry, except after an exception.
    try {
        return PedidoCarregar(pForm, pACBrNFe, pQuery, pLoja, pPedido, pPrevia);
    } catch (...) {
        pQuery.Close();
        throw;
    }
}

bool TNFeIntegPedido::PedidoCarregar(TForm* pForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery, const std::string& pLoja,
                                     const std::string& pPedido, bool pPrevia)
{
    Conexao(pQuery);
    vLoja = Trim(pLoja);
    vCFOP.clear();
    vPedidoOBS.clear();
    vNatOp.clear();
    c_bruto = Currency();
    vPessoaJuridica = vDentroDoEstado = vDiferencialDeAliquota = false;

    // 1. The order's kind and origin.
    if (!core::Sql_Abrir(QryConsultaDiversas,
                         "select PEDIDO, TIPO, PEDIDOORIGEM, OBSP4, CODACES from PEDI01 where PEDIDO = :PEDIDO",
                         {{"PEDIDO", TValor(pPedido)}}))
        return false;
    if (QryConsultaDiversas.Eof()) {
        QryConsultaDiversas.Close();
        Mensagem(pForm, "Pedido \"" + pPedido + "\" não foi encontrado para emissão de NF-e!");
        return false;
    }
    vTipoPedido = Campo(QryConsultaDiversas, "TIPO");
    const std::string origem = Trim(Campo(QryConsultaDiversas, "PEDIDOORIGEM"));
    const std::string obsp4 = Trim(Campo(QryConsultaDiversas, "OBSP4"));
    const std::string codAces = Campo(QryConsultaDiversas, "CODACES");
    QryConsultaDiversas.Close();
    vPedidoOrigem.clear();
    vXPed.clear();
    vMsgNFe_MovDeOlhoNoImposto.clear();
    if (vTipoPedido == "1" || vTipoPedido == "B")
        vXPed = origem;
    else if (vTipoPedido == "2")
        vPedidoOrigem = obsp4;
    else if (Em(vTipoPedido, {"3", "5", "6", "7", "n"}))
        vPedidoOrigem = origem;
    vTipoOpr = NFeInteg_TipoOpr(vTipoPedido, codAces);

    // 2, 3. Referenced documents and carrier.
    PedidoOrigemCarregar(pPedido);
    NFeInteg_TranspCarregar(pForm, pPedido);

    // 4, 6. The header row; kinds without an NF-e get no query.
    std::string sql;
    if (!NFeInteg_PedidoSql(vTipoPedido, pPrevia, sql)) {
        Mensagem(pForm, "Operação de tipo \"" + vTipoPedido + "\" não foi programada para emissão de NF-e!");
        return false;
    }
    core::TSqlParametros par{{"PEDIDO", TValor(pPedido)}};
    if (pPrevia)
        par.push_back({"HORA", TValor(HoraMinuto(Now()))});
    if (!core::Sql_Abrir(pQuery, sql, par))
        return false;
    if (pQuery.Eof()) {
        Mensagem(pForm, "Pedido \"" + pPedido + "\" não foi encontrado para emissão de NF-e!");
        return false;
    }
    vLoja = Trim(Campo(pQuery, "LOJA"));
    if (vTipoOpr != shell::TTipoK && vTipoOpr != shell::TTipoK_Dev)
        vCFOP = Trim(Campo(pQuery, "CFOP"));

    // 5. Import: the declaration page.
    NFeInteg_DeclImportacaoPedir(Comeca(vCFOP, '3'));

    // 7, 8. Simulated discount, products total and area code.
    const Currency bruto = pQuery.FieldByName("BRUTO").AsCurrency();
    NFeInteg_DescontoSimuladoLer(pPedido, vLoja, vTipoPedido, bruto);
    TmpC_codarea.clear();
    const std::string codArea = Trim(Campo(pQuery, "CODAREA"));
    const bool remessa7 = vTipoPedido == "7" && Em(vCFOP, {"5904", "6904"});
    const bool retorno7 = vTipoPedido == "7" && Em(vCFOP, {"1904", "2904"});
    if (Em(vTipoPedido, {"2", "6", "n", "3"})) {
        c_bruto = NFeInteg_TotalProdutos(pPedido, vLoja, vTipoPedido);
    } else if (vTipoPedido == "1" || vTipoPedido == "B" || remessa7 || vTipoOpr == shell::TTipoK ||
               vTipoOpr == shell::TTipoK_Dev) {
        TmpC_codarea = codArea;
        c_bruto = NFeInteg_TotalProdutos(pPedido, vLoja, vTipoPedido);
    } else if (vTipoPedido == "5" || retorno7) {
        TmpC_codarea = codArea;
        c_bruto = bruto + pQuery.FieldByName("DESCONTOTIPO5").AsCurrency();
    }

    // 9. Sides of the state.
    vUF_Loja = NFeInteg_TextoLimpo(Campo(pQuery, "UFLOJA"));
    vUF_Dest = NFeInteg_TextoLimpo(Campo(pQuery, "UF_CLIE"));
    vDentroDoEstado = vUF_Loja == vUF_Dest;

    EmitenteLer(pQuery);
    DestinatarioLer(pQuery);

    // 10. Nature of operation.
    {
        TNFeIntegNatOpDados d;
        d.TipoOpr = vTipoOpr;
        d.c_bruto = c_bruto;
        d.ModeloPrimeiraRef = Pedi01_PedidoOrigem.RecordCount() ? Trim(Campo(Pedi01_PedidoOrigem, "Modelo")) : "";
        d.PedidoCpf = Campo(pQuery, "CPF");
        d.PedidoNf = Campo(pQuery, "NF");
        d.PedidoObsp1 = Campo(pQuery, "OBSP1");
        d.DestinatarioComCpf = !m_cpfDest.empty();
        TFiltroCfop filtro(vDentroDoEstado, vTipoPedido, vCFOP);
        d.NomeCfop = filtro.Nome(pForm, vCFOP);
        vNatOp = NFeInteg_NaturezaOperacao(vTipoPedido, vCFOP, TmpC_codarea, d);
    }

    // 11, 12. Series and number.
    vSerie = vTipoPedido == "2" ? 1 : StrToIntDef(Trim(vCfg_SerieNFe), 1);
    if (vTipoPedido == "2")
        vNumero = Numero(Campo(pQuery, "NF"));
    else if (vTipoPedido == "1" || vTipoPedido == "B")
        vNumero = Numero(Campo(pQuery, "LKNOTA01_NUMERO"));
    else
        vNumero = Numero(Campo(pQuery, "NUMNOTA"));

    // 13. Exit date: a sale's invoicing date when it is not before the business date.
    vDataSaida = vDataHoje;
    if ((vTipoPedido == "1" || vTipoPedido == "B") && !pQuery.FieldByName("DTA_FATU").IsNull()) {
        const TDateTime fatura = pQuery.FieldByName("DTA_FATU").AsDateTime();
        if (std::floor(fatura) >= std::floor(vDataHoje))
            vDataSaida = std::floor(fatura);
    }

    // 14. Direction.
    if (Em(vTipoPedido, {"2", "5"}) || retorno7 || vTipoOpr == shell::TTipoK_Dev)
        vTpNF = dfe::tnEntrada;
    else if (Em(vTipoPedido, {"B", "1", "3", "6", "n"}) || remessa7 || vTipoOpr == shell::TTipoK)
        vTpNF = dfe::tnSaida;
    else {
        Mensagem(pForm, "Falta definir operação de tipo \"" + vTipoPedido + "\" como entrada ou como saída, verifique!");
        return false;
    }

    // 15. Purpose.
    const std::string refModelo =
        Pedi01_PedidoOrigem.RecordCount() ? Trim(Campo(Pedi01_PedidoOrigem, "Modelo")) : std::string();
    vFinNFe = dfe::fnNormal;
    if ((Em(vTipoPedido, {"6", "n", "5", "3", "2"}) &&
         std::find(cCfopDevolucao.begin(), cCfopDevolucao.end(), vCFOP) != cCfopDevolucao.end()) ||
        retorno7 || (refModelo == "59" && Em(vTipoPedido, {"5", "7"}) && Em(vCFOP, {"1202", "2202"})))
        vFinNFe = dfe::fnDevolucao;

    // 20, 21. Observation and the rate-difference sentence.
    vPedidoOBS = NFeInteg_TextoLimpo(Campo(pQuery, "OBS"));
    const bool isento = m_ieDest == "ISENTO";
    if (!vLojaPar_NFeDiferencialDeAliquota || vDentroDoEstado)
        vDiferencialDeAliquota = false;
    else if (vTipoPedido == "1" && Comeca(vCFOP, '5') && !Trim(Campo(pQuery, "NFCECHAVE")).empty())
        vDiferencialDeAliquota = false;
    else if (!vPessoaJuridica && isento && Em(vCFOP, {"6101", "6102", "6108"}) &&
             (vTipoPedido == "1" || vTipoPedido == "B"))
        vDiferencialDeAliquota = true;
    else
        vDiferencialDeAliquota = vTipoPedido == "1" && vPessoaJuridica && isento;

    // 22.
    return NFeInteg_CabecalhoPreencher(pForm, pACBrNFe, pQuery);
}

void TNFeIntegPedido::EmitenteLer(TIBCQuery& q)
{
    m_emit = dfe::TEmit();
    const std::string uf = NFeInteg_TextoLimpo(Campo(q, "UFLOJA"));
    m_emit.CNPJ = core::LimpaCnpj(Campo(q, "CNPJLOJA"));
    m_emit.IE = NFeInteg_TextoLimpo(core::LimpaInscricaoEstadual(Campo(q, "INSCRLOJA"), uf));
    m_emit.xNome = NFeInteg_TextoLimpo(Campo(q, "RAZAO_SOCIALLOJA"));
    dfe::TEndereco& e = m_emit.enderEmit;
    e.fone = core::LimpaTelefone(Campo(q, "TELEFONELOJA"), false);
    const int cep = Numero(Campo(q, "CEPLOJA"));
    e.CEP = cep > 0 ? core::IntParaStrZeros(cep, 8) : "";
    e.xLgr = NFeInteg_TextoLimpo(Campo(q, "ENDERECOLOJA"));
    e.nro = Campo(q, "NUMEROLOJA");
    e.xBairro = NFeInteg_TextoLimpo(Campo(q, "BAIRROLOJA"));
    e.cMun = Numero(Campo(q, "CODCIDALOJA"));
    e.xMun = NFeInteg_TextoLimpo(Campo(q, "CIDADELOJA"));
    e.UF = uf;
    e.cPais = 1058;
    e.xPais = "BRASIL";
    if (vPar_TpNegAutoEscola || uf == "DF")
        m_emit.IM = Trim(Campo(q, "IMLOJA"));
    dfe::CRT_DeTexto(NFeInteg_LojaCrt(vLoja), m_emit.CRT);
}

void TNFeIntegPedido::DestinatarioLer(TIBCQuery& q)
{
    m_dest = dfe::TDest();
    const std::string cgc = core::LimpaCnpj(Campo(q, "CGC_CLIE"));
    vPessoaJuridica = !cgc.empty();
    m_cnpjDest = vPessoaJuridica ? cgc : "";
    m_cpfDest = vPessoaJuridica ? "" : NFeInteg_TextoLimpo(core::LimpaCpf(Campo(q, "CPF_CLIE")));
    m_ieDest = NFeInteg_TextoLimpo(core::LimpaInscricaoEstadual(Campo(q, "INSCR_CLIE"), Trim(Campo(q, "UF_CLIE"))));
    m_codUfDest = Numero(Campo(q, "CODUF_CLIE"));
    m_dest.xNome = NFeInteg_TextoLimpo(Campo(q, "NOME_CLIE"));
    dfe::TEndereco& e = m_dest.enderDest;
    e.xLgr = NFeInteg_TextoLimpo(Campo(q, "ENDE_CLIE"));
    e.nro = "0";
    e.xBairro = NFeInteg_TextoLimpo(Campo(q, "BAIRRO_CLIE"));
    e.xMun = NFeInteg_TextoLimpo(Campo(q, "CIDA_CLIE"));
    e.CEP = Trim(Campo(q, "CEP_CLIE"));
    e.cMun = Numero(Campo(q, "CODCIDA_CLIE"));
    e.fone = core::LimpaTelefone(Campo(q, "TELE_CLIE"), false);
    // No country (or 0, which no country is) is Brazil.
    const int pais = int(q.FieldByName("PAIS_CLIE").AsFloat());
    e.cPais = pais > 0 ? pais : 1058;
    e.xPais = pais > 0 ? NomePais(pais) : "BRASIL";
    m_dest.email = Trim(Campo(q, "EMAIL")).substr(0, 60);
    const std::string emailLoja = Trim(Campo(q, "EMAILLOJA"));
    if (!emailLoja.empty() && !vLojaMod_UtilizarNFe_Acbr)
        m_dest.email += ";" + emailLoja;

    // 19. A CF-e returned from another state takes the store's address.
    const bool cfe = Pedi01_PedidoOrigem.RecordCount() && Trim(Campo(Pedi01_PedidoOrigem, "Modelo")) == "59";
    if (vTipoPedido == "5" && cfe && vUF_Dest != vUF_Loja) {
        e.CEP = m_emit.enderEmit.CEP;
        e.xLgr = m_emit.enderEmit.xLgr;
        e.nro = m_emit.enderEmit.nro;
        e.xBairro = m_emit.enderEmit.xBairro;
        e.cMun = m_emit.enderEmit.cMun;
        e.xMun = m_emit.enderEmit.xMun;
        e.cPais = 1058;
        e.xPais = "BRASIL";
        vUF_Dest = vUF_Loja;
    }
    e.UF = vUF_Dest;
}

// ---------------------------------------------------------------- the header

bool TNFeIntegPedido::NFeInteg_CabecalhoPreencher(TForm* pForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery)
{
    // The document being built is the only one of the list.
    pACBrNFe.NotasFiscais.Clear();
    dfe::TNFe& nfe = pACBrNFe.NotasFiscais.Add().NFe;
    dfe::TIde& ide = nfe.ide;
    const std::string pedido = Campo(pQuery, "PEDIDO");
    const std::string tipo = vTipoPedido;
    const std::string cfopPedido = vCFOP;
    const std::string nfceChave = Trim(Campo(pQuery, "NFCECHAVE"));
    const bool venda = tipo == "1" || tipo == "B";

    // 1, 2, 3.
    ide.cNF = Numero(pedido.size() > 2 ? pedido.substr(2, 8) : "");
    ide.natOp = vNatOp;
    ide.modelo = dfe::moNFe;
    ide.serie = vSerie;
    ide.nNF = vNumero;
    const TDateTime hora = Time();
    ide.dhEmi = std::floor(vDataHoje) + hora;
    ide.dhSaiEnt = 0;
    if (TmpC_codarea != "999" && tipo != "6" && tipo != "n")
        ide.dhSaiEnt = vDataSaida + hora;
    else if (NFeMensagens().Confirmacao(pForm, "Deseja colocar data/hora da saída na NFe?", core::TCaixa{330, 220}))
        ide.dhSaiEnt = vDataSaida + hora;

    // 4, 5.
    ide.tpNF = vTpNF;
    if (vUF_Loja == vUF_Dest || (tipo == "1" && Comeca(cfopPedido, '5') && !nfceChave.empty()))
        ide.idDest = dfe::doInterna;
    else if (Comeca(cfopPedido, '3') || Comeca(cfopPedido, '7'))
        ide.idDest = dfe::doExterior;
    else
        ide.idDest = dfe::doInterestadual;

    // 6. Contingency on security form: the order's own date.
    if (vCfg_NFeGeral_FormaEmis == 0)
        ide.tpEmis = dfe::teNormal;
    else if (vCfg_NFeGeral_FormaEmis == 1) {
        ide.tpEmis = dfe::teContingencia;
        ide.dhEmi = std::floor(pQuery.FieldByName("DATA").AsDateTime()) + hora;
        ide.dhCont = ide.dhEmi;
        ide.xJust = "Sem acesso a internet";
    }

    // 7, 8.
    ide.tpAmb = vCfg_NFeWebServ_TpAmb == 0 ? dfe::taProducao : dfe::taHomologacao;
    const int loja = estado::Loja_Indice(vLoja);
    ide.cUF = loja > 0 ? Numero(vLoja01_COD_UF[size_t(loja)]) : 0;
    if (ide.cUF == 0)
        ide.cUF = Numero(Campo(pQuery, "CODUFLOJA"));
    ide.cMunFG = Numero(Campo(pQuery, "CODCIDALOJA"));

    // 9. A sale that had an NFC-e or a fiscal coupon.
    ide.NFref.clear();
    const int coo = Numero(Campo(pQuery, "NF"));
    if (venda && (!nfceChave.empty() || coo != 0)) {
        dfe::TNFref r;
        if (!nfceChave.empty())
            r.refNFe = nfceChave;
        else
            r.refECF = {"2D", 1, coo};
        ide.NFref.push_back(r);
    }

    // 10. Returns reference their documents.
    ide.finNFe = vFinNFe;
    if (vFinNFe == dfe::fnDevolucao && Pedi01_PedidoOrigem.RecordCount() > 0 &&
        Trim(Campo(Pedi01_PedidoOrigem, "Modelo")) != "59") {
        for (Pedi01_PedidoOrigem.First(); !Pedi01_PedidoOrigem.Eof(); Pedi01_PedidoOrigem.Next()) {
            dfe::TNFref r;
            const std::string chave = Trim(Campo(Pedi01_PedidoOrigem, "Nfe_Chave"));
            const std::string modelo = Trim(Campo(Pedi01_PedidoOrigem, "Modelo"));
            if (!chave.empty())
                r.refNFe = chave;
            else if (modelo != "01")
                r.refECF = {"2D", 1, Numero(Campo(Pedi01_PedidoOrigem, "Nf"))};
            else {
                r.refNF.cUF = m_codUfDest;
                r.refNF.AAMM = AnoMes(Pedi01_PedidoOrigem.FieldByName("Emissao").AsDateTime());
                r.refNF.CNPJ = !m_cnpjDest.empty() ? m_cnpjDest : m_cpfDest;
                r.refNF.mod = StrToIntDef(modelo, 1);
                r.refNF.serie = StrToIntDef(Trim(Campo(Pedi01_PedidoOrigem, "Serie")), 1);
                r.refNF.nNF = Numero(Campo(Pedi01_PedidoOrigem, "Numero"));
            }
            ide.NFref.push_back(r);
        }
        Pedi01_PedidoOrigem.First();
    }

    // 11, 12. Without a state registration the recipient is a final consumer who does not contribute.
    ide.tpImp = dfe::tiRetrato;
    ide.procEmi = dfe::peAplicativoContribuinte;
    ide.verProc = "201";
    const bool exterior = Comeca(cfopPedido, '3') || Comeca(cfopPedido, '7');
    const bool semIE = m_ieDest.empty() && !exterior;
    ide.indFinal = m_ieDest == "ISENTO" || semIE ? dfe::cfConsumidorFinal : dfe::cfNao;
    ide.indPres = vUF_Loja == vUF_Dest ? dfe::pcPresencial : dfe::pcOutros;

    // 13, 14.
    nfe.Emit = m_emit;
    nfe.dest = m_dest;
    if (!exterior) {
        nfe.dest.CNPJ = m_cnpjDest;
        nfe.dest.CPF = m_cnpjDest.empty() ? m_cpfDest : "";
    }
    if (exterior || m_ieDest == "ISENTO" || semIE)
        nfe.dest.indIEDest = dfe::inNaoContribuinte;
    else {
        nfe.dest.indIEDest = dfe::inContribuinte;
        nfe.dest.IE = m_ieDest;
    }
    nfe.dest.ISUF.clear();
    nfe.dest.enderDest.xCpl.clear();

    // 15. Bahia's tax authority receives the XML of every document of its stores.
    nfe.autXML.clear();
    if (vUF_Loja == "BA")
        nfe.autXML.push_back({"13937073000156", ""});
    return true;
}

} // namespace nfe
