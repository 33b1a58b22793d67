// uFrmProdEnvioaAnalise_RetornoPrint.cpp
#include "estoque/uFrmProdEnvioaAnalise_RetornoPrint.h"
#include "core/bibliotecaCor.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "estoque/uFrmProdEnvioaAnalise_RetornoDados.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uPedi01Cpl.h"
#include "shell/uSessao.h"
#include <cstdio>

namespace estoque {

// Lays out and previews a one-page-style slip for a single analysed return: order data, the item,
// its quantity total, the maker's answer in a coloured box and a signature line. The constructor
// builds the bands and attaches handlers that fetch their text at print time, so it can run before
// there is data. Carregar then copies the current order and item rows into two in-memory tables,
// and Visualizar shows the report. The answer code picks the colour of the box: green for
// repaired, dark red for not repaired, olive for credit and black for anything else.
TColor AnaliseRetornoPrint_Cor(const std::string& pResposta)
{
    if (pResposta == cAnaliseReparado)
        return TColor(0x008000);
    if (pResposta == cAnaliseSemReparo)
        return TColor(0x000080);
    if (pResposta == cAnaliseCredito)
        return TColor(0x008080);
    return TColor(0x000000);
}

namespace {

void CopiarLinhaDaImpressao(TDataSet& pOrigem, TClientDataSet& pDestino)
{
    // The earlier contents go first, so loading again replaces the row. An empty source leaves the
    // table empty.
    pDestino.EmptyTable();
    if (pOrigem.IsEmpty())
        return;
    pDestino.Append();
    // Only the source's current row is copied, matched by field name and not by position. A
    // destination field that the source lacks stays unset, and extra source fields are ignored.
    for (int i = 0; i < pDestino.FieldCount(); ++i)
        if (TField* o = pOrigem.FindField(pDestino.Fields(i).FieldName()))
            pDestino.Fields(i).Value(o->Value());
    pDestino.Post();
}

std::string TextoDaImpressao(TDataSet& d, const char* campo) { return Trim(d.FieldByName(campo).AsString()); }

} // namespace

TFrmProdEnvioaAnalise_RetornoPrint::TFrmProdEnvioaAnalise_RetornoPrint(TComponent* pDono)
{
    // These names are the link to the source datasets and to the labels below. Renaming one here
    // alone would leave its value uncopied and break the lookup at print time.
    cdsPedi01Enivio.CriarComCampos({{"Pedido", ftString, 10}, {"Data", ftDate}, {"CodForn", ftString, 6},
                                    {"lkClie01Nome", ftString, 80}, {"lkClie01CpfCnpj", ftString, 20},
                                    {"lkClie01Tele", ftString, 20}, {"Bruto", ftCurrency},
                                    {"lkRespValor", ftString, 999}, {"Obs", ftString, 800}});
    cdsMovi01.CriarComCampos({{"Pedido", ftString, 10}, {"lkCodigo", ftString, 8}, {"lkProd01Descr", ftString, 200},
                              {"lkProd01Refe", ftString, 30}, {"lkProd01CorNome", ftString, 60},
                              {"Qtdade", ftFloat}});
    QuickRep1 = new TQuickRep(pDono);
    QuickRep1->Name("FrmProdEnvioaAnalise_RetornoPrint");
    QuickRep1->ReportTitle("Retorno do produto enviado para análise");
    QuickRep1->Page().Orientation = poPortrait;
    // The detail band repeats for each row of this table, which holds at most one row after
    // Carregar.
    QuickRep1->DataSet(&cdsMovi01);
    // Gives each band its parent and height; the labels placed later use positions relative to
    // their band.
    const auto banda = [this](TQRCustomBand* b, int altura) {
        b->Parent(QuickRep1);
        b->Height(altura);
        return b;
    };
    // The page header repeats on each page, the title band prints once before the items, and the
    // summary once after them.
    TQRCustomBand* cabecalho = banda(new TQRBand(QuickRep1, rbPageHeader), 80);
    TQRCustomBand* pedido = banda(new TQRBand(QuickRep1, rbTitle), 118);
    TQRCustomBand* detalhe = banda(new TQRBand(QuickRep1, rbDetail), 18);
    TQRCustomBand* rodape = banda(new TQRBand(QuickRep1, rbSummary), 130);

    QRLblCabecalho = core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 0, "", 540);
    // The text is cleared first, so without the data module the header prints blank.
    QRLblCabecalho->OnPrint = [](TObject*, std::string& v) {
        v.clear();
        if (shell::DMMaster)
            shell::DMMaster->QuickRepCabecalho_DadosFilial(shell::vCfg_LOJA, true, v, false);
    };
    auto* folha = core::QuickRep_Rotulo(QuickRep1, cabecalho, 560, 0, "Folha: ", 150);
    folha->OnPrint = [this](TObject*, std::string& v) { v = "Folha: " + std::to_string(QuickRep1->PageCount()); };
    auto* data = core::QuickRep_Rotulo(QuickRep1, cabecalho, 560, 18, "Data: ", 150);
    data->OnPrint = [](TObject*, std::string& v) { v = "Data: " + core::Data_Texto(Now()); };
    auto* hora = core::QuickRep_Rotulo(QuickRep1, cabecalho, 560, 36, "Hora: ", 150);
    hora->OnPrint = [](TObject*, std::string& v) {
        const THoraPartes h = DecodeTime(Now());
        char texto[16];
        // Each part is padded to two digits, so five past nine and three seconds prints as
        // 09:05:03.
        std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
        v = std::string("Hora: ") + texto;
    };
    core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 58, "Retorno do produto enviado para análise", 710, taCenter);

    auto* operador = core::QuickRep_Rotulo(QuickRep1, pedido, 0, 2, "Operador: ", 400);
    operador->OnPrint = [](TObject*, std::string& v) { v = "Operador: " + shell::vNomeUsr; };
    // Position, width, title and field of each label in the order block. A new line of data needs
    // an entry here and a field of that name in cdsPedi01Enivio.
    const struct {
        int x, y, largura;
        const char *titulo, *campo;
    } campos[] = {{0, 22, 200, "Pedido", "Pedido"},          {200, 22, 150, "Data", "Data"},
                  {0, 40, 450, "Cliente", "lkClie01Nome"},   {450, 40, 260, "CPF/CNPJ", "lkClie01CpfCnpj"},
                  {0, 58, 300, "Telefone", "lkClie01Tele"},  {450, 58, 260, "Valor", "Bruto"},
                  {0, 76, 710, "Observação", "Obs"}};
    for (const auto& c : campos) {
        auto* l = core::QuickRep_Rotulo(QuickRep1, pedido, c.x, c.y, c.titulo, c.largura);
        // Title and field name are copied into the handler because it runs after the constructor
        // has ended, when this table no longer exists.
        const std::string titulo = c.titulo, campo = c.campo;
        l->OnPrint = [this, titulo, campo](TObject*, std::string& v) {
            TField& f = cdsPedi01Enivio.FieldByName(campo);
            std::string valor = Trim(f.AsString());
            // A null date prints as blank after the title and not as the zero date. The amount is
            // formatted with two decimals; the other fields print as trimmed text.
            if (campo == "Data")
                valor = f.IsNull() ? "" : core::Data_Texto(f.AsDateTime());
            else if (campo == "Bruto")
                valor = f.AsCurrency().Formatar(2);
            v = titulo + ": " + valor;
        };
    }
    // One entry gives both the heading and the detail field their place, so they stay aligned.
    // Each column starts 4 units after the previous one ends (74 + 330 = 404, next at 408), and
    // the last ends at 710.
    const struct {
        int x, largura;
        const char *titulo, *campo;
        TAlignment alinhamento;
    } colunas[] = {{0, 70, "Código", "lkCodigo", taLeftJustify},
                   {74, 330, "Descrição", "lkProd01Descr", taLeftJustify},
                   {408, 130, "Referência", "lkProd01Refe", taLeftJustify},
                   {542, 110, "Cor", "lkProd01CorNome", taLeftJustify},
                   {656, 54, "Qt.", "Qtdade", taRightJustify}};
    for (const auto& c : colunas) {
        core::QuickRep_Rotulo(QuickRep1, pedido, c.x, 98, c.titulo, c.largura, c.alinhamento);
        core::QuickRep_Campo(QuickRep1, detalhe, &cdsMovi01, c.x, c.largura, c.campo, c.alinhamento);
    }
    core::QuickRep_Rotulo(QuickRep1, rodape, 560, 4, "Total", 90);
    QRLblTotal = core::QuickRep_Rotulo(QuickRep1, rodape, 656, 4, "", 54, taRightJustify);
    // The total is added up by walking the item table, which leaves it at its end. That suits the
    // summary band, which prints after the detail rows.
    QRLblTotal->OnPrint = [this](TObject*, std::string& v) {
        double total = 0;
        for (cdsMovi01.First(); !cdsMovi01.Eof(); cdsMovi01.Next())
            total += cdsMovi01.FieldByName("Qtdade").AsFloat();
        v = core::FloatParaTexto(total);
    };
    QRShpResposta = new TQRShape(QuickRep1);
    QRShpResposta->Parent(rodape);
    QRShpResposta->SetBounds(0, 30, 220, 30);
    // The label is inset by 6 on either side of the 220-wide box (6 + 208 + 6), so the centred
    // text sits in the middle of it.
    QRLblResposta = core::QuickRep_Rotulo(QuickRep1, rodape, 6, 37, "", 208, taCenter);
    // Prints the wording for the answer code, read from the loaded order row.
    QRLblResposta->OnPrint = [this](TObject*, std::string& v) {
        v = shell::Pedi01Cpl_TrocaStatusToStr(TextoDaImpressao(cdsPedi01Enivio, "lkRespValor"));
    };
    // The colours are set just before the band prints because the answer is unknown when the
    // constructor runs. Text and outline take the full colour, the filling a lightened one.
    rodape->BeforePrint = [this](TQRCustomBand*, bool&) {
        const TColor cor = AnaliseRetornoPrint_Cor(TextoDaImpressao(cdsPedi01Enivio, "lkRespValor"));
        QRLblResposta->Font().Color(cor);
        QRShpResposta->Pen().Color(cor);
        QRShpResposta->Brush().Color(core::Cor_Clareia(cor, 220));
    };
    auto* linha = new TQRShape(QuickRep1);
    linha->Parent(rodape);
    linha->Shape(qrsHorLine);
    linha->SetBounds(360, 100, 300, 2);
    core::QuickRep_Rotulo(QuickRep1, rodape, 360, 106, "Assinatura", 300, taCenter);
}

// Has to run before Visualizar. Both datasets must stand on the rows to print, since just their
// current rows are taken.
void TFrmProdEnvioaAnalise_RetornoPrint::Carregar(TDataSet& pPedido, TDataSet& pItem)
{
    CopiarLinhaDaImpressao(pPedido, cdsPedi01Enivio);
    CopiarLinhaDaImpressao(pItem, cdsMovi01);
    cdsMovi01.First();
}

void TFrmProdEnvioaAnalise_RetornoPrint::Visualizar() { core::QuickRep_VisualizarModal(*QuickRep1); }

} // namespace estoque
