// uFrmVendas.cpp
#include "vendas/uFrmVendas.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "core/uFrmMensagens.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "estado/ConfiguracaoEstacao.h"
#include "nfe/uNFContigencia.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendasCupomFiscalEcf.h"
#include "vendas/ufrmExcluirItemDoCupom.h"
#include "vendas/ufrmVendas_Conf_ZUV.h"
#include "vendas/ufrmOrcamentosAbertos.h"
#include "cadastros/uPesquisaEncomendas.h"
#include <QImage>
#include <algorithm>

namespace vendas {

TfrmVendas* frmVendas = nullptr;
std::vector<Currency> vVetorCondicoes;

using cadastros::TMovi01_DescontoTipo;
using estado::estacao;

namespace {

bool Simples() { return shell::vPar_Venda_HabilitarTelaSimplificada; }
bool PreVendaLigada() { return shell::vLojaMod_frmEncomendas; }
bool Ecf() { return estacao.vCfg_POSSUI_IF == "S"; }

// The unit's short text from the product-unit list; "KG" or "UN" when the list lacks it.
std::string UnidadeTexto(const std::string& pUn)
{
    cadastros::TDmMasterProd01Qtda01* dm = cadastros::DmMasterProd01Qtda01;
    if (dm && dm->CdsProd01_UN.Active() && dm->LocalizaCdsPROD01_UnPorUN(pUn))
        return dm->CdsProd01_UN.FieldByName("DESCR_ABREV").AsString();
    return pUn == "KG" ? "KG" : "UN";
}

int LojaNumero(const std::string& pLoja)
{
    const int n = StrToIntDef(Trim(pLoja), 1);
    return n;
}

} // namespace

TVendasFechamento& VendasFechamento()
{
    static TVendasFechamento f;
    return f;
}

bool DevolucaoPermitida()
{
    if (Simples())
        return false;
    if (shell::vLojaPar_FrmDevolucaoDeCliente && !shell::vLojaPar_FrmDevolucaoDeCliente_F5)
        return false;
    if (Ganchos_TefHomologado())
        return false;
    if (shell::Empresa_Perfil("ZKX")) {
        const std::string nome = UpperCase(shell::vLoja01_RAZAO_SOCIAL.at(size_t(estacao.vCfg_LojaNum)));
        return nome.find("ZOFRE") != std::string::npos;
    }
    return true;
}

bool Vendas_PainelFarmaciaVisivel(const std::string& pTipoTela)
{
    return shell::vLojaMod_FrmFarmacia && (Ecf() || estacao.vCfg_NFCe) && pTipoTela == shell::TipoTela_VendaFrenteCaixa &&
           !PreVendaLigada();
}

TVendasBotoes Vendas_Botoes(bool pItens, const std::string& pTipoTela, bool pFarmacia)
{
    TVendasBotoes b{};
    const bool simples = Simples();
    const bool preVenda = PreVendaLigada();
    const bool locacao = pTipoTela == shell::TipoTela_LocacaoLocacao;
    const bool devolucao = DevolucaoPermitida();

    b.TbNovo = pItens;
    // ZKX outside ZOFRE allows no return, so neither button shows there.
    b.TbFecharDevolucao = pItens && devolucao;
    b.BtnEncomenda = preVenda && shell::Empresa_Perfil("QOX");
    b.PainelEncomendas = b.BtnEncomenda;
    if (!b.BtnEncomenda && locacao && !simples) {
        b.BtnEncomenda = true;
        b.Reserva = true;
    }
    b.TbExcluir = pItens && !simples && !Ganchos_TefHomologado();
    b.btnTabelaPreco = shell::vPar_Prod01UsarTabelaDePreco && shell::vPar_Prod01UsarTabelaDePrecoNoCabecalho &&
                       !pFarmacia && !simples;
    b.TbDevolucao = devolucao && !locacao;
    b.btnValePresenteVirtual = !simples && (pItens || !preVenda) && !locacao;
    b.btnBrinde = b.btnValePresenteVirtual;
    b.btnDescProd = pItens && !simples && shell::vLojaMod_FrenteDeCaixa_DescontoNoItem;
    b.TbCancelar = !pItens && !simples;
    b.TbFidelidade = !pItens && shell::vPar_Fidelidade && shell::Acesso_Modulo("frmCadastroDeClientesFidelidade");
    b.BtnConferir = pItens && !simples;
    b.BtnLocacaoContrato = locacao;
    b.BtnLocacaoTermoVistoria = locacao;
    b.TbCadClie = true;
    b.TbAutenticar = false;
    b.BtnVales = !pItens && shell::vPar_UsarCadVales;
    b.BtnDespesaLoja = !pItens && shell::Acesso_Modulo("Paga01DespesasDaLoja");
    b.BtnCrediario = estacao.vCfg_CREDIARIO;
    b.BtnImportaCompra = !pItens && shell::vLojaMod_FrenteDeCaixaImportarCompras && !preVenda;
    b.btnDevolverConsignado = !pItens && !preVenda && shell::vConsignacaoAtiva;
    if (shell::Empresa_Perfil("ZQK"))
        b.btnPreVendaImprimir = true;
    else if (shell::Empresa_Perfil("WQY"))
        b.btnPreVendaImprimir = !pItens && !preVenda;
    else
        b.btnPreVendaImprimir = pItens && preVenda && (estacao.vCfg_POSSUI_BALANCA || shell::vLojaMod_FrmRestaurante) &&
                                (estacao.vCfg_NFCe || estacao.vCfg_SAT || Ecf());
    b.btnNFeReimprimir = !pItens;
    b.btnSair = true;
    b.btnCupomPresente = Ganchos_ConsultaPedidosVisivel();

    b.Bevel2 = b.TbNovo || b.TbFecharDevolucao || b.BtnEncomenda;
    b.Bevel1 = b.TbExcluir || b.btnTabelaPreco || b.TbDevolucao || b.btnValePresenteVirtual || b.btnBrinde ||
               b.btnDescProd || b.TbCancelar || b.TbFidelidade || b.BtnConferir || b.BtnLocacaoContrato ||
               b.BtnLocacaoTermoVistoria;
    b.Bevel3 = b.TbCadClie || b.TbAutenticar || b.BtnVales || b.BtnDespesaLoja;
    b.Bevel5 = b.BtnImportaCompra || b.btnDevolverConsignado || b.btnPreVendaImprimir;
    b.Bevel4 = b.btnNFeReimprimir;

    b.EcfMenus = pTipoTela == shell::TipoTela_VendaFrenteCaixa && Ecf();
    b.TefMenu = pTipoTela == shell::TipoTela_VendaFrenteCaixa && (estacao.vCfg_TIPO_TEF == 0 || estacao.vCfg_TIPO_TEF == 1);
    return b;
}

std::string Vendas_MensagemDaTela(const std::string& pTipoTela, const std::string& pLoja)
{
    const int loja = LojaNumero(pLoja);
    if (loja < 1 || loja > 60)
        return {};
    const std::string msg = shell::vLojaPar_FrenteDeCaixaFechamentoMsgF10.at(size_t(loja));
    if (Trim(msg).empty())
        return {};
    const bool frente = pTipoTela == shell::TipoTela_VendaFrenteCaixa && !PreVendaLigada();
    return frente || pTipoTela == shell::TipoTela_Encomenda ? msg : std::string();
}

std::string Vendas_MsgNFCeTexto(int pNFe, int pNFCe, bool pSoNFe)
{
    const int total = std::max(0, pNFe) + (pSoNFe ? 0 : std::max(0, pNFCe));
    if (total <= 0)
        return {};
    return std::string(total == 1 ? "Existe " : "Existem ") + IntToStr(total) +
           (pSoNFe ? " NFe com pendência" : " NFe/NFCe com pendência");
}

TfrmVendas::TfrmVendas(TComponent* AOwner)
    : TForm(AOwner), cdsMovi01(Tabelas.cdsMovi01), cdsProd01NP(Tabelas.cdsProd01NP),
      CdsProd01PromoTmp(Tabelas.CdsProd01PromoTmp), cdsProd01_Promo(Tabelas.cdsProd01_Promo),
      cdsProd01_PromoDesc(Tabelas.cdsProd01_PromoDesc), cdsPedi01Sel(Tabelas.cdsPedi01Sel)
{
    Name("frmVendas");
    Caption("Frente de Caixa");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(1360);
    ClientHeight(588);
    CriarControles();

    cdsPagto.CriarComCampos({{"Descricao", ftString, 50}, {"promocao", ftString, 1}, {"parcela", ftString, 500}});
    cdsCOND01.CriarComCampos(
        {{"pagto", ftInteger}, {"PERCENTUAL", ftFloat}, {"PROMOCAO", ftString, 20}, {"DESCR", ftString, 20}});
    cdsProd01Foto.CriarComCampos({{"CodProd", ftString, 5}, {"Foto", ftBlob}});
    for (TVirtualTable* t : {&cdsCupomPedi01, &cdsCupomMovi01, &cdsCupomRece01, &cdsCupomRece01CplTEF})
        t->CriarComCampos({{"Pedido", ftString, 20}});

    m_modeloPagto = std::make_unique<TDataSetModel>(&cdsPagto);
    DBGrid1->Modelo(m_modeloPagto.get());
    m_modeloPedi01Sel = std::make_unique<TDataSetModel>(&cdsPedi01Sel);
    DBGrdEncomendaAgrupar->Modelo(m_modeloPedi01Sel.get());

    Cupom.AoMudar = [this] { CupomMostrar(); };
    pEdProdutoColor = edProduto->Color();
    pEdProdutoColorFont = edProduto->Font().Color();

    PreVenda.LblAmbiente = [this] { return LblAmbiente->Caption(); };
    PreVenda.vPedi01IdTab = [this] { return vPedi01IdTab; };
    PreVenda.CarregarListView = [this](const std::string& p) { return CarregarListView(p, true); };
    PreVenda.Inicializar = [this] { Inicializar(this, true, false); };
    PreVenda.LblComanda = [this](const std::string& t) { lblComanda->Caption(t); };
    PreVenda.CodigoBarra_Limpar = [this](bool pFocar, bool pHabilitar) {
        if (pHabilitar)
            edcodigoBarra->Enabled(true);
        edcodigoBarra->Clear();
        if (pFocar && edcodigoBarra->CanFocus())
            edcodigoBarra->SetFocus();
    };
    PreVenda.CodigoBarra_PainelEsconder = [this] { pnCodigoBarra->Visible(false); };
    PreVenda.LblUltimaVenda = [this](const std::string& p) { lblUltimaVenda->Caption(p); };
    PreVenda.PesquisarEncomenda = [](TForm* pDono, std::string& pPedido) {
        using cadastros::PesquisaEncomendas;
        core::Form_CriarSeNil(PesquisaEncomendas, 3);
        if (!PesquisaEncomendas)
            return false;
        struct Liberar {
            ~Liberar()
            {
                if (PesquisaEncomendas) {
                    PesquisaEncomendas->Release();
                    PesquisaEncomendas = nullptr;
                }
            }
        } liberar;
        PesquisaEncomendas->setChamadoPeloForm(pDono);
        if (core::MostraModal(pDono, PesquisaEncomendas, false) == mrCancel || PesquisaEncomendas->sPedidoE.empty())
            return false;
        pPedido = PesquisaEncomendas->sPedidoE;
        return true;
    };

    OnShow = [this](TObject* s) { FormShow(s); };
    m_criando = false;
}

TfrmVendas::~TfrmVendas()
{
    DBGrid1->Modelo(nullptr);
    DBGrdEncomendaAgrupar->Modelo(nullptr);
    Cupom.AoMudar = nullptr;
    if (frmVendas == this)
        frmVendas = nullptr;
}

void TfrmVendas::CriarControles()
{
    using core::Controle_NaTela;
    const auto rotulo = [](TWinControl* pai, const char* nome, const std::string& texto, int x, int y, int w, int h) {
        TLabel* l = Controle_NaTela<TLabel>(pai, x, y, w, h);
        l->Name(nome);
        l->Caption(texto);
        return l;
    };
    const auto painel = [](TWinControl* pai, const char* nome, TAlign a, int x, int y, int w, int h) {
        TPanel* p = Controle_NaTela<TPanel>(pai, x, y, w, h);
        p->Name(nome);
        p->Caption("");
        p->Align(a);
        return p;
    };

    pnlCaption = painel(this, "pnlCaption", alTop, 0, 0, 1360, 26);
    lblPnlCaption = rotulo(pnlCaption, "lblPnlCaption", "Frente de Caixa", 8, 4, 600, 18);
    btnClose = Controle_NaTela<TSpeedButton>(pnlCaption, 1334, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Flat(true);
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    Button1 = Controle_NaTela<TButton>(pnlCaption, 1200, 1, 100, 23);
    Button1->Name("Button1");
    Button1->Caption("Tamanho da tela");
    Button1->Visible(false);

    Panel4 = painel(this, "Panel4", alTop, 0, 26, 1360, 44);
    struct TBotaoDef {
        TSpeedButton** botao;
        const char* nome;
        const char* legenda;
        int largura;
    };
    const TBotaoDef botoes[] = {
        {&TbNovo, "TbNovo", "&Fechar-F10", 72},
        {&TbFecharDevolucao, "TbFecharDevolucao", "Fecha&r dev", 72},
        {&BtnEncomenda, "BtnEncomenda", "Agrupar-F3", 70},
        {&TbExcluir, "TbExcluir", "&Excluir Item", 73},
        {&btnTabelaPreco, "btnTabelaPreco", "Tabela de Preços", 110},
        {&TbDevolucao, "TbDevolucao", "Troca-F5", 65},
        {&btnValePresenteVirtual, "btnValePresenteVirtual", "Vale presente", 85},
        {&btnBrinde, "btnBrinde", "Brinde-F6", 65},
        {&btnDescProd, "btnDescProd", "Desconto", 72},
        {&TbCancelar, "TbCancelar", "&Cancelar", 50},
        {&TbFidelidade, "TbFidelidade", "&Fidelidade", 70},
        {&BtnConferir, "BtnConferir", "Co&nferir", 50},
        {&BtnLocacaoContrato, "BtnLocacaoContrato", "Contrato", 55},
        {&BtnLocacaoTermoVistoria, "BtnLocacaoTermoVistoria", "T.Vistoria", 55},
        {&TbCadClie, "TbCadClie", "Clien&te ", 45},
        {&TbAutenticar, "TbAutenticar", "&Autenticar", 63},
        {&BtnVales, "BtnVales", "Vales", 41},
        {&BtnDespesaLoja, "BtnDespesaLoja", "Despesas", 58},
        {&BtnCrediario, "BtnCrediario", "Crediário", 60},
        {&BtnImportaCompra, "BtnImportaCompra", "Imp. Compra", 80},
        {&btnDevolverConsignado, "btnDevolverConsignado", "Devolver consignado", 130},
        {&btnPreVendaImprimir, "btnPreVendaImprimir", "Imprimir", 50},
        {&btnNFeReimprimir, "btnNFeReimprimir", "Reimprimir-F8", 110},
        {&btnSair, "btnSair", "&Sair", 66},
        {&btnCupomPresente, "btnCupomPresente", "Cupom presente", 105},
    };
    for (const TBotaoDef& d : botoes) {
        *d.botao = Controle_NaTela<TSpeedButton>(Panel4, 1, 1, d.largura, 42);
        (*d.botao)->Name(d.nome);
        (*d.botao)->Caption(d.legenda);
        (*d.botao)->Flat(true);
    }
    for (TBevel** b : {&Bevel1, &Bevel2, &Bevel3, &Bevel4, &Bevel5}) {
        *b = Controle_NaTela<TBevel>(Panel4, 1, 4, 4, 36);
    }
    Bevel1->Name("Bevel1");
    Bevel2->Name("Bevel2");
    Bevel3->Name("Bevel3");
    Bevel4->Name("Bevel4");
    Bevel5->Name("Bevel5");
    imgLogo = Controle_NaTela<TImage>(Panel4, 1250, 1, 100, 42);
    imgLogo->Name("imgLogo");

    TbAutenticar->OnClick = [this](TObject* s) { TbAutenticarClick(s); };
    btnDevolverConsignado->OnClick = [this](TObject* s) { btnDevolverConsignadoClick(s); };
    btnBrinde->OnClick = [this](TObject* s) { btnBrindeClick(s); };
    TbDevolucao->OnClick = [this](TObject* s) { TbDevolucaoClick(s); };
    TbFecharDevolucao->OnClick = [this](TObject*) { FecharDevolucao_Executar(); };
    TbCancelar->OnClick = [this](TObject*) { Inicializar(this, true, false); };
    btnSair->OnClick = [this](TObject* s) { btnCloseClick(s); };
    BtnEncomenda->OnClick = [this](TObject*) { Encomenda_PesquisarECarregar(this, ""); };
    TbExcluir->OnClick = [this](TObject*) { ExcluirItemDoCupom_DaVenda(*this); };
    BtnConferir->OnClick = [this](TObject*) { frmVendas_Conf_ZUV_Abrir(this, Cupom); };
    // The screens of the other subsystems that the bar opens, once their subsystem has registered them.
    const auto abrir = [this](const char* acao) {
        if (shell::Registro().TemAcao(acao))
            shell::Registro().Executar(acao, this);
    };
    BtnVales->OnClick = [abrir](TObject*) { abrir("MenuVales"); };
    BtnDespesaLoja->OnClick = [abrir](TObject*) { abrir("MenuDespesas"); };

    pnlCodigoDoProduto = painel(this, "pnlCodigoDoProduto", alBottom, 0, 547, 1360, 41);
    rotulo(pnlCodigoDoProduto, "Label1", "Última venda:", 8, 4, 80, 16);
    lblUltimaVenda = rotulo(pnlCodigoDoProduto, "lblUltimaVenda", "", 8, 20, 100, 16);
    LblMenuFiscal = rotulo(pnlCodigoDoProduto, "LblMenuFiscal", "Menu fiscal", 120, 12, 80, 16);
    LblMenuFiscal->Visible(false);
    LblMenuFiscal->OnClick = [this](TObject*) {
        if (shell::Registro().TemAcao("MenuFiscal"))
            shell::Registro().Executar("MenuFiscal", this);
    };
    edProduto = Controle_NaTela<TEdit>(pnlCodigoDoProduto, 500, 2, 440, 37);
    edProduto->Name("edProduto");
    edProduto->CharCase(ecUpperCase);
    edProduto->MaxLength(20);
    edProduto->TabStop(false);
    edProduto->Font().Size(32);
    edProduto->Font().Style({fsBold});
    edProduto->Font().Color(clNavy);
    edProduto->Color(0xFFFFE0);
    BtnConsulta = Controle_NaTela<TSpeedButton>(pnlCodigoDoProduto, 865, 6, 30, 30);
    BtnConsulta->Name("BtnConsulta");
    BtnConsulta->Caption("...");
    lblQt = rotulo(pnlCodigoDoProduto, "lblQt", "1", 905, 10, 40, 20);
    pnlQtUpdate = painel(pnlCodigoDoProduto, "pnlQtUpdate", alNone, 950, 4, 30, 34);
    btnQtUpdateMais = Controle_NaTela<TSpeedButton>(pnlQtUpdate, 0, 0, 30, 17);
    btnQtUpdateMais->Name("btnQtUpdateMais");
    btnQtUpdateMais->Caption("+");
    btnQtUpdateMenos = Controle_NaTela<TSpeedButton>(pnlQtUpdate, 0, 17, 30, 17);
    btnQtUpdateMenos->Name("btnQtUpdateMenos");
    btnQtUpdateMenos->Caption("-");
    Lbl_Placa = rotulo(pnlCodigoDoProduto, "Lbl_Placa", "", 990, 2, 200, 18);
    lblOperador = rotulo(pnlCodigoDoProduto, "lblOperador", "", 990, 20, 200, 18);
    LblAmbiente = rotulo(pnlCodigoDoProduto, "LblAmbiente", "", 1200, 2, 100, 18);
    LblAmbiente->Visible(false);
    lblComanda = rotulo(pnlCodigoDoProduto, "lblComanda", "", 220, 12, 200, 18);
    Edt_DescProdMax = rotulo(pnlCodigoDoProduto, "Edt_DescProdMax", "", 1200, 2, 150, 18);
    Edt_DescProdMax->Visible(false);
    Edt_DescBc_Usuario = rotulo(pnlCodigoDoProduto, "Edt_DescBc_Usuario", "", 1200, 20, 150, 18);
    Edt_DescBc_Usuario->Visible(false);

    Panel12 = painel(this, "Panel12", alBottom, 0, 525, 1360, 22);
    pnlProduto = painel(Panel12, "pnlProduto", alClient, 0, 0, 1000, 22);
    pnlMsgNFCe = painel(Panel12, "pnlMsgNFCe", alRight, 1000, 0, 360, 22);
    LblMsgNFCe = rotulo(pnlMsgNFCe, "LblMsgNFCe", "", 4, 3, 350, 16);

    Panel6 = painel(this, "Panel6", alRight, 1100, 70, 260, 455);
    rotulo(Panel6, "Label2", "Condições de Pagto", 8, 4, 240, 18);
    DBGrid1 = new TDBGrid(Panel6);
    DBGrid1->Parent(Panel6);
    DBGrid1->Name("DBGrid1");
    DBGrid1->SetBounds(4, 24, 252, 230);
    DBGrid1->ReadOnly(true);
    for (auto [campo, titulo, largura] : {std::tuple{"Descricao", "Descrição", 118}, {"parcela", "Parcela", 83}}) {
        TColumn* c = DBGrid1->Columns().Add();
        c->FieldName(campo);
        c->Title().Caption(titulo);
        c->Width(largura);
    }
    Pnl_Prod01_Foto = painel(Panel6, "Pnl_Prod01_Foto", alNone, 4, 258, 252, 150);
    ImgProd01_Foto = Controle_NaTela<TImage>(Pnl_Prod01_Foto, 0, 0, 252, 150);
    ImgProd01_Foto->Name("ImgProd01_Foto");
    ImgProd01_Foto->Align(alClient);
    ImgProd01_Foto->Proportional(true);
    ImgProd01_Foto->Center(true);
    img_logotipo_quintorra = Controle_NaTela<TImage>(Panel6, 4, 410, 252, 40);
    img_logotipo_quintorra->Name("img_logotipo_quintorra");

    PnlConvFarmacia = painel(Panel6, "PnlConvFarmacia", alBottom, 0, 380, 260, 75);
    rotulo(PnlConvFarmacia, "LblConvenios", "Autorização\r\nde convênios", 4, 4, 90, 32);
    btnConvVidalink = Controle_NaTela<TSpeedButton>(PnlConvFarmacia, 100, 2, 75, 34);
    btnConvVidalink->Name("btnConvVidalink");
    btnConvVidalink->Caption("&Vidalink");
    SpeedButton1 = Controle_NaTela<TSpeedButton>(PnlConvFarmacia, 180, 2, 75, 34);
    SpeedButton1->Name("SpeedButton1");
    SpeedButton1->Caption("Conv.TrnCentre");
    SpeedButton2 = Controle_NaTela<TSpeedButton>(PnlConvFarmacia, 100, 38, 75, 34);
    SpeedButton2->Name("SpeedButton2");
    SpeedButton2->Caption("Funcional");
    btnEPharma = Controle_NaTela<TSpeedButton>(PnlConvFarmacia, 180, 38, 75, 34);
    btnEPharma->Name("btnEPharma");
    btnEPharma->Caption("ePharma");
    PnlConvFarmacia->Visible(false);

    Panel7 = painel(this, "Panel7", alClient, 0, 70, 1100, 455);
    // Title on top, the totals at the bottom, the list between them: the list takes what the panel has.
    TPanel* titulo = painel(Panel7, "pnlTituloVenda", alTop, 0, 0, 1100, 34);
    titulo->BevelOuter(bvNone);
    LblTitleVenda = rotulo(titulo, "LblTitleVenda", "Cupom Fiscal", 8, 4, 900, 26);
    LblTitleVenda->Font().Color(clNavy);
    LblTitleVenda->Font().Style({fsBold});
    LblTitleVenda->Font().Size(16);
    TPanel* totais = painel(Panel7, "pnlTotaisVenda", alBottom, 0, 375, 1100, 80);
    totais->BevelOuter(bvNone);
    Label8 = rotulo(totais, "Label8", std::string(120, '.'), 4, 2, 1092, 14);
    lbTotalPromocaoDesconto = rotulo(totais, "lbTotalPromocaoDesconto", "", 4, 18, 1092, 24);
    lbTotalPromocaoDesconto->Font().Style({fsBold});
    lbTotalPromocaoDesconto->Font().Size(16);
    lbTotalPromocaoDesconto->Alignment(taRightJustify);
    lbTotalDoCupom = rotulo(totais, "lbTotalDoCupom", "", 4, 44, 1092, 32);
    lbTotalDoCupom->Font().Size(19);
    lbTotalDoCupom->Alignment(taRightJustify);
    for (TControl* c : std::initializer_list<TControl*>{Label8, lbTotalPromocaoDesconto, lbTotalDoCupom})
        c->Anchors(akLeft | akTop | akRight);
    CupomFiscal = Controle_NaTela<TListView>(Panel7, 4, 34, 1092, 340);
    CupomFiscal->Name("CupomFiscal");
    CupomFiscal->Align(alClient);
    CupomFiscal->Font().Name("Lucida Console");
    CupomFiscal->Font().Size(13);
    for (int c = 0; c < ccQuantidadeDeColunas; ++c) {
        TListColumn* col = CupomFiscal->Columns().Add();
        col->Caption(CupomColuna(c).Titulo);
        col->Width(CupomColuna(c).Largura);
    }

    pnOperador = painel(this, "pnOperador", alNone, 500, 250, 300, 80);
    rotulo(pnOperador, "Label3", "Código operador", 10, 8, 280, 18);
    edOperador = Controle_NaTela<TEdit>(pnOperador, 10, 32, 280, 30);
    edOperador->Name("edOperador");
    edOperador->PasswordChar('*');
    edOperador->MaxLength(10);
    edOperador->OnKeyPress = [this](TObject* s, Char& k) { edOperadorKeyPress(s, k); };
    pnOperador->Visible(false);
    pnCodigoBarra = painel(this, "pnCodigoBarra", alNone, 500, 250, 300, 80);
    rotulo(pnCodigoBarra, "Label4", "Passe o leitor no cupom", 10, 8, 280, 18);
    edcodigoBarra = Controle_NaTela<TEdit>(pnCodigoBarra, 10, 32, 280, 30);
    edcodigoBarra->Name("edcodigoBarra");
    edcodigoBarra->MaxLength(10);
    edcodigoBarra->OnKeyPress = [this](TObject* s, Char& k) { edcodigoBarraKeyPress(s, k); };
    pnCodigoBarra->Visible(false);

    Pnl_DBGrdEncomendaAgrupar = painel(Panel7, "Pnl_DBGrdEncomendaAgrupar", alNone, 4, 34, 1092, 340);
    DBGrdEncomendaAgrupar = new TDBGrid(Pnl_DBGrdEncomendaAgrupar);
    DBGrdEncomendaAgrupar->Parent(Pnl_DBGrdEncomendaAgrupar);
    DBGrdEncomendaAgrupar->Name("DBGrdEncomendaAgrupar");
    DBGrdEncomendaAgrupar->Align(alClient);
    DBGrdEncomendaAgrupar->ReadOnly(true);
    for (auto [campo, titulo] : {std::pair{"Pedido", "Pedido"}, {"NomeVend", "Vendedor"}, {"lkClie01Nome", "Cliente"},
                                 {"Bruto", "Bruto"}, {"Desconto", "Desconto"}, {"Frete", "Frete"},
                                 {"ValorLiguido", "Liquido"}}) {
        TColumn* c = DBGrdEncomendaAgrupar->Columns().Add();
        c->FieldName(campo);
        c->Title().Caption(titulo);
    }
    btnPreVendaAlterar = Controle_NaTela<TSpeedButton>(Pnl_DBGrdEncomendaAgrupar, 4, 4, 70, 30);
    btnPreVendaAlterar->Name("btnPreVendaAlterar");
    btnPreVendaAlterar->Caption("Alterar");
    btnPreVendaAtualizar = Controle_NaTela<TSpeedButton>(Pnl_DBGrdEncomendaAgrupar, 80, 4, 70, 30);
    btnPreVendaAtualizar->Name("btnPreVendaAtualizar");
    btnPreVendaAtualizar->Caption("Atualizar");
    btnPreVendaAtualizar->Visible(false);
    Pnl_DBGrdEncomendaAgrupar->Visible(false);

    cbCupomAberto = Controle_NaTela<TCheckBox>(this, 0, 0, 120, 18);
    cbCupomAberto->Name("cbCupomAberto");
    cbCupomAberto->Caption("Cupom está Aberto");
    cbCupomAberto->Visible(false);
    Placa = Controle_NaTela<TMemo>(this, 0, 0, 10, 10);
    Placa->Name("Placa");
    Placa->Visible(false);

    TimerMsgNFCe = new TTimer(this);
    TimerMsgNFCe->Interval(60000);
    TimerMsgNFCe->OnTimer = [this](TObject*) { MsgNFCe_Atualizar(); };

    PopupMenu1 = new TPopupMenu(this);
    const auto entrada = [this](const char* nome, const char* legenda, std::function<void()> acao) {
        auto* m = new TMenuItem(PopupMenu1);
        m->Name(nome);
        m->Caption(legenda);
        m->OnClick = [acao](TObject*) { acao(); };
        PopupMenu1->Items().Add(m);
        return m;
    };
    Fecharvenda1 = entrada("Fecharvenda1", "Fechar venda", [] {});
    Fechardevolucao1 = entrada("Fechardevolucao1", "Fechar devolução", [this] { FecharDevolucao_Executar(); });
    Excluiritem1 = entrada("Excluiritem1", "Excluir item", [this] { ExcluirItemDoCupom_DaVenda(*this); });
    Devolucao1 = entrada("Devolucao1", "Devolução", [this] { TbDevolucaoClick(this); });
    Cancelarpedido1 = entrada("Cancelarpedido1", "Cancelar pedido", [this] { Inicializar(this, true, false); });
    Estornacupomvinculado1 = entrada("Estornacupomvinculado1", "Estorna cupom vinculado", [] {});
    Cancelacupom1 = entrada("Cancelacupom1", "Cancela o último cupom fiscal", [] {});
    AdministrativoTEF1 = entrada("AdministrativoTEF1", "TEF - Administrativo", [] {});
    MenuEPharmaAdm = entrada("MenuEPharmaAdm", "ePharma Administrativo", [this] {
        if (farmacia::DmEPharmaWeb)
            farmacia::DmEPharmaWeb->Adm_Abrir(this);
    });
    Sair1 = entrada("Sair1", "Sair", [this] { TbAutenticarClick(this); });
    CupomFiscal->PopupMenu(PopupMenu1);
}

void TfrmVendas::CupomMostrar()
{
    CupomFiscal->Linhas(Cupom.Textos());
}

void TfrmVendas::Tela_Organizar()
{
    // On a screen narrower or lower than the till's form the form takes the screen; the list and its labels
    // follow the coupon panel.
    if (Screen->Width() > 0 && Width() > Screen->Width())
        Width(Screen->Width());
    if (Screen->Height() > 0 && Height() > Screen->Height())
        Height(Screen->Height());
    core::CentralizaFormNaTela(this);
    Pnl_DBGrdEncomendaAgrupar->SetBounds(CupomFiscal->Left(), CupomFiscal->Top(), CupomFiscal->Width(),
                                         CupomFiscal->Height());
    Pnl_DBGrdEncomendaAgrupar->Anchors(akLeft | akTop | akRight | akBottom);
    for (TPanel* p : {pnOperador, pnCodigoBarra})
        p->SetBounds((ClientWidth() - p->Width()) / 2, (ClientHeight() - p->Height()) / 2, p->Width(), p->Height());
    edProduto->Left((pnlCodigoDoProduto->Width() - edProduto->Width()) / 2 - (lblQt->Width() + 10));
    BtnConsulta->Left(edProduto->Left() + edProduto->Width() + 5);
    lblQt->Left(BtnConsulta->Left() + BtnConsulta->Width() + 10);
    pnlQtUpdate->Left(lblQt->Left() + lblQt->Width());
    Lbl_Placa->Left(pnlQtUpdate->Left() + pnlQtUpdate->Width() + 10);
    lblOperador->Left(Lbl_Placa->Left());
    Edt_DescProdMax->Left(lblOperador->Left() + lblOperador->Width() + 10);
    Edt_DescBc_Usuario->Left(Edt_DescProdMax->Left());

    TListColumns& cols = CupomFiscal->Columns();
    const bool qox = shell::Empresa_Perfil("QOX");
    if (qox && shell::vLojaMod_PARAM_DESC_PROD_MAX) {
        cols[ccDescProdMax]->Caption("D.M.");
        cols[ccDescProdMax]->Width(55);
        cols[ccConvPmc]->Caption("PMC Unit");
        cols[ccConvPmc]->Width(65);
    }
    // The item code stays whole in the list's font.
    cols[ccCodigo]->Width(std::max(CupomColuna(ccCodigo).Largura, CupomFiscal->LarguraDoTexto("00000000")));
    if (qox) {
        cols[ccCodigo]->Width(cols[ccCodigo]->Width() + 20);
        cols[ccIdLote]->Width(0);
    }
    cols[ccRefe]->Caption("Referência");
    cols[ccRefe]->Width(vFormDescricaoComRefe ? 0 : 100);
    // Column 1 takes what is left of the list's width, never below 150.
    // Room for the frame and the vertical scroll bar.
    const int disponivel = CupomFiscal->ClientWidth() - 24;
    const int falta = disponivel - core::ListView_LarguraColunas(CupomFiscal);
    cols[ccDescricao]->Width(std::max(150, cols[ccDescricao]->Width() + falta));
    if (Cupom.Vazio())
        core::ListView_MarcaDagua(this, CupomFiscal, false, 120, 10);
}

void TfrmVendas::FormShow(TObject*)
{
    try {
        const bool rapido = shell::vLojaPar_FrenteDeCaixaFechamentoRapido;
        if (VendasFechamento().Criar && !VendasFechamento().Criar(rapido))
            throw EAbort();
        Tela_Organizar();
        std::string pedidoAberto;
        if (PreVendaLigada())
            pedidoAberto = VendaAberta_Ler();
        const TVendasBotoes b = Vendas_Botoes(false, pForm_TipoTela, false);
        Estornacupomvinculado1->Visible(b.EcfMenus);
        Cancelacupom1->Visible(b.EcfMenus);
        AdministrativoTEF1->Visible(b.TefMenu);
        cdsProd01Foto.EmptyTable();
        Operador_Preparar(true);
        cdsMovi01.EmptyTable();

        ControlaBotoes(true);
        std::string titulo;
        if (pForm_TipoTela == shell::TipoTela_VendaFrenteCaixa) {
            titulo = "Frente de Caixa";
            vGrid_Nome = "Cupom Fiscal";
        } else if (pForm_TipoTela == shell::TipoTela_Orcamento) {
            titulo = "Orçamento";
        } else if (pForm_TipoTela == shell::TipoTela_LocacaoLocacao) {
            titulo = "Locação";
        }
        TituloAtualizar();
        shell::vPesquisa_TipoTela = pForm_TipoTela;
        vDefaultCaption = titulo + " - " + estacao.vCfg_LOJA + " - " + core::Data_Texto(shell::vDataHoje);
        Caption(vDefaultCaption);
        lblPnlCaption->Caption(vDefaultCaption);
        if (LblTitleVenda->Caption().empty())
            LblTitleVenda->Caption(titulo);
        if (PreVendaLigada() || shell::Empresa_Perfil("YUX")) {
            const int alvo = shell::Empresa_Perfil("QOX") ? 270 : shell::Empresa_Perfil("YUX") ? 370 : 230;
            if (DBGrid1->Height() + Pnl_Prod01_Foto->Height() < alvo + 100) {
                Pnl_Prod01_Foto->Visible(false);
            } else {
                while (DBGrid1->Height() < alvo) {
                    const int passo = alvo - DBGrid1->Height() > 10 ? 10 : 1;
                    Pnl_Prod01_Foto->Height(Pnl_Prod01_Foto->Height() - passo);
                    Pnl_Prod01_Foto->Top(Pnl_Prod01_Foto->Top() + passo);
                    DBGrid1->Height(DBGrid1->Height() + passo);
                }
            }
        }

        Edt_DescProdMax->Visible(shell::vLojaMod_PARAM_DESC_PROD_MAX);
        Edt_DescBc_Usuario->Visible(false);
        if (PreVendaLigada() && VendasFechamento().OperadorDefinir)
            VendasFechamento().OperadorDefinir(rapido, shell::vCodUsr);
        vloja = "loja" + IntToStr(estacao.vCfg_LojaNum);

        {
            struct Espera {
                Espera() { core::Cursor_Espera(true); }
                ~Espera() { core::Cursor_Espera(false); }
            } espera;
            std::string area;
            shell::Area_Primeira(shell::DMMaster->Consulta, area);
            shell::DMMaster->cdsCond01Abrir(area, "", true, "1");
            if (!shell::DMMaster->cdsTipo_Doc.Active())
                shell::DMMaster->cdsTipo_DocAbrir();
            cdsCOND01.EmptyTable();
            TClientDataSet& c = shell::DMMaster->cdsCOND01;
            if (c.Active())
                for (c.First(); !c.Eof(); c.Next()) {
                    cdsCOND01.Append();
                    cdsCOND01.FieldByName("pagto").AsInteger(c.FieldByName("PAGTO").AsInteger());
                    cdsCOND01.FieldByName("PERCENTUAL").AsFloat(c.FieldByName("PERCENTUAL").AsFloat());
                    cdsCOND01.FieldByName("PROMOCAO").AsString(c.FieldByName("PROMOCAO").AsString());
                    cdsCOND01.FieldByName("DESCR").AsString(c.FieldByName("DESCR").AsString());
                    cdsCOND01.Post();
                }
            vVetorCondicoes.assign(size_t(cdsCOND01.RecordCount()), Currency());
        }

        Inicializar(this, false, false);
        lblUltimaVenda->Caption("");
        PedidoEspecial.clear();
        core::Form_CriarSeNil(frmOrcamentosAbertos, 3);
        core::Form_CriarSeNil(cadastros::PesquisaEncomendas, 3);
        Ganchos_EncomendasJux_Destruir();
        vPedidosCarregadosDesconto = Currency();
        vPedidosCarregadosFrete = Currency();

        if (!pedidoAberto.empty() && PreVendaLigada() && Ecf()) {
            edOperador->Text(IntToStr(shell::vCodUsr));
            pnOperador->Visible(false);
            if (!Encomenda_Carregar(this, pedidoAberto, false, false)) {
                Inicializar(this, false, false);
                Operador_Preparar(true);
                AtualizaFormaDePagto();
            }
        }
        RestaurarVendaAutoSave(
            tFileFrenteDeCaixa,
            [this](const TArqAutoSaveMovi01& i) {
                if (i.Qt > 0)
                    LblAmbiente->Caption(i.Ambiente);
                TMovi01_DescontoTipo tipo = cadastros::Movi01_StrToDescontoTipo(i.DescontoTipo);
                Currency preco = i.Preco;
                std::string lote = i.IdLote, prescritor = i.Prescritor, cid = i.Cid, notif = i.NNotifMed,
                            data = i.DPrescrMed, uso = i.UsoProlongado;
                CupomFiscal_AddListView(tipo, i.Codigo, i.Descr, i.Prod01_Refe, i.Un, i.Ncm, i.Prod01NcmCest, "",
                                        i.Prod01_SitTrib, i.Prod01_ProdIcm.ToDouble(), i.Prod01_Icmi.ToDouble(),
                                        i.Prod01_IcmReducao.ToDouble(), Currency::DeDouble(i.Qt), preco,
                                        i.Prod01_Venda, i.Prod01_Promocao, 0, i.PCusto, i.DescProdMax.ToDouble(),
                                        i.ConvQtdade.ToDouble(),
                                        i.ConvPmc.ToDouble(), i.ConvPrecoLiq.ToDouble(),
                                        i.ConvPrecoARecNaLoja.ToDouble(), i.ConvDescPerc.ToDouble(),
                                        i.Prod01_ControlarLote, lote, prescritor, cid, notif, data, uso, i.QtEmb,
                                        Currency::DeDouble(i.VendaAtacado), i.PedidoTroca,
                                        i.Prod01NcmTaxa_Fcp.ToDouble(), true, i.Prod01_Artigo, "", i.Prod01Pai);
            },
            [this] {
                ControlaBotoes(true);
                AtualizaFormaDePagto();
            });
    } catch (...) {
        AplicarVisual();
        throw;
    }
    AplicarVisual();
}

void TfrmVendas::AplicarVisual()
{
    if (vModoConsignado) {
        Caption(Application->Title());
        LblTitleVenda->Caption(Application->Title());
        BringToFront();
        btnDevolverConsignadoClick(this);
    }
    core::FormModerno(this);
    core::PainelTitulo(this, pnlCaption, lblPnlCaption, {btnClose});
    core::PainelMenu(this, Panel4, {});
    core::PainelGradiente(this, pnlCodigoDoProduto);
    edProduto->Color(clWhite);
    core::ArredondaCantos({Panel7, Panel6, pnOperador, pnCodigoBarra, pnlProduto});
}

void TfrmVendas::Inicializar(TForm*, bool pDevolverConsignado_Auto, bool pVendaConcluida)
{
    struct Final {
        TfrmVendas& f;
        bool consignado;
        ~Final()
        {
            if (consignado && f.vModoConsignado)
                f.btnDevolverConsignadoClick(&f);
            if (estacao.vCfg_NFCe && f.pForm_TipoTela == shell::TipoTela_VendaFrenteCaixa)
                nfe::NFContigencia_Reiniciar(&f);
        }
    } final{*this, pDevolverConsignado_Auto};

    vDescModif = false;
    ArqAutoSave_Limpar(tFileFrenteDeCaixa);
    vFrmWebPedirAutorizacao = false;
    vEncomenda_DescModif = false;
    if (VendasFechamento().ConsignadoConcluirFim)
        VendasFechamento().ConsignadoConcluirFim();

    vKitSequencia = 0;
    lblComanda->Caption("");
    QPlaca_Limpar(QPlaca);
    LblAmbiente->Caption("");

    for (TVirtualTable* t : {&cdsCupomPedi01, &cdsCupomMovi01, &cdsCupomRece01, &cdsCupomRece01CplTEF})
        t->EmptyTable();
    Cupom.T5IgualT1.clear();
    TituloAtualizar();
    Inicializar_Conv();
    ConvSelecionado = shell::cNDA;
    vCodUsr_DescNoItem.clear();
    Quantidade_Definir(Currency(1));

    Cupom.Limpar();
    CupomFiscal->Linhas({});
    core::ListView_MarcaDagua(this, CupomFiscal, false, 120, 10);
    vProd01FotoAtual = "-1";
    ImgProd01_Foto->Picture().Clear();
    if (cdsProd01Foto.RecNo() >= 100)
        cdsProd01Foto.EmptyTable();

    vFrenteDeCaixaDescCampEmProm_TipoX_DescontoTipo = cadastros::tdSemDesc;
    vFrenteDeCaixaDescCampEmProm_TipoX_Produto.clear();
    vFrenteDeCaixaDescCampEmProm_TipoX_Id = -1;
    vFrenteDeCaixaDescCampEmProm_TipoX_Desconto = Currency();
    cdsMovi01.EmptyTable();
    CdsProd01PromoTmp.EmptyTable();
    cdsProd01NP.EmptyTable();

    Placa->Lines().Clear();
    edProduto->Clear();
    pnlProduto->Caption("");
    lbTotalPromocaoDesconto->Caption("");
    lbTotalDoCupom->Caption("");
    Edt_DescProdMax->Caption("");
    Edt_DescBc_Usuario->Caption("");
    vPedidosCarregados.clear();
    SetarVetor();
    vOrcamentoUltimo.clear();
    cdsPagto.EmptyTable();

    ControlaBotoes(true);
    if (farmacia::DmVidaLink)
        farmacia::DmVidaLink->Iniciar();
    if (farmacia::DmTrnCentre)
        farmacia::DmTrnCentre->Iniciar(this);
    if (farmacia::DmFuncional)
        farmacia::DmFuncional->Iniciar(this);
    if (farmacia::DmEPharmaWeb)
        farmacia::DmEPharmaWeb->Iniciar(this);
    vValePresenteVirtualNumeros.clear();
    vValePresenteVirtualValores.clear();

    if (!cdsPedi01Sel.Active())
        cdsPedi01Sel.Open();
    if (!cdsPedi01Sel.IsEmpty() && !pVendaConcluida && !Pedi01Sel_LiberarTodos())
        return;
    cdsPedi01Sel.EmptyTable();

    cbCupomAberto->Checked(false);
    bool aberto = cbCupomAberto->Checked();
    if (CupomFiscal_CancelarAberto(this, aberto))
        VendaAberta_Apagar();
    cbCupomAberto->Checked(aberto);
}

void TfrmVendas::Inicializar_Conv()
{
    Cupom.Totais.Conv_TotalDoCupom = Cupom.Totais.Conv_TDesconto = Cupom.Totais.Conv_TPrecoClienteAVista =
        Cupom.Totais.Conv_TPrecoClienteAReceber = Cupom.Totais.Conv_TSubsidio = Cupom.Totais.Conv_TReenbolso =
            Currency();
}

void TfrmVendas::ControlaBotoes(bool)
{
    const bool farmacia = Vendas_PainelFarmaciaVisivel(pForm_TipoTela);
    PnlConvFarmacia->Visible(farmacia);
    const TVendasBotoes b = Vendas_Botoes(!Cupom.Vazio(), pForm_TipoTela, farmacia);
    const std::pair<TControl*, bool> ordem[] = {
        {TbNovo, b.TbNovo}, {TbFecharDevolucao, b.TbFecharDevolucao}, {BtnEncomenda, b.BtnEncomenda},
        {Bevel2, b.Bevel2}, {TbExcluir, b.TbExcluir}, {btnTabelaPreco, b.btnTabelaPreco},
        {TbDevolucao, b.TbDevolucao}, {btnValePresenteVirtual, b.btnValePresenteVirtual}, {btnBrinde, b.btnBrinde},
        {btnDescProd, b.btnDescProd}, {TbCancelar, b.TbCancelar}, {TbFidelidade, b.TbFidelidade},
        {BtnConferir, b.BtnConferir}, {BtnLocacaoContrato, b.BtnLocacaoContrato},
        {BtnLocacaoTermoVistoria, b.BtnLocacaoTermoVistoria}, {Bevel1, b.Bevel1}, {TbCadClie, b.TbCadClie},
        {TbAutenticar, b.TbAutenticar}, {BtnVales, b.BtnVales}, {BtnDespesaLoja, b.BtnDespesaLoja},
        {BtnCrediario, b.BtnCrediario}, {Bevel3, b.Bevel3}, {BtnImportaCompra, b.BtnImportaCompra},
        {btnDevolverConsignado, b.btnDevolverConsignado}, {btnPreVendaImprimir, b.btnPreVendaImprimir},
        {Bevel5, b.Bevel5}, {btnNFeReimprimir, b.btnNFeReimprimir}, {Bevel4, b.Bevel4}, {btnSair, b.btnSair},
        {btnCupomPresente, b.btnCupomPresente},
    };
    TControl* anterior = nullptr;
    for (const auto& [controle, visivel] : ordem) {
        controle->Visible(visivel);
        if (anterior)
            core::TBibliotecaImagens::AlinhaProxObjLeft(anterior, controle);
        else
            controle->Left(1);
        anterior = controle;
    }
    BtnEncomenda->Caption(b.Reserva ? "Reserva-F3" : "Agrupar-F3");
    Pnl_DBGrdEncomendaAgrupar->Visible(b.PainelEncomendas);
    Excluiritem1->Visible(b.TbExcluir);
    Fecharvenda1->Visible(b.TbNovo);
    Fechardevolucao1->Visible(b.TbFecharDevolucao);
    Devolucao1->Visible(b.TbDevolucao);
    Cancelarpedido1->Visible(b.TbCancelar);
    const bool ePharma = farmacia && farmacia::DmEPharmaWeb && farmacia::DmEPharmaWeb->ePharmaExiste();
    MenuEPharmaAdm->Visible(ePharma);
    btnEPharma->Visible(ePharma);
    LblMenuFiscal->Visible(Ganchos_PafEcfHomologado() && Ecf());
}

void TfrmVendas::TituloAtualizar()
{
    std::string t = vGrid_Nome;
    if (vPedi01IdTab > 0)
        t += " [ Tabela de Preços: " + vPedi01IdTab_Nome + " ]";
    LblTitleVenda->Caption(t);
}

void TfrmVendas::ModoDevolucao_Definir(bool pLigar)
{
    pF5Press = pLigar && DevolucaoPermitida();
    pF6Press = false;
    edProduto->Color(pF5Press ? clYellow : pEdProdutoColor);
    edProduto->Font().Color(pF5Press ? clRed : pEdProdutoColorFont);
}

void TfrmVendas::ModoBrinde_Definir(bool pLigar)
{
    pF6Press = pLigar;
    pF5Press = false;
    edProduto->Color(pF6Press ? TColor(0x00FF80) : pEdProdutoColor);
    edProduto->Font().Color(pF6Press ? clBlack : pEdProdutoColorFont);
}

void TfrmVendas::btnBrindeClick(TObject*) { ModoBrinde_Definir(!pF6Press); }

void TfrmVendas::btnDevolverConsignadoClick(TObject*)
{
    if (VendasFechamento().ConsignadoAbrir)
        VendasFechamento().ConsignadoAbrir(this);
}

void TfrmVendas::btnPreVendaAtualizarClick(TObject*)
{
    // The grouped orders' discounts are written by the pre-sale grouping; nothing is pending without it.
    vEncomenda_DescModif = false;
}
void TfrmVendas::TbDevolucaoClick(TObject*) { ModoDevolucao_Definir(!pF5Press); }

void TfrmVendas::btnCloseClick(TObject*) { Close(); }

void TfrmVendas::Quantidade_Definir(Currency pQuantidade)
{
    Quantidade = pQuantidade;
    lblQt->Caption(core::CurrParaTexto(pQuantidade));
    edProduto->Clear();
}

void TfrmVendas::MostraMensagemDaTela(TForm* pForm, const std::string& pTipoTela, const std::string& pLoja)
{
    const std::string msg = Vendas_MensagemDaTela(pTipoTela, pLoja);
    if (!msg.empty())
        core::Msg_InformacaoForm(pForm, msg, core::cCaixaPadrao);
}

bool TfrmVendas::FecharDevolucao_Executar()
{
    if (Cupom.Vazio()) {
        core::Msg_InformacaoForm(this, "Não há venda registrada !", core::cCaixaPadrao);
        return false;
    }
    if (Currency::DeDouble(core::Arredonda(Cupom.Totais.TotalDoCupom.ToDouble(), 2)) > Currency()) {
        core::Msg_InformacaoForm(this, "Para valores maiores que ZERO\rUtilize a opção 'Fechar Venda'",
                                 core::cCaixaPadrao);
        return false;
    }
    if (vEncomenda_DescModif)
        btnPreVendaAtualizarClick(this);
    if (VendasFechamento().ConsignadoVendaConfirmCds && !VendasFechamento().ConsignadoVendaConfirmCds(this))
        return false;
    if (!VendasFechamento().FecharDevolucao || !VendasFechamento().FecharDevolucao(this, FPedido))
        return false;
    Inicializar(this, true, false);
    Operador_Preparar(true);
    return true;
}

void TfrmVendas::MsgNFCe_Atualizar()
{
    if (!estacao.vCfg_NFCe) {
        LblMsgNFCe->Caption("");
        return;
    }
    int nfe = 0, nfce = 0;
    Ganchos_PendenciasNFe(nfe, nfce);
    const bool soNFe = shell::vLoja01_UF.at(size_t(estacao.vCfg_LojaNum)) == "DF" && shell::vPar_TpNegAutoEscola;
    LblMsgNFCe->Caption(Vendas_MsgNFCeTexto(nfe, nfce, soNFe));
}

void TfrmVendas::TbAutenticarClick(TObject*)
{
    if (shell::vUsrGerente != "S") {
        core::Msg_InformacaoForm(this, "Apenas o gerente tem autorização!", core::cCaixaPadrao);
        return;
    }
    const char* tela = shell::Empresa_PerfilEntre({"WZK", "ZWJ", "KZX", "QUY"}) ? "Autenticacao" : "BaixaDeContasAreceber";
    if (shell::Registro().TemAcao(tela))
        shell::Registro().Executar(tela, this);
}

// ---- the coupon list

bool TfrmVendas::CupomFiscal_AddListView(
    TMovi01_DescontoTipo& pDescontoTipo, const std::string& pCodProd, const std::string& pProd01_Descr,
    const std::string& pProd01_Refe, const std::string& pProd01_Un, const std::string& pProd01_Ncm,
    const std::string& pProd01_Ncm_Cest, const std::string& pProd01_Ean, const std::string& pProd01_SitTrib,
    double pProd01_ProdIcm, double pProd01_Icmi, double pProd01_IcmReducao, Currency pQtdade, Currency& pPreco,
    Currency pVenda, Currency pProd01_Promocao, int Prod01_PromoId, Currency pPCusto, double pProd01_DescProdMax,
    double pConvQtdade, double pConvPmc, double pConvPrecoLiq, double pConvPrecoARecNaLoja, double pConvDescPerc,
    const std::string& pProd01_ControlarLote, std::string& pIdLote, std::string& pPrescritor, std::string& pCid,
    std::string& pNNotifMed, std::string& pDPrescrMed, std::string& pUsoProlongado, double pQtEmb,
    Currency pVendaAtacado, const std::string& pPedidoTroca, double pProd01NcmTaxa_Fcp, bool pVlUnitPularAnalise,
    const std::string& pProd01_Artigo, const std::string& pProd01_DB, const std::string& pProd01Pai,
    const std::string& pCodArtigo)
{
    const bool estavaVazio = Cupom.Vazio();
    nfe::NFContigencia_Parar(this);

    TCupomLinha l;
    l.Codigo = pCodProd;
    l.Descricao = vFormDescricaoComRefe && !Trim(pProd01_Refe).empty() ? pProd01_Refe + "-" + pProd01_Descr
                                                                        : pProd01_Descr;
    l.Un = UnidadeTexto(pProd01_Un);

    if (pIdLote.empty() && pProd01_ControlarLote == "S") {
        if (!LoteEReceitaObter(pCodProd.substr(0, 5), pCodProd.substr(5, 3), pIdLote, pPrescritor, pCid,
                               pNNotifMed, pDPrescrMed, pUsoProlongado))
            return false;
        if (!pIdLote.empty())
            l.Codigo = pCodProd + ":L=" + pIdLote;
    }

    l.Qtdade = pQtdade;
    l.Preco = pPreco;
    l.Venda = pVenda;
    l.Promocao = pProd01_Promocao;
    l.Custo = pPCusto;
    l.Pro = pPreco == pProd01_Promocao && pProd01_Promocao > Currency() ? "X" : "";
    l.Ambiente = pF6Press ? "BRINDE" : LblAmbiente->Caption();
    l.Ncm = pProd01_Ncm;
    l.Ean = pProd01_Ean;
    l.ProdIcm = pProd01_ProdIcm;
    l.Icmi = pProd01_Icmi;
    l.Cst = pProd01_SitTrib;
    l.IcmReducao = pProd01_IcmReducao;
    l.ConvQt = pConvQtdade;
    l.ConvPmc = pConvPmc;
    l.ConvPrecoLiq = pConvPrecoLiq;
    l.ConvDescPerc = pConvDescPerc;
    l.ConvPrecoARecNaLoja = pConvPrecoARecNaLoja;
    l.Refe = pProd01_Refe;
    l.ControlarLote = pProd01_ControlarLote;
    l.IdLote = pIdLote;
    Currency preco = pPreco;
    l.VlBonusPorProd01 = CalcVlBonusPorProd01(pQtdade, preco, pVenda).ToDouble();
    l.QtdaAtacado = pQtEmb;
    l.VendaAtacado = pVendaAtacado;
    l.NcmCest = pProd01_Ncm_Cest;
    l.NcmTaxaFcp = pProd01NcmTaxa_Fcp;
    l.Prescritor = pPrescritor;
    l.Cid = pCid;
    l.NNotifMed = pNNotifMed;
    l.DPrescrMed = pDPrescrMed;
    l.UsoProlongado = pUsoProlongado;
    l.DescItemSN = "N";
    l.PedidoTroca = pPedidoTroca;
    l.DescontoTipo = cadastros::Movi01_DescontoTipoToStr(pDescontoTipo);
    if (pDescontoTipo == cadastros::tdKit && pCodProd.size() > 9)
        l.DescontoTipo += ":" + pCodProd.substr(9, 12);
    l.Artigo = pProd01_Artigo;
    l.DB.clear();
    (void)pProd01_DB;
    l.ProdPai = pProd01Pai;
    const TCupomLinha copia = l;
    Cupom.Adicionar(std::move(l), pProd01_DescProdMax);

    if (!vArqAutoSave_FrenteDeCaixaPendente) {
        if (estavaVazio) {
            ArqAutoSave_Iniciar(tFileFrenteDeCaixa);
            ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, FPedido, shell::vDataHoje);
        }
        TArqAutoSaveMovi01 a;
        a.Codigo = copia.Codigo;
        a.Descr = copia.Descricao;
        a.Un = copia.Un;
        a.Qt = pQtdade.ToDouble();
        a.Preco = pPreco;
        a.PrecoTotal = Cupom_TotalDaLinha(pQtdade, pPreco);
        a.Prod01_Venda = pVenda;
        a.Prod01_Promocao = pProd01_Promocao;
        a.PCusto = pPCusto;
        a.DescProdMax = Currency::DeDouble(pProd01_DescProdMax);
        a.Ambiente = copia.Ambiente;
        a.Ncm = pProd01_Ncm;
        a.EAN = pProd01_Ean;
        a.Prod01_ProdIcm = Currency::DeDouble(pProd01_ProdIcm);
        a.Prod01_Icmi = Currency::DeDouble(pProd01_Icmi);
        a.Prod01_SitTrib = pProd01_SitTrib;
        a.Prod01_IcmReducao = Currency::DeDouble(pProd01_IcmReducao);
        a.ConvQtdade = Currency::DeDouble(pConvQtdade);
        a.ConvPmc = Currency::DeDouble(pConvPmc);
        a.ConvPrecoLiq = Currency::DeDouble(pConvPrecoLiq);
        a.ConvDescPerc = Currency::DeDouble(pConvDescPerc);
        a.ConvPrecoARecNaLoja = Currency::DeDouble(pConvPrecoARecNaLoja);
        a.Prod01_Refe = pProd01_Refe;
        a.Prod01_ControlarLote = pProd01_ControlarLote;
        a.IdLote = pIdLote;
        a.QtEmb = pQtEmb;
        a.VendaAtacado = pVendaAtacado.ToDouble();
        a.Prod01NcmCest = pProd01_Ncm_Cest;
        a.Prod01NcmTaxa_Fcp = Currency::DeDouble(pProd01NcmTaxa_Fcp);
        a.Prescritor = pPrescritor;
        a.Cid = pCid;
        a.NNotifMed = pNNotifMed;
        a.DPrescrMed = pDPrescrMed;
        a.UsoProlongado = pUsoProlongado;
        a.PedidoTroca = pPedidoTroca;
        a.DescontoTipo = copia.DescontoTipo;
        a.Prod01_Artigo = pProd01_Artigo;
        a.Prod01Pai = pProd01Pai;
        ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, a);
    }

