// ufrmParcelasDaVenda.cpp
#include "fechamento/ufrmParcelasDaVenda.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"
#include <cmath>
#include <cstdio>

namespace fechamento {

TfrmParcelasDaVenda* frmParcelasDaVenda = nullptr;

namespace {

std::string TresDigitos(int n)
{
    char t[8];
    std::snprintf(t, sizeof t, "%03d", n % 1000);
    return t;
}

TValor DiaParcela(TDateTime d)
{
    return TValor::Data(std::floor(d));
}

bool ComecaComPix(const std::string& descricao)
{
    return UpperCase(Trim(descricao)).rfind("PIX", 0) == 0;
}

} // namespace

// ---------------------------------------------------------------- rules

std::vector<TFecharVendaParcela> ParcelasDaCondicao(Currency pTotal, int pPagto,
                                                    const std::array<int, 17>& pInt, TDateTime pHoje,
                                                    const std::string& pCodigo, const std::string& pNomeTipoDoc,
                                                    int pTpDoc)
{
    const int n = pPagto < 1 || pPagto > 16 ? 1 : pPagto;
    // Whole cents each; the last takes the rest of the rounding.
    const std::vector<Currency> valores =
        core::Valor_Ratear(pTotal, std::vector<Currency>(size_t(n), Currency(1)), Currency(n),
                           core::TRateioResto::NoUltimo,
                           [](size_t, Currency c) { return core::ArredondaCurr(c, 2); });
    std::vector<TFecharVendaParcela> parcelas;
    for (int i = 1; i <= n; ++i) {
        TFecharVendaParcela p;
        p.Parcela = TresDigitos(i);
        p.Codigo = pCodigo;
        p.NomeTipoDoc = pNomeTipoDoc;
        p.TpDoc = pTpDoc;
        p.Valor = valores[size_t(i - 1)];
        p.Vencimento = std::floor(pHoje) + pInt[size_t(i)];
        parcelas.push_back(std::move(p));
    }
    return parcelas;
}

TRece01Quitacao Rece01_Quitacao(const TFecharVendaParcela& p, TDateTime pHoje, const std::string& pPedido,
                                const std::string& pPixConta)
{
    TRece01Quitacao q;
    const TDateTime hoje = std::floor(pHoje);
    const bool venceHoje = std::floor(p.Vencimento) == hoje;
    if (p.TpDoc == 1 || (venceHoje && p.TpDoc == 2) || (p.TpDoc == 0 && !ComecaComPix(p.NomeTipoDoc))) {
        q.Pago = true;
        q.Vencimento = hoje;
        return q;
    }
    if (((p.TpDoc == 110 || p.TpDoc == 111) && !Trim(p.Retorno30).empty()) || p.TpDoc == 112) {
        q.Vencimento = hoje;
        if (Trim(pPixConta).empty()) {
            q.OmitirPagamento = true;
        } else {
            q.Pago = true;
            q.Retorno20 = pPedido;
        }
        return q;
    }
    q.Vencimento = std::floor(p.Vencimento);
    return q;
}

// ---------------------------------------------------------------- writer

bool ExcluiRece01DoPedido(TIBCQuery& q, const std::string& pPedido, bool pFecharNoErro)
{
    const core::TSqlParametros p{{"PEDIDO", pPedido}};
    return core::Sql_Executar(q, "delete from Rece01 where pedido=:PEDIDO", p, true, pFecharNoErro) &&
           core::Sql_Executar(q, "delete from Historico_Rece01 where pedido=:PEDIDO", p, true, pFecharNoErro);
}

bool Grava_Rece01(TIBCQuery& q, const TFecharVendaCabecalho& c, const std::string& pPedido,
                  const std::vector<TFecharVendaParcela>& pParcelas)
{
    const std::string condicao = c.ParcelasCondicao.empty() ? c.Condicao : c.ParcelasCondicao;
    if (!core::Sql_Executar(q, "update pedi01 set Condicao=:CONDICAO, TPG=:TPG where pedido=:PEDIDO",
                            {{"CONDICAO", condicao}, {"TPG", c.TipoDoc}, {"PEDIDO", pPedido}}, true, c.FecharNoErro) ||
        !ExcluiRece01DoPedido(q, pPedido, c.FecharNoErro))
        return false;
    if (!core::Sql_Abrir(q, "select first 1 CONTA from PARAM01", false, true))
        return false;
    const std::string conta = q.Eof() ? std::string() : q.FieldByName("CONTA").AsString();
    q.Close();
    const TDateTime hoje = shell::vDataHoje;
    for (const TFecharVendaParcela& p : pParcelas) {
        const TRece01Quitacao quit = Rece01_Quitacao(p, hoje, pPedido, shell::vLojaPar_PixApiCC);
        std::string colunas = "Pedido, Parcela, Loja, BANCO, CodClie, TIPODOC, TipoDoc_TpDoc, TefNomeAdquirente,"
                              " TefNomeBandeiraCartao, TefTipoDaTransacao, TefNumeroControle, Documento, Retorno30,"
                              " DATA, VL_DEVI, Vl_Desc, DTA_VENCI, OBS, Usuario_Incl";
        std::string valores = ":PEDIDO, :PARCELA, :LOJA, :BANCO, :CODCLIE, :TIPODOC, :TPDOC, :ADQ, :BANDEIRA, :KIND,"
                              " :CONTROLE, :DOCUMENTO, :RETORNO30, :DATA, :VALOR, 0, :VENCI, :OBS, :USUARIO";
        core::TSqlParametros v{{"PEDIDO", pPedido},
                               {"PARCELA", p.Parcela},
                               {"LOJA", shell::vCfg_LOJA},
                               {"BANCO", conta},
                               {"CODCLIE", c.CodClie},
                               {"TIPODOC", p.Codigo},
                               {"TPDOC", p.TpDoc},
                               {"ADQ", p.TefNomeAdquirente},
                               {"BANDEIRA", UpperCase(p.TefNomeBandeiraCartao)},
                               {"KIND", UpperCase(p.TefTipoDaTransacao)},
                               {"CONTROLE", p.TefNumeroControle},
                               {"DOCUMENTO", p.Documento},
                               {"RETORNO30", p.Retorno30},
                               {"DATA", DiaParcela(hoje)},
                               {"VALOR", p.Valor},
                               {"VENCI", DiaParcela(quit.Vencimento)},
                               {"OBS", p.Obs},
                               {"USUARIO", c.Operador != 0 ? c.Operador : shell::vCodUsr}};
        if (!quit.OmitirPagamento) {
            colunas += ", VL_PAGO, DTA_PAGTO";
            valores += ", :PAGO, :DTPAGTO";
            v.push_back({"PAGO", quit.Pago ? TValor(p.Valor) : TValor::Null()});
            v.push_back({"DTPAGTO", quit.Pago ? DiaParcela(hoje) : TValor::Null()});
        }
        if (!quit.Retorno20.empty()) {
            colunas += ", retorno20";
            valores += ", :RETORNO20";
            v.push_back({"RETORNO20", quit.Retorno20});
        }
        if (!core::Sql_Executar(q, "insert into RECE01 (" + colunas + ") values (" + valores + ")", v, true,
                                c.FecharNoErro))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- the window

TfrmParcelasDaVenda::TfrmParcelasDaVenda(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmParcelasDaVenda");
    Caption("Contas a Receber");
    Position(poScreenCenter);
    ClientWidth(850);
    ClientHeight(343);
    KeyPreview(true);

    cdsRece01.Name("cdsRece01");
    cdsRece01.CriarComCampos({{"PEDIDO", ftString, 20},
                              {"PARCELA", ftString, 5},
                              {"codigo", ftString, 15},
                              {"NOMETIPODOC", ftString, 30},
                              {"lkTipodocTp_Doc", ftInteger},
                              {"DOCUMENTO", ftString, 30},
                              {"VALOR", ftCurrency},
                              {"VENCIMENTO", ftDate},
                              {"DTPAGTO", ftDate},
                              {"OBS", ftString, 35},
                              {"Retorno30", ftString, 40},
                              {"TefTipoDaTransacao", ftString, 2},
                              {"TefNomeBandeiraCartao", ftString, 60}});
    cdsRece01.FieldByName("VALOR").DisplayFormat(",0.00;-,0.00");

    Moldura.Montar(this, {.Largura = 850, .Altura = 343, .AlturaTitulo = 26, .AlturaBotoes = 38,
                          .LegendaCentralizada = false, .LarguraLegenda = 400, .DentroDaTela = true});
    TPanel* pnlForm;
    std::tie(pnlForm, pnlCaption, lblPnlCaption, PnlRodape) = Moldura.Partes();
    (void)pnlForm;
    lblPnlCaption->Caption(Caption());
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 822, 2, 24, 22);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Anchors(akTop | akRight);

    auto botao = [this](const char* nome, const char* texto, int esquerda) {
        TBitBtn* b = core::Controle_NaTela<TBitBtn>(PnlRodape, esquerda, 4, 100, 30);
        b->Name(nome);
        b->Caption(texto);
        b->Anchors(akTop | akRight);
        return b;
    };
    btnSair = botao("btnSair", "&Confirmar", 744);
    BtnCancelar = botao("BtnCancelar", "Ca&ncelar", 640);
    btnVoltar = botao("btnVoltar", "&Voltar", 536);
    BtnCancelar->Visible(false);
    btnVoltar->Visible(false);

    PnlPrincipal = Moldura.CriarConteudo("PnlPrincipal");
    PnlPrincipal->ShowCaption(false);
    DBGrid1 = core::Controle_NaTela<TDBGrid>(PnlPrincipal, 0, 0, 850, 279);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgAlwaysShowSelection);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"PARCELA", "Parcela", 60},        {"NOMETIPODOC", "Tipo documento", 220},
        {"DOCUMENTO", "Nº Doc (Cartão)", 120}, {"VALOR", "Valor", 100},
        {"VENCIMENTO", "Data", 100},       {"OBS", "Obs", 200},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    m_modelo = std::make_unique<TDataSetModel>(&cdsRece01);
    DBGrid1->Modelo(m_modelo.get());

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
    BtnCancelar->OnClick = [this](TObject* s) { BtnCancelarClick(s); };
    btnVoltar->OnClick = [this](TObject* s) { btnVoltarClick(s); };
    btnClose->OnClick = [this](TObject* s) { BtnCancelarClick(s); };
    TotTipoDoc_Limpar();
}

