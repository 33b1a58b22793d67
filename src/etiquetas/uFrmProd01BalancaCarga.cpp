// uFrmProd01BalancaCarga.cpp
#include "etiquetas/uFrmProd01BalancaCarga.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaPath.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "core/uFrmMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uSessao.h"
#include <cmath>
#include <tuple>

namespace etiquetas {

TFrmProd01BalancaCarga* FrmProd01BalancaCarga = nullptr;
TBalancaCargaArtigosEscolher BalancaCarga_ArtigosEscolher;

namespace {

// The unit's abbreviation from the unit table; "UN" for a code it lacks.
std::string BalancaCargaUnAbrev(const std::string& pUn)
{
    cadastros::TDmMasterProd01Qtda01* dm = cadastros::DmMasterProd01Qtda01;
    if (dm && dm->LocalizaCdsPROD01_UnPorUN(pUn))
        return dm->CdsProd01_UNDESCR_ABREV().AsString();
    return "UN";
}

// The code as a whole number: digits only (no sign, no blank), at most nine of them.
bool BalancaCargaCodigoInteiro(const std::string& pCodigo, int& pValor)
{
    if (pCodigo.size() > 9 || !core::SomenteNumeros(pCodigo))
        return false;
    pValor = std::stoi(pCodigo);
    return true;
}

// The shelf life in days: DTec9 when it is a whole number other than 0.
int BalancaCargaValidade(const std::string& pDTec9)
{
    int dias = 0;
    return TryStrToInt(Trim(pDTec9), dias) && dias != 0 ? dias : 0;
}

} // namespace

void BalancaCarga_ListaCriar(TClientDataSet& pLista)
{
    TFieldDefs& d = pLista.FieldDefs();
    d.Add("TemPromocao", ftString, 1);
    d.Add("CodProd", ftString, 5);
    d.Add("Descr", ftString, 200);
    d.Add("Refe", ftString, 50);
    d.Add("Un", ftString, 2);
    d.Add("lkUn", ftString, 2);
    d.Add("Venda", ftCurrency);
    d.Add("Promocao", ftCurrency);
    d.Add("IniProm", ftDate);
    d.Add("FimProm", ftDate);
    d.Add("DTec9", ftString, 40);
    pLista.CreateDataSet();
    for (const char* c : {"Venda", "Promocao"})
        pLista.FieldByName(c).DisplayFormat(",0.00");
}

std::string BalancaCarga_Sql(const std::vector<int>& pArtigos, const std::string& pLoja, TDateTime pHoje,
                             core::TSqlParametros& pParametros)
{
    const std::string artigos =
        cadastros::Sql_CondicaoLista("pr.Cod_Artigo", "ARTIGO", {pArtigos.begin(), pArtigos.end()}, pParametros);
    if (artigos.empty())
        return "";
    pParametros.push_back({"HOJE", TValor::Data(std::floor(pHoje))});
    pParametros.push_back({"HOJE_LOJA", TValor::Data(std::floor(pHoje))});
    pParametros.push_back({"LOJA", TValor(pLoja)});
    return "select x.CodProd, x.Descr, x.Refe, x.Un, x.DTec9,\r\n"
           "  case when x.LojaVenda <> 0 then x.LojaVenda else x.Venda end as Venda,\r\n"
           "  case when x.LojaTemPromocao = 'S' then 'S' else x.TemPromocao end as TemPromocao,\r\n"
           "  case when x.LojaTemPromocao = 'S' then x.LojaPromocao else x.Promocao end as Promocao,\r\n"
           "  case when x.LojaTemPromocao = 'S' then x.LojaIniProm else x.IniProm end as IniProm,\r\n"
           "  case when x.LojaTemPromocao = 'S' then x.LojaFimProm else x.FimProm end as FimProm\r\n"
           "from (\r\n"
           "  select pr.CodProd, pr.Descr, pr.Refe, pr.Un, pr.DTec9,\r\n"
           "    case when cast(:HOJE as date) between pr.IniProm and pr.FimProm then 'S' else 'N' end as TemPromocao,\r\n"
           "    case when cast(:HOJE_LOJA as date) between plp.PromocaoIni and plp.PromocaoFim then 'S' else 'N' end\r\n"
           "      as LojaTemPromocao,\r\n"
           "    pr.Venda, pr.Promocao, pr.IniProm, pr.FimProm,\r\n"
           "    coalesce(plp.Venda, 0) as LojaVenda, coalesce(plp.Promocao, 0) as LojaPromocao,\r\n"
           "    plp.PromocaoIni as LojaIniProm, plp.PromocaoFim as LojaFimProm\r\n"
           "  from PROD01 pr\r\n"
           "  left join PROD01_LOJAPRECO plp on (plp.CodProd = pr.CodProd) and (plp.Loja = :LOJA)\r\n"
           "  where (pr.Un in ('0', '2'))\r\n"
           "    and (" + artigos + ")\r\n"
           "    and exists (select 1 from QTDA01 q where (q.CodProd = pr.CodProd) and (q.Numero = '001'))\r\n"
           ") x\r\n"
           "order by x.Descr, x.Refe, x.CodProd";
}

int BalancaCarga_Pesquisar(TFDConnection& pConexao, const std::vector<int>& pArtigos, const std::string& pLoja,
                           TDateTime pHoje, TClientDataSet& pLista)
{
    pLista.EmptyDataSet();
    core::TSqlParametros p;
    const std::string sql = BalancaCarga_Sql(pArtigos, pLoja, pHoje, p);
    if (sql.empty())
        return 0;
    TFDQuery q(pConexao);
    if (!core::SqlFD_Abrir(q, sql, p, false, true))
        return 0;
    int n = 0;
    for (; !q.Eof(); q.Next(), ++n) {
        pLista.Append();
        for (const char* c : {"TemPromocao", "CodProd", "Descr", "Refe", "Un", "DTec9"})
            pLista.FieldByName(c).AsString(q.FieldByName(c).AsString());
        pLista.FieldByName("Venda").AsCurrency(q.FieldByName("Venda").AsCurrency());
        pLista.FieldByName("Promocao").AsCurrency(q.FieldByName("Promocao").AsCurrency());
        for (const char* c : {"IniProm", "FimProm"})
            if (q.FieldByName(c).IsNull())
                pLista.FieldByName(c).Clear();
            else
                pLista.FieldByName(c).AsDateTime(q.FieldByName(c).AsDateTime());
        pLista.FieldByName("lkUn").AsString(BalancaCargaUnAbrev(pLista.FieldByName("Un").AsString()));
        pLista.Post();
    }
    pLista.First();
    return n;
}

std::string BalancaCarga_Descricao(const std::string& pDescr)
{
    std::string s;
    for (char c : pDescr)
        if (c != '%' && c != '/')
            s += c;
    return s;
}

void BalancaCarga_PreencherProdutos(TDataSet& pLista, TACBrCargaBal& pComponente,
                                    const std::function<void(int, int)>& pPreparando)
{
    pComponente.Produtos.Clear();
    const int total = pLista.RecordCount();
    pLista.First();
    for (int linha = 1; !pLista.Eof(); pLista.Next(), ++linha) {
        if (pPreparando)
            pPreparando(linha, total);
        int codigo = 0;
        if (!BalancaCargaCodigoInteiro(pLista.FieldByName("CodProd").AsString(), codigo))
            continue;
        TACBrCargaBalItem& it = pComponente.Produtos.New();
        it.ModeloEtiqueta = 1;
        it.Tipo = pLista.FieldByName("Un").AsString() == "0" ? tpvPeso : tpvUnidade;
        it.Codigo = codigo;
        it.Descricao = BalancaCarga_Descricao(pLista.FieldByName("Descr").AsString());
        // The regular price: a promotion is not sent to the scale.
        it.ValorVenda = pLista.FieldByName("Venda").AsCurrency();
        it.Validade = BalancaCargaValidade(pLista.FieldByName("DTec9").AsString());
        it.TipoValidade = tpvDias;
        it.Teclado = {};
        it.InformacaoExtra.Receita.clear();
        it.Nutricional = {};
        it.Nutricional.UndPorcao = tpGramas;
        it.Nutricional.PartDecimal = tpPara12;
        it.Nutricional.MedCaseira = tpColherSopa;
        it.Setor.Codigo = 1;
        it.Setor.Descricao = "GERAL";
    }
}

std::string BalancaCarga_Gerar(TDataSet& pLista, int pModelo, const std::string& pPasta, TACBrCargaBal& pComponente,
                               const std::function<void(int, int)>& pPreparando)
{
    try {
        pComponente.Modelo = TACBrCargaBalModelo(pModelo);
        pComponente.Produtos.Clear();
        BalancaCarga_PreencherProdutos(pLista, pComponente, pPreparando);
        pComponente.GerarArquivos(pPasta);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

// The screen ---------------------------------------------------------------------------------------------

TFrmProd01BalancaCarga::TFrmProd01BalancaCarga(TComponent* AOwner) : TForm(AOwner)
{
    using core::Controle_NaTela;
    Name("FrmProd01BalancaCarga");
    Caption("Carga Balança");
    Position(poScreenCenter);
    KeyPreview(true);
    OnShow = [this](TObject*) { FormShow(); };
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
    // Esc leaves the screen as "&Sair" does.
    OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_ESCAPE) {
            k = 0;
            btnSairClick();
        }
    };

    BalancaCarga_ListaCriar(cdsProdList);

    Moldura.Montar(this, {.Largura = 900, .Altura = 560, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = Controle_NaTela<TSpeedButton>(pnlCaption, 0, 0, 25, 25);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->OnClick = [this](TObject*) { btnSairClick(); };
    btnSair = Controle_NaTela<TBitBtn>(pnlBotoes, 0, 4, 80, 28);
    btnSair->Name("btnSair");
    btnSair->Caption("&Sair");
    btnSair->OnClick = [this](TObject*) { btnSairClick(); };

    pnlPrincipal = Moldura.CriarConteudo("pnlPrincipal");
    pnlPrincipal->BevelOuter(bvNone);
    pnlFiltro = Controle_NaTela<TPanel>(pnlPrincipal, 0, 0, 900, 96);
    pnlFiltro->Name("pnlFiltro");
    pnlFiltro->Caption("");
    pnlFiltro->Align(alTop);
    pnlFiltro->BevelOuter(bvNone);

    const auto botao = [](TWinControl* pai, const char* nome, const char* legenda, int x, int y, int w) {
        TButton* b = Controle_NaTela<TButton>(pai, x, y, w, 24);
        b->Name(nome);
        b->Caption(legenda);
        return b;
    };
    core::Controle_RotuloNomeado(pnlFiltro, "lblArtigo", "Artigos", 8, 10, 60, 18);
    LblProd01_Artigo = core::Controle_RotuloNomeado(pnlFiltro, "LblProd01_Artigo", "", 70, 10, 330, 18);
    LblProd01_ArtigoDetalhe = core::Controle_RotuloNomeado(pnlFiltro, "LblProd01_ArtigoDetalhe", "", 70, 10, 10, 18);
    LblProd01_ArtigoDetalhe->Visible(false);
    LblProd01_Artigos = core::Controle_RotuloNomeado(pnlFiltro, "LblProd01_Artigos", "", 70, 10, 10, 18);
    LblProd01_Artigos->Visible(false);
    btnProd01_Artigo = botao(pnlFiltro, "btnProd01_Artigo", "...", 404, 6, 28);
    btnProd01_Artigo->Hint("Selecionar vários Grupos");
    btnProd01_Artigo->ShowHint(true);
    btnLimpaFiltro = botao(pnlFiltro, "btnLimpaFiltro", "X", 434, 6, 28);
    btnLimpaFiltro->Hint("Limpa Filtro");
    btnLimpaFiltro->ShowHint(true);
    btnPesquisar = botao(pnlFiltro, "btnPesquisar", "&Pesquisar", 470, 6, 90);

    core::Controle_RotuloNomeado(pnlFiltro, "lblModelo", "Modelo", 8, 42, 60, 18);
    cbxModelo = Controle_NaTela<TComboBox>(pnlFiltro, 70, 38, 170, 24);
    cbxModelo->Name("cbxModelo");
    cbxModelo->Style(csDropDownList);
    for (int m = 0; m < cCargaBalModelos; ++m)
        cbxModelo->Items().Add(CargaBal_NomeModelo(m));
    cbxModelo->ItemIndex(modToledoMGV5);
    core::Controle_RotuloNomeado(pnlFiltro, "lblDiretorio", "Diretório", 250, 42, 60, 18);
    edtDiretorio = Controle_NaTela<TEdit>(pnlFiltro, 312, 38, 400, 24);
    edtDiretorio->Name("edtDiretorio");
    btnDiretorio = botao(pnlFiltro, "btnDiretorio", "...", 714, 38, 28);
    btnGerarArquivo = Controle_NaTela<TBitBtn>(pnlFiltro, 750, 38, 120, 24);
    btnGerarArquivo->Name("btnGerarArquivo");
    btnGerarArquivo->Caption("&Gerar arquivo");
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnGerarArquivo, core::TDovrNameImagem::ArquivoGravar);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnSair, core::TDovrNameImagem::SAIR);
    }
    std::string pasta;
    core::PastaDoSistema(3, "", pasta);
    edtDiretorio->Text(pasta);