    MostralbTotalDoCupom(Cupom.Totais.TotalDaQuantidade, Cupom.Totais.TotalDoCupom);
    PreeecheLabelTotalDescontoProd(Cupom.Totais.TotalDoDescProdMax);

    std::string produto = core::TextoCopia(copia.Descricao, 1, 35) + "  " + core::FormataMoeda(pPreco);
    if (pQtdade > Currency() && CupomLinha_Texto(copia, ccVlUni) == core::FormataPelasCasas(pProd01_Promocao.ToDouble()))
        produto += "   Preço normal :" + core::FormataMoeda(pVenda);
    pnlProduto->Caption(produto);

    cdsMovi01_Alimenta("+", pCodProd.substr(0, 5), pCodProd.substr(5, 3), pProd01_Descr, pProd01_Refe,
                       Prod01_PromoId, pPreco, pPCusto, pVenda, Currency::DeDouble(pProd01_DescProdMax),
                       pProd01_Promocao, pQtdade, pCodArtigo);

    if (!pVlUnitPularAnalise) {
        if (Prod01_PromoId < 1) {
            CupomPromocoesAplicar(pDescontoTipo, pCodProd.substr(0, 5), pQtdade, Prod01_PromoId, pCodProd.substr(5, 3));
        } else if (!PromocaoEscalonadaAplicar(pDescontoTipo, Prod01_PromoId, pQtdade)) {
            ControlaBotoes(true);
            return true;
        } else {
            for (const TCupomLinha& x : Cupom.Linhas())
                if (x.Codigo == copia.Codigo)
                    pPreco = x.Preco;
        }
    }

