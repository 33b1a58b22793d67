// uFrmVendaManual.cpp
#include "vendas/uFrmVendaManual.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "core/uBibliotecaImagens.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uParametros.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"
#include <cmath>

namespace vendas {

TFrmVendaManual* FrmVendaManual = nullptr;

namespace {

const char* const cPaginaInicial = "TelaInicial";
const char* const cPaginaItens = "IncluirProdutos";

bool Data(const TValor& v, TDateTime& d)
{
    if (v.IsNull())
        return false;
    d = std::floor(v.AsDateTime());
    return true;
}

// The short name of a unit code; empty when the unit list does not have it.
std::string UnidadeAbreviada(const std::string& pUn)
{
    cadastros::TDmMasterProd01Qtda01* dm = cadastros::DmMasterProd01Qtda01;
    return dm && dm->LocalizaCdsPROD01_UnPorUN(pUn) ? dm->CdsProd01_UNDESCR_ABREV().AsString() : std::string();
}

} // namespace

TVendaManualGanchos& VendaManualGanchos()
{
    static TVendaManualGanchos g;
    return g;
}

TVendaManualNota VendaManual_NumeroNota(const std::string& pTexto, std::string& pNF)
{
    const std::string t = Trim(pTexto);
    if (t.empty())
        return TVendaManualNota::Vazia;
    int numero = 0;
    if (!core::SomenteNumeros(t) || !TryStrToInt(t, numero) || numero == 0)
        return TVendaManualNota::Invalida;
    pNF = core::IntParaStrZeros(numero, 6);
    return TVendaManualNota::Ok;
}

bool VendaManual_NotaExiste(TIBCConnection& pConexao, const std::string& pLoja, const std::string& pNF)
{
    TIBCQuery q(pConexao);
    // A manual sale with a total of 0 or less is saved as "5": its paper invoice is taken too.
    return core::Sql_Abrir(q,
                           "select first 1 PEDIDO from PEDI01\r\n"
                           "where (TIPO in ('1', '5')) and (LOJA = :LOJA) and (PEDIDOIMP = :MODELO) and (NF = :NF)",
                           {{"LOJA", TValor(pLoja)}, {"MODELO", TValor(cVendaManual_Modelo)}, {"NF", TValor(pNF)}}) &&
           !q.IsEmpty();
}

bool VendaManual_EhCodBarra(const std::string& pCodigo, const std::string& pEmpresa)
{
    const int n = core::TextoTamanho(pCodigo);
    return n >= 9 || (n == 6 && pEmpresa.starts_with("XW"));
}

TVendaManualCodBarra VendaManual_CodBarra(TIBCConnection& pConexao, const std::string& pCodBarra, std::string& pCodigo)
{
    TIBCQuery q(pConexao);
    core::TSqlParametros p;
    const std::string barras = cadastros::Sql_IgualTexto("CODBARRA", "CODBARRA", pCodBarra, p);
    if (!core::Sql_Abrir(q, "select CODPROD, NUMERO from QTDA01 where " + barras, p, true))
        return TVendaManualCodBarra::NaoEncontrado;
    if (q.IsEmpty()) {
        p.clear();
        const std::string defeito = cadastros::Sql_IgualTexto("DEFEITO", "DEFEITO", pCodBarra, p);
        if (!core::Sql_Abrir(q, "select CODPROD, CODCLIE as NUMERO from DEVI01 where " + defeito, p, true))
            return TVendaManualCodBarra::NaoEncontrado;
    }
    if (q.IsEmpty())
        return TVendaManualCodBarra::NaoEncontrado;
    if (q.RecordCount() > 1)
        return TVendaManualCodBarra::Repetido;
    pCodigo = q.FieldByName("CODPROD").AsString() + q.FieldByName("NUMERO").AsString();
    return TVendaManualCodBarra::Achado;
}

std::string VendaManual_Codigo(const std::string& pCodigo, const std::string& pEmpresa, bool pGradeUnica)
{
    std::string c = pCodigo;
    const int n = core::TextoTamanho(c);
    if (pEmpresa.starts_with("QEZO") && n >= 1 && n <= 5)
        c = core::ZerosEsquerda(c, 5) + "001";
    if (pGradeUnica && core::TextoTamanho(c) < 8) {
        if (core::TextoTamanho(c) <= 5)
            c += "001";
        c = core::ZerosEsquerda(c, 8);
    }
    return c;
}

bool VendaManual_LerProduto(TIBCConnection& pConexao, const std::string& pCodProd, const std::string& pNumero,
                            int pLoja, const std::string& pLojaCodigo, TVendaManualProduto& pProduto)
{
    const std::string& coluna = cadastros::Qtda01_ColunaLoja(pLoja);
    TIBCQuery q(pConexao);
    const std::string sql =
        "select " + (coluna.empty() ? std::string("0") : "q." + coluna) +
        " as ESTOQUE, p.DTECE, p.DESCR, p.UN, p.INIPROM, p.FIMPROM, p.DESCONTO, p.PROMOCAO, p.VENDA, p.CUSTO,\r\n"
        "       plp.VENDA as LOJA_VENDA, plp.PROMOCAO as LOJA_PROMOCAO, plp.PROMOCAOINI, plp.PROMOCAOFIM\r\n"
        "from PROD01 p\r\n"
        "     inner join QTDA01 q on (q.CODPROD = p.CODPROD) and (q.NUMERO = :NUMERO)\r\n"
        "     left join PROD01_LOJAPRECO plp on (plp.CODPROD = p.CODPROD) and (plp.LOJA = :LOJA)\r\n"
        "where (p.CODPROD = :CODPROD)";
    if (!core::Sql_Abrir(q, sql, {{"NUMERO", TValor(pNumero)}, {"LOJA", TValor(pLojaCodigo)},
                                  {"CODPROD", TValor(pCodProd)}}) ||
        q.IsEmpty())
        return false;
    TVendaManualProduto& r = pProduto;
    r.Estoque = q.FieldByName("ESTOQUE").AsFloat();
    r.Dtece = q.FieldByName("DTECE").AsString();
    r.Descr = q.FieldByName("DESCR").AsString();
    r.Un = q.FieldByName("UN").AsString();
    r.Desconto = q.FieldByName("DESCONTO").AsFloat();
    r.Custo = q.FieldByName("CUSTO").AsCurrency();
    // The store's own prices stand when it has a sale price of its own.
    const bool daLoja = !q.FieldByName("LOJA_VENDA").IsNull() && q.FieldByName("LOJA_VENDA").AsCurrency() != Currency();
    r.Venda = q.FieldByName(daLoja ? "LOJA_VENDA" : "VENDA").AsCurrency();
    r.Promocao = q.FieldByName(daLoja ? "LOJA_PROMOCAO" : "PROMOCAO").AsCurrency();
    r.IniProm = q.FieldByName(daLoja ? "PROMOCAOINI" : "INIPROM").Value();
    r.FimProm = q.FieldByName(daLoja ? "PROMOCAOFIM" : "FIMPROM").Value();
    return true;
}

TVendaManualPreco VendaManual_Preco(const TVendaManualProduto& pProduto, TDateTime pHoje, bool pEntreDatas,
                                    bool pPromocaoPdv, bool pTipoPromocao)
{
    TDateTime ini = 0, fim = 0;
    const TDateTime hoje = std::floor(pHoje);
    const bool emVigor = Data(pProduto.IniProm, ini) && Data(pProduto.FimProm, fim) && hoje >= ini && hoje <= fim;
    TVendaManualPreco r;
    r.PrecoBruto = pProduto.Venda;
    r.TaxaDesconto = emVigor ? 0 : pProduto.Desconto;
    r.Promocao = !pEntreDatas || emVigor ? pProduto.Promocao : Currency();
    r.Preco = pProduto.Venda;
    if (pPromocaoPdv) {
        if (pTipoPromocao)
            r.Preco = Currency::DeBruto(pProduto.Venda.Bruto() / 100 * 100);  // whole cents, the rest dropped
        else if (r.Promocao > Currency())
            r.Preco = r.Promocao;
    }
    return r;
}

TFrmVendaManual::TFrmVendaManual(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendaManual");
    Caption("Registro de Vendas Manual");
    Position(poScreenCenter);
    KeyPreview(true);
    cdsTmpMovi01.Name("cdsTmpMovi01");
    cdsTmpMovi01.CriarComCampos({{"Item", ftInteger},
                                 {"lkCodigo", ftString, 14},
                                 {"CodProd", ftString, 5},
                                 {"Numero", ftString, 3},
                                 {"lkProd01_Descr", ftString, 80},
                                 {"lkProd01_Un", ftString, 10},
                                 {"Qtdade", ftFloat},
                                 {"Preco", ftCurrency},
                                 {"TotalPreco", ftCurrency},
                                 {"Preco_Bruto", ftCurrency},
                                 {"Promocao", ftCurrency},
                                 {"lkPromocao", ftBoolean},
                                 {"PCusto", ftCurrency},
                                 {"lkProd01_Desconto", ftCurrency}});
    cdsTmpMovi01.FieldByName("Item").DisplayFormat("0000");
    for (const char* campo : {"Preco", "TotalPreco"})
        cdsTmpMovi01.FieldByName(campo).DisplayFormat(",0.00");
    cdsTmpMovi01.BeforePost = [this](TDataSet& ds) { cdsTmpMovi01BeforePost(ds); };

    Moldura.Montar(this, {.Largura = 640, .Altura = 440, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 614, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Flat(true);
    TPanel* conteudo = Moldura.CriarConteudo("pnlConteudo");
    Notebook1 = new TNotebook(conteudo);
    Notebook1->Parent(conteudo);
    Notebook1->Name("Notebook1");
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add(cPaginaInicial);
    Notebook1->Pages().Add(cPaginaItens);

    TPage* inicial = Notebook1->Page(0);
    lblUltimaVendaTitulo = core::Controle_NaTela<TLabel>(inicial, 16, 12, 90, 18);
    lblUltimaVendaTitulo->Caption("Última venda:");
    lblUltimaVenda = core::Controle_NaTela<TLabel>(inicial, 110, 12, 200, 18);
    lblUltimaVenda->Name("lblUltimaVenda");
    lblUltimaVenda->Font().Style(fsBold);
    mmAviso = core::Controle_NaTela<TMemo>(inicial, 16, 40, 600, 110);
    mmAviso->Name("mmAviso");
    mmAviso->ReadOnly(true);
    for (const char* linha : {"O módulo de venda manual destina-se a digitação de  notas fiscais ", "modelo: 02",
                              "Serie.: D", "",
                              "em caso de dúvidas entre em contato com a equipe de suporte técnico autorizado!"})
        mmAviso->Lines().Add(linha);
    lblNumNota = core::Controle_NaTela<TLabel>(inicial, 16, 166, 120, 18);
    lblNumNota->Caption("Numero da Nota");
    edNumNota = core::Controle_NaTela<TEdit>(inicial, 16, 186, 120, 24);
    edNumNota->Name("edNumNota");
    edNumNota->MaxLength(6);
    lblNumNota->FocusControl(edNumNota);
    BtnNumOk = core::Controle_NaTela<TBitBtn>(inicial, 146, 182, 90, 31);
    BtnNumOk->Name("BtnNumOk");
    BtnNumOk->Caption("OK");
    BitBtn4 = core::Controle_NaTela<TBitBtn>(inicial, 242, 182, 90, 31);
    BitBtn4->Name("BitBtn4");
    BitBtn4->Caption("Cancelar");
    BitBtn4->Cancel(true);
    LblMenuFiscal = core::Controle_NaTela<TLabel>(inicial, 16, 230, 90, 18);
    LblMenuFiscal->Name("LblMenuFiscal");
    LblMenuFiscal->Caption("MenuFiscal");
    LblMenuFiscal->Font().Color(clBlue);

    TPage* itens = Notebook1->Page(1);
    TPanel* topo = core::Controle_NaTela<TPanel>(itens, 0, 0, 640, 40);
    topo->Caption("");
    topo->Align(alTop);
    topo->BevelOuter(bvNone);
    btnFechar = core::Controle_NaTela<TBitBtn>(topo, 8, 4, 120, 31);
    btnFechar->Name("btnFechar");
    btnFechar->Caption("&Fechar-F10");
    btnCancelar = core::Controle_NaTela<TBitBtn>(topo, 134, 4, 100, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    TPanel* baixo = core::Controle_NaTela<TPanel>(itens, 0, 300, 640, 56);
    baixo->Caption("");
    baixo->Align(alBottom);
    baixo->BevelOuter(bvNone);
    lblProduto = core::Controle_NaTela<TLabel>(baixo, 8, 2, 120, 16);
    lblProduto->Caption("Produto");
    edProduto = core::Controle_NaTela<TEdit>(baixo, 8, 20, 160, 26);
    edProduto->Name("edProduto");
    edProduto->CharCase(ecUpperCase);
    edProduto->MaxLength(13);
    BtnConsulta = core::Controle_NaTela<TSpeedButton>(baixo, 170, 20, 26, 26);
    BtnConsulta->Name("BtnConsulta");
    BtnConsulta->Caption("...");
    LblMenuFiscal2 = core::Controle_NaTela<TLabel>(baixo, 210, 26, 90, 18);
    LblMenuFiscal2->Name("LblMenuFiscal2");
    LblMenuFiscal2->Caption("MenuFiscal");
    LblMenuFiscal2->Font().Color(clBlue);
    lbTotalDoCupom = core::Controle_NaTela<TLabel>(baixo, 300, 18, 330, 28);
    lbTotalDoCupom->Name("lbTotalDoCupom");
    lbTotalDoCupom->Font().Size(14);
    lbTotalDoCupom->Font().Style(fsBold);
    DBGrid2 = new TDBGrid(itens);
    DBGrid2->Parent(itens);
    DBGrid2->Name("DBGrid2");
    DBGrid2->ReadOnly(true);
    DBGrid2->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"Item", "Item", 40},         {"lkCodigo", "Codigo", 80},          {"lkProd01_Descr", "Produto", 220},
        {"lkProd01_Un", "Un", 35},    {"Qtdade", "Qtdade", 55},            {"Preco", "Vl.unitário", 75},
        {"TotalPreco", "Vl.total", 80}};
    for (const auto& c : colunas) {
        core::DBGrid_AdicionaColuna(DBGrid2, c.campo, c.titulo, c.largura, false);
    }
    m_modelo = std::make_unique<TDataSetModel>(&cdsTmpMovi01);
    DBGrid2->Modelo(m_modelo.get());
    DBGrid2->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
    // Items are not deleted one by one: Ctrl+Delete does nothing.
    core::DBGrid_TeclasDeEscolha(DBGrid2, nullptr);
    // Promotional items white on red.
    DBGrid2->OnCoresCelula = [this](TObject*, int linha, TColumn*, TGridDrawState estado, TColor& fundo,
                                    TColor& fonte) {
        if (linha < 0)
            return;
        const bool selecionada = (estado & gdSelected) && DBGrid2->Focused();
        if (cdsTmpMovi01.ValorNaLinha(linha, cdsTmpMovi01.FieldByName("lkPromocao").Index()).AsBoolean()) {
            fundo = clRed;
            fonte = selecionada ? clNavy : clWhite;
        } else {
            fundo = selecionada ? clHighlight : clWhite;
            fonte = selecionada ? clHighlightText : clBlack;
        }
    };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    BtnNumOk->OnClick = [this](TObject* s) { BtnNumOkClick(s); };
    BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
    btnClose->OnClick = [this](TObject* s) { BitBtn4Click(s); };
    edNumNota->OnKeyPress = [this](TObject*, Char& k) {
        if (k == core::TECLA_ENTER) {
            k = core::TECLA_NULA;
            if (BtnNumOk->CanFocus())
                BtnNumOk->SetFocus();
        }
    };
    edProduto->OnKeyPress = [this](TObject* s, Char& k) { edProdutoKeyPress(s, k); };
    BtnConsulta->OnClick = [this](TObject* s) { BtnConsultaClick(s); };
    btnFechar->OnClick = [this](TObject* s) { btnFecharClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    for (TLabel* l : {LblMenuFiscal, LblMenuFiscal2})
        l->OnClick = [this](TObject*) {
            if (shell::Registro().TemAcao("MenuFiscal"))
                shell::Registro().Executar("MenuFiscal", this);
        };
}

TFrmVendaManual::~TFrmVendaManual()
{
    cdsTmpMovi01.BeforePost = nullptr;
    DBGrid2->Modelo(nullptr);
    if (FrmVendaManual == this)
        FrmVendaManual = nullptr;
}

void TFrmVendaManual::FormCreate(TObject*)
{
    Inicializar();
    const bool fiscal = Ganchos_PafEcfHomologado() && shell::vCfg_POSSUI_IF == "S";
    LblMenuFiscal->Visible(fiscal);
    LblMenuFiscal2->Visible(fiscal);
    core::AlinhaObjetos({Notebook1, DBGrid2}, alClient);
    core::FormataTituloGrid(DBGrid2);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnFechar, core::TDovrNameImagem::FECHAR_VENDA);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::CANCELAR);
    }
}

