// ufrmFecharVenda_Campos.cpp - the closing screen's seller, technician, customer, loyalty, condition and
// payment-document fields; the rules and the SQL live in uFecharVendaCampos, uFecharVendaCamposRegras,
// uFecharVendaFormaPagto and uFecharVendaRapidoCliente, the fields' reading and showing in uFecharVendaCamposTela.
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaAvisos.h"
#include "fechamento/uFecharVendaCamposTela.h"
#include "fechamento/uFecharVendaCamposRegras.h"
#include "fechamento/uFecharVendaCodigos.h"
#include "fechamento/uFecharVendaCondicao.h"
#include "fechamento/uFecharVendaCondicaoEscolhida.h"
#include "fechamento/uFecharVendaFormaPagto.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmSenhaNivel2.h"
#include "shell/uParametros.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

// An unknown seller, technician or condition code: its name and code emptied; with pAvisar told, and the keyboard
// back in it.
void CodigoNaoEncontrado(TfrmFecharVenda& f, bool pAvisar, const std::string& pTexto, TEdit* pCodigo, TEdit* pNome,
                         core::TCaixa pCaixa = {500, 220})
{
    pNome->Text("");
    if (pAvisar) {
        core::TrazJanelaParaFrente(&f);
        core::Msg_InformacaoForm(&f, pTexto, pCaixa);
    }
    pCodigo->Text("");
    if (pAvisar)
        f.Campo_Focar(pCodigo, true);
}

// The seller's or technician's search from its button, with what was typed in it at the last search; the row
// chosen into the code and the name. False when nothing was taken (the technician's takes all but Cancel).
bool VendedorPesquisar(TfrmFecharVenda& f, TBitBtn* pBotao, cadastros::TfrmPesquisaDeVendedoresAtivos* pPesquisa,
                       bool pSoOk, TEdit* pCodigo, TEdit* pNome)
{
    if (!pBotao->Enabled())
        return false;
    TBotaoOcupado ocupado(pBotao);
    if (!pPesquisa)
        return false;
    pPesquisa->BtnPesquisarClick(pPesquisa->BtnPesquisar);
    const int r = core::MostraModal(&f, pPesquisa, true);
    TDataSet& d = pPesquisa->cdsPesquisaVendedores;
    if ((pSoOk ? r != mrOk : r == mrCancel) || d.IsEmpty())
        return false;
    pCodigo->Text(d.FieldByName("Vendedor").AsString());
    pNome->Text(d.FieldByName("NomeVend").AsString());
    return true;
}

// The screen given back after the quick registration.
void CadastroTelaLiberar(TfrmFecharVenda& f)
{
    f.Enabled(true);
    f.Btn_CadastroCliente->Enabled(true);
    f.TelaHabilitar(true);
}

} // namespace

fidelidade::TfrmVendasFidelidade* TfrmFecharVenda::FidelidadeDaVenda()
{
    if (vendas::frmVendas && vendas::frmVendas->vFormVendasFidelidade)
        return vendas::frmVendas->vFormVendasFidelidade.get();
    return fidelidade::frmVendasFidelidade;
}

void TfrmFecharVenda::CamposMontar()
{
    FecharVenda_CamposMontar(*this);
    // The bonus and the granted credit take the discount's entry, exit and keys.
    for (TCurrencyEdit* e : {edVlBonus, edtClie01VlConcedido}) {
        e->OnEnter = [this](TObject* s) { edDescontoEnter(s); };
        e->OnExit = [this](TObject* s) { edDescontoExit(s); };
        e->OnKeyPress = [this](TObject* s, Char& k) { edDescontoKeyPress(s, k); };
    }
    btnPesqVend->OnClick = [this](TObject* s) { btnPesqVendClick(s); };
    BtnRespTecnico->OnClick = [this](TObject* s) { BtnRespTecnicoClick(s); };
    EdtRespTecnico->OnKeyPress = [this](TObject* s, Char& k) { EdtRespTecnicoKeyPress(s, k); };
    EdtRespTecnico->OnExit = [this](TObject* s) { EdtRespTecnicoExit(s); };
    Btn_CadastroCliente->OnClick = [this](TObject* s) { Btn_CadastroClienteClick(s); };
    btnTefObtemCpf->OnClick = [this](TObject* s) { btnTefObtemCpfClick(s); };
    TbFidelidade->OnClick = [this](TObject* s) { TbFidelidadeClick(s); };
    cbxFormaDePagto->OnExit = [this](TObject* s) { cbxFormaDePagtoExit(s); };
    cbxFormaDePagto->OnKeyPress = [this](TObject* s, Char& k) { cbxFormaDePagtoKeyPress(s, k); };
    Edt_NumNota->OnKeyPress = [this](TObject* s, Char& k) { Edt_NumNotaKeyPress(s, k); };
}

