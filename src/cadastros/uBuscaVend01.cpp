// uBuscaVend01.cpp
#include "cadastros/uBuscaVend01.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace cadastros {

TFrmBuscaVend01* FrmBuscaVend01 = nullptr;

namespace {

struct TCampoFiltro {
    const char* legenda;
    const char* alias;
    const char* nome;
    bool aproximado;
    int tamanho;
};
// In the combo's order (TBuscaVend01Campo).
const TCampoFiltro cCampos[] = {
    {"Código", "v", "Vendedor", false, 4}, {"Nome", "v", "NomeVend", true, 50}, {"CPF", "v", "CpfVend", true, 40}};

const char* const cCamposCopiados[] = {"Vendedor", "NomeVend", "LojaVend", "CpfVend"};

bool Numero(const std::string& pCodigo, long long& pValor)
{
    const std::string t = Trim(pCodigo);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
        return false;
    pValor = std::stoll(t.substr(0, 18));
    return true;
}

} // namespace

TVend01Selecao BuscaVend01_Resultado(TDataSet& pSelecao)
{
    std::vector<std::pair<std::string, std::string>> marcados;
    for (pSelecao.First(); !pSelecao.Eof(); pSelecao.Next())
        if (pSelecao.FieldByName("Checar").AsBoolean())
            marcados.emplace_back(pSelecao.FieldByName("Vendedor").AsString(),
                                  Trim(pSelecao.FieldByName("NomeVend").AsString()));
    pSelecao.First();
    std::stable_sort(marcados.begin(), marcados.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    TVend01Selecao r;
    if (marcados.empty())
        return r;
    std::string condicao;
    int termos = 0;
    bool algumaFaixa = false;
    for (size_t i = 0; i < marcados.size();) {
        size_t fim = i;
        long long atual = 0, proximo = 0;
        while (fim + 1 < marcados.size() && Numero(marcados[fim].first, atual) &&
               Numero(marcados[fim + 1].first, proximo) && proximo == atual + 1)
            ++fim;
        const std::string& primeiro = marcados[i].first;
        condicao += termos ? " or " : "";
        if (fim > i) {
            condicao += "Vendedor between " + core::Sql_Texto(primeiro) + " and " + core::Sql_Texto(marcados[fim].first);
            algumaFaixa = true;
        } else {
            condicao += "Vendedor=" + core::Sql_Texto(primeiro);
        }
        std::string nomes;
        for (size_t k = i; k <= fim; ++k) {
            nomes += (k > i ? "/" : "") + marcados[k].second;
            r.Codigos.push_back(marcados[k].first);
        }
        r.DetalheTitulo += (termos ? ", " : "") + nomes;
        ++termos;
        i = fim + 1;
    }
    r.SelFiltro = "(" + condicao + ")";
    r.Titulo = termos > 1 || algumaFaixa ? "VÁRIOS" : marcados[0].first + " " + marcados[0].second;
    return r;
}

std::string BuscaVend01_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                 core::TSqlParametros& pParametros)
{
    return Sql_CondicaoLista(pCampo, "VEND", {pCodigos.begin(), pCodigos.end()}, pParametros);
}

std::vector<std::string> BuscaVend01_Lojas(const std::string& pLojaList)
{
    std::vector<std::string> lojas;
    size_t inicio = 0;
    while (inicio <= pLojaList.size()) {
        const size_t virgula = std::min(pLojaList.find(',', inicio), pLojaList.size());
        const std::string loja = Trim(pLojaList.substr(inicio, virgula - inicio));
        if (!loja.empty())
            lojas.push_back(loja);
        inicio = virgula + 1;
    }
    return lojas;
}

std::string BuscaVend01_Sql(const TBuscaVend01Filtro& f, core::TSqlParametros& p)
{
    std::string sql = "select v.Vendedor, v.NomeVend, v.LojaVend, v.CpfVend\r\nfrom Vend01 v\r\nwhere (1=1)\r\n";
    if (f.SoLojaDaEstacao) {
        p.push_back({"LOJAVEND", TValor(f.LojaEstacao)});
        sql += "  and (v.LojaVend=:LOJAVEND)\r\n";
    } else if (!f.Lojas.empty()) {
        sql += "  and (" + Sql_CondicaoLista("v.LojaVend", "LOJA", {f.Lojas.begin(), f.Lojas.end()}, p) + ")\r\n";
    }
    sql += Vend01_CondicaoTipo(f.Tipo, p);
    // The hidden boxes "Não mostrar os inativos" and "Não mostrar os apagados" stay ticked: only 'A'.
    const std::string situacao = "(v.Situacao in ('A'))";
    if (!f.PossuiVenda) {
        sql += "  and " + situacao + "\r\n";
    } else {
        p.push_back({"DATAINI", TValor::Data(f.DataIni)});
        p.push_back({"DATAFIM", TValor::Data(f.DataFim)});
        std::string loja;
        if (!Trim(f.PossuiVendaLoja).empty()) {
            p.push_back({"PLOJA", TValor(f.PossuiVendaLoja)});
            loja = "                  and (p.Loja=:PLOJA)\r\n";
        }
        sql += std::string("  and (") + (f.MostrarAtivosSemVendas ? situacao + " or " : "") +
               "exists (select 1 from pedi01 p\r\n"
               "                where (p.tipo in ('1', '5', 'B'))\r\n"
               "                  and (p.data between :DATAINI and :DATAFIM)\r\n" +
               loja + "                  and (p.vendedor = v.vendedor)) )\r\n";
    }
    const TCampoFiltro& campo = cCampos[f.Campo];
    std::string valor = f.Texto;
    if (f.Campo == bvCodigo && !Trim(valor).empty())
        valor = core::ZerosEsquerda(Trim(valor), campo.tamanho);
    if (!valor.empty()) {
        const std::string coluna = std::string(campo.alias) + "." + campo.nome;
        if (campo.aproximado && core::TextoTamanho(valor) < campo.tamanho)
            sql += "  and (" + Sql_LikeCondicao(coluna, "PESQUISA", valor, "%", "%", p) + ")\r\n";
        else
            sql += "  and (" + Sql_IgualTexto(coluna, "PESQUISA", core::TextoCopia(valor, 1, campo.tamanho), p) +
                   ")\r\n";
    }
    return sql + "order by v.NomeVend, v.LojaVend";
}

