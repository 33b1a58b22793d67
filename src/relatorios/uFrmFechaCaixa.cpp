// uFrmFechaCaixa.cpp
#include "relatorios/uFrmFechaCaixa.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/uRelatFechaCaixa.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace relatorios {

TfrmFechaCaixa* frmFechaCaixa = nullptr;

TfrmFechaCaixa::TfrmFechaCaixa(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFechaCaixa");
    Caption("Fecha caixa");
    Position(poScreenCenter);
    ClientWidth(560);
    ClientHeight(430);

    pnlTopo = core::Controle_Nomeado<TPanel>(this, "pnlTopo", 0, 0, 560, 150);
    pnlTopo->Caption("");
    imgBarra = core::Controle_NaTela<TImage>(pnlTopo, 0, 0, 560, 4);
    lblPeriodo = core::Controle_Rotulo(pnlTopo, "Período", 10, 10, 120);
    DataIni = core::Controle_Caixa<TDateEdit>(pnlTopo, "DataIni", 10, 30, 100, 24);
    lblA = core::Controle_Rotulo(pnlTopo, "à", 116, 33, 14);
    DataFin = core::Controle_Caixa<TDateEdit>(pnlTopo, "DataFin", 134, 30, 100, 24);
    cbExibirContasRecebidas = core::Controle_Nomeado<TCheckBox>(pnlTopo, "cbExibirContasRecebidas", 10, 62, 230, 20);
    cbExibirContasRecebidas->Caption("Exibir contas recebidas?");
    Chk_RelResumido = core::Controle_Nomeado<TCheckBox>(pnlTopo, "Chk_RelResumido", 10, 86, 120, 20);
    Chk_RelResumido->Caption("Resumido");
    cbEncomendas = core::Controle_Nomeado<TCheckBox>(pnlTopo, "cbEncomendas", 10, 110, 150, 20);
    cbEncomendas->Caption("Mostrar encomendas");
    cbEncomendasLidas = core::Controle_Nomeado<TCheckBox>(pnlTopo, "cbEncomendasLidas", 164, 110, 120, 20);
    cbEncomendasLidas->Caption("Somente lidas");
    rgOperador = core::Controle_Nomeado<TRadioGroup>(pnlTopo, "rgOperador", 300, 8, 250, 60);
    rgOperador->Caption("Operador");
    rgOperador->Items().Add("Todos");
    rgOperador->Items().Add("Selecionar");
    rgOperador->Columns(2);
    lblOperador = core::Controle_Rotulo(pnlTopo, "Operador", 300, 76, 120);
    cbOperador = core::Controle_Nomeado<TDBLookupComboBox>(pnlTopo, "cbOperador", 300, 96, 250, 24);
    cbOperador->Style(csDropDownList);
    cbOperador->KeyField("CODIGO");
    cbOperador->ListField("NOME");

    pnlLojas = core::Controle_Nomeado<TPanel>(this, "pnlLojas", 0, 150, 330, 240);
    pnlLojas->Caption("");
    lbxLojas = core::Controle_Nomeado<TCheckListBox>(pnlLojas, "lbxLojas", 10, 4, 310, 200);
    cblojas = core::Controle_Nomeado<TCheckBox>(pnlLojas, "cblojas", 10, 210, 200, 20);
    cblojas->Caption("Selecionar todas Lojas");
    FrameTipoDocumento1 = core::Controle_NaTela<cadastros::TFrameTipoDocumento>(this, 334, 154, 220, 232);

    pnlBotoes = core::Controle_Nomeado<TPanel>(this, "pnlBotoes", 0, 390, 560, 40);
    pnlBotoes->Caption("");
    pnlBotoes->Align(alBottom);
    btnOK = core::Controle_Botao(pnlBotoes, "btnOK", "&OK", 354, 6, 96);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "&Cancelar", 456, 6, 96);
    btnCancelar->Cancel(true);
    core::Panel_BevelOuter({pnlTopo, pnlLojas, pnlBotoes}, bvNone);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(imgBarra, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    cdsOperadores.CriarComCampos({{"CODIGO", ftInteger}, {"NOME", ftString, 80}});

    cbExibirContasRecebidas->Checked(true);
    cbEncomendas->Checked(true);
    cbEncomendasLidas->Checked(true);

    OnShow = [this](TObject* s) { FormShow(s); };
    cblojas->OnClick = [this](TObject* s) { cblojasClick(s); };
    rgOperador->OnClick = [this](TObject* s) { rgOperadorClick(s); };
    cbEncomendas->OnClick = [this](TObject* s) { cbEncomendasClick(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TfrmFechaCaixa::~TfrmFechaCaixa()
{
    if (frmFechaCaixa == this)
        frmFechaCaixa = nullptr;
}

void TfrmFechaCaixa::FormShow(TObject*)
{
    DataIni->Date(shell::vDataHoje);
    DataFin->Date(shell::vDataHoje);
    cbEncomendas->Visible(true);
    cbEncomendasLidas->Visible(true);
    cbEncomendasClick(cbEncomendas);
    PreencherLojas();
    if (!cdsOperadores.Active() || cdsOperadores.IsEmpty())
        PreencherOperadores();
    rgOperador->ItemIndex(0);
    rgOperadorClick(rgOperador);
    FrameTipoDocumento1->Visible(true);
    FrameTipoDocumento1->setInicializar(true);
    FrameTipoDocumento1->setMostrarVER_VENDA(true);
    FrameTipoDocumento1->setMostrarATIVO(true);
    FrameTipoDocumento1->setAliasNoRetorno("r");
    FrameTipoDocumento1->setCampoNoRetorno("tipodoc");
    FrameTipoDocumento1->setPreencherDocumentos(true);
    if (DataIni->CanFocus())
        DataIni->SetFocus();
}

void TfrmFechaCaixa::PreencherLojas()
{
    lbxLojas->Clear();
    if (!shell::DMMaster)
        return;
    TIBCQuery& loja = shell::DMMaster->Loja01;
    loja.Close();
    if (core::Sql_Abrir(loja, "select * from LOJA01", true)) {
        for (loja.First(); !loja.Eof(); loja.Next())
            lbxLojas->Items().Add(loja.FieldByName("CODLOJA").AsString() + " - " +
                                  loja.FieldByName("DESCLOJA").AsString());
    }
    // A user kept to the station's store sees only that one, ticked, and cannot change it.
    if (shell::Acesso_Modulo("ResumodoDiaPorOperador")) {
        lbxLojas->Clear();
        for (loja.First(); loja.Active() && !loja.Eof(); loja.Next())
            if (Trim(loja.FieldByName("CODLOJA").AsString()) == Trim(shell::vCfg_LOJA))
                lbxLojas->Items().Add(loja.FieldByName("CODLOJA").AsString() + " - " +
                                      loja.FieldByName("DESCLOJA").AsString());
        for (int i = 0; i < lbxLojas->Count(); ++i)
            lbxLojas->Checked(i, true);
        cblojas->Enabled(false);
        pnlLojas->Enabled(false);
        lbxLojas->Color(TColor(0xFFF9E8));
    }
}

void TfrmFechaCaixa::PreencherOperadores()
{
    cdsOperadores.EmptyTable();
    cbOperador->Items().Clear();
    vOperadores.clear();
    if (shell::DMMaster) {
        TIBCQuery q(shell::DMMaster->IBServer);
        if (core::Sql_Abrir(q, "select CODIGO, CODIGO ||' - '|| NOME as NOME\r\nfrom USUARIO\r\norder by CODIGO",
                            true)) {
            for (q.First(); !q.Eof(); q.Next()) {
                cdsOperadores.Append();
                cdsOperadores.FieldByName("CODIGO").AsInteger(q.FieldByName("CODIGO").AsInteger());
                cdsOperadores.FieldByName("NOME").AsString(q.FieldByName("NOME").AsString());
                cdsOperadores.Post();
                cbOperador->Items().Add(q.FieldByName("NOME").AsString());
                vOperadores.push_back(Trim(q.FieldByName("CODIGO").AsString()));
            }
            q.Close();
        }
    }
    cbOperador->ItemIndex(-1);
    cbOperador->Text("Selecione o Operador");
}

void TfrmFechaCaixa::cblojasClick(TObject*)
{
    for (int i = 0; i < lbxLojas->Count(); ++i)
        lbxLojas->Checked(i, cblojas->Checked());
}

void TfrmFechaCaixa::rgOperadorClick(TObject*)
{
    const bool selecionar = rgOperador->ItemIndex() == 1;
    cbOperador->Visible(selecionar);
    lblOperador->Visible(selecionar);
}

void TfrmFechaCaixa::cbEncomendasClick(TObject*)
{
    cbEncomendasLidas->Enabled(cbEncomendas->Checked());
}

TFechaCaixaEscolha TfrmFechaCaixa::Escolha() const
{
    TFechaCaixaEscolha e;
    try {
        e.DataIni = DataIni->Date();
        e.DataFin = DataFin->Date();
    } catch (const EConvertError&) {
        e.DataIni = e.DataFin = 0;
    }
    e.Resumido = Chk_RelResumido->Checked();
    e.SelecionarOperador = rgOperador->ItemIndex() == 1;
    const int operador = cbOperador->ItemIndex();
    if (e.SelecionarOperador && operador >= 0 && operador < int(vOperadores.size()))
        e.Filtro.Operador = vOperadores[size_t(operador)];
    e.Filtro.Lojas = codLojas;
    if (FrameTipoDocumento1->Visible())
        e.Filtro.TiposDoc = FrameTipoDocumento1->Codigos();
    e.ExibirContasRecebidas = cbExibirContasRecebidas->Checked();
    e.MostrarEncomendas = cbEncomendas->Checked();
    e.SomenteLidas = cbEncomendasLidas->Checked();
    return e;
}

bool TfrmFechaCaixa::PeriodoValido()
{
    return core::Data_PeriodoEditValidar(DataIni, DataFin, true);
}

bool TfrmFechaCaixa::RelatorioDoCaixa(const TFechaCaixaEscolha& pEscolha)
{
    core::Form_CriarSeNil(RelatFechaCaixa, 3);
    if (!RelatFechaCaixa || !shell::DMMaster)
        return false;
    // The wait panel closed and the report freed on every way out, also when the preview raises; the next run
    // makes another.
    struct Liberar {
        ~Liberar()
        {
            core::Aguarde_Exibir(false);
            if (RelatFechaCaixa) {
                RelatFechaCaixa->Release();
                RelatFechaCaixa = nullptr;
            }
        }
    } liberar;
    core::Aguarde_Exibir(true, "Gerando relatório...");
    const bool linhas = RelatFechaCaixa->Abrir(shell::DMMaster->IBServer, pEscolha);
    core::Aguarde_Exibir(false);
    if (linhas)
        RelatFechaCaixa->Visualizar();
    return linhas;
}

void TfrmFechaCaixa::btnOKClick(TObject*)
{
    if (!PeriodoValido())
        return;
    TWinControl* foco = ActiveControl();
    bool linhas = false;
    {
        const core::TControlesDesligados desligados{btnOK, btnCancelar, this};
        codLojas.clear();
        for (int i = 0; i < lbxLojas->Count(); ++i)
            if (lbxLojas->Checked(i))
                codLojas.push_back(Trim(lbxLojas->Items()[i].substr(0, 2)));
        linhas = RelatorioDoCaixa(Escolha());
    }
    if (!linhas)
        core::Msg_InformacaoForm(this, kFechaCaixaVazio, core::cCaixaPadrao);
    // The keyboard goes back where it was before the report.
    if (foco && foco->CanFocus())
        foco->SetFocus();
}

void TfrmFechaCaixa::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

} // namespace relatorios
