// uFrmMenuNfeAdm_NFCeResumoVendas.cpp
#include "nfeadm/uFrmMenuNfeAdm_NFCeResumoVendas.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <cmath>
#include <utility>

namespace nfeadm {

TFrmMenuNfeAdm_NFCeResumoVendas* FrmMenuNfeAdm_NFCeResumoVendas = nullptr;

namespace {

// Authorised, also when the answer came late (150).
constexpr const char* kAutorizada = "substring(n.xmlstatus from 1 for 3) in ('100', '150')";

std::string Moeda(Currency pValor)
{
    return core::FormataCurrCasas(2, pValor, true);
}

std::string Contagem(int pQuantidade)
{
    return core::FormataFloatCasas(0, pQuantidade, true);
}

} // namespace

// ---------------------------------------------------------------- the report

TNFCeResumoVendas::TNFCeResumoVendas()
{
    cdsResumoTotaisPorDia.Name("cdsResumoTotaisPorDia");
    cdsResumoTotaisPorDia.CriarComCampos({{"Loja", ftString, 2},
                                          {"Data", ftDate},
                                          {"VlVenda", ftCurrency},
                                          {"QtCupom", ftInteger},
                                          {"VlDevolucao", ftCurrency},
                                          {"QtDevolucao", ftInteger}});
}

std::string TNFCeResumoVendas::Sql(TFrmMenuNfeAdm_NFCeResumoVendasTela pRelatorio)
{
    std::string status, modelo;
    switch (pRelatorio) {
    case relNFCe:
        status = kAutorizada;
        // A sale issued as NF-e counts only when it has no NFC-e.
        modelo = "((n.Modelo = '65') or ((n.Modelo = '55') and not exists (select 1 from NOTA01 n65\r\n"
                 "          where (n65.Pedido = p.Pedido) and (n65.Modelo = '65'))))";
        break;
    case relSAT:
        status = "n.xmlstatus like '%|6000|%'";
        modelo = "(n.Modelo in ('59'))";
        break;
    default:
        status = "1<>1";
        modelo = "(n.Modelo in ('NDA'))";
        break;
    }
    return "with tblVendas as (\r\n"
           "  select p.Loja, n.Data, sum(r.vl_devi) as VlVenda, count(distinct p.Pedido) as QtCupom\r\n"
           "  from PEDI01 p\r\n"
           "  join RECE01 r on (r.Pedido = p.Pedido)\r\n"
           "  join NOTA01 n on (n.Pedido = p.Pedido) and (" + status + ")\r\n"
           "  where (p.tipo = '1')\r\n"
           "    and " + modelo + "\r\n"
           "    and (n.Data between :DATA1 and :DATA2)\r\n"
           "    and (p.Loja = :LOJA)\r\n"
           "  group by p.Loja, n.Data),\r\n"
           "tblDevolucao as (\r\n"
           "  select p.Loja, n.Data, sum(coalesce(p.bruto, 0) - coalesce(p.desconto, 0)) as VlDevolucao,\r\n"
           "         count(distinct p.Pedido) as QtDevolucao\r\n"
           "  from PEDI01 p\r\n"
           "  join NOTA01 n on (n.Pedido = p.Pedido) and (" + std::string(kAutorizada) + ")\r\n"
           "  where (p.tipo = '5')\r\n"
           "    and (n.Data between :DATA1 and :DATA2)\r\n"
           "    and (p.Loja = :LOJA)\r\n"
           "  group by p.Loja, n.Data)\r\n"
           "select x.Loja, x.Data, sum(x.VlVenda) as VlVenda, sum(x.QtCupom) as QtCupom,\r\n"
           "       sum(x.VlDevolucao) as VlDevolucao, sum(x.QtDevolucao) as QtDevolucao\r\n"
           "from (select v.Loja, v.Data, v.VlVenda, v.QtCupom, cast(0 as numeric(18, 4)) as VlDevolucao,\r\n"
           "             0 as QtDevolucao from tblVendas v\r\n"
           "      union all\r\n"
           "      select d.Loja, d.Data, cast(0 as numeric(18, 4)), 0, d.VlDevolucao, d.QtDevolucao\r\n"
           "      from tblDevolucao d) x\r\n"
           "group by x.Loja, x.Data\r\n"
           "order by x.Loja, x.Data";
}

bool TNFCeResumoVendas::Carregar(TIBCConnection& pConexao, TFrmMenuNfeAdm_NFCeResumoVendasTela pRelatorio,
                                 const std::string& pLoja, TDateTime pData1, TDateTime pData2)
{
    core::Vt_Abrir(cdsResumoTotaisPorDia, true);
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(pConexao, q);
    const bool lido = core::Sql_Abrir(*q, Sql(pRelatorio),
                                      {{"DATA1", TValor::Data(std::floor(pData1))},
                                       {"DATA2", TValor::Data(std::floor(pData2))},
                                       {"LOJA", TValor(pLoja)}},
                                      true);
    if (lido && !q->IsEmpty())
        core::Vt_Carregar(*q, cdsResumoTotaisPorDia, false);
    q->Close();
    return !cdsResumoTotaisPorDia.IsEmpty();
}

void TNFCeResumoVendas::Larguras(int pLargura, int (&pLarguras)[4])
{
    pLarguras[0] = 14;
    pLarguras[1] = 12;
    pLarguras[2] = 6;
    pLarguras[3] = 9;
    // Two blanks in front and one before each further column: the line takes the widths plus 5.
    while (pLarguras[0] > 1 && pLargura < pLarguras[0] + pLarguras[1] + pLarguras[2] + pLarguras[3] + 5)
        --pLarguras[0];
}

std::string TNFCeResumoVendas::Linha(const std::string& pRotulo, const std::string& pValor,
                                     const std::string& pQuantidade, const std::string& pPalavra,
                                     const int (&pLarguras)[4])
{
    return "  " + core::CompletaCaractere(pRotulo, "D", " ", pLarguras[0]) + " " +
           core::CompletaCaractere(pValor, "E", " ", pLarguras[1]) + " " +
           core::CompletaCaractere(pQuantidade, "E", " ", pLarguras[2]) + " " +
           core::CompletaCaractere(pPalavra, "D", " ", pLarguras[3]);
}

std::vector<std::string> TNFCeResumoVendas::Linhas(TForm* pForm, TFrmMenuNfeAdm_NFCeResumoVendasTela pRelatorio,
                                                   const std::string& pLoja, TDateTime pData1, TDateTime pData2)
{
    const int w = fiscal::NFCePrint_Colunas(pForm, 48);
    int larguras[4];
    Larguras(w, larguras);
    const std::string separador = core::RepeteTexto("-", w);
    std::vector<std::string> l;

    std::string cabecalho;
    const char* titulo = pRelatorio == relNFCe ? "DANFE NFC-e" : pRelatorio == relSAT ? "SAT" : "<<NDA>>";
    fiscal::ImpTexto_Cabecalho(pForm, pLoja, titulo, cabecalho, false, false, w,
                               "Emissão: " + core::Data_Texto(pData1) + " a " + core::Data_Texto(pData2));
    l.push_back(cabecalho);
    l.push_back(fiscal::ImpTexto_Negrito(Linha("Data", "Valor", "", "", larguras)));
    l.push_back(separador);

    Currency totalVenda, totalDevolucao;
    int qtVenda = 0, qtDevolucao = 0;
    TVirtualTable& t = cdsResumoTotaisPorDia;
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string dia = core::Data_Texto(t.FieldByName("Data").AsDateTime());
        const Currency venda = t.FieldByName("VlVenda").AsCurrency();
        const Currency devolucao = t.FieldByName("VlDevolucao").AsCurrency();
        const int cupons = t.FieldByName("QtCupom").AsInteger();
        const int devolucoes = t.FieldByName("QtDevolucao").AsInteger();
        if (venda != Currency())
            l.push_back(Linha(dia, Moeda(venda), Contagem(cupons), cupons > 1 ? "Cupons" : "Cupom ", larguras));
        if (devolucao != Currency())
            l.push_back(Linha(dia, Moeda(-devolucao), Contagem(devolucoes),
                              devolucoes > 1 ? "Devoluções" : "Devolução ", larguras));
        totalVenda += venda;
        totalDevolucao += devolucao;
        qtVenda += cupons;
        qtDevolucao += devolucoes;
    }
    l.push_back(separador);
    if (qtVenda != 0)
        l.push_back(fiscal::ImpTexto_Negrito(
            Linha("Total venda", Moeda(totalVenda), Contagem(qtVenda), qtVenda == 1 ? "Cupom " : "Cupons", larguras)));
    if (qtDevolucao != 0)
        l.push_back(fiscal::ImpTexto_Negrito(Linha("Total devolução", Moeda(-totalDevolucao), Contagem(qtDevolucao),
                                                   qtDevolucao == 1 ? "Devolução " : "Devoluções", larguras)));
    if (qtVenda != 0 && qtDevolucao != 0)
        l.push_back(fiscal::ImpTexto_Negrito(Linha("Total geral", Moeda(totalVenda - totalDevolucao), "", "", larguras)));
    l.push_back(fiscal::ImpTexto_Rodape(w, false));
    return l;
}