TFrmBuscaVend01::TFrmBuscaVend01(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmBuscaVend01",
                         .Titulo = "Selecão de Vários vendedores",
                         .Largura = 562,
                         .Altura = 429,
                         .Posicao = poDesktopCenter,
                         .NomePesquisa = "pnlFiltro",
                         .AlturaPesquisa = 50,
                         .Chaves = {{cCampos[bvCodigo].legenda, cCampos[bvCodigo].tamanho},
                                    {cCampos[bvNome].legenda, cCampos[bvNome].tamanho},
                                    {cCampos[bvCpf].legenda, cCampos[bvCpf].tamanho}},
                         .ChaveInicial = bvNome,
                         .LarguraChaves = 90,
                         .NomeChaves = "cbOpcoes",
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"lk_Checar", "  ", 16},
                                     {"Vendedor", "Código", 46},
                                     {"NomeVend", "Nome", 339},
                                     {"lkCpf", "CPF", 107}},
                         .Multiselecao = true,
                         .Faixa = true,
                         .Ok = "&OK"})
{
    cdsVend01.Name("cdsVend01");
    cdsVend01.CriarComCampos({{"Checar", ftBoolean},
                              {"lk_Checar", ftString, 1},
                              {"Vendedor", ftString, 4},
                              {"NomeVend", ftString, 60},
                              {"LojaVend", ftString, 2},
                              {"CpfVend", ftString, 14},
                              {"lkCpf", ftString, 18}});
    cdsVend01.FieldByName("Vendedor").DisplayLabel("Código");
    cdsVend01.FieldByName("NomeVend").DisplayLabel("Nome");
    cdsVend01.FieldByName("lkCpf").DisplayLabel("CPF");
    cdsSelVend01.Name("cdsSelVend01");
    cdsSelVend01.CriarComCampos({{"Checar", ftBoolean},
                                 {"Vendedor", ftString, 4},
                                 {"NomeVend", ftString, 60},
                                 {"LojaVend", ftString, 2},
                                 {"CpfVend", ftString, 14}});
    cdsVend01.BeforePost = [this](TDataSet& ds) { cdsVend01BeforePost(ds); };

    cbNaoMostraInativos = core::Controle_NaTela<TCheckBox>(pnlFiltro, 460, 6, 100, 18);
    cbNaoMostraInativos->Name("cbNaoMostraInativos");
    cbNaoMostraInativos->Caption("Não mostrar os inativos");
    cbNaoMostraInativos->Checked(true);
    cbNaoMostraExcluidos = core::Controle_NaTela<TCheckBox>(pnlFiltro, 460, 26, 100, 18);
    cbNaoMostraExcluidos->Name("cbNaoMostraExcluidos");
    cbNaoMostraExcluidos->Caption("Não mostrar os apagados");
    cbNaoMostraExcluidos->Checked(true);
    Memo1 = core::Controle_NaTela<TMemo>(pnlGrid, 0, 0, 10, 10);
    Memo1->Name("Memo1");
    Memo1->Visible(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoPesquisar = [this] { Pesquisar(true); };
    AoConfirmar = [this] { return Confirmar(); };
    // The code and the CPF take digits only.
    AoDigitar = [this](Char& Key) {
        if (Chave() == bvCodigo || Chave() == bvCpf)
            Key = core::TeclaNumericaTEdit(edPesquisa, Key, false);
    };
    edPesquisa->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { edPesquisaKeyUp(s, k, sh); };
}

TFrmBuscaVend01::~TFrmBuscaVend01()
{
    cdsVend01.BeforePost = nullptr;
    if (FrmBuscaVend01 == this)
        FrmBuscaVend01 = nullptr;
}

void TFrmBuscaVend01::setPossuiVenda(bool pMostrarAtivosSemVendas, const std::string& pLojaList, TDateTime pDataFim,
                                     TDateTime pDataIni)
{
    vPossuiVenda_ComPedi01 = true;
    vPossuiVenda_MostrarAtivosSemVendas = pMostrarAtivosSemVendas;
    vPossuiVenda_LojaList = pLojaList;
    vPossuiVenda_DataFim = pDataFim;
    vPossuiVenda_DataIni = pDataIni;
}

void TFrmBuscaVend01::FormCreate(TObject*)
{
    vTipoVend = shell::tpVendedor;
    setPossuiVenda(false, "", shell::vDataHoje, shell::vDataHoje);
    vPossuiVenda_ComPedi01 = false;
    cbNaoMostraInativos->Visible(false);
    cbNaoMostraExcluidos->Visible(false);
    Memo1->Lines().Clear();
}

void TFrmBuscaVend01::FormShow(TObject*)
{
    switch (vTipoVend) {
    case shell::tpInstrutor:
        Caption("Selecão de Vários Instrutores");
        break;
    case shell::tpResponsavelTecnico:
        Caption("Selecão de Vários técnicos");
        break;
    default:
        Caption("Selecão de Vários vendedores");
    }
    if (Application->MainForm())
        ClientHeight(Application->MainForm()->Height() - 80);
    ClientWidth(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 60, Screen->Width() - 2));
    AplicarMoldura();
    core::CentralizaFormNoMonitor(this);
    cdsVend01.EmptyTable();
    cdsSelVend01.EmptyTable();
    vSelCodigos.clear();
    cbOpcoes->ItemIndex(bvNome);
    MudarChave();
    Pesquisar(false);
    FocarTexto();
}

