// uFrmSangriaFiscal.cpp
#include "fiscal/uFrmSangriaFiscal.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "core/uBibliotecaImagens.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uSessao.h"

namespace fiscal {

TFrmSangriaFiscal* FrmSangriaFiscal = nullptr;

namespace {

std::string TituloDoTipo(int pTipo)
{
    return pTipo == 1 ? "Sangria" : "Suprimento";
}

} // namespace

// ---- the operation

std::vector<TSangriaFiscalDocumento> TSangriaFiscalRegras::Documentos()
{
    std::vector<TSangriaFiscalDocumento> r;
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return r;
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q,
                         "select CODIGO, DESCRICAO, TP_DOC, VER_VENDA, ATIVO from TIPO_DOC where ATIVO = :ATIVO and "
                         "VER_VENDA = :VER order by CODIGO",
                         {{"ATIVO", TValor("A")}, {"VER", TValor("S")}}))
        return r;
    for (; !q.Eof(); q.Next())
        r.push_back({q.FieldByName("CODIGO").AsString(), Trim(q.FieldByName("DESCRICAO").AsString()),
                     q.FieldByName("TP_DOC").AsInteger()});
    q.Close();
    return r;
}

std::optional<TSangriaFiscalRecusa> TSangriaFiscalRegras::Conferir(const TSangriaFiscalOperacao& pOperacao)
{
    if (Trim(pOperacao.Tpg).empty())
        return TSangriaFiscalRecusa{"Não foi selecionado um documento válido!", TSangriaFiscalCampo::Documento};
    // A negative amount is no withdrawal or supply either.
    if (pOperacao.Valor <= Currency())
        return TSangriaFiscalRecusa{"Deve preencher o valor da operação!", TSangriaFiscalCampo::Valor};
    return std::nullopt;
}

bool TSangriaFiscalRegras::PedidoExiste(const std::string& pPedido)
{
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q, "select PEDIDO from PEDI01 where PEDIDO = :PEDIDO", {{"PEDIDO", TValor(pPedido)}}))
        return false;
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

bool TSangriaFiscalRegras::Gravar(TForm* pForm, const TSangriaFiscalOperacao& pOperacao, std::string& pPedido)
{
    pPedido.clear();
    const std::string tipo = pOperacao.Tipo == 1 ? "-" : "+";
    std::string coo, gnf;
    {
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return false;
        std::string numero;
        if (!core::Pedido_GerarNumero(numero, &t.Transacao()))
            return false;
        TIBCQuery& q = t.Query();
        if (!core::Sql_Executar(q,
                                "insert into PEDI01 (PEDIDO, TIPO, TPG, DATA, DTA_FATU, LOJA, OPERADOR, VL_FATU, CPF, "
                                "OBS) values (:PEDIDO, :TIPO, :TPG, :DATA, :DTA_FATU, :LOJA, :OPERADOR, :VL_FATU, "
                                ":CPF, :OBS)",
                                {{"PEDIDO", TValor(numero)},
                                 {"TIPO", TValor(tipo)},
                                 {"TPG", TValor(pOperacao.Tpg)},
                                 {"DATA", TValor::Data(pOperacao.Data)},
                                 {"DTA_FATU", TValor::Data(core::vDataComputador)},
                                 {"LOJA", TValor(shell::vCfg_LOJA)},
                                 {"OPERADOR", TValor(std::to_string(shell::vCodUsr))},
                                 {"VL_FATU", TValor(pOperacao.Valor)},
                                 {"CPF", TValor(pOperacao.Hora)},
                                 {"OBS", TValor(pOperacao.Observacao)}},
                                false, false))
            return false;
        if (Fiscal_PafEcfHomologado() && shell::vCfg_POSSUI_IF == "S") {
            Ecf_COO();
            coo = vEcf_COO;
            Ecf_GNF();
            gnf = vEcf_GNF;
        }
        // Registered first: the row is kept only with the printer's record or the voucher.
        if (!SangriaFiscal_Registrar(pForm, pOperacao.Tipo, pOperacao.Descricao, shell::vNomeUsr,
                                     pOperacao.Observacao, pOperacao.Valor, pOperacao.Hora, pOperacao.Data))
            return false;
        // A commit whose answer was lost is asked of the database by the row's own number.
        if (!t.Confirmar() && !PedidoExiste(numero))
            return false;
        pPedido = numero;
    }
    if (Fiscal_PafEcfHomologado() && DmEcf)
        DmEcf->AcEcfPedi01_Gravar(pPedido, tipo, coo, true, pOperacao.Valor, pOperacao.Data, gnf,
                                  shell::vCfg_POSSUI_IF == "S" ? std::string(6, ' ') : std::string());
    return true;
}