void TfrmFecharVenda::CamposAbrir()
{
    // A profile that asks for the technician only after the screen was made gets its search now.
    if (vRespTecnicoObrigatorio && !vFormPesquisaRespTec) {
        vFormPesquisaRespTec.reset(NovoForm<cadastros::TfrmPesquisaDeVendedoresAtivos>(nullptr));
        vFormPesquisaRespTec->setTipoVend(shell::tpResponsavelTecnico);
    }
    FecharVenda_CamposBotoesMostrar(*this, vRespTecnicoObrigatorio, shell::vPar_Fidelidade,
                                    pagamentos::Tef_UsaCliSiTef());
}

// ---- seller and responsible technician

void TfrmFecharVenda::CodVendedorExit(TObject*)
{
    TSaidaUnica saida(m_codigoSaindo);
    if (saida.entrou && !FecharVenda_VendedorSair(*this, vVend01Comissao) && !m_abrindo)
        CodigoNaoEncontrado(*this, true, cVendedorNaoEncontrado, CodVendedor, Vendedor);
}

void TfrmFecharVenda::btnPesqVendClick(TObject*)
{
    if (!VendedorPesquisar(*this, btnPesqVend, vFormPesquisaVend01.get(), true, CodVendedor, Vendedor))
        return;
    vVend01Comissao = vFormPesquisaVend01->cdsPesquisaVendedores.FieldByName("ComissaoVe").AsCurrency();
    // On along the field chain, from the field after the seller.
    Campo_Focar(EdtRespTecnico, true);
}

void TfrmFecharVenda::EdtRespTecnicoKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_RETURN)) {
        Key = 0;
        if (Trim(EdtRespTecnico->Text()).empty())
            BtnRespTecnico->Click();
        Campo_Focar(edCodClie, true);
        return;
    }
    if (!Campos_TeclaDeCodigo(Key))
        Key = 0;
}

void TfrmFecharVenda::EdtRespTecnicoExit(TObject*)
{
    TSaidaUnica saida(m_codigoSaindo);
    if (saida.entrou && !FecharVenda_RespTecnicoSair(*this))
        CodigoNaoEncontrado(*this, true, cRespTecnicoNaoEncontrado, EdtRespTecnico, EdtRespTecnicoNome);
}

void TfrmFecharVenda::BtnRespTecnicoClick(TObject*)
{
    if (vFormPesquisaRespTec)
        vFormPesquisaRespTec->setTipoVend(shell::tpResponsavelTecnico);
    if (VendedorPesquisar(*this, BtnRespTecnico, vFormPesquisaRespTec.get(), false, EdtRespTecnico,
                          EdtRespTecnicoNome))
        Campo_Focar(edCodClie, true);
}

// ---- customer

