// uDmMasterCadGerais.cpp
#include "shell/uDmMasterCadGerais.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTransacao.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "core/uFrmMensagens.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <pugixml.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace shell {

TDmMasterCadGerais* DmMasterCadGerais = nullptr;

namespace {

const char* const cMsgUfCidade =
    "Não foi possível carregar algumas informações de cidades/ufs,\n\rseu banco de dados pode não estar atualizado, "
    "o sistema pode\n\rfuncionar de maneira incorreta, informe a equipe de suporte!";

// An opener's filter: empty, blank or "%" asks for everything.
bool FiltroVazio(const std::string& filtro)
{
    const std::string f = Trim(filtro);
    return f.empty() || f == "%";
}

TFieldDef Def(const char* nome, TFieldType tipo, int tamanho = 0)
{
    TFieldDef d;
    d.Name = nome;
    d.DataType = tipo;
    d.Size = tamanho;
    return d;
}

// Empties the table (filter and order off), reopening it when closed.
void Esvaziar(TVirtualTable& t) { core::Vt_Abrir(t, true); }

void Linha(TVirtualTable& t, const std::vector<std::pair<const char*, TValor>>& valores)
{
    t.Append();
    for (const auto& [campo, valor] : valores)
        t.FieldByName(campo).Value(valor);
    t.Post();
}

// Locates an integer key; the target answers whether it has the field and the value.
bool LocalizaInteiro(TDataSet& tabela, const char* campo, int valor)
{
    return tabela.Active() && tabela.FindField(campo) && tabela.Locate(campo, TValor(valor));
}

// Target of an opener or a filtered copy: emptied, given the source's fields when it has none of its own.
void PrepararDestino(TDataSet& origem, TVirtualTable& destino)
{
    if (destino.FieldCount() == 0 && destino.FieldDefs().Count() == 0) {
        destino.Close();
        destino.CopiarDe(origem, true, false);
    }
    core::Vt_Abrir(destino, true);
}

// Adds "and (<coluna> = :<parametro>)" with its value, unless the filter asks for everything.
void FiltroAdd(std::string& sql, core::TSqlParametros& parametros, const char* coluna, const char* parametro,
               const std::string& valor)
{
    if (FiltroVazio(valor))
        return;
    sql += std::string("  and (") + coluna + " = :" + parametro + ")\r\n";
    parametros.push_back({parametro, TValor(valor)});
}

// Runs a read on a new second-stack query of the main connection and copies its rows into the target.
bool AbrirNoDestino(TVirtualTable& destino, const std::string& sql, const core::TSqlParametros& parametros)
{
    if (!DmMasterFireDAC) {
        core::Vt_Abrir(destino, true);
        return false;
    }
    core::TSqlFDQueryLocal q(DmMasterFireDAC->ConexaoPrincipal);
    const bool temLinhas = core::SqlFD_Abrir(*q, sql, parametros, true);
    if (q->Active()) {
        PrepararDestino(*q, destino);
        core::Vt_CarregarFD(*q, destino, true);
    } else {
        core::Vt_Abrir(destino, true);
    }
    return temLinhas && !destino.IsEmpty();
}

// ---- cache file: "MervanTabela 1", the field names, one line per row, "#fim <rows>"

const char* const cCacheCabecalho = "MervanTabela 1";

std::string Escapar(const TValor& v)
{
    if (v.IsNull())
        return "\\N";
    std::string s;
    for (char c : v.AsString()) {
        switch (c) {
        case '\\': s += "\\\\"; break;
        case '\t': s += "\\t"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        default: s += c;
        }
    }
    return s;
}

bool Desescapar(const std::string& s, TValor& v)
{
    if (s == "\\N") {
        v = TValor();
        return true;
    }
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            r += s[i];
            continue;
        }
        if (++i >= s.size())
            return false;
        switch (s[i]) {
        case '\\': r += '\\'; break;
        case 't': r += '\t'; break;
        case 'n': r += '\n'; break;
        case 'r': r += '\r'; break;
        default: return false;
        }
    }
    v = TValor(r);
    return true;
}

std::vector<std::string> Separar(const std::string& linha)
{
    std::vector<std::string> partes;
    size_t inicio = 0;
    for (;;) {
        const size_t tab = linha.find('\t', inicio);
        partes.push_back(linha.substr(inicio, tab == std::string::npos ? std::string::npos : tab - inicio));
        if (tab == std::string::npos)
            return partes;
        inicio = tab + 1;
    }
}

} // namespace

// ---------------------------------------------------------------- cache files