void TFrmVendaManual::FormShow(TObject*)
{
    Moldura.Aplicar({btnClose}, {});
    lblUltimaVenda->Caption("");
    vloja = cadastros::Qtda01_ColunaLoja(shell::vCfg_LojaNum).empty() ? std::string()
                                                                      : "loja" + std::to_string(shell::vCfg_LojaNum);
    // The main module's condition list, every condition of the user's area; later users keep this text.
    if (shell::DMMaster) {
        std::string area;
        shell::Area_Primeira(shell::DMMaster->Consulta, area);
        TIBCQuery& cond = shell::DMMaster->COND01T;
        cond.Close();
        if (core::Sql_Abrir(cond, "select c.*\r\nfrom COND01 c\r\nwhere (c.CODAREA = :CODAREA)",
                            {{"CODAREA", TValor(area)}}, true)) {
            shell::DMMaster->cdsCOND01.Close();
            shell::DMMaster->cdsCOND01.Open();
        }
        cond.Close();
    }
    Focar();
}

void TFrmVendaManual::FormClose(TObject*, TCloseAction& Action)
{
    if (VendaManualGanchos().MenuNaoFiscal)
        VendaManualGanchos().MenuNaoFiscal(true);
    Action = caFree;
    if (FrmVendaManual == this)
        FrmVendaManual = nullptr;
}

