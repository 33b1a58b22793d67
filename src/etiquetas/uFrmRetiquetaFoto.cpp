// uFrmRetiquetaFoto.cpp
#include "etiquetas/uFrmRetiquetaFoto.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uPastasSistema.h"
#include <cctype>
#include <filesystem>
#include <system_error>

namespace etiquetas {

TFrmRetiquetaFoto* FrmRetiquetaFoto = nullptr;

bool EtiquetaFoto_CodigoSeguro(const std::string& pCodigo)
{
    if (pCodigo.empty())
        return false;
    for (unsigned char c : pCodigo)
        if (!(std::isalnum(c) && c < 0x80) && c != '-' && c != '_')
            return false;
    return true;
}

std::string EtiquetaFoto_Pasta()
{
    const std::string pasta = Trim(Registro_EstacaoTexto("Pasta_FotosEtiqueta", ""));
    return pasta.empty() ? shell::vPastaRaiz + "\\fotos" : pasta;
}

std::string EtiquetaFoto_Arquivo(const std::string& pCodigo)
{
    const std::string codigo = Trim(pCodigo);
    if (!EtiquetaFoto_CodigoSeguro(codigo))
        return "";
    return EtiquetaFoto_Pasta() + "\\" + codigo + ".jpg";
}

namespace {

int RetiquetaFoto_Mm(double pMm)
{
    return int(pMm * QR_UNIDADES_POR_MM + 0.5);
}

TQRDBText* RetiquetaFoto_Campo(TFrmRetiquetaFoto* pForm, const char* pCampo, double l, double t, double w, double h,
                               const char* pFonte, int pTamanho)
{
    auto* c = new TQRDBText(pForm->DetailBand1);
    c->Parent(pForm->DetailBand1);
    c->SetBounds(RetiquetaFoto_Mm(l), RetiquetaFoto_Mm(t), RetiquetaFoto_Mm(w), RetiquetaFoto_Mm(h));
    c->AutoSize(false);
    c->DataSet(&pForm->vtProdutos);
    c->DataField(pCampo);
    c->Font().Name(pFonte);
    c->Font().Size(pTamanho);
    c->Font().Style(fsBold);
    return c;
}

void RetiquetaFoto_Legenda(TQRBand* pBanda, const char* pTexto, double l, double t, double w, double h)
{
    auto* c = new TQRLabel(pBanda);
    c->Parent(pBanda);
    c->SetBounds(RetiquetaFoto_Mm(l), RetiquetaFoto_Mm(t), RetiquetaFoto_Mm(w), RetiquetaFoto_Mm(h));
    c->AutoSize(false);
    c->Caption(pTexto);
    c->Font().Name("Arial");
    c->Font().Size(10);
}

// The piece of a text a field shows, by character position (from 1).
void RetiquetaFoto_Pedaco(TQRDBText* pCampo, int pInicio, int pTamanho)
{
    pCampo->OnPrint = [pInicio, pTamanho](TObject*, std::string& v) { v = core::TextoCopia(v, pInicio, pTamanho); };
}

} // namespace

TFrmRetiquetaFoto::TFrmRetiquetaFoto(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmRetiquetaFoto");
    vtProdutos.CriarComCampos({{"CODPROD", ftString, 5},
                               {"DESCRICAO", ftString, 80},
                               {"REFERENCIA", ftString, 30},
                               {"TAMANHO", ftString, 10},
                               {"BARRAS", ftString, 30},
                               {"COR", ftString, 30},
                               {"FOTO", ftString, 260}});

    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->ReportTitle("Impressao de Etiquetas");
    QuickRep1->DataSet(&vtProdutos);
    TQRPage& p = QuickRep1->Page();
    p.Width = 96.3;
    p.Length = 40.0;
    p.TopMargin = p.BottomMargin = p.LeftMargin = p.RightMargin = 0;
    p.Orientation = poPortrait;
    QuickRep1->Font().Name("Arial");
    QuickRep1->Font().Size(10);

    DetailBand1 = new TQRBand(QuickRep1, rbDetail);
    DetailBand1->Parent(QuickRep1);
    DetailBand1->Height(RetiquetaFoto_Mm(39.2));
    DetailBand1->BeforePrint = [this](TQRCustomBand* b, bool& imprimir) { DetailBand1BeforePrint(b, imprimir); };

    QRShape1 = new TQRShape(DetailBand1);
    QRShape1->Parent(DetailBand1);
    QRShape1->Shape(qrsRectangle);
    QRShape1->SetBounds(RetiquetaFoto_Mm(3.2), RetiquetaFoto_Mm(2.4), RetiquetaFoto_Mm(88.6), RetiquetaFoto_Mm(35.2));

    QRDBTextDescricao1 = RetiquetaFoto_Campo(this, "DESCRICAO", 8.5, 4.0, 82.0, 6.1, "Courier New", 12);
    QRDBTextDescricao1->Alignment(taCenter);
    RetiquetaFoto_Pedaco(QRDBTextDescricao1, 1, 30);
    QRDBTextDescricao2 = RetiquetaFoto_Campo(this, "DESCRICAO", 36.2, 9.3, 54.2, 6.1, "Courier New", 12);
    RetiquetaFoto_Pedaco(QRDBTextDescricao2, 31, 20);

    QRImageFoto = new TQRImage(DetailBand1);
    QRImageFoto->Parent(DetailBand1);
    QRImageFoto->SetBounds(RetiquetaFoto_Mm(3.7), RetiquetaFoto_Mm(11.1), RetiquetaFoto_Mm(32.5), RetiquetaFoto_Mm(24.9));
    QRImageFoto->Stretch(true);

    RetiquetaFoto_Legenda(DetailBand1, "Ref.:", 36.5, 15.9, 7.4, 4.5);
    QRDBTextReferencia = RetiquetaFoto_Campo(this, "REFERENCIA", 44.7, 15.9, 24.3, 4.5, "Courier New", 10);
    QRDBTextTamanho = RetiquetaFoto_Campo(this, "TAMANHO", 69.3, 15.6, 16.9, 11.1, "Arial", 26);
    QRDBTextTamanho->Alignment(taRightJustify);
    RetiquetaFoto_Legenda(DetailBand1, "Cor:", 36.5, 19.6, 6.6, 4.5);
    QRDBTextCor = RetiquetaFoto_Campo(this, "COR", 44.7, 19.8, 24.3, 4.5, "Courier New", 10);
    RetiquetaFoto_Pedaco(QRDBTextCor, 1, 12);
    RetiquetaFoto_Legenda(DetailBand1, "Código:", 36.5, 28.1, 11.9, 4.5);
    QRDBTextBarras = RetiquetaFoto_Campo(this, "BARRAS", 50.5, 28.3, 28.6, 4.5, "Arial", 10);
}

TFrmRetiquetaFoto::~TFrmRetiquetaFoto()
{
    if (FrmRetiquetaFoto == this)
        FrmRetiquetaFoto = nullptr;
}

void TFrmRetiquetaFoto::DetailBand1BeforePrint(TQRCustomBand*, bool&)
{
    QRImageFoto->Picture().Clear();
    const std::string foto = vtProdutos.FieldByName("FOTO").AsString();
    std::error_code ec;
    const bool existe = !Trim(foto).empty() && std::filesystem::is_regular_file(CaminhoReal(foto), ec);
    // A picture that cannot be read raises the loader's error, which ends the preview.
    if (existe)
        QRImageFoto->Picture().LoadFromFile(foto);
    QRImageFoto->Enabled(existe);
}

} // namespace etiquetas