TfrmParcelasDaVenda::~TfrmParcelasDaVenda()
{
    DBGrid1->Modelo(nullptr);
    if (frmParcelasDaVenda == this)
        frmParcelasDaVenda = nullptr;
}

void TfrmParcelasDaVenda::FormShow(TObject*)
{
    if (vGridPreencher || vrecalcularcontareceber || cdsRece01.RecordCount() == 0)
        PreencheSemSql();
}

void TfrmParcelasDaVenda::FormClose(TObject*)
{
    vrecalcularcontareceber = false;
    PreparaParcVenda();
    btnVoltar->Visible(false);
}

void TfrmParcelasDaVenda::btnSairClick(TObject*)
{
    if (!ValidaTpDoc13List(this))
        return;
    ModalResult(mrOk);
}

void TfrmParcelasDaVenda::BtnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TfrmParcelasDaVenda::btnVoltarClick(TObject*)
{
    ModalResult(mrRetry);
}

void TfrmParcelasDaVenda::TotTipoDoc_Limpar()
{
    vTotTipoDoc_TpDoc.clear();
    vTotTipoDoc_TpDocQt.clear();
    vTotTipoDoc_TpDocVl.clear();
    vTotTipoDoc_TpDocQtTotal = 0;
    vTotTipoDoc_TpDocVlTotal = Currency();
    if (cdsRece01.Active())
        cdsRece01.EmptyDataSet();
}

