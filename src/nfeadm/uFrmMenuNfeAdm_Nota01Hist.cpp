// uFrmMenuNfeAdm_Nota01Hist.cpp
#include "nfeadm/uFrmMenuNfeAdm_Nota01Hist.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "nfeadm/uFrmCadRota.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uSessao.h"

namespace nfeadm {

TFrmMenuNfeAdm_Nota01Hist* FrmMenuNfeAdm_Nota01Hist = nullptr;

namespace {

constexpr core::TCaixa cCaixaEvento = core::cCaixaPadrao;

TLabel* RotuloEvento(TWinControl* pai, const char* texto, int x, int y)
{
    TLabel* l = core::Controle_NaTela<TLabel>(pai, x, y, 100, 18);
    l->Caption(texto);
    return l;
}

TPanel* PainelEvento(TWinControl* pai, const char* nome, TAlign a, int h)
{
    TPanel* p = core::Controle_Nomeado<TPanel>(pai, nome, 0, 0, 441, h);
    p->Caption("");
    p->Align(a);
    return p;
}

// The enabled-or-not state of a button for the time of one action, whatever its outcome.
struct TBotaoOcupado {
    explicit TBotaoOcupado(TBitBtn* b) : m_b(b) { m_b->Enabled(false); }
    ~TBotaoOcupado() { m_b->Enabled(true); }
    TBitBtn* m_b;
};

} // namespace

TFrmMenuNfeAdm_Nota01Hist::TFrmMenuNfeAdm_Nota01Hist(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmMenuNfeAdm_Nota01Hist");
    Caption("Carta de Correção");
    BorderStyle(bsSingle);
    Position(poDesktopCenter);
    Width(441);
    Height(423);
    KeyPreview(true);
    CriarControles();
    FormCreate(this);
}

TFrmMenuNfeAdm_Nota01Hist::~TFrmMenuNfeAdm_Nota01Hist()
{
    if (FrmMenuNfeAdm_Nota01Hist == this)
        FrmMenuNfeAdm_Nota01Hist = nullptr;
}

void TFrmMenuNfeAdm_Nota01Hist::CriarControles()
{
    // Stacked from the top in this order; a hidden panel takes no room.
    pnlMDFeDadosTransp = PainelEvento(this, "pnlMDFeDadosTransp", alTop, 196);
    RotuloEvento(pnlMDFeDadosTransp, "Placa", 8, 6);
    edtMDFePlaca = core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFePlaca", 8, 24, 90, 23);
    edtMDFePlaca->CharCase(ecUpperCase);
    RotuloEvento(pnlMDFeDadosTransp, "UF", 104, 6);
    edtMDFePlacaUF = core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFePlacaUF", 104, 24, 36, 23);
    RotuloEvento(pnlMDFeDadosTransp, "Renavam", 146, 6);
    edtMDFeRenavam = core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFeRenavam", 146, 24, 120, 23);
    RotuloEvento(pnlMDFeDadosTransp, "Tara", 272, 6);
    edtMDFeTara = core::Controle_Nomeado<TCurrencyEdit>(pnlMDFeDadosTransp, "edtMDFeTara", 272, 24, 80, 23);
    edtMDFeTara->DecimalPlaces(0);
    RotuloEvento(pnlMDFeDadosTransp, "Tipo veiculo", 8, 50);
    edtMDFeTpRodDescricao =
        core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFeTpRodDescricao", 8, 68, 170, 23);
    RotuloEvento(pnlMDFeDadosTransp, "Tipo carroceria", 184, 50);
    edtMDFeTpCarDescricao =
        core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFeTpCarDescricao", 184, 68, 170, 23);
    edtMDFeTpRod = core::Controle_Nomeado<TCurrencyEdit>(pnlMDFeDadosTransp, "edtMDFeTpRod", 360, 68, 30, 23);
    edtMDFeTpCar = core::Controle_Nomeado<TCurrencyEdit>(pnlMDFeDadosTransp, "edtMDFeTpCar", 396, 68, 30, 23);
    for (TCurrencyEdit* e : {edtMDFeTpRod, edtMDFeTpCar}) {
        e->DecimalPlaces(0);
        e->Visible(false);
    }
    RotuloEvento(pnlMDFeDadosTransp, "Motorista", 8, 94);
    edtMDFeCodMotorista = core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFeCodMotorista", 8, 112, 60, 23);
    edtMDFeCodMotorista->CharCase(ecUpperCase);
    btnPesquisaVend01 = core::Controle_Nomeado<TSpeedButton>(pnlMDFeDadosTransp, "btnPesquisaVend01", 70, 112, 24, 23);
    btnPesquisaVend01->Caption("...");
    edtMDFeMotoristaNome =
        core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFeMotoristaNome", 98, 112, 200, 23);
    RotuloEvento(pnlMDFeDadosTransp, "CPF", 304, 94);
    edtMDFeMotoristaCpf = core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFeMotoristaCpf", 304, 112, 122, 23);
    SpeedButton1 = core::Controle_Nomeado<TSpeedButton>(pnlMDFeDadosTransp, "SpeedButton1", 8, 150, 60, 26);
    SpeedButton1->Caption("Rota");
    edtMDFePercursoId = core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFePercursoId", 70, 152, 10, 23);
    edtMDFePercursoId->Visible(false);
    edtMDFePercursoNome = core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFePercursoNome", 72, 152, 180, 23);
    RotuloEvento(pnlMDFeDadosTransp, "UF ", 258, 156);
    edtMDFePercursoUfIni = core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFePercursoUfIni", 282, 152, 40, 23);
    RotuloEvento(pnlMDFeDadosTransp, " até ", 326, 156);
    edtMDFePercursoUfFim = core::Controle_Nomeado<TEdit>(pnlMDFeDadosTransp, "edtMDFePercursoUfFim", 360, 152, 40, 23);

    Panel3 = PainelEvento(this, "Panel3", alTop, 112);
    RotuloEvento(Panel3, "Data", 8, 6);
    pnlData1 = core::Controle_Nomeado<TPanel>(Panel3, "pnlData1", 8, 24, 110, 25);
    pnlData1->Caption("");
    Data1 = core::Controle_Nomeado<TDateEdit>(pnlData1, "Data1", 0, 0, 110, 25);
    RotuloEvento(Panel3, "Número Inicial", 126, 6);
    edtNumeroIni = core::Controle_Nomeado<TEdit>(Panel3, "edtNumeroIni", 126, 24, 96, 23);
    RotuloEvento(Panel3, "Número Final", 228, 6);
    edtNumeroFin = core::Controle_Nomeado<TEdit>(Panel3, "edtNumeroFin", 228, 24, 96, 23);
    RotuloEvento(Panel3, "Série", 330, 6);
    pnlEdtSerie = core::Controle_Nomeado<TPanel>(Panel3, "pnlEdtSerie", 330, 24, 96, 25);
    pnlEdtSerie->Caption("");
    edtSerie = core::Controle_Nomeado<TEdit>(pnlEdtSerie, "edtSerie", 0, 0, 96, 25);
    for (TEdit* e : {edtNumeroIni, edtNumeroFin, edtSerie})
        e->MaxLength(6);
    gbModelo = core::Controle_Nomeado<TGroupBox>(Panel3, "gbModelo", 8, 54, 200, 50);
    gbModelo->Caption("Modelo");
    rbModNFe = core::Controle_Nomeado<TRadioButton>(gbModelo, "rbModNFe", 10, 20, 80, 22);
    rbModNFe->Caption("NF-e");
    rbModNFCe = core::Controle_Nomeado<TRadioButton>(gbModelo, "rbModNFCe", 100, 20, 80, 22);
    rbModNFCe->Caption("NFC-e");

    Panel1 = PainelEvento(this, "Panel1", alTop, 170);
    lblJustificativa = core::Controle_Nomeado<TLabel>(Panel1, "lblJustificativa", 8, 6, 120, 18);
    lblJustificativa->Caption("Justificativa");
    edtJustificativa = core::Controle_Nomeado<TMemo>(Panel1, "edtJustificativa", 8, 24, 420, 138);
    edtJustificativa->ScrollBars(ssVertical);

    Panel2 = PainelEvento(this, "Panel2", alBottom, 44);
    btnCancelar = core::Controle_Nomeado<TBitBtn>(Panel2, "btnCancelar", 336, 6, 96, 32);
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);
    btnOK_CartaDeCorrecao = core::Controle_Nomeado<TBitBtn>(Panel2, "btnOK_CartaDeCorrecao", 234, 6, 96, 32);
    btnOK_InutilizarNota = core::Controle_Nomeado<TBitBtn>(Panel2, "btnOK_InutilizarNota", 130, 6, 96, 32);
    btnOK_MDFeDadosTransp = core::Controle_Nomeado<TBitBtn>(Panel2, "btnOK_MDFeDadosTransp", 26, 6, 96, 32);
    btnOK_MDFeCancelar = core::Controle_Nomeado<TBitBtn>(Panel2, "btnOK_MDFeCancelar", 4, 6, 96, 32);
    for (TBitBtn* b : {btnOK_CartaDeCorrecao, btnOK_InutilizarNota, btnOK_MDFeDadosTransp, btnOK_MDFeCancelar})
        b->Caption("&OK");

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    rbModNFe->OnClick = [this](TObject* s) { rbModNFeClick(s); };
    rbModNFCe->OnClick = [this](TObject* s) { rbModNFCeClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnOK_CartaDeCorrecao->OnClick = [this](TObject* s) { btnOK_CartaDeCorrecaoClick(s); };
    btnOK_InutilizarNota->OnClick = [this](TObject* s) { btnOK_InutilizarNotaClick(s); };
    btnOK_MDFeDadosTransp->OnClick = [this](TObject* s) { btnOK_MDFeDadosTranspClick(s); };
    btnOK_MDFeCancelar->OnClick = [this](TObject* s) { btnOK_MDFeCancelarClick(s); };
    edtJustificativa->OnEnter = [this](TObject* s) { edtJustificativaEnter(s); };
    edtJustificativa->OnExit = [this](TObject* s) { edtJustificativaExit(s); };
    edtJustificativa->OnKeyPress = [this](TObject* s, Char& k) { edtJustificativaKeyPress(s, k); };
    edtMDFePlaca->OnEnter = [this](TObject* s) { edtMDFePlacaEnter(s); };
    edtMDFePlaca->OnExit = [this](TObject* s) { edtMDFePlacaExit(s); };
    edtMDFeCodMotorista->OnEnter = [this](TObject* s) { edtMDFeCodMotoristaEnter(s); };
    edtMDFeCodMotorista->OnExit = [this](TObject* s) { edtMDFeCodMotoristaExit(s); };
    edtMDFeCodMotorista->OnKeyPress = [this](TObject* s, Char& k) { edtMDFeCodMotoristaKeyPress(s, k); };
    btnPesquisaVend01->OnClick = [this](TObject* s) { btnPesquisaVend01Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    for (TEdit* e : {edtNumeroIni, edtNumeroFin, edtSerie})
        e->OnKeyPress = [e](TObject*, Char& k) {
            // Digits only; Tab and the other control keys keep their work.
            if (k >= 32)
                k = core::TeclaNumericaTEdit(e, k, false);
        };
}

void TFrmMenuNfeAdm_Nota01Hist::FormCreate(TObject*)
{
    for (TEdit* e : {edtMDFePercursoId, edtMDFePercursoNome, edtMDFePercursoUfIni, edtMDFePercursoUfFim})
        e->Text("");
    Resetar();
    for (TBitBtn* b : {btnOK_InutilizarNota, btnOK_MDFeDadosTransp, btnOK_MDFeCancelar})
        b->SetBounds(btnOK_CartaDeCorrecao->Left(), btnOK_CartaDeCorrecao->Top(), btnOK_CartaDeCorrecao->Width(),
                     btnOK_CartaDeCorrecao->Height());
    for (TControl* c : std::initializer_list<TControl*>{
             edtMDFePlacaUF, edtMDFeRenavam, edtMDFeTara, edtMDFeTpRod, edtMDFeTpCar, edtMDFeTpRodDescricao,
             edtMDFeTpCarDescricao, edtMDFeMotoristaNome, edtMDFeMotoristaCpf, edtMDFePercursoId,
             edtMDFePercursoNome, edtMDFePercursoUfIni, edtMDFePercursoUfFim})
        core::EstadoCampo(c, false, 0);
    Data1->Align(alClient);
    Data1->Enabled(false);
    edtSerie->Align(alClient);
    core::Panel_BevelOuter({Panel1, Panel2, Panel3, pnlMDFeDadosTransp, pnlData1, pnlEdtSerie}, bvNone);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnPesquisaVend01, core::TDovrNameImagem::PESQUISAR);
    }
}