std::string SangriaFiscal_Comprovante(TForm* pForm, int pTipo, const std::string& pDescricao,
                                      const std::string& pUsuario, const std::string& pObservacao, Currency pValor,
                                      const std::string& pHora, TDateTime pData, int pLargura)
{
    const std::string titulo = TituloDoTipo(pTipo);
    std::string texto;
    ImpTexto_Cabecalho(pForm, shell::vCfg_LOJA, titulo, texto, false, true, pLargura, "");
    texto += ImpTexto_Centralizar(titulo + " realizado pelo " + ImpTexto_Negrito(pUsuario), pLargura) + "\r\n";
    texto += ImpTexto_Centralizar("em " + ImpTexto_Negrito(core::Data_Texto(pData)) + " as " + pHora.substr(0, 5) +
                                      ", ",
                                  pLargura) +
             "\r\n";
    texto += ImpTexto_Centralizar("no valor de " +
                                      ImpTexto_Negrito(core::CompletaEspacos(pValor.Formatar(2), "E", 10)) + " em " +
                                      ImpTexto_Negrito(pDescricao),
                                  pLargura) +
             "\r\n";
    if (!Trim(pObservacao).empty())
        texto += "\r\nObservação " + ImpTexto_Negrito(pObservacao) + "\r\n";
    texto += "\r\n" + ImpTexto_Rodape(pLargura, false);
    return texto;
}

bool SangriaFiscal_Registrar(TForm* pForm, int pTipo, const std::string& pDescricao, const std::string& pUsuario,
                             const std::string& pObservacao, Currency pValor, const std::string& pHora,
                             TDateTime pData)
{
    if (shell::vCfg_POSSUI_IF == "S") {
        const int r = pTipo == 1 ? Ecf_Sangria(pDescricao, pValor) : Ecf_Suprimento(pDescricao, pValor);
        if (r == 1)
            Ecf_DataHora();
        else
            vEcf_Retorno = r;
        if (Ecf_RetornoConferir(pForm, false, false, true))
            return true;
        core::Msg_ErroForm(pForm, vEcf_UltimoErro + "\r\n\r\nA operação não foi registrado no ECF!",
                           core::cCaixaPadrao);
        return false;
    }
    if (!shell::vCfg_NFCe && !shell::vCfg_SAT)
        return true;
    const int largura = NFCePrint_Colunas(pForm, 48);
    const std::string texto =
        SangriaFiscal_Comprovante(pForm, pTipo, pDescricao, pUsuario, pObservacao, pValor, pHora, pData, largura);
    for (;;) {
        if (!NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, {texto}, 3, shell::vCfg_NFePrint_Drive != 0, 1))
            return false;
        if (core::Msg_ConfirmacaoImpresso(pForm, "Foi impresso comprovante", core::cCaixaMedia))
            return true;
    }
}

// ---- the screen

