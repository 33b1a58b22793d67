// uFrmVendas_MercadoPago.cpp
#include "pagamentos/uFrmVendas_MercadoPago.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "core/uFrmMensagens.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"

namespace pagamentos {

TFrmVendas_MercadoPago* FrmVendas_MercadoPago = nullptr;

namespace {

constexpr core::TCaixa cCaixaHtml{450, 500};

TMercadoPagoEfeito Faixa(core::TMsgScreenDialogsDlgType pTipo, const std::string& pTexto)
{
    return {TMercadoPagoEfeito::Faixa, pTipo, pTexto};
}

TMercadoPagoEfeito Caixa(const std::string& pTexto, core::TCaixa pTamanho)
{
    return {TMercadoPagoEfeito::Caixa, core::msddtInformation, pTexto, pTamanho};
}

TMercadoPagoEfeito CaixaHtml(const std::string& pTexto)
{
    return {TMercadoPagoEfeito::CaixaHtml, core::msddtError, pTexto, cCaixaHtml};
}

TMercadoPagoEfeito Fechar(TModalResult pResultado)
{
    return {TMercadoPagoEfeito::Fechar, core::msddtInformation, "", core::cCaixaPadrao, pResultado};
}

TMercadoPagoEfeito FaixaFechar()
{
    return {TMercadoPagoEfeito::FaixaFechar, core::msddtInformation, ""};
}

} // namespace

std::string MercadoPago_DocumentoRecusa(const std::string& pRece01_TipoDoc, int& pTpDoc, core::TCaixa& pCaixa)
{
    pTpDoc = -1;
    if (Trim(pRece01_TipoDoc).empty()) {
        pCaixa = core::cCaixaEstreita;
        return "Não foi selecionado nenhum documento!";
    }
    shell::TDMMaster* dm = shell::DMMaster;
    if (dm && !dm->cdsTipo_Doc.Active())
        dm->cdsTipo_DocAbrir();
    if (!dm || !dm->cdsTipo_Doc.Active() || !dm->cdsTipo_Doc.Locate("CODIGO", TValor(pRece01_TipoDoc))) {
        pCaixa = core::cCaixaPadrao;
        return "Documento \"" + pRece01_TipoDoc + "\" não foi encontrado!";
    }
    pTpDoc = dm->cdsTipo_Doc.FieldByName("TP_DOC").AsInteger();
    if (pTpDoc != cTpDoc_MercadoPago) {
        pCaixa = core::cCaixaMedia;
        return "Documento não se trata de \"Mercado Pago\"!";
    }
    return "";
}

// ---- The payment's steps.

TMercadoPagoPagamento::TMercadoPagoPagamento(TWsMercadoPagoApi& pApi) : m_api(pApi) {}

TMercadoPagoEfeitos TMercadoPagoPagamento::Iniciar()
{
    TMercadoPagoEfeitos e{FaixaFechar()};
    if (vDevicesId.empty()) {
        e.push_back(Caixa("Não foi possível vender para Mercado Pago,\r\nnão foi encontrado maquina cadastrado!",
                          core::cCaixaMedia));
        e.push_back(Fechar(mrCancel));
        return e;
    }
    ContagemVisivel = false;
    if (m_api.PaymentIntents(nullptr, shell::vLojaPar_PosMP_AccessToken, vDevicesId, vNomeCliente, MpTCred,
                             vQtParcelas, vValor)) {
        vPix_TxId = m_api.RespPayment().id;
        e.push_back(Faixa(core::msddtInformation, MercadoPago_StatusToStr(vStatus) + "\r\nId: " + vPix_TxId));
    } else {
        if (m_api.Resp().Erro)
            e.push_back(CaixaHtml(m_api.Resp().Mensagem));
        e.push_back(Fechar(mrCancel));
        return e;
    }
    ContagemVisivel = true;
    vApiConsulta_SegRest = vApiConsulta_SegRest_Default;
    TimerLigado = true;
    for (const TMercadoPagoEfeito& t : Tick())
        e.push_back(t);
    return e;
}

TMercadoPagoEfeitos TMercadoPagoPagamento::Tick()
{
    if (vApiConsulta_SegRest <= 0) {
        RotuloSegundos.clear();
        return {};
    }
    RotuloSegundos = std::to_string(vApiConsulta_SegRest) + " Seg ";
    if (--vApiConsulta_SegRest == 0)
        return Consultar();
    return {};
}

TMercadoPagoEfeitos TMercadoPagoPagamento::Consultar()
{
    TimerLigado = false;
    vApiConsulta_SegRest = -1;
    TMercadoPagoEfeitos e{FaixaFechar()};
    if (!m_api.ConsultarIntents(nullptr, shell::vLojaPar_PosMP_AccessToken, vDevicesId)) {
        if (m_api.Resp().Erro)
            e.push_back(Faixa(core::msddtError, "Não foi possível consultar:\r\n" + m_api.Resp().Mensagem));
        vStatus = MpSErro;
        return e;
    }
    const std::string estado = m_api.RespConsultar().status;
    vStatus = MercadoPago_StrToStatus(estado);
    const std::string mostrado = MercadoPago_StatusToStr(vStatus);
    if (vStatus == MpSErro)
        e.push_back(Faixa(core::msddtError, "Não foi possível consultar:\r\nocorreu um erro ao pesquisar"));
    else
        e.push_back(Faixa(core::msddtInformation, mostrado.empty() ? "Status:\r\n" + estado : mostrado));
    if (vStatus == MpSAprovado) {
        e.push_back(Caixa("Pagamento foi confirmado com sucesso!", core::cCaixaEstreita));
        e.push_back(Fechar(mrOk));
    } else if (vStatus != MpSErro) {
        vApiConsulta_SegRest = vApiConsulta_SegRest_Default;
        TimerLigado = true;
    }
    return e;
}

TMercadoPagoEfeitos TMercadoPagoPagamento::Cancelar()
{
    TMercadoPagoEfeitos e = Consultar();
    switch (vStatus) {
    case MpSAprovado:
        e.push_back(Caixa("Não é possível cancelar,\r\nVenda já aprovada", core::cCaixaPequena));
        break;
    case MpSCanceled:
        Relogio::Atual().Dormir(1000);
        e.push_back(Fechar(mrCancel));
        break;
    case MpSOpen:
        if (m_api.CancelarIntents(nullptr, shell::vLojaPar_PosMP_AccessToken, vDevicesId))
            e.push_back(Fechar(mrCancel));
        else if (m_api.Resp().Erro)
            e.push_back(CaixaHtml(m_api.Resp().Mensagem));
        break;
    default:
        e.push_back(Caixa("Não é possível cancelar,\r\nfavor cancela na maquina de POS!", core::cCaixaPadrao));
        break;
    }
    return e;
}

// ---- The dialog.

TFrmVendas_MercadoPago::TFrmVendas_MercadoPago(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_MercadoPago");
    Caption("Pagamento na maquininha");
    Position(poScreenCenter);
    Moldura.Montar(this, {.Largura = 440, .Altura = 330, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 414, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnConfirmar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 150, 3, 170, 31);
    btnConfirmar->Name("btnConfirmar");
    btnConfirmar->Caption("Confirmar &recebimento");
    btnConfirmar->Visible(false);
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 326, 3, 110, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar/Voltar");

    pnlCadastro = Moldura.CriarConteudo("pnlCadastro");
    lblPagamentoCom = core::Controle_NaTela<TLabel>(pnlCadastro, 12, 12, 200, 20);
    lblPagamentoCom->Name("lblPagamentoCom");
    lblPagamentoCom->Caption("PAGAMENTO COM O ");
    imgLogo = core::Controle_NaTela<TImage>(pnlCadastro, 12, 34, 64, 64);
    imgLogo->Name("imgLogo");
    imgLogo->Proportional(true);
    imgLogo->Center(true);
    lblValor = core::Controle_NaTela<TLabel>(pnlCadastro, 220, 34, 120, 18);
    lblValor->Name("lblValor");
    lblValor->Caption("Valor");
    edValor = core::Controle_NaTela<TCurrencyEdit>(pnlCadastro, 220, 54, 200, 28);
    edValor->Name("edValor");
    edValor->ReadOnly(true);
    edValor->TabStop(false);
    edPedido = core::Controle_NaTela<TEdit>(pnlCadastro, 220, 90, 95, 24);
    edPedido->Name("edPedido");
    edPedido->Visible(false);
    edParcela = core::Controle_NaTela<TEdit>(pnlCadastro, 325, 90, 95, 24);
    edParcela->Name("edParcela");
    edParcela->Visible(false);
    Memo1 = core::Controle_NaTela<TMemo>(pnlCadastro, 12, 104, 200, 40);
    Memo1->Name("Memo1");
    Memo1->Visible(false);

    pnlApiConsulta = core::Controle_NaTela<TPanel>(pnlCadastro, 12, 110, 416, 92);
    pnlApiConsulta->Name("pnlApiConsulta");
    pnlApiConsulta->BevelOuter(bvNone);
    pnlApiConsulta->Visible(false);
    lblFaltam = core::Controle_NaTela<TLabel>(pnlApiConsulta, 0, 4, 50, 18);
    lblFaltam->Name("lblFaltam");
    lblFaltam->Caption("Faltam");
    lblApiConsulta_SegRest = core::Controle_NaTela<TLabel>(pnlApiConsulta, 52, 4, 60, 18);
    lblApiConsulta_SegRest->Name("lblApiConsulta_SegRest");
    lblApiConsulta_SegRest->Caption("");
    lblParaConsultar = core::Controle_NaTela<TLabel>(pnlApiConsulta, 114, 4, 300, 36);
    lblParaConsultar->Name("lblParaConsultar");
    lblParaConsultar->Caption("para consultar automaticamente \r\na resposta do banco.");
    btnApiConsultar = core::Controle_NaTela<TBitBtn>(pnlApiConsulta, 0, 50, 180, 31);
    btnApiConsultar->Name("btnApiConsultar");
    btnApiConsultar->Caption("&Consultar manualmente");
    btnApiConsultar->Visible(false);

    for (TPanel* p : {pnlForm, pnlCaption, pnlBotoes, pnlCadastro})
        p->BevelOuter(bvNone);
    for (TBitBtn* b : {btnConfirmar, btnCancelar, btnApiConsultar})
        b->Flat(true);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnConfirmar, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnApiConsultar, core::TDovrNameImagem::Atualizar);
        core::BibliotecaImagens->ImageDinamicoTImage(imgLogo, core::TDovrNameImagem::PinPad);
    }
    vMsgScreenDialogs = new core::TMsgScreenDialogs(pnlCadastro, core::MsgDlgABottom);