    if (PreVendaLigada())
        CupomFiscal_Agrupar(true);

    if (Cupom.Vazio())
        core::ListView_MarcaDagua(this, CupomFiscal, false, 120, 10);
    Prod01FotoMostrar(pCodProd.substr(0, 5));
    ControlaBotoes(true);
    return true;
}

void TfrmVendas::cdsMovi01_Alimenta(const std::string& pOp, const std::string& pCodProd, const std::string& pNumero,
                                    const std::string& pProd01Descr, const std::string& pProd01Refe,
                                    int pProd01PromoId, Currency pPreco, Currency pPCusto, Currency pVenda,
                                    Currency pProd01DescProdMax, Currency pProd01Promocao, Currency pQtdade,
                                    const std::string& pCod_Artigo)
{
    if (pQtdade <= Currency())
        return;
    TVirtualTable& t = cdsMovi01;
    if (t.Locate("CodProd;Numero", {TValor(pCodProd), TValor(pNumero)}, 0)) {
        t.Edit();
    } else {
        t.Append();
        t.FieldByName("CodProd").AsString(pCodProd);
        t.FieldByName("Numero").AsString(pNumero);
        t.FieldByName("lkCodprodNumero").AsString(pCodProd + pNumero);
        t.FieldByName("lkProd01Descr").AsString(pProd01Descr);
        t.FieldByName("lkProd01Refe").AsString(pProd01Refe);
        t.FieldByName("PromoId").AsInteger(pProd01PromoId);
        t.FieldByName("CodArtigo").AsString(pCod_Artigo);
        t.FieldByName("Qtdade").AsFloat(0);
    }
    const double atual = t.FieldByName("Qtdade").AsFloat();
    const double q = pQtdade.ToDouble();
    t.FieldByName("Qtdade").AsFloat(pOp == "+" ? atual + q : pOp == "-" ? atual - q : q);
    t.FieldByName("Preco").AsCurrency(pPreco);
    t.FieldByName("lkProd01Custo").AsCurrency(pPCusto);
    t.FieldByName("lkProd01Venda").AsCurrency(pVenda);
    if (pProd01DescProdMax != Currency(-1))
        t.FieldByName("DescProdMax").AsCurrency(pProd01DescProdMax);
    if (pProd01Promocao != Currency(-1))
        t.FieldByName("lkProd01Promocao").AsCurrency(pProd01Promocao);
    t.Post();
}

