// uRelatPedidoDeTransferencia.cpp
#include "estoque/uRelatPedidoDeTransferencia.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"

namespace estoque {

namespace {

std::string Valor2(double v) { return core::FormataFloatCasas(2, v, true); }

// A quantity with the decimals it carries ("2", "1,5").
std::string Quantidade(double v) { return core::FloatParaTexto(v); }

// The company of the main data module's company row, the session's name without it.
std::string Empresa()
{
    // The order of the tests matters: each one stops the next from touching a module that does not
    // exist or a dataset that is closed.
    if (shell::DMMaster && shell::DMMaster->cdsParam01.Active() && !shell::DMMaster->cdsParam01.IsEmpty())
        return shell::DMMaster->cdsParam01.FieldByName("EMPRESA").AsString();
    return shell::vEmpresa;
}

} // namespace

// Builds the layout with empty captions; Carregar supplies the texts, the rows and the sums. The
// print handlers capture this, so the object must outlive any printing of QuickRep1 and must not
// be moved.
TRelatPedidoDeTransferencia::TRelatPedidoDeTransferencia(TComponent* pDono)
{
    // Holds the single header row of the transfer. The bands do not read it: the header is printed
    // from labels that Carregar fills.
    cdsPedido.CriarComCampos({{"PEDIDO", ftString, 10}, {"DATA", ftDate}, {"ORIGEM", ftString, 20},
                              {"DESTINO", ftString, 20}, {"OBS", ftString, 80}, {"PONTUAL", ftString, 20}});
    cdsItensDoPedido.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"CodBarra", ftString, 18},
                                     {"lkProd01_Descr", ftString, 80}, {"Qtdade", ftFloat}, {"PCusto", ftCurrency},
                                     {"Preco", ftCurrency}, {"IDLOTE", ftInteger}, {"LKQTDA01LOTE_NLOTE", ftString, 20},
                                     {"LKQTDA01LOTE_DVAL", ftDateTime}, {"LKQTDA01LOTE_DFAB", ftDateTime}});
    QuickRep1 = new TQuickRep(pDono);
    QuickRep1->Name("RelatPedidoDeTransferencia");
    QuickRep1->ReportTitle("Pedido de transferência");
    QuickRep1->Page().Orientation = poPortrait;
    // The items drive the detail band, one line for each row of cdsItensDoPedido.
    QuickRep1->DataSet(&cdsItensDoPedido);

    const auto banda = [this](TQRBandType tipo, int altura) {
        TQRCustomBand* b = new TQRBand(QuickRep1, tipo);
        b->Parent(QuickRep1);
        b->Height(altura);
        return b;
    };
    const auto rotulo = [this](TQRCustomBand* b, int x, int y, const std::string& texto, int largura,
                               TAlignment a = taLeftJustify) {
        return core::QuickRep_Rotulo(QuickRep1, b, x, y, texto, largura, a);
    };

    // The header of each page, then the transfer once, then the column titles on each page.
    TQRCustomBand* cabecalho = banda(rbPageHeader, 58);
    rotulo(cabecalho, 0, 0, "Pedido de transferência", 710, taCenter);
    QRLblEmpresa = rotulo(cabecalho, 0, 20, "", 500);
    QRLblHora = rotulo(cabecalho, 510, 20, "Hora: ", 200, taRightJustify);
    // The clock is read when the label prints, not when the report is built.
    QRLblHora->OnPrint = [](TObject*, std::string& v) {
        v = "Hora: " + core::Data_TextoComHora(Now());
    };

    TQRCustomBand* titulo = banda(rbTitle, 96);
    rotulo(titulo, 0, 0, "Pedido", 100);
    rotulo(titulo, 110, 0, "Data Transf.", 100);
    rotulo(titulo, 220, 0, "Loja origem", 240);
    rotulo(titulo, 470, 0, "Loja destino", 240);
    QRLblPedido = rotulo(titulo, 0, 18, "", 100);
    QRLblData = rotulo(titulo, 110, 18, "", 100);
    QRLblOrigem = rotulo(titulo, 220, 18, "", 240);
    QRLblDestino = rotulo(titulo, 470, 18, "", 240);
    QRLblObs = rotulo(titulo, 0, 40, "", 710);
    rotulo(titulo, 0, 70, "Relação de produtos", 300);

    TQRCustomBand* colunas = banda(rbColumnHeader, 20);
    const struct {
        int x, largura;
        const char* titulo;
        TAlignment a;
    } titulos[] = {{0, 50, "Código", taLeftJustify},        {52, 34, "Núm.", taLeftJustify},
                   {88, 220, "Descrição", taLeftJustify},   {310, 60, "P. Tranf.", taRightJustify},
                   {374, 70, "Nº lote", taLeftJustify},     {446, 60, "Qtde", taRightJustify},
                   {508, 80, "Total Transf.", taRightJustify}, {592, 118, "Cód.Barra", taLeftJustify}};
    for (const auto& t : titulos) {
        TQRLabel* l = rotulo(colunas, t.x, 2, t.titulo, t.largura, t.a);
        // The two value titles are found by their caption, because Carregar shows or hides them.
        // Whoever changes a caption in the table must change it here too, or the pointer stays
        // unset and Carregar would use it.
        if (std::string(t.titulo) == "P. Tranf.")
            QRLblPrecoTitulo = l;
        else if (std::string(t.titulo) == "Total Transf.")
            QRLblTotalTitulo = l;
    }

    TQRCustomBand* detalhe = banda(rbDetail, 18);
    TDataSet* d = &cdsItensDoPedido;
    core::QuickRep_Campo(QuickRep1, detalhe, d, 0, 50, "CodProd");
    core::QuickRep_Campo(QuickRep1, detalhe, d, 52, 34, "Numero");
    core::QuickRep_Campo(QuickRep1, detalhe, d, 88, 220, "lkProd01_Descr");
    QRDBPreco = core::QuickRep_Campo(QuickRep1, detalhe, d, 310, 60, "Preco", taRightJustify);
    QRDBPreco->OnPrint = [this](TObject*, std::string& v) {
        v = Valor2(cdsItensDoPedido.FieldByName("Preco").AsFloat());
    };
    core::QuickRep_Campo(QuickRep1, detalhe, d, 374, 70, "LKQTDA01LOTE_NLOTE");
    TQRDBText* qt = core::QuickRep_Campo(QuickRep1, detalhe, d, 446, 60, "Qtdade", taRightJustify);
    // Replaces the field's own text, so that the quantity prints with the decimals it has while
    // prices keep two.
    qt->OnPrint = [this](TObject*, std::string& v) {
        v = Quantidade(cdsItensDoPedido.FieldByName("Qtdade").AsFloat());
    };
    QRLblTotalLinha = rotulo(detalhe, 508, 2, "", 80, taRightJustify);
    // Worked out from the current row at print time, as no column stores it: 1.5 at 10.25 is
    // 15.375, and just the printed text is brought to two decimals.
    QRLblTotalLinha->OnPrint = [this](TObject*, std::string& v) {
        v = Valor2(cdsItensDoPedido.FieldByName("Qtdade").AsFloat() * cdsItensDoPedido.FieldByName("Preco").AsFloat());
    };
    core::QuickRep_Campo(QuickRep1, detalhe, d, 592, 118, "CodBarra");

    TQRCustomBand* resumo = banda(rbSummary, 90);
    QRLblSomaQtdade = rotulo(resumo, 446, 4, "", 60, taRightJustify);
    // The sums come ready from Carregar instead of being added up while printing, so printing the
    // report again does not double them.
    QRLblSomaQtdade->OnPrint = [this](TObject*, std::string& v) { v = Quantidade(vSomaQtdade); };
    QRLblSomaTotal = rotulo(resumo, 508, 4, "", 80, taRightJustify);
    QRLblSomaTotal->OnPrint = [this](TObject*, std::string& v) { v = Valor2(vSomaTotal); };
    rotulo(resumo, 60, 50, "________________________________", 250, taCenter);
    rotulo(resumo, 400, 50, "________________________________", 250, taCenter);
    rotulo(resumo, 60, 68, "Recebedor", 250, taCenter);
    rotulo(resumo, 400, 68, "Gerente", 250, taCenter);

    TQRCustomBand* rodape = banda(rbPageFooter, 20);
    QRLabel18 = rotulo(rodape, 0, 2, "Operador: ", 350);
    QRLabel18->OnPrint = [this](TObject* s, std::string& v) { QRLabel18Print2(s, v); };
    QRLabel12 = rotulo(rodape, 360, 2, "Versão: ", 350, taRightJustify);
    QRLabel12->OnPrint = [this](TObject* s, std::string& v) { QRLabel12Print(s, v); };
}