    pnlGrid = Controle_NaTela<TPanel>(pnlPrincipal, 0, 96, 900, 400);
    pnlGrid->Name("pnlGrid");
    pnlGrid->Caption("");
    pnlGrid->Align(alClient);
    pnlGrid->BevelOuter(bvNone);
    vMsgScreenDialogs = new core::TMsgScreenDialogs(pnlGrid, core::MsgDlgATop);
    DBGrid1 = new TDBGrid(pnlGrid);
    DBGrid1->Parent(pnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(DBGrid1->Options() | dgRowSelect);
    const std::tuple<const char*, const char*, int> colunas[] = {
        {"TemPromocao", "Promoção", 60}, {"CodProd", "Código", 60},        {"Descr", "Produto", 260},
        {"Refe", "Referência", 110},     {"lkUn", "Un", 36},              {"Venda", "P.Venda", 80},
        {"Promocao", "P.Promoção", 80},  {"IniProm", "Ini.Prom.", 80},     {"FimProm", "Fim Prom.", 80}};
    for (auto [campo, titulo, largura] : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, campo, titulo, largura, false);
    m_modelo = std::make_unique<TDataSetModel>(&cdsProdList);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };
    DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        if (!cdsProdList.IsEmpty())
            core::DBGrid_PintaCelula(DBGrid1, r, col, c, st, true, clWhite, clBlack);
    };
    DBGrid1->OnKeyDown = [this](TObject*, Word& k, TShiftState s) {
        vMsgScreenDialogs->Close();
        if (k == VK_DELETE && s.Contains(ssCtrl))
            k = 0;
    };

    btnProd01_Artigo->OnClick = [this](TObject*) { btnProd01_ArtigoClick(); };
    btnLimpaFiltro->OnClick = [this](TObject*) { btnLimpaFiltroClick(); };
    btnPesquisar->OnClick = [this](TObject*) { btnPesquisarClick(); };
    btnDiretorio->OnClick = [this](TObject*) { btnDiretorioClick(); };
    btnGerarArquivo->OnClick = [this](TObject*) { btnGerarArquivoClick(); };
}