void TFrmVendaManual::Inicializar()
{
    edNumNota->Text("");
    edProduto->Text("");
    cdsTmpMovi01.EmptyTable();
    vMovi01_Item = 0;
    vMovi01_TotalDoCupom = Currency();
    vMovi01_TotalDoDescProdMax = Currency();
    Quantidade = Currency(1);
    lbTotalDoCupom->Caption("Total do Cupom: " + core::CompletaEspacosEsquerda(Currency().Formatar(2), 13));
    Notebook1->ActivePage(cPaginaInicial);
}

void TFrmVendaManual::Focar()
{
    TWinControl* alvo = Notebook1->ActivePage() == cPaginaItens ? edProduto : edNumNota;
    if (alvo->CanFocus())
        alvo->SetFocus();
}

void TFrmVendaManual::FormKeyDown(TObject* Sender, Word& Key, TShiftState)
{
    if (Key == VK_F10 && Enabled() && Notebook1->ActivePage() == cPaginaItens) {
        Key = 0;
        btnFecharClick(Sender);
    }
}

void TFrmVendaManual::BtnNumOkClick(TObject*)
{
    if (!shell::DMMaster)
        return;
    core::TTransacaoEscopo::Manter(shell::DMMaster->IBCTransaction_Venda);
    std::string nf;
    const TVendaManualNota r = VendaManual_NumeroNota(edNumNota->Text(), nf);
    if (r != TVendaManualNota::Ok) {
        core::Msg_Erro(r == TVendaManualNota::Vazia ? "É necessário um valor para \"Numero da Nota\"!"
                                                    : "É necessário um valor válido para \"Numero da Nota\"!",
                       core::cCaixaPadrao);
        edNumNota->Text("");
        Focar();
        return;
    }
    edNumNota->Text(nf);
    if (VendaManual_NotaExiste(shell::DMMaster->IBServer, shell::vCfg_LOJA, nf)) {
        core::Msg_Erro("Já existe uma venda com esse numero de NF!", core::cCaixaPadrao);
        Focar();
        return;
    }
    Notebook1->ActivePage(cPaginaItens);
    Focar();
}