void TfrmVendas::Totais_Recalcular()
{
    for (cdsMovi01.First(); !cdsMovi01.Eof(); cdsMovi01.Next()) {
        cdsMovi01.Edit();
        cdsMovi01.FieldByName("Qtdade").AsFloat(0);
        cdsMovi01.Post();
    }
    const std::function<Currency(const TCupomLinha&)> venda = [](const TCupomLinha& l) { return l.Venda; };
    const std::function<Currency(const TCupomLinha&)> custo = [](const TCupomLinha& l) { return l.Custo; };
    const std::function<Currency(const TCupomLinha&)>* normal = nullptr;
    if (pForm_TipoTela == shell::TipoTela_Encomenda || pForm_TipoTela == shell::TipoTela_Orcamento ||
        pForm_TipoTela == shell::TipoTela_VendaFrenteCaixa)
        normal = &venda;
    else if (pForm_TipoTela == shell::TipoTela_LocacaoReserva)
        normal = &custo;
    for (const auto& [item, q] : Cupom.Totais_Recalcular(normal))
        if (cdsMovi01.Locate("CodProd;Numero", {TValor(item.substr(0, 5)), TValor(item.substr(5))}, 0)) {
            cdsMovi01.Edit();
            cdsMovi01.FieldByName("Qtdade").AsFloat(cdsMovi01.FieldByName("Qtdade").AsFloat() + q.ToDouble());
            cdsMovi01.Post();
        }
    MostralbTotalDoCupom(Cupom.Totais.TotalDaQuantidade, Cupom.Totais.TotalDoCupom);
    PreeecheLabelTotalDescontoProd(Cupom.Totais.TotalDoDescProdMax);
}