TFrmProd01BalancaCarga::~TFrmProd01BalancaCarga()
{
    if (FrmProd01BalancaCarga == this)
        FrmProd01BalancaCarga = nullptr;
}

bool TFrmProd01BalancaCarga::Abrir(TForm* pChamadoPeloForm)
{
    return core::Form_MostrarModalELiberar<TFrmProd01BalancaCarga>(FrmProd01BalancaCarga, pChamadoPeloForm,
                                                                   core::TModalComo::SobreChamadorSombra) == mrOk;
}

void TFrmProd01BalancaCarga::FormShow()
{
    Moldura.Aplicar({btnClose}, {btnSair});
    cdsProdList.EmptyDataSet();
    vMsgScreenDialogs->Close();
}

void TFrmProd01BalancaCarga::FormClose() { vMsgScreenDialogs->Close(); }

void TFrmProd01BalancaCarga::btnProd01_ArtigoClick()
{
    cadastros::TProd01MarcaSelecao s;
    if (!BalancaCarga_ArtigosEscolher || !BalancaCarga_ArtigosEscolher(this, s))
        return;
    btnLimpaFiltroClick();
    LblProd01_Artigo->Caption(s.Tipo);
    LblProd01_ArtigoDetalhe->Caption(s.TipoDetalhe);
    LblProd01_Artigos->Caption(s.Selecao);
    vArtigos = s.Codigos;
}

