// uRelatFechaValores.cpp
#include "financeiro/uRelatFechaValores.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"

namespace financeiro {

TRelatFechaValores* RelatFechaValores = nullptr;

std::vector<TRelatFechaValoresLinha> RelatFechaValores_Linhas(const std::vector<TFechaValoresLinha>& pGrade)
{
    std::vector<TRelatFechaValoresLinha> r;
    for (const auto& g : pGrade) {
        TRelatFechaValoresLinha l;
        l.CodigoDoc = g.CODG_FORMA;
        l.DescricaoDoc = g.DOCUMENTO;
        l.VlOperador = g.VlrDigCaixa;
        l.VlrVenda = g.VlrDiaFundoDeCaixa + g.VlrDiaValor + g.VlrDiaSuprimento -
                     (g.VlrDiaSangria + g.VlrDiaFundoDeCaixaTransp);
        l.VlrDifOperadorVenda = g.VlrDifCaixa;
        l.FundoDeCaixa = g.VlrDiaFundoDeCaixa;
        l.FundoDeCaixaTransp = g.VlrDiaFundoDeCaixaTransp;
        l.VlrDiaSangria = g.VlrDiaSangria;
        l.VlrDiaSuprimento = g.VlrDiaSuprimento;
        l.Frete = g.VlrDiaFrete;
        l.Despesas = g.VlrDiaDespesas;
        l.Vales = g.VlrDiaVales;
        l.Deposito = g.VlrDiaDeposito;
        r.push_back(l);
    }
    return r;
}

// ---------------------------------------------------------------- the compact receipt

TRelatFechaValoresLarguras RelatFechaValores_LargurasDaEstacao(TForm* pForm)
{
    TRelatFechaValoresLarguras l;
    l.Normal = fiscal::NFCePrint_Colunas(pForm, 48);
    l.Condensado = fiscal::NFCePrint_ColunasCondensado(pForm, 48);
    l.Expandido = fiscal::NFCePrint_ColunasExpandido(pForm, 48);
    l.Windows = !fiscal::NFCePrint_ImpressoraWindows().empty();
    l.Ecf = shell::vCfg_POSSUI_IF == "S";
    return l;
}

namespace {

std::string RelValor(Currency v)
{
    return core::FormataCurrCasas(2, v, true);
}

// The loss of a column for an excess: 4, 3, 2 or 1 from the thresholds given.
int RelPerda(int pExcesso, int pMinimo)
{
    return pExcesso >= 12 ? 4 : pExcesso >= 9 ? 3 : pExcesso >= 6 ? 2 : pExcesso >= pMinimo ? 1 : 0;
}

} // namespace

std::vector<std::string> RelatFechaValores_Compacto(TForm* pForm, const TRelatFechaValoresDados& d,
                                                    const TRelatFechaValoresLarguras& w)
{
    const int N = w.Normal, C = w.Condensado, E = w.Expandido;
    const bool W = w.Windows;
    const std::string separador = fiscal::ImpTexto_Tracejado(N);
    std::vector<std::string> l;
    // Lines of the blocks: plain on a printer of the system, else condensed; titles bold.
    const auto bloco = [&](const std::string& t, bool negrito) {
        std::string s = negrito ? fiscal::ImpTexto_Negrito(t) : t;
        l.push_back(W ? s : fiscal::ImpTexto_Condensado(s));
    };

    // header
    const std::string titulo = E >= 33 ? "Relatório para batimento de caixa"
                               : E >= 31 ? "Relatório p/ batimento de caixa"
                                         : "Rel.p/batimento de caixa";
    const TDataPartes p = DecodeDate(d.Data);
    char dia[32];
    std::snprintf(dia, sizeof dia, "Dia : %02d/%02d/%04d", p.dia, p.mes, p.ano);
    if (!w.Ecf) {
        std::string cabecalho;
        fiscal::ImpTexto_Cabecalho(pForm, shell::vCfg_LOJA, titulo, cabecalho, false, false, N, dia);
        l.push_back(cabecalho);
    } else {
        l.push_back(fiscal::ImpTexto_Centralizar(titulo + " " + dia, N));
        l.push_back("");
    }
    l.push_back(fiscal::ImpTexto_Centralizar("Referente ao caixa:" + d.Caixa, N));
    l.push_back(fiscal::ImpTexto_Centralizar("Loja : " + d.Loja, N));

    // the documents
    int c[4] = {20, 14, 14, 14};
    if (W)
        c[0] = 16, c[1] = c[2] = c[3] = 8;
    while (c[0] + c[1] + c[2] + c[3] > C && c[0] > 1) {
        const int excesso = c[0] + c[1] + c[2] + c[3] - C;
        for (int i = 1; i < 4; ++i)
            if (c[i] > 10)
                c[i] -= RelPerda(excesso, 3);
        if (c[0] + c[1] + c[2] + c[3] > C)
            --c[0];
    }
    const auto valor = [](Currency v, int largura) { return core::CompletaEspacosEsquerda(" " + RelValor(v), largura); };
    const auto titulo4 = [&](const char* a, const char* b, const char* x, const char* y) {
        return core::CompletaEspacosDireita(a, c[0]) + core::CompletaEspacosEsquerda(b, c[1]) +
               core::CompletaEspacosEsquerda(x, c[2]) + core::CompletaEspacosEsquerda(y, c[3]);
    };
    bloco(separador, false);
    bloco(W ? titulo4("Documento", "D.Caixa", "Vl.dia", "Dif.") : titulo4("Documento", "Dig. Caixa", "Valor dia", "Diferença"),
          true);
    bloco(separador, false);
    Currency tCaixa, tDia, tDif, fundo, reserva, sangria, suprimento, frete, despesas, vales, deposito;
    for (const auto& r : d.Linhas) {
        const Currency z;
        if (r.VlOperador == z && r.VlrVenda == z && r.FundoDeCaixa == z && r.FundoDeCaixaTransp == z &&
            r.Frete == z && r.Despesas == z && r.Vales == z && r.Deposito == z)
            continue;
        const Currency vDia = r.VlrVenda - r.Despesas - r.Vales - r.Deposito;
        bloco(core::CompletaEspacosDireita(r.DescricaoDoc, c[0]) + valor(r.VlOperador, c[1]) + valor(vDia, c[2]) +
                  valor(r.VlrDifOperadorVenda, c[3]),
              false);
        tCaixa += r.VlOperador;
        tDia += vDia;
        tDif += r.VlrDifOperadorVenda;
        fundo += r.FundoDeCaixa;
        reserva += r.FundoDeCaixaTransp;
        sangria += r.VlrDiaSangria;
        suprimento += r.VlrDiaSuprimento;
        frete += r.Frete;
        despesas += r.Despesas;
        vales += r.Vales;
        deposito += r.Deposito;
    }
    bloco(core::CompletaEspacosDireita("Total", c[0]) + valor(tCaixa, c[1]) + valor(tDia, c[2]) + valor(tDif, c[3]),
          true);

    // the summary blocks
    int s[3] = {17, 22, 23};
    if (W)
        s[0] = 14, s[1] = 13, s[2] = 13;
    const int minimos[3] = {11, 13, 14};
    while (s[0] + s[1] + s[2] > C) {
        bool mudou = false;
        for (int i = 0; i < 3; ++i) {
            const int excesso = s[0] + s[1] + s[2] - C;
            if (s[i] > minimos[i] && excesso > 0) {
                s[i] -= RelPerda(excesso, 1);
                mudou = true;
            }
        }
        if (!mudou)
            break;
    }
    const auto linha3 = [&](const std::string& a, const std::string& b, const std::string& x, bool negrito) {
        bloco(core::CompletaEspacosEsquerda(a, s[0]) + core::CompletaEspacosEsquerda(b, s[1]) +
                  core::CompletaEspacosEsquerda(x, s[2]),
              negrito);
    };
    const Currency z;
    bool impresso = false;
    const auto antes = [&] {
        if (impresso)
            bloco("", false);
        impresso = true;
    };
    if (fundo != z || reserva != z || sangria != z || suprimento != z || frete != z || despesas != z || vales != z ||
        deposito != z) {
        bloco("", false);
        bloco(separador, false);
        if (fundo != z || reserva != z || frete != z) {
            antes();
            if (W) {
                linha3("(+)Fundo de", "(-)Reserva", "(+)Frete/", true);
                linha3("caixa", "amanhã", "Out. desp.", true);
            } else if (C >= 62) {
                linha3("(+)Fundo de caixa", "(-)Reserva p/amanhã", "(+)Frete/Outras desp.", true);
            } else if (C >= 58) {
                linha3("(+)Fundo de", "(-)Reserva", "(+)Frete/Outras", true);
                linha3("caixa", "amanhã", "desp.", true);
            } else {
                linha3("(+)Fundo de", "(-)Reserva", "(+)Frete/", true);
                linha3("caixa", "amanhã", "Outras desp.", true);
            }
            linha3(RelValor(fundo), RelValor(reserva), RelValor(frete), false);
        }
        if (sangria != z || suprimento != z) {
            antes();
            linha3("(+)Suprimento", "(-)Sangria", "Total", true);
            linha3(RelValor(suprimento), RelValor(sangria), RelValor(tDia + sangria - suprimento), false);
        }
        if (despesas != z || vales != z || deposito != z) {
            antes();
            linha3("(-)Despesas", "(-)Vales", "(-)Deposito", true);
            linha3(RelValor(despesas), RelValor(vales), RelValor(deposito), false);
        }
    }
    if (d.vVendasCanceladasQt != 0 || d.vVendasDesconto != z) {
        antes();
        linha3("Qt.Vnd.Cancel", "Descontos", "", true);
        linha3(core::FormataCurrCasas(0, Currency::DeDouble(d.vVendasCanceladasQt), true), RelValor(d.vVendasDesconto),
               "", false);
    }

    // footer
    l.push_back(" ");
    l.push_back(fiscal::ImpTexto_Centralizar("______________________", N));
    l.push_back(fiscal::ImpTexto_Centralizar("      Assinatura      ", N));
    l.push_back(" ");
    if (!d.FechadoPor.empty())
        l.push_back(d.FechadoPor);
    l.push_back(fiscal::ImpTexto_Rodape(N, true));
    return l;
}

// ---------------------------------------------------------------- the report form

namespace {

TQRLabel* RelRotulo(TQRCustomBand* pBanda, int pEsquerda, int pTopo, const std::string& pTexto, bool pNegrito = false)
{
    auto* l = new TQRLabel(pBanda);
    l->Parent(pBanda);
    l->Left(pEsquerda);
    l->Top(pTopo);
    l->Caption(pTexto);
    if (pNegrito)
        l->Font().Style(fsBold);
    return l;
}

TQRDBText* RelCampo(TQRCustomBand* pBanda, TDataSet* pDados, int pEsquerda, int pLargura, const char* pCampo)
{
    auto* t = new TQRDBText(pBanda);
    t->Parent(pBanda);
    t->DataSet(pDados);
    t->DataField(pCampo);
    t->AutoSize(false);
    t->SetBounds(pEsquerda, 2, pLargura, 16);
    t->Alignment(taRightJustify);
    return t;
}

} // namespace

TRelatFechaValores::TRelatFechaValores(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatFechaValores");
    Caption("Relatório para batimento de caixa");
    vtFechaValores.Name("vtFechaValores");
    vtFechaValores.CriarComCampos({{"CodigoDoc", ftString, 10},
                                   {"DescricaoDoc", ftString, 30},
                                   {"VlOperador", ftCurrency},
                                   {"VlrVenda", ftCurrency},
                                   {"VlrDifOperadorVenda", ftCurrency},
                                   {"FundoDeCaixa", ftCurrency},
                                   {"FundoDeCaixaTransp", ftCurrency},
                                   {"VlrDiaSangria", ftCurrency},
                                   {"VlrDiaSuprimento", ftCurrency},
                                   {"Frete", ftCurrency},
                                   {"Despesas", ftCurrency},
                                   {"Vales", ftCurrency},
                                   {"Deposito", ftCurrency}});
    for (const char* f : {"VlOperador", "VlrVenda", "VlrDifOperadorVenda", "Despesas", "Vales", "Deposito"})
        vtFechaValores.FieldByName(f).DisplayFormat(",0.00");

    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->DataSet(&vtFechaValores);
    // US Letter, portrait.
    QuickRep1->Page().Width = 215.9;
    QuickRep1->Page().Length = 279.4;
    QuickRep1->Page().Orientation = poPortrait;
    QuickRep1->ReportTitle("Relatório para batimento de caixa");

    auto* cabecalho = new TQRBand(QuickRep1, rbPageHeader);
    cabecalho->Parent(QuickRep1);
    cabecalho->Height(130);
    auto* data = RelRotulo(cabecalho, 0, 0, "");
    data->OnPrint = [](TObject*, std::string& v) { v = "Data: " + core::Data_Texto(Date()); };
    auto* pagina = RelRotulo(cabecalho, 640, 0, "");
    pagina->OnPrint = [this](TObject*, std::string& v) { v = "Pág: " + IntToStr(m_pagina); };
    cabecalho->BeforePrint = [this](TQRCustomBand*, bool&) { ++m_pagina; };
    QuickRep1->BeforePrint = [this](TQuickRep*, bool&) { m_pagina = 0; };
    auto* hora = RelRotulo(cabecalho, 0, 16, "");
    hora->OnPrint = [](TObject*, std::string& v) { v = "Hora: " + core::Data_TextoComHora(Now()).substr(11); };
    qrLblTitulo = RelRotulo(cabecalho, 180, 34, "Relatório para batimento de caixa", true);
    qrLblLoja = RelRotulo(cabecalho, 0, 54, " LOJA : ");
    qrLblCaixa = RelRotulo(cabecalho, 0, 70, " REFERENTE AO CAIXA :");
    const struct { int x; const char* t; } titulos[] = {{0, "Documento"},  {190, "Digitação de\rCaixa"},
                                                       {290, "Valor do\rdia"}, {390, "Despesas"},
                                                       {480, "Vales"},     {560, "Deposito"},
                                                       {650, "Diferença"}};
    for (const auto& t : titulos)
        RelRotulo(cabecalho, t.x, 90, t.t, true);

    auto* detalhe = new TQRBand(QuickRep1, rbDetail);
    detalhe->Parent(QuickRep1);
    detalhe->Height(20);
    auto* doc = new TQRDBText(detalhe);
    doc->Parent(detalhe);
    doc->DataSet(&vtFechaValores);
    doc->DataField("DescricaoDoc");
    doc->Top(2);
    RelCampo(detalhe, &vtFechaValores, 170, 90, "VlOperador");
    RelCampo(detalhe, &vtFechaValores, 270, 90, "VlrVenda");
    // Expenses and advances only when above 0; deposits always.
    for (const char* f : {"Despesas", "Vales"}) {
        auto* t = RelCampo(detalhe, &vtFechaValores, f[0] == 'D' ? 370 : 450, 80, f);
        const std::string campo = f;
        t->OnPrint = [this, campo](TObject*, std::string& v) {
            if (vtFechaValores.FieldByName(campo).AsCurrency() <= Currency())
                v.clear();
        };
    }
    RelCampo(detalhe, &vtFechaValores, 530, 80, "Deposito");
    QRDBText5 = RelCampo(detalhe, &vtFechaValores, 620, 90, "VlrDifOperadorVenda");
    QRDBText5->Name("QRDBText5");

    auto* resumo = new TQRBand(QuickRep1, rbSummary);
    resumo->Parent(QuickRep1);
    resumo->Height(150);
    RelRotulo(resumo, 0, 4, "TOTAIS:", true);
    const auto total = [&](int x, const char* campo) {
        auto* e = new TQRExpr(resumo);
        e->Parent(resumo);
        e->Expression(std::string("sum(vtFechaValores.") + campo + ")");
        e->AutoSize(false);
        e->SetBounds(x, 4, 90, 16);
        e->Alignment(taRightJustify);
        e->Font().Style(fsBold);
        const std::string c = campo;
        e->OnPrint = [this, c](TObject*, std::string& v) { v = RelValor(Soma(c.c_str())); };
        return e;
    };
    total(170, "VlOperador");
    total(270, "VlrVenda");
    QRExpr3 = total(620, "VlrDifOperadorVenda");
    QRExpr3->Name("QRExpr3");
    const auto somaRotulo = [&](int x, int y, const char* titulo, const char* campo) {
        RelRotulo(resumo, x, y, titulo, true);
        auto* v = RelRotulo(resumo, x + 130, y, "");
        const std::string c = campo;
        v->OnPrint = [this, c](TObject*, std::string& s) { s = RelValor(Soma(c.c_str())); };
    };
    somaRotulo(0, 30, "Fundo de caixa", "FundoDeCaixa");
    somaRotulo(250, 30, "Reserva p/ amanhã", "FundoDeCaixaTransp");
    somaRotulo(500, 30, "Frete: ", "Frete");
    somaRotulo(0, 50, "(-)Sangria", "VlrDiaSangria");
    somaRotulo(250, 50, "(+)Suprimento", "VlrDiaSuprimento");
    auto* moldura = new TQRShape(resumo);
    moldura->Parent(resumo);
    moldura->SetBounds(200, 80, 320, 60);
    QRLblAssinatua = RelRotulo(resumo, 200, 120, "Assinatura do ");
    QRLblAssinatua->AutoSize(false);
    QRLblAssinatua->Width(320);
    QRLblAssinatua->Alignment(taCenter);

    auto* filho = new TQRBand(QuickRep1, rbSummary);
    filho->Parent(QuickRep1);
    filho->Height(24);
    qrLblOperador = RelRotulo(filho, 0, 4, "");
    qrLblOperadorQueFechou = RelRotulo(filho, 420, 4, "");
    qrLblOperadorQueFechou->Font().Style(fsItalic);

    QRCompositeFechaValores = new TQRCompositeReport(this);
    QRCompositeFechaValores->Name("QRCompositeFechaValores");
    QRCompositeFechaValores->PrinterSettings().Copies = 1;
    QRCompositeFechaValores->OnAddReports = [this](TObject*) { QRCompositeFechaValores->Reports().Add(QuickRep1); };
}

TRelatFechaValores::~TRelatFechaValores()
{
    if (RelatFechaValores == this)
        RelatFechaValores = nullptr;
}

Currency TRelatFechaValores::Soma(const char* pCampo)
{
    Currency s;
    for (const auto& l : m_dados.Linhas) {
        const std::string c = pCampo;
        s += c == "VlOperador"            ? l.VlOperador
             : c == "VlrVenda"            ? l.VlrVenda
             : c == "VlrDifOperadorVenda" ? l.VlrDifOperadorVenda
             : c == "FundoDeCaixa"        ? l.FundoDeCaixa
             : c == "FundoDeCaixaTransp"  ? l.FundoDeCaixaTransp
             : c == "VlrDiaSangria"       ? l.VlrDiaSangria
             : c == "VlrDiaSuprimento"    ? l.VlrDiaSuprimento
             : c == "Frete"               ? l.Frete
                                          : Currency();
    }
    return s;
}

void TRelatFechaValores::Preencher(const TRelatFechaValoresDados& pDados)
{
    m_dados = pDados;
    vtFechaValores.EmptyDataSet();
    for (const auto& l : pDados.Linhas) {
        vtFechaValores.Append();
        vtFechaValores.FieldByName("CodigoDoc").AsString(l.CodigoDoc);
        vtFechaValores.FieldByName("DescricaoDoc").AsString(l.DescricaoDoc);
        const std::pair<const char*, Currency> valores[] = {
            {"VlOperador", l.VlOperador},       {"VlrVenda", l.VlrVenda},
            {"VlrDifOperadorVenda", l.VlrDifOperadorVenda}, {"FundoDeCaixa", l.FundoDeCaixa},
            {"FundoDeCaixaTransp", l.FundoDeCaixaTransp}, {"VlrDiaSangria", l.VlrDiaSangria},
            {"VlrDiaSuprimento", l.VlrDiaSuprimento}, {"Frete", l.Frete},
            {"Despesas", l.Despesas},           {"Vales", l.Vales},
            {"Deposito", l.Deposito}};
        for (const auto& [campo, v] : valores)
            vtFechaValores.FieldByName(campo).AsCurrency(v);
        vtFechaValores.Post();
    }
    vtFechaValores.First();
    qrLblTitulo->Caption("Relatório para batimento de caixa - Dia : " + pDados.DiaTexto);
    qrLblLoja->Caption(" LOJA : " + pDados.Loja);
    qrLblCaixa->Caption(" REFERENTE AO CAIXA :" + pDados.Caixa);
    qrLblOperadorQueFechou->Caption(pDados.FechadoPor);
    QRLblAssinatua->Caption("Assinatura do " + pDados.Caixa);
    qrLblOperador->Caption("Operador: " + shell::vNomeUsr);
    QRDBText5->DataField("VlrDifOperadorVenda");
    QRExpr3->Expression("sum(vtFechaValores.VlrDifOperadorVenda)");
    vVendasCanceladasQt = pDados.vVendasCanceladasQt;
    vVendasDesconto = pDados.vVendasDesconto;
}

bool TRelatFechaValores::RelImpCompacto(TForm* pChamadoPeloForm)
{
    const bool recibo = shell::vCfg_POSSUI_IF == "N" && shell::vCfg_NFePrint_Drive != 0;
    const bool ecf = shell::vCfg_POSSUI_IF == "S";
    if (!vAcessoCaixa || (!recibo && !ecf))
        return true;
    if (shell::vPar_FechamentoCaixaPorValoresCaixa_NaoImprimirResumido)
        return true;
    const std::vector<std::string> linhas =
        RelatFechaValores_Compacto(pChamadoPeloForm, m_dados, RelatFechaValores_LargurasDaEstacao(pChamadoPeloForm));
    if (ecf)
        return fiscal::Ecf_RelatorioGerencialImprimir(pChamadoPeloForm, linhas, 1);
    do {
        if (!fiscal::NFCePrint_Imprimir(pChamadoPeloForm, shell::vCfg_LOJA, linhas, 3, false, 1))
            return false;
    } while (!core::Msg_ConfirmacaoImpresso(pChamadoPeloForm, "Foi impresso comprovante?", core::cCaixaMedia));
    return true;
}

void TRelatFechaValores::Visualizar()
{
    vtFechaValores.First();
    core::QuickRep_VisualizarComposto(*QRCompositeFechaValores, *QuickRep1);
}

} // namespace financeiro