void TFrmMenuNfeAdm_Nota01Hist::Resetar()
{
    Data1->Date(shell::vDataHoje);
    edtSerie->Text("001");
    edtNumeroIni->Text("");
    edtNumeroFin->Text("");
    edtJustificativa->Text("");
    ModeloRegra();
}

void TFrmMenuNfeAdm_Nota01Hist::ModeloRegra()
{
    if (rbModNFCe->Checked())
        edtSerie->Text("001");
    edtSerie->Enabled(rbModNFe->Checked());
}

void TFrmMenuNfeAdm_Nota01Hist::rbModNFeClick(TObject*)
{
    ModeloRegra();
}

void TFrmMenuNfeAdm_Nota01Hist::rbModNFCeClick(TObject*)
{
    ModeloRegra();
}

void TFrmMenuNfeAdm_Nota01Hist::FormShow(TObject*)
{
    Caption(Nota01Hist_Caption(vTipo));
    for (TPanel* p : {Panel1, Panel3, pnlMDFeDadosTransp})
        p->Visible(false);
    for (TBitBtn* b : {btnOK_CartaDeCorrecao, btnOK_InutilizarNota, btnOK_MDFeDadosTransp, btnOK_MDFeCancelar})
        b->Visible(false);
    Panel2->Visible(true);
    TWinControl* primeiro = edtJustificativa;
    switch (vTipo) {
    case ntCartaCorrecao:
        Panel1->Visible(true);
        btnOK_CartaDeCorrecao->Visible(true);
        break;
    case ntInutilizarNumero:
        Panel3->Visible(true);
        Panel1->Visible(true);
        btnOK_InutilizarNota->Visible(true);
        edtJustificativa->Text(cInutilizarJustificativaPadrao);
        primeiro = edtNumeroIni;
        break;
    case ntMDFe_DadosTransp:
        pnlMDFeDadosTransp->Visible(true);
        btnOK_MDFeDadosTransp->Visible(true);
        primeiro = edtMDFePlaca;
        break;
    case ntMDFe_Cancelar:
        Panel1->Visible(true);
        btnOK_MDFeCancelar->Visible(true);
        break;
    }
    ModeloRegra();
    int altura = 30;
    for (TPanel* p : {pnlMDFeDadosTransp, Panel3, Panel1, Panel2})
        if (p->Visible())
            altura += p->Height();
    Height(altura);
    if (primeiro->CanFocus())
        primeiro->SetFocus();
}

