// uFrmMapaDeVendas.cpp
#include "relatorios/uFrmMapaDeVendas.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/uBuscaGenerica.h"
#include "cadastros/uBuscaVend01.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaRelatorios.h"
#include "core/uBibliotecaImagens.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/LayoutRelatorio.h"
#include "relatorios/uRelatMapaDeVendas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cstdio>

namespace relatorios {

TfrmMapaDeVendas* frmMapaDeVendas = nullptr;

namespace {

constexpr int kMapaVendasFonte = 8;

std::string MapaVendas_DataTexto(TDateTime d)
{
    return core::Data_Texto(d);
}

} // namespace

TMapaDeVendasTipo MapaDeVendas_Tipo(int pVenda_TipoComissao)
{
    if (pVenda_TipoComissao == 1)
        return mvPorProduto;
    if (pVenda_TipoComissao == 0 || pVenda_TipoComissao == 2)
        return mvResumido;
    return mvCotas;
}

std::string MapaDeVendas_TiposComissao()
{
    return estado::Empresa_Perfil("QOX") ? "'1'" : "'1', '5'";
}

Currency MapaDeVendas_ComissaoDoItem(Currency pTotal, Currency pRateadoDesc, Currency pPerComissao)
{
    // One rounding of the exact product: ten-thousandths × ten-thousandths over 100 percent.
    return Currency::DeFracao(__int128((pTotal - pRateadoDesc).Bruto()) * pPerComissao.Bruto(),
                              __int128(Currency::Escala) * 100);
}

TMapaDeVendasPorProdutoSql MapaDeVendasPorProduto_Comandos(const TMapaDeVendasFiltro& pFiltro)
{
    TMapaDeVendasPorProdutoSql c;
    core::TSqlParametros& par = c.ParametrosPedidos;
    // Installments of the document "9" are no sale for this profile.
    const std::string semDoc9 = estado::Empresa_Perfil("KZQ") ? " and (coalesce(r.TIPODOC, '') <> '9')" : "";
    c.Pedidos = "select x.* from (\r\n"
                "select p0.PEDIDO, v.VENDEDOR, v.NOMEVEND, p0.DATA,\r\n"
                " case when p0.TIPO = '1' then 1 else 0 end as QTVENDAS,\r\n"
                " (select sum(r.VL_DEVI) from RECE01 r where (r.PEDIDO = p0.PEDIDO)" + semDoc9 + ") as VLRVENDA,\r\n"
                " coalesce((select sum(m.QTDADE) from MOVI01 m where (m.PEDIDO = p0.PEDIDO) and (m.TIPO = '1')), 0)"
                " as QTDADEPROD\r\n"
                "from PEDI01 p0\r\n"
                "inner join VEND01 v on (v.VENDEDOR = p0.VENDEDOR)\r\n"
                "where (p0.TIPO in ('1', '5'))" +
                MapaDeVendas_CondicaoPeriodo(pFiltro, "p0.DATA", "MV", par) +
                MapaDeVendas_CondicaoVendedor(pFiltro, "v.VENDEDOR", par) +
                MapaDeVendas_CondicaoLoja(pFiltro, "p0.LOJA", par) +
                "\r\n) x\r\n"
                "where (x.VLRVENDA is not null)\r\n"
                "order by x.NOMEVEND, x.VENDEDOR, x.DATA, x.PEDIDO";
    // The discount share in cents of each item; an order without gross or discount shares nothing (the
    // division would fail or give no value). Floating arithmetic keeps the exact scales from overflowing.
    c.Comissao = "select m.TIPO, m.QTDADE * m.PRECO as TOTAL, m.IPI as PERCOMISSAO,\r\n"
                 " cast(cast(case when coalesce(p.BRUTO, 0) <> 0 then"
                 " (cast(coalesce(p.DESCONTO, 0) as double precision) / p.BRUTO) * (m.QTDADE * m.PRECO) * 100"
                 " else 0 end as bigint) / 100.00 as numeric(15,2)) as RATEADODESC\r\n"
                 "from PEDI01 p\r\n"
                 "inner join MOVI01 m on (m.PEDIDO = p.PEDIDO)\r\n"
                 "where (p.PEDIDO = :PEDIDO) and (m.TIPO in (" + MapaDeVendas_TiposComissao() + "))";
    return c;
}

// ---------------------------------------------------------------- TMapaDeVendasPorProduto

TMapaDeVendasPorProduto::TMapaDeVendasPorProduto(TIBCConnection* pConexao)
{
    QryConsulta.Name("QryConsulta");
    QryComissao.Name("QryComissao");
    QryConsulta.Connection(pConexao);
    QryComissao.Connection(pConexao);
    CdsMapaDetalPedido_PorProd.Name("CdsMapaDetalPedido_PorProd");
    CdsMapaDetalPedido_PorProd.CriarComCampos({{"Pedido", ftString, 10},
                                               {"Data", ftDate},
                                               {"Vendedor", ftString, 4},
                                               {"NomeVend", ftString, 40},
                                               {"QtVendas", ftInteger},
                                               {"VlrVenda", ftCurrency},
                                               {"VlrComissao", ftCurrency},
                                               {"QtdadeProd", ftFloat}});
    CdsMapaResum_PorProd.Name("CdsMapaResum_PorProd");
    CdsMapaResum_PorProd.CriarComCampos({{"Vendedor", ftString, 4},
                                         {"NomeVend", ftString, 40},
                                         {"QtdadeProd", ftFloat},
                                         {"QtVendas", ftInteger},
                                         {"pecas_vendas", ftFloat},
                                         {"VlrVenda", ftCurrency},
                                         {"VlrComissao", ftCurrency}});
    const struct {
        const char *campo, *rotulo, *formato;
    } rotulos[] = {{"NomeVend", "Vendedor", ""},          {"QtdadeProd", "Num. Peças", ""},
                   {"QtVendas", "Num. Vendas", ""},        {"pecas_vendas", "Peças/ Vendas", ""},
                   {"VlrVenda", "Valor Vendas", ",0.00"}, {"VlrComissao", "Valor Comissão", ",0.00"}};
    for (const auto& r : rotulos) {
        TField& f = CdsMapaResum_PorProd.FieldByName(r.campo);
        f.DisplayLabel(r.rotulo);
        if (*r.formato)
            f.DisplayFormat(r.formato);
    }
    for (const char* c : {"VlrVenda", "VlrComissao"})
        CdsMapaDetalPedido_PorProd.FieldByName(c).DisplayFormat(",0.00");
}

TMapaDeVendasPorProduto::~TMapaDeVendasPorProduto() = default;

Currency TMapaDeVendasPorProduto::ComissaoDoPedido(const std::string& pPedido)
{
    Currency comissao;
    if (!core::Sql_Abrir(QryComissao, vSqlComissao, {{"PEDIDO", TValor(pPedido)}}, true))
        return comissao;
    for (QryComissao.First(); !QryComissao.Eof(); QryComissao.Next()) {
        const Currency item = MapaDeVendas_ComissaoDoItem(QryComissao.FieldByName("TOTAL").AsCurrency(),
                                                          QryComissao.FieldByName("RATEADODESC").AsCurrency(),
                                                          QryComissao.FieldByName("PERCOMISSAO").AsCurrency());
        if (Trim(QryComissao.FieldByName("TIPO").AsString()) == "5")
            comissao -= item;
        else
            comissao += item;
    }
    QryComissao.Close();
    return comissao;
}

bool TMapaDeVendasPorProduto::GerarCdsMapaDetalPedido_PorProd(const TMapaDeVendasFiltro& pFiltro)
{
    core::Vt_Abrir(CdsMapaDetalPedido_PorProd, true);
    const TMapaDeVendasPorProdutoSql c = MapaDeVendasPorProduto_Comandos(pFiltro);
    vSqlComissao = c.Comissao;
    if (!core::Sql_Abrir(QryConsulta, c.Pedidos, c.ParametrosPedidos, false))
        return false;
    for (QryConsulta.First(); !QryConsulta.Eof(); QryConsulta.Next()) {
        const std::string pedido = QryConsulta.FieldByName("PEDIDO").AsString();
        const Currency venda = QryConsulta.FieldByName("VLRVENDA").AsCurrency();
        const Currency comissao = venda != Currency() ? ComissaoDoPedido(pedido) : Currency();
        TVirtualTable& t = CdsMapaDetalPedido_PorProd;
        t.Append();
        t.FieldByName("Pedido").AsString(pedido);
        t.FieldByName("Data").AsDateTime(QryConsulta.FieldByName("DATA").AsDateTime());
        t.FieldByName("Vendedor").AsString(QryConsulta.FieldByName("VENDEDOR").AsString());
        t.FieldByName("NomeVend").AsString(QryConsulta.FieldByName("NOMEVEND").AsString());
        t.FieldByName("QtVendas").AsInteger(QryConsulta.FieldByName("QTVENDAS").AsInteger());
        t.FieldByName("VlrVenda").AsCurrency(venda);
        t.FieldByName("VlrComissao").AsCurrency(comissao);
        t.FieldByName("QtdadeProd").AsFloat(QryConsulta.FieldByName("QTDADEPROD").AsFloat());
        t.Post();
    }
    QryConsulta.Close();
    CdsMapaDetalPedido_PorProd.First();
    return !CdsMapaDetalPedido_PorProd.IsEmpty();
}

bool TMapaDeVendasPorProduto::GerarCdsMapaResum_PorProd(const TMapaDeVendasFiltro& pFiltro)
{
    TVirtualTable& r = CdsMapaResum_PorProd;
    r.IndexFieldNames("");
    core::Vt_Abrir(r, true);
    if (!GerarCdsMapaDetalPedido_PorProd(pFiltro))
        return false;
    TVirtualTable& d = CdsMapaDetalPedido_PorProd;
    for (d.First(); !d.Eof(); d.Next()) {
        const std::string vendedor = d.FieldByName("Vendedor").AsString();
        if (r.Locate("Vendedor", TValor(vendedor))) {
            r.Edit();
        } else {
            r.Append();
            r.FieldByName("Vendedor").AsString(vendedor);
            r.FieldByName("NomeVend").AsString(d.FieldByName("NomeVend").AsString());
            r.FieldByName("QtVendas").AsInteger(0);
            r.FieldByName("QtdadeProd").AsFloat(0);
            r.FieldByName("VlrVenda").AsCurrency(Currency());
            r.FieldByName("VlrComissao").AsCurrency(Currency());
        }
        const int vendas = r.FieldByName("QtVendas").AsInteger() + d.FieldByName("QtVendas").AsInteger();
        const double pecas = r.FieldByName("QtdadeProd").AsFloat() + d.FieldByName("QtdadeProd").AsFloat();
        r.FieldByName("QtVendas").AsInteger(vendas);
        r.FieldByName("QtdadeProd").AsFloat(pecas);
        r.FieldByName("VlrVenda").AsCurrency(r.FieldByName("VlrVenda").AsCurrency() +
                                             d.FieldByName("VlrVenda").AsCurrency());
        r.FieldByName("VlrComissao").AsCurrency(r.FieldByName("VlrComissao").AsCurrency() +
                                                d.FieldByName("VlrComissao").AsCurrency());
        // Without a sale the pieces stand for themselves.
        r.FieldByName("pecas_vendas").AsFloat(vendas > 0 ? pecas / vendas : pecas);
        r.Post();
    }
    r.IndexFieldNames("NomeVend;Vendedor");
    r.First();
    return !r.IsEmpty();
}

// ---------------------------------------------------------------- TfrmMapaDeVendas

TfrmMapaDeVendas::TfrmMapaDeVendas(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmMapaDeVendas");
    Caption("Mapa de vendas");
    Position(poScreenCenter);
    ClientWidth(560);
    ClientHeight(330);
    FormCreate(this);
}

TfrmMapaDeVendas::~TfrmMapaDeVendas()
{
    FormDestroy(this);
    if (frmMapaDeVendas == this)
        frmMapaDeVendas = nullptr;
}

void TfrmMapaDeVendas::FormCreate(TObject*)
{
    vFormPesquisaVend01 = new cadastros::TFrmBuscaVend01(this);

    pnlFiltro = core::Controle_Nomeado<TPanel>(this, "pnlFiltro", 0, 0, 560, 290);
    pnlFiltro->Caption("");
    lblPeriodo = core::Controle_Rotulo(pnlFiltro, "Período", 10, 10, 120);
    data1 = core::Controle_Caixa<TDateEdit>(pnlFiltro, "data1", 10, 30, 100, 24);
    lblAte = core::Controle_Rotulo(pnlFiltro, "até", 116, 33, 24);
    data2 = core::Controle_Caixa<TDateEdit>(pnlFiltro, "data2", 144, 30, 100, 24);

    pnlLojaGrupo = core::Controle_Nomeado<TPanel>(pnlFiltro, "pnlLojaGrupo", 0, 62, 560, 30);
    pnlLojaGrupo->Caption("");
    lblGrupoTitulo = core::Controle_Rotulo(pnlLojaGrupo, "Grupo de lojas", 10, 6, 100);
    btn_FiltroLojaGrupo = core::Controle_Botao(pnlLojaGrupo, "btn_FiltroLojaGrupo", "...", 112, 2, 30);
    btn_FiltroLojaGrupoApagar = core::Controle_Botao(pnlLojaGrupo, "btn_FiltroLojaGrupoApagar", "X", 144, 2, 30);
    lblLojaGrupo = core::Controle_RotuloNomeado(pnlLojaGrupo, "lblLojaGrupo", "", 180, 7, 370);

    lblLojaTitulo = core::Controle_Rotulo(pnlFiltro, "Lojas", 10, 102, 100);
    btn_FiltroLoja = core::Controle_Botao(pnlFiltro, "btn_FiltroLoja", "...", 112, 98, 30);
    btn_FiltroLojaApagar = core::Controle_Botao(pnlFiltro, "btn_FiltroLojaApagar", "X", 144, 98, 30);
    LblLoja = core::Controle_RotuloNomeado(pnlFiltro, "LblLoja", "", 180, 103, 370);

    lblVendTitulo = core::Controle_Rotulo(pnlFiltro, "Vendedores", 10, 136, 100);
    btn_FiltroVend01 = core::Controle_Botao(pnlFiltro, "btn_FiltroVend01", "...", 112, 132, 30);
    btn_FiltroVend01Apagar = core::Controle_Botao(pnlFiltro, "btn_FiltroVend01Apagar", "X", 144, 132, 30);
    lblvendedor = core::Controle_RotuloNomeado(pnlFiltro, "lblvendedor", "Todos", 180, 137, 370);

    // The hidden texts the pickers hand back.
    const auto oculto = [this](const char* nome) {
        TLabel* l = core::Controle_RotuloNomeado(pnlFiltro, nome, "", 0, 0, 10);
        l->Visible(false);
        return l;
    };
    lblLojaGrupos = oculto("lblLojaGrupos");
    LblSelecaoLojaGrupos = oculto("LblSelecaoLojaGrupos");
    lbllojas = oculto("lbllojas");
    LblLojaCodList = oculto("LblLojaCodList");
    LblLojaDetalhe = oculto("LblLojaDetalhe");
    lblestoque = oculto("lblestoque");
    lblvendedores = oculto("lblvendedores");
    LblSelecaoVendedores = oculto("LblSelecaoVendedores");

    gbPedi01Tipo = core::Controle_NaTela<TGroupBox>(pnlFiltro, 10, 168, 250, 46);
    gbPedi01Tipo->Name("gbPedi01Tipo");
    gbPedi01Tipo->Caption("Tipo");
    cbPedi01Tipo1 = core::Controle_Nomeado<TCheckBox>(gbPedi01Tipo, "cbPedi01Tipo1", 10, 18, 100, 20);
    cbPedi01Tipo1->Caption("Venda");
    cbPedi01TipoB = core::Controle_Nomeado<TCheckBox>(gbPedi01Tipo, "cbPedi01TipoB", 120, 18, 120, 20);
    cbPedi01TipoB->Caption("Pré-venda");
    cbDetalhado = core::Controle_Nomeado<TCheckBox>(pnlFiltro, "cbDetalhado", 280, 172, 120, 20);
    cbDetalhado->Caption("Detalhado");
    cbVend01_MostrarInativos = core::Controle_Nomeado<TCheckBox>(pnlFiltro, "cbVend01_MostrarInativos", 280, 194,
                                                                 150, 20);
    cbVend01_MostrarInativos->Caption("Mostar inativos");
    cbVend01_MostrarInativos->Checked(true);
    cbLojaVend = core::Controle_Nomeado<TCheckBox>(pnlFiltro, "cbLojaVend", 10, 222, 200, 20);
    cbLojaVend->Caption("Filtrar pela loja origem");
    lblLoja = core::Controle_Rotulo(pnlFiltro, "Loja", 10, 224, 100);
    cbExcel = core::Controle_Nomeado<TCheckBox>(pnlFiltro, "cbExcel", 10, 250, 150, 20);
    cbExcel->Caption("Exportar Excel ");

    pnlBotoes = core::Controle_Nomeado<TPanel>(this, "pnlBotoes", 0, 290, 560, 40);
    pnlBotoes->Caption("");
    pnlBotoes->Align(alBottom);
    btnOK = core::Controle_Botao(pnlBotoes, "btnOK", "&OK", 354, 6, 96);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "&Cancelar", 456, 6, 96);
    btnCancelar->Cancel(true);
    core::Panel_BevelOuter({pnlFiltro, pnlLojaGrupo, pnlBotoes}, bvNone);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }

    cbPedi01Tipo1->Checked(true);
    cbPedi01TipoB->Checked(false);
    // The month before the working date.
    const TDateTime mesPassado = core::Data_SubtrairMeses(1, shell::vDataHoje);
    data1->Date(core::Data_PrimeiroDiaDoMes(mesPassado));
    data2->Date(core::Data_UltimoDiaDoMes(mesPassado));

    vMapaPorProduto = std::make_unique<TMapaDeVendasPorProduto>(shell::DMMaster ? &shell::DMMaster->IBServer : nullptr);

    CriarQuickRep2();

    OnShow = [this](TObject* s) { FormShow(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btn_FiltroLojaGrupo->OnClick = [this](TObject* s) { btn_FiltroLojaGrupoClick(s); };
    btn_FiltroLojaGrupoApagar->OnClick = [this](TObject* s) { btn_FiltroLojaGrupoApagarClick(s); };
    btn_FiltroLoja->OnClick = [this](TObject* s) { btn_FiltroLojaClick(s); };
    btn_FiltroLojaApagar->OnClick = [this](TObject* s) { btn_FiltroLojaApagarClick(s); };
    btn_FiltroVend01->OnClick = [this](TObject* s) { btn_FiltroVend01Click(s); };
    btn_FiltroVend01Apagar->OnClick = [this](TObject* s) { btn_FiltroVend01ApagarClick(s); };
}

void TfrmMapaDeVendas::FormDestroy(TObject*)
{
    vMapaPorProduto.reset();
}

void TfrmMapaDeVendas::DefinirVisibilidadeCotaComissao()
{
    vVisibleCota = true;
    vVisibleComissao = true;
    if (shell::vModoPrograma == "7Kd" && shell::vPar_RelMapaDeVendasSoTotais_OcutarDetalhe) {
        vVisibleCota = false;
        vVisibleComissao = false;
    }
}

void TfrmMapaDeVendas::RestringirLojaDoUsuario()
{
    if (!shell::Acesso_Modulo("ResumodoDiaPorOperador"))
        return;
    const std::string loja = Trim(shell::vCfg_LOJA);
    vLojas = {loja};
    LblLoja->Caption("Loja " + loja);
    lbllojas->Caption("LOJA = " + core::Sql_Texto(loja));
    lblestoque->Caption("q.loja" + IntToStr(core::StrParaInteiroPadrao(loja, 0)));
    for (TBitBtn* b : {btn_FiltroLojaGrupo, btn_FiltroLojaGrupoApagar, btn_FiltroLoja, btn_FiltroLojaApagar})
        b->Enabled(false);
}

void TfrmMapaDeVendas::FormShow(TObject*)
{
    DefinirVisibilidadeCotaComissao();
    RestringirLojaDoUsuario();
    pnlLojaGrupo->Visible(true);
    cbExcel->Visible(true);
    gbPedi01Tipo->Visible(shell::vPar_Venda_AguardarConfirmacaoPrecoMenor);
    const bool porProduto = shell::vPar_Venda_TipoComissao == 1;
    cbDetalhado->Visible(!porProduto && estado::Empresa_PerfilEntre({"WZK", "WXK", "QZV", "QW ", "KXZ", "KQX"}));
    cbVend01_MostrarInativos->Visible(!porProduto);
    cbLojaVend->Checked(false);
    cbLojaVend->Visible(estado::Empresa_Perfil("KXZ"));
    cbLojaVend->Caption("Filtrar pela loja origem");
    lblLoja->Visible(!cbLojaVend->Visible());
    if (data1->CanFocus())
        data1->SetFocus();
}

void TfrmMapaDeVendas::LimparFiltroLoja()
{
    vLojas.clear();
    for (TLabel* l : {lbllojas, LblLojaDetalhe, LblLojaCodList, LblLoja, lblestoque})
        l->Caption("");
}

void TfrmMapaDeVendas::LimparFiltroLojaGrupo()
{
    vGruposLoja.clear();
    for (TLabel* l : {lblLojaGrupos, LblSelecaoLojaGrupos, lblLojaGrupo})
        l->Caption("");
}

void TfrmMapaDeVendas::btn_FiltroLojaGrupoClick(TObject*)
{
    // The group picker stays alive for the program's life and keeps its ticks between uses.
    core::Form_CriarSeNil(cadastros::FrmBuscaGenerica, 3);
    cadastros::TFrmBuscaGenerica* g = cadastros::FrmBuscaGenerica;
    if (!g)
        return;
    g->TipoCodigoString(false);
    g->TamanhoCodigo(2);
    g->Tabela("l.");
    g->Campo("COD_GRUPOLOJA");
    g->ibConsulta.Connection(shell::DMMaster ? &shell::DMMaster->IBServer : nullptr);
    g->ibConsulta.Close();
    g->ibConsulta.SQL("select COD_GRUPOLOJA, NOME_GRUPOLOJA from LOJA01_GRUPO order by NOME_GRUPOLOJA");
    if (core::MostraModal(this, g, true) != mrOk)
        return;
    btn_FiltroLojaGrupoApagarClick(this);
    for (const std::string& c : g->Codigos())
        vGruposLoja.push_back(core::StrParaInteiroPadrao(Trim(c), -1));
    lblLojaGrupos->Caption(g->EscreveSelecao());
    LblSelecaoLojaGrupos->Caption(g->Selecao());
    lblLojaGrupo->Caption(g->Tipo());
}

void TfrmMapaDeVendas::btn_FiltroLojaGrupoApagarClick(TObject*)
{
    LimparFiltroLoja();
    LimparFiltroLojaGrupo();
}

void TfrmMapaDeVendas::btn_FiltroLojaClick(TObject*)
{
    // The stores of the chosen groups only: the condition is made of the groups' numbers, never of a text.
    std::string grupos;
    for (int g : vGruposLoja)
        grupos += (grupos.empty() ? "COD_GRUPOLOJA in (" : ", ") + IntToStr(g);
    if (!grupos.empty())
        grupos += ")";
    cadastros::TLoja01Selecao s;
    if (!cadastros::BuscaEmpresa_Escolher(this, s, grupos))
        return;
    LimparFiltroLoja();
    vLojas = s.Codigos;
    lbllojas->Caption(s.Selecao);
    LblLojaDetalhe->Caption(s.TipoDetalhe);
    LblLojaCodList->Caption(s.TipoCodList);
    LblLoja->Caption(s.Tipo);
    lblestoque->Caption(s.Estoque);
}

void TfrmMapaDeVendas::btn_FiltroLojaApagarClick(TObject*)
{
    LimparFiltroLoja();
}

void TfrmMapaDeVendas::btn_FiltroVend01Click(TObject*)
{
    struct Restaurar {
        TfrmMapaDeVendas* f;
        ~Restaurar()
        {
            // The keyboard comes back to the button the picker was opened from.
            f->btn_FiltroVend01->Visible(true);
            if (f->btn_FiltroVend01->CanFocus())
                f->btn_FiltroVend01->SetFocus();
        }
    } restaurar{this};
    btn_FiltroVend01->Visible(false);
    btn_FiltroVend01ApagarClick(this);
    vFormPesquisaVend01->setTipo(shell::tpVendedor);
    vFormPesquisaVend01->setLojaList(LblLojaCodList->Caption());
    TDateTime ini = 0, fim = 0;
    try {
        ini = data1->Date();
        fim = data2->Date();
    } catch (const EConvertError&) {
    }
    vFormPesquisaVend01->setPossuiVenda(true, "", fim, ini);
    if (core::MostraModal(this, vFormPesquisaVend01, true) != mrOk)
        return;
    vVendedores = vFormPesquisaVend01->getSelCodigos();
    lblvendedores->Caption(vFormPesquisaVend01->getSelFiltro());
    LblSelecaoVendedores->Caption(vFormPesquisaVend01->getDetalheTitulo());
    lblvendedor->Caption(vFormPesquisaVend01->getTitulo());
}

void TfrmMapaDeVendas::btn_FiltroVend01ApagarClick(TObject*)
{
    vVendedores.clear();
    lblvendedores->Caption("");
    LblSelecaoVendedores->Caption("");
    lblvendedor->Caption("Todos");
}

TMapaDeVendasFiltro TfrmMapaDeVendas::Filtro() const
{
    TMapaDeVendasFiltro f;
    try {
        f.DataIni = data1->Date();
        f.DataFim = data2->Date();
    } catch (const EConvertError&) {
        f.DataIni = f.DataFim = 0;
    }
    f.GruposLoja = vGruposLoja;
    f.Lojas = vLojas;
    f.Vendedores = vVendedores;
    f.Venda = cbPedi01Tipo1->Checked();
    f.PreVenda = cbPedi01TipoB->Checked();
    f.Detalhado = cbDetalhado->Checked();
    f.MostrarInativos = cbVend01_MostrarInativos->Checked();
    f.LojaVend = cbLojaVend->Checked();
    f.ExportarExcel = cbExcel->Checked();
    f.VisivelCota = vVisibleCota;
    f.VisivelComissao = vVisibleComissao;
    f.TituloLojaGrupo = lblLojaGrupo->Caption();
    f.SelecaoLojaGrupos = LblSelecaoLojaGrupos->Caption();
    f.TituloLoja = LblLoja->Caption();
    f.LojaDetalhe = LblLojaDetalhe->Caption();
    f.LojaCodList = LblLojaCodList->Caption();
    f.TituloVendedor = lblvendedor->Caption();
    f.TextoVendedores = lblvendedores->Caption();
    f.SelecaoVendedores = LblSelecaoVendedores->Caption();
    return f;
}

bool TfrmMapaDeVendas::PeriodoValido()
{
    return core::Data_PeriodoEditValidar(data1, data2, false);
}

bool TfrmMapaDeVendas::GerarCdsMapaDetalPedido_PorProd()
{
    return vMapaPorProduto->GerarCdsMapaDetalPedido_PorProd(Filtro());
}

bool TfrmMapaDeVendas::GerarCdsMapaResum_PorProd()
{
    return vMapaPorProduto->GerarCdsMapaResum_PorProd(Filtro());
}

Currency TfrmMapaDeVendas::ComissaoDoPedido(const std::string& pPedido)
{
    return vMapaPorProduto->ComissaoDoPedido(pPedido);
}

void TfrmMapaDeVendas::AjustarCamposExcel(bool pVisivel)
{
    if (shell::vPar_Venda_TipoComissao == 1)
        vMapaPorProduto->CdsMapaResum_PorProd.FieldByName("Vendedor").Visible(pVisivel);
    // The quota table belongs to the quota map, which hides its own fields through the export's list.
}

void TfrmMapaDeVendas::EscreverRotuloExcel(int& pLinha)
{
    MapaDeVendas_EscreverRotuloExcel(Filtro(), pLinha);
}

bool TfrmMapaDeVendas::ExportarExcel()
{
    return MapaDeVendas_ExportarExcel(Caption(), Filtro(), vMapaPorProduto->CdsMapaResum_PorProd, {"Vendedor"}, true);
}

bool TfrmMapaDeVendas::GerarMapaDeVendas_SoTotais()
{
    const TMapaDeVendasFiltro filtro = Filtro();
    switch (MapaDeVendas_Tipo(shell::vPar_Venda_TipoComissao)) {
    case mvPorProduto:
        if (!GerarCdsMapaResum_PorProd()) {
            core::Msg_InformacaoForm(this, kMapaDeVendasSemDados, core::cCaixaPadrao);
            return false;
        }
        if (cbExcel->Checked())
            ExportarExcel();
        else
            core::QuickRep_VisualizarModal(*QuickRep2);
        return true;
    case mvResumido: {
        std::unique_ptr<TRelatMapaDeVendas> relat(new TRelatMapaDeVendas(nullptr));
        relat->vFiltro_DataIni = filtro.DataIni;
        relat->vFiltro_DataFim = filtro.DataFim;
        relat->setFiltro_Vend01(lblvendedor->Caption(), vVendedores);
        relat->setFiltro_Loja01(LblLoja->Caption(), vLojas);
        relat->vFiltro_MostrarInativos = cbVend01_MostrarInativos->Checked();
        relat->vFiltro_ExportarExcel = cbExcel->Checked();
        RelatMapaDeVendas = relat.get();
        struct Limpar {
            ~Limpar() { RelatMapaDeVendas = nullptr; }
        } limpar;
        if (!relat->GerarCdsMapaResum_PorVendedor(this)) {
            core::Msg_InformacaoForm(this, kMapaDeVendasSemDados, core::cCaixaPadrao);
            return false;
        }
        return true;
    }
    case mvCotas:
        if (MapaDeVendas_GerarCotas)
            return MapaDeVendas_GerarCotas(filtro, this);
        core::Msg_InformacaoForm(this, kMapaDeVendasSemDados, core::cCaixaPadrao);
        return false;
    }
    return false;
}

void TfrmMapaDeVendas::btnOKClick(TObject*)
{
    if (!PeriodoValido())
        return;
    {
        const core::TControlesDesligados desligados{btnOK, btnCancelar, this};
        GerarMapaDeVendas_SoTotais();
    }
    if (data1->CanFocus())
        data1->SetFocus();
}

void TfrmMapaDeVendas::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TfrmMapaDeVendas::QRLabel20Print(TObject*, std::string& Value)
{
    const TMapaDeVendasFiltro f = Filtro();
    Value = "de: " + MapaVendas_DataTexto(f.DataIni) + " até " + MapaVendas_DataTexto(f.DataFim);
    if (!LblLoja->Caption().empty())
        Value += "- loja(s): " + LblLoja->Caption();
    if (!lblvendedor->Caption().empty())
        Value += "- Vendedor(res): " + lblvendedor->Caption();
}

void TfrmMapaDeVendas::QRLblDadosFiliais_2Print(TObject*, std::string& Value)
{
    if (shell::DMMaster)
        shell::DMMaster->QuickRepCabecalho_DadosFilial(shell::vCfg_LOJA, true, Value, false);
}

void TfrmMapaDeVendas::CriarQuickRep2()
{
    QuickRep2 = new TQuickRep(this);
    QuickRep2->Name("QuickRep2");
    QuickRep2->ReportTitle(kMapaDeVendasTitulo);
    QuickRep2->Page().Width = 215.9;
    QuickRep2->Page().Length = 279.4;
    TDataSet* ds = &vMapaPorProduto->CdsMapaResum_PorProd;
    QuickRep2->DataSet(ds);
    const auto rotulo = [this](TQRCustomBand* b, int x, int y, const std::string& t, int w = 0,
                               TAlignment a = taLeftJustify, bool negrito = true) {
        return Relatorio_Rotulo(this, b, x, y, t, w, a, kMapaVendasFonte, negrito);
    };
    MapaDeVendas_CabecalhoPagina(this, QuickRep2, 710, kMapaDeVendasTitulo,
                                 [this](std::string& v) { QRLabel20Print(this, v); });
    const struct {
        const char *cabeca, *campo;
        int x, largura;
    } colunas[] = {{"Vendedor", "NomeVend", 0, 200},         {"Num. Peças", "QtdadeProd", 204, 85},
                   {"Num. Vendas", "QtVendas", 293, 85},        {"Peças/ Vendas", "pecas_vendas", 382, 100},
                   {"Valor Vendas", "VlrVenda", 486, 105},      {"Valor Comissão", "VlrComissao", 595, 115}};
    TQRBand* cabCol = Relatorio_Banda(QuickRep2, rbColumnHeader, 16);
    TQRBand* detalhe = Relatorio_Banda(QuickRep2, rbDetail, 15);
    TQRBand* resumo = Relatorio_Banda(QuickRep2, rbSummary, 20);
    rotulo(resumo, 0, 3, "Totais:");
    for (const auto& c : colunas) {
        const bool texto = c.campo == std::string("NomeVend");
        rotulo(cabCol, c.x, 2, c.cabeca, c.largura, texto ? taLeftJustify : taRightJustify);
        Relatorio_Campo(this, detalhe, ds, c.x, c.largura, c.campo, kMapaVendasFonte,
                        texto ? taLeftJustify : taRightJustify);
    }
    // The totals: the sums, and pieces per sale of the sums (the pieces when there was no sale).
    for (const char* campo : {"QtdadeProd", "QtVendas", "VlrVenda", "VlrComissao", "pecas_vendas"}) {
        const auto& c = *std::find_if(std::begin(colunas), std::end(colunas),
                                      [&](const auto& k) { return k.campo == std::string(campo); });
        rotulo(resumo, c.x, 3, "", c.largura, taRightJustify)->OnPrint = [this, campo](TObject*, std::string& v) {
            TVirtualTable& t = vMapaPorProduto->CdsMapaResum_PorProd;
            double pecas = 0;
            int vendas = 0;
            Currency venda, comissao;
            for (t.First(); !t.Eof(); t.Next()) {
                pecas += t.FieldByName("QtdadeProd").AsFloat();
                vendas += t.FieldByName("QtVendas").AsInteger();
                venda += t.FieldByName("VlrVenda").AsCurrency();
                comissao += t.FieldByName("VlrComissao").AsCurrency();
            }
            const std::string c(campo);
            if (c == "QtdadeProd")
                v = core::FormataFloatCasas(2, pecas, true);
            else if (c == "QtVendas")
                v = IntToStr(vendas);
            else if (c == "VlrVenda")
                v = venda.Formatar(2, true);
            else if (c == "VlrComissao")
                v = comissao.Formatar(2, true);
            else
                v = core::FormataFloatCasas(2, vendas > 0 ? pecas / vendas : pecas, true);
        };
    }
    Relatorio_LinhasAlternadas(*QuickRep2, *detalhe);
}

} // namespace relatorios