TFrmSangriaFiscal::TFrmSangriaFiscal(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSangriaFiscal");
    Caption("Sangria na Impressora Fiscal ");
    BorderStyle(bsSingle);
    Position(poDesktopCenter);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 311, .Altura = 213, .Arrasta = false});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlRodape) = Moldura.Partes();
    lblPnlCaption->Caption(Caption());
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 284, 1, 23, 22);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnOK = core::Controle_NaTela<TSpeedButton>(pnlRodape, 100, 3, 100, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TSpeedButton>(pnlRodape, 204, 3, 100, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");

    pnlSangria = Moldura.CriarConteudo("pnlSangria");
    pnlSangria->ShowCaption(false);
    const auto rotulo = [this](int topo, const char* nome, const char* texto) {
        return core::Controle_RotuloNomeado(pnlSangria, nome, texto, 12, topo, 280);
    };
    lblTipoDoc = rotulo(6, "lblTipoDoc", "Forma de Pagamento");
    DBLookupTipoDoc = core::Controle_NaTela<TDBLookupComboBox>(pnlSangria, 12, 24, 285, 23);
    DBLookupTipoDoc->Name("DBLookupTipoDoc");
    DBLookupTipoDoc->Style(csDropDownList);
    DBLookupTipoDoc->KeyField("CODIGO");
    DBLookupTipoDoc->ListField("DESCRICAO");
    lblValor = rotulo(52, "lblValor", "Valor da Operação");
    eValor = core::Controle_NaTela<TCurrencyEdit>(pnlSangria, 12, 70, 140, 23);
    eValor->Name("eValor");
    lblObs = rotulo(98, "lblObs", "Observação");
    edtObs = core::Controle_NaTela<TEdit>(pnlSangria, 12, 116, 285, 23);
    edtObs->Name("edtObs");
    edtObs->CharCase(ecUpperCase);
    edtObs->MaxLength(50);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { GeralKeyPress(s, k); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    eValor->OnChange = [this](TObject* s) { eValorChange(s); };
    pnlCaption->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        pnlCaptionMouseDown(s, b, sh, x, y);
    };
    lblPnlCaption->OnMouseDown = pnlCaption->OnMouseDown;
}

TFrmSangriaFiscal::~TFrmSangriaFiscal()
{
    if (FrmSangriaFiscal == this)
        FrmSangriaFiscal = nullptr;
}

void TFrmSangriaFiscal::FormCreate(TObject*)
{
    vCaixaOperacao = docNda;
    core::Panel_SemBordas({pnlSangria, pnlRodape});
    core::IconeBotao(btnOK, core::TDovrNameImagem::REL_OK);
    core::IconeBotao(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    core::BotoesPlanos({btnOK, btnCancelar}, true);
}

void TFrmSangriaFiscal::FormShow(TObject*)
{
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOK});
    core::PainelConteudoBranco(pnlSangria);
    Caption(vCaixaOperacao == docSangria ? "Sangria" : "Suprimento");
    const bool ecf = shell::vCfg_POSSUI_IF == "S";
    // The printer registers a withdrawal always in cash.
    const bool documento = ecf && vCaixaOperacao == docSuprimento;
    core::EstadoCampo(DBLookupTipoDoc, documento, documento ? 1 : 0);
    core::EstadoCampo(eValor, true, 1);

    if (shell::DMMaster)
        vDocumentos = TSangriaFiscalRegras(shell::DMMaster->IBServer).Documentos();
    DBLookupTipoDoc->Items().Clear();
    int dinheiro = -1;
    for (size_t i = 0; i < vDocumentos.size(); ++i) {
        DBLookupTipoDoc->Items().Add(vDocumentos[i].Descricao);
        if (dinheiro < 0 && vDocumentos[i].TpDoc == 1)
            dinheiro = int(i);
    }
    DBLookupTipoDoc->ItemIndex(dinheiro);

    edtObs->Text("");
    eValor->Value(Currency());
    if (eValor->CanFocus())
        eValor->SetFocus();

    if (!ecf)
        NFCePrint_AbrirGaveta(this, shell::vCfg_LOJA);
    else if (shell::vCfg_POSSUI_GAVETA && Ecf_AbrirGaveta() != 1) {
        const std::string retorno = Ecf_RetornoTexto(this, false);
        const std::string status = Ecf_StatusTexto(false, false, true);
        if (!Trim(retorno + status).empty())
            core::Msg_ErroForm(this, Trim(retorno + "\r\n" + status), core::cCaixaPadrao);
    }
}

void TFrmSangriaFiscal::FormClose(TObject*, TCloseAction&)
{
    vCaixaOperacao = docNda;
}