void TFrmMenuNfeAdm_Nota01Hist::FormClose(TObject*, TCloseAction&)
{
    Resetar();
}

void TFrmMenuNfeAdm_Nota01Hist::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (TWinControl* ativo = ActiveControl())
        ativo->PressionarTecla(VK_TAB);
}

void TFrmMenuNfeAdm_Nota01Hist::Recusar(const TNota01HistRecusa& pRecusa)
{
    core::Msg_InformacaoForm(this, pRecusa.Texto, cCaixaEvento);
    TWinControl* foco = nullptr;
    switch (pRecusa.Foco) {
    case TNota01HistFoco::Justificativa: foco = edtJustificativa; break;
    case TNota01HistFoco::Serie: foco = edtSerie; break;
    case TNota01HistFoco::Placa: foco = edtMDFePlaca; break;
    case TNota01HistFoco::Motorista:
    case TNota01HistFoco::Rota: foco = edtMDFeCodMotorista; break;
    case TNota01HistFoco::Nenhum: break;
    }
    if (foco && foco->CanFocus())
        foco->SetFocus();
}

bool TFrmMenuNfeAdm_Nota01Hist::JustificativaValida(std::string& pTexto)
{
    pTexto = edtJustificativa->Text();
    const auto recusa = Nota01Hist_JustificativaConferir(pTexto);
    edtJustificativa->Text(pTexto);
    if (recusa)
        Recusar(*recusa);
    return !recusa;
}