void TFrmVendaManual::BitBtn4Click(TObject*)
{
    Close();
}

void TFrmVendaManual::BtnConsultaClick(TObject*)
{
    std::string codigo;
    if (!shell::vPar_GRADE_UNICA || shell::vPar_GRADE_CONS_LOJAS) {
        core::Form_CriarSeNil(cadastros::frmConsultaProduto, 3);
        if (!cadastros::frmConsultaProduto)
            return;
        cadastros::frmConsultaProduto->setChamadoPeloForm(this);
        if (core::MostraModal(this, cadastros::frmConsultaProduto, true) != mrOk)
            return;
        codigo = cadastros::frmConsultaProduto->getCodprod() + cadastros::frmConsultaProduto->getNumero();
    } else {
        core::Form_CriarSeNil(cadastros::frmPesquisaDeProdutos2, 3);
        if (!cadastros::frmPesquisaDeProdutos2)
            return;
        cadastros::frmPesquisaDeProdutos2->setChamadoPeloForm(this);
        if (core::MostraModal(this, cadastros::frmPesquisaDeProdutos2, true) != mrOk)
            return;
        TDataSet& q = cadastros::frmPesquisaDeProdutos2->QPesquisaProdutos;
        codigo = q.FieldByName("CODPROD").AsString() + q.FieldByName("NUMERO").AsString();
    }
    edProduto->Text(codigo);
}