void TRelatPedidoDeTransferencia::QRLabel18Print2(TObject*, std::string& Value)
{
    Value = "Operador: " + shell::vNomeUsr;
}

void TRelatPedidoDeTransferencia::QRLabel12Print(TObject*, std::string& Value) { Value = "Versão: " + shell::vVersao; }

// Copies the header and the items into the report's own datasets, replacing those of an earlier
// call, so the same object can serve several transfers. pItens has to offer the columns read below
// under these names. If it is not active, the report has no items and its sums are 0.
void TRelatPedidoDeTransferencia::Carregar(const TRelatPedidoDeTransferenciaCabecalho& c, TDataSet& pItens,
                                           bool pValores)
{
    cdsPedido.EmptyTable();
    cdsItensDoPedido.EmptyTable();
    cdsPedido.Append();
    cdsPedido.FieldByName("PEDIDO").AsString(c.Pedido);
    // A date of 0 means none: the column stays null here and the label further down is left blank.
    if (c.Data != 0)
        cdsPedido.FieldByName("DATA").AsDateTime(c.Data);
    // Trim removes the joining space when one part is missing: "01" and "CENTRO" give "01 CENTRO",
    // an empty code gives just "CENTRO".
    cdsPedido.FieldByName("ORIGEM").AsString(Trim(c.LojaOrigem + " " + c.NomeOrigem));
    cdsPedido.FieldByName("DESTINO").AsString(Trim(c.LojaDestino + " " + c.NomeDestino));
    cdsPedido.FieldByName("OBS").AsString(c.Obs);
    cdsPedido.FieldByName("PONTUAL").AsString(c.Pontual);
    cdsPedido.Post();

    // Cleared on each call, since the loop adds to them.
    vSomaQtdade = vSomaTotal = 0;
    if (pItens.Active()) {
        // The loop moves the caller's dataset to its end, so the current row is remembered here
        // and restored after the loop.
        const int marca = pItens.GetBookmark();
        for (pItens.First(); !pItens.Eof(); pItens.Next()) {
            // Reads from the current row of pItens. The names differ on the two sides, as with
            // DESCRICAO, which goes into lkProd01_Descr.
            const auto texto = [&pItens](const char* campo) { return pItens.FieldByName(campo).AsString(); };
            cdsItensDoPedido.Append();
            cdsItensDoPedido.FieldByName("CodProd").AsString(texto("CODPROD"));
            cdsItensDoPedido.FieldByName("Numero").AsString(texto("NUMERO"));
            cdsItensDoPedido.FieldByName("lkProd01_Descr").AsString(texto("DESCRICAO"));
            cdsItensDoPedido.FieldByName("CodBarra").AsString(texto("CODBARRA"));
            // Kept in the row, though no band prints the cost.
            cdsItensDoPedido.FieldByName("PCusto").AsFloat(pItens.FieldByName("PCUSTO").AsFloat());
            // The quantity as listed: a fractional quantity is not cut to a whole number.
            const double qt = pItens.FieldByName("Qtdade").AsFloat();
            const double preco = pItens.FieldByName("PRECO").AsFloat();
            cdsItensDoPedido.FieldByName("Qtdade").AsFloat(qt);
            cdsItensDoPedido.FieldByName("Preco").AsFloat(preco);
            // A null is skipped so that an item without a lot keeps null columns, instead of a lot
            // number 0 or a zero date.
            for (const char* campo : {"IDLOTE", "LKQTDA01LOTE_NLOTE", "LKQTDA01LOTE_DVAL", "LKQTDA01LOTE_DFAB"})
                if (!pItens.FieldByName(campo).IsNull())
                    cdsItensDoPedido.FieldByName(campo).Value(pItens.FieldByName(campo).Value());
            cdsItensDoPedido.Post();
            // Two items, 2 at 10 and 1.5 at 4, give a quantity of 3.5 and a total of 26. The
            // products are added unrounded, so the total can differ by cents from the sum of the
            // printed lines.
            vSomaQtdade += qt;
            vSomaTotal += qt * preco;
        }
        pItens.GotoBookmark(marca);
    }
    // Back to the first item, as the appends leave the cursor on the last.
    cdsItensDoPedido.First();

    QRLblEmpresa->Caption(Empresa());
    QRLblPedido->Caption(c.Pedido);
    QRLblData->Caption(c.Data != 0 ? core::Data_Texto(c.Data) : "");
    // The whole names: the row's columns keep only 20 characters.
    QRLblOrigem->Caption(Trim(c.LojaOrigem + " " + c.NomeOrigem));
    QRLblDestino->Caption(Trim(c.LojaDestino + " " + c.NomeDestino));
    QRLblObs->Caption(c.Obs);
    // With pValores false the price, the line total, their titles and the grand total disappear,
    // while the quantities and their sum still print. Enabled is set in both directions, so a
    // later call with true brings them back. The list type is spelled out because labels and a
    // data field are mixed, with just the base class in common.
    for (TQRPrintable* p : std::initializer_list<TQRPrintable*>{QRLblPrecoTitulo, QRDBPreco, QRLblTotalTitulo,
                                                               QRLblTotalLinha, QRLblSomaTotal})
        p->Enabled(pValores);
}

// Shows what the last Carregar prepared, so that call has to come first.
void TRelatPedidoDeTransferencia::Visualizar() { core::QuickRep_VisualizarModal(*QuickRep1); }

} // namespace estoque