void TFrmMenuNfeAdm_Nota01Hist::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmMenuNfeAdm_Nota01Hist::btnOK_CartaDeCorrecaoClick(TObject*)
{
    TBotaoOcupado ocupado(btnOK_CartaDeCorrecao);
    std::string correcao;
    if (!JustificativaValida(correcao) || !nfe::FBibliotecaACBrNFe || !shell::DMMaster)
        return;
    if (nfe::FBibliotecaACBrNFe->NF_CartaCorrecao(this, shell::DMMaster->executa, shell::DMMaster->IBCTransaction_Venda,
                                                  shell::vCfg_LOJA, vPedido, vNumNota, correcao, true))
        ModalResult(mrOk);
}

void TFrmMenuNfeAdm_Nota01Hist::btnOK_InutilizarNotaClick(TObject*)
{
    TBotaoOcupado ocupado(btnOK_InutilizarNota);
    nfe::TAcbr_NFe componentes(nullptr);
    TNota01HistInutilizacao inut;
    inut.NFe = rbModNFe->Checked();
    inut.NFCe = rbModNFCe->Checked();
    inut.Serie = edtSerie->Text();
    inut.NumeroIni = edtNumeroIni->Text();
    inut.NumeroFin = edtNumeroFin->Text();
    inut.Justificativa = edtJustificativa->Text();
    inut.Data = Data1->Date();
    const auto recusa = Nota01Hist_InutilizacaoConferir(inut);
    edtJustificativa->Text(inut.Justificativa);
    if (!Trim(edtSerie->Text()).empty())
        edtSerie->Text(inut.Serie);
    if (recusa) {
        Recusar(*recusa);
        return;
    }
    if (!nfe::FBibliotecaACBrNFe || !shell::DMMaster)
        return;
    const std::string modelo = Nota01Hist_Modelo(inut);
    const int ini = Nota01Hist_Numero(inut.NumeroIni), fin = Nota01Hist_Numero(inut.NumeroFin);
    if (!nfe::FBibliotecaACBrNFe->NF_InutilizarNumero(
            this, componentes.fACBrNFe, componentes.fDANFe, componentes.fPrinter, componentes.fDanfeNFCe,
            componentes.fDanfeNFCeForte, shell::DMMaster->executa, shell::DMMaster->IBCTransaction_Venda,
            shell::vCfg_LOJA, Nota01Hist_Ano(inut), modelo, inut.Serie, ini, fin, inut.Justificativa, true))
        return;
    if (FrmMenuNfeAdm)
        Nota01Hist_InutilizadosRemover(FrmMenuNfeAdm->CdsNota01, ini, fin, modelo, inut.Serie);
    edtNumeroIni->Text("");
    edtNumeroFin->Text("");
    if (edtNumeroIni->CanFocus())
        edtNumeroIni->SetFocus();
}

