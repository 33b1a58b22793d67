// uFecharVendaRapidoTela.cpp
#include "fechamento/uFecharVendaRapidoTela.h"
#include "core/bibliotecaNumeros.h"
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "fechamento/uFecharVendaTabelas.h"
#include "shell/uEmpresaPerfil.h"
#include "vendas/uArqAutoSave.h"
#include <algorithm>
#include <cmath>

namespace fechamento {

// The larger limit is tested first, so the 30 left free apply only from 700 to 959: a desktop of
// 1080 gives 800, one of 768 gives 738, and one of 600 is used whole.
int FecharVendaRapido_Altura(int pAlturaTela)
{
    if (pAlturaTela >= 960)
        return 800;
    if (pAlturaTela >= 700)
        return pAlturaTela - 30;
    return pAlturaTela;
}

bool TTeclasRapidasGuarda::Pressionar(TDateTime pAgora)
{
    // Times of day only, in whole milliseconds: the day number and the float's noise never count.
    const auto ms = [](TDateTime t) { return std::llround((t - std::floor(t)) * 86400000.0); };
    // The absolute difference matters across midnight, where the later press has the smaller time
    // of day: 23:59:00 and then 00:00:10 still count as far apart. A gap of exactly 2000 ms acts,
    // one of 1999 does not.
    const bool age = std::llabs(ms(pAgora) - ms(m_ultima)) >= 2000;
    // Stored even when the press is refused, so a key repeating every half second acts once and
    // then stays blocked until it has rested for two seconds.
    m_ultima = pAgora;
    return age;
}

TFecharVendaRapidoCancelar FecharVendaRapido_Cancelar(Currency pLiquido, Currency pPago)
{
    // A net of zero is kept out of this test; otherwise 0 paid against 0 would count as fully paid
    // and an empty sale could not be cancelled. With a net of 100, paying 100 gives fvrNaoCancela,
    // 40 gives fvrPergunta and 0 gives fvrCancela.
    if (pLiquido != Currency() && pPago >= pLiquido)
        return fvrNaoCancela;
    return pPago == Currency() ? fvrCancela : fvrPergunta;
}

bool FecharVendaRapido_PodeFechar(int pModalResult, Currency pPago)
{
    return pModalResult == 1 /* mrOk */ || pPago == Currency();
}

TRapidoCancelamento FecharVendaRapido_Cancelamento(bool pEsperaTef, const std::string& pPedidoGravado,
                                                   const std::string& pPedido, Currency pLiquido, Currency pPago,
                                                   core::TPerguntas& pPerguntas)
{
    // The TEF wait is decided before the totals are looked at, so no question comes up while it
    // lasts.
    if (pEsperaTef)
        return rcEsperaTef;
    // The empty test keeps a sale not yet saved, whose two order numbers may both be empty, from
    // passing as a saved one.
    if (!pPedidoGravado.empty() && pPedidoGravado == pPedido)
        return rcVendaGravada;
    switch (FecharVendaRapido_Cancelar(pLiquido, pPago)) {
    case fvrNaoCancela: return rcFica;
    case fvrPergunta:
        // Answering no ends in the same rcFica as a fully paid sale, so the caller cannot tell the
        // two apart.
        return pPerguntas.Confirmacao("Foi informado o pagamento,\r\nDeseja cancelar os pagamentos?",
                                      core::cCaixaEstreita)
                   ? rcCancela
                   : rcFica;
    case fvrCancela: break;
    }
    return rcCancela;
}

bool FecharVendaRapido_GerenteExigido(int pTpDoc)
{
    return shell::Empresa_Perfil("WQY") && (pTpDoc == 0 || pTpDoc == 5 || pTpDoc == 11 || pTpDoc == 110);
}

bool FecharVendaRapido_FechamentoPode(int pModalResult, Currency pPago, bool pGravada, core::TPerguntas& pPerguntas)
{
    // The message below is reached only when something was paid, the result is not mrOk and the
    // sale is not saved.
    if (FecharVendaRapido_PodeFechar(pModalResult, pPago) || pGravada)
        return true;
    pPerguntas.Informacao("Foi informado o pagamento,\r\nfavor conclua o fechamento da venda!", core::cCaixaEstreita);
    return false;
}

bool FecharVendaRapido_ParcelasPerguntar(int& pQtParcelas, const std::function<bool(std::string& pResposta)>& pPerguntar,
                                         core::TPerguntas& pPerguntas)
{
    // Each round starts again from this value, so a refused answer is not offered back.
    // pQtParcelas is written only on prAceita and keeps its old value when the question is left.
    const std::string inicial = pQtParcelas > 0 ? std::to_string(pQtParcelas) : "1";
    for (;;) {
        std::string resposta = inicial;
        if (!pPerguntar(resposta))
            return false;
        int qt = 0;
        switch (FecharVendaRapido_ParcelasLer(resposta, qt)) {
        case prAceita: pQtParcelas = qt; return true;
        case prZero: pPerguntas.Informacao("Tem que ter no mínimo 1 parcela!", core::cCaixaEstreita); break;
        // The break leaves the switch, not the loop: an answer that is no number is asked again
        // without a message.
        case prInvalida: break;
        }
    }
}

int FecharVendaRapido_ProximoCampo(const std::vector<bool>& pUsaveis, int pAtual)
{
    // Starting at pAtual + 1 makes -1 begin at the first field. With fields usable, unusable,
    // usable, 0 leads to 2 and 2 leads to -1.
    for (int i = pAtual + 1; i < int(pUsaveis.size()); ++i)
        if (pUsaveis[size_t(i)])
            return i;
    return -1;
}

TClienteBotoesLinha FecharVendaRapido_ClienteBotoes(int pEsquerda, const TBotaoCliente& pTefCpf,
                                                  const TBotaoCliente& pFidelidade, const TBotaoCliente& pGiver,
                                                  int pNomeLargura)
{
    TClienteBotoesLinha l;
    l.NomeLargura = pNomeLargura;
    int x = pEsquerda;
    // From left 100 with widths 30, 40 and 50, a name width of 200 and the second button hidden,
    // the lefts are 100, 130 and 130, the name starts at 180 and its width becomes 242, the last 2
    // coming from the test below.
    for (const TBotaoCliente* b : {&pTefCpf, &pFidelidade, &pGiver}) {
        l.Esquerdas.push_back(x);
        if (b->Visivel)
            x += b->Largura;
        else
            l.NomeLargura += b->Largura;
    }
    // Added once even when both are hidden; hiding only pTefCpf does not add it.
    if (!pFidelidade.Visivel || !pGiver.Visivel)
        l.NomeLargura += 2;
    l.NomeEsquerda = x;
    return l;
}

std::string FecharVendaRapido_DicaSaldo(bool pCrmBonusConfigurado)
{
    return pCrmBonusConfigurado ? "Programa CRM Bonus" : "Consulta o saldo de um CPF no programa \"Giver\"!";
}

std::string FecharVendaRapido_ValorTexto(Currency pValor) { return core::FormataCurrCasas(2, pValor, true); }

std::vector<TFecharVendaRapidoReposicao> FecharVendaRapido_Reposicao(TDataSet& pReopen)
{
    std::vector<TFecharVendaRapidoReposicao> r;
    // The amount goes as text with two decimals, which FecharVendaRapido_ValorPagoLer can read as
    // cents: 12.5 becomes "12,50", digits 1250.
    for (pReopen.First(); !pReopen.Eof(); pReopen.Next())
        r.push_back({pReopen.FieldByName("lkTipoDocCodigo").AsString(),
                     FecharVendaRapido_ValorTexto(pReopen.FieldByName("Valor").AsCurrency()),
                     "Recuperando \"Pagto\" [" + std::to_string(pReopen.RecNo()) + "]"});
    // The walk ends past the last row; going back to the first lets the replay step through
    // pReopen from its start.
    pReopen.First();
    return r;
}

bool FecharVendaRapido_OKAposReposicao(int pRestaurados, Currency pPago, Currency pLiquido)
{
    // The count is tested too because with a net of zero and nothing paid the amounts alone would
    // already agree.
    return pRestaurados > 0 && pPago >= pLiquido;
}

Currency FecharVendaRapido_Pago(TDataSet& pPagamentos)
{
    Currency total;
    // The sum moves the table's cursor, so the caller's row is marked here and restored after the
    // loop; a negative mark is not gone back to. Rows of 50, 30 cancelled and 20 give 70.
    const int marca = pPagamentos.GetBookmark();
    for (pPagamentos.First(); !pPagamentos.Eof(); pPagamentos.Next())
        if (!pPagamentos.FieldByName("StsCancel").AsBoolean())
            total += pPagamentos.FieldByName("Valor").AsCurrency();
    if (marca >= 0)
        pPagamentos.GotoBookmark(marca);
    return total;
}

void FecharVendaRapido_TabelasCriar(TVirtualTable& pPagamentos, TVirtualTable& pTipoDoc, TVirtualTable& pCampanhas)
{
    // The fields of its recovery line, with the grid's own in grid order: the withdraw button first, the
    // credit-limit mark after the document kind, the status text after the flags.
    std::vector<TFieldDef> campos = vendas::ArqAutoSave_Rece01Campos();
    // Searches afresh at each call because every insert invalidates earlier iterators. The name
    // must be in the list: the + 1 is valid only after a field that was found.
    const auto depoisDe = [&](const char* nome) {
        return std::find_if(campos.begin(), campos.end(), [&](const TFieldDef& c) { return c.Name == nome; }) + 1;
    };
    campos.insert(campos.begin(), {"BtnExcluir", ftString, 10});
    campos.insert(depoisDe("lkTipoDocTpDoc"), {"lkTipoDocLimiteCredito", ftString, 1});
    campos.insert(depoisDe("StsPend"), {"StsDescr", ftString, 50});
    for (const TFieldDef& campo : campos)
        pPagamentos.AddField(campo.Name, campo.DataType, campo.Size);
    pPagamentos.CreateDataSet();
    pPagamentos.FieldByName("NroItem").DisplayFormat("000");
    for (const char* c : {"Valor", "ValorComDesc", "ValorCancel"})
        pPagamentos.FieldByName(c).DisplayFormat(",0.00");
    pTipoDoc.CriarComCampos({{"lkIdOrder", ftInteger},
                               {"Codigo", ftString, 2},
                               {"Descricao", ftString, 60},
                               {"Bandeira", ftString, 40},
                               {"Tp_Doc", ftInteger},
                               {"Cartao", ftInteger},
                               {"ACBrPagId", ftString, 2},
                               {"Limite_Credito", ftString, 1}});
    CampanhasMarketing_CriarTabela(pCampanhas);
}

void FecharVendaRapido_ReposicaoLinha(TDataSet& pPagamentos, TDataSet& pReopen, int pNroItem)
{
    // Locate makes the payment row current, and only then can the record numbers be compared.
    // pReopen must therefore advance in step with the payments added: item 2 on record 2 takes its
    // data only while pReopen stands on record 2.
    if (!pPagamentos.Locate("NroItem", TValor(pNroItem)) || pReopen.RecNo() != pPagamentos.RecNo())
        return;
    pPagamentos.Edit();
    // The amount and the document are not copied, since adding the payment again has already
    // filled them.
    for (const char* c : {"NSU", "NrCartao", "Rede", "CredenciadoraCNPJ", "StsCancel", "StsConfir", "StsPend",
                          "TefCupomCliente", "TefCupomLoja", "QtParcelas"})
        pPagamentos.FieldByName(c).Value(pReopen.FieldByName(c).Value());
    // Worked out from the flags just copied, so it must follow the loop. Cancelled wins over
    // confirmed, and a row with neither reads "Pendente" whatever StsPend holds.
    pPagamentos.FieldByName("StsDescr").AsString(pPagamentos.FieldByName("StsCancel").AsBoolean()   ? "Cancelada"
                                                 : pPagamentos.FieldByName("StsConfir").AsBoolean() ? "Confirmada"
                                                                                                    : "Pendente");
    pPagamentos.Post();
}

// Only reads the current row, without moving the cursor. The button, credit-limit and status text
// columns added for the grid are left out; a new recovery field needs its own assignment here to
// be carried over.
vendas::TArqAutoSaveRece01 FormaPagamento_Rece01(TDataSet& pTabela)
{
    vendas::TArqAutoSaveRece01 p;
    p.NroItem = pTabela.FieldByName("NroItem").AsInteger();
    p.PgtoCodigo = pTabela.FieldByName("PgtoCodigo").AsString();
    p.PgtoDescricao = pTabela.FieldByName("PgtoDescricao").AsString();
    p.lkIdOrder = pTabela.FieldByName("lkIdOrder").AsInteger();
    p.lkTipoDocCodigo = pTabela.FieldByName("lkTipoDocCodigo").AsString();
    p.lkTipoDocDescricao = pTabela.FieldByName("lkTipoDocDescricao").AsString();
    p.lkTipoDocTpDoc = pTabela.FieldByName("lkTipoDocTpDoc").AsString();
    p.lkTipoCartao = pTabela.FieldByName("lkTipoCartao").AsString();
    p.Valor = pTabela.FieldByName("Valor").AsCurrency();
    p.ValorComDesc = pTabela.FieldByName("ValorComDesc").AsCurrency();
    p.ValorCancel = pTabela.FieldByName("ValorCancel").AsCurrency();
    p.QtParcelas = pTabela.FieldByName("QtParcelas").AsInteger();
    p.NSU = pTabela.FieldByName("NSU").AsString();
    p.NrCartao = pTabela.FieldByName("NrCartao").AsString();
    p.Rede = pTabela.FieldByName("Rede").AsString();
    p.CredenciadoraCNPJ = pTabela.FieldByName("CredenciadoraCNPJ").AsString();
    p.StsCancel = pTabela.FieldByName("StsCancel").AsBoolean();
    p.StsConfir = pTabela.FieldByName("StsConfir").AsBoolean();
    p.StsPend = pTabela.FieldByName("StsPend").AsBoolean();
    p.TefCupomCliente = pTabela.FieldByName("TefCupomCliente").AsString();
    p.TefCupomLoja = pTabela.FieldByName("TefCupomLoja").AsString();
    return p;
}

} // namespace fechamento
