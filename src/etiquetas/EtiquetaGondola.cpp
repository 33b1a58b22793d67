// EtiquetaGondola.cpp
#include "etiquetas/EtiquetaGondola.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/SysUtils.h"

namespace etiquetas {

// Pads typed codes, looks up the product, its colour and its grade with separate queries on the
// given connection, and prints shelf labels through a report laid out in code. The lookups share
// no state and hand their results back to the caller, who puts the values to print into a plain
// structure. The report object keeps pointers to its value labels from construction on, and
// printing fills them before the first job is sent.
std::string EtiquetaGondola_Codigo(const std::string& pTexto)
{
    return core::Str_ZerosAEsquerda(Trim(pTexto), 5);
}

std::string EtiquetaGondola_Numero(const std::string& pTexto)
{
    return core::Str_ZerosAEsquerda(Trim(pTexto), 3);
}

// The result tells only whether the query ran; Achou tells whether a row came back. The inner join
// means that a product without a stock row counts as not found.
bool EtiquetaGondola_Localizar(TIBCConnection& pBanco, const std::string& pCodigo, TEtiquetaGondolaProduto& pProduto)
{
    pProduto = {};
    TIBCQuery q(pBanco);
    // The grade number orders the rows, so that "the first row" is the same every time.
    if (!core::Sql_Abrir(q,
                         "select p.CODPROD, p.DESCR, p.GRUPO, q.NUMERO, p.REFE, p.PROMOCAO\r\n"
                         "from PROD01 p\r\n"
                         "join QTDA01 q on q.CODPROD = p.CODPROD\r\n"
                         "where p.CODPROD = :vcodprod\r\n"
                         "order by q.NUMERO",
                         {{"vcodprod", TValor(pCodigo)}}))
        return false;
    // An empty result is still a success: pProduto was cleared above, so the caller sees Achou
    // false and no texts from an earlier lookup.
    if (q.Eof())
        return true;
    auto t = [&q](const char* c) { return q.FieldByName(c).AsString(); };
    pProduto.Achou = true;
    pProduto.CodProd = t("CODPROD");
    pProduto.Descricao = t("DESCR");
    pProduto.Grupo = t("GRUPO");
    pProduto.Numero = t("NUMERO");
    pProduto.Referencia = t("REFE");
    return true;
}

std::string EtiquetaGondola_Cor(TIBCConnection& pBanco, const std::string& pCodigo)
{
    TIBCQuery q(pBanco);
    // A failed query, an unknown product and a product without a matching colour row all end in
    // the same empty text, so the caller cannot tell them apart.
    if (!core::Sql_Abrir(q,
                         "select c.COD_COR, c.NOME_COR\r\n"
                         "from PROD01 p\r\n"
                         "join PROD01_COR c on c.COD_COR = p.COD_COR\r\n"
                         "where p.CODPROD = :codprod",
                         {{"codprod", TValor(pCodigo)}}) ||
        q.Eof())
        return "";
    return q.FieldByName("COD_COR").AsString() + " - " + q.FieldByName("NOME_COR").AsString();
}

bool EtiquetaGondola_GradeExiste(TIBCConnection& pBanco, const std::string& pCodigo, const std::string& pNumero)
{
    TIBCQuery q(pBanco);
    return core::Sql_Abrir(q, "select first 1 CODPROD from QTDA01 where CODPROD = :codprod and NUMERO = :numero",
                           {{"codprod", TValor(pCodigo)}, {"numero", TValor(pNumero)}}) &&
           !q.Eof();
}

bool EtiquetaGondola_Quantidade(const std::string& pTexto, int& pQuantidade)
{
    // Zeroed before the conversion, so a refused text never leaves the previous count behind: " 12
    // " gives 12, while "0", "-3" and "abc" give false and 0.
    pQuantidade = 0;
    int q = 0;
    if (!TryStrToInt(Trim(pTexto), q) || q < 1)
        return false;
    pQuantidade = q;
    return true;
}

std::string EtiquetaGondola_QuantidadeInvalida(const std::string& pTexto)
{
    return "'" + pTexto + "' não é uma quantidade válida!";
}

// ---- The label.

namespace {

int EtiquetaGondola_Mm(double pMm)
{
    // Adding 0.5 before the cut rounds to the nearest unit: 6.4 units become 6 and 6.6 become 7.
    // This holds for the positive measures used here.
    return int(pMm * QR_UNIDADES_POR_MM + 0.5);
}

// Heights of one line at the sizes the label uses, with a little room for the accents.
constexpr double kEtiquetaGondola_Altura14 = 6.6, kEtiquetaGondola_Altura12 = 5.6;

// Positions and width are in millimetres from the band's corner; the height follows from the font
// size. A width of 0 marks a caption that sizes itself. The label is created with the band as its
// owner, so callers keep the pointer without deleting it.
TQRLabel* EtiquetaGondola_Rotulo(TQRBand* pBanda, const char* pNome, const char* pTexto, double l, double t,
                                 double w, int pTamanho, bool pNegrito)
{
    auto* c = new TQRLabel(pBanda);
    c->Name(pNome);
    c->Parent(pBanda);
    const double h = pTamanho >= 14 ? kEtiquetaGondola_Altura14 : kEtiquetaGondola_Altura12;
    c->SetBounds(EtiquetaGondola_Mm(l), EtiquetaGondola_Mm(t), EtiquetaGondola_Mm(w), EtiquetaGondola_Mm(h));
    // A caption takes the width of its text; a value is cut at the width laid out for it.
    c->AutoSize(w <= 0);
    c->Caption(pTexto);
    c->Font().Name("Arial");
    c->Font().Size(pTamanho);
    if (pNegrito)
        c->Font().Style(fsBold);
    return c;
}

} // namespace

TEtiquetaGondolaRelatorio::TEtiquetaGondolaRelatorio() : QuickRep1(std::make_unique<TQuickRep>(nullptr))
{
    QuickRep1->Name("QuickRep1");
    QuickRep1->ReportTitle("Etiqueta de Gondolas");
    TQRPage& p = QuickRep1->Page();
    p.Width = 80;
    p.Length = 70;
    p.TopMargin = 10;
    p.BottomMargin = p.LeftMargin = p.RightMargin = 1;
    p.Orientation = poPortrait;
    QuickRep1->Font().Name("Arial");

    // The only band is a title band, which a report prints once, so each Print gives one label and
    // needs no dataset.
    TitleBand1 = new TQRBand(QuickRep1.get(), rbTitle);
    TitleBand1->Name("TitleBand1");
    TitleBand1->Parent(QuickRep1.get());
    // The lowest line, the "Cor:" caption at 41.3 mm, is 5.6 mm high and ends at 46.9 mm, inside
    // the band. Band and vertical margins take 50 + 10 + 1 = 61 of the 70 mm, which keeps the
    // label on one page.
    TitleBand1->Height(EtiquetaGondola_Mm(50.0));

    produto = EtiquetaGondola_Rotulo(TitleBand1, "produto", "", 1.6, 4.2, 77.0, 14, true);
    EtiquetaGondola_Rotulo(TitleBand1, "QRLabelCodigo", "Codigo:", 1.9, 13.8, 0, 12, false);
    cod_prod = EtiquetaGondola_Rotulo(TitleBand1, "cod_prod", "", 17.7, 13.5, 29.9, 12, true);
    EtiquetaGondola_Rotulo(TitleBand1, "QRLabelGrade", "Grade:", 4.0, 22.2, 0, 12, false);
    grade = EtiquetaGondola_Rotulo(TitleBand1, "grade", "", 17.7, 22.0, 29.1, 12, true);
    EtiquetaGondola_Rotulo(TitleBand1, "QRLabelRef", "Ref.:", 8.2, 29.9, 0, 12, false);
    referencia = EtiquetaGondola_Rotulo(TitleBand1, "referencia", "", 17.7, 30.4, 56.6, 12, true);
    EtiquetaGondola_Rotulo(TitleBand1, "QRLabelCor", "Cor:", 8.7, 41.3, 0, 12, false);
    cor = EtiquetaGondola_Rotulo(TitleBand1, "cor", "", 17.7, 41.0, 56.6, 12, true);
}

TEtiquetaGondolaRelatorio::~TEtiquetaGondolaRelatorio() = default;

void TEtiquetaGondolaRelatorio::Preencher(const TEtiquetaGondolaCampos& pCampos)
{
    produto->Caption(pCampos.Produto);
    cod_prod->Caption(pCampos.CodProd);
    grade->Caption(pCampos.Grade);
    referencia->Caption(pCampos.Referencia);
    cor->Caption(pCampos.Cor);
}

// The fields are filled once and the same report is printed again for each label. A count of zero
// or less fills them but prints nothing.
void TEtiquetaGondolaRelatorio::Imprimir(const TEtiquetaGondolaCampos& pCampos, int pQuantidade)
{
    Preencher(pCampos);
    QuickRep1->PrinterSettings().PrinterName.clear();
    QuickRep1->PrinterSettings().Copies = 1;
    // One print job a label.
    for (int i = 0; i < pQuantidade; ++i)
        QuickRep1->Print();
}

} // namespace etiquetas