void TfrmParcelasDaVenda::TotTipoDoc_Somar(int pTpDoc, Currency pValor)
{
    const std::string codigo = IntToStr(pTpDoc);
    size_t i = 0;
    while (i < vTotTipoDoc_TpDoc.size() && vTotTipoDoc_TpDoc[i] != codigo)
        ++i;
    if (i == vTotTipoDoc_TpDoc.size()) {
        vTotTipoDoc_TpDoc.push_back(codigo);
        vTotTipoDoc_TpDocQt.push_back(0);
        vTotTipoDoc_TpDocVl.push_back(Currency());
    }
    ++vTotTipoDoc_TpDocQt[i];
    vTotTipoDoc_TpDocVl[i] += pValor;
    ++vTotTipoDoc_TpDocQtTotal;
    vTotTipoDoc_TpDocVlTotal += pValor;
}

void TfrmParcelasDaVenda::PreencheSemSql()
{
    TotTipoDoc_Limpar();
    for (const TFecharVendaParcela& p :
         ParcelasDaCondicao(vTotalLiquido, vCond01Pagto, vCond01Int, shell::vDataHoje, vTipoDocCodigo,
                            vTipoDocDescricao, vTipoDocTpDoc)) {
        cdsRece01.Append();
        cdsRece01.FieldByName("PEDIDO").AsString(vPedido);
        cdsRece01.FieldByName("PARCELA").AsString(p.Parcela);
        cdsRece01.FieldByName("codigo").AsString(p.Codigo);
        cdsRece01.FieldByName("NOMETIPODOC").AsString(p.NomeTipoDoc);
        cdsRece01.FieldByName("lkTipodocTp_Doc").AsInteger(p.TpDoc);
        cdsRece01.FieldByName("VALOR").AsCurrency(p.Valor);
        cdsRece01.FieldByName("VENCIMENTO").AsDateTime(p.Vencimento);
        cdsRece01.FieldByName("DTPAGTO").AsDateTime(p.Vencimento);
        cdsRece01.Post();
        TotTipoDoc_Somar(p.TpDoc, p.Valor);
    }
    PreparaParcVenda();
}