void TfrmVendas::MostralbTotalDoCupom(Currency pTotalDaQuantidade, Currency pTotalDoCupom)
{
    lbTotalDoCupom->Caption(Cupom_TextoTotal(Cupom.Count(), pTotalDaQuantidade, pTotalDoCupom));
    lbTotalPromocaoDesconto->Caption(Cupom_TextoEconomia(Cupom.Totais.TotalDoDescPorPromo));
    Edt_DescBc_Usuario->Caption(Cupom_TextoDescBc(Cupom.Totais.TotalDoCupomSoNormal));
}

void TfrmVendas::PreeecheLabelTotalDescontoProd(Currency pTotDesc)
{
    Edt_DescProdMax->Caption(Cupom_TextoDescProdMax(DecodeDate(Date()).ano, pTotDesc));
    ListViewSelecionaUltimo();
}

void TfrmVendas::ListViewSelecionaUltimo()
{
    if (CupomFiscal->ItemsCount() > 0)
        CupomFiscal->RolarAte(CupomFiscal->ItemsCount() - 1);
}

void TfrmVendas::CupomFiscal_Agrupar(bool pSelecionarUltimo)
{
    if (cdsPedi01Sel.RecordCount() > 1 || estacao.vCfg_POSSUI_BALANCA || !shell::FrenteDeCaixa_NaoPerfilWQY() ||
        Cupom.Vazio())
        return;
    Cupom.Agrupar();
    MostralbTotalDoCupom(Cupom.Totais.TotalDaQuantidade, Cupom.Totais.TotalDoCupom);
    if (pSelecionarUltimo && CupomFiscal->ItemsCount() > 0)
        CupomFiscal->ItemIndex(CupomFiscal->ItemsCount() - 1);
}