void TFrmVendaManual::edProdutoKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER && edProduto->Text().empty()) {
        Key = core::TECLA_NULA;
        BtnConsultaClick(BtnConsulta);
        if (!edProduto->Text().empty())
            Codigo_Processar();
        return;
    }
    if (edProduto->Text().find('X') != std::string::npos)
        edProduto->Text("");
    if (Key == '*') {
        Key = core::TECLA_NULA;
        const std::string texto = Trim(edProduto->Text());
        Currency qt;
        try {
            qt = Currency::Ler(texto);
        } catch (const std::exception&) {
            core::Msg_Erro("A quantidade informada não é válida !", core::cCaixaPadrao);
            return;
        }
        if (qt < Currency(1)) {
            core::Msg_Erro("A quantidade " + texto + " não é válida!", core::cCaixaPadrao);
            Quantidade = Currency(1);
            return;
        }
        Quantidade = qt;
        edProduto->Text(texto + "X");
        return;
    }
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        Codigo_Processar();
    }
}

void TFrmVendaManual::Codigo_Processar()
{
    if (!shell::DMMaster)
        return;
    std::string codigo = Trim(edProduto->Text());
    if (codigo.empty())
        return;
    const std::string& empresa = shell::vEmpresa;
    if (empresa.starts_with("QEZO"))
        codigo = VendaManual_Codigo(codigo, empresa, false);
    if (VendaManual_EhCodBarra(codigo, empresa)) {
        std::string achado;
        switch (VendaManual_CodBarra(shell::DMMaster->IBServer, codigo, achado)) {
        case TVendaManualCodBarra::NaoEncontrado:
            MessageBox("Codigo de Barras não foi encontrado", "Erro", MB_OK | MB_ICONERROR);
            edProduto->Text("");
            return;
        case TVendaManualCodBarra::Repetido:
            MessageBox("Existe mais de um produto com esse código de barras", "Erro", MB_OK | MB_ICONERROR);
            edProduto->Text("");
            return;
        case TVendaManualCodBarra::Achado:
            codigo = achado;
            break;
        }
    }
    codigo = VendaManual_Codigo(codigo, "", shell::vPar_GRADE_UNICA);
    IncluirItem(core::TextoCopia(codigo, 1, 5), core::TextoCopia(codigo, 6, 3));
}

