// uDmMasterProd01Qtda01.cpp
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace cadastros {

TDmMasterProd01Qtda01* DmMasterProd01Qtda01 = nullptr;

namespace {

// Empties the list and appends the rows, each value to the field of its position; an empty row is the blank choice.
void Preencher(TClientDataSet& cds, std::initializer_list<std::initializer_list<TValor>> linhas)
{
    core::Cds_Abrir(cds, true);
    for (const auto& linha : linhas) {
        cds.Append();
        int i = 0;
        for (const TValor& v : linha)
            cds.Fields(i++).Value(v);
        if (linha.size() == 0)
            for (int k = 0; k < cds.FieldCount(); ++k)
                if (cds.Fields(k).DataType() == ftString)
                    cds.Fields(k).AsString("");
        cds.Post();
    }
}

void Ordenar(TClientDataSet& cds, const std::string& campos)
{
    cds.IndexFieldNames(campos);
    cds.First();
}

// The stock column of each store number, the only names that reach the stock select.
const std::array<std::string, 60>& ColunasEstoqueLoja()
{
    static const std::array<std::string, 60> colunas = [] {
        std::array<std::string, 60> c;
        for (size_t i = 0; i < c.size(); ++i)
            c[i] = "qTmp.loja" + std::to_string(i + 1);
        return c;
    }();
    return colunas;
}

// The column of a store code "1" to "60" (leading zeros and blanks allowed); null for anything else.
const std::string* ColunaEstoqueLoja(const std::string& codLoja)
{
    const int numero = Qtda01_NumeroLoja(codLoja);
    return numero ? &ColunasEstoqueLoja()[size_t(numero - 1)] : nullptr;
}

} // namespace

TDmMasterProd01Qtda01::TDmMasterProd01Qtda01(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmMasterProd01Qtda01");
    const std::pair<TClientDataSet*, const char*> nomes[] = {
        {&CdsProd01_UN, "CdsProd01_UN"},
        {&cdsProd01_UnFarm, "cdsProd01_UnFarm"},
        {&cdsProd01_Receituario, "cdsProd01_Receituario"},
        {&cdsProd01_UsoMedicamento, "cdsProd01_UsoMedicamento"},
        {&cdsProd01_Conselho, "cdsProd01_Conselho"},
        {&cdsProd01_ClasseTerapeutica, "cdsProd01_ClasseTerapeutica"},
        {&cdsProd01_UsoProlongado, "cdsProd01_UsoProlongado"},
        {&cdsProd01_TabPreco, "cdsProd01_TabPreco"}};
    for (const auto& [cds, nome] : nomes)
        cds->Name(nome);
    CdsProd01_UN.CriarComCampos(
        {{"UN", ftString, 1}, {"DESCR", ftString, 20}, {"DESCR_ABREV", ftString, 8}});
    cdsProd01_UnFarm.CriarComCampos(
        {{"Id", ftSmallint}, {"Descr", ftString, 20}, {"UnRef", ftString, 1}});
    cdsProd01_Receituario.CriarComCampos(
        {{"Id", ftSmallint}, {"Tipo", ftString, 2}, {"Descricao", ftString, 80}});
    cdsProd01_UsoMedicamento.CriarComCampos({{"Id", ftSmallint}, {"Descricao", ftString, 80}});
    cdsProd01_Conselho.CriarComCampos(
        {{"Sigla", ftString, 5}, {"Nome", ftString, 80}, {"Ordem", ftSmallint}});
    cdsProd01_ClasseTerapeutica.CriarComCampos({{"Id", ftInteger}, {"Nome", ftString, 60}});
    cdsProd01_UsoProlongado.CriarComCampos({{"Id", ftString, 1}, {"Nome", ftString, 60}});
    cdsProd01_TabPreco.CriarComCampos({{"Id", ftInteger}, {"Nome", ftString, 80},
                                       {"Ativo", ftString, 1}, {"CodUsr", ftInteger}});
    dsProd01_UN.DataSet(&CdsProd01_UN);
    dsProd01_UnFarm.DataSet(&cdsProd01_UnFarm);
    dsProd01_Receituario.DataSet(&cdsProd01_Receituario);
    dsProd01_UsoMedicamento.DataSet(&cdsProd01_UsoMedicamento);
    dsProd01_Conselho.DataSet(&cdsProd01_Conselho);
    dsProd01_ClasseTerapeutica.DataSet(&cdsProd01_ClasseTerapeutica);
    dsProd01_UsoProlongado.DataSet(&cdsProd01_UsoProlongado);
    dsProd01_TabPreco.DataSet(&cdsProd01_TabPreco);

    CdsConsultaProd01.Name("CdsConsultaProd01");
    CdsConsultaProd01.CriarComCampos(
        {{"lkQtReceita", ftInteger}, {"CODPROD", ftString, 5}, {"NUMERO", ftString, 3}, {"DESCR", ftString, 50},
         {"REFE", ftString, 15}, {"lkProd01Cor_Nome", ftString, 80}, {"lkProd01Colecao_Nome", ftString, 80},
         {"Ncm", ftString, 8}, {"Cest", ftString, 7}, {"SIT_TRIB", ftString, 4}, {"PRODICM", ftFloat},
         {"ICMI", ftFloat}, {"PRODIPI", ftFloat}, {"PRODPIS", ftFloat}, {"PRODOUTRO", ftFloat}, {"CRED_ICM", ftFloat},
         {"PERCUSTO", ftFloat}, {"Lucro", ftFloat}, {"Custo", ftFloat}, {"Medio", ftFloat}, {"Venda", ftFloat},
         {"Promocao", ftFloat}, {"IniProm", ftDateTime}, {"FimProm", ftDateTime}, {"ATIVO", ftString, 40},
         {"ESTOQUE", ftFloat}, {"lkQtda01_Total", ftFloat}, {"lkQtda01_CodBarra", ftString, 20},
         {"Dteca", ftString, 40}, {"ControlarLote", ftString, 1}, {"Icm_Recucao", ftString, 20},
         {"cProdANVISA", ftString, 13}});
    CdsConsultaProd01.FieldByName("lkProd01Cor_Nome").DisplayLabel("Cor");
    CdsConsultaProd01.BeforePost = [](TDataSet& d) {
        TField& receita = d.FieldByName("lkQtReceita");
        receita.AsInteger(receita.AsInteger());
    };
    CdsConsultaProd01CodBarra.Name("CdsConsultaProd01CodBarra");
    CdsConsultaProd01CodBarra.CriarComCampos(
        {{"CODPROD", ftString, 5}, {"NUMERO", ftString, 3}, {"CODBARRA", ftString, 20}});
    QryConsultaProd01.Name("QryConsultaProd01");
    QryConsultaProd01.SQL("SELECT q.codprod, q.numero, p.REFE,  p.DESCR, p.ICM_RECUCAO, p.INIPROM,  p.FIMPROM, \r\n"
                          "        p.PRODICM, p.ICMI, p.PRODIPI, p.PRODPIS, p.MEDIO, PRODOUTRO, CRED_ICM, PERCUSTO, \r\n"
                          "        p.PROMOCAO,  p.VENDA,  p.CUSTO, p.dtece as ativo, \r\n"
                          "        Loja1 as estoque, q.Total as lkQtda01_Total \r\n"
                          " FROM   Prod01 p \r\n"
                          "       inner join Qtda01 q on q.codprod=p.codprod");
    if (shell::DMMaster)
        QryConsultaProd01.Connection(&shell::DMMaster->IBServer);
}

TDmMasterProd01Qtda01::~TDmMasterProd01Qtda01()
{
    if (DmMasterProd01Qtda01 == this)
        DmMasterProd01Qtda01 = nullptr;
}

// ---- fixed lists

void TDmMasterProd01Qtda01::AbrirCdsProd01_Un()
{
    Preencher(CdsProd01_UN, {{"0", "KG", "KG"},         {"1", "PECA", "PC"},       {"2", "UNIDADE", "UN"},
                             {"3", "CONJUNTO", "CJ"},   {"4", "DUZIA", "DZ"},      {"5", "PAR", "PR"},
                             {"6", "CAIXA", "CX"},      {"7", "FARDO", "FD"},      {"8", "METRO", "MT"},
                             {"9", "PACTE", "PT"},      {"A", "LITRO", "LT"},      {"B", "CENTRO", "CN"},
                             {"C", "MILHEIRO", "ML"},   {"D", "METRO ²", "M2"},    {"E", "METRO ³", "M3"},
                             {"F", "JOGO", "JG"},       {"G", "KIT", "KT"},        {"H", "BLOCO", "BC"},
                             {"I", "MT LINEAR", "ML"}});
    Ordenar(CdsProd01_UN, "DESCR");
}

void TDmMasterProd01Qtda01::AbrirCdsProd01_UnFarm()
{
    Preencher(cdsProd01_UnFarm, {{1, "CAIXA", "6"}, {2, "FRASCO", "2"}});
    Ordenar(cdsProd01_UnFarm, "Descr");
}

void TDmMasterProd01Qtda01::AbrirCdsProd01_Receituario()
{
    Preencher(cdsProd01_Receituario, {{},
                                      {1, "1", "Receita Branca"},
                                      {2, "2", "Notificação Azul"},
                                      {3, "3", "Notificação Branca"},
                                      {4, "4", "Notificação Amarela"},
                                      {5, "5", "Receita Antimicrobiano"}});
    cdsProd01_Receituario.First();
}

void TDmMasterProd01Qtda01::AbrirCdsProd01_UsoMedicamento()
{
    Preencher(cdsProd01_UsoMedicamento, {{}, {1, "Humano"}, {2, "Veterinario"}});
    cdsProd01_UsoMedicamento.First();
}

void TDmMasterProd01Qtda01::AbrircdsProd01_Conselho()
{
    Preencher(cdsProd01_Conselho, {{"CRM", "Conselho Regional de Medicina", 0},
                                   {"CRMV", "Conselho Regional de Medicina Veterinária", 1},
                                   {"CRO", "Conselho Regional de Odontologia", 2},
                                   {"COREN", "Conselho Regional de Enfermagem", 3},
                                   {"CRF", "Conselho Regional de Farmácia", 4},
                                   {"RMS", "Programa Mais Medicos - Registro Ministério da Saúde", 5}});
    Ordenar(cdsProd01_Conselho, "Ordem");
}

void TDmMasterProd01Qtda01::AbrircdsProd01_ClasseTerapeutica()
{
    Preencher(cdsProd01_ClasseTerapeutica, {{1, "Antimicrobiano"}, {2, "Sujeito a controle Especial"}});
    Ordenar(cdsProd01_ClasseTerapeutica, "Id");
}

void TDmMasterProd01Qtda01::AbrircdsProd01_UsoProlongado()
{
    Preencher(cdsProd01_UsoProlongado, {{"S", "Uso prolongado"}, {"N", "Uso não prolongado"}, {}});
    cdsProd01_UsoProlongado.First();
}

// ---- unit locators

namespace {

bool LocalizaUn(TDmMasterProd01Qtda01& dm, const char* campo, const std::string& valor)
{
    if (!dm.CdsProd01_UN.Active() || dm.CdsProd01_UN.IsEmpty())
        dm.AbrirCdsProd01_Un();
    return dm.CdsProd01_UN.Locate(campo, TValor(valor), loCaseInsensitive | loPartialKey);
}

} // namespace

bool TDmMasterProd01Qtda01::LocalizaCdsPROD01_UnPorUN(const std::string& pUn)
{
    return LocalizaUn(*this, "UN", pUn);
}

bool TDmMasterProd01Qtda01::LocalizaCdsProd01Un_DescrToUn(const std::string& pUnDescr)
{
    return LocalizaUn(*this, "DESCR", pUnDescr);
}

bool TDmMasterProd01Qtda01::LocalizaCdsProd01Un_DescrAbrevToUn(const std::string& pUnDescrAbrev)
{
    return LocalizaUn(*this, "DESCR_ABREV", pUnDescrAbrev);
}

// ---- price tables

bool TDmMasterProd01Qtda01::AbrirProd01_TabPrecoId(TClientDataSet& pCdsDest, int pIdTab,
                                                   const TDynamicStatusAIE& pStatus)
{
    core::Cds_Abrir(pCdsDest, true);
    std::unique_ptr<TIBCQuery> qry;
    if (!shell::DMMaster || !core::Sql_QueryCriar(shell::DMMaster->IBServer, qry))
        return false;

    core::TDynamicStringArray presentes;
    for (const auto& [status, letra] : {std::pair{TStAtivo, "A"}, {TStInativo, "I"}, {TStExcluido, "E"}})
        if (std::find(pStatus.begin(), pStatus.end(), status) != pStatus.end())
            presentes.push_back(letra);
    const std::string letras = core::Sql_TextoLista(presentes);

    std::string sql = "select ptp.Id, ptp.Nome, ptp.Ativo, ptp.CodUsr\r\n"
                      "from Prod01_TabPreco ptp\r\n"
                      "where (1=1)\r\n";
    if (pIdTab != -1)
        sql += "  and (ptp.Id=" + std::to_string(pIdTab) + ")\r\n";
    if (!letras.empty())
        sql += "  and (ptp.Ativo in (" + letras + ") )\r\n";
    sql += "order by ptp.Nome, ptp.Id";

    if (!core::Sql_Abrir(*qry, sql))
        return false;
    if (!qry->IsEmpty())
        core::Cds_CarregarQuery(*qry, pCdsDest, false);
    return true;
}

bool TDmMasterProd01Qtda01::AbrirProd01_TabPreco(TClientDataSet& pCdsDest, const TDynamicStatusAIE& pStatus)
{
    return AbrirProd01_TabPrecoId(pCdsDest, -1, pStatus);
}

// ---- product rules

std::string TDmMasterProd01Qtda01::EcfProd01Descri(const std::string& pProd01Descri)
{
    const bool soNumeros = std::all_of(pProd01Descri.begin(), pProd01Descri.end(),
                                       [](unsigned char c) { return c == ' ' || std::isdigit(c); });
    if (!soNumeros)
        return pProd01Descri;
    return (pProd01Descri.empty() ? std::string() : pProd01Descri.substr(0, pProd01Descri.size() - 1)) + "S";
}

bool TDmMasterProd01Qtda01::ExisteProd01SemNcmPorPedido(TIBCQuery& pIBCQuery, const std::string& pPedido,
                                                        bool pMostrarErro)
{
    core::TCursorEspera cursor;
    const std::string sql = " select m.codprod, pr.ncm \r\n"
                            " from movi01 m \r\n"
                            "      inner join prod01 pr on pr.codprod=m.codprod \r\n"
                            " where (pr.ncm is null) and not (m.tipo in ('E', 'N', 'Q', 'R', 'S', 'T', 'U', "
                            "'V', 'W', 'X', 'Y', 'Z')) \r\n"
                            "   and m.pedido=:PEDIDO \r\n"
                            " group by m.codprod, pr.ncm \r\n"
                            " order by m.codprod ";
    // Longer than MOVI01.PEDIDO: no such order (bound, it would not fit the column's parameter).
    constexpr size_t cPedidoTamanho = 10;
    if (pPedido.size() > cPedidoTamanho)
        return false;
    if (!core::Sql_Abrir(pIBCQuery, sql, {{"PEDIDO", TValor(pPedido)}}) || pIBCQuery.IsEmpty())
        return false;
    if (pMostrarErro) {
        std::string produtos;
        for (pIBCQuery.First(); !pIBCQuery.Eof(); pIBCQuery.Next())
            produtos += (produtos.empty() ? "" : ", ") + pIBCQuery.FieldByName("codprod").AsString();
        pIBCQuery.First();
        core::Msg_Erro("Deve preencher o NCM dos produtos seguir: \r\n\r\n" + produtos, core::cCaixaPadrao);
    }
    return true;
}

std::string Prod01_StatusToStr(const std::string& pStatus)
{
    for (const auto& [letra, texto] :
         {std::pair{"A", "Ativo"}, {"I", "Inativo"}, {"F", "Fora de linha"}, {"E", "Apagado"}})
        if (pStatus == letra)
            return texto;
    return "?";
}

// ---- stock SQL

std::string Qtda01EstoqueQtCasas_Arredondar(const std::string& pFieldEstoque)
{
    return "Trunc(" + pFieldEstoque + ", " + std::to_string(shell::vPar_Qtda01EstoqueQtCasas) + ")";
}

std::string Qtda01_SqlEstoquePorLoja(TDataSet& pCdsLoja, int pIdentacao, bool pMultiLinha)
{
    const std::string I(size_t(std::max(pIdentacao, 0)), ' ');
    const std::string J = I + std::string(6, ' ');
    const std::string B = pMultiLinha ? "\r\n" : "";
    std::string caso;
    core::TDynamicStringArray lojas;
    for (pCdsLoja.Last(); !pCdsLoja.Bof(); pCdsLoja.Prior()) {
        const std::string codLoja = pCdsLoja.FieldByName("CODLOJA").AsString();
        const std::string* coluna = ColunaEstoqueLoja(codLoja);
        if (coluna) {
            const std::string P = pMultiLinha ? J + std::string(size_t(pCdsLoja.RecNo()), ' ') : " ";
            const std::string anterior = caso.empty() ? P + "  0" : caso;
            caso = P + "Case when l.CodLoja=" + core::Sql_Texto(codLoja) + " then " + *coluna + " else" + B +
                   anterior + B + P + "end";
            lojas.push_back(codLoja);
        }
    }
    if (caso.empty())
        caso = " 0";
    return I + "select qTmp.CodProd, qTmp.Numero, qTmp.CodBarra, l.CodLoja as Loja,\r\n" + (pMultiLinha ? "" : J) +
           caso + "  as EstoqueAtual\r\n" + I + "from Qtda01 qTmp, Loja01 l\r\n" + I +
           (lojas.empty() ? "where (1=0)" : "where (l.CodLoja in (" + core::Sql_TextoLista(lojas) + "))");
}

bool Etiqueta_UsaTelaNova()
{
    for (const char* perfil :
         {"QZX", "QEZ", "KWQ", "XW ", "XW.", "VQZ", "ZGQ", "-JX", "GKQ", "ZWJ", "QUV", "QGX", "XHQ"})
        if (shell::Empresa_Perfil(perfil))
            return false;
    if (shell::Empresa_Perfil("ZKX") && shell::vEmpresa.find("ZOFRE") != std::string::npos)
        return false;
    return !shell::vEmpresa.starts_with("ZIVRA");
}

// ---- barcode lookups

namespace {

const char* const cSqlQtda01CodBarra = "select q.CodProd, q.Numero, q.CodBarra, 1 as QtEmb\r\n"
                                       "from Qtda01 q\r\n"
                                       "where q.CodBarra";
const char* const cSqlDevi01CodBarra = "select d.CodProd, d.CodClie as Numero, d.Defeito as CodBarra, d.QtEmb\r\n"
                                       "from Devi01 d\r\n"
                                       "where d.Defeito";

// Opened with at least one row.
bool AbrirComLinhas(TIBCQuery& pQuery, const std::string& pSql, const core::TSqlParametros& pParametros)
{
    return core::Sql_Abrir(pQuery, pSql, pParametros) && !pQuery.IsEmpty();
}

} // namespace

void TDmMasterProd01Qtda01::EanConvertParaConsA(const std::string& pCodBarra,
                                                core::TDynamicStringArray& pRetornoCodBarra)
{
    pRetornoCodBarra.clear();
    if (pCodBarra.empty())
        return;
    // Positions count characters: a typed text with accents is cut between characters, never inside one.
    const int n = core::TextoTamanho(pCodBarra);
    if (shell::Empresa_Perfil("WJQ")) {
        if (n == 14) {
            pRetornoCodBarra = {core::TextoCopia(pCodBarra, 1, 8), pCodBarra};
            return;
        }
        if (n == 12) {
            pRetornoCodBarra = {core::TextoCopia(pCodBarra, 1, 8), core::TextoCopia(pCodBarra, 1, 7), pCodBarra};
            return;
        }
        if (n == 10) {
            pRetornoCodBarra = {core::TextoCopia(pCodBarra, 1, 6), pCodBarra};
            return;
        }
    }
    if (n == 16)
        pRetornoCodBarra.push_back(core::TextoCopia(pCodBarra, 9, 6));
    else if (n == 15 || n >= 17)
        pRetornoCodBarra.push_back(core::TextoCopia(pCodBarra, 3, 12));
    else if (shell::Empresa_Perfil("KWZ") && n == 12 && !pCodBarra.starts_with("00"))
        pRetornoCodBarra.push_back("0" + core::TextoCopia(pCodBarra, 1, 11));
    else if (n == 11 && shell::vEmpresa.starts_with("ZK"))
        pRetornoCodBarra.push_back(core::TextoCopia(pCodBarra, 1, 6));
    else
        pRetornoCodBarra.push_back(pCodBarra);
}

std::string TDmMasterProd01Qtda01::EanConvertParaConsArrayToSql(const core::TDynamicStringArray& pListCodBarra)
{
    return core::Sql_TextoLista(pListCodBarra);
}

void TDmMasterProd01Qtda01::EanConvertParaConsToSql(const std::string& pCodBarra, std::string& pRetornoCodBarra,
                                                    int& pRetornoCodBarraQt)
{
    core::TDynamicStringArray formas;
    EanConvertParaConsA(pCodBarra, formas);
    pRetornoCodBarraQt = int(formas.size());
    pRetornoCodBarra = EanConvertParaConsArrayToSql(formas);
}

bool TDmMasterProd01Qtda01::CdsCodBarraLocate(TDataSet& pCdsLista, const std::string& pCodigo)
{
    const int n = core::TextoTamanho(pCodigo);
    if (n < 8 && !(n == 6 && shell::vEmpresa.starts_with("XW")))
        return false;
    core::TDynamicStringArray formas;
    if (shell::Empresa_Perfil("ZK "))
        formas = Ean_FormasEncurtadas(pCodigo);
    else
        EanConvertParaConsA(pCodigo, formas);
    for (const std::string& forma : formas) {
        if (pCdsLista.Locate("CODBARRA", TValor(forma))) {
            vCodProd = pCdsLista.FieldByName("CodProd").AsString();
            vNumero = pCdsLista.FieldByName("Numero").AsString();
            return true;
        }
    }
    return false;
}

bool TDmMasterProd01Qtda01::ConsultaCodigoBarras(TIBCQuery& pQuery, const std::string& pCodigo, bool pBarras)
{
    const int n = core::TextoTamanho(pCodigo);
    const bool consulta = (pBarras && n == 8) || n > 8 || (n == 6 && shell::vEmpresa.starts_with("XW")) ||
                          (n == 6 && shell::Empresa_Perfil("WGX")) || (n < 8 && shell::Empresa_Perfil("QAX"));
    if (!consulta || pCodigo.empty())
        return false;
    bool achou = false;
    if (!shell::Empresa_Perfil("ZK ")) {
        core::TDynamicStringArray formas;
        EanConvertParaConsA(pCodigo, formas);
        core::TSqlParametros parametros;
        const std::string lista = Ean_ListaParametros(formas, "C", parametros);
        achou = AbrirComLinhas(pQuery, cSqlQtda01CodBarra + lista, parametros) ||
                AbrirComLinhas(pQuery, cSqlDevi01CodBarra + lista, parametros);
    } else {
        for (const std::string& forma : Ean_FormasEncurtadas(pCodigo)) {
            core::TSqlParametros parametros;
            const std::string igual = Ean_ListaParametros({forma}, "C", parametros);
            achou = AbrirComLinhas(pQuery, cSqlQtda01CodBarra + igual, parametros) ||
                    AbrirComLinhas(pQuery, cSqlDevi01CodBarra + igual, parametros);
            if (achou)
                break;
        }
    }
    if (achou) {
        pQuery.First();
        vCodProd = pQuery.FieldByName("CodProd").AsString();
        vNumero = pQuery.FieldByName("Numero").AsString();
    }
    return achou;
}

// ---- lookup with consultation tables

namespace {

// Where the barcode conditions go: a join condition on QTDA01 or the join of DEVI01.
const char* const cLugarCodBarra = "@CodBarra@";

std::string SqlConsultaProd01(const std::string& pColunaLoja)
{
    const bool receita = shell::vPar_Prod01UsarControleDeComposicao;
    std::string sql = std::string("select\r\n") +
                      (receita ? "coalesce(r.QtReceita, 0) as lkQtReceita," : "0 as lkQtReceita,") + "\r\n" +
                      "       q.codprod, q.numero, p.REFE,  p.DESCR, p.cProdANVISA, p.Ncm, pn.Cest, "
                      "coalesce(p.Icm_Recucao,0) as Icm_Recucao, p.SIT_TRIB, \r\n"
                      "       pc.Nome_Cor as lkProd01Cor_Nome,\r\n"
                      "       PrC.Descr   as lkProd01Colecao_Nome,\r\n"
                      "       p.PRODICM, p.ICMI, p.PRODIPI, p.PRODPIS, p.MEDIO, PRODOUTRO, CRED_ICM, PERCUSTO,\r\n"
                      "       p.Promocao, p.IniProm, p.FimProm,\r\n"
                      "       p.Lucro, p.Custo, p.Venda, p.Dtece as Ativo, Dteca, ControlarLote,\r\n"
                      "       q." + pColunaLoja + " as estoque, q.Total as lkQtda01_Total, q.CodBarra as lkQtda01_CodBarra\r\n"
                      "from   Prod01 p\r\n"
                      "       inner join Qtda01 q      on (q.codprod =p.codprod)\r\n" +
                      cLugarCodBarra + "\r\n"
                      "       left  join prod01_ncm pn on (pn.Ncm     =p.Ncm      )\r\n"
                      "       left  join Prod01_Cor pc on (pc.Cod_Cor =p.Cod_Cor  )\r\n"
                      "       left  join Prod01_Colecao PrC on (PrC.Id=p.ColecaoId)\r\n";
    if (receita)
        sql += "     left  join (select r0.CodProd, r0.numero,  Count(*) as QtReceita\r\n"
               "                 from Receita r0\r\n"
               "                 group by r0.CodProd, r0.numero) r on (r.CodProd=q.CodProd) and (r.Numero=q.Numero)\r\n";
    return sql;
}

std::string Colocar(const std::string& pSql, const std::string& pTexto)
{
    std::string sql = pSql;
    const size_t i = sql.find(cLugarCodBarra);
    // The place and its line break go when nothing takes it.
    sql.replace(i, std::string(cLugarCodBarra).size() + (pTexto.empty() ? 2 : 0), pTexto);
    return sql;
}

void MsgNaoCadastrado(bool pDuasLinhas)
{
    if (pDuasLinhas)
        core::Msg_Informacao("Produto/Grade não Cadastrado ou Inativo,\r\nverifique!", core::cCaixaEstreita);
    else
        core::Msg_Informacao("Produto/Grade não Cadastrado ou Inativo, verifique!", core::cCaixaPadrao);
}

} // namespace

std::string ConsultaProd01_Codigo(const std::string& pCodBarra, bool& pBarras)
{
    std::string codigo = core::ZerosEsquerda(pCodBarra, 5);
    if (core::TextoTamanho(codigo) == 5 && shell::vEmpresa.starts_with("QEZO"))
        codigo += "001";
    if (shell::vPar_GRADE_UNICA && core::TextoTamanho(codigo) <= 5)
        codigo += "001";
    const int n = core::TextoTamanho(codigo);
    pBarras = n != 8 && n != 5;
    // The weight or price of a scale label is not read here: only its product.
    if (!shell::Empresa_Perfil("YQZ") && n == 13 && codigo.starts_with("2")) {
        codigo = core::ZerosEsquerda(Trim(core::TextoCopia(codigo, 2, 4)), 5) + "001";
        pBarras = false;
    }
    return codigo;
}

bool TDmMasterProd01Qtda01::ConsultaProd01CodBarra(TIBCQuery& pQuery, const std::string& pCodBarra,
                                                   const std::string&, const std::string& pLoja,
                                                   bool pConsSomenteAtivo, bool pConsSomenteForaDeLinha)
{
    // Only a store of the installation names a stock column.
    const std::string& coluna = Qtda01_ColunaLoja(Qtda01_NumeroLoja(pLoja));
    if (coluna.empty()) {
        core::Msg_Informacao("Código de loja inválido \"" + pLoja + "\" (deve ser de 1 a " +
                                 std::to_string(cQtda01Lojas) + ")!",
                             core::cCaixaPadrao);
        return false;
    }
    if (!pQuery.Connection() && shell::DMMaster)
        pQuery.Connection(&shell::DMMaster->IBServer);
    bool barras = false;
    const std::string codigo = ConsultaProd01_Codigo(pCodBarra, barras);
    core::Cds_Abrir(CdsConsultaProd01, true);
    core::Cds_Abrir(CdsConsultaProd01CodBarra, true);
    core::TDynamicStringArray formas;
    EanConvertParaConsA(codigo, formas);
    const std::string sql = SqlConsultaProd01(coluna);

    if (!barras) {
        const std::string produto = core::TextoCopia(codigo, 1, 5);
        std::string grade = core::TextoTamanho(codigo) == 8 ? core::TextoCopia(codigo, 6, 3) : std::string();
        for (;;) {
            core::TSqlParametros p{{"CODPROD", TValor(produto)}};
            std::string texto = Colocar(sql, "") +
                                "where (1=1)\r\n"
                                "   and not(p.CodProd in ( 'VALES' ) )\r\n"
                                "  and (q.codprod = :CODPROD)\r\n";
            if (!grade.empty()) {
                texto += "  and (q.numero=:NUMERO)\r\n";
                p.push_back({"NUMERO", TValor(grade)});
            }
            if (!core::Sql_Abrir(pQuery, texto, p))
                return false;
            if (!pQuery.IsEmpty())
                break;
            // A grade "001" not kept may be the product's "00U"; anything else may still be a barcode.
            if (grade == "001") {
                grade = "00U";
                continue;
            }
            barras = true;
            break;
        }
    }
    if (barras) {
        core::TSqlParametros p;
        const std::string lista = Ean_ListaParametros(formas, "C", p);
        const std::string a = Colocar(sql, "               and q.codbarra" + lista);
        const std::string b =
            Colocar(sql, "       inner join devi01 d on d.codprod=q.codprod and d.CODCLIE=q.numero and DEFEITO" + lista);
        const bool kzq = shell::Empresa_Perfil("KZQ");
        for (const std::string* texto : {kzq ? &b : &a, kzq ? &a : &b}) {
            if (!core::Sql_Abrir(pQuery, *texto, p))
                return false;
            if (!pQuery.IsEmpty())
                break;
        }
    }

    pQuery.First();
    const std::string status = pQuery.IsEmpty() ? std::string() : pQuery.FieldByName("Ativo").AsString();
    const bool aceito = (pConsSomenteAtivo && status == "A") || (pConsSomenteForaDeLinha && status == "F") ||
                        (!pConsSomenteAtivo && !pConsSomenteForaDeLinha);
    if (pQuery.IsEmpty() || !aceito) {
        MsgNaoCadastrado(true);
        return false;
    }
    vCodProd = pQuery.FieldByName("codprod").AsString();
    vNumero = pQuery.RecordCount() == 1 || barras ? pQuery.FieldByName("numero").AsString() : std::string();
    if (barras && !CdsConsultaProd01CodBarra.Locate("CODBARRA", TValor(codigo))) {
        CdsConsultaProd01CodBarra.Append();
        CdsConsultaProd01CodBarra.FieldByName("CODPROD").AsString(vCodProd);
        CdsConsultaProd01CodBarra.FieldByName("NUMERO").AsString(vNumero);
        CdsConsultaProd01CodBarra.FieldByName("CODBARRA").AsString(codigo);
        CdsConsultaProd01CodBarra.Post();
    }
    std::string ultimoAtivo;
    const auto acrescentar = [&](const std::string& codprod, const std::string& numero) {
        TClientDataSet& c = CdsConsultaProd01;
        if (c.Locate("CODPROD;NUMERO", {TValor(codprod), TValor(numero)}))
            return;
        c.Append();
        for (int i = 0; i < c.FieldCount(); ++i) {
            TField& f = c.Fields(i);
            if (TField* origem = pQuery.FindField(f.FieldName()))
                f.Value(origem->Value());
        }
        c.FieldByName("CODPROD").AsString(codprod);
        c.FieldByName("NUMERO").AsString(numero);
        c.Post();
        ultimoAtivo = c.FieldByName("ATIVO").AsString();
    };
    acrescentar(vCodProd, "");
    for (pQuery.First(); !pQuery.Eof(); pQuery.Next())
        acrescentar(pQuery.FieldByName("codprod").AsString(), pQuery.FieldByName("numero").AsString());
    pQuery.First();
    // Candidate forms may have matched the barcodes of several products, the last of them inactive.
    if (pConsSomenteAtivo && ultimoAtivo == "I") {
        MsgNaoCadastrado(false);
        return false;
    }
    if (!CdsConsultaProd01.Locate("CODPROD;NUMERO", {TValor(vCodProd), TValor(vNumero)})) {
        MsgNaoCadastrado(false);
        return false;
    }
    return true;
}

double TDmMasterProd01Qtda01::ConsultaProd01LocalizaEstoque(const std::string& pCodProd, const std::string& pNumero)
{
    if (!CdsConsultaProd01.Active() ||
        !CdsConsultaProd01.Locate("CODPROD;NUMERO", {TValor(pCodProd), TValor(pNumero)}))
        return 0;
    return CdsConsultaProd01.FieldByName("ESTOQUE").AsFloat();
}

std::string Ean_RemoveZerosEsquerda(const std::string& pCodigo)
{
    int numero;
    if (TryStrToInt(pCodigo, numero))
        return pCodigo;
    return core::TiraZerosEsquerda(pCodigo);
}

core::TDynamicStringArray Ean_FormasEncurtadas(const std::string& pCodigo)
{
    core::TDynamicStringArray formas{pCodigo};
    for (int n = core::TextoTamanho(pCodigo) - 1; n >= 10; --n)
        formas.push_back(core::TextoCopia(pCodigo, 1, n));
    return formas;
}

std::string Ean_ListaParametros(const core::TDynamicStringArray& pLista, const std::string& pPrefixo,
                                core::TSqlParametros& pParametros)
{
    // As wide as the longest code: a code longer than the column is not found rather than refused.
    size_t largura = 1;
    for (const std::string& c : pLista)
        largura = std::max(largura, c.size());
    const std::string tipo = " as varchar(" + std::to_string(largura) + "))";
    std::string nomes;
    for (size_t i = 0; i < pLista.size(); ++i) {
        const std::string nome = pPrefixo + std::to_string(i);
        nomes += (i ? ", cast(:" : "cast(:") + nome + tipo;
        pParametros.emplace_back(nome, TValor(pLista[i]));
    }
    return (pLista.size() == 1 ? " = (" : " in (") + nomes + ")";
}

} // namespace cadastros