Currency TfrmVendas::CalcVlBonusPorProd01(Currency pQtdade, Currency& pPreco, Currency pVenda)
{
    if (!shell::vPar_Fidelidade || !shell::vPar_Fidelidade_BonusPorProduto)
        return Currency();
    if (pPreco != pVenda && !shell::vPar_Fidelidade_BonusPorProdutoBonusNaPromocao)
        return Currency();
    const Currency total = pPreco * pQtdade;
    return core::ValorDoPercentualCurr(shell::vPar_Fidelidade_PercBonusPorProd01, total);
}

bool TfrmVendas::T5IgualT1_Mostrar()
{
    if (Cupom.T5IgualT1.empty())
        return false;
    const int n = int(Cupom.T5IgualT1.size());
    core::Msg_InformacaoForm(this,
                             core::TfrmMensagens::TextoHtml(Cupom_RemovidosHtml(Cupom.T5IgualT1, !Cupom.Vazio())),
                             {600, Cupom_RemovidosAltura(n)});
    return true;
}

bool TfrmVendas::CarregarListView(const std::string& pPedido, bool)
{
    TIBCQuery& q = shell::DMMaster->executa;
    if (!core::Sql_Abrir(q,
                         "select m.CODPROD, m.NUMERO, m.QTDADE, m.PRECO, m.PCUSTO, m.PRECO_BRUTO, m.PEDIDOORIGEM, "
                         "m.IDLOTE, m.DESCONTOTIPO, p.DESCR, p.REFE, p.UN, p.VENDA, p.PROMOCAO, p.NCM, p.SIT_TRIB, "
                         "p.PRODICM, p.ICMI, p.PROMOID "
                         "from MOVI01 m left join PROD01 p on (p.CODPROD = m.CODPROD) "
                         "where m.PEDIDO = :PEDIDO and m.TIPO in ('B', '1', '5') order by m.CODPROD, m.NUMERO",
                         {{"PEDIDO", pPedido}}, true))
        return false;
    struct Item {
        std::string cod, descr, refe, un, ncm, sit, lote, desc;
        Currency qt, preco, custo, venda, promo;
        double icm, icmi;
        int promoId;
    };
    std::vector<Item> itens;
    for (q.First(); !q.Eof(); q.Next()) {
        Item i;
        i.cod = q.FieldByName("CODPROD").AsString() + q.FieldByName("NUMERO").AsString();
        i.qt = q.FieldByName("QTDADE").AsCurrency();
        if (q.FieldByName("PEDIDOORIGEM").AsString() == "T5")
            i.qt = -i.qt;
        i.preco = q.FieldByName("PRECO").AsCurrency();
        i.custo = q.FieldByName("PCUSTO").AsCurrency();
        i.venda = q.FieldByName("VENDA").AsCurrency();
        i.promo = q.FieldByName("PROMOCAO").AsCurrency();
        i.descr = q.FieldByName("DESCR").AsString();
        i.refe = q.FieldByName("REFE").AsString();
        i.un = q.FieldByName("UN").AsString();
        i.ncm = q.FieldByName("NCM").AsString();
        i.sit = q.FieldByName("SIT_TRIB").AsString();
        i.icm = q.FieldByName("PRODICM").AsFloat();
        i.icmi = q.FieldByName("ICMI").AsFloat();
        i.lote = q.FieldByName("IDLOTE").AsString();
        i.desc = q.FieldByName("DESCONTOTIPO").AsString();
        i.promoId = q.FieldByName("PROMOID").AsInteger();
        itens.push_back(std::move(i));
    }
    q.Close();
    for (Item& i : itens) {
        TMovi01_DescontoTipo tipo = cadastros::Movi01_StrToDescontoTipo(i.desc);
        std::string lote = i.lote, prescritor, cid, notif, data, uso;
        Currency preco = i.preco;
        // A loaded order is already written: only the list and its tables take it.
        if (!CupomFiscal_AddListView(tipo, i.cod, i.descr, i.refe, i.un, i.ncm, "", "", i.sit, i.icm, i.icmi, 0,
                                     i.qt, preco, i.venda, i.promo, i.promoId, i.custo, 0, 0, 0, 0, 0, 0, "N", lote,
                                     prescritor, cid, notif, data, uso, 0, Currency(), "", 0, true, "", "", ""))
            return false;
    }
    ConsultaQPlaca(pPedido);
    if (QPlaca.vQplacaIsEmpty)
        return false;
    cdsPedi01Sel.Append();
    cdsPedi01Sel.FieldByName("Pedido").AsString(pPedido);
    cdsPedi01Sel.FieldByName("NF").AsString(QPlaca.vQPlacaNF);
    cdsPedi01Sel.FieldByName("TpVenda").AsString(QPlaca.vQPlacaTPVENDA);
    cdsPedi01Sel.FieldByName("Vendedor").AsString(QPlaca.vQPlacaVENDEDOR);
    cdsPedi01Sel.FieldByName("NomeVend").AsString(QPlaca.vQPlacaNOMEVEND);
    cdsPedi01Sel.FieldByName("CodForn").AsString(QPlaca.vQPlacaCODFORN);
    cdsPedi01Sel.FieldByName("lkClie01Nome").AsString(QPlaca.vQPlacaNOME);
    cdsPedi01Sel.FieldByName("CodAcess").AsString(QPlaca.vQPlacaCODACES);
    cdsPedi01Sel.FieldByName("Condicao").AsString(QPlaca.vQPlacaCONDICAO);
    cdsPedi01Sel.FieldByName("Tp").AsString(QPlaca.vQPlacaTPG);
    cdsPedi01Sel.FieldByName("lkTipo_docDescricao").AsString(QPlaca.vQPlacaDESCRICAO);
    cdsPedi01Sel.FieldByName("Bruto").AsCurrency(QPlaca.vQPlacaBruto);
    cdsPedi01Sel.FieldByName("Desconto").AsCurrency(QPlaca.vQPlacaDESCONTO);
    cdsPedi01Sel.FieldByName("Frete").AsCurrency(QPlaca.vQPlacaFrete);
    cdsPedi01Sel.FieldByName("ValorLiguido").AsCurrency(QPlaca.vQPlacaBruto - QPlaca.vQPlacaDESCONTO);
    cdsPedi01Sel.FieldByName("NumNota").AsString(QPlaca.vQPlacaNumNota);
    cdsPedi01Sel.FieldByName("CliePromoId").AsInteger(QPlaca.vQPlacaCliePromoId);
    cdsPedi01Sel.Post();
    AtualizaFormaDePagto();
    return true;
}