TNota01HistTransporte TFrmMenuNfeAdm_Nota01Hist::Transporte() const
{
    TNota01HistTransporte t;
    t.Placa = edtMDFePlaca->Text();
    t.PlacaUF = edtMDFePlacaUF->Text();
    t.Renavam = edtMDFeRenavam->Text();
    t.Tara = edtMDFeTara->Value().ToDouble();
    t.TpRod = int(edtMDFeTpRod->Value().ToDouble());
    t.TpCar = int(edtMDFeTpCar->Value().ToDouble());
    t.Motorista = edtMDFeCodMotorista->Text();
    t.MotoristaNome = edtMDFeMotoristaNome->Text();
    t.MotoristaCpf = edtMDFeMotoristaCpf->Text();
    t.PercursoId = edtMDFePercursoId->Text();
    t.PercursoUF = vMDFePercursoUF;
    return t;
}

void TFrmMenuNfeAdm_Nota01Hist::btnOK_MDFeDadosTranspClick(TObject*)
{
    TBotaoOcupado ocupado(btnOK_MDFeDadosTransp);
    const auto recusa = Nota01Hist_TransporteConferir(Transporte());
    if (recusa && recusa->Foco != TNota01HistFoco::Rota) {
        Recusar(*recusa);
        return;
    }
    if (edtMDFePlaca->Focused() && !edtMDFePlaca_Pesquisar())
        return;
    if (edtMDFeCodMotorista->Focused() && !edtMDFeCodMotorista_Pesquisar())
        return;
    if (recusa) {
        // The data are taken on the next OK, after the register.
        core::Msg_InformacaoForm(this, recusa->Texto, cCaixaEvento);
        SpeedButton1Click(SpeedButton1);
        if (edtMDFeCodMotorista->CanFocus())
            edtMDFeCodMotorista->SetFocus();
        return;
    }
    Nota01Hist_TransportePreencher(Transporte());
    ModalResult(mrOk);
}