    Timer1_ApiConsulta = new TTimer(this);
    Timer1_ApiConsulta->Name("Timer1_ApiConsulta");
    Timer1_ApiConsulta->Enabled(false);
    Timer1_ApiConsulta->Interval(1000);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject*, bool&) {
        Timer1_ApiConsulta->Enabled(false);
        vPagamento.reset();
        delete vMercadoPago;
        vMercadoPago = nullptr;
    };
    OnClose = [this](TObject*, TCloseAction&) { vMsgScreenDialogs->Close(); };
    Timer1_ApiConsulta->OnTimer = [this](TObject* s) { Timer1_ApiConsultaTimer(s); };
    btnApiConsultar->OnClick = [this](TObject* s) { btnApiConsultarClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    // The caption's close gives up like the cancel button: an open intent never stays payable.
    btnClose->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnConfirmar->OnClick = [this](TObject* s) { btnConfirmarClick(s); };
    imgLogo->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { MoverPeloMouse(); };
}

TFrmVendas_MercadoPago::~TFrmVendas_MercadoPago()
{
    if (FrmVendas_MercadoPago == this)
        FrmVendas_MercadoPago = nullptr;
}

void TFrmVendas_MercadoPago::FormShow(TObject*)
{
    delete vMercadoPago;
    vMercadoPago = new TWsMercadoPagoApi(this);
    vPagamento = std::make_unique<TMercadoPagoPagamento>(*vMercadoPago);
    vPagamento->vNomeCliente = vNomeCliente;
    vPagamento->vQtParcelas = vQtParcelas;
    vPagamento->vValor = vValor;
    vPagamento->vDevicesId = shell::vLojaPar_PosMP_MacId.Devices_Id;
    vPagamento->vApiConsulta_SegRest_Default = vApiConsulta_SegRest_Default;
    vStatus = MpSOpen;
    vPix_endToEndId.clear();

    Moldura.Aplicar({btnClose}, {btnCancelar, btnConfirmar});
    edValor->Value(vValor);
    edPedido->Text(vPedido);
    edParcela->Text(vParcela);
    Memo1->Lines().Clear();
    Executar(&TMercadoPagoPagamento::Iniciar);
    if (pnlApiConsulta->Visible()) {
        btnApiConsultar->Visible(true);
        btnConfirmar->Caption("Confirmar &manualmente");
        btnConfirmar->Visible(true);
    }
    core::TBibliotecaImagens::AlinhaProxObjRight({btnCancelar, btnConfirmar});
}