void TfrmVendas::ConsultaQPlaca(const std::string& pPedido)
{
    vendas::ConsultaQPlaca(shell::DMMaster->Consulta, pPedido, QPlaca);
}

bool TfrmVendas::LoteEReceitaObter(const std::string&, const std::string&, std::string&, std::string&, std::string&,
                                   std::string&, std::string&, std::string&)
{
    // The lot and prescription dialog comes with the pharmacy lots: the item goes without a lot meanwhile.
    return true;
}

// The promotion rules come with the promotions of the sale: no line changes meanwhile.
bool TfrmVendas::CupomPromocoesAplicar(TMovi01_DescontoTipo&, const std::string&, Currency, int, const std::string&)
{
    return true;
}

bool TfrmVendas::PromocaoEscalonadaAplicar(TMovi01_DescontoTipo&, int, Currency)
{
    return true;
}

void TfrmVendas::Prod01FotoMostrar(const std::string& pCodProd)
{
    if (pCodProd == vProd01FotoAtual)
        return;
    vProd01FotoAtual = pCodProd;
    ImgProd01_Foto->Picture().Clear();
    if (pCodProd == "-1" || !Pnl_Prod01_Foto->Visible())
        return;
    if (!cdsProd01Foto.Locate("CodProd", TValor(pCodProd))) {
        TIBCQuery& q = shell::DMMaster->Consulta;
        std::string foto;
        if (core::Sql_Abrir(q, "select FOTO from PROD01_FOTO where CODPROD = :CODPROD", {{"CODPROD", pCodProd}}, false,
                            true) &&
            !q.IsEmpty())
            foto = q.FieldByName("FOTO").AsString();
        q.Close();
        cdsProd01Foto.Append();
        cdsProd01Foto.FieldByName("CodProd").AsString(pCodProd);
        cdsProd01Foto.FieldByName("Foto").AsString(foto);
        cdsProd01Foto.Post();
    }
    const std::string foto = cdsProd01Foto.FieldByName("Foto").AsString();
    QImage imagem;
    if (!foto.empty() && imagem.loadFromData(reinterpret_cast<const uchar*>(foto.data()), int(foto.size())))
        ImgProd01_Foto->Picture().Assign(imagem);
}