void TFrmMenuNfeAdm_Nota01Hist::btnOK_MDFeCancelarClick(TObject*)
{
    TBotaoOcupado ocupado(btnOK_MDFeCancelar);
    std::string texto;
    if (!JustificativaValida(texto))
        return;
    Nota01Hist_CancelamentoPreencher(edtJustificativa->Lines());
    ModalResult(mrOk);
}

void TFrmMenuNfeAdm_Nota01Hist::edtJustificativaEnter(TObject*)
{
    // Enter is the memo's own: a new line.
    KeyPreview(false);
}

void TFrmMenuNfeAdm_Nota01Hist::edtJustificativaExit(TObject*)
{
    KeyPreview(true);
}

void TFrmMenuNfeAdm_Nota01Hist::edtJustificativaKeyPress(TObject*, Char& Key)
{
    const std::string texto = edtJustificativa->Text();
    Key = Nota01Hist_TeclaJustificativa(Key, texto.empty() ? Char(0) : Char(texto.back()));
}

void TFrmMenuNfeAdm_Nota01Hist::edtMDFePlacaEnter(TObject*)
{
    edtMDFePlaca->Text(core::LimpaPlaca(this, edtMDFePlaca->Text(), false));
    edtMDFePlaca->MaxLength(7);
}

void TFrmMenuNfeAdm_Nota01Hist::edtMDFePlacaExit(TObject*)
{
    edtMDFePlaca_Pesquisar();
}

bool TFrmMenuNfeAdm_Nota01Hist::edtMDFePlaca_Pesquisar()
{
    const std::string placa = Trim(edtMDFePlaca->Text());
    if (placa.empty())
        return false;
    edtMDFePlaca->Text("");
    if (MDFe_PlacaPendente(this, placa, true)) {
        if (edtMDFePlaca->CanFocus())
            edtMDFePlaca->SetFocus();
        return false;
    }
    if (!shell::DmMasterCadGerais || !shell::DmMasterCadGerais->setCadVeiculo_Pesquisar(this, placa)) {
        if (edtMDFePlaca->CanFocus())
            edtMDFePlaca->SetFocus();
        return false;
    }
    TDataSet& v = shell::DmMasterCadGerais->cdsCad_Veiculo;
    const int tpRod = v.FieldByName("TVeiculo").AsInteger(), tpCar = v.FieldByName("TCarroceria").AsInteger();
    edtMDFePlacaUF->Text(v.FieldByName("Uf").AsString());
    edtMDFeRenavam->Text(v.FieldByName("Renavam").AsString());
    edtMDFeTara->Value(Currency::DeDouble(v.FieldByName("Tara").AsFloat()));
    edtMDFeTpRod->Value(Currency::DeDouble(tpRod));
    edtMDFeTpCar->Value(Currency::DeDouble(tpCar));
    edtMDFeTpRodDescricao->Text(Nota01Hist_TpRodDescricao(tpRod));
    edtMDFeTpCarDescricao->Text(Nota01Hist_TpCarDescricao(tpCar));
    edtMDFePlaca->MaxLength(8);
    edtMDFePlaca->Text(core::FormataPlaca(this, v.FieldByName("Placa").AsString(), false));
    return true;
}

void TFrmMenuNfeAdm_Nota01Hist::edtMDFeCodMotoristaEnter(TObject*)
{
    KeyPreview(false);
}

void TFrmMenuNfeAdm_Nota01Hist::edtMDFeCodMotoristaExit(TObject*)
{
    KeyPreview(true);
    edtMDFeCodMotorista_Pesquisar();
}