bool TfrmFecharVenda::ClienteConsultarOuCadastrar(TObject* Sender, const std::string& pMensagem)
{
    const std::string texto = Trim(edCodClie->Text());
    if (texto.empty())
        Cliente_Limpar(false);
    else if (core::TextoTamanho(texto) < 6)
        edCodClie->Text(core::ZerosEsquerda(texto, 6));
    if (Sender == Btn_CadastroCliente && edCodClie->Focused() && !texto.empty() && !ClienteResolver(this))
        return false;
    const TFecharVendaRapidoCadastroArgumento a = Cliente_ConsultaArgumento(edCodClie->Text(), pMensagem);
    if (!a.Abrir) {
        core::TrazJanelaParaFrente(this);
        core::TPerguntasCaixas perguntas(this);
        Aviso_Mostrar(perguntas, a.Aviso);
        Campo_Focar(edCodClie, true);
        if (a.Aviso.Erro)
            Abort();
        return false;
    }
    if (a.ConferirCnpj && !core::CnpjValido(this, a.Argumento, true))
        Abort();
    using cadastros::FrmVenda_CadCliente_Resumido;
    core::Form_CriarSeNil(FrmVenda_CadCliente_Resumido, 3);
    if (!FrmVenda_CadCliente_Resumido)
        return false;
    // However the registration ends (exceptions too): the screen back, the form gone, the keyboard in the field.
    struct Fim {
        TfrmFecharVenda* f;
        ~Fim()
        {
            CadastroTelaLiberar(*f);
            if (FrmVenda_CadCliente_Resumido) {
                FrmVenda_CadCliente_Resumido->Release();
                FrmVenda_CadCliente_Resumido = nullptr;
            }
            f->Campo_Focar(f->edCodClie, true);
        }
    } fim{this};
    Enabled(false);
    Btn_CadastroCliente->Enabled(false);
    TelaHabilitar(false);
    cadastros::TFrmVenda_CadCliente_Resumido& d = *FrmVenda_CadCliente_Resumido;
    d.setMsgInf(pMensagem);
    d.setWebConsCpfHab(false);
    if (!d.ConsultaCliente(this, a.Campo, a.Argumento, false))
        return true;
    if (vEdtCodClieOld != d.getCodclie())
        cbPrimeiraCompra->Checked(d.getNovoCliente());
    TelaHabilitar(true);
    Cliente_Limpar(false);
    FecharVenda_ClienteCadastradoMostrar(*this, *this, d.getCodclie(), d.getNome());
    if (!edCodClie->Focused()) {
        CadastroTelaLiberar(*this);
        edCodClieExit(Sender);
    }
    return true;
}

void TfrmFecharVenda::Btn_CadastroClienteClick(TObject* Sender) { ClienteConsultarOuCadastrar(Sender, ""); }

void TfrmFecharVenda::btnTefObtemCpfClick(TObject* Sender)
{
    if (!btnTefObtemCpf->Enabled())
        return;
    TBotaoOcupado ocupado(btnTefObtemCpf);
    std::string numero;
    if (!pagamentos::Tef_CpfDoPinPad(numero))
        return;
    Campo_Focar(edCodClie, true);
    edCodClie->Text(Trim(numero));
    edCodClieExit(Sender);
}

void TfrmFecharVenda::TbFidelidadeClick(TObject* Sender)
{
    core::TPerguntasCaixas perguntas(this);
    if (!Fidelidade_ClienteInformado(edCodClie->Text(), perguntas)) {
        Cliente_Limpar(false);
        return;
    }
    if (edDesconto->Focused())
        Campo_Focar(VrPago, true);
    else
        Campo_Focar(edCodClie, true);
    if (edCodClie->Focused() && !ClienteResolver(Sender))
        return;
    fidelidade::TfrmVendasFidelidade* f = FidelidadeDaVenda();
    if (!f)
        return;
    f->vpCodClie = edCodClie->Text();
    f->vpTotalProd = TotalBruto->Value();
    f->vPermiteConfirmar = true;
    if (core::MostraModal(this, f, true) != mrOk || f->vpDesconto <= Currency())
        return;
    core::EstadoCampo(edCodClie, false, 0);
    Cliente_BotoesHabilitar(false);
    edVlBonus->Value(f->vpDesconto);
    edDesconto->Value(f->vpDesconto);
    AcrecDesc_LabelAtualizar();
    DescontoHabilitar(false);
    Totais_Recalcular();
    VrPago->Value(TotalLiquido->Value());
    Troco_Calcular();
    vFidelidadeBonusRecuperado = true;
}

// ---- condition

bool TfrmFecharVenda::CondicaoSelecionar(TObject*, const std::string& pCondicao)
{
    if (!shell::DMMaster)
        return false;
    const TCondicaoDialogos dialogos = Condicao_Dialogos(this);
    TCondicaoEscolha r = Condicao_Escolher(FecharVenda_CondicaoPedido(*this, *this, vTmpArea, pCondicao),
                                           shell::DMMaster->cdsCOND01, Condicao_Abrir, dialogos);
    if (r.Resultado == TCondicaoEscolha::Mantida)
        return true;
    if (r.Resultado == TCondicaoEscolha::NaoEncontrada) {
        vEdtCodCondicaoOld.clear();
        CodigoNaoEncontrado(*this, !m_abrindo, kCondicaoNaoEncontrada, CodCondicao, Condicao, {400, 220});
        return false;
    }
    if (r.Resultado == TCondicaoEscolha::Desistiu)
        return false;
    FecharVenda_CondicaoMostrar(*this, *this, r, vCond01Int);
    const bool aceito = Condicao_AcrescimoConfirmar(r, TotalBruto->Value(), dialogos);
    vCond01Percentual = r.Percentual;
    if (!aceito) {
        if (!Trim(pCondicao).empty())
            Campo_Focar(CodCondicao, true);
        vEdtCodCondicaoOld.clear();
        return false;
    }
    CondicaoRecalcular();
    return true;
}