void TFrmProd01BalancaCarga::btnLimpaFiltroClick()
{
    LblProd01_Artigo->Caption("");
    LblProd01_ArtigoDetalhe->Caption("");
    LblProd01_Artigos->Caption("");
    vArtigos.clear();
}

void TFrmProd01BalancaCarga::btnPesquisarClick()
{
    vMsgScreenDialogs->Close();
    if (Trim(LblProd01_Artigos->Caption()).empty() || vArtigos.empty()) {
        core::Msg_InformacaoForm(this, "Selecione um ou mais \"Artigos\"!", core::cCaixaEstreita);
        return;
    }
    int n = 0;
    {
        cdsProdList.DisableControls();
        struct Religar {
            TClientDataSet& c;
            ~Religar() { c.EnableControls(); }
        } religar{cdsProdList};
        n = BalancaCarga_Pesquisar(shell::DmMasterFireDAC->ConexaoPrincipal, vArtigos, shell::vCfg_LOJA,
                                   shell::vDataHoje, cdsProdList);
    }
    if (n == 0)
        vMsgScreenDialogs->Show(core::msddtWarning, "Não foi possível encontrar informações para essa consulta!");
}

void TFrmProd01BalancaCarga::btnDiretorioClick()
{
    TFolderDialog d(this);
    d.Title("Selecione o diretório onde serão gerados os arquivos:");
    d.Folder(edtDiretorio->Text());
    d.NewFolderButton(true);
    if (d.Execute() && !d.Folder().empty())
        edtDiretorio->Text(d.Folder());
}