TNFCeResumoVendas::TResultado TNFCeResumoVendas::Executar(TForm* pForm, TIBCConnection& pConexao,
                                                          TFrmMenuNfeAdm_NFCeResumoVendasTela pRelatorio,
                                                          const std::string& pLoja, TDateTime pData1,
                                                          TDateTime pData2)
{
    if (!Carregar(pConexao, pRelatorio, pLoja, pData1, pData2))
        return SemDados;
    const std::vector<std::string> linhas = Linhas(pForm, pRelatorio, pLoja, pData1, pData2);
    std::string texto;
    for (const std::string& linha : linhas)
        texto += (texto.empty() ? "" : "\r\n") + linha;
    return fiscal::NFCePrint_ImprimirTexto(pForm, pLoja, texto, 1) ? Impresso : NaoImpresso;
}

// ---------------------------------------------------------------- the dialog

TFrmMenuNfeAdm_NFCeResumoVendas::TFrmMenuNfeAdm_NFCeResumoVendas(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmMenuNfeAdm_NFCeResumoVendas");
    Caption("NFCe - Resumo de Vendas");
    BorderStyle(bsDialog);
    Position(poScreenCenter);
    Width(400);
    Height(180);
    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 96, 400, 46);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    Image1 = core::Controle_NaTela<TImage>(pnlBotoes, 0, 0, 400, 46);
    Image1->Name("Image1");
    btnCancelar = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 290, 8, 100, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnOK = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 184, 8, 100, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    Notebook1 = core::Controle_NaTela<TNotebook>(this, 0, 0, 400, 96);
    Notebook1->Name("Notebook1");
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Selecao");
    TPage* selecao = Notebook1->Page(0);
    core::Controle_NaTela<TLabel>(selecao, 12, 16, 80, 20)->Caption("Período de");
    Data1 = core::Controle_NaTela<TDateEdit>(selecao, 96, 12, 100, 23);
    Data1->Name("Data1");
    core::Controle_NaTela<TLabel>(selecao, 206, 16, 30, 20)->Caption("até");
    Data2 = core::Controle_NaTela<TDateEdit>(selecao, 240, 12, 100, 23);
    Data2->Name("Data2");
    core::Controle_NaTela<TLabel>(selecao, 12, 52, 80, 20)->Caption("Loja");
    ComboLOJA = core::Controle_NaTela<TComboBox>(selecao, 96, 48, 60, 23);
    ComboLOJA->Name("ComboLOJA");
    ComboLOJA->Style(csDropDownList);
    for (int i = 1; i <= 60; ++i)
        ComboLOJA->Items().Add(core::CompletaCaractere(std::to_string(i), "E", "0", 2));
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    FormCreate(this);
}