void TfrmFecharVenda::BtnCondicaoClick(TObject* Sender)
{
    if (!CondicaoSelecionar(Sender, ""))
        return;
    if (pnlEdDesconto->Enabled() && pnlEdDesconto->Visible())
        Campo_Focar(pnlEdDesconto, true);
    else if (VrPago->Enabled())
        Campo_Focar(VrPago, true);
    else
        Campo_Focar(edCodClie, true);
}

// ---- payment document

void TfrmFecharVenda::cbxFormaDePagtoExit(TObject*)
{
    const std::string escolhido = cbxFormaDePagto->Text();
    const auto autorizar = [this] {
        return TipoDoc_SenhaAutoriza(core::Form_MostrarModalELiberar<shell::TfrmSenhaNivel2>(
            shell::frmSenhaNivel2, this, core::TModalComo::SobreChamador));
    };
    TIBCConnection* banco = shell::vLojaMod_frmEncomendas && vendas::frmVendas && shell::DMMaster
                                ? &shell::DMMaster->IBServer
                                : nullptr;
    const TFormaPagtoMudanca m = FormaPagto_Mudar(sTipoDoc, escolhido, TipoDoc_SenhaDispensada(TipoDoc_SenhaDaEstacao()),
                                                  autorizar, banco, FPedido);
    switch (m.Acao) {
    case TFormaPagtoMudanca::Mantida:
        return;
    case TFormaPagtoMudanca::Gravada:
        sTipoDoc = escolhido;
        return;
    case TFormaPagtoMudanca::Indisponivel:
        if (spOK->CanFocus())
            spOK->SetFocus();
        Abort();
    case TFormaPagtoMudanca::NaoEncontrada:
        // Nothing was written: the box shows what the order still holds.
        core::Msg_ErroForm(this, m.Texto, {500, 220});
        Campo_Focar(cbxFormaDePagto, false);
        return;
    case TFormaPagtoMudanca::SemAutorizacao:
        Notebook1->PageIndex(0);
        core::TrazJanelaParaFrente(this);
        core::Msg_Informacao(m.Texto, {500, 220});
        break;
    case TFormaPagtoMudanca::Falhou:
        break;
    }
    cbxFormaDePagto->ItemIndex(cbxFormaDePagto->Items().IndexOf(sTipoDoc));
    Campo_Focar(cbxFormaDePagto, false);
    if (m.Acao == TFormaPagtoMudanca::Falhou && !m.Texto.empty())
        throw EDatabaseError(m.Texto);
}

// ---- keys and entry

void TfrmFecharVenda::cbxFormaDePagtoKeyPress(TObject*, Char& Key)
{
    if (Key != Char(VK_RETURN))
        return;
    if (pnlLocacao->Visible() && pnlLocacao->Enabled() && EdtDataEventoIni->CanFocus()) {
        EdtDataEventoIni->SetFocus();
        return;
    }
    // On to the buttons: OK.
    if (cbxFormaDePagto->Focused() && spOK->CanFocus())
        spOK->SetFocus();
}

void TfrmFecharVenda::Edt_NumNotaKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_RETURN)) {
        Key = 0;
        if (cbxFormaDePagto->Visible() && cbxFormaDePagto->Enabled())
            Campo_Focar(cbxFormaDePagto, false);
        else if (spOK->CanFocus())
            spOK->SetFocus();
        return;
    }
    Key = core::TeclaSomenteNumeros(Key, true, false);
}

void TfrmFecharVenda::VrPagoEnter(TObject*)
{
    if (Trim(VrPago->Text()).empty()) {
        VrPago->Value(TotalLiquido->Value());
        Troco->Value({});
    } else {
        Troco_Calcular();
    }
    VrPago->SelectAll();
}

} // namespace fechamento