// ---- pre-sale

bool TfrmVendas::AdicionaFisicamente(TMovi01_DescontoTipo& pDescontoTipo, TFrmVendasOperacaoTipo pTipoVD,
                                     const std::string& pPedido, const std::string& pCodProd, Currency pQtda,
                                     Currency pPrecoCusto, Currency pVrUnitario, Currency pPreco_Bruto,
                                     Currency pPercentualPromocao, const std::string& pPromocao,
                                     std::string& pIdLote, std::string& pPrescritor, std::string& pCid,
                                     std::string& pNNotifMed, std::string& pDPrescrMed, std::string& pUsoProlongado,
                                     std::string& pPedidoTroca, std::string& pProd01_Dtec1)
{
    // Written only through the program's one sales screen.
    if (!frmVendas)
        return true;
    return PreVenda.AdicionaFisicamente(pDescontoTipo, pTipoVD, pPedido, pCodProd, pQtda, pPrecoCusto, pVrUnitario,
                                        pPreco_Bruto, pPercentualPromocao, pPromocao, pIdLote, pPrescritor, pCid,
                                        pNNotifMed, pDPrescrMed, pUsoProlongado, pPedidoTroca, pProd01_Dtec1);
}

void TfrmVendas::Operador_Preparar(bool pLimparOperador)
{
    const std::string operador = IntToStr(shell::vCodUsr) + " " + shell::vNomeUsr;
    if (!PreVendaLigada()) {
        lblOperador->Caption(operador);
        pnCodigoBarra->Visible(false);
        edProduto->Enabled(true);
        if (edProduto->CanFocus())
            edProduto->SetFocus();
        return;
    }
    if (shell::vLojaPar_frmEncomendasVendaInformaOperador.at(size_t(estacao.vCfg_LojaNum))) {
        pnOperador->Visible(true);
        edOperador->Enabled(true);
        if (pLimparOperador)
            edOperador->Clear();
        if (edOperador->CanFocus())
            edOperador->SetFocus();
        return;
    }
    lblOperador->Caption("");
    Lbl_Placa->Caption("");
    if (VendasFechamento().OperadorDefinir)
        VendasFechamento().OperadorDefinir(shell::vLojaPar_FrenteDeCaixaFechamentoRapido, shell::vCodUsr);
    Inicializar(this, true, false);
    CodigoBarra_PainelMostrar();
    lblOperador->Caption(operador);
}

void TfrmVendas::CodigoBarra_PainelMostrar()
{
    edcodigoBarra->Clear();
    pnOperador->Visible(false);
    pnCodigoBarra->Visible(true);
    if (estacao.vCfg_POSSUI_BALANCA || shell::vLojaMod_FrmRestaurante) {
        lblComanda->Caption("");
        lblComanda->Visible(true);
        Application->ProcessMessages();
        BringToFront();
        if (edcodigoBarra->CanFocus())
            edcodigoBarra->SetFocus();
    } else if (pnCodigoBarra->Visible()) {
        edcodigoBarra->Enabled(true);
        if (edcodigoBarra->CanFocus())
            edcodigoBarra->SetFocus();
    }
}

void TfrmVendas::Comanda_Mostrar(const std::string& pComanda)
{
    PreVenda.Comanda_Mostrar(pComanda);
}

bool TfrmVendas::Encomenda_Carregar(TForm* pChamadoPeloForm, std::string& pPedido, bool pVerificarAberto,
                                    bool pResolverComanda)
{
    return PreVenda.Encomenda_Carregar(pChamadoPeloForm, pPedido, pVerificarAberto, pResolverComanda);
}

bool TfrmVendas::Encomenda_PesquisarECarregar(TForm* pChamadoPeloForm, const std::string& pPedido)
{
    return PreVenda.Encomenda_PesquisarECarregar(pChamadoPeloForm, pPedido);
}

bool TfrmVendas::Pedi01Sel_LiberarTodos()
{
    return PreVenda.Pedi01Sel_LiberarTodos();
}

void TfrmVendas::edcodigoBarraKeyPress(TObject*, Char& Key)
{
    if (Key != VK_RETURN)
        return;
    Key = 0;
    std::string pedido = Trim(edcodigoBarra->Text());
    if (pedido.empty())
        return;
    Encomenda_Carregar(this, pedido, true, true);
}

void TfrmVendas::edOperadorKeyPress(TObject*, Char& Key)
{
    if (Key != VK_RETURN)
        return;
    Key = 0;
    const int operador = StrToIntDef(Trim(edOperador->Text()), 0);
    if (operador <= 0 || !shell::DMMaster->LocalizaUsuarioPorCodigo(operador)) {
        core::Msg_InformacaoForm(this, "Operador não encontrado!", core::cCaixaPadrao);
        edOperador->Clear();
        return;
    }
    lblOperador->Caption(IntToStr(operador) + " " + shell::DMMaster->USUARIO.FieldByName("NOME").AsString());
    if (VendasFechamento().OperadorDefinir)
        VendasFechamento().OperadorDefinir(shell::vLojaPar_FrenteDeCaixaFechamentoRapido, operador);
    CodigoBarra_PainelMostrar();
}

void TfrmVendas::SetarVetor()
{
    std::fill(vVetorCondicoes.begin(), vVetorCondicoes.end(), Currency());
}

void TfrmVendas::AtualizaFormaDePagto()
{
    cdsPagto.EmptyTable();
    const Currency total = Cupom.Totais.TotalDoCupom;
    for (cdsCOND01.First(); !cdsCOND01.Eof(); cdsCOND01.Next()) {
        const int parcelas = std::max(1, cdsCOND01.FieldByName("pagto").AsInteger());
        const Currency acrescimo =
            core::ValorDoPercentualCurr(Currency::DeDouble(cdsCOND01.FieldByName("PERCENTUAL").AsFloat()), total);
        const Currency valor = total + acrescimo;
        cdsPagto.Append();
        cdsPagto.FieldByName("Descricao").AsString(cdsCOND01.FieldByName("DESCR").AsString());
        cdsPagto.FieldByName("promocao").AsString(cdsCOND01.FieldByName("PROMOCAO").AsString().substr(0, 1));
        cdsPagto.FieldByName("parcela")
            .AsString(IntToStr(parcelas) + " x " +
                      core::FormataCurrCasas(2, Currency::DeFracao(valor.Bruto(), parcelas), true));
        cdsPagto.Post();
    }
}

} // namespace vendas