TFrmMenuNfeAdm_NFCeResumoVendas::~TFrmMenuNfeAdm_NFCeResumoVendas()
{
    if (FrmMenuNfeAdm_NFCeResumoVendas == this)
        FrmMenuNfeAdm_NFCeResumoVendas = nullptr;
}

void TFrmMenuNfeAdm_NFCeResumoVendas::FormCreate(TObject*)
{
    vRelatorio = relNda;
    core::AlinhaObjetos({Image1, Notebook1}, alClient);
    core::Panel_BevelOuter({pnlBotoes}, bvNone);
    Notebook1->PageIndex(0);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(Image1, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
}

void TFrmMenuNfeAdm_NFCeResumoVendas::FormShow(TObject*)
{
    const TDateTime mes = core::Data_SubtrairMeses(1, shell::vDataHoje);
    Data1->Date(core::Data_PrimeiroDiaDoMes(mes));
    Data2->Date(core::Data_UltimoDiaDoMes(mes));
    ComboLOJA->ItemIndex(StrToIntDef(shell::vCfg_LOJA, 0) - 1);
    // A user fixed to the day of the operator sees the station's store only.
    if (shell::Acesso_Modulo("ResumodoDiaPorOperador"))
        ComboLOJA->Enabled(false);
    Caption(vRelatorio == relNFCe ? "NFCe - Resumo de Vendas" : vRelatorio == relSAT ? "SAT - Resumo de Vendas"
                                                                                      : Caption());
}

void TFrmMenuNfeAdm_NFCeResumoVendas::FormClose(TObject*, TCloseAction&)
{
    vRelatorio = relNda;
}

void TFrmMenuNfeAdm_NFCeResumoVendas::btnOKClick(TObject*)
{
    TDateTime d1 = 0, d2 = 0;
    for (auto [edit, data] : {std::pair{Data1, &d1}, std::pair{Data2, &d2}}) {
        try {
            *data = edit->Date();
        } catch (const EConvertError&) {
            core::Msg_InformacaoForm(this, "Data inválida!", core::cCaixaPadrao);
            edit->SetFocus();
            return;
        }
    }
    btnOK->Enabled(false);
    btnCancelar->Enabled(false);
    TNFCeResumoVendas::TResultado r = TNFCeResumoVendas::NaoImpresso;
    try {
        r = vResumo.Executar(this, shell::DMMaster->IBServer, vRelatorio, ComboLOJA->Text(), d1, d2);
    } catch (...) {
        btnOK->Enabled(true);
        btnCancelar->Enabled(true);
        throw;
    }
    btnOK->Enabled(true);
    btnCancelar->Enabled(true);
    if (r == TNFCeResumoVendas::SemDados)
        core::Msg_InformacaoForm(this, kResumoVendasSemDados, core::cCaixaPadrao);
    else if (r == TNFCeResumoVendas::Impresso)
        Close();
}

void TFrmMenuNfeAdm_NFCeResumoVendas::btnCancelarClick(TObject*)
{
    Close();
}

void NFCeResumoVendas_Abrir(TForm* pOwner, TFrmMenuNfeAdm_NFCeResumoVendasTela pRelatorio)
{
    core::Form_MostrarModalELiberar<TFrmMenuNfeAdm_NFCeResumoVendas>(
        FrmMenuNfeAdm_NFCeResumoVendas, pOwner, core::TModalComo::SobreChamador,
        [pRelatorio](TFrmMenuNfeAdm_NFCeResumoVendas& f) {
            f.vRelatorio = pRelatorio;
            return true;
        });
}

} // namespace nfeadm