bool CacheTabela_Salvar(TDataSet& tabela, const std::string& arquivoReal)
{
    namespace fs = std::filesystem;
    std::ostringstream texto;
    texto << cCacheCabecalho << "\n";
    for (int i = 0; i < tabela.FieldCount(); ++i)
        texto << (i ? "\t" : "") << tabela.Fields(i).FieldName();
    texto << "\n";
    int linhas = 0;
    for (int r = 0; r < tabela.RecordCount(); ++r, ++linhas) {
        for (int i = 0; i < tabela.FieldCount(); ++i)
            texto << (i ? "\t" : "") << Escapar(tabela.ValorNaLinha(r, i));
        texto << "\n";
    }
    texto << "#fim " << linhas << "\n";

    std::error_code erro;
    const fs::path destino(arquivoReal);
    fs::create_directories(destino.parent_path(), erro);
    try {
        core::Arquivo_GravarInteiro(arquivoReal, texto.str());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CacheTabela_Carregar(TMemDataSet& tabela, const std::string& arquivoReal)
{
    std::ifstream f(arquivoReal, std::ios::binary);
    if (!f)
        return false;
    std::string linha;
    if (!std::getline(f, linha) || linha != cCacheCabecalho || !std::getline(f, linha))
        return false;
    const std::vector<std::string> nomes = Separar(linha);
    if (int(nomes.size()) != tabela.FieldCount())
        return false;
    for (int i = 0; i < tabela.FieldCount(); ++i)
        if (!SameText(nomes[size_t(i)], tabela.Fields(i).FieldName()))
            return false;
    // Whole file first: a damaged one adds nothing.
    std::vector<std::vector<TValor>> linhas;
    bool fim = false;
    while (std::getline(f, linha)) {
        if (fim)
            return false;
        if (linha.rfind("#fim ", 0) == 0) {
            int n = -1;
            if (!TryStrToInt(linha.substr(5), n) || n != int(linhas.size()))
                return false;
            fim = true;
            continue;
        }
        const std::vector<std::string> partes = Separar(linha);
        if (partes.size() != nomes.size())
            return false;
        std::vector<TValor> valores(partes.size());
        for (size_t i = 0; i < partes.size(); ++i)
            if (!Desescapar(partes[i], valores[i]))
                return false;
        linhas.push_back(std::move(valores));
    }
    if (!fim)
        return false;
    for (const auto& valores : linhas) {
        tabela.Append();
        for (size_t i = 0; i < valores.size(); ++i)
            tabela.Fields(int(i)).Value(valores[i]);
        tabela.Post();
    }
    tabela.First();
    return true;
}

// ---------------------------------------------------------------- the module

TDmMasterCadGerais::TDmMasterCadGerais(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmMasterCadGerais");
    cdsAdquirente.Name("cdsAdquirente");
    cdsAdquirente.CriarComCampos({Def("Nome", ftString, 80)});
    cdsBandeira.Name("cdsBandeira");
    cdsBandeira.CriarComCampos({Def("Nome", ftString, 80)});
    CdsPais.Name("CdsPais");
    CdsPais.CriarComCampos({Def("CodPais", ftFloat), Def("NomePais", ftString, 30)});
    CdsUF.Name("CdsUF");
    CdsUF.CriarComCampos({Def("UF_COD_IBGE", ftString, 2), Def("NOME_ESTADO", ftString, 30), Def("UF", ftString, 2)});
    CdsCidade.Name("CdsCidade");
    CdsCidade.CriarComCampos({Def("MUNICIPIO_COD_IBGE", ftString, 7), Def("UF_COD_IBGE", ftString, 2),
                       Def("NOME_MUNICIPIO", ftString, 50)});
    cdsCad_Veiculo.Name("cdsCad_Veiculo");
    cdsCad_Veiculo.CriarComCampos({Def("Placa", ftString, 8), Def("Cod_Uf", ftString, 2), Def("Uf", ftString, 2),
                            Def("Renavam", ftString, 11), Def("Tara", ftInteger), Def("TVeiculo", ftSmallint),
                            Def("TCarroceria", ftSmallint)});
    cdsCambio.Name("cdsCambio");
    cdsCambio.CriarComCampos({Def("Cambio", ftSmallint), Def("Nome", ftString, 40)});
    cdsTipoVeiculo.Name("cdsTipoVeiculo");
    cdsTipoVeiculo.CriarComCampos({Def("TVeiculo", ftSmallint), Def("Nome", ftString, 40)});
    cdsTipoCarroceria.Name("cdsTipoCarroceria");
    cdsTipoCarroceria.CriarComCampos({Def("TCarroceria", ftSmallint), Def("Nome", ftString, 40)});
    CdsCfop.Name("CdsCfop");
    CdsCfop.CriarComCampos({Def("Dentro", ftBoolean), Def("CodCfop", ftString, 4), Def("NomeCfop", ftString, 50),
                     Def("Tipo", ftString, 1)});
    cdsNatOper.Name("cdsNatOper");
    cdsNatOper.CriarComCampos({Def("Order", ftInteger), Def("Id", ftInteger), Def("Nome", ftString, 50),
                        Def("lkIdNome", ftString, 80), Def("Tipo", ftString, 1)});
    CdsRegimeTributario.Name("CdsRegimeTributario");
    CdsRegimeTributario.CriarComCampos({Def("Id", ftInteger), Def("Descricao", ftString, 60)});
    cdsVendCargo.Name("cdsVendCargo");
    cdsVendCargo.CriarComCampos({Def("Id", ftSmallint), Def("Nome", ftString, 40)});
    cdsArea01.Name("cdsArea01");
    cdsCond01.Name("cdsCond01");
    cdsTipoDoc.Name("cdsTipoDoc");

    QryUF.Name("QryUF");
    QryUF.SQL("select u.uf_cod_ibge, u.nome_estado, u.uf\r\nfrom CAD_UF u");
    QryCidade.Name("QryCidade");
    QryCidade.SQL("select c.municipio_cod_ibge, c.uf_cod_ibge, c.nome_municipio \r\nfrom cad_cidade c");
    TIPO_DOC.Name("TIPO_DOC");
    TIPO_DOC.SQL("select * \r\nfrom TIPO_DOC\r\norder by cast(CODIGO as integer), DESCRICAO");
    if (DMMaster) {
        QryUF.Connection(&DMMaster->IBServer);
        QryCidade.Connection(&DMMaster->IBServer);
        TIPO_DOC.Connection(&DMMaster->IBServer);
    }
    vQryInicial_CAD_UF = QryUF.SQL();
    vQryInicial_Cad_Cidade = QryCidade.SQL();

    dsAdquirente.DataSet(&cdsAdquirente);
    dsBandeira.DataSet(&cdsBandeira);
    dsPais.DataSet(&CdsPais);
    dsUF.DataSet(&CdsUF);
    dsCidade.DataSet(&CdsCidade);
    dsCambio.DataSet(&cdsCambio);
    dsTipoVeiculo.DataSet(&cdsTipoVeiculo);
    dsTipoCarroceria.DataSet(&cdsTipoCarroceria);
    dsCfop.DataSet(&CdsCfop);
    dsNatOper.DataSet(&cdsNatOper);
    dsRegimeTributario.DataSet(&CdsRegimeTributario);
    dsVendCargo.DataSet(&cdsVendCargo);
    dsTipoDoc.DataSet(&TIPO_DOC);

    vListaPlanoConta = std::make_unique<TListaPlanoConta>();
}

TDmMasterCadGerais::~TDmMasterCadGerais()
{
    if (DmMasterCadGerais == this)
        DmMasterCadGerais = nullptr;
}

// ---------------------------------------------------------------- fixed lists

void TDmMasterCadGerais::PreencheTableTipoCambio()
{
    Esvaziar(cdsCambio);
    Linha(cdsCambio, {{"Cambio", 0}, {"Nome", "Manual"}});
    Linha(cdsCambio, {{"Cambio", 1}, {"Nome", "Automatico"}});
    cdsCambio.First();
}

void TDmMasterCadGerais::PreencheTableTipoVeiculo()
{
    Esvaziar(cdsTipoVeiculo);
    if (vPar_TpNegAutoEscola) {
        Linha(cdsTipoVeiculo, {{"TVeiculo", 7}, {"Nome", "Moto"}});
        Linha(cdsTipoVeiculo, {{"TVeiculo", 8}, {"Nome", "Carro"}});
        Linha(cdsTipoVeiculo, {{"TVeiculo", 9}, {"Nome", "Onibus"}});
    } else {
        Linha(cdsTipoVeiculo, {{"TVeiculo", 0}, {"Nome", "Não aplicável"}});
        Linha(cdsTipoVeiculo, {{"TVeiculo", 1}, {"Nome", "Truck"}});
        Linha(cdsTipoVeiculo, {{"TVeiculo", 2}, {"Nome", "Toco"}});
        Linha(cdsTipoVeiculo, {{"TVeiculo", 3}, {"Nome", "Cavalo mecânico"}});
        Linha(cdsTipoVeiculo, {{"TVeiculo", 4}, {"Nome", "VAN"}});
        Linha(cdsTipoVeiculo, {{"TVeiculo", 5}, {"Nome", "Utilitário"}});
        Linha(cdsTipoVeiculo, {{"TVeiculo", 6}, {"Nome", "Outros"}});
    }
    cdsTipoVeiculo.IndexFieldNames("TVeiculo");
    cdsTipoVeiculo.First();
}

void TDmMasterCadGerais::PreencheTableTipoCarroceria()
{
    Esvaziar(cdsTipoCarroceria);
    const char* const nomes[] = {"Não aplicável", "Aberta", "Fechada", "Graneleira", "PortaContainer", "Sider"};
    for (int i = 0; i < 6; ++i)
        Linha(cdsTipoCarroceria, {{"TCarroceria", i}, {"Nome", nomes[i]}});
    cdsTipoCarroceria.First();
}

void TDmMasterCadGerais::PreencheTableRegimeTributario()
{
    Esvaziar(CdsRegimeTributario);
    Linha(CdsRegimeTributario, {{"Id", 1}, {"Descricao", "1 SIMPLES NACIONAL"}});
    Linha(CdsRegimeTributario, {{"Id", 2}, {"Descricao", "2 EXCESSO"}});
    Linha(CdsRegimeTributario, {{"Id", 3}, {"Descricao", "3 REGIME NORMAL"}});
    CdsRegimeTributario.First();
}

void TDmMasterCadGerais::PreencheTableVend01Cargo()
{
    Esvaziar(cdsVendCargo);
    const char* const nomes[] = {"Gestor", "Gerente", "Sub-gerente", "Estoquista", "Administrativo",
                                 "Caixa",  "Vendedor", "RCA",       "Motorista",  "Outros"};
    for (int i = 0; i < 10; ++i)
        Linha(cdsVendCargo, {{"Id", i + 1}, {"Nome", nomes[i]}});
    cdsVendCargo.IndexFieldNames("Id:D;Nome");
    cdsVendCargo.First();
}

void TDmMasterCadGerais::PreencheTablePaises()
{
    core::Vt_Abrir(CdsPais, true);
    const std::pair<double, const char*> paises[] = {{1058, "BRASIL"},
                                                     {1600, "CHINA, REPUBLICA POPULAR"},
                                                     {1872, "COREIA, REP.POP.DEMOCRATICA"},
                                                     {2496, "ESTADOS UNIDOS"},
                                                     {6289, "REINO UNIDO"},
                                                     {2453, "ESPANHA"}};
    for (const auto& [codigo, nome] : paises)
        Linha(CdsPais, {{"CodPais", codigo}, {"NomePais", nome}});
    CdsPais.First();

    if (!DMMaster)
        return;
    // Addresses abroad need the foreign state and city.
    core::TTransacaoEscopo tr(DMMaster->IBServer);
    if (!tr.Iniciada())
        return;
    TIBCQuery& q = tr.Query();
    bool ok = core::Sql_Abrir(q, "Select UF_COD_IBGE from CAD_UF where (UF_COD_IBGE='99')");
    if (ok && q.Eof())
        ok = core::Sql_Executar(q,
                                "UPDATE OR INSERT INTO CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) VALUES ('99', "
                                "'EXTERIOR', 'EX') MATCHING (UF_COD_IBGE)",
                                false, false);
    if (ok)
        ok = core::Sql_Abrir(q, "Select MUNICIPIO_COD_IBGE from CAD_CIDADE where (MUNICIPIO_COD_IBGE='9999999')");
    if (ok && q.Eof())
        ok = core::Sql_Executar(q,
                                "UPDATE OR INSERT INTO CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) "
                                "VALUES ('9999999', '99', 'EXTERIOR') MATCHING (MUNICIPIO_COD_IBGE, UF_COD_IBGE)",
                                false, false);
    q.Close();
    if (ok)
        tr.Confirmar();
}

// ---------------------------------------------------------------- CFOP and natures

namespace {

struct TCfopFixo {
    const char* tipo;
    const char* dentro;  // "" = none
    const char* fora;
    const char* nome;
};

// Descriptions after the official CFOP table (upper case, some shortened).
const TCfopFixo cCfopCompra[] = {
    {"2", "", "2101", "COMPRA PARA INDUSTRIALIZACAO OU PRODUCAO RURAL"},
    {"2", "1102", "2102", "COMPRA PARA COMERCIALIZACAO"},
    {"2", "1120", "2120", "COMPRA PARA INDUSTRIALIZAÇÃO, EM VENDA À ORDEM, JÁ RECEBIDA DO VENDEDOR REMETENTE"},
    {"2", "1202", "2202", "DEVOLUÇÃO DE VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS"},
    {"2", "1209", "2209", "DEVOLUÇÃO DE TRANSFERÊNCIA DE MERCADORIA"},
    {"2", "1250", "2250", "COMPRA DE ENERGIA ELETRICA"},
    {"2", "1253", "", "COMPRA DE ENERGIA ELETRICA"},
    {"2", "1303", "2303", "AQUISICAO DE SERVICO DE COMUNICACAO POR ESTABELECIMENTO COMERCIAL"},
    {"2", "1353", "2353", "AQUISICAO DE SERVICOS DE TRANSPORTES POR ESTABELECIMENTO COMERCIAL"},
    {"2", "1401", "2401",
     "COMPRA PARA INDUSTRIALIZAÇÃO OU PRODUÇÃO RURAL EM OPERAÇÃO COM MERCADORIA SUJEITA AO REGIME DE "
     "SUBSTITUIÇÃO TRIBUTÁRIA"},
    {"2", "1403", "2403",
     "COMPRA PARA COMERCIALIZACAO EM OPERACAO COM MERCADORIA SUJEITA AO REGIME DE SUBSTITUICAO TRIBUTARIA"},
    {"2", "1415", "2415",
     "RETORNO DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS, REMETIDA PARA VENDA FORA DO ESTABELECIMENTO EM "
     "OPERAÇÃO COM MERCADORIA SUJEITA AO REGIME DE SUBSTITUIÇÃO TRIBUTÁRIA"},
    {"2", "1551", "2551", "COMPRA DE BEM PARA ATIVO IMOBILIZADO"},
    {"2", "1556", "2556", "COMPRA DE MATERIAL PARA USO OU CONSUMO"},
    {"2", "1653", "", "COMPRA DE COMBUSTÍVEL OU LUBRIFICANTE POR CONSUMIDOR OU USUÁRIO FINAL"},
    {"2", "1908", "2908", "ENTRADA DE BEM POR CONTRATO DE COMODATO"},
    {"2", "1910", "2910", "ENTRADAS DE BONIFICACOES"},
    {"2", "", "2911", "ENTRADA DE AMOSTRA GRÁTIS"},
    {"2", "1912", "2912", "ENTRADA DE MERCADORIA OU BEM RECEBIDO PARA DEMONSTRACAO"},
    {"2", "1914", "2914", "RETORNO DE REMESSA DE MERCADORIA PARA EXPOSIÇÃO OU FEIRA"},
    {"2", "1915", "2915", "ENTRADA DE MERCADORIA OU BEM RECEBIDO PARA CONSERTO OU REPARO"},
    {"2", "1916", "2916", "RETORNO DE MERCADORIA OU BEM REMETIDO PARA CONSERTO OU REPARO"},
    {"2", "", "2923", "ENTRADA DE MERC. RECEBIDA EM VENDA A ORDEM"},
    {"2", "1926", "",
     "LANÇAMENTO EFETUADO A TÍTULO DE RECLAS. MERCADORIA DECORRENTE DE FORMAÇÃO DE KIT OU DESAGREGAÇÃO"},
    {"2", "1933", "", "AQUISICAO DE SERVICO TRIBUTADO PELO IMPOSTO SOBRE SERVICOS DE QUALQUER NATUREZA"},
    {"2", "1949", "2949", "OUTRA ENTRADA DE MERCADORIA OU PRESTACAO DE SERVICO NAO ESPECIFICADA"},
    {"2", "", "3102", "COMPRA PARA COMERCIALIZACAO"},
};

const TCfopFixo cCfopVenda[] = {
    {"1", "5102", "", "VENDA PARA DENTRO DO ESTADO"},
    {"1", "", "6102", "VENDA PARA FORA DO ESTADO"},
    {"1", "", "6109", "VENDA DE PRODUÇÃO DO ESTABELECIMENTO DESTINADA PARA ÁREAS DE LIVRE COMÉRCIO"},
    {"1", "", "6404", "VENDA DE MERCADORIA SUJEITA AO REGIME DE SUBST. TRIB. CUJO IMPOSTO JÁ TENHA SIDO RETIDO"},
    {"1", "5405", "", "VENDA DE MERCADORIA SUJEITA AO REGIME DE SUBST. TRIB. NA CONDIÇÃO DE CONTRIBUINTE SUBSTITUÍDO"},
    {"1", "", "6551", "VENDA DE BEM DO ATIVO IMOBILIZADO"},
    {"1", "5910", "", "BONIFICAÇÃO"},
    {"1", "5916", "6916", "RETORNO DE MERCADORIA PARA CONSERTO OU REPARO"},
    {"1", "5917", "6917", "REMESSA DE MERCADORIA EM CONSIGNAÇÃO"},
    {"1", "5927", "", "BAIXA DE ESTOQUE POR PERDA, ROUBO OU DETERIORAÇÃO"},
};

// Returns to the supplier; the demonstration return is added apart (it depends on the profile).
const TCfopFixo cCfopDevolucaoAntes[] = {
    {"6", "5102", "6102", "VENDA"},
    {"6", "5202", "6202", "DEVOLUÇÃO"},
    {"6", "5201", "6201", "DEVOLUÇÃO DE COMPRA PARA INDUSTRIALIZAÇÃO"},
    {"6", "5206", "6206", "ANULAÇÃO DE VALOR RELATIVO A AQUISIÇÃO DE SERVIÇO DE TRANSPORTE"},
    {"6", "5209", "6209", "DEVOLUÇÃO DE MERCADORIA RECEBIDA POR TRANSFERÊNCIA"},
    {"6", "5413", "", "DEVOLUÇÃO DE MERCADORIA DESTINADA AO USO OU CONSUMO, EM OPERAÇÃO COM MERCADORIA SUJEITA "
                      "AO REGIME DE SUBSTITUIÇÃO TRIBUTÁRIA"},
    {"6", "5411", "6411",
     "DEVOLUÇÃO DE COMPRA PARA COMERCIALIZAÇÃO EM OPERAÇÃO COM MERCADORIA SUJEITA AO REGIME DE SUBSTITUIÇÃO "
     "TRIBUTÁRIA"},
    {"6", "5553", "6553", "DEVOLUCAO DE COMPRA DE BEM PARA O ATIVO IMOBILIZADO"},
    {"6", "5556", "6556", "DEVOLUÇÃO DE COMPRA DE MATERIAL DE USO OU CONSUMO"},
    {"6", "5901", "6901", "REMESSA PARA INDUSTRIALIZAÇÃO POR ENCOMENDA"},
    {"6", "5904", "6904", "REMESSA PARA VENDA FORA DO ESTABELECIMENTO"},
    {"6", "5905", "6905", "REMESSA PARA DEPÓSITO FECHADO OU ARMAZÉM GERAL"},
    {"6", "5909", "6909", "RETORNO DE BEM RECEBIDO POR CONTA DE COMODATO"},
    {"6", "5910", "6910", "REMESSA EM BONIFICACAO, DOACAO OU BRINDE"},
    {"6", "5912", "6912", "REMESSA DE MERCADORIA OU BEM PARA DEMONSTRACAO"},
};

const TCfopFixo cCfopDevolucaoDepois[] = {
    {"6", "5914", "6914", "REMESSA DE MERCADORIA PARA EXPOSIÇÃO OU FEIRA"},
    {"6", "5915", "6915", "REMESSA PARA CONSERTO"},
    {"6", "5916", "6916", "RETORNO DE MERCADORIA PARA CONSERTO OU REPARO"},
    {"6", "5918", "6918", "DEVOLUÇÃO DE MERCADORIA EM CONSIGNAÇÃO"},
    {"6", "5919", "6919",
     "DEVOLUÇÃO SIMBÓLICA DE MERCADORIA VENDIDA OU UTILIZADA EM PROCESSO INDUSTRIAL, RECEBIDA ANTERIORMENTE EM "
     "CONSIGNAÇÃO MERCANTIL OU INDUSTRIAL"},
    {"6", "5924", "6924",
     "REMESSA PARA INDUSTRIALIZAÇÃO POR CONTA E ORDEM DO ADQUIRENTE DA MERCADORIA, QUANDO ESTA NÃO TRANSITAR PELO "
     "ESTABELECIMENTO DO ADQUIRENTE"},
    {"6", "5927", "", "BAIXA DE ESTOQUE POR PERDA, ROUBO OU DETERIORAÇÃO"},
    {"6", "5928", "", "BAIXA DE ESTOQUE DECORRENTE DO ENCERRAMENTO DA ATIVIDADE DA EMPRESA"},
    {"6", "5949", "6949", "OUTRAS SAÍDAS"},
};

void CfopAdicionar(TVirtualTable& t, const TCfopFixo& c)
{
    const std::string nome = c.nome;
    if (*c.dentro)
        Linha(t, {{"Dentro", true}, {"CodCfop", c.dentro}, {"NomeCfop", std::string(c.dentro) + " " + nome},
                  {"Tipo", c.tipo}});
    if (*c.fora)
        Linha(t, {{"Dentro", false}, {"CodCfop", c.fora}, {"NomeCfop", std::string(c.fora) + " " + nome},
                  {"Tipo", c.tipo}});
}

} // namespace

void TDmMasterCadGerais::PreencheTableCfop()
{
    Esvaziar(CdsCfop);
    for (const TCfopFixo& c : cCfopCompra)
        CfopAdicionar(CdsCfop, c);
    for (const TCfopFixo& c : cCfopVenda)
        CfopAdicionar(CdsCfop, c);
    for (const TCfopFixo& c : cCfopDevolucaoAntes)
        CfopAdicionar(CdsCfop, c);
    if (Empresa_Perfil("WJQ")) {
        CfopAdicionar(CdsCfop, {"6", "5913", "", "RETORNO DE MERCADORIA OU BEM RECEBIDO PARA DEMONSTRACAO"});
        CfopAdicionar(CdsCfop, {"6", "", "6913", "RETORNO DE REMESSA DE MOSTRUARIO"});
    } else {
        CfopAdicionar(CdsCfop, {"6", "5913", "6913", "RETORNO DE MERCADORIA OU BEM RECEBIDO PARA DEMONSTRACAO"});
    }
    for (const TCfopFixo& c : cCfopDevolucaoDepois)
        CfopAdicionar(CdsCfop, c);
    CdsCfop.First();
}

void TDmMasterCadGerais::PreencheTableNatOper()
{
    Esvaziar(cdsNatOper);
    const bool qoj = Empresa_Perfil("QOJ");
    int ordem = 0;
    auto natureza = [&](const char* tipo, int id, const std::string& nome) {
        const std::string textoId = IntToStr(id);
        Linha(cdsNatOper, {{"Order", ++ordem},
                           {"Id", id},
                           {"Nome", qoj ? nome + " [" + textoId + "]" : nome},
                           {"lkIdNome", core::IntParaStrZeros(id, 4) + "-" + nome},
                           {"Tipo", tipo}});
    };
    natureza("/", 5152, "TRANSFERÊNCIA");
    natureza("/", 5102, "VENDA");
    if (qoj)
        natureza("3", 5151, "TRANSFERÊNCIA");
    natureza("3", 5152, "TRANSFERÊNCIA");
    natureza("3", 5209, "DEVOLUÇÃO DE TRANSFERÊNCIA");
    if (qoj)
        natureza("3", 5101, "VENDA");
    natureza("3", 5102, "VENDA");
    natureza("3", 5202, "DEVOLUÇÃO DE VENDA");
    natureza("3", 5912, "REMESSA PARA DEMONSTRAÇÃO");
    natureza("3", 5913, "RETORNO DE REMESSA PARA DEMONSTRAÇÃO");
    cdsNatOper.First();
}

// ---------------------------------------------------------------- database lists

bool TDmMasterCadGerais::XmlBandeira_Ler(TForm* /*pChamadoPeloForm*/)
{
    core::Vt_Abrir(cdsBandeira, true);
    const std::string arquivo = CaminhoReal(cArquivoBandeira);
    if (!FileExists(cArquivoBandeira))
        return true;
    pugi::xml_document doc;
    if (!doc.load_file(arquivo.c_str()))
        return true;
    for (const pugi::xml_node filho : doc.first_child().children()) {
        if (filho.type() != pugi::node_element)
            continue;
        cdsBandeira.Append();
        cdsBandeira.FieldByName("Nome").AsString(filho.text().get());
        cdsBandeira.Post();
    }
    cdsBandeira.First();
    return true;
}

bool TDmMasterCadGerais::cdsAdquirente_Preenche()
{
    core::Vt_Abrir(cdsAdquirente, true);
    if (!DmMasterFireDAC)
        return false;
    core::TSqlFDQueryLocal q(DmMasterFireDAC->ConexaoPrincipal);
    const bool temLinhas = core::SqlFD_Abrir(
        *q,
        "select ca.Nome\r\n"
        "from Cad_Adquirente ca\r\n"
        "where exists (select 1\r\n"
        "              from Cad_AdquirenteLoja cal\r\n"
        "              join Cad_AdquirenteTaxa cat on (cat.IdAdquirente = cal.IdAdquirente)\r\n"
        "              join Cad_AdquirenteTaxaBand catb on (catb.IdTaxa = cat.IdTaxa) and (catb.Loja = cal.Loja)\r\n"
        "              where (cal.IdAdquirente = ca.Id) and (cal.Loja = :LOJA))\r\n"
        "order by ca.Nome",
        {{"LOJA", TValor(vCfg_LOJA)}}, true);
    if (temLinhas)
        core::Vt_CarregarFD(*q, cdsAdquirente, true);
    cdsAdquirente.First();
    return !cdsAdquirente.IsEmpty();
}

void TDmMasterCadGerais::PreencheCacheTabela(TClientDataSet& tabela, TIBCQuery& query, const std::string& sql,
                                             const std::string& arquivo)
{
    core::Cds_Abrir(tabela, true);
    const std::string real = CaminhoReal(core::vPastaOffline_Mes + "\\" + arquivo);
    if (!CacheTabela_Carregar(tabela, real))
        tabela.EmptyDataSet();
    if (!tabela.IsEmpty())
        return;
    query.Connection(&DMMaster->IBServer);
    if (!core::Sql_Abrir(query, sql, true))
        throw Exception("leitura");
    if (!query.IsEmpty()) {
        core::Cds_CarregarQuery(query, tabela, true);
        CacheTabela_Salvar(tabela, real);
    }
    query.Close();
}

void TDmMasterCadGerais::PreencheTableUf_Cidade()
{
    try {
        if (!DMMaster)
            throw Exception("sem conexão");
        if (!DMMaster->IBServer.Connected() && !core::Sql_ConexaoAbrir(DMMaster->IBServer, true))
            throw Exception("sem conexão");
        core::Pasta_LogOffline();
        PreencheTablePaises();
        PreencheCacheTabela(CdsUF, QryUF, vQryInicial_CAD_UF + "\r\nOrder by u.uf, u.nome_estado, u.uf_cod_ibge",
                            cArquivoCdsUF);
        PreencheCacheTabela(CdsCidade, QryCidade,
                            vQryInicial_Cad_Cidade + "\r\nOrder by c.uf_cod_ibge, c.nome_municipio, c.municipio_cod_ibge ",
                            cArquivoCdsCidade);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        if (QryUF.Active())
            QryUF.Close();
        if (QryCidade.Active())
            QryCidade.Close();
        core::Msg_Erro(cMsgUfCidade, core::cCaixaPadrao);
    }
}

// ---------------------------------------------------------------- locate family

bool TDmMasterCadGerais::PreencheTableCambioDeFiltroLocaliza(TDataSet& pCdsDestino, int pCambio, bool pShowMessage)
{
    if (LocalizaInteiro(pCdsDestino, "Cambio", pCambio))
        return true;
    if (pShowMessage)
        core::Msg_Erro("Câmbio não encontrado!", core::cCaixaPadrao);
    return false;
}

bool TDmMasterCadGerais::PreencheTableCambioDeFiltroLocaliza(int pCambio, bool pShowMessage)
{
    return PreencheTableCambioDeFiltroLocaliza(cdsCambio, pCambio, pShowMessage);
}

bool TDmMasterCadGerais::PreencheTableTipoVeiculoDeFiltroLocaliza(TDataSet& pCdsDestino, int pTVeiculo,
                                                                  bool pShowMessage)
{
    if (LocalizaInteiro(pCdsDestino, "TVeiculo", pTVeiculo))
        return true;
    if (pShowMessage)
        core::Msg_Erro("Tipo Veículo não encontrado!", core::cCaixaPadrao);
    return false;
}

bool TDmMasterCadGerais::PreencheTableTipoVeiculoDeFiltroLocaliza(int pTVeiculo, bool pShowMessage)
{
    return PreencheTableTipoVeiculoDeFiltroLocaliza(cdsTipoVeiculo, pTVeiculo, pShowMessage);
}

bool TDmMasterCadGerais::PreencheTableTipoCarroceriaDeFiltroLocaliza(TDataSet& pCdsDestino, int pTCarroceria,
                                                                     bool pShowMessage)
{
    if (LocalizaInteiro(pCdsDestino, "TCarroceria", pTCarroceria))
        return true;
    if (pShowMessage)
        core::Msg_Erro("Tipo Carroceria não encontrado!", core::cCaixaPadrao);
    return false;
}

bool TDmMasterCadGerais::PreencheTableTipoCarroceriaDeFiltroLocaliza(int pTCarroceria, bool pShowMessage)
{
    return PreencheTableTipoCarroceriaDeFiltroLocaliza(cdsTipoCarroceria, pTCarroceria, pShowMessage);
}

bool TDmMasterCadGerais::PreencheTableCfopDeFiltroLocaliza(TForm* pChamadoPeloForm, TDataSet& pCdsDestino,
                                                           bool pShowMessage, const std::string& pCfop)
{
    if (pCdsDestino.Active() && pCdsDestino.FindField("CodCfop") && pCdsDestino.Locate("CodCfop", TValor(pCfop)))
        return true;
    if (pShowMessage)
        core::Msg_ErroForm(pChamadoPeloForm, "CFOP não foi encontrado ou não válido para essa operação!",
                           core::cCaixaPadrao);
    return false;
}

bool TDmMasterCadGerais::PreencheTableCfopDeFiltroLocaliza(TForm* pChamadoPeloForm, bool pShowMessage,
                                                           const std::string& pCfop)
{
    return PreencheTableCfopDeFiltroLocaliza(pChamadoPeloForm, CdsCfop, pShowMessage, pCfop);
}

bool TDmMasterCadGerais::PreencheTableNatOperDeFiltroLocaliza(TDataSet& pCdsDestino, bool pShowMessage, int pId)
{
    if (LocalizaInteiro(pCdsDestino, "Id", pId))
        return true;
    if (pShowMessage)
        core::Msg_Erro("Naturaza de operação não foi encontrado ou não válido para essa operação!", core::cCaixaPadrao);
    return false;
}

bool TDmMasterCadGerais::PreencheTableNatOperDeFiltroLocaliza(bool pShowMessage, int pId)
{
    return PreencheTableNatOperDeFiltroLocaliza(cdsNatOper, pShowMessage, pId);
}

std::string TDmMasterCadGerais::PreencheTableVend01CargoLocaliza(TForm* pChamadoPeloForm, bool pShowMessage, int pId)
{
    if (LocalizaInteiro(cdsVendCargo, "Id", pId))
        return cdsVendCargo.FieldByName("Nome").AsString();
    if (pShowMessage)
        core::Msg_InformacaoForm(pChamadoPeloForm, "Cargo não é válido!", core::cCaixaPadrao);
    return "";
}

// ---------------------------------------------------------------- filter family

void TDmMasterCadGerais::PreencheTableCfopDeFiltro(TVirtualTable& pCdsDestino, bool pDentroDoEstado,
                                                   const std::string& pTipo)
{
    PrepararDestino(CdsCfop, pCdsDestino);
    for (int r = 0; r < CdsCfop.RecordCount(); ++r) {
        if (CdsCfop.ValorNaLinha(r, CdsCfop.FieldByName("Dentro").Index()).AsBoolean() != pDentroDoEstado ||
            CdsCfop.ValorNaLinha(r, CdsCfop.FieldByName("Tipo").Index()).AsString() != pTipo)
            continue;
        pCdsDestino.Append();
        for (const char* campo : {"Dentro", "CodCfop", "NomeCfop", "Tipo"})
            if (TField* f = pCdsDestino.FindField(campo))
                f->Value(CdsCfop.ValorNaLinha(r, CdsCfop.FieldByName(campo).Index()));
        pCdsDestino.Post();
    }
    pCdsDestino.First();
}

void TDmMasterCadGerais::PreencheTableNatOperDeFiltro(TVirtualTable& pCdsDestino, const std::string& pTipo,
                                                      TNatTipo pNatTipo)
{
    PrepararDestino(cdsNatOper, pCdsDestino);
    dsNatOper.Enabled(false);
    cdsNatOper.DisableControls();
    struct Restaura {
        TDmMasterCadGerais& m;
        ~Restaura()
        {
            m.cdsNatOper.Filtered(false);
            m.cdsNatOper.Filter("");
            m.cdsNatOper.EnableControls();
            m.dsNatOper.Enabled(true);
        }
    } restaura{*this};
    cdsNatOper.Filtered(false);
    cdsNatOper.Filter("Tipo = " + core::Sql_Texto(pTipo));
    cdsNatOper.Filtered(true);
    cdsNatOper.First();
    while (!cdsNatOper.Eof()) {
        const int id = cdsNatOper.FieldByName("Id").AsInteger();
        if ((pNatTipo == NtVenda && NatOper_Venda(id)) || (pNatTipo == NtTransf && NatOper_Transferencia(id)))
            core::Ds_RegistroCopiar(cdsNatOper, pCdsDestino, true);
        cdsNatOper.Next();
    }
    if (pCdsDestino.FindField("Order"))
        pCdsDestino.IndexFieldNames("Order");
    pCdsDestino.First();
}

// ---------------------------------------------------------------- checks and conversions

bool TDmMasterCadGerais::Cfop_Devolucao(const std::string& pCFOP) { return pCFOP == "1202" || pCFOP == "2202"; }

bool TDmMasterCadGerais::NatOper_Venda(int pId)
{
    return pId == 5101 || pId == 5102 || pId == 5202 || pId == 5912 || pId == 5913;
}

bool TDmMasterCadGerais::NatOper_Transferencia(int pId) { return pId == 5151 || pId == 5152 || pId == 5209; }

std::string TDmMasterCadGerais::Vend01TipoVendToStr(TVend01TipoVend pTipoVend)
{
    switch (pTipoVend) {
    case tpInstrutor: return "I";
    case tpResponsavelTecnico: return "RT";
    default: return "V";
    }
}

std::string TDmMasterCadGerais::Vend01TipoVendToNome(TVend01TipoVend pTipoVend)
{
    switch (pTipoVend) {
    case tpInstrutor: return "Instrutor";
    case tpResponsavelTecnico: return "Responsável técnico";
    default: return "Vendedor";
    }
}

TVend01TipoVend TDmMasterCadGerais::StrToVend01TipoVend(const std::string& pTipoVend)
{
    if (pTipoVend == "I")
        return tpInstrutor;
    if (pTipoVend == "RT")
        return tpResponsavelTecnico;
    return tpVendedor;
}

std::string TDmMasterCadGerais::StrToVend01TipoVendNome(const std::string& pTipoVend)
{
    return Vend01TipoVendToNome(StrToVend01TipoVend(pTipoVend));
}

int TDmMasterCadGerais::Vend01CargoToInt(TVend01Cargo pCargo) { return int(pCargo) + 1; }

TVend01Cargo TDmMasterCadGerais::IntToVend01Cargo(int pCargo)
{
    if (pCargo >= 1 && pCargo <= 6)
        return TVend01Cargo(pCargo - 1);
    return tcVendedor;
}

std::string TDmMasterCadGerais::Paga01_CadFoto_ValorChave(const std::string& pPedido, const std::string& pParcela,
                                                          const std::string& pLoja)
{
    return pPedido + "|" + pParcela + "|" + pLoja;
}

std::string TDmMasterCadGerais::CidadeNomeToCodigoIbge(const std::string& Uf_Cod_Ibge, const std::string& pNomeCidade)
{
    if (!CdsCidade.Active())
        return "";
    // The table spells it without the accent.
    const std::string nome = pNomeCidade == "GOIÂNIA" ? "GOIANIA" : pNomeCidade;
    const TValor codigo =
        CdsCidade.Lookup("UF_COD_IBGE;NOME_MUNICIPIO", TValores{TValor(Uf_Cod_Ibge), TValor(nome)}, "MUNICIPIO_COD_IBGE");
    return codigo.IsNull() ? "" : codigo.AsString();
}

bool TDmMasterCadGerais::setCadVeiculo_Pesquisar(TForm* pChamadoPeloForm, const std::string& pPlaca)
{
    if (!core::PlacaValida(pChamadoPeloForm, pPlaca, true, true))
        return false;
    core::Vt_Abrir(cdsCad_Veiculo, true);
    if (!DMMaster)
        return false;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(DMMaster->IBServer, q);
    const bool achou =
        core::Sql_Abrir(*q,
                        "select cv.Placa, cv.Cod_Uf, cu.uf, cv.Renavam, cv.Tara, cv.TVeiculo, cv.TCarroceria\r\n"
                        "from CAD_VEICULO cv\r\n"
                        "join CAD_UF cu on (cu.uf_cod_ibge = cv.Cod_Uf)\r\n"
                        "where (cv.Placa = :PLACA)",
                        {{"PLACA", TValor(core::LimpaPlaca(pChamadoPeloForm, pPlaca, false))}}) &&
        !q->Eof();
    if (achou) {
        core::Ds_RegistroAcrescentar(*q, cdsCad_Veiculo);
        cdsCad_Veiculo.First();
        return true;
    }
    if (q->Active())
        q->Close();
    core::Msg_InformacaoForm(pChamadoPeloForm, "Veículo não encontrado,\r\nverifique a placa!", core::cCaixaPadrao);
    return false;
}

bool TDmMasterCadGerais::PlanoContas_Consulta(TForm* pChamadoPeloForm, std::string& pPlanoConta,
                                              std::string& pPlanoConta_Descricao)
{
    pPlanoConta_Descricao.clear();
    if (Trim(pPlanoConta).empty())
        return true;
    TPlanoConta conta;
    if (vListaPlanoConta->ListLocate(TValor(pPlanoConta), conta, true)) {
        pPlanoConta = conta.fReduzida.AsString();
        pPlanoConta_Descricao = conta.fDescricao;
        return true;
    }
    core::Msg_InformacaoForm(pChamadoPeloForm, "\"Plano de Contas\" não cadastrado!", core::cCaixaEstreita);
    pPlanoConta.clear();
    return false;
}

bool TDmMasterCadGerais::PlanoContas_ConsultaC(TForm* pChamadoPeloForm, TPlanoConta& pPlanoConta)
{
    if (Trim(pPlanoConta.fReduzida.AsString()).empty())
        return true;
    TPlanoConta conta;
    if (vListaPlanoConta->ListLocate(pPlanoConta.fReduzida, conta, true)) {
        pPlanoConta = conta;
        return true;
    }
    core::Msg_InformacaoForm(pChamadoPeloForm, "\"Plano de Contas\" não cadastrado!", core::cCaixaEstreita);
    pPlanoConta.fCodigo.clear();
    return false;
}

std::string TDmMasterCadGerais::CfopListaHtml(TDataSet& pCdsDestino)
{
    auto texto = [](const std::string& s) { return core::TfrmMensagens::TextoParaHtml(s); };
    std::string html = "<p><b>Lista de CFOPs:</b></p>\r\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n"
                       "<tr><th>Local</th><th>Tipo</th><th>Cfop</th><th>Nome</th></tr>\r\n";
    const int dentro = pCdsDestino.FieldByName("Dentro").Index();
    const int tipo = pCdsDestino.FieldByName("Tipo").Index();
    const int cfop = pCdsDestino.FieldByName("CodCfop").Index();
    const int nome = pCdsDestino.FieldByName("NomeCfop").Index();
    for (int r = 0; r < pCdsDestino.RecordCount(); ++r) {
        html += "<tr><td>" + std::string(pCdsDestino.ValorNaLinha(r, dentro).AsBoolean() ? "Dentro" : "Fora") +
                "</td><td>" + texto(pCdsDestino.ValorNaLinha(r, tipo).AsString()) + "</td><td>" +
                texto(pCdsDestino.ValorNaLinha(r, cfop).AsString()) + "</td><td>" +
                texto(pCdsDestino.ValorNaLinha(r, nome).AsString()) + "</td></tr>\r\n";
    }
    return html + "</table>";
}

void TDmMasterCadGerais::PreencheTableCfopListShow(TForm* pChamadoPeloForm, TDataSet& pCdsDestino)
{
    if (!pCdsDestino.Active() || pCdsDestino.IsEmpty())
        return;
    core::Msg_InformacaoForm(pChamadoPeloForm, core::TfrmMensagens::TextoHtml(CfopListaHtml(pCdsDestino)), {800, 800});
}

// ---------------------------------------------------------------- openers

bool TDmMasterCadGerais::Area01Abrir(TForm* pChamadoPeloForm, TVirtualTable& cdsRetorno, const std::string& pCodArea,
                                     bool pShowMessage)
{
    std::string sql = "select a.*\r\nfrom AREA01 a\r\nwhere (1 = 1)\r\n";
    core::TSqlParametros parametros;
    FiltroAdd(sql, parametros, "a.CodArea", "CODAREA", pCodArea);
    sql += "order by a.CodArea, a.Local";
    if (AbrirNoDestino(cdsRetorno, sql, parametros))
        return true;
    if (pShowMessage)
        core::Msg_InformacaoForm(pChamadoPeloForm, "Código da Área não encontrado !", core::cCaixaPadrao);
    return false;
}

bool TDmMasterCadGerais::Cond01Abrir(TForm* pChamadoPeloForm, TVirtualTable& cdsRetorno, const std::string& pCodArea,
                                     const std::string& pCondicao, bool pShowMessage)
{
    std::string sql = "select c.*\r\nfrom COND01 c\r\nwhere (1 = 1)\r\n";
    core::TSqlParametros parametros;
    FiltroAdd(sql, parametros, "c.CodArea", "CODAREA", pCodArea);
    FiltroAdd(sql, parametros, "c.Condicao", "CONDICAO", pCondicao);
    sql += "order by c.CodArea, c.Condicao";
    if (AbrirNoDestino(cdsRetorno, sql, parametros))
        return true;
    if (pShowMessage)
        core::Msg_InformacaoForm(pChamadoPeloForm, "Código de condição não encontrado !", core::cCaixaEstreita);
    return false;
}

bool TDmMasterCadGerais::TipoDocAbrir(TForm* pChamadoPeloForm, TVirtualTable& cdsRetorno, const std::string& pCodigo,
                                      TTipoDoc_Ver pVerLocal, bool pShowMessage)
{
    std::string sql = "select td.*\r\nfrom TIPO_DOC td\r\nwhere (1 = 1)\r\n";
    core::TSqlParametros parametros;
    FiltroAdd(sql, parametros, "td.Codigo", "CODIGO", pCodigo);
    if (pVerLocal == tdVerVenda)
        sql += "  and (td.Ver_Venda = 'S')\r\n";
    else if (pVerLocal == tdVerCompra)
        sql += "  and (td.Ver_Compra = 'S')\r\n";
    sql += "order by cast(td.Codigo as integer), td.DESCRICAO";
    if (AbrirNoDestino(cdsRetorno, sql, parametros))
        return true;
    if (pShowMessage)
        core::Msg_InformacaoForm(pChamadoPeloForm, "Tipos de documento não encontrado !", core::cCaixaEstreita);
    return false;
}

} // namespace shell