void TFrmBuscaVend01::FormClose(TObject*, TCloseAction&)
{
    FecharAviso();
}

void TFrmBuscaVend01::edPesquisaKeyUp(TObject*, Word&, TShiftState)
{
    const int i = Chave();
    const std::string texto = edPesquisa->Text();
    if ((i != bvNome && i != bvCpf) || texto.empty() || cdsVend01.IsEmpty())
        return;
    const int marca = cdsVend01.GetBookmark();
    if (!cdsVend01.Locate(cCampos[i].nome, TValor(texto), loPartialKey | loCaseInsensitive) && marca >= 0)
        cdsVend01.GotoBookmark(marca);
}

bool TFrmBuscaVend01::Pesquisar(bool pMostrarMsg)
{
    FecharAviso();
    TBuscaVend01Filtro f;
    f.Tipo = vTipoVend;
    f.SoLojaDaEstacao = shell::Acesso_ModuloUsuario(shell::vCodUsr, "ResumodoDiaPorOperador");
    f.LojaEstacao = shell::vCfg_LOJA;
    f.Lojas = BuscaVend01_Lojas(vLojaList);
    f.PossuiVenda = vPossuiVenda_ComPedi01;
    f.MostrarAtivosSemVendas = vPossuiVenda_MostrarAtivosSemVendas;
    f.DataIni = vPossuiVenda_DataIni;
    f.DataFim = vPossuiVenda_DataFim;
    f.PossuiVendaLoja = vPossuiVenda_LojaList;
    f.Campo = TBuscaVend01Campo(Chave());
    f.Texto = edPesquisa->Text();
    core::TSqlParametros p;
    const std::string sql = BuscaVend01_Sql(f, p);
    Memo1->Lines().Text(sql);

    Lista.Preencher([&](TDataSet&) {
        cdsVend01.EmptyTable();
        if (shell::DmMasterFireDAC) {
            core::TSqlFDQueryLocal q(shell::DmMasterFireDAC->ConexaoPrincipal);
            if (core::SqlFD_Abrir(*q, sql, p, true))
                for (; !q->Eof(); q->Next()) {
                    cdsVend01.Append();
                    for (const char* campo : cCamposCopiados)
                        cdsVend01.FieldByName(campo).Value(q->FieldByName(campo).Value());
                    cdsVend01.Post();
                }
            q->Close();
        }
        cdsVend01.First();
    });
    return Listou(pMostrarMsg, false);
}

void TFrmBuscaVend01::cdsVend01BeforePost(TDataSet& ds)
{
    core::Multiselecao_AntesDeGravar(ds, cdsSelVend01, "Vendedor",
                                     {std::begin(cCamposCopiados), std::end(cCamposCopiados)});
    ds.FieldByName("lkCpf").AsString(core::FormataCnpjCpf(ds.FieldByName("CpfVend").AsString()));
}

bool TFrmBuscaVend01::Confirmar()
{
    TVend01Selecao r = BuscaVend01_Resultado(cdsSelVend01);
    if (r.Codigos.empty()) {
        NadaMarcado(core::cCaixaPadrao);
        return false;
    }
    vSelFiltro = std::move(r.SelFiltro);
    vSelTitulo = std::move(r.Titulo);
    vSelDetalheTitulo = std::move(r.DetalheTitulo);
    vSelCodigos = std::move(r.Codigos);
    return true;
}

} // namespace cadastros