bool TFrmVendaManual::IncluirItem(const std::string& pCodProd, const std::string& pNumero)
{
    TVendaManualProduto p;
    if (!shell::DMMaster ||
        !VendaManual_LerProduto(shell::DMMaster->IBServer, pCodProd, pNumero, shell::vCfg_LojaNum, shell::vCfg_LOJA,
                                p) ||
        p.Dtece == "I") {
        core::Msg_Erro("Produto não Cadastrado, Inativo!:Grade de Numero \"" + pNumero +
                           "\" não foi encontrado para o código \"" + pCodProd + "\", verifique!",
                       core::cCaixaPadrao);
        edProduto->Text("");
        return false;
    }
    if (shell::vCfg_CONSISTIR_ESTOQUE && Currency::DeDouble(p.Estoque) < Quantidade &&
        !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(this, "frmVendasConsisteEstoque",
                                                                         "Mercadoria em estoque insuficiente!!!", true)) {
        edProduto->Text("");
        Quantidade = Currency(1);
        return false;
    }
    const TVendaManualPreco preco = VendaManual_Preco(p, shell::vDataHoje, shell::vCfg_PROMOCAOENTREDATAS,
                                                      shell::vCfg_PROMOCAO_PDV, shell::vCfg_TIPO_PROMOCAO);
    const Currency total = Quantidade * preco.Preco;
    const Currency descontoMax = total * Currency::DeDouble(preco.TaxaDesconto) / Currency(100);
    cdsTmpMovi01.Append();
    cdsTmpMovi01.FieldByName("Item").AsInteger(++vMovi01_Item);
    cdsTmpMovi01.FieldByName("CodProd").AsString(pCodProd);
    cdsTmpMovi01.FieldByName("Numero").AsString(pNumero);
    cdsTmpMovi01.FieldByName("lkProd01_Descr").AsString(p.Descr);
    cdsTmpMovi01.FieldByName("lkProd01_Un").AsString(UnidadeAbreviada(p.Un));
    cdsTmpMovi01.FieldByName("Qtdade").AsFloat(Quantidade.ToDouble());
    cdsTmpMovi01.FieldByName("Preco").AsCurrency(preco.Preco);
    cdsTmpMovi01.FieldByName("TotalPreco").AsCurrency(total);
    cdsTmpMovi01.FieldByName("Preco_Bruto").AsCurrency(preco.PrecoBruto);
    cdsTmpMovi01.FieldByName("Promocao").AsCurrency(preco.Promocao);
    cdsTmpMovi01.FieldByName("PCusto").AsCurrency(p.Custo);
    cdsTmpMovi01.FieldByName("lkPromocao").AsBoolean(preco.Promocao > Currency());
    cdsTmpMovi01.FieldByName("lkProd01_Desconto").AsCurrency(descontoMax);
    cdsTmpMovi01.Post();
    vMovi01_TotalDoCupom += total;
    vMovi01_TotalDoDescProdMax += descontoMax;
    lbTotalDoCupom->Caption("Total do Cupom: " + core::CompletaEspacosEsquerda(vMovi01_TotalDoCupom.Formatar(2), 13));
    Quantidade = Currency(1);
    edProduto->Text("");
    return true;
}