void TFrmMenuNfeAdm_Nota01Hist::edtMDFeCodMotoristaKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (!Trim(edtMDFeCodMotorista->Text()).empty())
        btnOK_MDFeDadosTranspClick(btnOK_MDFeDadosTransp);
    else
        btnPesquisaVend01Click(btnPesquisaVend01);
}

bool TFrmMenuNfeAdm_Nota01Hist::edtMDFeCodMotorista_Pesquisar()
{
    const std::string codigo = Trim(edtMDFeCodMotorista->Text());
    if (codigo.empty())
        return false;
    Vend01Inicializa(false);
    TNota01HistMotorista m;
    if (shell::DMMaster && Nota01Hist_MotoristaLer(shell::DMMaster->IBServer, codigo, m)) {
        MotoristaMostrar(m);
        return true;
    }
    core::Msg_InformacaoForm(this, cMsgVendedorNaoEncontrado, cCaixaEvento);
    if (edtMDFeCodMotorista->CanFocus())
        edtMDFeCodMotorista->SetFocus();
    return false;
}

void TFrmMenuNfeAdm_Nota01Hist::Vend01Inicializa(bool pLimparCodigo)
{
    edtMDFeMotoristaNome->Text("");
    edtMDFeMotoristaCpf->Text("");
    if (pLimparCodigo)
        edtMDFeCodMotorista->Text("");
}

void TFrmMenuNfeAdm_Nota01Hist::Vend01Preenche(TDataSet& pDataSet)
{
    TNota01HistMotorista m;
    m.Vendedor = pDataSet.FieldByName("Vendedor").AsString();
    m.NomeVend = pDataSet.FieldByName("NomeVend").AsString();
    m.CpfVend = pDataSet.FieldByName("CpfVend").AsString();
    MotoristaMostrar(m);
}

void TFrmMenuNfeAdm_Nota01Hist::MotoristaMostrar(const TNota01HistMotorista& pMotorista)
{
    edtMDFeCodMotorista->Text(pMotorista.Vendedor);
    edtMDFeMotoristaNome->Text(pMotorista.NomeVend);
    edtMDFeMotoristaCpf->Text(core::FormataCnpjCpf(pMotorista.CpfVend));
}

void TFrmMenuNfeAdm_Nota01Hist::btnPesquisaVend01Click(TObject*)
{
    const bool doCodigo = edtMDFeCodMotorista->Focused();
    core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaDeVendedoresAtivos>(
        cadastros::frmPesquisaDeVendedoresAtivos, this, core::TModalComo::SobreChamador, {},
        [&](cadastros::TfrmPesquisaDeVendedoresAtivos& p) {
            Vend01Inicializa(true);
            if (doCodigo)
                edtMDFeCodMotorista->PressionarTecla(VK_TAB);
            Vend01Preenche(p.cdsPesquisaVendedores);
        });
}

void TFrmMenuNfeAdm_Nota01Hist::SpeedButton1Click(TObject*)
{
    TRotaEscolhida rota;
    if (!CadRota_Escolher(this, rota))
        return;
    edtMDFePercursoId->Text(std::to_string(rota.Id));
    edtMDFePercursoNome->Text(rota.Nome);
    edtMDFePercursoUfIni->Text(rota.UfIni);
    edtMDFePercursoUfFim->Text(rota.UfFim);
    vMDFePercursoUF = rota.PercursoUF;
}

bool Nota01Hist_Abrir(TForm* pChamadoPeloForm, TNota01_Tipo pTipo, const std::string& pPedido,
                      const std::string& pNumNota)
{
    const std::string recusa = Nota01Hist_AberturaRecusa(pTipo, pPedido, pNumNota);
    if (!recusa.empty()) {
        core::Msg_InformacaoForm(pChamadoPeloForm, recusa, cCaixaEvento);
        return false;
    }
    return core::Form_MostrarModalELiberar<TFrmMenuNfeAdm_Nota01Hist>(
               FrmMenuNfeAdm_Nota01Hist, pChamadoPeloForm, core::TModalComo::SobreChamador,
               [&](TFrmMenuNfeAdm_Nota01Hist& f) {
                   f.vTipo = pTipo;
                   f.vPedido = pPedido;
                   f.vNumNota = pNumNota;
                   return true;
               }) == mrOk;
}

} // namespace nfeadm
