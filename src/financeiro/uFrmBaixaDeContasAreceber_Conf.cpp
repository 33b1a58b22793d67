// uFrmBaixaDeContasAreceber_Conf.cpp
#include "financeiro/uFrmBaixaDeContasAreceber_Conf.h"
#include "core/bibliotecaPerguntas.h"
#include "financeiro/uDmRece01.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <cmath>

namespace financeiro {

// Settles one open receivable instalment: free functions read it, work out fine, interest and
// total, judge the amount paid and call the settlement engine, while the dialog carries values
// between them and its fields. FrmBaixaConf_Abrir loads the instalment before the dialog shows;
// showing it then recomputes the additions and after them the total, which reads them. On
// confirming, the fields are checked, gathered into one payment record and handed to
// Rece01_BaixarParcela. The database functions reach the main connection through shell::DMMaster
// and give up with false, 0 or an empty list when it does not exist.
TFrmBaixaDeContasAreceber_Conf* FrmBaixaDeContasAreceber_Conf = nullptr;

namespace {

// Rounds while the value is still a double and only then turns it into Currency, so rates keep 4
// decimals and money 2.
Currency Casas(double pValor, int pCasas)
{
    return Currency::DeDouble(core::Arredonda(pValor, pCasas));
}

// Absolute value, so additions and discounts typed with a minus sign count the same as without it.
Currency Positivo(Currency pValor)
{
    return pValor < Currency() ? Currency() - pValor : pValor;
}

} // namespace

bool BaixaConf_Carregar(const std::string& pPedido, const std::string& pParcela, const std::string& pLoja,
                        TBaixaConfParcela& p)
{
    // Cleared before anything can fail, so a caller never sees data of an earlier instalment after
    // a false.
    p = TBaixaConfParcela{};
    if (!shell::DMMaster)
        return false;
    // This is the data module's own shared query, unlike the local ones used further down. Its
    // fields must be copied out before the Close below, and nothing called in between may reuse
    // it.
    TIBCQuery& q = shell::DMMaster->Consulta;
    const bool aberto = core::Sql_Abrir(
        q,
        " select p.pedido, p.parcela, p.loja, p.TIPODOC, p.CodClie, p.documento, p.obs, p.data, p.dta_venci, "
        "p.dta_pagto,  p.vl_devi, p.vl_desc, p.vl_acresc, p.vl_devi_lig, p.vl_pago \r\n"
        " from rece01 p\r\n"
        " where (1=1) and p.pedido = :PEDIDO and p.parcela = :PARCELA   and p.loja = :LOJA",
        {{"PEDIDO", TValor(pPedido)}, {"PARCELA", TValor(pParcela)}, {"LOJA", TValor(pLoja)}});
    const bool achou = aberto && !q.Eof();
    if (achou) {
        p.Pedido = q.FieldByName("Pedido").AsString();
        p.Parcela = q.FieldByName("Parcela").AsString();
        p.Loja = q.FieldByName("Loja").AsString();
        p.TipoDoc = q.FieldByName("TIPODOC").AsString();
        p.CodClie = q.FieldByName("CodClie").AsString();
        p.Documento = q.FieldByName("documento").AsString();
        p.Obs = q.FieldByName("Obs").AsString();
        p.Data = q.FieldByName("Data").AsDateTime();
        p.Dta_Venci = q.FieldByName("Dta_Venci").AsDateTime();
        // A null payment date becomes 0, the value Carregar takes to mean that the instalment is
        // still open.
        p.Dta_Pagto = q.FieldByName("dta_pagto").IsNull() ? 0 : q.FieldByName("dta_pagto").AsDateTime();
        p.Vl_Devi = q.FieldByName("vl_devi").AsCurrency();
        p.Vl_Desc = q.FieldByName("vl_desc").AsCurrency();
        p.Vl_Acresc = q.FieldByName("vl_acresc").AsCurrency();
        p.Vl_Devi_Lig = q.FieldByName("vl_devi_lig").AsCurrency();
        p.Vl_Pago = q.FieldByName("vl_pago").AsCurrency();
    }
    // Closed whether or not a row was found, leaving the shared query free for its next user.
    q.Close();
    return achou;
}

bool BaixaConf_TaxasDoCliente(const std::string& pCodClie, Currency& pMulta, Currency& pMora)
{
    // Both rates are zeroed first, so every false return leaves them at 0 rather than at the
    // caller's old values.
    pMulta = pMora = Currency();
    if (!shell::DMMaster)
        return false;
    TIBCQuery q(shell::DMMaster->IBServer);
    // The left join keeps the row of a customer who has no group. An empty result therefore means
    // that the customer itself is missing, and that is what false reports.
    if (!core::Sql_Abrir(q,
                         "select gc.Taxa_Multa, gc.Taxa_Mora\r\nfrom Clie01 c\r\n"
                         "     left  join GCli01 gc  on (gc.CodGCli = c.CodGCli)\r\nwhere (c.CodClie=:CODCLIE)",
                         {{"CODCLIE", TValor(pCodClie)}}) ||
        q.Eof())
        return false;
    pMulta = Casas(q.FieldByName("Taxa_Multa").AsFloat(), 4);
    pMora = Casas(q.FieldByName("Taxa_Mora").AsFloat(), 4);
    return true;
}

int BaixaConf_DiasAtraso(TDateTime pVencimento, TDateTime pPagamento)
{
    // Floor drops the time of day so that only calendar days count: due on day 10 at 18:00 and
    // paid on day 12 at 06:00 gives 12 - 10 = 2, although fewer than 48 hours have passed.
    const double dias = std::floor(pPagamento) - std::floor(pVencimento);
    return dias > 0 ? int(dias) : 0;
}

// The fine is charged once, whatever the number of days; only the interest grows with them.
// Example: 500.00 due, fine 2%, interest 2% a month, 10 days late. Fine 10.00; daily rate 2 / 30 =
// 0.0667; interest per day 0.33335, rounded to 0.33; ten days 3.30; result 13.30. The function
// does not test for zero days, and would still charge the fine then, so callers must rule that
// case out first, as CalcularJuros does.
Currency BaixaConf_Acrescimos(Currency pDevido, int pDias, Currency pMulta, Currency pMora)
{
    const double devido = pDevido.ToDouble();
    const Currency multa = Casas(devido * pMulta.ToDouble() / 100, 2);
    Currency juros;
    if (pDias == 30)
        juros = Casas(devido * pMora.ToDouble() / 100, 2);
    else {
        // The rate per day is cut to 4 decimals and the interest of a day to 2 before the days multiply it.
        const double taxaDia = core::Arredonda(pMora.ToDouble() / 30, 4);
        // Rounding here, before the multiplication, fixes the result: moving it after the days
        // would change the amounts charged. In the example above 10 x 0.33335 would give 3.33
        // instead of 3.30.
        const double jurosDia = core::Arredonda(devido * taxaDia / 100, 2);
        juros = Casas(pDias * jurosDia, 2);
    }
    return multa + juros;
}

// Example: 100.00 due, additions of -5.00 and a discount of 3.00 give 100 + 5 - 3 = 102.00. A
// discount larger than the rest makes the total negative; that is let through here and refused by
// BaixaConf_Conferir.
Currency BaixaConf_Total(Currency pDevido, Currency pAcrescimos, Currency pDesconto)
{
    return core::ArredondaCurr(pDevido + Positivo(pAcrescimos) - Positivo(pDesconto), 4);
}

TBaixaConfRecusa BaixaConf_Conferir(Currency pTotal, Currency pVlPago, const std::string& pTipoDoc)
{
    if (pTotal < Currency())
        return TBaixaConfRecusa::TotalNegativo;
    // Paying zero is accepted only when the total is zero too, for instance when the discount
    // cancels the whole debt.
    if (pVlPago < Currency() || (pVlPago == Currency() && pTotal != Currency()))
        return TBaixaConfRecusa::InformeValor;
    if (pVlPago > pTotal)
        return TBaixaConfRecusa::PagaMais;
    if (pVlPago < pTotal)
        return TBaixaConfRecusa::Inferior;
    if (Trim(pTipoDoc).empty())
        return TBaixaConfRecusa::SemTipoDoc;
    return TBaixaConfRecusa::Nenhuma;
}

std::string BaixaConf_Mensagem(TBaixaConfRecusa pRecusa)
{
    switch (pRecusa) {
    case TBaixaConfRecusa::TotalNegativo: return "Valor total não pode ser menor que 0(zero)!";
    case TBaixaConfRecusa::InformeValor: return "Informe o valor do pagamento!";
    case TBaixaConfRecusa::PagaMais:
        return "Não é possivel pagar mais do que se deve,\r\nverifique se essa conta possui \"Juros/Acresc.\"!";
    case TBaixaConfRecusa::Inferior:
        return "Valor pago é inferior ao valor total,\r\nse continuar irá gerar uma nova conta com a sobra\r\n"
               "Deseja continuar? ";
    case TBaixaConfRecusa::SemTipoDoc: return "É obrigatório o preenchimento do \"Tipo Doc.\"!";
    case TBaixaConfRecusa::Nenhuma: break;
    }
    return "";
}

// Row order matters: the dialog fills its combo from this list and later uses the chosen position
// to find the code in it.
std::vector<TBaixaConfTipoDoc> BaixaConf_TiposDoc()
{
    std::vector<TBaixaConfTipoDoc> r;
    if (!shell::DMMaster)
        return r;
    TIBCQuery q(shell::DMMaster->IBServer);
    if (!core::Sql_Abrir(q, "select * from TIPO_DOC"))
        return r;
    for (; !q.Eof(); q.Next())
        r.push_back({q.FieldByName("CODIGO").AsString(), q.FieldByName("DESCRICAO").AsString()});
    return r;
}

// A failed read and an unknown code both give 0, which BaixaConf_Baixar treats as an ordinary
// document, keeping the typed amount.
int BaixaConf_TpDoc(const std::string& pCodigo)
{
    if (!shell::DMMaster)
        return 0;
    TIBCQuery q(shell::DMMaster->IBServer);
    if (!core::Sql_Abrir(q, "select TP_DOC from TIPO_DOC where CODIGO=:CODIGO", {{"CODIGO", TValor(pCodigo)}}) ||
        q.Eof())
        return 0;
    return q.FieldByName("TP_DOC").AsInteger();
}

bool BaixaConf_Baixar(TForm* pForm, const TBaixaConfPagamento& p)
{
    std::string chave;
    // The key is obtained before anything else, so a failure here ends the settlement before the
    // engine is called.
    if (!core::Pedido_GerarNumero(chave))
        return false;
    const std::string lojaCaixa = p.FixarCaixaLoja ? shell::vCfg_LOJA : std::string();
    // An employee withdrawal settles the whole net amount whatever was typed as paid.
    const Currency pago = BaixaConf_TpDoc(p.TipoDoc) == 5 ? Currency() : p.VlPago;
    const TBaixaConfParcela& r = p.Parcela;
    core::TPerguntasCaixas perguntas(pForm);
    // Devido, Acrescimos, Descontos and Total are neighbouring arguments of the same type, so
    // swapping two of them would still compile. Of the instalment, only order, number, store,
    // customer and the two dates are used; these are the fields Confirmar fills in.
    return Rece01_BaixarParcela(perguntas, pForm, p.FixarCaixaLoja, r.Pedido, r.Parcela, r.Loja, r.CodClie, r.Data,
                                r.Dta_Venci, p.Devido, p.Acrescimos, p.Descontos, p.Total, p.TipoDoc, p.NumDoc, p.Obs,
                                chave, lojaCaixa, p.DataPagto, pago);
}

// ---------------------------------------------------------------- the dialog

TFrmBaixaDeContasAreceber_Conf::TFrmBaixaDeContasAreceber_Conf(TComponent* AOwner) : TForm(AOwner)
{
    using core::Controle_NaTela;
    Name("FrmBaixaDeContasAreceber_Conf");
    Caption("Baixa de contas a receber - Baixa");
    Position(poScreenCenter);
    Moldura.Montar(this, {.Largura = 460, .Altura = 276, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = Controle_NaTela<TSpeedButton>(pnlCaption, 0, 0, 25, 25);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");

    // A caption over a field at the column and row of the grid of fields (4 columns of 112 pixels).
    const auto rotulo = [&](TWinControl* pPai, const char* pTexto, int pX, int pY) {
        TLabel* l = Controle_NaTela<TLabel>(pPai, pX, pY, 104, 16);
        l->Caption(pTexto);
        return l;
    };
    // A read-only panel holding a field: shown in the disabled colour.
    const auto painel = [&](const char* pNome, int pX, int pY) {
        TPanel* p = Controle_NaTela<TPanel>(pnlConteudo, pX, pY, 106, 44);
        p->Name(pNome);
        p->Caption("");
        p->BevelOuter(bvNone);
        p->Color(clBtnFace);
        return p;
    };
    // Read-only amounts also leave the tab order, so the keyboard moves only through fields that
    // can be changed.
    const auto moeda = [&](TWinControl* pPai, const char* pNome, int pX, int pY, bool pSomenteLeitura) {
        TCurrencyEdit* e = Controle_NaTela<TCurrencyEdit>(pPai, pX, pY, 104, 24);
        e->Name(pNome);
        e->DecimalPlaces(2);
        if (pSomenteLeitura) {
            e->ReadOnly(true);
            e->TabStop(false);
            e->Color(clBtnFace);
        }
        return e;
    };

    pnlDataPagto = painel("pnlDataPagto", 8, 6);
    rotulo(pnlDataPagto, "Data do Pagto", 0, 0);
    DataPagto = Controle_NaTela<TDateEdit>(pnlDataPagto, 0, 18, 104, 24);
    DataPagto->Name("DataPagto");
    DataPagto->Color(clBtnFace);
    pnlVl_Devi = painel("pnlVl_Devi", 120, 6);
    rotulo(pnlVl_Devi, "Valor Devido", 0, 0);
    VlrDevido = moeda(pnlVl_Devi, "VlrDevido", 0, 18, true);
    rotulo(pnlConteudo, "Juros/Acresc.", 232, 6);
    Juros = moeda(pnlConteudo, "Juros", 232, 24, false);
    rotulo(pnlConteudo, "Desc.", 344, 6);
    Descontos = moeda(pnlConteudo, "Descontos", 344, 24, false);

    pnlTotal = painel("pnlTotal", 8, 56);
    rotulo(pnlTotal, "Total", 0, 0);
    Total = moeda(pnlTotal, "Total", 0, 18, true);
    rotulo(pnlConteudo, "Valor pago", 120, 56);
    VlPago = moeda(pnlConteudo, "VlPago", 120, 74, false);
    pnlAtraso = painel("pnlAtraso", 232, 56);
    rotulo(pnlAtraso, "Dias Atraso", 0, 0);
    Atraso = moeda(pnlAtraso, "Atraso", 0, 18, true);
    // Overrides the 2 decimals set by the helper, since days are whole.
    Atraso->DecimalPlaces(0);

    rotulo(pnlConteudo, "Tipo Doc.", 8, 106);
    Combo_TipoDocumento = Controle_NaTela<TDBLookupComboBox>(pnlConteudo, 8, 124, 216, 24);
    Combo_TipoDocumento->Name("Combo_TipoDocumento");
    Combo_TipoDocumento->Style(csDropDownList);
    Combo_TipoDocumento->KeyField("CODIGO");
    Combo_TipoDocumento->ListField("DESCRICAO");
    rotulo(pnlConteudo, "Nº Doc", 232, 106);
    NumDoc = Controle_NaTela<TEdit>(pnlConteudo, 232, 124, 104, 24);
    NumDoc->Name("NumDoc");
    NumDoc->CharCase(ecUpperCase);
    NumDoc->MaxLength(6);
    rotulo(pnlConteudo, "Obs:", 8, 156);
    Obs = Controle_NaTela<TEdit>(pnlConteudo, 8, 174, 440, 24);
    Obs->Name("Obs");
    Obs->CharCase(ecUpperCase);
    Obs->MaxLength(60);

    btnConfirmar = Controle_NaTela<TBitBtn>(pnlBotoes, 0, 3, 100, 31);
    btnConfirmar->Name("btnConfirmar");
    btnConfirmar->Caption("&Confirmar");
    btnCancelar = Controle_NaTela<TBitBtn>(pnlBotoes, 0, 3, 100, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("C&ancelar");

    OnShow = [this](TObject* s) { FormShow(s); };
    // Leaving the additions or the discount refreshes the total, so the amounts stay consistent
    // before the confirmation reads them.
    Juros->OnExit = [this](TObject* s) { JurosExit(s); };
    Descontos->OnExit = [this](TObject* s) { DescontosExit(s); };
    btnConfirmar->OnClick = [this](TObject* s) { btnConfirmarClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // Enter goes on to the next field; in the note it confirms.
    m_ordem = {Juros, Descontos, VlPago, Combo_TipoDocumento, NumDoc, Obs};
    for (size_t i = 0; i < m_ordem.size(); ++i)
        m_ordem[i]->OnKeyPress = [this, i](TObject* s, Char& Key) {
            if (Key != core::TECLA_ENTER)
                return;
            // Clearing the key keeps the control from also handling Enter itself.
            Key = core::TECLA_NULA;
            // Only the last field, the note, has no successor and confirms instead. If the next
            // field cannot take the focus, it stays where it is; no further field is tried.
            if (i + 1 < m_ordem.size()) {
                if (m_ordem[i + 1]->CanFocus())
                    m_ordem[i + 1]->SetFocus();
            } else if (btnConfirmar->Enabled())
                btnConfirmarClick(s);
        };
}

TFrmBaixaDeContasAreceber_Conf::~TFrmBaixaDeContasAreceber_Conf()
{
    // The global pointer is cleared only if it still refers to this instance, so destroying one
    // dialog does not lose another.
    if (FrmBaixaDeContasAreceber_Conf == this)
        FrmBaixaDeContasAreceber_Conf = nullptr;
}

// Must run before the form is shown, because FormShow calculates from the fields and members set
// here. On false they keep their previous contents, as both refusals come before the first
// assignment.
bool TFrmBaixaDeContasAreceber_Conf::Carregar(TForm* pChamadoPeloForm, const std::string& pPedido,
                                              const std::string& pParcela, const std::string& pLoja)
{
    TBaixaConfParcela p;
    if (!BaixaConf_Carregar(pPedido, pParcela, pLoja, p))
        return false;
    if (p.Dta_Pagto != 0) {
        // Shown over the calling form, since this dialog is not on screen yet.
        core::Msg_InformacaoForm(pChamadoPeloForm, "Título já baixado!", core::cCaixaPadrao);
        return false;
    }
    vPedido = p.Pedido;
    vParcela = p.Parcela;
    vLoja = p.Loja;
    vTipoDoc = p.TipoDoc;
    vCodClie = p.CodClie;
    vData = p.Data;
    vDta_Venci = p.Dta_Venci;
    DataPagto->Date(shell::vDataHoje);
    VlrDevido->Value(p.Vl_Devi);
    // The stored additions are a starting value: CalcularJuros replaces them when the instalment
    // is late and the customer's rates are found.
    Juros->Value(p.Vl_Acresc);
    Descontos->Value(p.Vl_Desc);
    // Provisional as well: CalcularTotais puts the full total here when the form shows.
    VlPago->Value(p.Vl_Pago);
    NumDoc->Text(p.Documento);
    Obs->Text(p.Obs);
    return true;
}

void TFrmBaixaDeContasAreceber_Conf::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({btnClose}, {btnCancelar, btnConfirmar});
    // The additions come first because the total is built from them.
    CalcularJuros();
    CalcularTotais();
    ibTipoDoc = BaixaConf_TiposDoc();
    Combo_TipoDocumento->Items().Clear();
    for (const TBaixaConfTipoDoc& t : ibTipoDoc)
        Combo_TipoDocumento->Items().Add(t.Descricao);
    // Nothing is preselected, not even the type stored with the instalment, so the user has to
    // choose the payment document or be refused with SemTipoDoc.
    Combo_TipoDocumento->ItemIndex(-1);
    Combo_TipoDocumento->Visible(true);
    // Disabling the panel blocks the date field inside it, so the payment date stays the one
    // Carregar set.
    pnlDataPagto->Enabled(false);
    if (Juros->CanFocus())
        Juros->SetFocus();
}

void TFrmBaixaDeContasAreceber_Conf::CalcularJuros()
{
    // An instalment loaded without a document type keeps its stored additions, as does one that is
    // not late.
    if (vTipoDoc.empty())
        return;
    const int dias = BaixaConf_DiasAtraso(vDta_Venci, DataPagto->Date());
    if (dias == 0)
        return;
    Currency multa, mora;
    // An unregistered customer keeps the stored additions.
    if (!BaixaConf_TaxasDoCliente(vCodClie, multa, mora))
        return;
    // The result replaces the stored additions and is not added to them.
    Juros->Value(BaixaConf_Acrescimos(VlrDevido->Value(), dias, multa, mora));
}

// Signs are normalised in the fields themselves, so what is shown matches what is summed. The
// amount paid is reset to the full total on every call: a partial amount has to be typed after
// additions and discount, which is also the order in which Enter moves.
void TFrmBaixaDeContasAreceber_Conf::CalcularTotais()
{
    Juros->Value(Positivo(Juros->Value()));
    Descontos->Value(Positivo(Descontos->Value()));
    const Currency total = BaixaConf_Total(VlrDevido->Value(), Juros->Value(), Descontos->Value());
    Total->Value(total);
    VlPago->Value(total);
}

void TFrmBaixaDeContasAreceber_Conf::JurosExit(TObject*) { CalcularTotais(); }

void TFrmBaixaDeContasAreceber_Conf::DescontosExit(TObject*) { CalcularTotais(); }

std::string TFrmBaixaDeContasAreceber_Conf::TipoDocEscolhido() const
{
    // With nothing selected the index is -1 and the code comes back empty, which the checks report
    // as a missing document type.
    const int i = Combo_TipoDocumento->ItemIndex();
    return i >= 0 && size_t(i) < ibTipoDoc.size() ? ibTipoDoc[size_t(i)].Codigo : std::string();
}

TWinControl* TFrmBaixaDeContasAreceber_Conf::Recusar(TBaixaConfRecusa pRecusa)
{
    const std::string texto = BaixaConf_Mensagem(pRecusa);
    switch (pRecusa) {
    case TBaixaConfRecusa::TotalNegativo: core::Msg_ErroForm(this, texto, core::cCaixaPadrao); return Juros;
    case TBaixaConfRecusa::SemTipoDoc:
        core::Msg_InformacaoForm(this, texto, core::cCaixaPadrao);
        return Combo_TipoDocumento;
    // Serves InformeValor and PagaMais, both corrected in the amount paid. Inferior does not
    // arrive here, because Confirmar turns it into a question first.
    default: core::Msg_ErroForm(this, texto, core::cCaixaPadrao); return VlPago;
    }
}

TWinControl* TFrmBaixaDeContasAreceber_Conf::Confirmar()
{
    // Read once, so the amounts checked are the very ones handed to the engine, even though a
    // question box may come in between.
    const Currency total = Total->Value(), pago = VlPago->Value();
    const std::string tipoDoc = TipoDocEscolhido();
    TBaixaConfRecusa recusa = BaixaConf_Conferir(total, pago, tipoDoc);
    if (recusa == TBaixaConfRecusa::Inferior) {
        if (!core::Msg_Confirmacao(this, BaixaConf_Mensagem(recusa), core::cCaixaMedia))
            return VlPago;
        // Conferir stopped at the lower amount, so the document type is checked here, once the
        // user has agreed to leave a remainder.
        recusa = Trim(tipoDoc).empty() ? TBaixaConfRecusa::SemTipoDoc : TBaixaConfRecusa::Nenhuma;
    }
    if (recusa != TBaixaConfRecusa::Nenhuma)
        return Recusar(recusa);
    vTipoDoc = tipoDoc;
    TBaixaConfPagamento p;
    p.FixarCaixaLoja = vFixarCaixaLojaParaBaixar;
    p.Parcela.Pedido = vPedido;
    p.Parcela.Parcela = vParcela;
    p.Parcela.Loja = vLoja;
    p.Parcela.CodClie = vCodClie;
    p.Parcela.Data = vData;
    p.Parcela.Dta_Venci = vDta_Venci;
    p.DataPagto = DataPagto->Date();
    p.Devido = VlrDevido->Value();
    p.Acrescimos = Juros->Value();
    p.Descontos = Descontos->Value();
    p.Total = total;
    p.VlPago = pago;
    p.TipoDoc = vTipoDoc;
    p.NumDoc = NumDoc->Text();
    p.Obs = Obs->Text();
    // A failed settlement has told why; the form stays as it was.
    if (!BaixaConf_Baixar(this, p))
        return VlPago;
    // mrOk is the result FrmBaixaConf_Abrir tests, so it is set only after the engine has reported
    // success.
    ModalResult(mrOk);
    return nullptr;
}

void TFrmBaixaDeContasAreceber_Conf::Habilitar(bool pHabilitar)
{
    pnlForm->Enabled(pHabilitar);
    btnConfirmar->Enabled(pHabilitar);
    btnCancelar->Enabled(pHabilitar);
}

void TFrmBaixaDeContasAreceber_Conf::btnConfirmarClick(TObject*)
{
    // Ignores a second confirmation, by click or Enter, while one is still running, which would
    // otherwise start the same settlement twice.
    if (!btnConfirmar->Enabled())
        return;
    Habilitar(false);
    TWinControl* foco = nullptr;
    try {
        foco = Confirmar();
    } catch (...) {
        // The form is made usable again before the exception travels on; without this it would
        // stay disabled.
        Habilitar(true);
        throw;
    }
    // Has to come before the focus is moved, as a control inside a disabled panel cannot receive
    // it.
    Habilitar(true);
    if (foco && foco->CanFocus())
        foco->SetFocus();
}

void TFrmBaixaDeContasAreceber_Conf::btnCancelarClick(TObject*) { ModalResult(mrCancel); }

void TFrmBaixaDeContasAreceber_Conf::btnCloseClick(TObject*) { Close(); }

bool FrmBaixaConf_Abrir(TForm* pChamadoPeloForm, bool pFixarCaixaLojaParaBaixar, const std::string& pPedido,
                        const std::string& pParcela, const std::string& pLoja)
{
    return core::Form_MostrarModalELiberar<TFrmBaixaDeContasAreceber_Conf>(
               FrmBaixaDeContasAreceber_Conf, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
               [&](TFrmBaixaDeContasAreceber_Conf& f) {
                   // Set before the dialog appears, because Confirmar copies it into the payment,
                   // where it decides whether the station's store is used for the cash desk.
                   f.vFixarCaixaLojaParaBaixar = pFixarCaixaLojaParaBaixar;
                   return f.Carregar(pChamadoPeloForm, pPedido, pParcela, pLoja);
               }) == mrOk;
}

} // namespace financeiro
