// uFrmVendas_PixAuto.cpp
#include "pagamentos/uFrmVendas_PixAuto.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "pagamentos/uFrmVendas_PIX.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include <algorithm>
#include <memory>

namespace pagamentos {

TFrmVendas_PixAuto* FrmVendas_PixAuto = nullptr;

// ---- The payment without widgets.

void TFrmVendas_PixAutoRegras::Reiniciar()
{
    vTipoDoc_TpDoc = -1;
    vPix_TxId.clear();
    vPix_endToEndId.clear();
    vWsPixResp = {};
    vApiConsulta_SegRest = -1;
}

TPixAutoInicio TFrmVendas_PixAutoRegras::Iniciar(TForm* pForm)
{
    TPixAutoInicio r;
    if (vTipoDoc_TpDoc == kTpDoc_PixServico) {
        if (!vWsPixApi) {
            r.Ok = false;
            r.Mensagem = "Não foi possível consultar o PIX,\r\n\r\n";
            return r;
        }
        vWsPixResp = !vPix_TxId.empty() ? vWsPixApi->ConsultarSolicitacao(pForm, vLoja, vPix_TxId, vValor)
                                        : vWsPixApi->CriarSolicitacao(pForm, vLoja, vValor, "", "");
        if (vWsPixResp.Erro) {
            r.Ok = false;
            r.Mensagem = "Não foi possível consultar o PIX,\r\n\r\n" + vWsPixResp.Mensagem;
            return r;
        }
        r.Payload = vWsPixResp.QrCode;
        vPix_TxId = vWsPixResp.txID;
        vPix_endToEndId.clear();
        return r;
    }
    std::unique_ptr<TFrmVendas_PIX> pix(new TFrmVendas_PIX(nullptr));
    pix->vPedido = vPedido;
    pix->vParcela = vParcela;
    pix->vValor = vValor;
    try {
        r.Payload = pix->QrCodePix(vLoja, shell::vLojaPar_ChavePIX);
    } catch (const EPixBrCode& e) {
        r.Ok = false;
        r.Mensagem = e.Message();
    }
    return r;
}

bool TFrmVendas_PixAutoRegras::Tick(std::string& pRotulo)
{
    if (vApiConsulta_SegRest <= 0) {
        pRotulo.clear();
        return false;
    }
    pRotulo = std::to_string(vApiConsulta_SegRest) + " Seg ";
    --vApiConsulta_SegRest;
    return vApiConsulta_SegRest == 0;
}

TPixAutoConsulta TFrmVendas_PixAutoRegras::Consultar(TForm* pForm)
{
    TPixAutoConsulta r;
    vApiConsulta_SegRest = -1;
    if (vWsPixApi) {
        vWsPixResp = vWsPixApi->ConsultarSolicitacao(pForm, vLoja, vPix_TxId, vValor);
    } else {
        vWsPixResp = {};
        vWsPixResp.Erro = true;
    }
    if (vWsPixResp.Erro) {
        r.Mensagem = "Não foi possível consultar o PIX:\r\n" + vWsPixResp.Mensagem;
    } else {
        switch (vWsPixResp.Status) {
        case PixPhpSts_Ativa: r.Mensagem = "Aguardando o pagamento"; break;
        case PixPhpSts_Concluida: r.Mensagem = "O pagamento foi confirmado"; break;
        case PixPhpSts_EmProcessamento: r.Mensagem = "Aguardando a confirmação do Banco"; break;
        case PixPhpSts_Erro: break;
        }
    }
    vPix_endToEndId = vWsPixResp.endToEndId;
    r.Paga = !vWsPixResp.Erro && vWsPixResp.Status == PixPhpSts_Concluida;
    if (!r.Paga)
        vApiConsulta_SegRest = vApiConsulta_SegRest_Default;
    return r;
}

void TFrmVendas_PixAutoRegras::Confirmar(const std::string& pPedidoCampo, const std::string& pParcelaCampo)
{
    if (vTipoDoc_TpDoc != kTpDoc_PixCodigo)
        return;
    vPix_TxId = pPedidoCampo + "/" + pParcelaCampo;
    vPix_endToEndId.clear();
}

std::string TFrmVendas_PixAutoRegras::getCupomComprovanteDePagtoText(TForm* pChamadoPeloForm) const
{
    if (!shell::vLojaPar_PixPrintNaFrenteDeCaixa_Comprovante)
        return "";
    const int w = Pix_Colunas(pChamadoPeloForm);
    std::vector<std::string> l = {Pix_Cabecalho(pChamadoPeloForm, vLoja, "COMPROVANTE POR PIX", true, w)};
    if (vTipoDoc_TpDoc == kTpDoc_PixServico)
        l.push_back("Autorização:" + vPix_TxId);
    l.push_back("Pedido : <pPedido>");
    l.push_back("Parcela: <pParcela>");
    l.push_back("Valor:" + Pix_Negrito("R$ " + core::FormataCurrCasas(2, vValor, true)));
    l.push_back("");
    if (vTipoDoc_TpDoc == kTpDoc_PixServico && !vPix_endToEndId.empty()) {
        l.push_back(Pix_Centralizar("Autenticação do banco ", w));
        l.push_back(Pix_Negrito(Pix_Centralizar(vPix_endToEndId, w)));
    } else {
        l.push_back(Pix_Negrito(Pix_Centralizar("CONFERIR O PAGAMENTO", w)));
        l.push_back(" ");
        l.push_back(" ");
        l.push_back(Pix_Centralizar("__________________________", w));
        l.push_back(Pix_Centralizar("Assinatura Atendente", w));
        l.push_back(" ");
    }
    l.push_back("");
    l.push_back(Pix_Rodape(w, true));
    std::string r;
    for (const std::string& linha : l)
        r += linha + "\r\n";
    return r;
}

// ---- The dialog.

TFrmVendas_PixAuto::TFrmVendas_PixAuto(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_PixAuto");
    Caption("PAGAMENTO COM O PIX");
    Position(poScreenCenter);
    Moldura.Montar(this, {.Largura = 560, .Altura = 420, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 534, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnConfirmar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 186, 3, 180, 31);
    btnConfirmar->Name("btnConfirmar");
    btnConfirmar->Caption("Confirmar &recebimento");
    btnImprimir = core::Controle_NaTela<TBitBtn>(pnlBotoes, 370, 3, 90, 31);
    btnImprimir->Name("btnImprimir");
    btnImprimir->Caption("&Imprimir");
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 440, 3, 117, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar/Voltar");

    pnlCadastro = Moldura.CriarConteudo("pnlCadastro");
    const struct { TLabel*& rotulo; TEdit*& campo; const char* nome; const char* texto; int esquerda; int largura; }
        campos[] = {{lblPedido, edtPedido, "edtPedido", "Pedido", 12, 120},
                    {lblParcela, edtParcela, "edtParcela", "Parcela", 140, 70},
                    {lblValor, edtValor, "edtValor", "Valor", 218, 110}};
    for (const auto& c : campos) {
        c.rotulo = core::Controle_NaTela<TLabel>(pnlCadastro, c.esquerda, 8, c.largura, 16);
        c.rotulo->Caption(c.texto);
        c.campo = core::Controle_NaTela<TEdit>(pnlCadastro, c.esquerda, 26, c.largura, 24);
        c.campo->Name(c.nome);
        c.campo->ReadOnly(true);
        c.campo->TabStop(false);
    }
    ImgQrCode = core::Controle_NaTela<TImage>(pnlCadastro, 12, 62, 240, 240);
    ImgQrCode->Name("ImgQrCode");
    ImgQrCode->Center(true);
    ImgQrCode->Proportional(true);
    ImgQrCode->Stretch(true);
    memoQrCode = core::Controle_NaTela<TMemo>(pnlCadastro, 12, 62, 240, 60);
    memoQrCode->Name("memoQrCode");
    memoQrCode->ReadOnly(true);
    memoQrCode->Visible(false);
    lblTitulo = core::Controle_NaTela<TLabel>(pnlCadastro, 266, 62, 280, 24);
    lblTitulo->Name("lblTitulo");
    lblTitulo->Caption("PAGAMENTO COM O PIX");
    lblTitulo->Font().Size(12);
    lblTitulo->Font().Style({fsBold});
    lblInstrucoes = core::Controle_NaTela<TLabel>(pnlCadastro, 266, 96, 280, 110);
    lblInstrucoes->Name("lblInstrucoes");
    lblInstrucoes->WordWrap(true);
    lblInstrucoes->Caption(
        "1 - Abra o aplicativo do seu banco\r\n\r\n2 - Escolha Pagar com QRCode\r\n\r\n3 - Aponte a câmera para o código");

    pnlApiConsulta_SegRest = core::Controle_NaTela<TPanel>(pnlCadastro, 266, 212, 280, 90);
    pnlApiConsulta_SegRest->Name("pnlApiConsulta_SegRest");
    pnlApiConsulta_SegRest->Color(TColor(0xC0FFFF));
    lblFaltam = core::Controle_NaTela<TLabel>(pnlApiConsulta_SegRest, 8, 8, 50, 16);
    lblFaltam->Caption("Faltam");
    LblApiConsulta_SegRest = core::Controle_NaTela<TLabel>(pnlApiConsulta_SegRest, 60, 8, 70, 16);
    LblApiConsulta_SegRest->Name("LblApiConsulta_SegRest");
    LblApiConsulta_SegRest->Font().Style({fsBold});
    lblConsultarAutomaticamente = core::Controle_NaTela<TLabel>(pnlApiConsulta_SegRest, 8, 26, 264, 30);
    lblConsultarAutomaticamente->WordWrap(true);
    lblConsultarAutomaticamente->Caption("para consultar automaticamente \r\na resposta do banco.");
    btnConsultarManualmente = core::Controle_NaTela<TBitBtn>(pnlApiConsulta_SegRest, 8, 58, 180, 26);
    btnConsultarManualmente->Name("btnConsultarManualmente");
    btnConsultarManualmente->Caption("&Consultar manualmente");
    // In the count-down's place, position and colour.
    pnlSoliciteComprovante = core::Controle_NaTela<TPanel>(pnlCadastro, 266, 212, 280, 90);
    pnlSoliciteComprovante->Name("pnlSoliciteComprovante");
    pnlSoliciteComprovante->Color(pnlApiConsulta_SegRest->Color());
    lblSoliciteComprovante = core::Controle_NaTela<TLabel>(pnlSoliciteComprovante, 8, 8, 264, 76);
    lblSoliciteComprovante->WordWrap(true);
    lblSoliciteComprovante->Caption(
        "Solicite o comprovante de\r\n \r\npagamento ao seu cliente\r\n\r\nantes de fechar esta tela.");
    for (TPanel* p : {pnlForm, pnlCaption, pnlBotoes, pnlCadastro})
        p->BevelOuter(bvNone);
    for (TBitBtn* b : {btnConfirmar, btnImprimir, btnCancelar, btnConsultarManualmente})
        b->Flat(true);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnImprimir, core::TDovrNameImagem::IMPRIMIR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnConfirmar, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    vMsgScreenDialogs = new core::TMsgScreenDialogs(pnlCadastro, core::MsgDlgABottom);

    Timer1_ApiConsulta = new TTimer(this);
    Timer1_ApiConsulta->Enabled(false);
    Timer1_ApiConsulta->Interval(1000);
    Timer1_ApiConsulta->OnTimer = [this](TObject* s) { Timer1_ApiConsultaTimer(s); };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnConsultarManualmente->OnClick = [this](TObject* s) { btnConsultarManualmenteClick(s); };
    btnConfirmar->OnClick = [this](TObject* s) { btnConfirmarClick(s); };
    btnImprimir->OnClick = [this](TObject* s) { btnImprimirClick(s); };
    btnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    btnClose->OnClick = [this](TObject*) { ModalResult(mrCancel); };
}

TFrmVendas_PixAuto::~TFrmVendas_PixAuto()
{
    if (FrmVendas_PixAuto == this)
        FrmVendas_PixAuto = nullptr;
}

void TFrmVendas_PixAuto::FormShow(TObject*)
{
    TFrmVendas_PixAutoRegras& r = Regras;
    const bool servico = r.vTipoDoc_TpDoc == kTpDoc_PixServico;
    if (servico && !r.vWsPixApi)
        r.vWsPixApi = new TWsPixApi(this, "");
    Moldura.Aplicar({btnClose}, {btnCancelar, btnImprimir, btnConfirmar});
    edtPedido->Text(r.vPedido);
    edtParcela->Text(r.vParcela);
    edtValor->Text(core::FormataCurrCasas(2, r.vValor, true));
    vMsgScreenDialogs->Close();
    memoQrCode->Clear();
    pnlApiConsulta_SegRest->Visible(false);
    pnlSoliciteComprovante->Visible(false);

    const TPixAutoInicio inicio = r.Iniciar(this);
    if (!inicio.Ok) {
        core::Msg_InformacaoForm(this, inicio.Mensagem, core::cCaixaPadrao);
        ModalResult(mrCancel);
        return;
    }
    if (servico)
        pnlApiConsulta_SegRest->Visible(true);
    else
        pnlSoliciteComprovante->Visible(true);
    if (!inicio.Payload.empty()) {
        // Whole pixels per module, so that the stretched picture stays sharp for the customer's camera.
        const QImage qr = Pix_QrCodeImagem(inicio.Payload);
        const int vezes = std::max(1, std::min(ImgQrCode->Width(), ImgQrCode->Height()) / std::max(1, qr.width()));
        ImgQrCode->Picture().Assign(qr.scaled(qr.width() * vezes, qr.height() * vezes, Qt::IgnoreAspectRatio,
                                              Qt::FastTransformation));
    }
    memoQrCode->Text(inicio.Payload);
    btnImprimir->Enabled(!Trim(memoQrCode->Text()).empty());
    if (shell::vLojaPar_PixPrintNaFrenteDeCaixa && !Trim(memoQrCode->Text()).empty())
        btnImprimirClick(btnImprimir);

    btnConfirmar->Visible(true);
    if (servico) {
        r.vApiConsulta_SegRest = r.vApiConsulta_SegRest_Default;
        btnConsultarManualmente->Visible(true);
        btnConfirmar->Caption("Confirmar &manualmente");
        Timer1_ApiConsulta->Enabled(true);
        Timer1_ApiConsultaTimer(Timer1_ApiConsulta);
    } else {
        btnConfirmar->Caption("Confirmar &recebimento");
    }
    core::TBibliotecaImagens::AlinhaProxObjRight({btnCancelar, btnImprimir, btnConfirmar});
}

void TFrmVendas_PixAuto::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = true;
    Timer1_ApiConsulta->Enabled(false);
    if (Regras.vTipoDoc_TpDoc == kTpDoc_PixServico && Regras.vWsPixApi) {
        delete Regras.vWsPixApi;
        Regras.vWsPixApi = nullptr;
    }
}

void TFrmVendas_PixAuto::FormClose(TObject*, TCloseAction&)
{
    vMsgScreenDialogs->Close();
}

void TFrmVendas_PixAuto::Timer1_ApiConsultaTimer(TObject*)
{
    std::string rotulo;
    const bool consultar = Regras.Tick(rotulo);
    LblApiConsulta_SegRest->Caption(rotulo);
    if (consultar)
        ApiConsultar();
}

void TFrmVendas_PixAuto::ApiConsultar()
{
    Timer1_ApiConsulta->Enabled(false);
    vMsgScreenDialogs->Close();
    const TPixAutoConsulta c = Regras.Consultar(this);
    if (!c.Mensagem.empty())
        vMsgScreenDialogs->Show(core::msddtError, c.Mensagem);
    if (!c.Paga) {
        Timer1_ApiConsultaTimer(Timer1_ApiConsulta);
        Timer1_ApiConsulta->Enabled(true);
        return;
    }
    core::Msg_InformacaoForm(this, "Pagamento foi confirmado com sucesso!", core::cCaixaEstreita);
    ModalResult(mrOk);
}

void TFrmVendas_PixAuto::btnConsultarManualmenteClick(TObject*)
{
    ApiConsultar();
}

void TFrmVendas_PixAuto::btnConfirmarClick(TObject*)
{
    Regras.Confirmar(edtPedido->Text(), edtParcela->Text());
    ModalResult(mrOk);
}

void TFrmVendas_PixAuto::btnImprimirClick(TObject*)
{
    const TFrmVendas_PixAutoRegras& r = Regras;
    if (r.vTipoDoc_TpDoc == kTpDoc_PixServico)
        TFrmVendas_PIX::ImprimirQrCodeStr(this, true, r.vPix_TxId, memoQrCode->Text(), r.vValor, false);
    else
        TFrmVendas_PIX::ImprimirQrCode(this, true, r.vPedido, r.vParcela, r.vValor, false);
}

bool TFrmVendas_PixAuto::Abrir(TForm* pChamadoPeloForm, const std::string& pLoja, const std::string& pPedido,
                               const std::string& pParcela, const std::string& pRece01_TipoDoc, Currency pValor,
                               std::string& pPix_TxId, std::string& pCupomComprovanteDePagtoText)
{
    if (pRece01_TipoDoc.empty()) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Não foi selecionado nenhum documento!", core::cCaixaEstreita);
        return false;
    }
    TDataSet* docs = shell::DMMaster ? &shell::DMMaster->cdsTipo_Doc : nullptr;
    if (!docs || !docs->Active() || !docs->Locate("CODIGO", TValor(pRece01_TipoDoc))) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "O documento \"" + pRece01_TipoDoc + "\" não foi encontrado nos tipos de documento!",
                                 core::cCaixaPadrao);
        return false;
    }
    const int tpDoc = docs->FieldByName("TP_DOC").AsInteger();
    if (tpDoc != kTpDoc_PixCodigo && tpDoc != kTpDoc_PixServico) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Documento não se trata de PIX!", core::cCaixaMedia);
        return false;
    }
    // Without a key the payer's bank has nothing to pay to: no code is shown and nothing is confirmed.
    try {
        Pix_Chave(shell::vLojaPar_ChavePIX);
    } catch (const EPixBrCode& e) {
        core::Msg_InformacaoForm(pChamadoPeloForm, e.Message(), core::cCaixaPadrao);
        return false;
    }
    bool confirmado = false;
    core::Form_MostrarModalELiberar<TFrmVendas_PixAuto>(
        FrmVendas_PixAuto, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
        [&](TFrmVendas_PixAuto& f) {
            TFrmVendas_PixAutoRegras& r = f.Regras;
            r.Reiniciar();
            r.vLoja = pLoja;
            r.vPedido = pPedido;
            r.vParcela = pParcela;
            r.vRece01_TipoDoc = pRece01_TipoDoc;
            r.vTipoDoc_TpDoc = tpDoc;
            r.vValor = pValor;
            r.vPix_TxId = pPix_TxId;
            return true;
        },
        [&](TFrmVendas_PixAuto& f) {
            pPix_TxId = f.Regras.vPix_TxId;
            pCupomComprovanteDePagtoText = f.getCupomComprovanteDePagtoText(pChamadoPeloForm);
            confirmado = true;
        });
    return confirmado;
}

std::string TFrmVendas_PixAuto::getCupomComprovanteDePagtoText_Replace(const std::string& pPedido,
                                                                       const std::string& pParcela,
                                                                       const std::string& pCupomComprovanteDePagtoText)
{
    return core::SubstituiTexto(core::SubstituiTexto(pCupomComprovanteDePagtoText, "<pPedido>", pPedido), "<pParcela>",
                                pParcela);
}

} // namespace pagamentos
