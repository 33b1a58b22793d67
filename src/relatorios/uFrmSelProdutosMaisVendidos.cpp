// uFrmSelProdutosMaisVendidos.cpp
#include "relatorios/uFrmSelProdutosMaisVendidos.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/uBuscaGenerica.h"
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/LayoutRelatorio.h"
#include "relatorios/uFrmBuscaFornecedores.h"
#include "relatorios/uFrmBuscaGrupos.h"
#include "relatorios/uFrmBuscaProd01_Artigo.h"
#include "relatorios/uFrmBuscaProduto.h"
#include "relatorios/ufrmBuscaClientes.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"

namespace relatorios {

TFrmSelProdutosMaisVendidos* FrmSelProdutosMaisVendidos = nullptr;

namespace {

const char* const cMaisVendidosVazio = "Não existe informações para essa seleção!";

// A picker made for one use and freed after it, its global back to nothing.
template <class F>
struct TMaisVendidosPicker {
    F*& form;
    explicit TMaisVendidosPicker(F*& f) : form(f) { core::Form_CriarSeNil(form, 3); }
    ~TMaisVendidosPicker()
    {
        if (form) {
            form->Release();
            form = nullptr;
        }
    }
};

std::string MaisVendidosInteiros(const std::vector<int>& pCodigos)
{
    std::string s;
    for (int c : pCodigos)
        s += (s.empty() ? "" : ", ") + std::to_string(c);
    return s;
}

// " and (<coluna> in (…))" of codes the pickers gave (quoted by core), empty without codes.
std::string MaisVendidosEm(const std::string& pColuna, const std::vector<std::string>& pCodigos)
{
    return pCodigos.empty() ? "" : " and (" + pColuna + " in (" + core::Sql_TextoLista(pCodigos) + "))  ";
}
std::string MaisVendidosEm(const std::string& pColuna, const std::vector<int>& pCodigos)
{
    return pCodigos.empty() ? "" : " and (" + pColuna + " in (" + MaisVendidosInteiros(pCodigos) + "))  ";
}

std::string MaisVendidosEnvolver(const std::string& pBase, const char* pAlias)
{
    return " select * from( \r\n" + pBase + "\r\n ) " + pAlias + " where (1 = 1) \r\n";
}

// One filter's row: its select button captioned with the filter's name, the visible label beside it and the
// hidden condition label.
TLabel* MaisVendidosFiltro(TWinControl* pai, const char* visivel, const char* condicao, int topo, TLabel*& pCondicao)
{
    TLabel* l = core::Controle_RotuloNomeado(pai, visivel, "", 160, topo + 4, 345);
    pCondicao = core::Controle_RotuloNomeado(pai, condicao, "", 160, topo + 4, 10);
    pCondicao->Visible(false);
    return l;
}

} // namespace

TFrmSelProdutosMaisVendidos::TFrmSelProdutosMaisVendidos(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSelProdutosMaisVendidos");
    Caption("Produtos mais vendidos");
    Position(poScreenCenter);
    ClientWidth(560);
    ClientHeight(470);

    pnlFiltros = core::Controle_Nomeado<TPanel>(this, "pnlFiltros", 0, 0, 560, 430);
    pnlFiltros->Caption("");
    core::Controle_Rotulo(pnlFiltros, "Período de", 10, 12, 80);
    Data1 = core::Controle_Caixa<TDateEdit>(pnlFiltros, "Data1", 95, 8, 100, 24);
    core::Controle_Rotulo(pnlFiltros, " até ", 200, 12, 30);
    Data2 = core::Controle_Caixa<TDateEdit>(pnlFiltros, "Data2", 235, 8, 100, 24);

    struct Linha {
        const char *titulo, *visivel, *condicao, *botao, *apagar;
        TLabel **lbl, **cond;
        TSpeedButton **btn, **btnApagar;
    } linhas[] = {
        {"LOJA", "LblLoja", "lbllojas", "btn_FiltroLoja", "btn_FiltroLojaApagar", &LblLoja, &lbllojas,
         &btn_FiltroLoja, &btn_FiltroLojaApagar},
        {"FORNECEDOR", "LblFornecedor", "lblfornecedores", "btn_FiltroForn01", "btn_FiltroForn01Apagar",
         &LblFornecedor, &lblfornecedores, &btn_FiltroForn01, &btn_FiltroForn01Apagar},
        {"ARTIGO", "LblProd01_Artigo", "LblProd01_Artigos", "btn_FiltroProd01Artigo", "btn_FiltroProd01ArtigoApagar",
         &LblProd01_Artigo, &LblProd01_Artigos, &btn_FiltroProd01Artigo, &btn_FiltroProd01ArtigoApagar},
        {"MARCA", "lblProd01_Marca", "lblProd01_Marcas", "btn_FiltroProd01Marca", "btn_FiltroProd01MarcaApagar",
         &lblProd01_Marca, &lblProd01_Marcas, &btn_FiltroProd01Marca, &btn_FiltroProd01MarcaApagar},
        {"GRUPO DE PRODUTOS", "LblGrupo", "lblgrupos", "btn_FiltroProd01Grupo", "btn_FiltroProd01GrupoApagar",
         &LblGrupo, &lblgrupos, &btn_FiltroProd01Grupo, &btn_FiltroProd01GrupoApagar},
        {"PRODUTOS", "LblProduto", "lblProdutos", "btn_FiltroProd01", "btn_FiltroProd01Apagar", &LblProduto,
         &lblProdutos, &btn_FiltroProd01, &btn_FiltroProd01Apagar},
        {"Cliente:", "lblCliente", "LblClientes", "btn_FiltroCliente", "btn_FiltroClienteApagar", &lblCliente,
         &LblClientes, &btn_FiltroCliente, &btn_FiltroClienteApagar},
        {"Vendedores", "lblvendedor", "lblvendedores", "btn_FiltroVend01", "btn_FiltroVend01Apagar", &lblvendedor,
         &lblvendedores, &btn_FiltroVend01, &btn_FiltroVend01Apagar},
    };
    int topo = 40;
    for (const Linha& l : linhas) {
        *l.lbl = MaisVendidosFiltro(pnlFiltros, l.visivel, l.condicao, topo, *l.cond);
        *l.btn = core::Controle_BotaoMenu(pnlFiltros, l.botao, l.titulo, 10, topo, 145, 24);
        (*l.btn)->Flat(false);
        *l.btnApagar = core::Controle_BotaoMenu(pnlFiltros, l.apagar, "X", 515, topo, 30, 24);
        (*l.btnApagar)->Hint("Limpa Filtro");
        topo += 28;
    }
    LblSelecaoVendedores = core::Controle_RotuloNomeado(pnlFiltros, "LblSelecaoVendedores", "", 145, topo, 10);
    LblSelecaoVendedores->Visible(false);
    lblvendedor->Caption("Todos");

    const auto caixa = [this](const char* nome, const char* legenda, int x, int y, int w) {
        auto* c = core::Controle_Nomeado<TCheckBox>(pnlFiltros, nome, x, y, w, 20);
        c->Caption(legenda);
        return c;
    };
    topo += 8;
    cbPedi01Tipo1 = caixa("cbPedi01Tipo1", "Venda", 10, topo, 90);
    cbPedi01TipoB = caixa("cbPedi01TipoB", "Pré-venda", 110, topo, 110);
    cbProdutosMaisVendidosSemNF = caixa("cbProdutosMaisVendidosSemNF", "S.N", 230, topo, 60);
    topo += 26;
    cbRelSintetico = caixa("cbRelSintetico", "Sintético", 10, topo, 90);
    cbRelAnalitico = caixa("cbRelAnalitico", "Analítico", 110, topo, 100);
    cbAgrupRefencia = caixa("cbAgrupRefencia", "Agrupar por referência", 230, topo, 200);
    topo += 26;
    cbVendasApartirDe = caixa("cbVendasApartirDe", "Vendas a partir de:", 10, topo, 150);
    edit_QtVndMin = core::Controle_Nomeado<TSpinEdit>(pnlFiltros, "edit_QtVndMin", 170, topo - 2, 100, 24);
    edit_QtVndMin->MinValue(0);
    edit_QtVndMin->MaxValue(99999999);
    cbsExcel = caixa("cbsExcel", "Exportar p/ Excel ", 300, topo, 160);

    pnlBotoes = core::Controle_Nomeado<TPanel>(this, "pnlBotoes", 0, 430, 560, 40);
    pnlBotoes->Caption("");
    pnlBotoes->Align(alBottom);
    btnOK = core::Controle_Botao(pnlBotoes, "btnOK", "&OK", 354, 6, 96);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "&Cancelar", 456, 6, 96);
    btnCancelar->Cancel(true);
    core::Panel_BevelOuter({pnlFiltros, pnlBotoes}, bvNone);