void TFrmProd01BalancaCarga::btnGerarArquivoClick()
{
    if (cdsProdList.RecordCount() == 0) {
        core::Msg_InformacaoForm(this, "Selecione uma lista de produtos\r\npara gerar um arquivo para a balança!",
                                 core::cCaixaEstreita);
        return;
    }
    const int linha = cdsProdList.RecNo();
    ACBrCargaBal1.OnProgresso = [](const std::string& m, int posicao, int total) {
        core::Aguarde_Mensagem("Gravando arquivo\r\n" + m, posicao, total);
    };
    std::string erro;
    {
        cdsProdList.DisableControls();
        erro = BalancaCarga_Gerar(cdsProdList, cbxModelo->ItemIndex(), edtDiretorio->Text(), ACBrCargaBal1,
                                  [](int n, int total) { core::Aguarde_Mensagem("Preparando dados para balança", n, total); });
        core::Aguarde_Exibir(false);
        if (linha > 0 && linha <= cdsProdList.RecordCount())
            cdsProdList.RecNo(linha);
        cdsProdList.EnableControls();
    }
    if (erro.empty())
        core::Msg_InformacaoForm(this, "Arquivo gerado com sucesso!", core::cCaixaEstreita);
    else
        core::CaixaDoSistema("Ocorreu o seguinte erro:\r\n" + erro, "Erro", MB_OK | MB_ICONERROR);
}

void TFrmProd01BalancaCarga::btnSairClick() { Close(); }

} // namespace etiquetas