void TFrmVendas_MercadoPago::Executar(TMercadoPagoEfeitos (TMercadoPagoPagamento::*pPasso)())
{
    if (!vPagamento)
        return;
    Timer1_ApiConsulta->Enabled(false);
    const TMercadoPagoEfeitos efeitos = ((*vPagamento).*pPasso)();
    if (vPagamento) {
        vStatus = vPagamento->vStatus;
        if (!vPagamento->vPix_TxId.empty())
            vPix_TxId = vPagamento->vPix_TxId;
        vApiConsulta_SegRest = vPagamento->vApiConsulta_SegRest;
        pnlApiConsulta->Visible(vPagamento->ContagemVisivel);
        lblApiConsulta_SegRest->Caption(vPagamento->RotuloSegundos);
        lblApiConsulta_SegRest->Visible(vPagamento->TimerLigado);
        Timer1_ApiConsulta->Enabled(vPagamento->TimerLigado);
    }
    Aplicar(efeitos);
}

void TFrmVendas_MercadoPago::Aplicar(const TMercadoPagoEfeitos& pEfeitos)
{
    for (const TMercadoPagoEfeito& e : pEfeitos) {
        switch (e.Tipo) {
        case TMercadoPagoEfeito::Faixa:
            vMsgScreenDialogs->Show(e.FaixaTipo, e.Texto);
            break;
        case TMercadoPagoEfeito::FaixaFechar:
            vMsgScreenDialogs->Close();
            break;
        case TMercadoPagoEfeito::Caixa:
            core::Msg_InformacaoForm(this, e.Texto, e.Tamanho);
            break;
        case TMercadoPagoEfeito::CaixaHtml:
            core::Msg_Erro(core::TfrmMensagens::TextoHtml(core::TfrmMensagens::TextoParaHtml(e.Texto)), e.Tamanho);
            break;
        case TMercadoPagoEfeito::Fechar:
            Timer1_ApiConsulta->Enabled(false);
            ModalResult(e.Resultado);
            break;
        }
    }
}