    CriarLayouts();

    OnShow = [this](TObject* s) { FormShow(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btn_FiltroLoja->OnClick = [this](TObject* s) { btn_FiltroLojaClick(s); };
    btn_FiltroLojaApagar->OnClick = [this](TObject* s) { btn_FiltroLojaApagarClick(s); };
    btn_FiltroForn01->OnClick = [this](TObject* s) { btn_FiltroForn01Click(s); };
    btn_FiltroForn01Apagar->OnClick = [this](TObject* s) { btn_FiltroForn01ApagarClick(s); };
    btn_FiltroProd01Artigo->OnClick = [this](TObject* s) { btn_FiltroProd01ArtigoClick(s); };
    btn_FiltroProd01ArtigoApagar->OnClick = [this](TObject* s) { btn_FiltroProd01ArtigoApagarClick(s); };
    btn_FiltroProd01Marca->OnClick = [this](TObject* s) { btn_FiltroProd01MarcaClick(s); };
    btn_FiltroProd01MarcaApagar->OnClick = [this](TObject* s) { btn_FiltroProd01MarcaApagarClick(s); };
    btn_FiltroProd01Grupo->OnClick = [this](TObject* s) { btn_FiltroProd01GrupoClick(s); };
    btn_FiltroProd01GrupoApagar->OnClick = [this](TObject* s) { btn_FiltroProd01GrupoApagarClick(s); };
    btn_FiltroProd01->OnClick = [this](TObject* s) { btn_FiltroProd01Click(s); };
    btn_FiltroProd01Apagar->OnClick = [this](TObject* s) { btn_FiltroProd01ApagarClick(s); };
    btn_FiltroCliente->OnClick = [this](TObject* s) { btn_FiltroClienteClick(s); };
    btn_FiltroClienteApagar->OnClick = [this](TObject* s) { btn_FiltroClienteApagarClick(s); };
    btn_FiltroVend01->OnClick = [this](TObject* s) { btn_FiltroVend01Click(s); };
    btn_FiltroVend01Apagar->OnClick = [this](TObject* s) { btn_FiltroVend01ApagarClick(s); };
    cbVendasApartirDe->OnClick = [this](TObject* s) { cbVendasApartirDeClick(s); };
    cbRelAnalitico->OnClick = [this](TObject* s) { cbRelAnaliticoClick(s); };
    FormCreate(this);
}

TFrmSelProdutosMaisVendidos::~TFrmSelProdutosMaisVendidos()
{
    if (FrmSelProdutosMaisVendidos == this)
        FrmSelProdutosMaisVendidos = nullptr;
}

void TFrmSelProdutosMaisVendidos::FormCreate(TObject*)
{
    cbPedi01Tipo1->Checked(true);
    cbPedi01TipoB->Checked(false);
    cbRelSintetico->Checked(true);
    cbRelAnalitico->Checked(true);
    cbAgrupRefencia->Checked(false);
    cbAgrupRefencia->Visible(true);
}

void TFrmSelProdutosMaisVendidos::FormShow(TObject*)
{
    const TDateTime mes = core::Data_SubtrairMeses(1, shell::vDataHoje);
    Data1->Date(core::Data_PrimeiroDiaDoMes(mes));
    Data2->Date(core::Data_UltimoDiaDoMes(mes));
    cbVendasApartirDe->Checked(false);
    edit_QtVndMin->Value(1);
    cbVendasApartirDeClick(cbVendasApartirDe);
    cbProdutosMaisVendidosSemNF->Visible(shell::Empresa_Perfil("WZK") || shell::Empresa_Perfil("-JX"));
    cbProdutosMaisVendidosSemNF->Checked(false);
    Caption("Produtos mais vendidos");
    if (Data1->CanFocus())
        Data1->SetFocus();
}

void TFrmSelProdutosMaisVendidos::cbVendasApartirDeClick(TObject*)
{
    edit_QtVndMin->Enabled(cbVendasApartirDe->Checked());
}

void TFrmSelProdutosMaisVendidos::cbRelAnaliticoClick(TObject*)
{
    cbAgrupRefencia->Visible(cbRelAnalitico->Checked());
    if (!cbRelAnalitico->Checked())
        cbAgrupRefencia->Checked(false);
}

// ---- filters

void TFrmSelProdutosMaisVendidos::LimparDesde(int pElo)
{
    struct Elo {
        TLabel *visivel, *condicao;
    };
    const Elo elos[] = {{LblFornecedor, lblfornecedores},
                        {LblProd01_Artigo, LblProd01_Artigos},
                        {lblProd01_Marca, lblProd01_Marcas},
                        {LblGrupo, lblgrupos},
                        {LblProduto, lblProdutos}};
    for (int i = pElo; i < 5; ++i) {
        elos[i].visivel->Caption("");
        elos[i].condicao->Caption("");
    }
    if (pElo <= 0)
        m_fornecedores.clear();
    if (pElo <= 1)
        m_artigos.clear();
    if (pElo <= 2)
        m_marcas.clear();
    if (pElo <= 3)
        m_grupos.clear();
    m_produtos.clear();
}

void TFrmSelProdutosMaisVendidos::btn_FiltroLojaApagarClick(TObject*)
{
    LblLoja->Caption("");
    lbllojas->Caption("");
    m_lojas.clear();
}

void TFrmSelProdutosMaisVendidos::btn_FiltroLojaClick(TObject*)
{
    btn_FiltroLojaApagarClick(nullptr);
    TMaisVendidosPicker<cadastros::TFrmBuscaEmpresas> b(cadastros::FrmBuscaEmpresas);
    if (!b.form)
        return;
    core::MostraModal(this, b.form, true);
    btn_FiltroLojaApagarClick(nullptr);
    lbllojas->Caption(b.form->EscreveSelecao());
    LblLoja->Caption(b.form->Tipo());
    m_lojas = b.form->Codigos();
}

void TFrmSelProdutosMaisVendidos::btn_FiltroForn01ApagarClick(TObject*) { LimparDesde(0); }
void TFrmSelProdutosMaisVendidos::btn_FiltroProd01ArtigoApagarClick(TObject*) { LimparDesde(1); }
void TFrmSelProdutosMaisVendidos::btn_FiltroProd01MarcaApagarClick(TObject*) { LimparDesde(2); }
void TFrmSelProdutosMaisVendidos::btn_FiltroProd01GrupoApagarClick(TObject*) { LimparDesde(3); }
void TFrmSelProdutosMaisVendidos::btn_FiltroProd01ApagarClick(TObject*) { LimparDesde(4); }

void TFrmSelProdutosMaisVendidos::btn_FiltroForn01Click(TObject*)
{
    TMaisVendidosPicker<TFrmBuscaFornecedores> b(FrmBuscaFornecedores);
    if (!b.form)
        return;
    b.form->ibqFornecedor.Close();
    b.form->ibqFornecedor.SQL("select F.CODFORN, F.NOME  from FORN01 F \r\n order by F.NOME ");
    core::MostraModal(this, b.form, true);
    // The dialog ends by closing: its ticks are taken after every showing.
    LimparDesde(0);
    lblfornecedores->Caption(b.form->EscreveSelecao());
    LblFornecedor->Caption(b.form->Tipo());
    m_fornecedores = b.form->Codigos();
}

void TFrmSelProdutosMaisVendidos::btn_FiltroProd01ArtigoClick(TObject*)
{
    TMaisVendidosPicker<TFrmBuscaProd01_Artigo> b(FrmBuscaProd01_Artigo);
    if (!b.form)
        return;
    std::string q = MaisVendidosEnvolver(b.form->vQry_Inicial, "pa");
    if (!m_fornecedores.empty())
        q += " and exists (select * from prod01 p              where pa.COD_ARTIGO=p.COD_ARTIGO" +
             MaisVendidosEm("p.CodForn", m_fornecedores) + "\r\n             )";
    b.form->vQry_Inicial = q;
    if (core::MostraModal(this, b.form, true) != mrOk)
        return;
    LimparDesde(1);
    LblProd01_Artigos->Caption(b.form->getEscreveSelecao());
    LblProd01_Artigo->Caption(b.form->getTipo());
    m_artigos = b.form->getCodigos();
}

void TFrmSelProdutosMaisVendidos::btn_FiltroProd01MarcaClick(TObject*)
{
    TMaisVendidosPicker<cadastros::TFrmBuscaProd01_Marca> b(cadastros::FrmBuscaProd01_Marca);
    if (!b.form)
        return;
    std::string q = MaisVendidosEnvolver(b.form->vQry_Inicial, "pa");
    if (!m_fornecedores.empty() || !m_artigos.empty())
        q += " and exists (select * from prod01 p              where pa.COD_MARCA=p.COD_MARCA" +
             MaisVendidosEm("p.CodForn", m_fornecedores) + MaisVendidosEm("p.COD_ARTIGO", m_artigos) +
             "             )";
    b.form->vQry_Inicial = q;
    if (core::MostraModal(this, b.form, true) != mrOk)
        return;
    LimparDesde(2);
    lblProd01_Marcas->Caption(b.form->getEscreveSelecao());
    lblProd01_Marca->Caption(b.form->getTipo());
    m_marcas = b.form->getCodigos();
}

void TFrmSelProdutosMaisVendidos::btn_FiltroProd01GrupoClick(TObject*)
{
    TMaisVendidosPicker<TFrmBuscaGrupos> b(FrmBuscaGrupos);
    if (!b.form)
        return;
    std::string q = MaisVendidosEnvolver(b.form->vQry_Inicial, "gr");
    if (!m_fornecedores.empty() || !m_artigos.empty() || !m_marcas.empty())
        q += " and exists (select * from prod01 p              where p.grupo = gr.grupo " +
             MaisVendidosEm("p.CodForn", m_fornecedores) + MaisVendidosEm("p.COD_ARTIGO", m_artigos) +
             MaisVendidosEm("p.COD_MARCA", m_marcas) + "             )";
    b.form->vQry_Inicial = q;
    core::MostraModal(this, b.form, true);
    LimparDesde(3);
    lblgrupos->Caption(b.form->EscreveSelecao());
    LblGrupo->Caption(b.form->Tipo());
    m_grupos = b.form->Codigos();
}

std::string TFrmSelProdutosMaisVendidos::RestricaoDoProduto(const std::string& pAlias) const
{
    if (m_fornecedores.empty() && m_artigos.empty() && m_marcas.empty() && m_grupos.empty())
        return "";
    return " and exists (select * from prod01 p where p.CodProd = " + pAlias + ".CodProd " +
           MaisVendidosEm("p.CodForn", m_fornecedores) + MaisVendidosEm("p.COD_ARTIGO", m_artigos) +
           MaisVendidosEm("p.COD_MARCA", m_marcas) + MaisVendidosEm("p.GRUPO", m_grupos) + ")";
}

void TFrmSelProdutosMaisVendidos::btn_FiltroProd01Click(TObject*)
{
    TMaisVendidosPicker<TFrmBuscaProduto> b(FrmBuscaProduto);
    if (!b.form)
        return;
    b.form->vQry_Inicial = MaisVendidosEnvolver(b.form->vQry_Inicial, "gr") + RestricaoDoProduto("gr");
    core::MostraModal(this, b.form, true);
    LimparDesde(4);
    lblProdutos->Caption(b.form->getEscreveSelecao());
    LblProduto->Caption(b.form->getTipo());
    m_produtos = b.form->getCodigos();
}

void TFrmSelProdutosMaisVendidos::btn_FiltroClienteApagarClick(TObject*)
{
    lblCliente->Caption("");
    LblClientes->Caption("");
    m_clientes.clear();
}

void TFrmSelProdutosMaisVendidos::btn_FiltroClienteClick(TObject*)
{
    TMaisVendidosPicker<TfrmBuscaClientes> b(frmBuscaClientes);
    if (!b.form)
        return;
    if (core::MostraModal(this, b.form, true) != mrOk)
        return;
    btn_FiltroClienteApagarClick(nullptr);
    LblClientes->Caption(b.form->EscreveSelecao());
    lblCliente->Caption(b.form->Tipo());
    m_clientes = b.form->Codigos();
}

void TFrmSelProdutosMaisVendidos::btn_FiltroVend01ApagarClick(TObject*)
{
    lblvendedores->Caption("");
    LblSelecaoVendedores->Caption("");
    lblvendedor->Caption("Todos");
    m_vendedores.clear();
}

void TFrmSelProdutosMaisVendidos::btn_FiltroVend01Click(TObject*)
{
    btn_FiltroVend01ApagarClick(nullptr);
    TMaisVendidosFiltro f = Filtro();
    if (!core::Data_EditValidar(Data1, true, false) || !core::Data_EditValidar(Data2, true, false))
        f.Data1 = f.Data2 = shell::vDataHoje;
    TMaisVendidosPicker<cadastros::TFrmBuscaGenerica> b(cadastros::FrmBuscaGenerica);
    if (!b.form)
        return;
    b.form->ibConsulta.SQL(MaisVendidos_SqlVendedores(f));
    b.form->TipoCodigoString(true);
    b.form->TamanhoCodigo(4);
    b.form->Tabela("p0.");
    b.form->Campo("VENDEDOR");
    if (core::MostraModal(this, b.form, true) != mrOk)
        return;
    lblvendedores->Caption(b.form->EscreveSelecao());
    LblSelecaoVendedores->Caption(b.form->Selecao());
    lblvendedor->Caption(b.form->Tipo().empty() ? "Todos" : b.form->Tipo());
    m_vendedores = b.form->Codigos();
    for (std::string& v : m_vendedores)
        v = Trim(v);
}

// ---- generation

TMaisVendidosFiltro TFrmSelProdutosMaisVendidos::Filtro() const
{
    TMaisVendidosFiltro f;
    try {
        f.Data1 = Data1->Date();
        f.Data2 = Data2->Date();
    } catch (const EConvertError&) {
        f.Data1 = f.Data2 = 0;
    }
    f.Lojas = m_lojas;
    f.Fornecedores = m_fornecedores;
    f.Artigos = m_artigos;
    f.Marcas = m_marcas;
    f.Grupos = m_grupos;
    f.Produtos = m_produtos;
    f.Clientes = m_clientes;
    f.Vendedores = m_vendedores;
    f.TextoLoja = LblLoja->Caption();
    f.TextoFornecedor = LblFornecedor->Caption();
    f.TextoArtigo = LblProd01_Artigo->Caption();
    f.TextoMarca = lblProd01_Marca->Caption();
    f.TextoGrupo = LblGrupo->Caption();
    f.TextoProduto = LblProduto->Caption();
    f.Venda = cbPedi01Tipo1->Checked();
    f.PreVenda = cbPedi01TipoB->Checked();
    f.SemNF = cbProdutosMaisVendidosSemNF->Visible() && cbProdutosMaisVendidosSemNF->Checked();
    f.AgruparPorReferencia = cbRelAnalitico->Checked() && cbAgrupRefencia->Checked();
    f.QtMinimaAtiva = cbVendasApartirDe->Checked();
    f.QtMinima = edit_QtVndMin->Value();
    return f;
}

bool TFrmSelProdutosMaisVendidos::Validar()
{
    if (Trim(LblLoja->Caption()).empty()) {
        core::Msg_Informacao("É necessário informar uma ou mais lojas!", core::cCaixaPadrao);
        return false;
    }
    if (!cbRelSintetico->Checked() && !cbRelAnalitico->Checked()) {
        core::Msg_Informacao("É necessário informar se o relatório é \"" + cbRelSintetico->Caption() + "\" e/ou \"" +
                                 cbRelAnalitico->Caption() + "\"!",
                             core::cCaixaPadrao);
        if (cbRelSintetico->CanFocus())
            cbRelSintetico->SetFocus();
        return false;
    }
    if (!cbPedi01Tipo1->Checked() && !cbPedi01TipoB->Checked()) {
        core::Msg_Informacao("É necesdsario selecionar '" + cbPedi01Tipo1->Caption() + "' e/ou '" +
                                 cbPedi01TipoB->Caption() + "'!",
                             core::cCaixaPadrao);
        if (cbPedi01Tipo1->CanFocus())
            cbPedi01Tipo1->SetFocus();
        return false;
    }
    // A date that is none keeps the focus in its field.
    return core::Data_PeriodoEditValidar(Data1, Data2, true);
}

bool TFrmSelProdutosMaisVendidos::Gerar()
{
    m_ultimo = Filtro();
    if (!shell::DMMaster)
        return false;
    return Dados.Gerar(shell::DMMaster->IBServer, m_ultimo,
                       [](const std::string& t) { core::Aguarde_Exibir(true, t); });
}

void TFrmSelProdutosMaisVendidos::btnOKClick(TObject*)
{
    if (!Validar())
        return;
    bool dados = false;
    {
        // The screen comes back and the wait window goes on every way out.
        struct Religar {
            TFrmSelProdutosMaisVendidos* f;
            ~Religar()
            {
                core::Aguarde_Exibir(false);
                f->btnOK->Enabled(true);
                f->btnCancelar->Enabled(true);
                f->Enabled(true);
            }
        } religar{this};
        Enabled(false);
        btnOK->Enabled(false);
        btnCancelar->Enabled(false);
        {
            core::TCursorEspera espera;
            dados = Gerar();
        }
        core::Aguarde_Exibir(false);
        if (dados) {
            if (cbsExcel->Checked())
                Dados.ExportarExcel(Caption(), m_ultimo, cbRelSintetico->Checked(), cbRelAnalitico->Checked());
            else {
                Preparar();
                core::QuickRep_VisualizarComposto(*QrCompositeReportProdutosMaisVendidos,
                                                  cbRelSintetico->Checked() ? *QrRel_PorLoja : *QrRel_PorProduto);
            }
        }
    }
    if (!dados)
        core::Msg_InformacaoForm(this, cMaisVendidosVazio, core::cCaixaPadrao);
}

void TFrmSelProdutosMaisVendidos::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

// ---- layouts

TQuickRep* TFrmSelProdutosMaisVendidos::CriarLayout(const char* pNome, TDataSet* pDados, bool pLoja,
                                                    TQRCustomBand*& pCabecalho)
{
    auto* r = new TQuickRep(this);
    r->Name(pNome);
    r->ReportTitle(pLoja ? "Produtos mais vendidos - Sintético" : "Produtos mais vendidos - Analítico");
    r->DataSet(pDados);
    TQRCustomBand* cab = pCabecalho = Relatorio_Banda(r, rbPageHeader, 74);
    auto* titulo = Relatorio_Rotulo(r, cab, 0, 0, "", 540, taLeftJustify, 10, true);
    titulo->OnPrint = [this](TObject*, std::string& v) {
        v = "Produtos mais vendidos de: " + core::Data_Texto(m_ultimo.Data1) + " Até: " +
            core::Data_Texto(m_ultimo.Data2);
    };
    auto* filtros = Relatorio_Rotulo(r, cab, 0, 18, "", 540, taLeftJustify, 7, false);
    filtros->OnPrint = [this](TObject*, std::string& v) { v = MaisVendidos_LinhaFiltros(m_ultimo); };
    if (!pLoja)
        QRLblFiltros = filtros;
    auto* data = Relatorio_Rotulo(r, cab, 560, 0, "", 158, taRightJustify, 7, false);
    data->OnPrint = [](TObject*, std::string& v) { v = core::Data_TextoComHora(Now()); };
    auto* folha = Relatorio_Rotulo(r, cab, 560, 18, "", 158, taRightJustify, 7, false);
    folha->OnPrint = [r](TObject*, std::string& v) { v = "Folha: " + std::to_string(r->PageCount()); };
    auto* operador = Relatorio_Rotulo(r, cab, 0, 36, "", 400, taLeftJustify, 7, false);
    operador->OnPrint = [this, pLoja](TObject*, std::string& v) {
        // On the store summary only when it prints alone.
        v = !pLoja || (cbRelSintetico->Checked() && !cbRelAnalitico->Checked()) ? "Operador: " + shell::vNomeUsr
                                                                                : "";
    };
    if (!pLoja)
        Relatorio_Rotulo(r, cab, 400, 36, "* Divergência entre o P.Venda e P.Vendido", 318, taRightJustify, 7,
                         false);
    return r;
}

void TFrmSelProdutosMaisVendidos::CriarLayouts()
{
    TVirtualTable& lojas = Dados.cdsMaisVendidos_PorLoja;
    TVirtualTable& prods = Dados.cdsMaisVendidos_PorProduto;
    const auto numero = [](TDataSet* d, const char* campo, int casas) {
        return [d, campo, casas](TObject*, std::string& v) {
            v = core::FormataFloatCasas(casas, d->FieldByName(campo).AsFloat(), true);
        };
    };
    const auto vendido = [](TDataSet* d) {
        return [d](TObject*, std::string& v) {
            v = core::FormataCurrCasas(2, d->FieldByName("PrecoTotal").AsCurrency(), true);
            if (d->FieldByName("PrecoBruto").AsCurrency() > d->FieldByName("Preco").AsCurrency())
                v += " *";
        };
    };

    // The store summary.
    TQRCustomBand* cab = nullptr;
    QrRel_PorLoja = CriarLayout("QrRel_PorLoja", &lojas, true, cab);
    {
        TQuickRep* r = QrRel_PorLoja;
        TQRCustomBand* tit = Relatorio_Banda(r, rbColumnHeader, 30);
        TQRCustomBand* det = Relatorio_Banda(r, rbDetail, 16);
        TQRCustomBand* sum = Relatorio_Banda(r, rbSummary, 22);
        const struct { int x, w; const char *t1, *t2; } cols[] = {
            {0, 230, "Loja", ""},       {234, 60, "Estq", ""},         {298, 60, "Qt.Vend", ""},
            {362, 84, "P.Custo", "Total"}, {450, 84, "P.Venda", "Total"}, {538, 100, "P.Vendido", "Total"},
            {642, 76, "%", ""}};
        for (const auto& c : cols) {
            Relatorio_Rotulo(r, tit, c.x, 0, c.t1, c.w, c.x ? taRightJustify : taLeftJustify, 7, true);
            Relatorio_Rotulo(r, tit, c.x, 14, c.t2, c.w, taRightJustify, 7, true);
        }
        Relatorio_Campo(r, det, &lojas, 0, 20, "Loja", 7);
        Relatorio_Campo(r, det, &lojas, 22, 208, "lkLoja01_DescLoja", 7);
        Relatorio_Campo(r, det, &lojas, 234, 60, "Estoque", 7, taRightJustify)->OnPrint = numero(&lojas, "Estoque", 0);
        Relatorio_Campo(r, det, &lojas, 298, 60, "Qtdade", 7, taRightJustify)->OnPrint = numero(&lojas, "Qtdade", 0);
        Relatorio_CampoValor(r, det, &lojas, 362, 84, "PCustoTotal", 7);
        Relatorio_CampoValor(r, det, &lojas, 450, 84, "PrecoBrutoTotal", 7);
        Relatorio_CampoValor(r, det, &lojas, 538, 100, "PrecoTotal", 7)->OnPrint = vendido(&lojas);
        Relatorio_Campo(r, det, &lojas, 642, 76, "PercVenda", 7, taRightJustify)->OnPrint =
            numero(&lojas, "PercVenda", 3);
        Relatorio_Rotulo(r, sum, 0, 4, "Total - >", 200, taLeftJustify, 7, true);
        const auto soma = [&lojas](const char* campo, int casas, const char* sufixo) {
            return [&lojas, campo, casas, sufixo](TObject*, std::string& v) {
                v = core::FormataFloatCasas(casas, lojas.Agregado("SUM", campo).AsFloat(), true) + sufixo;
            };
        };
        Relatorio_Rotulo(r, sum, 234, 4, "", 60, taRightJustify, 7, true)->OnPrint = soma("Estoque", 0, "");
        Relatorio_Rotulo(r, sum, 298, 4, "", 60, taRightJustify, 7, true)->OnPrint = soma("Qtdade", 0, "");
        Relatorio_Soma(r, sum, &lojas, 362, 84, "PCustoTotal", 7);
        Relatorio_Soma(r, sum, &lojas, 450, 84, "PrecoBrutoTotal", 7);
        Relatorio_Soma(r, sum, &lojas, 538, 100, "PrecoTotal", 7);
        Relatorio_Rotulo(r, sum, 642, 4, "", 76, taRightJustify, 7, true)->OnPrint = soma("PercVenda", 0, " %");
    }

    // The product detail, grouped by store.
    QrRel_PorProduto = CriarLayout("QrRel_PorProduto", &prods, false, cab);
    {
        TQuickRep* r = QrRel_PorProduto;
        QRGroup1 = Relatorio_Grupo(r, "Loja", 44);
        TQRCustomBand* det = Relatorio_Banda(r, rbDetail, 16);
        TQRCustomBand* rodape = Relatorio_Banda(r, rbGroupFooter, 20);
        QRGroup1->FooterBand(rodape);
        TQRCustomBand* sum = Relatorio_Banda(r, rbSummary, 22);
        auto* loja = Relatorio_Rotulo(r, QRGroup1, 0, 2, "", 500, taLeftJustify, 8, true);
        loja->OnPrint = [&prods](TObject*, std::string& v) {
            v = "Loja: " + prods.FieldByName("Loja").AsString() + " " + prods.FieldByName("lkLoja01_DescLoja").AsString();
        };
        const struct { int x, w; const char *t1, *t2, *campo; bool valor; } cols[] = {
            {0, 150, "Produto", "", "lkProduto", false},  {152, 60, "Referência", "", "LKPROD01_REFE", false},
            {214, 36, "Qt.", "Vend", "Qtdade", false},      {252, 36, "Estq", "", "ESTOQUE", false},
            {290, 44, "P.Custo", "Un.", "PCusto", true},    {336, 54, "", "Total", "PCustoTotal", true},
            {392, 44, "P.Venda", "Un.", "PrecoBruto", true}, {438, 54, "", "Total", "PrecoBrutoTotal", true},
            {494, 44, "P.Vendido", "Un.", "Preco", true},   {540, 64, "", "Total", "PrecoTotal", true},
            {606, 54, "%", "", "PercVenda", false},        {662, 56, "Markup", "", "Markup", false}};
        std::vector<TQRPrintable*> porProduto;
        for (const auto& c : cols) {
            Relatorio_Rotulo(r, QRGroup1, c.x, 18, c.t1, c.w, c.x ? taRightJustify : taLeftJustify, 7, true);
            Relatorio_Rotulo(r, QRGroup1, c.x, 30, c.t2, c.w, taRightJustify, 7, true);
            TQRDBText* t = c.valor ? Relatorio_CampoValor(r, det, &prods, c.x, c.w, c.campo, 7)
                                   : Relatorio_Campo(r, det, &prods, c.x, c.w, c.campo, 7,
                                                     c.x >= 214 ? taRightJustify : taLeftJustify);
            t->AutoSize(false);
            const std::string campo = c.campo;
            if (campo == "Qtdade" || campo == "ESTOQUE")
                t->OnPrint = numero(&prods, c.campo, 0);
            else if (campo == "PercVenda" || campo == "Markup")
                t->OnPrint = numero(&prods, c.campo, 3);
            else if (campo == "PrecoTotal")
                t->OnPrint = vendido(&prods);
            if (campo == "lkProduto" || campo == "PCusto" || campo == "PrecoBruto" || campo == "Preco")
                porProduto.push_back(t);
        }
        // With the reference grouping the product and the unit values mean nothing.
        r->BeforePrint = [this, porProduto](TQuickRep*, bool&) {
            for (TQRPrintable* p : porProduto)
                p->Enabled(!m_ultimo.AgruparPorReferencia);
        };
        QRGroup1->BeforePrint = [this](TQRCustomBand*, bool&) {
            m_somaQt = m_somaEst = m_somaPerc = 0;
            m_somaCusto = m_somaBruto = m_somaPreco = Currency();
        };
        det->BeforePrint = [this, &prods](TQRCustomBand*, bool&) {
            m_somaQt += prods.FieldByName("Qtdade").AsFloat();
            m_somaEst += prods.FieldByName("Estoque").AsFloat();
            m_somaPerc += prods.FieldByName("PercVenda").AsFloat();
            m_somaCusto += prods.FieldByName("PCustoTotal").AsCurrency();
            m_somaBruto += prods.FieldByName("PrecoBrutoTotal").AsCurrency();
            m_somaPreco += prods.FieldByName("PrecoTotal").AsCurrency();
        };
        Relatorio_Rotulo(r, rodape, 0, 2, "Total loja", 150, taLeftJustify, 7, true);
        const auto valor = [](Currency& c) {
            return [&c](TObject*, std::string& v) { v = core::FormataCurrCasas(2, c, true); };
        };
        const auto qt = [](double& d, int casas, const char* sufixo) {
            return [&d, casas, sufixo](TObject*, std::string& v) {
                v = core::FormataFloatCasas(casas, d, true) + sufixo;
            };
        };
        Relatorio_Rotulo(r, rodape, 214, 2, "", 36, taRightJustify, 7, true)->OnPrint = qt(m_somaQt, 0, "");
        Relatorio_Rotulo(r, rodape, 252, 2, "", 36, taRightJustify, 7, true)->OnPrint = qt(m_somaEst, 0, "");
        Relatorio_Rotulo(r, rodape, 336, 2, "", 54, taRightJustify, 7, true)->OnPrint = valor(m_somaCusto);
        Relatorio_Rotulo(r, rodape, 438, 2, "", 54, taRightJustify, 7, true)->OnPrint = valor(m_somaBruto);
        Relatorio_Rotulo(r, rodape, 540, 2, "", 64, taRightJustify, 7, true)->OnPrint = valor(m_somaPreco);
        Relatorio_Rotulo(r, rodape, 606, 2, "", 54, taRightJustify, 7, true)->OnPrint = qt(m_somaPerc, 0, " %");
        Relatorio_Rotulo(r, sum, 0, 4, "Total geral", 150, taLeftJustify, 7, true);
        const auto soma = [&prods](const char* campo) {
            return [&prods, campo](TObject*, std::string& v) {
                v = core::FormataFloatCasas(0, prods.Agregado("SUM", campo).AsFloat(), true);
            };
        };
        Relatorio_Rotulo(r, sum, 214, 4, "", 36, taRightJustify, 7, true)->OnPrint = soma("Qtdade");
        Relatorio_Rotulo(r, sum, 252, 4, "", 36, taRightJustify, 7, true)->OnPrint = soma("Estoque");
        Relatorio_Soma(r, sum, &prods, 336, 54, "PCustoTotal", 7);
        Relatorio_Soma(r, sum, &prods, 438, 54, "PrecoBrutoTotal", 7);
        Relatorio_Soma(r, sum, &prods, 540, 64, "PrecoTotal", 7);
        Relatorio_LinhasAlternadas(*r, *det, {cab, QRGroup1});
    }

    QrCompositeReportProdutosMaisVendidos = new TQRCompositeReport(this);
    QrCompositeReportProdutosMaisVendidos->Name("QrCompositeReportProdutosMaisVendidos");
    QrCompositeReportProdutosMaisVendidos->OnAddReports = [this](TObject*) {
        if (cbRelSintetico->Checked())
            QrCompositeReportProdutosMaisVendidos->Reports().Add(QrRel_PorLoja);
        if (cbRelAnalitico->Checked())
            QrCompositeReportProdutosMaisVendidos->Reports().Add(QrRel_PorProduto);
    };
}

void TFrmSelProdutosMaisVendidos::Preparar()
{
    Dados.cdsMaisVendidos_PorLoja.First();
    Dados.cdsMaisVendidos_PorProduto.First();
}

} // namespace relatorios