std::vector<TFecharVendaParcela> TfrmParcelasDaVenda::Parcelas() const
{
    TClientDataSet& t = const_cast<TClientDataSet&>(cdsRece01);
    std::vector<TFecharVendaParcela> parcelas;
    for (t.First(); !t.Eof(); t.Next()) {
        TFecharVendaParcela p;
        p.Parcela = t.FieldByName("PARCELA").AsString();
        p.Codigo = t.FieldByName("codigo").AsString();
        p.NomeTipoDoc = t.FieldByName("NOMETIPODOC").AsString();
        p.TpDoc = t.FieldByName("lkTipodocTp_Doc").AsInteger();
        p.Documento = t.FieldByName("DOCUMENTO").AsString();
        p.Valor = t.FieldByName("VALOR").AsCurrency();
        p.Vencimento = t.FieldByName("VENCIMENTO").AsDateTime();
        p.Obs = t.FieldByName("OBS").AsString();
        p.Retorno30 = t.FieldByName("Retorno30").AsString();
        p.TefTipoDaTransacao = t.FieldByName("TefTipoDaTransacao").AsString();
        p.TefNomeBandeiraCartao = t.FieldByName("TefNomeBandeiraCartao").AsString();
        parcelas.push_back(std::move(p));
    }
    return parcelas;
}

void TfrmParcelasDaVenda::PreparaParcVenda()
{
    vQtRece01 = 0;
    vQtRece01_TpDoc.fill(0);
    for (const TFecharVendaParcela& p : Parcelas()) {
        ++vQtRece01;
        if (p.TpDoc >= 0 && p.TpDoc < int(vQtRece01_TpDoc.size()))
            ++vQtRece01_TpDoc[size_t(p.TpDoc)];
    }
}

void TfrmParcelasDaVenda::BlocRece01Limpar()
{
    vBlocRece01Parc.clear();
    vBlocRece01Hab.clear();
}

bool TfrmParcelasDaVenda::ValidaTpDoc13List(TForm* pChamadoPeloForm)
{
    (void)pChamadoPeloForm;
    if (vCrediarioPodeVender)
        return true;
    for (const TFecharVendaParcela& p : Parcelas())
        if (p.TpDoc == 13) {
            core::Msg_Informacao("Não é possível vender no crediário para esse cliente:\r\n\r\n" + vCrediariolistCampoBranco +
                               "\r\n\r\nVerifique o cadastro do cliente!",
                           core::cCaixaPadrao);
            return false;
        }
    return true;
}

} // namespace fechamento
