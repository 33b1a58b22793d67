// uFrmFecharEncomendasJux_Relatorio.cpp
#include "encomendas/uFrmFecharEncomendasJux_Relatorio.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaImagem.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/uBibliotecaImagens.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uSessao.h"
#include <QByteArray>
#include <QImage>
#include <algorithm>

namespace encomendas {

// Set while the report form exists. ImprimeRelatorio creates the form through this pointer, fills
// it with Carregar, previews it and clears the pointer on the way out, so a print starts with a
// form of its own.
TFrmFecharEncomendasJux_Relatorio* FrmFecharEncomendasJux_Relatorio = nullptr;

namespace {

// Step between header rows: row n sits at 2 + n * 21, so the client row is at 23 and the
// observation row at 44.
constexpr int cLinha = 21;         // header rows
constexpr int cLinhaTotal = 17;    // totals rows
constexpr int cFotoLargura = 50;   // the photo column
constexpr int cFotoAltura = 45;    // an item band with a picture
// Covers the caption strip of 20, the picture of 40 below it and 2 of margin; the item band's
// handler relies on the same 20 when it places the texts.
constexpr int cAlturaAmbiente = 62; // the item band as designed, environment caption above the texts

std::string ValorA4(Currency v) { return core::FormataCurrCasas(2, v, true); }

void CourierA4(TQRPrintable* c, int pTamanho = 8, bool pNegrito = false)
{
    c->Font().Name("Courier New");
    c->Font().Size(pTamanho);
    c->Font().Style(pNegrito ? TFontStyles(fsBold) : TFontStyles());
}

// Callers pass width 0 for labels that need no fixed column; right-aligned and centred ones give a
// width, because the alignment needs an area to work in.
TQRLabel* RotuloA4(TComponent* pDono, TQRCustomBand* pBanda, int pX, int pY, const std::string& pTexto,
                 int pLargura = 0, TAlignment pAlinhamento = taLeftJustify, bool pNegrito = false)
{
    TQRLabel* l = core::QuickRep_Rotulo(pDono, pBanda, pX, pY, pTexto, pLargura, pAlinhamento);
    CourierA4(l, 8, pNegrito);
    return l;
}

// The width of 700 is only a starting value. The bands' BeforePrint handlers pass the line to
// QuickRep_ShapeLarguraDaBanda when the band's real size is known.
TQRShape* PontilhadoA4(TComponent* pDono, TQRCustomBand* pBanda, int pY)
{
    auto* s = new TQRShape(pDono);
    s->Parent(pBanda);
    s->Shape(qrsHorLine);
    s->Pen().Style(psDot);
    s->SetBounds(0, pY, 700, 2);
    return s;
}

TQRBand* BandaA4(TQuickRep* pRel, TQRBandType pTipo, int pAltura)
{
    // made inside the report, the band is its own
    auto* b = new TQRBand(pRel, pTipo);
    b->Height(pAltura);
    return b;
}

} // namespace

// Builds the whole layout once, with empty texts; the data comes later through Carregar. The
// Montar calls follow the order of the printed page: two title bands, the column header, the item
// band and then four summary bands. Those summary bands share one type, so their order of creation
// is the only thing here that puts totals before installments and installments before signatures.
TFrmFecharEncomendasJux_Relatorio::TFrmFecharEncomendasJux_Relatorio(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFecharEncomendasJux_Relatorio");
    CdsMovi01.Name("CdsMovi01");
    // The table drives the report's row loop and Indice links each row to its entry in
    // Dados.Itens. The printed values are read from that entry, not from the other fields.
    CdsMovi01.CriarComCampos({{"Indice", ftInteger}, {"Ambiente", ftString, 40}, {"Pedido", ftString, 10},
                              {"CodProd", ftString, 5}, {"Numero", ftString, 3}});
    CdsMovi01.Open();

    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->ReportTitle("ORÇAMENTO");
    // Letter, portrait, 10 mm margins.
    QuickRep1->Page().Width = 215.9;
    QuickRep1->Page().Length = 279.4;
    QuickRep1->Page().Orientation = poPortrait;
    QuickRep1->DataSet(&CdsMovi01);
    MontarCabecalho();
    MontarItens();
    MontarTotais();
    MontarParcelasEAssinaturas();
}

// The pointer is cleared only when it still refers to this instance, so destroying a form that was
// already let go cannot wipe the pointer to a newer one.
TFrmFecharEncomendasJux_Relatorio::~TFrmFecharEncomendasJux_Relatorio()
{
    if (FrmFecharEncomendasJux_Relatorio == this)
        FrmFecharEncomendasJux_Relatorio = nullptr;
}

void TFrmFecharEncomendasJux_Relatorio::MontarCabecalho()
{
    QRBand1 = BandaA4(QuickRep1, rbTitle, 86);
    QRBand1->Name("QRBand1");
    QrLojaLogo = new TQRImage(this);
    QrLojaLogo->Parent(QRBand1);
    QrLojaLogo->SetBounds(0, 6, 150, 74);
    QrLojaLogo->Stretch(true);
    QrLojaLogo->Center(true);
    QRLbl_DadosFiliais = RotuloA4(this, QRBand1, 160, 8, "", 540);
    QRLbl_DadosFiliais->Height(68);
    QRLbl_DadosFiliais->WordWrap(true);
    TQRShape* acima = PontilhadoA4(this, QRBand1, 0);
    TQRShape* abaixo = PontilhadoA4(this, QRBand1, 82);
    // The two lines are captured as pointer copies because the local variables end with this
    // method, while the handler runs at print time.
    QRBand1->BeforePrint = [this, acima, abaixo](TQRCustomBand* b, bool&) {
        core::QuickRep_ShapeLarguraDaBanda(*b, *acima);
        core::QuickRep_ShapeLarguraDaBanda(*b, *abaixo);
    };

    QRBand3 = BandaA4(QuickRep1, rbTitle, 8 * cLinha + 8);
    QRBand3->Name("QRBand3");
    // The labels' handlers keep this reference to the member. Carregar assigns into Dados without
    // replacing the object, so the reference stays valid and the handlers read the header loaded
    // last.
    const TRelatorioCabecalho& c = Dados.Cabecalho;
    RotuloA4(this, QRBand3, 0, 2, "ORÇAMENTO: ", 0, taLeftJustify, true);
    RotuloA4(this, QRBand3, 90, 2, "")->OnPrint = [&c](TObject*, std::string& v) { v = c.Pedido; };
    RotuloA4(this, QRBand3, 400, 2, "DATA:", 0, taLeftJustify, true);
    RotuloA4(this, QRBand3, 445, 2, "")->OnPrint = [&c](TObject*, std::string& v) { v = core::Data_Texto(c.Data); };
    RotuloA4(this, QRBand3, 540, 2, "")->OnPrint = [&c](TObject*, std::string& v) { v = c.Cpf; };
    RotuloA4(this, QRBand3, 0, 2 + cLinha, "CLIENTE: ", 0, taLeftJustify, true);
    RotuloA4(this, QRBand3, 75, 2 + cLinha, "")->OnPrint = [&c](TObject*, std::string& v) { v = c.Clie01_Nome; };
    RotuloA4(this, QRBand3, 470, 2 + cLinha, "CNPJ/CPF.:", 0, taLeftJustify, true);
    RotuloA4(this, QRBand3, 550, 2 + cLinha, "")->OnPrint = [&c](TObject*, std::string& v) { v = c.Clie01_CnpjCpf; };
    QRLblObs = RotuloA4(this, QRBand3, 0, 2 + 2 * cLinha, "");
    QRLblObs->OnPrint = [&c](TObject*, std::string& v) { v = c.Obsp1; };
    QRLblRespTit = RotuloA4(this, QRBand3, 0, 2 + 3 * cLinha, "Resp.técnico:", 0, taLeftJustify, true);
    QRLblResp = RotuloA4(this, QRBand3, 110, 2 + 3 * cLinha, "");
    QRLblResp->OnPrint = [&c](TObject*, std::string& v) { v = c.Vend01Resp_NomeVend; };
    // Title and header field of the four rows that move up when the optional rows above them are
    // hidden. Their tops start at 0 because the band's BeforePrint sets them.
    const struct {
        const char* titulo;
        const std::string TRelatorioCabecalho::*campo;
    } linhas[4] = {{"TELEFONE: ", &TRelatorioCabecalho::lkClie01_Telefones},
                   {"ENDEREÇO:", &TRelatorioCabecalho::lkClie01_Endereco},
                   {"VENDEDOR:", &TRelatorioCabecalho::lkVend01_Vendedor},
                   {"COND.PAGTO:", &TRelatorioCabecalho::lkCond01_Condicao}};
    for (int i = 0; i < 4; ++i) {
        QRLblLinhas[i][0] = RotuloA4(this, QRBand3, 0, 0, linhas[i].titulo, 0, taLeftJustify, true);
        QRLblLinhas[i][1] = RotuloA4(this, QRBand3, 95, 0, "");
        // The member pointer is copied out of the local array, which no longer exists when the
        // handler prints.
        const auto campo = linhas[i].campo;
        QRLblLinhas[i][1]->OnPrint = [&c, campo](TObject*, std::string& v) { v = c.*campo; };
    }
    QRBand3->BeforePrint = [this](TQRCustomBand* b, bool&) {
        // The observation only when there is one, the technical responsible only where it is kept; each hidden
        // row gives its place to the rows below it.
        const bool obs = !Trim(Dados.Cabecalho.Obsp1).empty();
        const bool resp = Opcoes.RespTecnico;
        // Both values restart from the constants at each print, so repeated previews don't
        // accumulate shifts. With both optional rows shown, y ends at 170 and the height is
        // max(176, 174) = 176; with both hidden, y ends at 128 and both sides give 132.
        int y = 2 + 2 * cLinha, altura = 8 * cLinha + 8;
        QRLblObs->Enabled(obs);
        if (obs)
            y += cLinha;
        else
            altura -= 22;
        QRLblRespTit->Enabled(resp);
        QRLblResp->Enabled(resp);
        QRLblRespTit->Top(y);
        QRLblResp->Top(y);
        if (resp)
            y += cLinha;
        else
            altura -= 22;
        for (auto& par : QRLblLinhas) {
            par[0]->Top(y);
            par[1]->Top(y);
            y += cLinha;
        }
        // The larger value wins so that the last row always fits: a hidden row takes 22 off altura
        // but only 21 off y.
        b->Height(std::max(altura, y + 4));
    };
}

void TFrmFecharEncomendasJux_Relatorio::MontarItens()
{
    QRBand2 = BandaA4(QuickRep1, rbColumnHeader, 22);
    QRBand2->Name("QRBand2");
    TQRShape* acima = PontilhadoA4(this, QRBand2, 0);
    TQRShape* abaixo = PontilhadoA4(this, QRBand2, 19);
    QRLblTitCodigo = RotuloA4(this, QRBand2, 55, 4, "CÓDIGO", 65, taLeftJustify, true);
    QRLblTitDescr = RotuloA4(this, QRBand2, 122, 4, "DESCRIÇÃO", 250, taLeftJustify, true);
    RotuloA4(this, QRBand2, 375, 4, "REFERÊNCIA", 90, taLeftJustify, true);
    RotuloA4(this, QRBand2, 468, 4, "UNID.", 48, taLeftJustify, true);
    RotuloA4(this, QRBand2, 516, 4, "UNIT.", 62, taRightJustify, true);
    RotuloA4(this, QRBand2, 580, 4, "QT.", 38, taRightJustify, true);
    QRLblTitDesc = RotuloA4(this, QRBand2, 620, 4, "Desc.", 50, taRightJustify, true);
    RotuloA4(this, QRBand2, 672, 4, "TOTAL", 66, taRightJustify, true);
    // The designed positions are kept because Carregar moves these columns. It always computes
    // from these values, so loading again doesn't shift the columns a second time.
    vAtmCodigoLeft = QRLblTitCodigo->Left();
    vAtmDescrLeft = QRLblTitDescr->Left();
    vAtmDescrWidth = QRLblTitDescr->Width();
    QRBand2->BeforePrint = [acima, abaixo](TQRCustomBand* b, bool&) {
        core::QuickRep_ShapeLarguraDaBanda(*b, *acima);
        core::QuickRep_ShapeLarguraDaBanda(*b, *abaixo);
    };

    QRSubDetail1 = BandaA4(QuickRep1, rbDetail, cAlturaAmbiente);
    QRSubDetail1->Name("QRSubDetail1");
    QrLblAmbiente = RotuloA4(this, QRSubDetail1, 0, 3, "", 700, taCenter, true);
    TQRShape* ambAcima = PontilhadoA4(this, QRSubDetail1, 0);
    TQRShape* ambAbaixo = PontilhadoA4(this, QRSubDetail1, 18);
    QRImage1 = new TQRImage(this);
    QRImage1->Parent(QRSubDetail1);
    QRImage1->SetBounds(0, 20, cFotoLargura - 4, 40);
    QRImage1->Stretch(true);
    QRImage1->Center(true);
    // Makes one column of the item band. The reader runs at print time on the table's current row,
    // so one label serves all the items; its top stays 0 until the band's BeforePrint places it.
    const auto campo = [this](int x, int w, TAlignment a, auto ler) {
        TQRLabel* l = RotuloA4(this, QRSubDetail1, x, 0, "", w, a);
        l->OnPrint = [this, ler](TObject*, std::string& v) { v = ler(ItemAtual()); };
        return l;
    };
    QRLblCodigo = campo(55, 65, taLeftJustify, [](const TRelatorioItem& i) { return i.lkCodigo; });
    QRLblDescr = campo(122, 250, taLeftJustify, [](const TRelatorioItem& i) { return i.lkProd01_Descr; });
    TQRLabel* refe = campo(375, 90, taLeftJustify, [](const TRelatorioItem& i) { return i.lkProd01_Refe; });
    TQRLabel* un = campo(468, 48, taLeftJustify, [](const TRelatorioItem& i) { return i.lkProd01Un; });
    // The option is read when the cell prints, so it follows the last Carregar. With the net price
    // chosen, the discount column is hidden there as well.
    QRLblUnit = campo(516, 62, taRightJustify, [this](const TRelatorioItem& i) {
        return ValorA4(Opcoes.PrecoLiquido ? i.Preco : i.Preco_Bruto);
    });
    TQRLabel* qt = campo(580, 38, taRightJustify,
                         [](const TRelatorioItem& i) { return core::FormataPelasCasas(i.Qtdade); });
    QRLblDesc = campo(620, 50, taRightJustify, [](const TRelatorioItem& i) { return ValorA4(i.DescTotal); });
    TQRLabel* total = campo(672, 66, taRightJustify, [](const TRelatorioItem& i) { return ValorA4(i.PrecoTotal); });
    // Gathered so that the handler can put the whole row at one height; the handler keeps its own
    // copy of the list.
    const std::vector<TQRLabel*> textos{QRLblCodigo, QRLblDescr, refe, un, QRLblUnit, qt, QRLblDesc, total};

    // Lays out the band anew for each item, since a photo or an environment caption may be present
    // on one row and absent on the next. Whatever one row enables, moves or resizes has to be set
    // again for the following one.
    QRSubDetail1->BeforePrint = [this, textos, ambAcima, ambAbaixo](TQRCustomBand* b, bool&) {
        const size_t i = IndiceAtual();
        const TRelatorioItem& item = ItemAtual();
        const int alturaTexto = QRLblCodigo->Height();
        // Without this, an item that has no photo would still hold the picture of the item before
        // it.
        QRImage1->Picture().Clear();
        QImage foto;
        if (Opcoes.MostrarFoto && !item.lkProd01Foto_Foto.empty())
            foto.loadFromData(QByteArray(item.lkProd01Foto_Foto.data(), int(item.lkProd01Foto_Foto.size())));
        // Bytes that can't be decoded leave the image null, so such an item is laid out exactly
        // like one without a photo.
        const bool temFoto = !foto.isNull();
        if (temFoto)
            QRImage1->Picture().Assign(foto);
        QRImage1->Enabled(temFoto);
        int topoTexto = 0;
        if (Opcoes.SepararAmbientes) {
            // Only the caption and its lines depend on this answer. The texts stay at 20 and the
            // band at 62 even on rows where the caption is hidden.
            const bool mostrar = RelatorioEncomenda_MostrarAmbiente(Dados.Itens, i, Opcoes);
            QrLblAmbiente->Caption(item.Ambiente);
            for (TQRPrintable* c : std::initializer_list<TQRPrintable*>{QrLblAmbiente, ambAcima, ambAbaixo})
                c->Enabled(mostrar);
            if (mostrar) {
                core::QuickRep_ShapeLarguraDaBanda(*b, *ambAcima);
                core::QuickRep_ShapeLarguraDaBanda(*b, *ambAbaixo);
            }
            // The band keeps its design height, the texts under the caption's place.
            QRImage1->Top(20);
            topoTexto = 20;
            b->Height(cAlturaAmbiente);
        } else {
            for (TQRPrintable* c : std::initializer_list<TQRPrintable*>{QrLblAmbiente, ambAcima, ambAbaixo})
                c->Enabled(false);
            QRImage1->Top(0);
            // With a photo the text is centred on the band: a text height of 15 gives (45 - 15) /
            // 2 = 15 as its top. When photos are on but this item has none, the band shrinks to
            // the text plus 2; with photos off it is exactly the text height.
            if (Opcoes.MostrarFoto && temFoto) {
                b->Height(cFotoAltura);
                topoTexto = (cFotoAltura - alturaTexto) / 2;
            } else
                b->Height(Opcoes.MostrarFoto ? alturaTexto + 2 : alturaTexto);
        }
        for (TQRLabel* l : textos)
            l->Top(topoTexto);
        // Comes last, once the picture is assigned and its top is set for this row.
        if (temFoto)
            core::AjustaQRImage(*QRImage1);
    };
}

// Creates five total rows, the most that Carregar can fill, and the notice and installment titles
// below them. The tops of 0 are provisional: Carregar places these when it knows how many totals
// are printed.
void TFrmFecharEncomendasJux_Relatorio::MontarTotais()
{
    QRBand4 = BandaA4(QuickRep1, rbSummary, 5 * cLinhaTotal + 90);
    QRBand4->Name("QRBand4");
    for (int i = 0; i < 5; ++i) {
        QRLblTotal[i] = RotuloA4(this, QRBand4, 440, 4 + i * cLinhaTotal, "", 0, taLeftJustify, true);
        QRLblTotalValor[i] = RotuloA4(this, QRBand4, 620, 4 + i * cLinhaTotal, "", 118, taRightJustify, true);
    }
    QRLblAviso = RotuloA4(this, QRBand4, 0, 0, "NAO E VALIDO COMO DOCUMENTO FISCAL", 740, taCenter);
    QRShapeAviso = PontilhadoA4(this, QRBand4, 0);
    QRLblRecebimento = RotuloA4(this, QRBand4, 0, 0, "RECEBIMENTO", 740, taCenter, true);
    QRLblTitVenc = RotuloA4(this, QRBand4, 0, 0, "VENCIMENTO", 0, taLeftJustify, true);
    QRLblTitValor = RotuloA4(this, QRBand4, 100, 0, "VALOR", 100, taRightJustify, true);
    QRLblTitDoc = RotuloA4(this, QRBand4, 220, 0, "DOCUMENTO", 0, taLeftJustify, true);
}

void TFrmFecharEncomendasJux_Relatorio::MontarParcelasEAssinaturas()
{
    // Starts almost flat; the memos inside stretch with their lines, one for each installment.
    QRSubDetail2 = BandaA4(QuickRep1, rbSummary, 2);
    QRSubDetail2->Name("QRSubDetail2");
    const auto memo = [this](int x, int w, TAlignment a) {
        auto* m = new TQRMemo(this);
        m->Parent(QRSubDetail2);
        m->SetBounds(x, 0, w, 1);
        m->Alignment(a);
        m->AutoStretch(true);
        CourierA4(m);
        return m;
    };
    QRMemoVenci = memo(0, 96, taLeftJustify);
    QRMemoValor = memo(100, 100, taRightJustify);
    QRMemoDoc = memo(220, 400, taLeftJustify);

    // The empty footer of the installments.
    BandaA4(QuickRep1, rbSummary, 10);

    QRBand5 = BandaA4(QuickRep1, rbSummary, 110);
    QRBand5->Name("QRBand5");
    // Each signature block is 220 wide and starts 250 after the previous one, at 0, 250 and 500,
    // so the last ends at 720.
    int x = 0;
    for (const char* quem : {"Conferente", "Cliente", "Gerente"}) {
        RotuloA4(this, QRBand5, x, 40, "______________________________", 220, taCenter);
        RotuloA4(this, QRBand5, x, 56, quem, 220, taCenter);
        x += 250;
    }
    TQRLabel* operador = core::QuickRep_Rotulo(this, QRBand5, 0, 88, "Operador: ");
    operador->Font().Name("Verdana");
    operador->Font().Size(7);
    // Read at print time, so the footer shows the user of that moment and not the one present when
    // the form was built.
    operador->OnPrint = [](TObject*, std::string& v) { v = "Operador: " + shell::vNomeUsr; };
    TQRLabel* versao = core::QuickRep_Rotulo(this, QRBand5, 400, 88, "Versão ", 338, taRightJustify);
    versao->Font().Name("Verdana");
    versao->Font().Size(7);
    versao->OnPrint = [](TObject*, std::string& v) { v = "Versão " + shell::vModoPrograma + shell::vVersao; };
}

// Position in Dados.Itens of the table's current row. The cast is there because this const method
// calls the table's non-const interface; it only reads. A closed or empty table gives 0, which is
// not proof that an item exists, so go through ItemAtual to reach the data.
size_t TFrmFecharEncomendasJux_Relatorio::IndiceAtual() const
{
    TVirtualTable& t = const_cast<TVirtualTable&>(CdsMovi01);
    return t.Active() && !t.IsEmpty() ? size_t(t.FieldByName("Indice").AsInteger()) : 0;
}

const TRelatorioItem& TFrmFecharEncomendasJux_Relatorio::ItemAtual() const
{
    // Static, so that the returned reference outlives the call. It is what the labels read when
    // the order has no items and index 0 is out of range.
    static const TRelatorioItem vazio;
    const size_t i = IndiceAtual();
    return i < Dados.Itens.size() ? Dados.Itens[i] : vazio;
}

// Puts an order into the layout built by the constructor, and has to run before the preview. It
// may be called again on the same form: the table and memos are emptied first, and positions are
// computed from fixed starting values.
void TFrmFecharEncomendasJux_Relatorio::Carregar(const TRelatorioEncomenda& pDados, const TRelatorioOpcoes& pOpcoes)
{
    // Both are copied into members because the handlers read them during printing, after this call
    // has returned.
    Dados = pDados;
    Opcoes = pOpcoes;
    CdsMovi01.EmptyTable();
    for (size_t i = 0; i < Dados.Itens.size(); ++i) {
        const TRelatorioItem& item = Dados.Itens[i];
        CdsMovi01.Append();
        CdsMovi01.FieldByName("Indice").AsInteger(int(i));
        CdsMovi01.FieldByName("Ambiente").AsString(item.Ambiente);
        CdsMovi01.FieldByName("Pedido").AsString(item.Pedido);
        CdsMovi01.FieldByName("CodProd").AsString(item.CodProd);
        CdsMovi01.FieldByName("Numero").AsString(item.Numero);
        CdsMovi01.Post();
    }
    // Appending leaves the table on the last row; this takes it back to the first item.
    CdsMovi01.First();

    // The store's logo and text.
    core::LogoLojaNoRelatorio(QrLojaLogo);
    // Stays empty when DMMaster is absent, and the caption is then cleared instead of keeping an
    // earlier text.
    std::string loja;
    if (shell::DMMaster)
        shell::DMMaster->QuickRepCabecalho_DadosFilial(shell::vCfg_LOJA, true, loja, true);
    QRLbl_DadosFiliais->Caption(loja);

    // Without photos the code and description take the photo column.
    const int recuo = Opcoes.MostrarFoto ? 0 : cFotoLargura;
    for (TQRLabel* l : {QRLblTitCodigo, QRLblCodigo})
        l->Left(vAtmCodigoLeft - recuo);
    for (TQRLabel* l : {QRLblTitDescr, QRLblDescr}) {
        l->Left(vAtmDescrLeft - recuo);
        l->Width(vAtmDescrWidth + recuo);
    }
    // Title and value are switched together, otherwise a heading would stand over an empty column.
    QRLblTitDesc->Enabled(!Opcoes.PrecoLiquido);
    QRLblDesc->Enabled(!Opcoes.PrecoLiquido);

    // The totals block: the printed rows one below the other, the rest of the band moved up by the hidden ones.
    const std::vector<TRelatorioTotal> totais = RelatorioEncomenda_Totais(Dados, Opcoes);
    for (int i = 0; i < 5; ++i) {
        // Rows beyond the totals returned are disabled, which also hides captions left by an
        // earlier load.
        const bool usada = size_t(i) < totais.size();
        QRLblTotal[i]->Enabled(usada);
        QRLblTotalValor[i]->Enabled(usada);
        if (usada) {
            QRLblTotal[i]->Caption(totais[size_t(i)].Rotulo);
            QRLblTotalValor[i]->Caption(totais[size_t(i)].Valor);
        }
    }
    // First free position under the printed totals. With three totals it is 4 + 3 * 17 + 6 = 61,
    // which puts the notice at 61, the line at 81, the receipt title at 87, the column titles at
    // 107 and the band's height at 127.
    int y = 4 + int(totais.size()) * cLinhaTotal + 6;
    QRLblAviso->Top(y);
    QRShapeAviso->Top(y + 20);
    QRLblRecebimento->Top(y + 26);
    for (TQRLabel* l : {QRLblTitVenc, QRLblTitValor, QRLblTitDoc})
        l->Top(y + 46);
    QRBand4->Height(y + 66);
    QRBand4->BeforePrint = [this](TQRCustomBand* b, bool&) { core::QuickRep_ShapeLarguraDaBanda(*b, *QRShapeAviso); };

    for (TQRMemo* m : {QRMemoVenci, QRMemoValor, QRMemoDoc})
        m->Lines().Clear();
    // Each installment adds exactly one line to each of the three memos; that is what keeps date,
    // amount and document side by side.
    for (const TRelatorioParcela& p : Dados.Parcelas) {
        QRMemoVenci->Lines().Add(core::Data_Texto(p.Dta_Venci));
        QRMemoValor->Lines().Add(ValorA4(p.Vl_Devi));
        QRMemoDoc->Lines().Add(p.lkTipoDoc_Descricao);
    }
    for (TQRMemo* m : {QRMemoVenci, QRMemoValor, QRMemoDoc})
        m->Enabled(!Dados.Parcelas.empty());
}

// Reads the order from the shared data modules and shows it in a modal preview. It returns without
// a message when a data module or the report form is absent.
void TFrmFecharEncomendasJux::ImprimeRelatorio()
{
    if (!shell::DmPedido || !shell::DMMaster)
        return;
    core::Form_CriarSeNil(FrmFecharEncomendasJux_Relatorio, 3);
    if (!FrmFecharEncomendasJux_Relatorio)
        return;
    // Declared after the null check because its destructor uses the pointer unchecked. From here
    // on the form is released on every way out, including an exception while reading or
    // previewing.
    struct TLiberar {
        ~TLiberar()
        {
            FrmFecharEncomendasJux_Relatorio->Release();
            FrmFecharEncomendasJux_Relatorio = nullptr;
        }
    } liberar;
    // The photos the orders screen already read for its items.
    const TRelatorioBusca foto = [](const std::string& pCodProd) -> std::string {
        // An empty result means no photo, and the item band then prints without one. The orders
        // screen may be closed or its photo table not open, so both are checked before the search.
        // Locate leaves that table on the row it found.
        if (!frmEncomendasJux)
            return {};
        TVirtualTable& fotos = frmEncomendasJux->cdsProd01Foto;
        if (!fotos.Active() || !fotos.Locate("CodProd", TValor(pCodProd)))
            return {};
        return fotos.FieldByName("Foto").AsString();
    };
    // Taken once and given to both the reading and the layout, so the two can't work with
    // different settings.
    const TRelatorioOpcoes opcoes = RelatorioEncomenda_Opcoes();
    FrmFecharEncomendasJux_Relatorio->Carregar(
        RelatorioEncomenda_Ler(shell::DMMaster->Consulta, shell::DmPedido->cdsPedi01, shell::DmPedido->cdsMovi01,
                               opcoes, RelatorioEncomenda_Unidade, foto),
        opcoes);
    // The form has to stay alive while the preview is open; the modal call holds this method here,
    // and the release happens after it returns.
    core::QuickRep_VisualizarModal(*FrmFecharEncomendasJux_Relatorio->QuickRep1);
}

} // namespace encomendas