TSangriaFiscalOperacao TFrmSangriaFiscal::Operacao() const
{
    TSangriaFiscalOperacao op;
    op.Tipo = vCaixaOperacao == docSangria ? 1 : 0;
    const int i = DBLookupTipoDoc->ItemIndex();
    if (i >= 0 && size_t(i) < vDocumentos.size()) {
        op.Tpg = vDocumentos[size_t(i)].Codigo;
        op.Descricao = vDocumentos[size_t(i)].Descricao;
    }
    op.Valor = eValor->Value();
    op.Observacao = edtObs->Text();
    return op;
}

void TFrmSangriaFiscal::btnOKClick(TObject*)
{
    TSangriaFiscalOperacao op = Operacao();
    if (const auto recusa = TSangriaFiscalRegras::Conferir(op)) {
        core::Msg_InformacaoForm(this, recusa->Mensagem, core::cCaixaPadrao);
        TWinControl* campo = recusa->Campo == TSangriaFiscalCampo::Valor ? static_cast<TWinControl*>(eValor)
                                                                         : static_cast<TWinControl*>(DBLookupTipoDoc);
        if (campo->CanFocus())
            campo->SetFocus();
        else if (eValor->CanFocus())
            eValor->SetFocus();
        return;
    }
    bool confirmado = false;
    if (shell::Empresa_Perfil("WQY"))
        confirmado = shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            this, "cbGerente",
            op.Tipo == 1 ? "Confirma realizar uma sangria?\r\nApenas o gerente tem autorização!"
                         : "Confirma entrada de suprimento?\r\nApenas o gerente tem autorização!",
            true);
    else
        confirmado = core::Msg_Confirmacao(this, "Confirma operação?", core::cCaixaEstreita);
    if (!confirmado)
        return;
    op.Hora = core::Data_TextoComHora(Relogio::Atual().Agora()).substr(11, 8);
    op.Data = shell::vDataHoje;
    std::string pedido;
    if (!shell::DMMaster || !TSangriaFiscalRegras(shell::DMMaster->IBServer).Gravar(this, op, pedido))
        return;
    // Done: the screen closes, so that a second OK never records the operation twice.
    ModalResult(mrOk);
}

void TFrmSangriaFiscal::btnCancelarClick(TObject*) { ModalResult(mrCancel); }

void TFrmSangriaFiscal::btnCloseClick(TObject*) { ModalResult(mrCancel); }

void TFrmSangriaFiscal::GeralKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_ESCAPE)
        return;
    Key = 0;
    ModalResult(mrCancel);
}

void TFrmSangriaFiscal::GeralKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    TWinControl* ativo = ActiveControl();
    const bool valor = eValor->Value() > Currency();
    if (valor && ((ativo == eValor && !edtObs->Enabled()) || ativo == edtObs))
        btnOKClick(btnOK);
    else if (ativo)
        ativo->PressionarTecla(VK_TAB);
}

void TFrmSangriaFiscal::pnlCaptionMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    MoverPeloMouse();
}

void TFrmSangriaFiscal::eValorChange(TObject*) {}

void SangriaFiscal_Abrir(TForm* pChamadoPeloForm, int pTipo)
{
    if (pTipo == 2) {
        core::Msg_Informacao("Parâmetro da tela não foi selecionado corretamente,\r\ninforme a equipe técnica!",
                             core::cCaixaPadrao);
        return;
    }
    if (pTipo != 0 && pTipo != 1) {
        core::Msg_Erro("Parammetro incorreto, verifique!", core::cCaixaPadrao);
        return;
    }
    bool bloqueado = false;
    core::Form_MostrarModalELiberar<TFrmSangriaFiscal>(
        FrmSangriaFiscal, pChamadoPeloForm, core::TModalComo::SobreChamador, [&](TFrmSangriaFiscal& f) {
            if (shell::vCfg_POSSUI_IF == "S" && PafEcf_VerificarEcf(&f, false, true)) {
                bloqueado = true;
                return false;
            }
            f.vCaixaOperacao = pTipo == 1 ? docSangria : docSuprimento;
            f.lblPnlCaption->Caption(pTipo == 1 ? "Sangria no CAIXA" : "Suprimento no CAIXA");
            f.Caption(f.lblPnlCaption->Caption());
            return true;
        });
    if (bloqueado)
        Abort();
}

} // namespace fiscal