void TFrmVendaManual::cdsTmpMovi01BeforePost(TDataSet& ds)
{
    ds.FieldByName("lkCodigo").AsString(ds.FieldByName("CodProd").AsString() + ds.FieldByName("Numero").AsString());
}

void TFrmVendaManual::btnFecharClick(TObject*)
{
    Enabled(false);
    const bool encomendas = shell::vLojaMod_frmEncomendas;
    struct Restaurar {
        TFrmVendaManual& f;
        bool encomendas;
        ~Restaurar()
        {
            shell::vLojaMod_frmEncomendas = encomendas;
            f.Enabled(true);
            core::TrazJanelaParaFrente(&f);
            f.Focar();
        }
    } restaurar{*this, encomendas};
    // The manual sale is never a pre-sale order.
    shell::vLojaMod_frmEncomendas = false;
    edProduto->Text("");
    Quantidade = Currency(1);
    if (cdsTmpMovi01.IsEmpty()) {
        core::Msg_Erro("Não é possível fechar venda sem itens cadastrados!", core::cCaixaPadrao);
        return;
    }
    const auto& fechar = VendaManualGanchos().Fechar;
    if (!fechar)
        return;
    const int r = fechar(this, edNumNota->Text(), shell::vCodUsr, vMovi01_TotalDoCupom);
    if (r != mrCancel && r != mrAbort && r != mrNo)
        Inicializar();
}

void TFrmVendaManual::btnCancelarClick(TObject*)
{
    Inicializar();
    Focar();
}

void TFrmVendaManual::Abrir(TForm* pDono)
{
    if (Ganchos_PafEcfHomologado() && fiscal::Ecf_Verificar(pDono, false, false)) {
        core::Msg_Informacao("Acesso ao módulo somente qdo impressora inacessível", core::cCaixaPadrao);
        return;
    }
    if (!shell::DMMaster || !shell::Caixa_VerificaAberto(pDono, true, shell::DMMaster->Consulta,
                                                         std::to_string(shell::vCodUsr), shell::vCfg_LOJA,
                                                         shell::vDataHoje))
        return;
    if (FrmVendaManual) {
        core::TrazJanelaParaFrente(FrmVendaManual);
        return;
    }
    core::Form_CriarSeNil(FrmVendaManual, 3);
    if (!FrmVendaManual)
        return;
    if (VendaManualGanchos().MenuNaoFiscal)
        VendaManualGanchos().MenuNaoFiscal(false);
    FrmVendaManual->Show();
    FrmVendaManual->Top(std::max(0, FrmVendaManual->Top() - 35));
}

} // namespace vendas