void TFrmVendas_MercadoPago::Timer1_ApiConsultaTimer(TObject*)
{
    Executar(&TMercadoPagoPagamento::Tick);
}

void TFrmVendas_MercadoPago::btnApiConsultarClick(TObject*)
{
    Executar(&TMercadoPagoPagamento::Consultar);
}

void TFrmVendas_MercadoPago::btnCancelarClick(TObject*)
{
    Executar(&TMercadoPagoPagamento::Cancelar);
}

void TFrmVendas_MercadoPago::btnConfirmarClick(TObject*)
{
    Timer1_ApiConsulta->Enabled(false);
    ModalResult(mrOk);
}

bool TFrmVendas_MercadoPago::Abrir(TForm* pChamadoPeloForm, const std::string& pLoja, const std::string& pPedido,
                                   const std::string& pParcela, const std::string& pRece01_TipoDoc,
                                   const std::string& pNomeCliente, Currency pValor, int pQtParcelas,
                                   std::string& pPix_TxId, std::string& pCupomComprovanteDePagtoText)
{
    int tpDoc = -1;
    core::TCaixa caixa = core::cCaixaPadrao;
    const std::string recusa = MercadoPago_DocumentoRecusa(pRece01_TipoDoc, tpDoc, caixa);
    if (!recusa.empty()) {
        if (pChamadoPeloForm)
            core::Msg_InformacaoForm(pChamadoPeloForm, recusa, caixa);
        else
            core::Msg_Informacao(recusa, caixa);
        return false;
    }
    std::string txId;
    const int r = core::Form_MostrarModalELiberar<TFrmVendas_MercadoPago>(
        FrmVendas_MercadoPago, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
        [&](TFrmVendas_MercadoPago& f) {
            f.vLoja = pLoja;
            f.vPedido = pPedido;
            f.vParcela = pParcela;
            f.vRece01_TipoDoc = pRece01_TipoDoc;
            f.vTipoDoc_TpDoc = tpDoc;
            f.vNomeCliente = pNomeCliente;
            f.vQtParcelas = pQtParcelas;
            f.vValor = pValor;
            f.vPix_TxId = pPix_TxId;
            return true;
        },
        [&](TFrmVendas_MercadoPago& f) { txId = f.vPix_TxId; });
    if (r != mrOk)
        return false;
    pPix_TxId = txId;
    pCupomComprovanteDePagtoText = getCupomComprovanteDePagtoText(pChamadoPeloForm);
    return true;
}

std::string TFrmVendas_MercadoPago::getCupomComprovanteDePagtoText(TForm*)
{
    return "";
}

std::string TFrmVendas_MercadoPago::getCupomComprovanteDePagtoText_Replace(
    const std::string& pPedido, const std::string& pParcela, const std::string& pCupomComprovanteDePagtoText)
{
    return core::SubstituiTexto(core::SubstituiTexto(pCupomComprovanteDePagtoText, "<pPedido>", pPedido), "<pParcela>",
                                pParcela);
}

} // namespace pagamentos
